/*
 * Shows the beam stock listing for one day, with search, filter, report, add, edit and delete. The
 * listing object drives the page: it asks for a page of rows through one callback, turns each row
 * into a card through another, and says which buttons the user's rights let show. Search text and
 * filter JSON are held here and go out with the reloads that pass through this class's reload().
 * Screens opened from here answer with a value, and true makes the list load again.
 */
#include "beamStock/BeamStockMainActivity.h"

#include "beamStock/BeamStockForm.h"
#include "beamStock/BeamStockUi.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/EntryCards.h"
#include "core/ui/pages/EntryScreen.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/TapCard.h"
#include "core/ui/theme/Theme.h"
#include "screens/FilterScreens.h"
#include "screens/ReportScreens.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace beamStock {

namespace {
// One string serves as the widget's object name and as the key of the shortcut handler. The
// handler lookups in the constructor, searchBeamStock() and addPageOpen() must use the same key to
// reach the same bindings and guard.
const char *const kScreen = "BeamStockMainActivity";
// Add goes by the add right alone; the rest waits for a granted right. The first page, a pull,
// the list after an add and after a new filter come without the loader. A fifth of the window
// free under the last card, so that the add button covers none of it.
constexpr core::ui::ListingRow kRow{
    .rights = {.addNeedsView = false}, .loader = {.open = false, .filter = false, .added = false}, .bottomShare = 0.20};
constexpr core::ui::ListingSearch kSearch{.name = "searchBar", .delayMs = 300};
} // namespace

// Builds the page from top to bottom and ends with the first load. The day and the khata type are
// read once here, so every request and card of this page works with the same two values however
// long it stays open.
BeamStockMainActivity::BeamStockMainActivity(const QString &, QWidget *parent)
    : QWidget(parent)
    , m_day(core::DateText::toServiceText(QDate::currentDate()))
    , m_khataType(core::AppPreferences::getKhataId())
{
    setObjectName(QLatin1String(kScreen));
    QVBoxLayout *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    // The listing's band: 12 % of the window, curved lower corners.
    core::ui::TopBarLook look;
    look.heightShare = 0.12;
    look.curved = true;
    QHBoxLayout *bar = core::ui::topBar(column, this, QStringLiteral("Beam Stock"), &back, look);
    core::ui::backArrowCloses(back, this, true, true);
    m_searchButton =
        core::ui::iconToolButton(QStringLiteral("search"), QStringLiteral("Search"), QStringLiteral("searchButton"),
                                 this, core::ui::colour(core::ui::Colour::OnDark));
    m_filter = core::ui::entry::filterButton(this, &m_filterDot);
    m_pdf = core::ui::iconToolButton(QStringLiteral("picture_as_pdf"), QStringLiteral("Report"),
                                     QStringLiteral("pdfButton"), this, core::ui::colour(core::ui::Colour::OnDark));
    bar->addWidget(m_searchButton);
    bar->addWidget(m_filter);
    bar->addWidget(m_pdf);
    core::ui::addQuickActionsButton(this, bar, QStringLiteral("Beam"));
    connect(m_filter, &QToolButton::clicked, this, &BeamStockMainActivity::openFilter);
    connect(m_pdf, &QToolButton::clicked, this, &BeamStockMainActivity::openReport);

    // The callback uses m_listing, which is created further down, so nothing may trigger a search
    // before that.
    m_search = core::ui::listingSearch(this, kSearch, [this] { reload(); });
    core::LineEditFilter::install(
        m_search->edit(),
        core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces));
    // The field starts closed and searchBeamStock() opens it. Hiding it leaves its text in place,
    // and reload() sends that text whether or not the field shows.
    m_search->hide();
    column->addWidget(m_search);

    const core::ui::ListingAdd add{QStringLiteral("assets/images/add_icon.png"), QStringLiteral("Add Beam Stock"),
                                   core::ui::colour(core::ui::Colour::Pink)};
    // Both callbacks capture this page, and the listing is owned by it. The first builds the card
    // for a row and its index, the second sends the request for a page of rows.
    m_listing = std::make_unique<Listing>(
        this, kRow, &add, [this](const GetAllBeamStockListingDetailsArrData &r, int i) { return card(r, i); },
        [this](const Listing::Request &request) { callGetAllBeamStockDataApiFunction(request); });
    m_listing->place(column);
    // Ties the bar's buttons to the right to see rows. It is set before showRights() and the first
    // reload, so that the hook is in place when the rights are first shown.
    m_listing->alsoShows = [this](const core::Shown &shown) {
        for (QWidget *w :
             {static_cast<QWidget *>(m_searchButton), static_cast<QWidget *>(m_filter), static_cast<QWidget *>(m_pdf)})
            w->setVisible(shown.rows);
        // Without its button an open search field could no longer be closed, so it goes too. It is
        // not opened again when the rows come back.
        if (!shown.rows)
            m_search->hide();
    };

    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("addPageOpen", this, [this] { addPageOpen(); });
    keys.bind("searchBeamStock", this, [this] { searchBeamStock(); });
    connect(m_listing->add, &QPushButton::clicked, this, &BeamStockMainActivity::addPageOpen);
    connect(m_searchButton, &QToolButton::clicked, this, &BeamStockMainActivity::searchBeamStock);

    m_filterDot->setVisible(false);
    m_listing->showRights();
    // Search text and filter are still empty here, so the listing is asked directly rather than
    // through reload().
    m_listing->reload();
}

