/*
 * Shows a small form for a day and a time, plus a taka number when a run ends, and sends them as
 * one update of the job card. A DatesKind decides the labels, the flag sent and whether the taka
 * field exists. The picked time lives in m_chosenTime, which setTime() keeps in step with the
 * button's caption and dateTimeToSend() reads, so the caption is not parsed back. Saving checks
 * the input first, then takes the gate, then sends.
 */
#include "jobCards/JobCardDatesDialog.h"

#include "core/api/SaveRoad.h"
#include "core/nav/Navigator.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/dialogs/TimeWheelDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "jobCards/JobCardModels.h"
#include "jobCards/JobCardText.h"
#include "jobCards/JobCardWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace jobCards {

const DatesKind &DatesKind::start()
{
    static const DatesKind kind{"UpdateJobCardDatesDialog", QStringLiteral("Date"), QStringLiteral("Start Time"),
                                QStringLiteral("Start"),    QStringLiteral("1"),    false};
    return kind;
}

const DatesKind &DatesKind::finish()
{
    static const DatesKind kind{"EndUpdateJobCardDatesDialog", QStringLiteral("End Date"), QStringLiteral("End Time"),
                                QStringLiteral("End"),         QStringLiteral("2"),        true};
    return kind;
}

JobCardDatesDialog::JobCardDatesDialog(const DatesKind &kind, const QString &jobCardId, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_jobCardId(jobCardId)
{
    setObjectName(QString::fromLatin1(kind.screen));
    const QTime now = QTime::currentTime();
    // Drops the milliseconds: 14:05:09.730 becomes 14:05:09.
    m_chosenTime = QTime(now.hour(), now.minute(), now.second());
    auto *column = new QVBoxLayout(this);
    QToolButton *close = core::ui::buildDialogCard(this, column, kind.button);
    column->addWidget(new QLabel(kind.dateLabel, this));
    m_date = new ui::DayField(QStringLiteral("date"), this);
    column->addWidget(m_date);
    column->addWidget(new QLabel(kind.timeLabel, this));
    m_time = new QPushButton(this);
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setIcon(core::ui::icon(QStringLiteral("schedule"), core::ui::colour(core::ui::Colour::Icon)));
    m_time->setLayoutDirection(Qt::RightToLeft);
    m_time->setToolTip(QStringLiteral("Choose time"));
    core::ui::setFieldButtonLook(m_time);
    column->addWidget(m_time);
    setTime(m_chosenTime);
    // m_taka stays null in the start dialog, so code that uses it must test m_kind.end first, as
    // callJobCardUpdateApi() does.
    if (kind.end) {
        m_taka = new core::ui::ErrorField(QStringLiteral("takaNo"), QStringLiteral("Taka No"),
                                          QStringLiteral("Taka No"), QStringLiteral("Enter taka number"), this);
        m_taka->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
        column->addWidget(m_taka);
        // The error goes once something other than blanks is in the field; blanks alone keep it,
        // as sending would refuse them again.
        connect(m_taka->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
            if (!t.trimmed().isEmpty())
                m_taka->setError(false);
        });
    }
    auto *button = core::ui::kindButton(core::ui::ButtonKind::Bar, kind.button, QStringLiteral("save"), this);
    column->addWidget(button);
    m_loader = core::ui::menuLoaderOver(this);

    connect(close, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this); });
    connect(m_time, &QPushButton::clicked, this, &JobCardDatesDialog::openTimePicker);
    connect(button, &QPushButton::clicked, this, &JobCardDatesDialog::callJobCardUpdateApi);
}

void JobCardDatesDialog::setTime(const QTime &time)
{
    m_chosenTime = time;
    m_time->setText(text::twelveHour(time));
}

void JobCardDatesDialog::openTimePicker()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    // The time arrives later through the callback, when this dialog may already be gone; the
    // QPointer is then null and the time is dropped.
    core::ui::TimeWheelDialog::open(this, m_chosenTime, [self = QPointer<JobCardDatesDialog>(this)](const QTime &t) {
        if (self)
            self->setTime(t);
    });
}

QString JobCardDatesDialog::dateTimeToSend() const
{
    // The time of day reaches the formatter as seconds since midnight: 14:05:09 is 14*3600 + 5*60
    // + 9 = 50709.
    return m_date->day().toString(QStringLiteral("yyyy-MM-dd")) + u' ' +
        text::formatDurationForApi(QTime(0, 0).secsTo(m_chosenTime));
}

void JobCardDatesDialog::callJobCardUpdateApi()
{
    // Only looks at the gate, so a press during a running save changes nothing, not even the error
    // mark.
    if (m_gate.busy())
        return;
    JobCardUpdateJobDatesRequestModel model;
    model.session = core::Session::fromPreferences();
    model.jobCardId = m_jobCardId;
    model.updateDateFlag = m_kind.updateDateFlag;
    const QString at = dateTimeToSend();
    if (m_kind.end) {
        model.endDateTime = at;
        model.tankaNo = m_taka->text().trimmed();
        if (model.tankaNo.isEmpty()) {
            m_taka->setError(true);
            return;
        }
    } else {
        model.startDateTime = at;
    }
    // Taken only after the input has passed: the return for an empty taka number would otherwise
    // leave the gate taken, and the next press would stop at the busy check.
    if (!m_gate.tryEnter())
        return;
    core::sendSave<JobCardUpdateJobDatesResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::own(m_loader),
                                                       core::closing(this));
}

} // namespace jobCards
