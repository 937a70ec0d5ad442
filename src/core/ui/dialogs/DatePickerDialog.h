#pragma once

#include <QDate>
#include <QWidget>

#include <functional>

class QCalendarWidget;
class QHBoxLayout;

namespace core::ui {

// A single-date calendar in a pop-up card: the user moves through the dates between `first` and
// `last` and confirms one with "OK" (or Enter, or a double click on a day), or leaves with
// "CANCEL". The card closes itself; `onPicked` gets the confirmed date (nothing on cancel).
// The opener may give other button texts, and a heading shown above the chosen day.
//   core::ui::DatePickerDialog::open(this, current, first, last, [this](QDate d) { ... });
// Object names: "datePicker" (the card), "calendar", "dateOk", "dateCancel", and with a heading
// "selectedDateTitle" and "selectedDate" (the chosen day in `dayFormat`).
// The texts an opener gives its date picker.
struct DatePickerTexts
{
    QString done = QStringLiteral("OK");
    QString cancel = QStringLiteral("CANCEL");
    QString heading;                                    // none when empty
    QString dayFormat = QStringLiteral("dd MMM, yyyy"); // the chosen day under the heading
};

class DatePickerDialog : public QWidget
{
    Q_OBJECT
public:
    using Picked = std::function<void(const QDate &)>;

    using Texts = DatePickerTexts;
    // "Done" and "Cancel", and with `heading` the heading over the chosen day.
    static Texts doneCancel(const QString &heading = {});

    DatePickerDialog(const QDate &initial, const QDate &first, const QDate &last, Picked onPicked,
                     const Texts &texts = {}, QWidget *parent = nullptr);

    // Opens the card over `context`'s window, behind a veil that a tap outside does not lift.
    static DatePickerDialog *open(QWidget *context, const QDate &initial, const QDate &first, const QDate &last,
                                  Picked onPicked, const Texts &texts = {});
    // The days a form's date card offers: a hundred years either side of the day it centres on.
    static constexpr qint64 kSpanDays = 36500;
    // open() on `initial` with every day within kSpanDays of `centre`; `onPicked` runs only while
    // `context` exists.
    //   core::ui::DatePickerDialog::openAround(this, m_day, m_openedAt, [this](const QDate &d) { pickDate(d); });
    static DatePickerDialog *openAround(QWidget *context, const QDate &initial, const QDate &centre, Picked onPicked,
                                        const Texts &texts = {});

    QCalendarWidget *calendar() const { return m_calendar; }

    void confirm();
    void cancel();
    // The opener may refuse a confirmed date: `accept` sees it first, and when it answers false
    // the card stays open (the opener tells the user why) and `onPicked` is not called.
    void setAccept(std::function<bool(const QDate &)> accept) { m_accept = std::move(accept); }
    // An optional "RESET" at the left of the buttons ("dateReset"): closes the card and runs
    // `onReset`, with no date.
    void setReset(std::function<void()> onReset);
    void reset();

private:
    QCalendarWidget *m_calendar;
    Picked m_onPicked;
    std::function<bool(const QDate &)> m_accept;
    std::function<void()> m_onReset;
    QHBoxLayout *m_buttons = nullptr;
    bool m_done = false;
};

} // namespace core::ui
