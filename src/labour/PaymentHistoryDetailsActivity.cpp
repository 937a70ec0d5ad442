/*
 * Shows the payments of one labour with their totals and lets the user filter them by year, edit
 * or delete one, or fetch its receipt. Loading has one path: the start, a year chip, a saved edit
 * and a finished delete all call reload() on the listing, which calls sendHistory(), and the reply
 * brings the rows, the totals and the rights together. The selected date supplies the year for the
 * requests and the captions. The cards know their payment by its position in the list, so edit and
 * delete look the row up again when they are tapped.
 */
#include "labour/PaymentHistoryDetailsActivity.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/text/Characters.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/net/PdfDownload.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "core/ui/pages/RoundedFrame.h"
#include "labour/LabourUi.h"
#include "labour/MonthYearPicker.h"
#include "labour/SaveLabourPaymentActivity.h"
#include "screens/ReportScreens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace labour {

namespace {
// Rows that came are listed whatever the view right; the add, edit and delete rights are not read.
constexpr core::RightsRule kRights{.view = core::Gate::Always};
const char *const kScreen = "PaymentHistoryDetailsActivity";
// Must equal the first text of month::yearOptions() letter for letter. It picks the chip marked at
// start, and yearChosen() compares with it; a differing text would be read there as a year number
// and become 0.
const QString kAllTime = QStringLiteral("All Time");

} // namespace

// The order of the last steps counts: the listing needs the view, and the first request needs the
// listing. The totals are empty until the first reply comes.
PaymentHistoryDetailsActivity::PaymentHistoryDetailsActivity(const PaymentHistoryArgs &args, QWidget *parent)
    : QWidget(parent)
    , m_labourId(args.labourId)
    , m_selectedDate(QDate::currentDate())
{
    setObjectName(QString::fromLatin1(kScreen));
    QVBoxLayout *column = nullptr;
    // The frame hands back its column through the pointer and its top bar as the result;
    // everything below is added to that column from top to bottom.
    QHBoxLayout *bar = screenFrame(this, QStringLiteral("Payment History"), &column);
    connect(addReportButton(bar, this), &QToolButton::clicked, this, &PaymentHistoryDetailsActivity::openReport);

    // The labour.
    auto *header = new QWidget(this);
    auto *headerLine = new QHBoxLayout(header);
    headerLine->setContentsMargins(16, 12, 16, 8);
    // The name is trimmed first, so a leading blank does not become the badge's character.
    auto *badge = new core::ui::RoundBadge(core::firstCharacter(args.labourName.trimmed()), core::ui::Colour::Teal,
                                           core::ui::Colour::OnDark, 44, header);
    badge->setObjectName(QStringLiteral("badge"));
    QFont badgeFont = badge->font();
    badgeFont.setBold(true);
    badgeFont.setPixelSize(18);
    badge->setFont(badgeFont);
    auto *who = new QVBoxLayout;
    who->addWidget(elidedLine(args.labourName, QStringLiteral("labourName"), header, core::ui::TextKind::Heading));
    who->addWidget(textLine(QStringLiteral("ID: ") + args.labourId, QStringLiteral("labourId"), header));
    // Without a type the line is left out altogether, so no empty row stays under the ID.
    if (!args.labourTypeName.isEmpty())
        who->addWidget(
            textLine(args.labourTypeName, QStringLiteral("labourType"), header, core::ui::TextKind::Secondary));
    core::ui::addBadge(headerLine, badge);
    headerLine->addLayout(who, 1);
    column->addWidget(header);

    // The totals of the selected year.
    auto *totals = new QWidget(this);
    totals->setObjectName(QStringLiteral("totals"));
    core::ui::setGround(totals, core::ui::Ground::Panel);
    auto *totalsColumn = new QVBoxLayout(totals);
    totalsColumn->setContentsMargins(16, 10, 16, 10);
    m_totalTitle = textLine(QString(), QStringLiteral("totalTitle"), totals, core::ui::TextKind::Secondary);
    m_totalPaidLabel = textLine(QString(), QStringLiteral("totalPaid"), totals, core::ui::TextKind::Figure);
    m_countLabel = textLine(QString(), QStringLiteral("paymentCount"), totals, core::ui::TextKind::Secondary);
    totalsColumn->addWidget(m_totalTitle);
    totalsColumn->addWidget(m_totalPaidLabel);
    totalsColumn->addWidget(m_countLabel);
    auto *totalsRow = new QHBoxLayout;
    totalsRow->setContentsMargins(16, 0, 16, 8);
    totalsRow->addWidget(totals);
    column->addLayout(totalsRow);

    // The selector does not report its starting choice, so the callback cannot run before
    // m_history exists. For the same reason the first request is made by hand at the end of this
    // constructor.
    m_years = new YearSelector([this](const QString &chip) { yearChosen(chip); }, kAllTime, this);
    column->addWidget(m_years);
    m_view = new core::ui::PagedListView(this);
    column->addWidget(m_view, 1);
    core::ui::loaderOver(this)->followSharedLoader();

    // The history comes whole: the end of the list asks for nothing more.
    m_history = std::make_unique<core::ui::PagedListing<GetLabourPaymentHistoryArrData>>(
        m_view, std::numeric_limits<int>::max(),
        [this](const GetLabourPaymentHistoryArrData &row, int i) { return getTransactionRow(row, i); },
        [this](const HistoryRequest &request) { sendHistory(request); });
    m_history->setLoader({.pull = true});

    updateView();
    // "all" matches the chip marked at start.
    callGetLabourPaymentHistoryApi(getFormattedDate(true));
}

