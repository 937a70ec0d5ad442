/*
 * Builds the header shared by the Formula screens and switches its search controls. The build step
 * creates the widgets under one frame and returns plain pointers to them, which the Qt parent
 * owns. The caller places the frame, connects the search controls and calls refresh, since build
 * leaves both the search icon and "Cancel" unhidden.
 */
#include "formula/ListingHeader.h"

#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace formula {

ListingHeader ListingHeader::build(QWidget *owner, const QString &title, bool quick, int searchDelayMs)
{
    ListingHeader h;
    h.frame = new QFrame(owner);
    h.frame->setObjectName(QStringLiteral("header"));
    core::ui::setFamily(h.frame, core::ui::Colour::Action);
    core::ui::setBarKind(h.frame, core::ui::BarKind::Family);
    auto *column = new QVBoxLayout(h.frame);
    // The row is kept in the struct so that a screen can add its own buttons after these.
    auto *row = h.row = new QHBoxLayout;
    auto *left = new QToolButton(h.frame);
    left->setObjectName(quick ? QStringLiteral("backButton") : QStringLiteral("menuButton"));
    core::ui::setIconButton(left, quick ? QStringLiteral("arrow_back") : QStringLiteral("menu"),
                            core::ui::colour(core::ui::Colour::OnDark),
                            quick ? QStringLiteral("Back") : QStringLiteral("Menu"));
    auto *label = new QLabel(title, h.frame);
    label->setObjectName(QStringLiteral("title"));
    core::ui::keepTitleCentred(label, h.frame);
    h.searchButton = new QToolButton(h.frame);
    h.searchButton->setObjectName(QStringLiteral("searchButton"));
    core::ui::setIconButton(h.searchButton, QStringLiteral("search"), core::ui::colour(core::ui::Colour::OnDark),
                            QStringLiteral("Search"));
    h.cancel = core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("Cancel"),
                                    QStringLiteral("cancelSearch"), h.frame);
    row->addWidget(left);
    // The stretch gives the title the spare width and pushes the search controls to the right
    // edge.
    row->addWidget(label, 1);
    row->addWidget(h.searchButton);
    row->addWidget(h.cancel);
    column->addLayout(row);
    h.search = new core::ui::SearchField(searchDelayMs, h.frame);
    h.search->setObjectName(QStringLiteral("searchField"));
    h.search->setEnterKeepsFocus(true);
    h.search->setGround(core::ui::SearchField::Ground::Dark);
    core::LineEditFilter::setMaxLength(h.search->edit(), 50);
    core::LineEditFilter::install(
        h.search->edit(),
        core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces));
    h.search->hide();
    column->addWidget(h.search);

    // The lambda copies `owner` and `quick` because the header struct is a local that is gone when
    // the click comes. With `owner` as context, the connection ends when that widget is destroyed.
    QObject::connect(left, &QToolButton::clicked, owner, [owner, quick] {
        if (quick) {
            core::showDashboardAlone(owner);
            return;
        }
        // Climbs the parents to the nearest one whose meta-object has openDrawer(), so no
        // dashboard type is needed here. The method must stay a slot or be invokable under that
        // exact name; if no parent has it, the click does nothing.
        for (QWidget *w = owner->parentWidget(); w; w = w->parentWidget()) {
            if (w->metaObject()->indexOfMethod("openDrawer()") >= 0) {
                QMetaObject::invokeMethod(w, "openDrawer");
                return;
            }
        }
    });
    return h;
}

void ListingHeader::refresh(bool allowed) const
{
    // Both buttons follow this one value, so they are not shown together. Without the right both
    // go, even while the field itself is open.
    const bool shown = searchShown();
    searchButton->setVisible(allowed && !shown);
    cancel->setVisible(allowed && shown);
}

bool ListingHeader::searchShown() const
{
    // Asks about visibility relative to the frame, so the answer is right even before the window
    // is on screen, when isVisible would be false.
    return search->isVisibleTo(frame);
}

} // namespace formula
