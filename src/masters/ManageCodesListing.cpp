/*
 * Lists code series as cards and opens UpdateCodes for one of them. A fetch fills m_list with the
 * series of the reply, then gives the frame one entry for each, left empty for those of other
 * modules. Since no entry is dropped, an index from the frame, a card or its edit icon points
 * straight into rows(). Taps and edit icons both go through openEditor, and an editor that closes
 * with true starts the fetch again.
 */
#include "masters/ManageCodesListing.h"

#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/TopBar.h"
#include "masters/UpdateCodes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace masters {

namespace {
// The series of the warping orders, the only ones this screen shows.
const QString kWarpingOrders = QStringLiteral("53");
} // namespace

ManageCodesListing::ManageCodesListing(QWidget *parent)
    : QWidget(parent)
    , m_list(std::numeric_limits<int>::max())
{
    setObjectName(QStringLiteral("ManageCodesListing"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    core::ui::PickerScreen::Options options;
    options.title = QStringLiteral("Manage Codes");
    options.noDataOneLine = true;
    options.showSearch = false;
    options.showAvatar = false;
    options.hideNamelessRows = true; // a series of another module takes no room
    options.deleteIcons = false;
    options.editIcons = false; // the card carries its own
    options.rowContent = [this](int index, QWidget *row) { return getAddListingItemsLayout(index, row); };
    m_frame = new core::ui::PickerScreen(options, this);
    column->addWidget(m_frame);
    m_frame->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    core::ui::addQuickActionsButton(this, m_frame->topBarRow(), QStringLiteral("ManageCodes"));

    connect(m_frame, &core::ui::PickerScreen::backTapped, this, [this] { core::Navigator::of(this)->close(this); });
    connect(m_frame, &core::ui::PickerScreen::refreshRequested, this,
            &ManageCodesListing::callGetCodeSeriesListingApiFunction);
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, [this](int i) { openEditor(i, true); });

    callGetCodeSeriesListingApiFunction();
}

QWidget *ManageCodesListing::getAddListingItemsLayout(int index, QWidget *parent)
{
    // The reference serves only while the card is built. The edit button keeps the index instead,
    // as a later fetch can replace the rows.
    const GetCodeSeriesListingArrData &row = rows().at(index);
    // A white card: the four texts and the edit icon by the edit right. A tap elsewhere on it
    // reaches the row.
    auto *card = new core::ui::RoundedFrame(core::ui::Colour::Surface, core::ui::Colour::CardBorder, 8, parent);
    auto *line = new QHBoxLayout(card);
    line->setContentsMargins(12, 6, 6, 6);
    const QStringList texts{row.moduleName, row.prefix, row.code, row.sufix};
    // These run parallel to the texts above, so both lists must keep the same order and length.
    // The prefix of the first row, for example, gets the object name "prefix_0".
    const char *const names[] = {"moduleName", "prefix", "code", "sufix"};
    for (int i = 0; i < texts.size(); ++i) {
        auto *label = new QLabel(texts.at(i), card);
        label->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(names[i])).arg(index));
        // The module name has a stretch of 2 against 1 for each of the other three texts.
        line->addWidget(label, i == 0 ? 2 : 1);
    }
    if (m_frame->shown().edit) {
        auto *edit = core::ui::iconToolButton(QStringLiteral("edit"), QStringLiteral("Edit"),
                                              QStringLiteral("edit_%1").arg(index), card,
                                              core::ui::colour(core::ui::Colour::Teal));
        connect(edit, &QToolButton::clicked, this, [this, index] { openEditor(index, false); });
        line->addWidget(edit);
    }
    return card;
}

void ManageCodesListing::callGetCodeSeriesListingApiFunction()
{
    GetCodeSeriesListingRequestModel model{core::Session::fromPreferences()};
    // The fetch raises no loader; a reply lowers it.
    m_frame->requestList<GetCodeSeriesListingResponseModel>(
        this, m_list, model.getMapData(), QString(), false, &GetCodeSeriesListingArrData::moduleId,
        [this](const GetCodeSeriesListingResponseModel &) {
            // Other series become empty strings instead of being left out. Module ids "12", "53"
            // and "40" give "", "53" and "": the frame hides the nameless rows, and the visible
            // card still has index 1, its place in rows().
            QStringList shown;
            for (const GetCodeSeriesListingArrData &row : rows())
                shown.append(row.moduleId == kWarpingOrders ? row.moduleId : QString());
            m_frame->setRows(shown);
        });
}

void ManageCodesListing::openEditor(int index, bool asPage)
{
    // The edit right is checked here as well, because a tap on the card arrives even when the card
    // has no edit icon.
    if (index < 0 || index >= rows().size() || !m_frame->shown().edit)
        return;
    // A copy, so that the row does not depend on the list, which a fetch may fill anew.
    const GetCodeSeriesListingArrData row = rows().at(index);
    // Both ways hand the editor the row's own module id.
    auto *editor = new UpdateCodes(row, asPage);
    // Dialog and page share this answer: true fetches the list again, and closing without a value
    // counts as false and changes nothing.
    const auto reload = core::guarded(this, [this](const QVariant &value) {
        if (value.toBool())
            callGetCodeSeriesListingApiFunction();
    });
    if (asPage)
        core::Navigator::of(this)->push(editor, reload);
    else
        core::ui::showSafeDialog(this, editor, false, reload);
}

} // namespace masters
