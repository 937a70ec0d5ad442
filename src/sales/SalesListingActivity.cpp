/*
 * Puts together the sales screen and keeps it in step with the server. The constructor builds the
 * widgets and then the Listing, which works through two callbacks: one sends the request for a
 * page, the other turns a row into a card. A page's reply is used twice, its rows by the Listing
 * and its totals by showTotals(). Search, a confirmed delete and a sale form that returns true all
 * end in reload(), so no card is patched in place. What the Listing reports as shown also governs
 * the tiles, the search button, the delete buttons and the add shortcut.
 */
#include "sales/SalesListingActivity.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "core/ui/pages/FormPage.h"
#include "sales/CreateSalesActivity.h"
#include "sales/SalesUi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

namespace sales {

namespace {

// Search, rows and Add wait for granted rights; Add also needs viewing. A pull and the later pages
// come without the loader. A fifth of the window free under the last sale, so that the add button
// covers none of it.
constexpr core::ui::ListingRow kRow{.rights = {.searchNeedsView = true},
                                    .pageSize = 50,
                                    .loader = {.next = false},
                                    .emptyOneLine = true,
                                    .bottomShare = 0.20};
// A search still settling dies with the clear; the focus stays where it was.
constexpr core::ui::ListingSearch kSearch{
    .name = "searchBar", .delayMs = 300, .afterClear = core::ui::ListingSearch::AfterClear::Stays};
// Counts typed characters; it has nothing to do with the page size, which happens to be 50 as
// well.
constexpr int kMaxSearch = 50;

// Keeps the screen's key in one place, so that attaching, binding and the guards all ask for the
// handler under the same name.
core::ScreenShortcutHandler &keys()
{
    return core::ScreenShortcutHandler::forScreen("SalesListingActivity");
}

} // namespace

// The order of the steps matters: the search field and tiles must exist before the Listing's
// callbacks touch them, and the rights are shown before the first page is asked for.
SalesListingActivity::SalesListingActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SalesListingActivity"));
    QVBoxLayout *column = nullptr;
    // Hands back the bar for the buttons and, through column, the layout that takes the rest of
    // the page from top to bottom.
    QHBoxLayout *bar = core::ui::bandTop(this, QStringLiteral("Sales"), &column, true);
    m_searchButton =
        core::ui::iconToolButton(QStringLiteral("search"), QStringLiteral("Search"), QStringLiteral("searchButton"),
                                 this, core::ui::colour(core::ui::Colour::OnDark));
    connect(m_searchButton, &QToolButton::clicked, this, &SalesListingActivity::openSearch);
    bar->addWidget(m_searchButton);

    // The callback needs m_listing, which is made further down, so nothing may set off a search
    // before the constructor is through.
    m_search = core::ui::listingSearch(this, kSearch, [this] { reload(); });
    core::LineEditFilter::setMaxLength(m_search->edit(), kMaxSearch);
    core::LineEditFilter::install(
        m_search->edit(),
        core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces));
    m_search->setVisible(false);
    column->addWidget(m_search);

    // The three figures.
    m_tiles = new QWidget(this);
    auto *tiles = new QHBoxLayout(m_tiles);
    tiles->setContentsMargins(12, 8, 12, 8);
    QWidget *total = ui::tile(QStringLiteral("assets/images/wallet.png"), QStringLiteral("Total Sales"), QString(),
                              QStringLiteral("totalSales"), m_tiles);
    QWidget *month = ui::tile(QStringLiteral("assets/images/bar_chart.png"), QStringLiteral("This Month"), QString(),
                              QStringLiteral("thisMonth"), m_tiles);
    // The value label is found by the object name given to ui::tile() above. If the two names
    // drift apart, findChild() returns null and showTotals() writes through a null pointer.
    m_totalSales = total->findChild<QLabel *>(QStringLiteral("totalSales"));
    m_thisMonth = month->findChild<QLabel *>(QStringLiteral("thisMonth"));
    // The growth tile is laid out by hand because showTotals() changes its icon, its sign and the
    // look of its figure, so each needs a label of its own.
    QWidget *growth = ui::card(QStringLiteral("growthTile"), m_tiles);
    auto *growthColumn = new QVBoxLayout(growth);
    growthColumn->setContentsMargins(10, 8, 10, 8);
    m_growthIcon = core::ui::entry::label(QString(), QStringLiteral("growthIcon"), growth);
    growthColumn->addWidget(m_growthIcon);
    auto *growthLabel = core::ui::entry::label(QStringLiteral("Growth Rate"), QStringLiteral("growthLabel"), growth);
    core::ui::setTextKind(growthLabel, core::ui::TextKind::Secondary);
    growthColumn->addWidget(growthLabel);
    auto *rateLine = new QHBoxLayout;
    m_growthSign = core::ui::entry::label(QStringLiteral("+"), QStringLiteral("growthSign"), growth);
    core::ui::setTextKind(m_growthSign, core::ui::TextKind::Gain);
    m_growth = core::ui::entry::label(QString(), QStringLiteral("growthRate"), growth);
    core::ui::setTextKind(m_growth, core::ui::TextKind::Sum);
    rateLine->addWidget(m_growthSign);
    rateLine->addWidget(m_growth);
    rateLine->addStretch(1);
    growthColumn->addLayout(rateLine);
    tiles->addWidget(total, 1);
    tiles->addWidget(month, 1);
    tiles->addWidget(growth, 1);
    column->addWidget(m_tiles);

    const core::ui::ListingAdd add{QStringLiteral("add"), QStringLiteral("Add sale")};
    // Both callbacks lead to code that uses m_listing, so they may run only after this assignment;
    // the first request waits for reload() at the end.
    m_listing = std::make_unique<Listing>(
        this, kRow, &add, [this](const GetSalesArrData &r, int i) { return saleCard(r, i); },
        [this](const Listing::Request &request) { callGetSalesDataApiFunction(request); });
    m_listing->place(column);
    // Losing the search right also closes an open search field, while gaining it brings back just
    // the button: opening the field stays with openSearch().
    m_listing->alsoShows = [this](const core::Shown &shown) {
        m_searchButton->setVisible(shown.search);
        if (!shown.search)
            m_search->setVisible(false);
        m_tiles->setVisible(shown.rows);
    };
    connect(m_listing->add, &QPushButton::clicked, this, &SalesListingActivity::addSales);
    core::ui::loaderOver(this)->followSharedLoader();

    keys().attach(this);
    // A shortcut works without the button, so the right to add is tested here again. openSearch()
    // makes its own test and needs none at its binding.
    keys().bind("addSales", this, [this] {
        if (m_listing->shown().add)
            addSales();
    });
    keys().bind("openSearch", this, [this] { openSearch(); });

    m_listing->showRights();
    reload();
}

