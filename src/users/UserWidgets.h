#pragma once

#include "core/ui/lists/PickerScreen.h"

#include <QWidget>
#include <QString>
#include <functional>

class QBoxLayout;
class QVBoxLayout;
class QWidget;

namespace users {

// How long a save button waits after a tap before it shows its text again.
inline constexpr int kButtonPauseMs = 2000;

// The header band of a page or dialog: a back arrow ("back", running `back`) and the title
// ("title"), in a bar added to `column`. Returns the bar's row, for controls at its right end.
QBoxLayout *topBar(QWidget *page, QVBoxLayout *column, const QString &title, const std::function<void()> &back);

// The frame of the members and roles listings: a picker frame filling `screen`, which takes the
// name `name` (also its row in the keyboard tables). The back arrow closes the screen; the add
// button and the shortcut `addAction` call `add`. With `backOnSingleTap` the back arrow closes
// the screen on a single tap only; a double tap on it does nothing. Returns the frame.
core::ui::PickerScreen *listingFrame(QWidget *screen, const char *name, const core::ui::PickerScreen::Options &options,
                                     const char *addAction, const std::function<void()> &add,
                                     bool backOnSingleTap = false);

// A small turning circle shown in a button while it waits.
class Spinner : public QWidget
{
    Q_OBJECT
public:
    explicit Spinner(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {20, 20}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    int m_angle = 0;
    int m_timer = 0;
};

} // namespace users
