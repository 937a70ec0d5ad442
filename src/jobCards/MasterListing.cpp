/*
 * Runs the listing screens of the colour, shade and feeder masters, where a record is searched,
 * picked, added, edited or deleted. One class does the work, and a MasterKind supplies what
 * differs: title, operations, dialog, search filter and the typed request function. Signals of the
 * shared picker frame lead either to load(), which asks for the list again, or to a row action
 * that finds its record by index. A pick closes the screen with the record as its result, while a
 * save or delete reloads the list under the search still typed.
 */
#include "jobCards/MasterListing.h"

#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/dialogs/ChoiceAlert.h"
#include "core/ui/lists/ListScreen.h"
#include "jobCards/AddMasterDialog.h"

#include <QPointer>
#include <QVariantMap>
#include <limits>

namespace jobCards {

namespace {
const QString kAdd = QStringLiteral("addMachineDailyCosting");

// MasterListing is no template, yet the reply type differs per master. Each kind stores the
// address of one instance of this function, which brings the right type back in. The member
// pointer tells the frame which text of a row is its name.
template <class Reply>
void requestWith(MasterListing &listing, const core::FormMap &form, bool showLoader, const QString &searchText)
{
    listing.frame()->requestList<Reply>(&listing, listing.list(), form, searchText, showLoader, &MasterArrData::name);
}
} // namespace

// Built on the first call, so it does not depend on the order in which static objects of other
// source files are set up, and it then lives until the program ends.
const MasterKind &MasterKind::colour()
{
    static const MasterKind kind{"ColourListingActivity",
                                 QStringLiteral("Colour Number"),
                                 &MasterOperations::colour(),
                                 &MasterDialogKind::colour(),
                                 false,
                                 &requestWith<GetColourListingResponseModel>};
    return kind;
}

const MasterKind &MasterKind::shade()
{
    static const MasterKind kind{"ShadeListingActivity",
                                 QStringLiteral("Shade Number"),
                                 &MasterOperations::shade(),
                                 &MasterDialogKind::shade(),
                                 false,
                                 &requestWith<GetShadeListingResponseModel>};
    return kind;
}

// The one kind that limits its search text, through the `true` below.
const MasterKind &MasterKind::feeder()
{
    static const MasterKind kind{"FeederListingActivity",
                                 QStringLiteral("Feeder Number"),
                                 &MasterOperations::feeder(),
                                 &MasterDialogKind::feeder(),
                                 true,
                                 &requestWith<GetFeederListingResponseModel>};
    return kind;
}

// The row index is not used to look anything up here; it is kept so that pick() can hand it back
// to the screen that opened the listing.
MasterListing::MasterListing(const MasterKind &kind, int rowIndex, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_rowIndex(rowIndex)
    , m_list(std::numeric_limits<int>::max())
{
    core::ui::PickerScreen::Options options;
    options.title = kind.title;
    options.noDataOneLine = true;
    options.hideNamelessRows = true;
    options.requests = {true, QString(), true, core::ui::PickerScreen::Options::ClearFocus::Drops, QString()};
    options.tapEndsSearch = true;
    // The feeder search lets letters, digits and spaces through; for the other masters the filter
    // returns the new text unchanged.
    const core::InputFormatter filter = kind.feederSearch
        ? core::InputFormatter(
              core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces))
        : core::InputFormatter([](const core::TextEditValue &, const core::TextEditValue &next) { return next; });
    m_frame = core::ui::listScreen::build(this, {kind.screen, "addMachineDailyCosting", options, filter},
                                          [this] { addMachineDailyCosting(); });
    // A search asks with the text typed; the pull-down refresh (without the loader) keeps the
    // search the field shows.
    connect(m_frame, &core::ui::PickerScreen::listWanted, this,
            [this](bool showLoader, const QString &text) { load(showLoader, showLoader ? text : searchText()); });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &MasterListing::pick);
    connect(m_frame, &core::ui::PickerScreen::editTapped, this, [this](int i) {
        core::ui::listScreen::withRow(
            rows(), i, [this](const MasterArrData &row) { openDialog(row.id, row.name, QStringLiteral("Edit")); });
    });
    connect(m_frame, &core::ui::PickerScreen::deleteTapped, this, &MasterListing::deleteRow);
    // Comes last because the request goes through m_frame, and the signals should be connected
    // before a reply can arrive. The empty text asks for the list without a search.
    load(true, QString());
}

