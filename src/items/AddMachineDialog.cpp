#include "items/AddMachineDialog.h"

#include "core/api/SaveRoad.h"
#include "core/nav/PopupFrame.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TopBar.h"
#include "items/ListModels.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace items {

namespace {
const char *const kScreen = "AddMachineDialog";

bool validNumber(const QString &trimmed)
{
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    return !trimmed.isEmpty() && !zeros.match(trimmed).hasMatch();
}
} // namespace

AddMachineDialog::AddMachineDialog(core::ReloadListener listener, const AddMachineArgs &args, QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_machineId(args.machineId)
    , m_edit(args.mode == MachineDialogMode::Edit)
{
    setObjectName(QString::fromLatin1(kScreen));
    const QString title = m_edit ? QStringLiteral("Edit Machine Number") : QStringLiteral("Add Machine Number");
    auto *column = new QVBoxLayout(this);
    QToolButton *close = core::ui::buildDialogCard(this, column, title);
    core::PopupFrame::setWindowShare(this, 0.35, 0.40);

    m_name = new core::ui::ErrorField(QStringLiteral("machineNumber"), QStringLiteral("Machine Number"),
                                      QStringLiteral("Enter Machine Number"),
                                      QStringLiteral("Please enter valid machine number"), this);
    m_name->setText(args.machineName);
    core::LineEditFilter::install(
        m_name->edit(),
        core::AlphanumWithSpaceFormatter(core::AlphanumWithSpaceFormatter::Variant::TenLettersDigitsWhiteSpace));
    column->addWidget(m_name);
    connect(m_name->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty())
            m_name->setError(false);
    });

    m_save = core::ui::kindButton(core::ui::ButtonKind::Bar, title, QStringLiteral("save"), this);
    column->addWidget(m_save);

    // The close icon, the save button and the error icon act on a single tap only.
    core::ui::backOnSingleTap(close, this);
    core::ui::onSingleTap(m_save, this, [this] { saveMachine(); });
    m_name->takeSingleTapsOnly();

    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("saveMachine", this, [this] { saveMachine(); });
    core::bindIntents(this, kScreen, [this] { saveMachine(); });
    QTimer::singleShot(0, m_name->edit(), [e = m_name->edit()] { e->setFocus(); });
}

void AddMachineDialog::saveMachine()
{
    // The button, Enter and Ctrl+S: one save at a time, until its reply. Nothing once a save was
    // taken: a tap still waiting out the double-tap time may come before the dialog is gone.
    if (!m_gate.tryEnter())
        return;
    callSaveMachineApiFunction();
}

void AddMachineDialog::callSaveMachineApiFunction()
{
    const QString name = m_name->text().trimmed();
    if (!validNumber(name)) {
        m_name->setError(true);
        m_gate.release();
        return;
    }
    // The button is drawn enabled only while no save is out.
    if (m_edit) {
        EditMachineRequestModel model;
        model.session = ItemSession::fromPreferences();
        model.name = name;
        model.machineId = m_machineId;
        // A rename shows no loader.
        core::sendSave<EditMachineResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::none({m_save}),
                                                 core::closing(this, m_listener), core::SaveEnd::Finish);
        return;
    }
    SaveMachineRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.name = name;
    core::sendSave<SaveMachineResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared({m_save}),
                                             core::closing(this, m_listener), core::SaveEnd::Finish);
}

} // namespace items