QString PaymentHistoryDetailsActivity::getFormattedDate(bool allTime) const
{
    return month::year(m_selectedDate, allTime);
}

// Turns the chip's text into a request. With 17 March 2025 selected, the chip "2023" gives 1 March
// 2023 and the request asks for "2023". The day is set to 1 because that day exists in any month,
// while a kept 29 February would be no valid date in 2023.
void PaymentHistoryDetailsActivity::yearChosen(const QString &chip)
{
    if (chip == kAllTime) {
        callGetLabourPaymentHistoryApi(getFormattedDate(true));
        return;
    }
    m_selectedDate = QDate(chip.toInt(), m_selectedDate.month(), 1);
    // Puts the new year in the captions at once; the sum and the count stay those of the last
    // reply until the new one arrives.
    updateView();
    callGetLabourPaymentHistoryApi(getFormattedDate());
}

// The year travels as the listing's search text and comes back in sendHistory() as request.search.
// Going through the listing, not straight to sendHistory(), ties the reply to the request it
// belongs to.
void PaymentHistoryDetailsActivity::callGetLabourPaymentHistoryApi(const QString &year)
{
    m_history->reload(year);
}

// Called by the listing alone. It sends the year, this labour and "1" for hidePagination, in
// keeping with a list that comes whole.
void PaymentHistoryDetailsActivity::sendHistory(const HistoryRequest &request)
{
    GetLabourPaymentHistoryRequestModel model{core::Session::fromPreferences(), request.search, m_labourId,
                                              QStringLiteral("1"), QString()};
    core::Road<GetLabourPaymentHistoryResponseModel> road;
    road.onSuccess = [this](const GetLabourPaymentHistoryResponseModel &m) {
        // The totals are taken as the service's text and not summed from the rows, so they can
        // change only with a reply.
        m_totalPaid = m.totalPaid;
        m_paymentCount = m.totalNoOfPayments;
        // The rights are applied before the empty text is chosen, since shown() answers from them;
        // the other way round the previous reply's rights would decide.
        m_rights.apply(m.arrPermissions);
        // The message stands in place of an empty list only with viewing granted.
        m_view->setEmptyText(m_rights.shown(kRights, true, true).noData ? m.message : QString());
        updateView();
    };
    core::ui::sendPage<GetLabourPaymentHistoryResponseModel, GetLabourPaymentHistoryArrData>(
        *m_history, this, core::Constant::usersEndpoint(), model.getMapData(), request,
        [](const GetLabourPaymentHistoryResponseModel &m) { return m.rows; }, road);
}

