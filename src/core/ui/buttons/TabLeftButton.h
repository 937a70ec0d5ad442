#pragma once

class QToolButton;
class QWidget;

namespace core::ui {

// The left button of a screen that is both a dashboard tab and a page of the quick actions: as a
// tab, the menu that opens the drawer of the host it lies in (core::DrawerHost); pushed from the
// quick actions, the back arrow that puts a fresh dashboard in place of every route. With
// `singleTaps` the button acts on a single tap only; a double tap on it does nothing.
void setUpTabLeftButton(QToolButton *left, QWidget *screen, bool pushedFromQuickActions, bool singleTaps = false);

} // namespace core::ui
