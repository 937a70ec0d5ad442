/*
 * Shows the machine list in a shared picker frame and turns the frame's signals into loading,
 * picking, editing and deleting. A tap either hands the machine back at once or first asks the
 * service about its beam, and both ways end in handBack(). Saving or deleting a machine leads back
 * to callGetMachineListingApiFunction(), the one place that requests the list. m_checkSerial ties
 * the beam answers to the latest tap.
 */
#include "items/DailyMachineListingActivity.h"

#include "core/nav/BoundCallback.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/text/InputFormatters.h"
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "items/AddMachineDialog.h"
#include "core/ui/dialogs/ChoiceAlert.h"
#include "core/ui/lists/ListScreen.h"

#include <limits>

namespace items {

namespace {
const char *const kScreen = "DailyMachineListingActivity";
}

DailyMachineListingActivity::DailyMachineListingActivity(DailyMachineListingInterface listener, int rowIndex,
                                                         const QString &callerTag, QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_rowIndex(rowIndex)
    , m_callerTag(callerTag)
    , m_list(std::numeric_limits<int>::max())
{
    core::ui::PickerScreen::Options options;
    options.title = QStringLiteral("Machine Number");
    options.noDataOneLine = true;
    options.hideNamelessRows = true;
    options.requests = {true, QString(), true, core::ui::PickerScreen::Options::ClearFocus::Drops, QString()};
    options.tapEndsSearch = true;
    options.singleTapBackAndClear = true;
    m_frame = core::ui::listScreen::build(
        this,
        {kScreen, "addMachineDailyCosting", options,
         core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces)},
        [this] { addMachineDailyCosting(); });
    connect(m_frame, &core::ui::PickerScreen::listWanted, this,
            &DailyMachineListingActivity::callGetMachineListingApiFunction);
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &DailyMachineListingActivity::pick);
    connect(m_frame, &core::ui::PickerScreen::editTapped, this, [this](int i) {
        core::ui::listScreen::withRow(rows(), i, [this](const GetMachinesListingArrData &row) {
            // The current name travels with the id, so the dialog knows both the record and its
            // present text.
            openDialog({row.machineId, row.name, MachineDialogMode::Edit});
        });
    });
    connect(m_frame, &core::ui::PickerScreen::deleteTapped, this, &DailyMachineListingActivity::deleteRow);

    // The first load comes last in the constructor because it works through m_frame, which is null
    // or unset until the build above.
    callGetMachineListingApiFunction(true, QString());
}

void DailyMachineListingActivity::callGetMachineListingApiFunction(bool showLoader, const QString &searchText)
{
    GetMachineListingRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.searchText = searchText;
    // The search text goes to the service inside the model and to the frame as an argument of its
    // own, so both must come from the same call.
    m_frame->requestList<GetMachinesListingResponseModel>(this, m_list, model.getMapData(), searchText, showLoader,
                                                          &GetMachinesListingArrData::name);
}

void DailyMachineListingActivity::pick(int index)
{
    // The index comes from a signal and is checked against the rows held now, which a reload may
    // have made fewer.
    if (index < 0 || index >= rows().size())
        return;
    // A copy, not a reference: the beam check and its alert finish later, when a reload may
    // already have replaced the rows.
    const GetMachinesListingArrData machine = rows().at(index);
    if (m_callerTag == QLatin1String("DailyCosting"))
        callGetMachineMeterProdData(machine);
    else
        handBack(machine);
}

void DailyMachineListingActivity::callGetMachineMeterProdData(const GetMachinesListingArrData &machine)
{
    GetMachineMeterProdDataRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.machineId = machine.machineId;
    // Each check answers for the machine it asked about; a later tap makes earlier answers stale.
    const quint64 serial = ++m_checkSerial;

    core::Road<GetMachineMeterProdDataResponseModel> road;
    // A tap on one machine takes serial 1 and a tap on another takes 2; the first answer then
    // finds 1 against 2 and is dropped, whether it is a success, a refusal or an error.
    const auto current = [this, serial] { return serial == m_checkSerial; };
    road.onSuccess = [this, machine, current](const GetMachineMeterProdDataResponseModel &m) {
        if (!current())
            return;
        // Only "1" means a beam is loaded; any other text, an empty one included, leads to the
        // question below.
        if (m.isBhidan == QLatin1String("1")) {
            handBack(machine);
            return;
        }
        core::ui::ChoiceAlert::open(
            this, QStringLiteral("You are trying to enter machine which is not available in Beam Load."),
            {QStringLiteral("Cancel"), QStringLiteral("Proceed")}, 1,
            [self = QPointer<DailyMachineListingActivity>(this), machine](int index) {
                // Buttons count from 0, so 1 is "Proceed"; "Cancel" leaves the picker open for
                // another tap. The QPointer turns null if the page is destroyed while the alert is
                // still up.
                if (self && index == 1)
                    self->handBack(machine);
            });
    };
    road.onRefused = [this, current](const GetMachineMeterProdDataResponseModel &m) {
        if (current())
            core::ui::showInformationDialog(this, m.message);
    };
    road.onError = [this, current](const core::FetchDataException &) {
        if (current())
            core::ui::gotoErrorScreen(this);
    };
    core::send<GetMachineMeterProdDataResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void DailyMachineListingActivity::handBack(const GetMachinesListingArrData &machine)
{
    ++m_checkSerial; // nothing more is handed back from this picker
    // The row index given at construction goes back unchanged, so the opener can tell which of its
    // rows the machine is for.
    if (m_listener)
        m_listener(machine.name, machine.machineId, m_rowIndex);
    core::Navigator::of(this)->close(this, machineChoice(machine.name, machine.machineId, m_rowIndex));
}

void DailyMachineListingActivity::addMachineDailyCosting()
{
    // Empty arguments carry no id and no name, unlike those of the edit tap.
    m_frame->runAdd(kScreen, QStringLiteral("addMachineDailyCosting"), [this] { openDialog({}); });
}

// Serves adding and editing alike. The reload callback is bound to this page, since the dialog
// holds it until a save is done.
void DailyMachineListingActivity::openDialog(const AddMachineArgs &machine)
{
    // The machine dialog saved: the whole list again.
    auto *dialog = new AddMachineDialog(
        core::boundTo<>(this, std::function<void()>([this] { callGetMachineListingApiFunction(true, QString()); })),
        machine);
    core::ui::showSafeDialog(this, dialog, false);
}

void DailyMachineListingActivity::deleteRow(int index)
{
    // The member pointers say where the id is read in the row and where it is written in the
    // request. Rows are then dropped by that id and not by index, as positions can shift before
    // the service answers.
    core::ui::listScreen::confirmDelete<DeleteMachineRequestModel, DeleteMachineResponseModel>(
        this, rows(), index, &GetMachinesListingArrData::machineId, &DeleteMachineRequestModel::machineId,
        [this](const QString &machineId) {
            // The deleted machine leaves the list at once; the whole list then comes again.
            m_frame->dropRows(
                m_list, &GetMachinesListingArrData::name,
                [&machineId](const GetMachinesListingArrData &row) { return row.machineId == machineId; });
            // No loader here: the row has already gone from view, and this request only brings the
            // list in line with the service.
            callGetMachineListingApiFunction(false, QString());
        });
}

} // namespace items
