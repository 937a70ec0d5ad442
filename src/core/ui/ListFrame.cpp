/*
 * Puts a list screen together and switches its parts by the rights held. listPage fills the page
 * from top to bottom and returns a struct of plain pointers that own nothing. showRights takes the
 * visibility of the parts from a single result of shown(), so it has to be called again whenever
 * the rights change.
 */
#include "core/ui/ListFrame.h"

#include "core/api/Permissions.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/PageParts.h"
#include "core/ui/PagedListView.h"
#include "core/ui/Theme.h"
#include "core/ui/TopBar.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::ui {

namespace {
// The lists: rows and Add once granted, Add also with viewing.
constexpr core::RightsRule kListRights{};
} // namespace

core::Shown ListFrame::shown(const core::Permissions &rights)
{
    return rights.shown(kListRights);
}

void ListFrame::showRights(const core::Permissions &rights) const
{
    const core::Shown shown = ListFrame::shown(rights);
    list->setVisible(shown.rows);
    // Null when listPage was called without a strip.
    if (strip)
        strip->setVisible(shown.rows);
    permission->setVisible(shown.permissionMessage);
    add->setVisible(shown.add);
}

ListFrame listPage(QWidget *screen, const QString &title, bool withStrip)
{
    whitePage(screen);
    QVBoxLayout *column = pageColumn(screen);
    column->addWidget(core::topBar(title, screen, true));
    ListFrame f;
    if (withStrip) {
        f.strip = new QWidget(screen);
        f.strip->setObjectName(QStringLiteral("totalsStrip"));
        column->addWidget(f.strip);
    }
    f.list = new core::PagedListView(screen);
    f.list->setEmptyTextOneLine(true);
    // A fifth of the window free under the last card, so that the add button covers none of it.
    f.list->setBottomShare(0.20);
    // The list and the permission label both have stretch 1. A hidden widget gives up its place in
    // the layout, so the one that is shown fills the page.
    column->addWidget(f.list, 1);
    f.permission = new QLabel(core::AppPreferences::getPermissionMsg(), screen);
    f.permission->setObjectName(QStringLiteral("permissionText"));
    f.permission->setAlignment(Qt::AlignCenter);
    f.permission->setWordWrap(true);
    column->addWidget(f.permission, 1);
    f.add = roundAddButton(screen, QStringLiteral("add"), QStringLiteral("Add"), colour(Colour::Action));
    // Default rights set the first state, so the parts do not wait for the screen's first call.
    f.showRights(core::Permissions{});
    return f;
}

} // namespace core::ui