// Asks isHidden() and not isVisible(), because a widget on a page that is not on screen counts as
// not visible even when it was never hidden itself.
bool BeamStockMainActivity::filterMarked() const
{
    return !m_filterDot->isHidden();
}

bool BeamStockMainActivity::searchOpen() const
{
    return !m_search->isHidden();
}

// Only stores the filter and sets the dot. The new filter reaches the service with the next
// reload(), which must therefore come after this call.
void BeamStockMainActivity::sendFilterJson(const QString &json, bool applied)
{
    m_filterJson = json;
    m_filterDot->setVisible(applied);
}

void BeamStockMainActivity::reload(core::ui::PageOrigin origin)
{
    m_listing->reload(m_search->text(), m_filterJson, origin);
}

// Turns the listing's request into the service's form. The page's day fills both date places, so
// the range is that single day, while page, filter and search come from the request. The lambda at
// the end hands the listing the rows out of the reply.
void BeamStockMainActivity::callGetAllBeamStockDataApiFunction(const Listing::Request &request)
{
    GetAllBeamStockRequestModel model{
        core::Session::fromPreferences(), m_day, m_day, request.page, request.filter, request.search};
    m_listing->send<GetAllBeamStockResponseModel>(request, model.getMapData(),
                                                  [](const GetAllBeamStockResponseModel &m) { return m.rows; });
}

// Builds one card. The index ends the object names, so index 3 gives "beamStock_3" and "date_3",
// and it is also what the delete and tap handlers carry. `line` counts the grid rows: on a warping
// unit the order number takes row 0 and the date row 1, on others the date takes row 0 and the
// quantities row 3. Either way the status lands in row 4.
QWidget *BeamStockMainActivity::card(const GetAllBeamStockListingDetailsArrData &row, int index)
{
    const QString n = QString::number(index);
    core::ui::TapCard *card = ui::listCard(QStringLiteral("beamStock_") + n);
    QGridLayout *grid = card->grid();
    int line = 0;
    const auto label = [&](const QString &caption, const QString &value, const QString &name) {
        QLabel *l = ui::line(caption, value, name + n, card);
        // A QLabel guesses the format by default, so a value that looks like markup would be
        // rendered. Plain text shows it as it came.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    if (m_khataType == QLatin1String("6")) {
        auto *order = label(QStringLiteral("Order Number\n"), row.orderNo, QStringLiteral("orderNo_"));
        order->setAlignment(Qt::AlignCenter);
        grid->addWidget(order, line++, 0, 1, 2);
    }
    grid->addWidget(label(QString(), ui::formatDate(row.stockDate), QStringLiteral("date_")), line, 0);
    // An entry can be deleted here only when its warping id is "0" and the user has the delete
    // right.
    if (row.warpingId == QLatin1String("0") && m_listing->shown().del) {
        QToolButton *del =
            core::ui::iconToolButton(QStringLiteral("delete"), QStringLiteral("Delete"), QStringLiteral("delete_") + n,
                                     card, core::ui::colour(core::ui::Colour::Error));
        grid->addWidget(del, line, 1, Qt::AlignRight);
        // The index is captured, not the row, and askDelete() looks the row up again when the
        // button is pressed.
        connect(del, &QToolButton::clicked, this, [this, index] { askDelete(index); });
    }
    ++line;
    grid->addWidget(label(QStringLiteral("Meter Prod: "), row.meter, QStringLiteral("meter_")), line, 0);
    grid->addWidget(label(QStringLiteral("Serial Number: "), row.serialNumber, QStringLiteral("serial_")), line++, 1);
    grid->addWidget(label(QStringLiteral("Warp/Other: "), row.warpOther, QStringLiteral("warpOther_")), line, 0);
    grid->addWidget(label(QStringLiteral("Quality: "), row.itemName, QStringLiteral("quality_")), line++, 1);
    if (m_khataType != QLatin1String("6")) {
        auto *quantities = new QHBoxLayout;
        quantities->addWidget(label(QStringLiteral("Stock: "), row.stock, QStringLiteral("stock_")), 1);
        quantities->addWidget(label(QStringLiteral("BP: "), row.bp, QStringLiteral("bp_")), 1);
        quantities->addWidget(label(QStringLiteral("BR: "), row.br, QStringLiteral("br_")), 1);
        quantities->addWidget(label(QStringLiteral("BL: "), row.bc, QStringLiteral("bl_")), 1);
        quantities->addWidget(label(QStringLiteral("Other: "), row.stockOther, QStringLiteral("other_")), 1);
        grid->addLayout(quantities, line++, 0, 1, 2);
    }
    grid->addWidget(label(QStringLiteral("Status: "), row.warpingStatusName, QStringLiteral("status_")), line, 0, 1, 2);
    connect(card, &core::ui::TapCard::tapped, this, [this, index] { openEdit(index); });
    return core::ui::entry::padded(card);
}

