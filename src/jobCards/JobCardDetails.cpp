/*
 * Shows one job card in read-only boxes and a feeder table, and offers the actions its state
 * allows. The constructor builds the widgets empty, sets the buttons from the listing's row and
 * then requests the details; apply() fills the boxes by object name and adds the feeder rows. Each
 * apply() ends in updateButtons(), which puts the listing's status and start together with the
 * reply's taka number. The date dialogs and the cancel request both finish by closing the screen
 * with true, so the shown details are not refreshed in place.
 */
#include "jobCards/JobCardDetails.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/WindowShare.h"
#include "jobCards/JobCardDatesDialog.h"
#include "jobCards/JobCardText.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/fields/ValueCells.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace jobCards {

namespace {
// Compared exactly with the status name from the listing, so it must match that text letter for
// letter.
const QString kCancelled = QStringLiteral("Cancelled");

// A labelled read-only box in its own column, added to `row`.
QLabel *box(QHBoxLayout *row, const QString &label, const QString &name, QWidget *parent, QWidget **holder = nullptr)
{
    auto *w = new QWidget(parent);
    auto *column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    // `name` becomes the key under which apply() looks the label up, so a box renamed here must be
    // renamed there too.
    QLabel *value = core::ui::readOnlyBox(label, name, column, w);
    value->setWordWrap(true);
    row->addWidget(w, 1, Qt::AlignTop);
    // The holder is the whole column, so a caller that hides it hides the label together with the
    // box.
    if (holder)
        *holder = w;
    return value;
}

QHBoxLayout *line(QVBoxLayout *body)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    body->addLayout(row);
    return row;
}

// The empty right half of a row with one box: a widget, not a stretch, since a box layout leaves
// out the spacing beside a stretch and the box would end past the left boxes of two-box rows.
void emptyHalf(QHBoxLayout *row, QWidget *parent)
{
    row->addWidget(new QWidget(parent), 1);
}

QLabel *tableCell(const QString &text, const QString &name, bool heading, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    // A twentieth of the window's height, more only where a long text wraps.
    core::ui::followWindowShare(l, 0, 0.05, core::ui::ShareFit::AtLeast);
    l->setContentsMargins(4, 4, 4, 4);
    core::ui::setCellKind(l, heading ? core::ui::CellKind::Heading : core::ui::CellKind::Ruled);
    if (heading)
        core::ui::setGround(l, core::ui::Ground::ReadOnly);
    return l;
}
} // namespace

// The columns share the width as 2:3:2:2, so the item name gets about a third of it. Each column
// names the field it shows by a member pointer, so a column is added or moved here without
// touching the code that fills the table.
const DetailsKind &DetailsKind::itemWise()
{
    using F = GetJobCardDetailsArrFeederData;
    static const DetailsKind kind{"JobCardMakingForDetails",
                                  {{QStringLiteral("Feeder"), 2, &F::feeder},
                                   {QStringLiteral("Item Name"), 3, &F::yarnName},
                                   {QStringLiteral("Colour"), 2, &F::colourName},
                                   {QStringLiteral("Shade No"), 2, &F::shadeName}}};
    return kind;
}

// Three equal columns without the item name. They read other fields of the feeder row than the
// item-wise table does, even under the same headings.
const DetailsKind &DetailsKind::standalone()
{
    using F = GetJobCardDetailsArrFeederData;
    static const DetailsKind kind{"JobCardMakingForDetailsStandalone",
                                  {{QStringLiteral("Feeder"), 1, &F::feederName},
                                   {QStringLiteral("Colour"), 1, &F::coloursName},
                                   {QStringLiteral("Shade No"), 1, &F::shadeNameStandalone}}};
    return kind;
}

// The cases are tested in order. A cancelled card offers nothing, whatever its dates. A card
// without a start offers Cancel and Start. A started card offers Cancel, and End only when the
// reply has come with an empty taka number: with a start set and taka "12" it is Cancel alone.
// `loaded` is needed because the taka number is also empty before the reply, and End would show
// too early.
JobCardDetails::Buttons JobCardDetails::buttonRule(const QString &jobStatusName, const QString &startDateTime,
                                                   const QString &takaNo, bool loaded)
{
    if (jobStatusName == kCancelled)
        return {false, false, false};
    if (startDateTime.isEmpty())
        return {true, true, false};
    return {true, false, loaded && takaNo.isEmpty()};
}

