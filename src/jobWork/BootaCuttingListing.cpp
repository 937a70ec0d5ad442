/*
 * Shows job work entries as cards and leads from them to the send form and to the receipts. The
 * Listing held in m_listing drives the page through two callbacks: one sends the request for a
 * page, the other turns a row of the reply into a card. The constructor starts the first load, and
 * a send form that ends with true starts the list over.
 */
#include "jobWork/BootaCuttingListing.h"

#include "core/nav/Navigator.h"
#include "core/text/DateText.h"
#include "jobWork/ReceiveBootaCuttingListing.h"
#include "jobWork/SendItemForBootaCuttingActivity.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/fields/ValueCells.h"
#include "core/ui/buttons/TapCard.h"

#include <QGridLayout>
#include <QPushButton>

namespace jobWork {

namespace {
// The leading space belongs to the constant: "5" + kPcs reads "5 pcs".
const QString kPcs = QStringLiteral(" pcs");
} // namespace

BootaCuttingListing::BootaCuttingListing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BootaCuttingListing"));
    QVBoxLayout *column = core::ui::listingPage(this, QStringLiteral("Job Work"));
    const core::ui::ListingAdd add = core::ui::pushedListingAdd();
    // Both callbacks capture this, and the request callback uses m_listing, which is still null
    // until this assignment is done. Nothing may be requested before then, so reload comes as the
    // last step.
    m_listing = std::make_unique<Listing>(
        this, core::ui::kPushedListing, &add,
        [this](const GetBootaCuttingListingArrData &row, int i) { return card(row, i); },
        [this](const Listing::Request &request) { callGetBootaCuttingListingApiFunction(request); });
    m_listing->place(column);
    m_listing->showRights();
    // An empty row with an empty mode opens the form for a new entry.
    connect(m_listing->add, &QPushButton::clicked, this, [this] { openSendForm({}, QString()); });
    m_listing->reload();
}

void BootaCuttingListing::callGetBootaCuttingListingApiFunction(const Listing::Request &request)
{
    GetBootaCuttingListingRequestModel model;
    model.session = core::Session::fromPreferences();
    model.page = QString::number(request.page);
    m_listing->send<GetBootaCuttingListingResponseModel>(
        request, model.getMapData(), [](const GetBootaCuttingListingResponseModel &m) { return m.rows; });
}

// The index ends the object names and so keeps them apart between cards: index 3 gives "card_3",
// "date_3" and "receive_3".
QWidget *BootaCuttingListing::card(const GetBootaCuttingListingArrData &row, int index)
{
    const QString n = QString::number(index);
    auto *c = new core::ui::TapCard(QStringLiteral("card_") + n);
    QGridLayout *g = c->grid();
    // Capturing by reference is fine here because put is used only while card runs; the click
    // handlers below outlive it and capture by value.
    const auto put = [&](int r, int col, const QString &label, const QString &value, const QString &name) {
        g->addWidget(core::ui::cell(label, value, name + u'_' + n, c), r, col);
    };
    put(0, 0, QStringLiteral("Date"), core::DateText::showServiceDate(row.requestDateTime, row.requestDateTime),
        QStringLiteral("date"));
    put(0, 1, QStringLiteral("Challan No."), row.challanNo, QStringLiteral("challanNo"));
    put(1, 0, QStringLiteral("Job Work Type"), row.bootaCuttingTypeName, QStringLiteral("jobWorkType"));
    put(1, 1, QStringLiteral("Vendor Name"), row.partyCompanyName, QStringLiteral("vendorName"));
    put(2, 0, QStringLiteral("Serial Number"), row.serialNumber, QStringLiteral("serialNumber"));
    put(2, 1, QStringLiteral("Quantity"), row.qtySend + kPcs, QStringLiteral("quantity"));
    put(3, 0, QStringLiteral("Rate Per Item"), QStringLiteral("\u20B9") + row.perItemCost, QStringLiteral("rate"));
    put(3, 1, QStringLiteral("Status"), row.bootaCuttingStatusName, QStringLiteral("status"));
    put(4, 0, QStringLiteral("Pending Quantity"), row.pendingQty + kPcs, QStringLiteral("pendingQuantity"));
    // An empty total is shown as "0 pcs"; without the fallback the cell would hold the unit alone.
    put(4, 1, QStringLiteral("Received Total"),
        (row.receivedTotal.isEmpty() ? QStringLiteral("0") : row.receivedTotal) + kPcs,
        QStringLiteral("receivedTotal"));
    auto *receive = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Receive"),
                                         QStringLiteral("receive_") + n, c);
    g->addWidget(receive, 5, 1);
    // The handler keeps its own copy of the row, as the reference may no longer be valid when the
    // click comes.
    connect(receive, &QPushButton::clicked, this,
            [this, row] { core::Navigator::of(this)->push(new ReceiveBootaCuttingListing(row)); });
    // The edit right is looked up at the tap, not when the card is built. Without it the tap does
    // nothing.
    connect(c, &core::ui::TapCard::tapped, this, [this, row] {
        if (m_listing->shown().edit)
            openSendForm(row, QStringLiteral("Edit"));
    });
    return c;
}

// Leaving the form without a result gives an invalid QVariant, which toBool reads as false, so the
// list and its position stay as they are.
void BootaCuttingListing::openSendForm(const GetBootaCuttingListingArrData &row, const QString &mode)
{
    core::Navigator::of(this)->push(new SendItemForBootaCuttingActivity(row, mode), [this](const QVariant &v) {
        // Whatever page was shown, a saved entry shows from the first page on.
        if (v.toBool())
            m_listing->reload();
    });
}

} // namespace jobWork
