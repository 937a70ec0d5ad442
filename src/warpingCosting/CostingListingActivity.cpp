/*
 * Shows the saved costings as cards and leads from them to the form and to deletion. The Listing
 * object holds the rows, the paging and the rights; this class supplies it with two callbacks, one
 * that sends a page request and one that builds a card from a row. Cards carry only their index,
 * which openForm() and askDelete() check against the current rows. Changes are not patched into
 * the rows: a saved form or a successful delete asks the listing to refresh. m_formOpen and
 * m_confirm keep a second form or dialog from opening over the first.
 */
#include "warpingCosting/CostingListingActivity.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/theme/LookKinds.h"

#include "core/api/Constant.h"
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/buttons/FloatingButtons.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/buttons/TabLeftButton.h"
#include "warpingCosting/AddCostingActivity.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace warpingCosting {

namespace {

// Everything waits for granted rights; the delete icon follows the delete right like the others.
// A pull and the list after a delete come without the loader. A tenth of the window free under
// the last card, and never less than the add button takes.
constexpr core::ui::ListingRow kRow{
    .loader = {.deleted = false}, .emptyOneLine = true, .bottomShare = 0.10, .bottomSpace = core::ui::kFootRoom};

// The caption gets an empty object name and the value gets `name`, so a value can be found by its
// place, such as "cell_0_4". The parent owns the box.
QWidget *cell(const QString &label, const QString &value, const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *caption =
        core::ui::entry::label(label, QString(), box, core::ui::entry::LabelLook{.tone = core::ui::Tone::Hint});
    auto *text = core::ui::entry::label(value, name, box, core::ui::entry::LabelLook{.weight = QFont::Bold});
    column->addWidget(caption);
    column->addWidget(text);
    return box;
}

} // namespace

CostingListingActivity::CostingListingActivity(const QString &tag, QWidget *parent)
    : QWidget(parent)
    , m_tag(tag)
{
    setObjectName(QStringLiteral("CostingListingActivity"));
    auto *column = core::ui::pageColumn(this);
    QToolButton *left = nullptr;
    QHBoxLayout *bar = core::ui::topBar(column, this, QStringLiteral("Costing"), &left);
    // The left button depends on the tag: the same page serves as a tab and as a page of the quick
    // actions.
    core::ui::setUpTabLeftButton(left, this, m_tag == QLatin1String("Quick"), true);
    core::ui::addQuickActionsButton(this, bar, QStringLiteral("Costing"));

    const core::ui::ListingAdd add{QStringLiteral("assets/images/add_icon.png"), QStringLiteral("Add Costing")};
    // Both callbacks capture this, which is sound because the listing is a member and goes when
    // the page does.
    m_listing = std::make_unique<Listing>(
        this, kRow, &add, [this](const GetWarpingCostingListingArrData &row, int i) { return card(row, i); },
        [this](const Listing::Request &request) { callGetCostingListingApi(request); });
    m_listing->place(column);
    // -1 stands for a new costing; an index from 0 up edits that row.
    core::ui::onSingleTap(m_listing->add, this, [this] { openForm(-1); });
    core::ui::loaderOver(this)->followSharedLoader();
    m_listing->showRights();
    // Comes last: the callbacks it sets going use m_listing, so the pointer must be assigned and
    // the listing placed first.
    m_listing->reload();
}

void CostingListingActivity::callGetCostingListingApi(const Listing::Request &request)
{
    // The session is read from the preferences for each request, so a page loaded later goes out
    // with the values stored by then.
    GetWarpingCostingListingRequestModel model{core::Session::fromPreferences(), QString::number(request.page)};
    core::Road<GetWarpingCostingListingResponseModel> road;
    // A retry starts over through reload(), which makes a new request, and does not resend this
    // one.
    road.onOffline = [this] { core::ui::noInternetDialogNew(this, [this] { m_listing->reload(); }); };
    m_listing->send<GetWarpingCostingListingResponseModel>(
        request, model.getMapData(), [](const GetWarpingCostingListingResponseModel &m) { return m.rows; }, road);
}

