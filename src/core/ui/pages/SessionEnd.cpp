/*
 * Clears the session keys before it looks for a navigator, so they go even when no login screen
 * can be shown.
 */
#include "core/ui/pages/SessionEnd.h"

#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"

namespace core::ui {

void gotoLoginPage(QWidget *context)
{
    AppPreferences::clearAppPreference();
    Navigator *nav = Navigator::of(context);
    if (!nav)
        return;
    if (QWidget *login = Navigator::buildRoute(QStringLiteral("/loginActivity")))
        nav->pushAndRemoveUntil(login);
}

} // namespace core::ui