// Reads the text from the field at every call, so a reload after a delete or a new sale stays
// within the search the user sees.
void SalesListingActivity::reload()
{
    m_listing->reload(m_search->text());
}

// Serves both the button and the shortcut, and toggles: a second call hides the field again.
// Hiding does not clear the text here, and reload() reads it whether the field is visible or not.
void SalesListingActivity::openSearch()
{
    // Asks whether the button itself is hidden within this screen, so the answer does not depend
    // on the window being on display.
    if (!m_searchButton->isVisibleTo(this))
        return;
    keys().guard().runAtOnce(QStringLiteral("search"), [this] {
        m_search->setVisible(!m_search->isVisible());
        if (m_search->isVisible())
            m_search->edit()->setFocus();
    });
}

// Sends one page request for the Listing, with the session read afresh each time. The lambda tells
// the Listing where the rows lie in the reply, and the road's success handler takes the totals
// from that same reply.
void SalesListingActivity::callGetSalesDataApiFunction(const Listing::Request &request)
{
    GetSalesRequestModel model{core::Session::fromPreferences(), QString::number(request.page), request.search};
    core::Road<GetSalesResponseModel> road;
    road.onSuccess = [this](const GetSalesResponseModel &m) { showTotals(m); };
    m_listing->send<GetSalesResponseModel>(
        request, model.getMapData(), [](const GetSalesResponseModel &m) { return m.rows; }, road);
}

// The two sums are shown as the server wrote them; only the growth is worked out here, from this
// month's and the previous month's sums.
void SalesListingActivity::showTotals(const GetSalesResponseModel &m)
{
    m_totalSales->setText(m.totalSalesTillNow);
    m_thisMonth->setText(m.totalSalesCurrentMonth);
    const GrowthRate g = calculateGrowthRate(m.totalSalesCurrentMonth, m.totalSalesPreviousMonth);
    using D = GrowthRate::Direction;
    // Only a rise gets the band colour and the upright icon. A level month shares the error colour
    // and the quarter turn with a fall, though its figure below keeps the neutral look.
    const QColor iconColour = core::ui::colour(g.direction == D::Up ? core::ui::Colour::Band : core::ui::Colour::Error);
    QPixmap icon = core::ui::iconPixmap(QStringLiteral("assets/images/growth_rate.png"), 28, iconColour);
    if (g.direction != D::Up)
        icon = icon.transformed(QTransform().rotate(90));
    m_growthIcon->setPixmap(icon);
    // The plus is a separate label because the text carries a sign only for a fall: 50% is shown
    // as + and 50%, while -33% brings its own minus.
    m_growthSign->setVisible(g.direction == D::Up);
    using K = core::ui::TextKind;
    core::ui::setTextKind(m_growth, g.direction == D::Up ? K::Gain : g.direction == D::Level ? K::Sum : K::Loss);
    m_growth->setText(g.text);
}