// Only the id, start and status are taken from the listing's row; the texts in the boxes wait for
// the reply.
JobCardDetails::JobCardDetails(const DetailsKind &kind, const GetJobCardListingArrData &card, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_jobCardId(card.jobCardId)
    , m_startDateTime(card.startDateTime)
    , m_jobStatusName(card.jobStatusName)
{
    setObjectName(QString::fromLatin1(kind.screen));
    QVBoxLayout *body = core::ui::page(this, QStringLiteral("Job Card Details"));
    auto *top = new QHBoxLayout;
    top->addStretch(1);
    m_cancel =
        core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Cancel"), QStringLiteral("cancel"), this);
    top->addWidget(m_cancel);
    body->addLayout(top);

    QHBoxLayout *r = line(body);
    box(r, QStringLiteral("Job Card No"), QStringLiteral("jobCardNo"), this);
    emptyHalf(r, this);
    r = line(body);
    QLabel *date = box(r, QStringLiteral("Date"), QStringLiteral("jobDate"), this);
    // The calendar is a picture in the box: the date cannot be changed here.
    auto *inside = new QHBoxLayout(date);
    inside->setContentsMargins(0, 0, 6, 0);
    inside->addStretch(1);
    auto *calendar = new QLabel(date);
    calendar->setObjectName(QStringLiteral("jobDateCalendar"));
    core::ui::setIconLabel(calendar, QStringLiteral("calendar_today"), core::ui::colour(core::ui::Colour::Icon), 20);
    inside->addWidget(calendar);
    // box() turns word wrap on; it is turned off again here and for other boxes below whose text
    // should stay on one line.
    box(r, QStringLiteral("Lot Number"), QStringLiteral("lotNumber"), this)->setWordWrap(false);
    r = line(body);
    box(r, QStringLiteral("Design No"), QStringLiteral("design"), this);
    box(r, QStringLiteral("Machine No"), QStringLiteral("machine"), this)->setWordWrap(false);
    r = line(body);
    box(r, QStringLiteral("Pick"), QStringLiteral("pick"), this);
    box(r, QStringLiteral("Border Heater"), QStringLiteral("borderHeater"), this)->setWordWrap(false);
    r = line(body);
    box(r, QStringLiteral("Repeat"), QStringLiteral("repeat"), this);
    emptyHalf(r, this);
    r = line(body);
    box(r, QStringLiteral("Start Date & Time"), QStringLiteral("startDateTime"), this, &m_startBox);
    box(r, QStringLiteral("End Date & Time"), QStringLiteral("endDateTime"), this, &m_endBox);
    // Each half keeps its place while the other is empty.
    for (QWidget *half : {m_startBox, m_endBox}) {
        QSizePolicy p = half->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        half->setSizePolicy(p);
    }
    // The taka number's row, which shows only with a taka number.
    m_takaBox = new QWidget(this);
    auto *taka = new QHBoxLayout(m_takaBox);
    taka->setContentsMargins(0, 0, 0, 0);
    // The same spacing as in line(), so this row's halves end where those of the other rows do.
    taka->setSpacing(12);
    box(taka, QStringLiteral("Taka No"), QStringLiteral("takaNo"), m_takaBox);
    emptyHalf(taka, m_takaBox);
    body->addWidget(m_takaBox);

    m_table = new QWidget(this);
    m_table->setObjectName(QStringLiteral("feederTable"));
    m_grid = new QGridLayout(m_table);
    m_grid->setContentsMargins(0, 0, 0, 0);
    // No gaps between the cells, so that neighbouring cells of the table touch.
    m_grid->setSpacing(0);
    for (int c = 0; c < kind.columns.size(); ++c) {
        m_grid->addWidget(tableCell(kind.columns.at(c).heading, QStringLiteral("heading_%1").arg(c), true, m_table), 0,
                          c);
        m_grid->setColumnStretch(c, kind.columns.at(c).stretch);
    }
    body->addWidget(m_table);

    m_start = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Start"), QStringLiteral("start"), this);
    m_end = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("End"), QStringLiteral("end"), this);
    body->addWidget(m_start);
    body->addWidget(m_end);
    body->addStretch(1);

    // Each press makes a new confirmation with this screen as its listener; once confirmed it
    // calls cancelRecord(), which finds the dialog again through m_cancelDialog.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_cancelDialog = jobCards::CancelDialog(this, QStringLiteral("Are you sure you want to cancel?"));
        m_cancelDialog->openOver(this);
    });
    connect(m_start, &QPushButton::clicked, this, [this] { openDates(false); });
    connect(m_end, &QPushButton::clicked, this, [this] { openDates(true); });

    // An empty reply fills no box and only sets the buttons from the listing: a started card shows
    // Cancel alone until its details come.
    apply({});
    m_startBox->hide();
    m_endBox->hide();
    m_takaBox->hide();
    // Comes last, because apply() needs the widgets built above and shows boxes that the lines
    // before this one hide.
    callGetJobCardDetails();
}

