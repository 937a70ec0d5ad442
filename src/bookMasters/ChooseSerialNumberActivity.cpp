/*
 * Shows a list of serial numbers and turns taps on it into an edit, a delete or a choice. The
 * constructor builds the picker, connects its signals and sends the first listing request; later
 * changes reload the list through callGetSerialNumberListingApiFunction instead of patching m_list
 * by hand. A delete goes from the row's icon to a confirmation, back through deleteRecord, and
 * reloads once the request has succeeded. Row signals carry an index into rows(), which is checked
 * against the current size before a row is read.
 */
#include "bookMasters/ChooseSerialNumberActivity.h"

#include "core/ui/lists/PickerFrame.h"
#include "core/ui/pages/SideDrawer.h"
#include "bookMasters/NameDialog.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/lists/PickerScreen.h"
#include "bookMasters/BookMasterConfirmations.h"

#include <QVariantMap>

namespace bookMasters {

namespace {
const char *const kScreen = "ChooseSerialNumberActivity";
} // namespace

ChooseSerialNumberActivity::ChooseSerialNumberActivity(ChooseSerialNumberInterface listener, QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_list(core::ui::pickerFrame::kPageSize)
{
    core::ui::PickerScreen::Options options;
    options.title = QStringLiteral("Choose Serial Number");
    options.noDataOneLine = true;
    options.showSearch = false;
    options.singleTaps = true;
    m_frame = core::ui::pickerFrame::build(this, kScreen, options, true);
    // The quick actions with no caller tag; no control of the picker opens them.
    core::ui::addQuickActions(this, QString());
    core::ui::pickerFrame::bindAdd(this, m_frame, kScreen, nullptr, [this] { openDialog(-1); });
    connect(m_frame, &core::ui::PickerScreen::editTapped, this, [this](int index) { openDialog(index); });
    connect(m_frame, &core::ui::PickerScreen::deleteTapped, this, [this](int index) {
        if (index < 0 || index >= rows().size())
            return;
        // m_confirm is a QPointer, so it turns null when the dialog is destroyed and deleteRecord
        // can test it before closing.
        m_confirm = bookMasters::DeleteSerialNumberDialog(this, rows().at(index).serialNumberId, index);
        core::ui::showSafeDialog(this, m_confirm, false);
    });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &ChooseSerialNumberActivity::pick);
    connect(m_frame, &core::ui::PickerScreen::refreshRequested, this,
            [this] { callGetSerialNumberListingApiFunction(false); });
    // While the last reply held a full page, scrolling to the end of the list asks for the list
    // again; a list too short to scroll never does.
    connect(m_frame, &core::ui::PickerScreen::scrolledToEnd, this, [this] {
        if (m_list.hasMore())
            callGetSerialNumberListingApiFunction(true);
    });
    callGetSerialNumberListingApiFunction(true);
}

void ChooseSerialNumberActivity::callGetSerialNumberListingApiFunction(bool showLoader)
{
    m_frame->requestList<GetSerialNumberResponseModel>(
        this, m_list, GetSerialNumberRequestModel{core::Session::fromPreferences()}.getMapData(), QString(), showLoader,
        &GetSerialNumberListingArrData::name);
}

void ChooseSerialNumberActivity::refreshApiList()
{
    callGetSerialNumberListingApiFunction(true);
}

void ChooseSerialNumberActivity::deleteRecord(const QString &serialNumberId)
{
    callDeleteSerialNumberFunction(serialNumberId);
    if (m_confirm)
        m_confirm->closeConfirmed();
}

void ChooseSerialNumberActivity::callDeleteSerialNumberFunction(const QString &serialNumberId)
{
    DeleteSerialNumberRequestModel model{core::Session::fromPreferences(), serialNumberId};
    core::Road<DeleteSerialNumberResponseModel> road;
    // The deleted row leaves the list only through this reload, after the delete has succeeded, so
    // a failed request leaves the rows as they were.
    road.onSuccess = [this](const DeleteSerialNumberResponseModel &) { callGetSerialNumberListingApiFunction(false); };
    core::send<DeleteSerialNumberResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// `index` -1 adds a serial number; a row's index edits it.
void ChooseSerialNumberActivity::openDialog(int index)
{
    // Left at its defaults for an add: the empty serialNumberId is what makes
    // AddSerialNumberDialog choose the add form, while a copied row with an id gives the edit
    // form.
    GetSerialNumberListingArrData row;
    if (index >= 0) {
        if (index >= rows().size())
            return;
        row = rows().at(index);
    }
    bookMasters::open(this,
                      AddSerialNumberDialog(boundTo<>(this, std::function<void()>([this] { refreshApiList(); })), row));
}

void ChooseSerialNumberActivity::pick(int index)
{
    // With three rows, 0 to 2 pass and -1 or 3 is ignored, so neither the listener nor the close
    // runs.
    if (index < 0 || index >= rows().size())
        return;
    // A copy, not a reference: the listener runs first and could cause the list to change, and the
    // row is read again for the close below.
    const GetSerialNumberListingArrData row = rows().at(index);
    if (m_listener)
        m_listener(row.name, row.serialNumberId);
    core::Navigator::of(this)->close(
        this, QVariantMap{{QStringLiteral("name"), row.name}, {QStringLiteral("serialNumberId"), row.serialNumberId}});
}

} // namespace bookMasters