// Writes the stored state to the labels and asks for nothing. For 2024 and a count of "12" the
// last line reads "12 Payments Processed in 2024". Whoever changes the selected date or the totals
// must call it afterwards.
void PaymentHistoryDetailsActivity::updateView()
{
    const QString year = QString::number(m_selectedDate.year());
    m_totalTitle->setText(QStringLiteral("Total Payments (") + year + QLatin1Char(')'));
    m_totalPaidLabel->setText(m_totalPaid);
    m_countLabel->setText(m_paymentCount + QStringLiteral(" Payments Processed in ") + year);
}

// Builds the card of one row. The index goes into the object names and into the edit and delete
// handlers, which check it against the list as it stands at the tap.
QWidget *PaymentHistoryDetailsActivity::getTransactionRow(const GetLabourPaymentHistoryArrData &row, int index)
{
    auto *card = new core::ui::TapRow([this, index] { editPayment(index); });
    card->setObjectName(QStringLiteral("payment_%1").arg(index));
    card->setCursor(Qt::PointingHandCursor);
    auto *h = new QHBoxLayout(card);
    h->setContentsMargins(16, 10, 16, 10);
    auto *left = new QVBoxLayout;
    auto *name =
        textLine(row.labourName, QStringLiteral("paymentName_%1").arg(index), card, core::ui::TextKind::Strong);
    name->setWordWrap(true);
    left->addWidget(name);
    auto *dateLine = new QHBoxLayout;
    auto *clock = new QLabel(card);
    core::ui::setIconLabel(clock, QStringLiteral("schedule"), core::ui::colour(core::ui::Colour::Icon), 14);
    dateLine->addWidget(clock);
    dateLine->addWidget(textLine(row.shownDate(), QStringLiteral("paymentDate_%1").arg(index), card));
    dateLine->addStretch(1);
    left->addLayout(dateLine);
    // The notes are escaped because the label reads rich text for its bold heading: notes such as
    // "a < b" are shown as typed and cannot act as markup.
    auto *remarks = textLine(QStringLiteral("<b>Remarks: </b>") + row.notes.toHtmlEscaped(),
                             QStringLiteral("remarks_%1").arg(index), card);
    remarks->setTextFormat(Qt::RichText);
    remarks->setWordWrap(true);
    left->addWidget(remarks);

    auto *right = new QVBoxLayout;
    auto *amount =
        textLine(row.paymentAmount, QStringLiteral("paymentAmount_%1").arg(index), card, core::ui::TextKind::Strong);
    amount->setAlignment(Qt::AlignRight);
    right->addWidget(amount);
    right->addStretch(1);
    auto *actions = new QHBoxLayout;
    auto *receipt = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Receipt"),
                                         QStringLiteral("receipt_%1").arg(index), card);
    // The id is copied for the handler, which runs long after the reference to the row has ended.
    // The receipt therefore stays tied to this payment and needs no lookup by index.
    const QString paymentId = row.paymentId;
    connect(receipt, &QPushButton::clicked, this, [this, paymentId] { callGeneratePaymentReceiptPDF(paymentId); });
    auto *bin = core::ui::iconToolButton(QStringLiteral("delete"), QStringLiteral("Delete payment"),
                                         QStringLiteral("delete_%1").arg(index), card,
                                         core::ui::colour(core::ui::Colour::Error));
    connect(bin, &QToolButton::clicked, this, [this, index] { askDelete(index); });
    actions->addWidget(receipt);
    actions->addWidget(bin);
    right->addLayout(actions);
    h->addLayout(left, 1);
    h->addLayout(right);
    return card;
}

void PaymentHistoryDetailsActivity::openReport()
{
    core::Navigator::of(this)->push(
        core::ScreenRegistry::build(screens::GenerateReportActivity, QStringLiteral("Report"),
                                    screens::GenerateReportArgs{.kind = screens::ReportKind::Payments,
                                                                .paymentsTab = screens::PaymentsTab::ActiveWorkers,
                                                                .labourId = m_labourId}));
}

