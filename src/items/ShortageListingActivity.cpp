/*
 * Shows the shortages, hands a tapped one to the opener and opens the dialog that adds or edits
 * one. A tap reports the name and id to the listener and then closes the screen, except when the
 * screen type is "Menu", where taps do nothing. The reloads that this class starts itself, at the
 * start and after a save or a delete, take the search text from the frame's field. The frame must
 * therefore exist before the first of them.
 */
#include "core/ui/fields/SearchField.h"
#include "items/ShortageListingActivity.h"

#include "core/nav/BoundCallback.h"
#include "core/text/InputFormatters.h"
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/SideDrawer.h"
#include "items/AddShortageDialog.h"
#include "core/ui/lists/ListScreen.h"

#include <limits>

namespace items {

namespace {
// Used both to build the frame and to run the add action, so the two cannot drift apart.
const char *const kScreen = "ShortageListingActivity";
constexpr int kSearchPause = 300;
// One space, not an empty text; the item list passes empty texts in the same two places.
const QString kBlank = QStringLiteral(" ");
} // namespace

ShortageListingActivity::ShortageListingActivity(ShortageListingActivityInterface listener, const QString &screenType,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_screenType(screenType)
    , m_list(std::numeric_limits<int>::max())
{
    core::ui::PickerScreen::Options options;
    options.title = QStringLiteral("Shortage List");
    options.noDataOneLine = true;
    options.searchDelayMs = kSearchPause;
    options.showAvatar = false;
    options.requests = {true, kBlank, true, core::ui::PickerScreen::Options::ClearFocus::Stays, kBlank};
    // A tap outside the search field leaves the focus where it is.
    options.tapEndsSearch = false;
    options.singleTapBackAndClear = true;
    m_frame = core::ui::listScreen::build(
        this,
        {kScreen, "addItem", options,
         core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpacesDots)},
        [this] { addItem(); });
    connect(m_frame, &core::ui::PickerScreen::listWanted, this, &ShortageListingActivity::callGetShortageApiFunction);
    // The frame hands over just an index; pick checks its range itself, while editing goes through
    // withRow.
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &ShortageListingActivity::pick);
    connect(m_frame, &core::ui::PickerScreen::editTapped, this, [this](int i) {
        core::ui::listScreen::withRow(rows(), i, [this](const GetShortageArrData &row) { openDialog(row); });
    });
    connect(m_frame, &core::ui::PickerScreen::deleteTapped, this, &ShortageListingActivity::deleteRow);
    // The quick actions, opened by a drag from the right edge; their Shortage tile only closes them.
    core::ui::addQuickActions(this, QStringLiteral("ShortageMaster"));

    // Comes after m_frame is set, because searchText() reads the frame's field.
    callGetShortageApiFunction(true, searchText());
}

QString ShortageListingActivity::searchText() const
{
    return m_frame->searchField()->text();
}

void ShortageListingActivity::callGetShortageApiFunction(bool showLoader, const QString &text)
{
    GetShortageRequestModel model;
    // Read anew for each request, so a session changed in the preferences since the last one is
    // used.
    model.session = ItemSession::fromPreferences();
    model.searchText = text;
    m_frame->requestList<GetShortageResponseModel>(this, m_list, model.getMapData(), text, showLoader,
                                                   &GetShortageArrData::name);
}

void ShortageListingActivity::pick(int index)
{
    // The index is tested against the rows held now, so one that no longer fits is ignored instead
    // of reading past the end.
    if (m_screenType == QLatin1String("Menu") || index < 0 || index >= rows().size())
        return;
    // A copy, not a reference: the listener runs foreign code, and a change to the list during
    // that call would leave a reference dangling.
    const GetShortageArrData row = rows().at(index);
    if (m_listener)
        m_listener(row.name, row.shortageId);
    // Reached without a listener too, so a valid tap closes the screen either way. The listener
    // has been told by then.
    core::Navigator::of(this)->close(this);
}

void ShortageListingActivity::addItem()
{
    // The empty row stands for a new shortage; editing passes the tapped row to the same dialog.
    m_frame->runAdd(kScreen, QStringLiteral("addItem"), [this] { openDialog({}); });
}

void ShortageListingActivity::openDialog(const GetShortageArrData &row)
{
    // The shortage dialog saved: the list again with the search in force.
    auto *dialog = new AddShortageDialog(
        core::boundTo<>(this, std::function<void()>([this] { callGetShortageApiFunction(true, searchText()); })), row);
    core::ui::showSafeDialog(this, dialog, false);
}

void ShortageListingActivity::deleteRow(int index)
{
    // The deleted row is not taken out here, as the item list does; it goes when the reply to the
    // reload arrives. That is why the id is ignored, the loader is asked for and the search text
    // is kept.
    core::ui::listScreen::confirmDelete<DeleteShortageRequestModel, DeleteShortageResponseModel>(
        this, rows(), index, &GetShortageArrData::shortageId, &DeleteShortageRequestModel::shortageId,
        [this](const QString &) { callGetShortageApiFunction(true, searchText()); });
}

} // namespace items
