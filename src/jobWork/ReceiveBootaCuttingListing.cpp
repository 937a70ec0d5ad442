/*
 * Shows the receipts of one send entry as cards under a strip of totals, and opens the receive
 * form for a new receipt or for an edit. Each reload goes through
 * callGetReceiveBootaCuttingListingApiFunction(), whose reply fills the totals and supplies the
 * rows that card() draws. Tapping a card or pressing Add fills a ReceiveInputs and hands the form
 * to openForm(), which reloads the list when the form closes with a true result. Add depends on
 * the totals of an earlier reply and does nothing until they are known.
 */
#include "jobWork/ReceiveBootaCuttingListing.h"

#include "core/nav/Navigator.h"
#include "core/text/DateText.h"
#include "jobWork/JobWorkArithmetic.h"
#include "jobWork/ReceiveBootaCutting.h"
#include "jobWork/RefinishedListing.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/fields/ValueCells.h"
#include "core/ui/buttons/TapCard.h"
#include "jobWork/JobWorkUi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace jobWork {

namespace {
const QString kPcs = QStringLiteral(" pcs");
// The colours are read once, when the program's statics are set up, and kept as text for cell(); a
// later change of the theme's colours would not reach them.
const QString kGreen = core::ui::colour(core::ui::Colour::Positive).name();
const QString kOrange = core::ui::colour(core::ui::Colour::Caution).name();
const QString kRed = core::ui::colour(core::ui::Colour::Error).name();

// A box of the totals strip: the quantity icon over its label and value.
QLabel *totalBox(QHBoxLayout *row, QWidget *parent, const QString &label, const QString &name)
{
    // The cell starts with an empty value; `name` goes to its value label, which is looked up at
    // the end and returned for the reply to fill.
    QWidget *box = core::ui::cell(label, QString(), name, parent);
    auto *icon = new QLabel(box);
    core::ui::setIconLabel(icon, QStringLiteral("assets/images/quantity.png"), core::ui::colour(core::ui::Colour::Teal),
                           24);
    // The cast is unchecked, so cell() has to keep laying its box out with a QVBoxLayout. Index 0
    // puts the icon above the label.
    static_cast<QVBoxLayout *>(box->layout())->insertWidget(0, icon);
    // The equal stretch gives the boxes of the strip equal shares of its width.
    row->addWidget(box, 1);
    return box->findChild<QLabel *>(name);
}
} // namespace

// The order matters: the totals strip joins the column before the listing is placed, which puts it
// above the rows, and reload() comes last because the reply writes to the three total labels.
ReceiveBootaCuttingListing::ReceiveBootaCuttingListing(const GetBootaCuttingListingArrData &entry, QWidget *parent)
    : QWidget(parent)
    , m_entry(entry)
{
    setObjectName(QStringLiteral("ReceiveBootaCuttingListing"));
    QVBoxLayout *column = core::ui::listingPage(this, QStringLiteral("Receive"));
    auto *totals = new QWidget(this);
    totals->setObjectName(QStringLiteral("totalsStrip"));
    column->addWidget(totals);
    const core::ui::ListingAdd add = core::ui::pushedListingAdd();
    core::ui::ListingRow row = core::ui::kPushedListing;
    // The request names only the session and the send entry, with no page, so the page size is set
    // beyond any real count and the reply is taken as the whole list.
    row.pageSize = std::numeric_limits<int>::max();
    // The receipts' empty text wraps when long.
    row.emptyOneLine = false;
    m_listing = std::make_unique<Listing>(
        this, row, &add, [this](const GetReceiveBootaCuttingListingArrData &r, int i) { return card(r, i); },
        [this](const Listing::Request &request) { callGetReceiveBootaCuttingListingApiFunction(request); });
    m_listing->place(column);
    // The totals show with the rows.
    m_listing->alsoShows = [totals](const core::Shown &shown) { totals->setVisible(shown.rows); };
    m_listing->showRights();
    ui::receiptBand(this);
    auto *strip = new QHBoxLayout(totals);
    strip->setContentsMargins(16, 8, 16, 8);
    m_totalQty = totalBox(strip, totals, QStringLiteral("Total Quantity"), QStringLiteral("totalQuantity"));
    m_totalReceived =
        totalBox(strip, totals, QStringLiteral("Total Quantity Received"), QStringLiteral("totalQuantityReceived"));
    m_remaining = totalBox(strip, totals, QStringLiteral("Remaining Quantity"), QStringLiteral("remainingQuantity"));
    connect(m_listing->add, &QPushButton::clicked, this, &ReceiveBootaCuttingListing::addReceipt);
    m_listing->reload();
}