// Opens the payment form filled from the row. An index outside the present list is ignored, as the
// list may have changed since the card was built.
void PaymentHistoryDetailsActivity::editPayment(int index)
{
    if (index < 0 || index >= historyRows().size())
        return;
    const GetLabourPaymentHistoryArrData &row = historyRows().at(index);
    // The values are matched by position, not by name, so a change to the form's arguments must be
    // followed here in the same order. The date is the service's own text, not the one shown on
    // the card.
    auto *form = new SaveLabourPaymentActivity({row.labourId, row.unitId, row.paymentDate, QStringLiteral("edit"),
                                                row.paymentId, row.paymentAmount, row.labourName, row.notes,
                                                m_totalPaid, row.paymentType, row.paymentMonth, row.remarks});
    // The guarded pointer covers a dialog that ends after this screen is gone. The history is
    // asked for again only if the form closes with a true value; closing with no value reads as
    // false and leaves the list alone.
    core::ui::showSafeDialog(this, form, false,
                             [self = QPointer<PaymentHistoryDetailsActivity>(this)](const QVariant &v) {
                                 if (self && v.toBool())
                                     self->callGetLabourPaymentHistoryApi(self->getFormattedDate());
                             });
}

// Nothing is deleted here: the dialog gets this screen as its listener along with the two ids, and
// the deletion itself starts in deleteRecord().
void PaymentHistoryDetailsActivity::askDelete(int index)
{
    if (index < 0 || index >= historyRows().size())
        return;
    const GetLabourPaymentHistoryArrData &row = historyRows().at(index);
    auto *dialog = labour::DeleteLabourPayment(this, row.labourId, row.paymentId, index);
    // Kept so that deleteRecord() can close the dialog; the guarded pointer turns null by itself
    // when the dialog is destroyed.
    m_confirm = dialog;
    core::ui::showSafeDialog(this, dialog, false);
}

// The answer to the confirmation. The dialog is closed before the request goes out, and the
// request is sent even if no dialog is open any more.
void PaymentHistoryDetailsActivity::deleteRecord(const QString &labourId, const QString &paymentId)
{
    if (m_confirm)
        m_confirm->closeConfirmed();
    callDeleteLabourPaymentApi(labourId, paymentId);
}

void PaymentHistoryDetailsActivity::callDeleteLabourPaymentApi(const QString &labourId, const QString &paymentId)
{
    DeletePaymentRequestModel model{core::Session::fromPreferences(), paymentId, labourId};
    core::Road<DeletePaymentResponseModel> road;
    // The list is loaded anew instead of dropping the card, because the total, the count and the
    // indexes held by the other cards change with it. On a failure this handler does not run, so
    // no reload starts from here.
    road.onSuccess = [this](const DeletePaymentResponseModel &) {
        callGetLabourPaymentHistoryApi(getFormattedDate(true));
    };
    core::send<DeletePaymentResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void PaymentHistoryDetailsActivity::callGeneratePaymentReceiptPDF(const QString &paymentId)
{
    // One receipt request at a time; every end of the request lets the next one go. Its download
    // runs on, and the newest receipt is the one kept.
    if (!m_receiptGate.tryEnter())
        return;
    GenerateReceiptPdfRequestModel model{core::Session::fromPreferences(), paymentId};
    core::Road<GeneratePaymentReceiptPdfResponseModel> road;
    road.gate = &m_receiptGate;
    road.onSuccess = [this](const GeneratePaymentReceiptPdfResponseModel &m) {
        // On the first receipt the pointer is null and the delete does nothing. The old holder
        // must go before the pointer takes the new one, or it would live on with its download
        // until the screen closes. The new widget stays hidden, as a child added to a visible
        // parent is not shown by itself.
        delete m_receiptDownload;
        m_receiptDownload = new QWidget(this);
        m_receiptDownload->setObjectName(QStringLiteral("receiptDownload"));
        core::PdfDownload::downloadAndOpen(m_receiptDownload, m.pdfURL, QStringLiteral("Receipt"));
    };
    core::send<GeneratePaymentReceiptPdfResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

} // namespace labour
