/*
 * Shows a title and a fixed note in the middle of an otherwise empty page, with a Back button
 * below.
 */
#include "core/ui/pages/PlaceholderPage.h"

#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/NoticePage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::ui {

PlaceholderPage::PlaceholderPage(const QString &title, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("placeholder:") + title);
    // A child widget paints no background by default, so what lies beneath the page would show
    // through.
    setAutoFillBackground(true);
    auto *column = new QVBoxLayout(this);
    auto *heading = ui::boldLabel(title, this);
    heading->setObjectName(QStringLiteral("placeholderTitle"));
    // This stretch and its equal after the note centre the two texts and push the button to the
    // bottom.
    column->addStretch(1);
    column->addWidget(heading);
    auto *note = new QLabel(QStringLiteral("This screen is not available in this version yet."), this);
    note->setAlignment(Qt::AlignCenter);
    column->addWidget(note);
    column->addStretch(1);
    auto *back = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Back"),
                                      QStringLiteral("placeholderBack"), this);
    connect(back, &QPushButton::clicked, this, [this] {
        // The last route is never closed from here: at depth 1 the click does nothing.
        if (auto *nav = Navigator::of(this); nav && nav->depth() > 1)
            nav->close(this);
    });
    column->addWidget(back, 0, Qt::AlignHCenter);
}

} // namespace core::ui