// Opens or closes the search field, for the button and for the shortcut alike. A shortcut still
// arrives while the button is hidden, so the hidden button is checked first.
void BeamStockMainActivity::searchBeamStock()
{
    if (m_searchButton->isHidden())
        return;
    core::ScreenShortcutHandler::forScreen(kScreen).guard().runAtOnce(QStringLiteral("searchBeamStock"), [this] {
        m_search->setVisible(m_search->isHidden());
        // Asked again after the toggle: the field gets the focus only when it has just been
        // opened.
        if (!m_search->isHidden())
            m_search->edit()->setFocus();
    });
}

// Opens a screen and reloads when it closes with true. The QPointer covers the case that this page
// is gone by the time the answer comes.
void BeamStockMainActivity::pushAndReload(QWidget *screen)
{
    core::Navigator::of(this)->push(screen, [self = QPointer<BeamStockMainActivity>(this)](const QVariant &v) {
        if (self && v.toBool())
            self->reload(core::ui::PageOrigin::Returned);
    });
}

// The add right is checked here as well as on the button, because the shortcut calls this
// directly. The form is built inside the guard's callback, so the right is copied into `add`
// first.
void BeamStockMainActivity::addPageOpen()
{
    if (!m_listing->shown().add)
        return;
    const QString add = m_listing->rights.row.addPermission;
    core::ScreenShortcutHandler::forScreen(kScreen).guard().pushAndWait(
        QStringLiteral("addPageOpen"), this, [add] { return CreateBeamStockListing(add); },
        [self = QPointer<BeamStockMainActivity>(this)](const QVariant &v) {
            if (self && v.toBool()) {
                self->reload(core::ui::PageOrigin::Added);
            }
        });
}

// The list may have changed since the card was built, so an index outside the current rows does
// nothing.
void BeamStockMainActivity::openEdit(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    const GetAllBeamStockListingDetailsArrData &row = rows().at(index);
    pushAndReload(UpdateBeamStockListing(row, m_listing->rights.row.editPermission));
}

// Hands over three steps: build the filter screen, keep its answer, load the list again. The last
// reads what the second stored.
void BeamStockMainActivity::openFilter()
{
    m_listing->openFilter(
        [] {
            return core::ScreenRegistry::build(screens::FilterActivity, QStringLiteral("Filter"),
                                               screens::FilterArgs{.kind = screens::FilterKind::Beam});
        },
        [this](const QString &json, bool applied) { sendFilterJson(json, applied); },
        [this] { reload(core::ui::PageOrigin::Filter); });
}

void BeamStockMainActivity::openReport()
{
    pushAndReload(core::ScreenRegistry::build(screens::GenerateReportActivity, QStringLiteral("Report"),
                                              screens::GenerateReportArgs{.kind = screens::ReportKind::Beam}));
}

// Only asks for confirmation. The dialog is kept in m_confirm so that deleteRecord() can close it,
// and it is given the entry's id, which stays right even if the rows change while it is open.
void BeamStockMainActivity::askDelete(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    auto *dialog = beamStock::DeleteBeamStockDialog(this, rows().at(index).beamStockId, index);
    m_confirm = dialog;
    core::ui::showSafeDialog(this, dialog, dialog->barrierDismissible());
}

// Closes the confirmation, if there is one, before the request goes out, so the dialog does not
// wait for the service's answer.
void BeamStockMainActivity::deleteRecord(const QString &beamStockId)
{
    if (m_confirm)
        m_confirm->closeConfirmed();
    callBeamStockAPI(beamStockId);
}

void BeamStockMainActivity::callBeamStockAPI(const QString &beamStockId)
{
    core::Road<DeleteBeamStockResponseModel> road;
    // The card is not removed locally. It goes when the list is loaded again after a successful
    // reply, with the current search and filter kept.
    road.onSuccess = [this](const DeleteBeamStockResponseModel &) { reload(); };
    core::send<DeleteBeamStockResponseModel>(
        this, core::Constant::usersEndpoint(),
        DeleteBeamStockRequestModel{core::Session::fromPreferences(), beamStockId}.getMapData(), road);
}

} // namespace beamStock