void JobCardDetails::callGetJobCardDetails()
{
    // The last value is false to read the card; cancelRecord() sends the same model with true to
    // cancel it.
    GetJobCardDetailsRequestModel model{core::Session::fromPreferences(), m_jobCardId, false};
    core::Road<GetJobCardDetailsResponseModel> road;
    road.onSuccess = [this](const GetJobCardDetailsResponseModel &m) {
        // Set before apply(), whose closing updateButtons() reads it. After any other outcome it
        // stays false, so End is not offered.
        m_loaded = true;
        apply(m);
    };
    core::send<GetJobCardDetailsResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void JobCardDetails::apply(const GetJobCardDetailsResponseModel &m)
{
    // Without a row the boxes keep their texts and visibility, but the feeder rows and the buttons
    // below are still handled.
    if (!m.rows.isEmpty()) {
        // If the reply holds several rows, the last one counts.
        const GetJobCardDetailsArrData &d = m.rows.last();
        // A name without a matching label is skipped silently, so a misspelt name shows only as an
        // empty box.
        const auto set = [this](const char *name, const QString &value) {
            if (auto *l = findChild<QLabel *>(QLatin1String(name)))
                l->setText(value);
        };
        set("jobCardNo", d.jobCardNo);
        set("jobDate", text::showDate(d.jobDate));
        set("lotNumber", d.lotNumberName);
        set("design", d.itemName);
        set("machine", d.machineName);
        set("pick", d.pick);
        set("borderHeater", text::detailsBorderHeater(d.borderHeater));
        set("repeat", d.repeats);
        set("startDateTime", text::showDateTime(d.startDateTime));
        set("endDateTime", text::showDateTime(d.endDateTime));
        set("takaNo", d.tankaNo);
        // Kept for updateButtons() at the end, which decides by it whether End is offered.
        m_takaNo = d.tankaNo;
        m_startBox->setVisible(!d.startDateTime.isEmpty());
        // An end of "0" counts as no end, just like an empty one.
        m_endBox->setVisible(!d.endDateTime.isEmpty() && d.endDateTime != QLatin1String("0"));
        m_takaBox->setVisible(!d.tankaNo.isEmpty());
    }
    // Grid row 0 holds the headings, so feeder i goes to row i + 1. The names count from 0 without
    // the headings: the first feeder's third column is "cell_0_2" and sits in grid row 1.
    for (int i = 0; i < m.feederRows.size(); ++i) {
        const GetJobCardDetailsArrFeederData &f = m.feederRows.at(i);
        for (int c = 0; c < m_kind.columns.size(); ++c)
            m_grid->addWidget(
                tableCell(f.*(m_kind.columns.at(c).value), QStringLiteral("cell_%1_%2").arg(i).arg(c), false, m_table),
                i + 1, c);
    }
    updateButtons();
}

void JobCardDetails::updateButtons()
{
    const Buttons b = buttonRule(m_jobStatusName, m_startDateTime, m_takaNo, m_loaded);
    m_cancel->setVisible(b.cancel);
    m_start->setVisible(b.start);
    m_end->setVisible(b.end);
}

void JobCardDetails::openDates(bool end)
{
    // Both branches are cast because pointers to two sibling classes have no common type for the
    // conditional operator.
    QWidget *dialog = end ? static_cast<QWidget *>(new EndUpdateJobCardDatesDialog(m_jobCardId))
                          : static_cast<QWidget *>(new UpdateJobCardDatesDialog(m_jobCardId));
    // The answer comes after this function has returned, so the screen is held by a QPointer and
    // tested before use. A dialog closed without true leaves the screen open as it was.
    core::ui::showSafeDialog(this, dialog, true, [self = QPointer<JobCardDetails>(this)](const QVariant &v) {
        // The dialog recorded the date: the listing reloads.
        if (self && v.toBool())
            core::Navigator::of(self)->close(self, true);
    });
}

// Runs when the confirmation is confirmed. An attempt that fails must tell the dialog so through
// ended(), since the dialog stays open while the request runs; success closes the dialog and then
// this screen.
void JobCardDetails::cancelRecord()
{
    // The callbacks keep their own pointer, so they reach the dialog this attempt began with even
    // if m_cancelDialog is set anew, and they do nothing to it once it is destroyed.
    QPointer<core::ui::ConfirmationDialog> dialog = m_cancelDialog;
    const auto ended = [dialog] {
        if (dialog)
            dialog->operationEnded();
    };
    const GetJobCardDetailsRequestModel model{core::Session::fromPreferences(), m_jobCardId, true};
    const core::FormMap form = model.getMapData();
    // Nothing is sent in this case, so none of the callbacks below would run and the attempt has
    // to be ended here.
    if (!form.ok()) {
        ended();
        return;
    }
    core::Road<CancelJobCardResponseModel> road;
    road.onSuccess = [this, dialog](const CancelJobCardResponseModel &) {
        if (dialog)
            dialog->closeConfirmed();
        core::Navigator::of(this)->close(this, true);
    };
    // A refusal shows the service's own message, and the screen stays open with the card
    // unchanged.
    road.onRefused = [this, ended](const CancelJobCardResponseModel &m) {
        core::road::showMessage(this, m.message);
        ended();
    };
    // Ends the attempt without a message of its own.
    road.onOtherStatus = [ended](const CancelJobCardResponseModel &) { ended(); };
    road.onOffline = [this, ended] {
        core::ui::noInternetDialogNew(this);
        ended();
    };
    road.onError = [this, ended](const core::FetchDataException &) {
        core::road::showErrorScreen(this);
        ended();
    };
    core::send<CancelJobCardResponseModel>(this, core::Constant::usersEndpoint(), form, road);
}

} // namespace jobCards
