#pragma once

#include "core/api/SaveGate.h"

#include <QTime>
#include <QWidget>

class QPushButton;

namespace core::ui {
class ErrorField;
class LoaderOverlay;
} // namespace core::ui

namespace jobCards {

namespace ui {
class DayField;
}

// What differs between the start and the end dialog.
struct DatesKind
{
    const char *screen;
    QString dateLabel;
    QString timeLabel;
    QString button;
    QString updateDateFlag; // "1" start, "2" end
    bool end;               // the end dialog: the date goes to end_date_time, with the taka number

    static const DatesKind &start();
    static const DatesKind &finish();
};

// Records when a job card's run starts, or when it ends and with which taka number: a day and
// a time of day, both the moment the dialog opened until changed; the time shown is the time
// sent (the wheel's value counts once "Done" fixed it). The button sends "updateJobDates" once
// at a time; the end dialog refuses an empty taka number ("Enter taka number"). When the
// service recorded it, the dialog closes with true.
class JobCardDatesDialog : public QWidget
{
    Q_OBJECT
public:
    JobCardDatesDialog(const DatesKind &kind, const QString &jobCardId, QWidget *parent = nullptr);

    void callJobCardUpdateApi();
    // The date and time sent: "yyyy-MM-dd HH:mm:ss".
    QString dateTimeToSend() const;
    void setTime(const QTime &time);

private:
    void openTimePicker();

    const DatesKind &m_kind;
    QString m_jobCardId;
    ui::DayField *m_date;
    QPushButton *m_time;
    QTime m_chosenTime;
    core::ui::ErrorField *m_taka = nullptr;
    core::ui::LoaderOverlay *m_loader;
    core::SaveGate m_gate;
};

class UpdateJobCardDatesDialog : public JobCardDatesDialog
{
    Q_OBJECT
public:
    explicit UpdateJobCardDatesDialog(const QString &jobCardId, QWidget *parent = nullptr)
        : JobCardDatesDialog(DatesKind::start(), jobCardId, parent)
    {}
};

class EndUpdateJobCardDatesDialog : public JobCardDatesDialog
{
    Q_OBJECT
public:
    explicit EndUpdateJobCardDatesDialog(const QString &jobCardId, QWidget *parent = nullptr)
        : JobCardDatesDialog(DatesKind::finish(), jobCardId, parent)
    {}
};

} // namespace jobCards