QString MasterListing::searchText() const
{
    return m_frame->searchField()->text();
}

void MasterListing::load(bool showLoader, const QString &text)
{
    // The session is read anew for each request and not kept in the screen, so a change in the
    // preferences takes effect with the next load.
    const MasterListRequestModel model{m_kind.ops, core::Session::fromPreferences(), text};
    // The search text goes along twice: inside the form for the service, and by itself for the
    // frame's requestList().
    m_kind.request(*this, model.getMapData(), showLoader, text);
}

void MasterListing::pick(int index)
{
    core::ui::listScreen::withRow(rows(), index, [this](const MasterArrData &row) {
        // Opened for row 2, a tap on the record "Red" with id "7" closes the screen with name
        // "Red", id "7" and row 2, so the opener knows which of its rows to fill.
        core::Navigator::of(this)->close(this,
                                         QVariantMap{{QStringLiteral("name"), row.name},
                                                     {QStringLiteral("id"), row.id},
                                                     {QStringLiteral("row"), m_rowIndex}});
    });
}

void MasterListing::addMachineDailyCosting()
{
    // A new record has neither id nor name, so both are passed empty; the dialog opens from the
    // callback given to runAdd().
    m_frame->runAdd(m_kind.screen, kAdd, [this] { openDialog(QString(), QString(), QStringLiteral("create")); });
}

void MasterListing::openDialog(const QString &id, const QString &name, const QString &mode)
{
    auto *dialog = new AddMasterDialog(
        *m_kind.dialog,
        [self = QPointer<MasterListing>(this)] {
            if (self)
                self->backToMachine();
        },
        id, name, mode);
    core::ui::showSafeDialog(this, dialog, false);
}

void MasterListing::backToMachine()
{
    // Reloads with the loader and the search still in the field, so a saved record appears only if
    // it matches that search.
    load(true, searchText());
    core::Navigator *nav = core::Navigator::of(this);
    // Pops just when something else is on top of the listing. Without this test, a call with the
    // listing itself on top would close the listing.
    if (nav && nav->top() != this)
        nav->pop(true);
}

void MasterListing::deleteRow(int index)
{
    core::ui::listScreen::withRow(rows(), index, [this](const MasterArrData &row) {
        // Copied because the confirmation comes later, and a reload in the meantime may replace
        // the list the row belongs to.
        const QString id = row.id;
        core::ui::confirmDelete(this, [this, id] {
            MasterDeleteRequestModel model{m_kind.ops, core::Session::fromPreferences(), id};
            core::Road<DeleteMasterResponseModel> road;
            // The deleted row is not taken out of the list here; it goes when the reloaded list
            // arrives. The reload runs without the loader and keeps the search.
            road.onSuccess = [this](const DeleteMasterResponseModel &) { load(false, searchText()); };
            core::send<DeleteMasterResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
        });
    });
}

// The three screens add nothing but their kind, so a change to the behaviour above reaches all of
// them.
ColourListingActivity::ColourListingActivity(int rowIndex, QWidget *parent)
    : MasterListing(MasterKind::colour(), rowIndex, parent)
{}

ShadeListingActivity::ShadeListingActivity(int rowIndex, QWidget *parent)
    : MasterListing(MasterKind::shade(), rowIndex, parent)
{}

FeederListingActivity::FeederListingActivity(int rowIndex, QWidget *parent)
    : MasterListing(MasterKind::feeder(), rowIndex, parent)
{}

} // namespace jobCards
