#pragma once

#include <QTime>
#include <QWidget>

#include <functional>

namespace core::ui {

// One turning wheel of numbers from 0 to `count` - 1: the chosen one in the middle, its
// neighbours above and below. The mouse wheel, a drag and the Up and Down keys turn it; it
// wraps round at both ends, as a clock does.
class TimeWheel : public QWidget
{
    Q_OBJECT
public:
    TimeWheel(int count, QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    void step(int steps);

    QSize sizeHint() const override;

Q_SIGNALS:
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent *) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_count;
    int m_value = 0;
    int m_dragY = 0;
    int m_wheelDelta = 0;
};

struct TimeWheelOptions
{
    bool seconds = true;      // show the seconds wheel (else seconds stay as they started)
    bool enterAccepts = true; // the main Enter key does what "Done" does
    // When set, hears every turn of a wheel at once, and (opened with open()) the starting time
    // again when the dialog closes any way but "Done", so a time shown from the turns goes back.
    std::function<void(const QTime &)> onChanged;
};

// A time of day in a pop-up card: wheels of hours (0 to 23), minutes and, unless left out,
// seconds, with a "Done" button under them. The dialog takes the keyboard focus when it opens.
// By default the wheels change only the dialog's own copy; "Done", or the main Enter key,
// closes the card and hands it to `onDone`; closing it any other way (Escape, the back key)
// changes nothing. The options give the variants of some forms: every turn reported at once,
// no Enter of its own.
//   core::ui::TimeWheelDialog::open(this, m_time, [this](QTime t) { setTime(t); });
// Object names: "timeWheelDialog", "hourWheel", "minuteWheel", "secondWheel", "timeDone".
class TimeWheelDialog : public QWidget
{
    Q_OBJECT
public:
    using Picked = std::function<void(const QTime &)>;

    using Options = TimeWheelOptions;

    TimeWheelDialog(const QTime &initial, Picked onDone, Options options, QWidget *parent = nullptr);
    TimeWheelDialog(const QTime &initial, Picked onDone, QWidget *parent = nullptr)
        : TimeWheelDialog(initial, std::move(onDone), TimeWheelOptions(), parent)
    {}

    // Opens the card over `context`'s window, behind a veil that a tap outside does not lift.
    static TimeWheelDialog *open(QWidget *context, const QTime &initial, Picked onDone,
                                 Options options = TimeWheelOptions());

    QTime value() const;
    void setValue(const QTime &time);
    TimeWheel *hours() const { return m_hours; }
    TimeWheel *minutes() const { return m_minutes; }
    TimeWheel *seconds() const { return m_seconds; }

    void done();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void changed();

    TimeWheel *m_hours;
    TimeWheel *m_minutes;
    TimeWheel *m_seconds = nullptr;
    int m_fixedSeconds = 0;
    Picked m_onDone;
    Picked m_onChanged;
    QTime m_initial;
    bool m_closed = false;
};

} // namespace core::ui