// Builds the card of one sale on a three-column grid: date and rates in rows 0 and 1, the party in
// 2 and 3, the item headings in 4 and the items below. The holder is returned without a parent, so
// the caller has to take ownership. The index ends each object name, as in "party_4".
QWidget *SalesListingActivity::saleCard(const GetSalesArrData &row, int index)
{
    const QString n = QString::number(index);
    auto *holder = new QWidget;
    auto *pad = new QVBoxLayout(holder);
    pad->setContentsMargins(12, 4, 12, 4);
    QWidget *card = ui::card(QStringLiteral("sale_") + n, holder);
    pad->addWidget(card);
    auto *grid = new QGridLayout(card);
    grid->setContentsMargins(12, 8, 12, 8);
    const core::ui::entry::LabelLook caption{.tone = core::ui::Tone::Unmarked};
    const core::ui::entry::LabelLook value{.weight = QFont::Bold};
    grid->addWidget(
        core::ui::entry::label(QStringLiteral("Sale Date"), QStringLiteral("saleDateLabel_") + n, card, caption), 0, 0);
    grid->addWidget(core::ui::entry::label(row.saleDate, QStringLiteral("saleDate_") + n, card, value), 1, 0);
    grid->addWidget(core::ui::entry::label(QStringLiteral("Rates"), QStringLiteral("ratesLabel_") + n, card, caption),
                    0, 1);
    grid->addWidget(core::ui::entry::label(row.rates, QStringLiteral("rates_") + n, card, value), 1, 1);
    // The right is read while the card is built, so a card made without the delete button does not
    // gain one later by itself.
    if (m_listing->shown().del) {
        auto *del =
            core::ui::iconToolButton(QStringLiteral("delete"), QStringLiteral("Delete"), QStringLiteral("delete_") + n,
                                     card, core::ui::colour(core::ui::Colour::Error));
        // Copied for the lambda, because row is a reference that may no longer be valid when the
        // button is clicked.
        const QString id = row.saleId;
        connect(del, &QToolButton::clicked, this, [this, id, index] {
            // One delete dialog at a time: a click while another is open does nothing. The
            // QPointer turns null when the dialog is destroyed, so a cancelled one does not block
            // the next.
            if (m_deleteDialog)
                return;
            auto *dialog = core::ui::DeleteItemNameDialog(this, id, index);
            m_deleteDialog = dialog;
            core::ui::showSafeDialog(this, dialog, false);
        });
        grid->addWidget(del, 0, 2, Qt::AlignRight | Qt::AlignTop);
    }
    grid->addWidget(
        core::ui::entry::label(QStringLiteral("Party Name"), QStringLiteral("partyLabel_") + n, card, caption), 2, 0, 1,
        3);
    auto *party = core::ui::entry::label(row.partyName, QStringLiteral("party_") + n, card, value);
    // QLabel guesses the format by default; plain text shows a party name with angle brackets
    // letter by letter.
    party->setTextFormat(Qt::PlainText);
    grid->addWidget(party, 3, 0, 1, 3);
    const core::ui::entry::LabelLook head{.tone = core::ui::Tone::BandInk, .weight = QFont::Bold};
    grid->addWidget(core::ui::entry::label(QStringLiteral("Item Name"), QStringLiteral("itemHead_") + n, card, head), 4,
                    0);
    grid->addWidget(
        core::ui::entry::label(QStringLiteral("Serial Number"), QStringLiteral("serialHead_") + n, card, head), 4, 1);
    grid->addWidget(core::ui::entry::label(QStringLiteral("Meter"), QStringLiteral("meterHead_") + n, card, head), 4,
                    2);
    const QList<GetSalesItemsPermissionArrData> items = row.items();
    // Items start under the headings, so k = 0 lands in grid row 5 and k = 2 in row 7. The second
    // item of card 4 gets names ending in "4_1".
    for (int k = 0; k < items.size(); ++k) {
        const QString id = n + u'_' + QString::number(k);
        const GetSalesItemsPermissionArrData &it = items.at(k);
        grid->addWidget(core::ui::entry::label(it.itemName, QStringLiteral("item_") + id, card), 5 + k, 0);
        grid->addWidget(core::ui::entry::label(it.itemPrefix + it.serialNumber, QStringLiteral("serial_") + id, card),
                        5 + k, 1);
        grid->addWidget(core::ui::entry::label(it.meter, QStringLiteral("meter_") + id, card), 5 + k, 2);
    }
    return holder;
}

// Opens the form through the guard and passes it the edit right. A form that closes without a true
// result leaves the list as it is, since an empty QVariant also reads as false.
void SalesListingActivity::addSales()
{
    keys().guard().pushAndWait(
        QStringLiteral("addSales"), this,
        [this] { return new CreateSalesActivity(m_listing->rights.row.editPermission); },
        [this](const QVariant &v) {
            if (v.toBool())
                reload();
        });
}

// Called once the user has confirmed. The index is ignored and the sale is found by its id alone,
// so the card's position plays no part.
void SalesListingActivity::deleteRecord(int, const QString &saleId)
{
    // Close the dialog before dropping the pointer, which is the only handle on it here. Clearing
    // the pointer by hand lets the next delete open even if the old dialog object still exists.
    if (auto *dialog = qobject_cast<core::ui::ConfirmationDialog *>(m_deleteDialog.data()))
        dialog->closeConfirmed();
    m_deleteDialog = nullptr;
    DeleteSaleRequestModel model{core::Session::fromPreferences(), saleId};
    core::Road<DeleteSaleResponseModel> road;
    // The card stays until the server reports success; the reload then also renews the totals.
    road.onSuccess = [this](const DeleteSaleResponseModel &) { reload(); };
    core::send<DeleteSaleResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

} // namespace sales