QWidget *CostingListingActivity::card(const GetWarpingCostingListingArrData &r, int index)
{
    const QString n = QString::number(index);
    // A card opens its costing on a single tap; its waiting timer lives with the card.
    auto tap = std::make_shared<std::function<void()>>();
    // The card needs its tap handler when it is constructed, while singleTaps() needs the finished
    // card. The shared function breaks the circle: the card gets a handler that looks inside it at
    // tap time, and the next line fills it.
    auto *card = new core::ui::TapRow([tap] { (*tap)(); });
    *tap = core::ui::singleTaps(card, this, [this, index] { openForm(index); });
    card->setObjectName(QStringLiteral("card_") + n);
    auto *grid = new QGridLayout(card);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setVerticalSpacing(6);
    // Pointers into the row avoid copying the texts. They are read before this method returns, so
    // the row has to live only that long.
    const std::pair<const char *, const QString *> cells[]{
        {"Item Name", &r.itemName},
        {"Tar", &r.tarEnds},
        {"Meter", &r.meter},
        {"Denier", &r.denier},
        {"Weight", &r.weight},
        {"Job Charge", &r.jobChargePerMeter},
        {"Tempa Bhadu", &r.logisticExpense},
        {"Tempa Bhadu Per Kg", &r.logisticExpensePerKg},
        {"Job Charge", &r.jobChargePerMeter},
        {"Job Charge Per Kg", &r.jobChargePerKg},
        {"Split Majuri Per Kg", &r.splitMajuriPerKg},
        {"Total", &r.total},
        {"Mother Yarn Rate", &r.motherYarnRateInput},
        {"Mother Yarn Rate (%)", &r.motherYarnRate},
        {"GST Payable", &r.gstPayable},
        {"Padtar After GST", &r.padtarAfterGst},
        {"Sale Rate", &r.saleRateInput},
        {"Sale Rate (%)", &r.saleRate},
        {"Net Profit Yarn", &r.netProfitYarn},
    };
    int i = 0;
    for (const auto &[label, value] : cells) {
        // Two cells to a row, filled from left to right: cell 5 goes to row 2, column 1. The
        // position is also part of the object name, so inserting a cell renames those after it.
        grid->addWidget(
            warpingCosting::cell(QString::fromLatin1(label), *value, QStringLiteral("cell_%1_%2").arg(n).arg(i), card),
            i / 2, i % 2);
        ++i;
    }
    // The right is read while the card is built; askDelete() checks it again at the tap.
    if (m_listing->shown().del) {
        auto *remove =
            core::ui::iconToolButton(QStringLiteral("delete"), QStringLiteral("Delete"), QStringLiteral("delete_") + n,
                                     card, core::ui::colour(core::ui::Colour::Error));
        core::ui::onSingleTap(remove, this, [this, index] { askDelete(index); });
        grid->addWidget(remove, 0, 2, Qt::AlignTop | Qt::AlignRight);
    }
    // The two value columns share the width equally; the third, with the delete icon, takes just
    // what it needs.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return card;
}

void CostingListingActivity::openForm(int index)
{
    const bool edit = index >= 0;
    const core::Shown shown = m_listing->shown();
    // Adding and editing have separate rights. The upper bound also lets -1 through, which is how
    // a new costing passes with an empty list.
    if (m_formOpen || (edit ? !shown.edit : !shown.add) || index >= rows().size())
        return;
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav)
        return;
    // Set once nothing can return early any more; otherwise the page would refuse to open a form
    // from then on.
    m_formOpen = true;
    auto *form = edit ? new AddCostingActivity(QStringLiteral("Edit"), rows(), index, rows().at(index).costingId)
                      : new AddCostingActivity(QString(), {}, 0, QString());
    // The page may be gone when the form closes, hence the guarded pointer. The flag is cleared
    // before the result is looked at, so leaving without saving frees the page too.
    nav->push(form, [self = QPointer<CostingListingActivity>(this), edit](const QVariant &v) {
        if (!self)
            return;
        self->m_formOpen = false;
        // A saved costing: the list again from its first page, each card once.
        if (v.toBool())
            self->m_listing->refresh(edit ? core::ui::PageOrigin::Edited : core::ui::PageOrigin::Added);
    });
}

void CostingListingActivity::askDelete(int index)
{
    // m_confirm is a QPointer and turns null when the dialog is destroyed, so a cancelled dialog
    // does not block the next one.
    if (m_confirm || index < 0 || index >= rows().size() || !m_listing->shown().del)
        return;
    // The dialog gets the costing's id now, and deleteRecord() works with an id, so a list that
    // changes meanwhile cannot shift the delete to another row.
    auto *dialog = core::ui::DeleteAccountsCustomerDialog(
        this, rows().at(index).costingId, index, QStringLiteral("Are you sure you want to delete this record?"));
    m_confirm = dialog;
    dialog->openOver(this);
}

void CostingListingActivity::deleteRecord(const QString &id)
{
    // The dialog closes before the request goes out, without waiting for the reply.
    if (m_confirm)
        m_confirm->closeConfirmed();
    DeleteWarpingCostingRequestModel model{core::Session::fromPreferences(), id};
    core::Road<GetWarpingCostingListingResponseModel> road;
    // The empty handler ignores the loading state, in line with the row settings, which leave the
    // loader out after a delete.
    road.setLoading = [](bool) {};
    // The reply of a delete is no page: the list loads again from its first page.
    road.onSuccess = [this](const GetWarpingCostingListingResponseModel &) {
        m_listing->refresh(core::ui::PageOrigin::Deleted);
    };
    core::send<GetWarpingCostingListingResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(),
                                                      std::move(road));
}

} // namespace warpingCosting
