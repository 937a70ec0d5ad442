/*
 * Lays out a form screen in two steps: bandTop makes the screen's column with its band, and
 * formBody then adds the scrolling page to that column.
 */
#include "core/ui/pages/FormPage.h"

#include "core/ui/lists/ScrollAreas.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/pages/TopBar.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace core::ui {

QHBoxLayout *bandTop(QWidget *screen, const QString &title, QVBoxLayout **column, const QVariant &popValue)
{
    QVBoxLayout *c = pageColumn(screen);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = topBar(c, screen, title, &back);
    backArrowCloses(back, screen, popValue);
    if (column)
        *column = c;
    return bar;
}

QVBoxLayout *formBody(QVBoxLayout *column, QWidget *screen, const QMargins &margins, int spacing, QScrollArea **scroll)
{
    QScrollArea *area = plainScrollArea(screen);
    auto *page = new QWidget(area);
    auto *fields = new QVBoxLayout(page);
    fields->setContentsMargins(margins);
    if (spacing >= 0)
        fields->setSpacing(spacing);
    // The page already has its layout here; a layout given to it after setWidget would leave it
    // unseen.
    area->setWidget(page);
    // The stretch of 1 hands the area the height that the parts above it leave.
    column->addWidget(area, 1);
    if (scroll)
        *scroll = area;
    return fields;
}

} // namespace core::ui