// Asks for the receipts of m_entry. The totals are handled in onSuccess, while the rows go to the
// listing through the small function given to send().
void ReceiveBootaCuttingListing::callGetReceiveBootaCuttingListingApiFunction(const Listing::Request &request)
{
    GetReceiveBootaCuttingListingRequestModel model{core::Session::fromPreferences(), m_entry.bootaCuttingId};
    core::Road<GetReceiveBootaCuttingListingResponseModel> road;
    road.onSuccess = [this](const GetReceiveBootaCuttingListingResponseModel &m) {
        // The totals are also kept as the service's own text, because addReceipt() has to tell
        // whether they are known before it works out what remains.
        m_totalQtyText = m.totalQty;
        m_totalReceivedText = m.totalQtyReceived;
        m_totalQty->setText(m.totalQty);
        m_totalReceived->setText(m.totalQtyReceived);
        // The remaining quantity is worked out here from the two totals, not read from the reply.
        m_remaining->setText(arithmetic::whole(arithmetic::calculateRemaining(m.totalQty, m.totalQtyReceived)));
    };
    m_listing->send<GetReceiveBootaCuttingListingResponseModel>(
        request, model.getMapData(), [](const GetReceiveBootaCuttingListingResponseModel &m) { return m.rows; }, road);
}

