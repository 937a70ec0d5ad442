#pragma once

class QWidget;

namespace core::ui {

// The session has ended: clears the session keys and replaces the top route by the login
// screen. Every signed-in route beneath is removed as well, so that neither Escape nor the
// back key can uncover a signed-in screen.
void gotoLoginPage(QWidget *context);

} // namespace core::ui
