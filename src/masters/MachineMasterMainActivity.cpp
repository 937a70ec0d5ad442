/*
 * Shows the machines in a PickerScreen and ties its signals to fetching, adding, renaming and
 * deleting. A saved dialog, a page closed with true and a finished delete all lead back to
 * callGetMachineListingApiFunction with an empty search text, so the rows come from the service
 * and are not patched here. The choice between one and several machines hangs on m_choiceShown:
 * setChoiceShown changes it together with the look of the Add button, and showChoice applies it to
 * the two floating buttons, also after a list reply.
 */
#include "masters/MachineMasterMainActivity.h"
#include "core/ui/theme/Theme.h"

#include "core/keyboard/NavigationStateManager.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/buttons/FloatingButtons.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/lists/ListScreen.h"
#include "core/nav/ScreenRegistry.h"
#include "masters/MachineNumberScreen.h"
#include "screens/ItemScreens.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <limits>

namespace masters {

namespace {
const char *const kScreen = "MachineMasterMainActivity";
constexpr int kSearchPause = 300;
} // namespace

MachineMasterMainActivity::MachineMasterMainActivity(QWidget *parent)
    : QWidget(parent)
    , m_list(std::numeric_limits<int>::max())
{
    core::ui::PickerScreen::Options options;
    options.title = QStringLiteral("Machine Number");
    options.noDataOneLine = true;
    options.searchDelayMs = kSearchPause;
    options.hideNamelessRows = true;
    options.requests = {true, QString(), true, core::ui::PickerScreen::Options::ClearFocus::Stays, QString()};
    // The callback given here goes straight to addMachine, whereas the one given to setAdd below
    // only toggles the choice.
    m_frame = core::ui::listScreen::build(
        this,
        {kScreen, "addMachine", options,
         core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces)},
        [this] { addMachine(); });
    // The Add button of the frame opens the choice of "Single" and "Multiple".
    m_frame->setAdd(core::ui::PickerScreen::plainAddCaption(), [this] { setChoiceShown(!m_choiceShown); });
    connect(m_frame, &core::ui::PickerScreen::listWanted, this,
            &MachineMasterMainActivity::callGetMachineListingApiFunction);
    // An edit carries the row's id and name into the dialog; addMachine passes default arguments
    // to the same openDialog.
    connect(m_frame, &core::ui::PickerScreen::editTapped, this, [this](int i) {
        core::ui::listScreen::withRow(rows(), i, [this](const items::GetMachinesListingArrData &row) {
            openDialog({row.machineId, row.name, items::MachineDialogMode::Edit});
        });
    });
    connect(m_frame, &core::ui::PickerScreen::deleteTapped, this, &MachineMasterMainActivity::deleteRow);

    // The choice stands over the Add button, "Multiple" next to it and "Single" on top.
    m_single =
        core::ui::kindButton(core::ui::ButtonKind::Pill, QStringLiteral("Single"), QStringLiteral("single"), this);
    m_multiple =
        core::ui::kindButton(core::ui::ButtonKind::Pill, QStringLiteral("Multiple"), QStringLiteral("multiple"), this);
    m_single->hide();
    m_multiple->hide();
    // The object name "addButton" is the link to the frame's button both here and in
    // setChoiceShown, so the two lookups must stay in step with it.
    core::ui::floatAbove(m_multiple, m_frame->findChild<QPushButton *>(QStringLiteral("addButton")));
    core::ui::floatAbove(m_single, m_multiple);
    connect(m_single, &QPushButton::clicked, this, [this] {
        addMachine();
        setChoiceShown(false);
    });
    connect(m_multiple, &QPushButton::clicked, this, &MachineMasterMainActivity::openMultiple);

    // The first fetch comes last because its reply runs showChoice, which needs m_single and
    // m_multiple to exist.
    callGetMachineListingApiFunction(true, QString());
}

void MachineMasterMainActivity::callGetMachineListingApiFunction(bool showLoader, const QString &searchText)
{
    items::GetMachineListingRequestModel model{items::ItemSession::fromPreferences(), searchText};
    // Each reply replaces the list; a reply to an older search is dropped.
    m_frame->requestList<items::GetMachinesListingResponseModel>(this, m_list, model.getMapData(), searchText,
                                                                 showLoader, &items::GetMachinesListingArrData::name,
                                                                 [this](const auto &) { showChoice(); });
}

void MachineMasterMainActivity::addMachine()
{
    m_frame->runAdd(kScreen, QStringLiteral("addMachine"), [this] { openDialog({}); });
}

void MachineMasterMainActivity::openDialog(const items::AddMachineArgs &machine)
{
    // The dialog closes with true once the service accepted the machine.
    QWidget *dialog = core::ScreenRegistry::build(screens::AddMachineDialog, QStringLiteral("Add Machine"), machine);
    // The answer can come when this screen is already gone; the QPointer is null then and nothing
    // is reloaded. A dialog closed without a value gives false and leaves the list as it is.
    core::ui::showSafeDialog(this, dialog, false,
                             [self = QPointer<MachineMasterMainActivity>(this)](const QVariant &saved) {
                                 if (self && saved.toBool())
                                     self->backToMachine();
                             });
}

void MachineMasterMainActivity::backToMachine()
{
    callGetMachineListingApiFunction(true, QString());
}

void MachineMasterMainActivity::openMultiple()
{
    if (!m_frame->addShown())
        return;
    // Coming back folds the choice whatever the answer was, but only true fetches the list again.
    core::Navigator::of(this)->push(new MachineNumberScreen, core::guarded(this, [this](const QVariant &value) {
                                        setChoiceShown(false);
                                        if (value.toBool())
                                            backToMachine();
                                    }));
}

void MachineMasterMainActivity::deleteRow(int index)
{
    // The two member pointers tell the helper which field of the row identifies the machine and
    // which field of the request receives it. The reload afterwards asks for no loader, unlike
    // backToMachine.
    core::ui::listScreen::confirmDelete<items::DeleteMachineRequestModel, items::DeleteMachineResponseModel>(
        this, rows(), index, &items::GetMachinesListingArrData::machineId, &items::DeleteMachineRequestModel::machineId,
        [this](const QString &) { callGetMachineListingApiFunction(false, QString()); });
}

void MachineMasterMainActivity::setChoiceShown(bool shown)
{
    // A wish to open counts only while the frame offers adding. Without it setChoiceShown(true)
    // stores false, and the button keeps the caption "Add".
    m_choiceShown = shown && m_frame->addShown();
    if (auto *toggle = m_frame->findChild<QPushButton *>(QStringLiteral("addButton"))) {
        toggle->setText(m_choiceShown ? QStringLiteral("Close") : QStringLiteral("Add"));
        toggle->setIcon(core::ui::icon(m_choiceShown ? QStringLiteral("close") : QStringLiteral("add"),
                                       core::ui::colour(core::ui::Colour::OnDark)));
    }
    showChoice();
}

void MachineMasterMainActivity::showChoice()
{
    // addShown is asked again because this also runs after a reply, without setChoiceShown. If
    // adding is no longer offered, both buttons hide although m_choiceShown is still true.
    const bool shown = m_choiceShown && m_frame->addShown();
    m_single->setVisible(shown);
    m_multiple->setVisible(shown);
}

void MachineMasterMainActivity::mousePressEvent(QMouseEvent *event)
{
    // Only presses that no child widget has accepted arrive here, so a click on "Single" or
    // "Multiple" does not fold the choice by this way before the button gets it.
    m_frame->searchField()->edit()->clearFocus();
    setChoiceShown(false);
    QWidget::mousePressEvent(event);
}

} // namespace masters