// Builds one receipt's card. The index is added to the object names, as in "challanNo_3", so the
// same cell can be told apart from card to card.
QWidget *ReceiveBootaCuttingListing::card(const GetReceiveBootaCuttingListingArrData &row, int index)
{
    const QString n = QString::number(index);
    auto *c = new core::ui::TapCard(QStringLiteral("card_") + n);
    QGridLayout *g = c->grid();
    const auto put = [&](int r, int col, const QString &label, const QString &value, const QString &name,
                         const QString &colour = QString()) {
        // Row 0, the vendor name, spans both columns; the other rows hold one cell in each.
        g->addWidget(core::ui::cell(label, value, name + u'_' + n, c, colour), r, col, 1, r == 0 ? 2 : 1);
    };
    const auto date = [](const QString &t) {
        return core::DateText::showServiceDate(t, core::DateText::placeholder());
    };
    put(0, 0, QStringLiteral("Vendor Name"), row.partyCompanyName, QStringLiteral("vendorName"));
    put(1, 0, QStringLiteral("Date"), date(row.createdOn), QStringLiteral("date"));
    put(1, 1, QStringLiteral("Challan No."), row.challanNo, QStringLiteral("challanNo"));
    put(2, 0, QStringLiteral("Received Date"), date(row.receiveDateTime), QStringLiteral("receivedDate"));
    put(2, 1, QStringLiteral("Quantity"), row.qtySend + kPcs, QStringLiteral("quantity"), kGreen);
    put(3, 0, QStringLiteral("Serial Number"), row.serialNumber, QStringLiteral("serialNumber"));
    put(3, 1, QStringLiteral("Received Quantity"), row.receivedQty + kPcs, QStringLiteral("receivedQuantity"), kOrange);
    put(4, 0, QStringLiteral("Party Serial No"), row.partySerialNumber, QStringLiteral("partySerialNumber"));
    // Without a short type the caption reads "Short Quantity"; with a type named "Broken" it reads
    // "Broken Quantity". The exact text "0" shows as a dash, while "3" shows as "3 pcs".
    put(4, 1, (row.issueTypeName.isEmpty() ? QStringLiteral("Short") : row.issueTypeName) + QStringLiteral(" Quantity"),
        row.shortQty == QLatin1String("0") ? QStringLiteral("-") : row.shortQty + kPcs, QStringLiteral("shortQuantity"),
        kRed);
    put(5, 0, QStringLiteral("Total Bill Amount"), row.totalBillAmount, QStringLiteral("totalBillAmount"));
    // receivedMissingItems is the field in which the receive form sends its pending quantity, so
    // the balance starts from what was pending at that receipt.
    put(5, 1, QStringLiteral("Balance Quantity"),
        arithmetic::whole(arithmetic::calculationOfBalanceQty(row.receivedMissingItems, row.shortQty)) + kPcs,
        QStringLiteral("balanceQuantity"), kRed);
    put(6, 0, QStringLiteral("Total Payable"), row.totalPayable, QStringLiteral("totalPayable"));
    put(6, 1, QStringLiteral("Claim"), row.damageAmount, QStringLiteral("claim"));
    auto *refinished = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Re-Finished (RF)"),
                                            QStringLiteral("refinished_") + n, c);
    g->addWidget(refinished, 7, 1);
    // The row is captured by value, here and in the tap below, because the button can be pressed
    // long after the reference passed to card() has ended.
    connect(refinished, &QPushButton::clicked, this,
            [this, row] { openForm(new RefinishedListing(row.bootaCuttingId, row.bootaCuttingReceivedId)); });
    // The edit right is read at the tap, not when the card is built, so the rights in force at
    // that moment decide.
    connect(c, &core::ui::TapCard::tapped, this, [this, row] {
        if (!m_listing->shown().edit)
            return;
        ReceiveInputs in;
        in.itemName = row.itemName;
        // An edit starts from the full quantity sent, unlike addReceipt(), which passes only what
        // remains.
        in.quantity = row.qtySend;
        in.vendorId = row.vendorId;
        in.bootaCuttingId = row.bootaCuttingId;
        in.partySerialNumber = row.partySerialNumber;
        in.rate = row.perItemCost;
        // The form's date row gets the date part alone, while storedDateTime carries the stored
        // text whole, so the original time of day is still at hand when the form saves.
        in.date = core::DateText::toServiceText(core::DateText::readServiceDate(row.receiveDateTime));
        in.storedDateTime = row.receiveDateTime;
        in.receivedQty = row.receivedQty;
        in.claim = row.damageAmount;
        in.remark = row.missingReason;
        // Has to be exactly this text, which the form compares against; with another one it would
        // save a new receipt and leave the stored pending quantity out of its figures.
        in.mode = QStringLiteral("Edit");
        in.receiptId = row.bootaCuttingReceivedId;
        in.issueTypeId = row.issueTypeId;
        in.issueTypeName = row.issueTypeName;
        in.shortQty = row.shortQty;
        in.challanNo = row.challanNo;
        in.storedPending = row.receivedMissingItems;
        openForm(new ReceiveBootaCutting(in));
    });
    return c;
}

// Opens an empty form against the send entry. The mode stays unset, which makes it a new receipt,
// and so do the date, the short type and the claim.
void ReceiveBootaCuttingListing::addReceipt()
{
    const auto remaining = arithmetic::remainingIfKnown(m_totalQtyText, m_totalReceivedText);
    if (!remaining)
        return;
    ReceiveInputs in;
    in.itemName = m_entry.itemName;
    // The remaining quantity stands as the form's whole quantity, so its pending base and its cap
    // are worked out from what earlier receipts have left.
    in.quantity = arithmetic::whole(*remaining);
    in.vendorId = m_entry.vendorId;
    in.bootaCuttingId = m_entry.bootaCuttingId;
    in.rate = m_entry.perItemCost;
    in.challanNo = m_entry.challanNo;
    openForm(new ReceiveBootaCutting(in));
}

// Pushes a page and waits for its result. An empty result converts to false, so leaving a page
// without one does not reload the list, and the QPointer covers the case where this listing is
// gone before the page closes.
void ReceiveBootaCuttingListing::openForm(QWidget *form)
{
    core::Navigator::of(this)->push(form, [self = QPointer<ReceiveBootaCuttingListing>(this)](const QVariant &v) {
        if (self && v.toBool())
            self->m_listing->reload();
    });
}

} // namespace jobWork
