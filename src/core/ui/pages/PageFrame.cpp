/*
 * Builds the frame of a page: a ground with a focus policy, a column without margins, and a
 * scrolling body. page() joins these steps under a top bar and returns the body's layout, which
 * the caller fills.
 */
#include "core/ui/pages/PageFrame.h"

#include "core/ui/lists/ScrollAreas.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/theme/Theme.h"

#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace core::ui {

void whitePage(QWidget *page, PageTap tap)
{
    setGround(page, Ground::Surface);
    page->setFocusPolicy(tap == PageTap::TakesFocus ? Qt::ClickFocus : Qt::NoFocus);
}

QVBoxLayout *pageColumn(QWidget *page)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QScrollArea *scrollArea(QWidget *body, QWidget *parent, PageTap tap)
{
    auto *scroll = plainScrollArea(parent);
    whitePage(body, tap);
    // The scroll area takes ownership of the body here, which is why scrollingColumn() can create
    // it without a parent.
    scroll->setWidget(body);
    return scroll;
}

QVBoxLayout *scrollingColumn(QVBoxLayout *pageColumn, QWidget *parent, PageTap tap)
{
    auto *body = new QWidget;
    pageColumn->addWidget(scrollArea(body, parent, tap), 1);
    return new QVBoxLayout(body);
}

QVBoxLayout *page(QWidget *screen, const QString &title, PageTap tap)
{
    // Qt offers click focus to the parents of a widget that refuses it, so KeepsFocus has to be
    // set on the screen as well as on the body.
    whitePage(screen, tap);
    QVBoxLayout *column = pageColumn(screen);
    column->addWidget(core::ui::topBar(title, screen, true));
    QVBoxLayout *body = scrollingColumn(column, screen, tap);
    body->setContentsMargins(16, 12, 16, 12);
    body->setSpacing(10);
    return body;
}

} // namespace core::ui
