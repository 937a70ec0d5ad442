#include "items/DailyMachineListingActivity.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/LoaderController.h"
#include "core/ui/SearchField.h"
#include "items/AddMachineDialog.h"
#include "items/ChoiceAlert.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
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
    setObjectName(QString::fromLatin1(kScreen));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_frame = new core::PickerScreen({QStringLiteral("Machine Number"), 0, true, true}, this);
    column->addWidget(m_frame);
    m_frame->setPermissionMessage(core::AppPreferences::getPermissionMsg());

    core::SearchField *search = m_frame->searchField();
    core::LineEditFilter::install(
        search->edit(), core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces));
    connect(search, &core::SearchField::searchSettled, this, [this, search](const QString &text) {
        search->setClearVisible(!text.isEmpty());
        callGetMachineListingApiFunction(true, text);
    });
    connect(search, &core::SearchField::clearTapped, this, [this, search] {
        search->setClearVisible(false);
        callGetMachineListingApiFunction(true, QString());
        search->clearText();
        search->edit()->clearFocus();
    });
    connect(m_frame, &core::PickerScreen::refreshRequested, this,
            [this] { callGetMachineListingApiFunction(false, QString()); });
    connect(m_frame, &core::PickerScreen::backTapped, this, [this] { core::Navigator::of(this)->close(this); });
    connect(m_frame, &core::PickerScreen::rowTapped, this, &DailyMachineListingActivity::pick);
    connect(m_frame, &core::PickerScreen::editTapped, this, [this](int i) {
        if (i >= 0 && i < rows().size())
            openDialog(rows().at(i).machineId, rows().at(i).name, QStringLiteral("Edit"));
    });
    connect(m_frame, &core::PickerScreen::deleteTapped, this, &DailyMachineListingActivity::deleteRow);
    connect(m_frame, &core::PickerScreen::addTapped, this, &DailyMachineListingActivity::addMachineDailyCosting);

    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("addMachineDailyCosting", this, [this] { addMachineDailyCosting(); });

    callGetMachineListingApiFunction(true, QString());
}

void DailyMachineListingActivity::callGetMachineListingApiFunction(bool showLoader, const QString &searchText)
{
    GetMachineListingRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.searchText = searchText;
    const auto request = m_list.reload(searchText);

    core::Road<GetMachinesListingResponseModel> road;
    if (!showLoader)
        road.setLoading = [](bool on) {
            if (!on)
                core::LoaderController::instance().setLoading(false);
        };
    road.onSuccess = [this, request](const GetMachinesListingResponseModel &m) {
        if (!m_list.apply(request, m.rows))
            return;
        m_rights.apply(m.arrPermissions);
        m_frame->setNoDataMessage(m.message);
        m_frame->setRights(m_rights);
        QStringList names;
        for (const auto &row : m_list.rows())
            names.append(row.name);
        m_frame->setRows(names);
        m_frame->setReceived(true);
    };
    road.onRefused = [this, request](const GetMachinesListingResponseModel &m) {
        if (!m_list.fail(request))
            return;
        m_frame->setReceived(true);
        core::CommonWidget::showInformationDialog(this, m.message);
    };
    road.onError = [this, request](const core::FetchDataException &) {
        if (m_list.fail(request))
            core::CommonWidget::gotoErrorScreen(this);
    };
    core::send<GetMachinesListingResponseModel>(this, core::Constant::getUser(), model.getMapData(), road);
}

void DailyMachineListingActivity::pick(int index)
{
    if (index < 0 || index >= rows().size())
        return;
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
    const auto current = [this, serial] { return serial == m_checkSerial; };
    road.onSuccess = [this, machine, current](const GetMachineMeterProdDataResponseModel &m) {
        if (!current())
            return;
        if (m.isBhidan == QLatin1String("1")) {
            handBack(machine);
            return;
        }
        ChoiceAlert::open(this, QStringLiteral("You are trying to enter machine which is not available in Beam Load."),
                          {QStringLiteral("Cancel"), QStringLiteral("Proceed")}, 1,
                          [self = QPointer<DailyMachineListingActivity>(this), machine](int index) {
                              if (self && index == 1)
                                  self->handBack(machine);
                          });
    };
    road.onRefused = [this, current](const GetMachineMeterProdDataResponseModel &m) {
        if (current())
            core::CommonWidget::showInformationDialog(this, m.message);
    };
    road.onError = [this, current](const core::FetchDataException &) {
        if (current())
            core::CommonWidget::gotoErrorScreen(this);
    };
    core::send<GetMachineMeterProdDataResponseModel>(this, core::Constant::getUser(), model.getMapData(), road);
}

void DailyMachineListingActivity::handBack(const GetMachinesListingArrData &machine)
{
    ++m_checkSerial; // nothing more is handed back from this picker
    if (m_listener)
        m_listener(machine.name, machine.machineId, m_rowIndex);
    core::Navigator::of(this)->close(this);
}

void DailyMachineListingActivity::addMachineDailyCosting()
{
    if (!m_frame->addShown())
        return;
    core::ScreenShortcutHandler::forScreen(kScreen).guard().runAtOnce(
        QStringLiteral("addMachineDailyCosting"), [this] { openDialog(QString(), QString(), QStringLiteral("create")); });
}

void DailyMachineListingActivity::openDialog(const QString &machineId, const QString &name, const QString &mode)
{
    auto *dialog = new AddMachineDialog(boundTo<>(this, std::function<void()>([this] { backToMachine(); })), machineId,
                                        name, mode);
    core::showSafeDialog(this, dialog, false);
}

void DailyMachineListingActivity::backToMachine()
{
    callGetMachineListingApiFunction(true, QString());
}

void DailyMachineListingActivity::deleteRow(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    const QString machineId = rows().at(index).machineId;
    confirmDelete(this, [self = QPointer<DailyMachineListingActivity>(this), machineId] {
        if (self)
            self->callDeleteMachineApiFunction(machineId);
    });
}

void DailyMachineListingActivity::callDeleteMachineApiFunction(const QString &machineId)
{
    DeleteMachineRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.machineId = machineId;
    core::Road<DeleteMachineResponseModel> road;
    road.onSuccess = [this](const DeleteMachineResponseModel &) { callGetMachineListingApiFunction(false, QString()); };
    core::send<DeleteMachineResponseModel>(this, core::Constant::getUser(), model.getMapData(), road);
}

void DailyMachineListingActivity::mousePressEvent(QMouseEvent *event)
{
    m_frame->searchField()->edit()->clearFocus();
    QWidget::mousePressEvent(event);
}

} // namespace items
