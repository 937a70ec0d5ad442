/*
 * Shows the re-finished entries of one receipt as a list of cards, with adding, editing and
 * deleting. The constructor sets up the Listing helper, which calls back here for the request and
 * for the cards, and then starts the first load. Adding and editing share one form, whose answer
 * decides whether the list loads again. A delete goes from the card's icon through the
 * confirmation dialog to deleteRecord and on to the service, and the list is refreshed after a
 * successful reply.
 */
#include "jobWork/RefinishedListing.h"

#include "core/api/Constant.h"
#include "core/nav/Navigator.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "jobWork/CreateRefinished.h"
#include "core/ui/fields/ValueCells.h"
#include "core/ui/buttons/TapCard.h"
#include "jobWork/JobWorkUi.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <limits>

namespace jobWork {

RefinishedListing::RefinishedListing(const QString &bootaCuttingId, const QString &bootaCuttingReceivedId,
                                     QWidget *parent)
    : QWidget(parent)
    , m_bootaCuttingId(bootaCuttingId)
    , m_bootaCuttingReceivedId(bootaCuttingReceivedId)
{
    setObjectName(QStringLiteral("RefinishedListing"));
    QVBoxLayout *column = core::ui::listingPage(this, QStringLiteral("Re-Finished (RF)"));
    const core::ui::ListingAdd add = core::ui::pushedListingAdd();
    core::ui::ListingRow row = core::ui::kPushedListing;
    // The request carries a session and two ids but no page, so the whole answer has to count as
    // one page.
    row.pageSize = std::numeric_limits<int>::max();
    // A pull and the list after a delete come without the loader.
    row.loader = {.deleted = false};
    // Both lambdas lead to methods that use m_listing, so no rows may be asked for before this
    // assignment is done. That is why reload() is the constructor's last step.
    m_listing = std::make_unique<Listing>(
        this, row, &add, [this](const GetRefinishedListingArrData &r, int i) { return card(r, i); },
        [this](const Listing::Request &request) { callGetRefinishedListingApiFunction(request); });
    m_listing->place(column);
    m_listing->showRights();
    ui::receiptBand(this);
    // The back arrow always closes with true.
    if (auto *back = findChild<QToolButton *>(QStringLiteral("back"))) {
        // disconnect() without arguments drops the connections already made from this button's
        // signals. Without it a click would also run any handler attached earlier, besides the one
        // that closes with true.
        back->disconnect();
        connect(back, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this, true); });
    }
    connect(m_listing->add, &QPushButton::clicked, this, [this] {
        // The form takes the same record type for adding and editing, so a new entry is a record
        // with just the two parent ids filled in.
        GetRefinishedListingArrData receipt;
        receipt.bootaCuttingId = m_bootaCuttingId;
        receipt.bootaCuttingReceivedId = m_bootaCuttingReceivedId;
        openForm(new CreateRefinished(receipt));
    });
    m_listing->reload();
}

void RefinishedListing::callGetRefinishedListingApiFunction(const Listing::Request &request)
{
    GetRefinishedListingRequestModel model{core::Session::fromPreferences(), m_bootaCuttingId,
                                           m_bootaCuttingReceivedId};
    m_listing->send<GetRefinishedListingResponseModel>(
        request, model.getMapData(), [](const GetRefinishedListingResponseModel &m) { return m.rows; });
}

void RefinishedListing::callDeleteRefinished(const QString &refinishedId)
{
    DeleteRefinishedRequestModel model{core::Session::fromPreferences(), m_bootaCuttingId, m_bootaCuttingReceivedId,
                                       refinishedId};
    core::Road<DeleteRefinishedResponseModel> road;
    // The list is touched after the service has confirmed, so a card never disappears for a delete
    // that did not succeed.
    road.onSuccess = [this](const DeleteRefinishedResponseModel &) {
        m_listing->refresh(core::ui::PageOrigin::Deleted);
    };
    core::send<DeleteRefinishedResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void RefinishedListing::deleteRecord(int, const QString &id)
{
    // m_confirm also serves as the once-only mark: it is emptied before the request goes out, so a
    // second call for the same dialog stops here.
    if (!m_confirm)
        return;
    m_confirm->closeConfirmed();
    m_confirm = nullptr;
    callDeleteRefinished(id);
}

QWidget *RefinishedListing::card(const GetRefinishedListingArrData &row, int index)
{
    const QString n = QString::number(index);
    auto *c = new core::ui::TapCard(QStringLiteral("card_") + n);
    QGridLayout *g = c->grid();
    g->addWidget(core::ui::cell(QStringLiteral("Item Name"), row.itemName, QStringLiteral("itemName_") + n, c), 0, 0);
    g->addWidget(core::ui::cell(QStringLiteral("Challan No."), row.challanNo, QStringLiteral("challanNo_") + n, c), 0,
                 1);
    g->addWidget(core::ui::cell(QStringLiteral("Job Work Type"), row.bootaCuttingTypeName,
                                QStringLiteral("jobWorkType_") + n, c),
                 1, 0);
    g->addWidget(core::ui::cell(QStringLiteral("Quantity"), row.qty + QStringLiteral(" pcs"),
                                QStringLiteral("quantity_") + n, c),
                 1, 1);
    g->addWidget(core::ui::cell(QStringLiteral("Reason"), row.reason, QStringLiteral("reason_") + n, c), 2, 0, 1, 2);
    // The delete right is read while the card is built, the edit right at the moment of the tap. A
    // changed delete right therefore shows up when the cards are built again.
    if (m_listing->shown().del) {
        auto *del = new QToolButton(c);
        del->setObjectName(QStringLiteral("delete_") + n);
        core::ui::setIconButton(del, QStringLiteral("delete"), core::ui::colour(core::ui::Colour::Error),
                                QStringLiteral("Delete"), 20);
        del->setAutoRaise(true);
        g->addWidget(del, 0, 2, Qt::AlignTop | Qt::AlignRight);
        // The click comes after this method has returned, when the row reference may no longer be
        // valid, so the id is copied.
        const QString id = row.refinishedId;
        connect(del, &QToolButton::clicked, this, [this, id, index] {
            // One confirmation at a time. The QPointer turns null when the dialog is destroyed, so
            // the icons work again without a reset here.
            if (m_confirm)
                return;
            m_confirm = core::ui::DeleteItemNameDialog(this, id, index);
            core::ui::showSafeDialog(this, m_confirm, m_confirm->barrierDismissible());
        });
    }
    connect(c, &core::ui::TapCard::tapped, this, [this, row] {
        if (m_listing->shown().edit)
            openForm(new CreateRefinished(row));
    });
    return c;
}

void RefinishedListing::openForm(QWidget *form)
{
    // The QPointer covers a list that is destroyed before its form answers. A form closed without
    // a value gives an empty QVariant, which reads as false, so nothing is reloaded.
    core::Navigator::of(this)->push(form, [self = QPointer<RefinishedListing>(this)](const QVariant &v) {
        if (self && v.toBool())
            self->m_listing->reload();
    });
}

} // namespace jobWork
