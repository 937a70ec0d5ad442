#include "jobCards/AddMasterDialog.h"

#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/dialogs/DialogCard.h"
#include "jobCards/JobCardModels.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace jobCards {

const MasterDialogKind &MasterDialogKind::colour()
{
    static const MasterDialogKind kind{"AddColourDialog",
                                       "SaveColour",
                                       QStringLiteral("Add Colour Number"),
                                       QStringLiteral("Edit Colour Number"),
                                       QStringLiteral("Colour Number"),
                                       QStringLiteral("Enter Colour Number"),
                                       QStringLiteral("Please enter valid colour number"),
                                       false,
                                       &MasterOperations::colour()};
    return kind;
}

const MasterDialogKind &MasterDialogKind::shade()
{
    static const MasterDialogKind kind{"AddShadeDialog",
                                       "SaveShade",
                                       QStringLiteral("Add Shade Number"),
                                       QStringLiteral("Edit Shade Number"),
                                       QStringLiteral("Shade Number"),
                                       QStringLiteral("Enter Shade Number"),
                                       QStringLiteral("Please enter valid shade number"),
                                       false,
                                       &MasterOperations::shade()};
    return kind;
}

const MasterDialogKind &MasterDialogKind::feeder()
{
    static const MasterDialogKind kind{"AddFeederDialog",
                                       "SaveFeeder",
                                       QStringLiteral("Add Feeder Number"),
                                       QStringLiteral("Edit Feeder Number"),
                                       QStringLiteral("Feeder Number"),
                                       QStringLiteral("Enter Feeder Number"),
                                       QStringLiteral("Please enter valid feeder number"),
                                       true,
                                       &MasterOperations::feeder()};
    return kind;
}

bool AddMasterDialog::validName(const QString &trimmed)
{
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    return !trimmed.isEmpty() && !zeros.match(trimmed).hasMatch();
}

AddMasterDialog::AddMasterDialog(const MasterDialogKind &kind, std::function<void()> backToMachine, const QString &id,
                                 const QString &name, const QString &mode, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_backToMachine(std::move(backToMachine))
    , m_id(id)
    , m_edit(mode == QLatin1String("Edit"))
{
    setObjectName(QString::fromLatin1(kind.screen));
    auto *column = new QVBoxLayout(this);
    const QString title = m_edit ? kind.editTitle : kind.addTitle;
    QToolButton *close = core::ui::buildDialogCard(this, column, title);
    m_name = new core::ui::ErrorField(QStringLiteral("name"), kind.label, kind.hint, kind.error, this);
    m_name->setText(name);
    if (kind.feederFilter)
        core::LineEditFilter::install(
            m_name->edit(),
            core::AlphanumWithSpaceFormatter(core::AlphanumWithSpaceFormatter::Variant::TenLettersDigitsWhiteSpace));
    column->addWidget(m_name);
    // A non-blank text takes the error away; emptying the field does not bring it back.
    connect(m_name->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty())
            m_name->setError(false);
    });
    // Finishing the edit takes the focus off the field.
    connect(m_name->edit(), &QLineEdit::editingFinished, m_name->edit(), &QWidget::clearFocus);
    auto *button = core::ui::kindButton(core::ui::ButtonKind::Bar, title, QStringLiteral("save"), this);
    column->addWidget(button);
    m_loader = core::ui::menuLoaderOver(this);

    connect(close, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this, false); });
    connect(button, &QPushButton::clicked, this, &AddMasterDialog::save);
    auto &keys = core::ScreenShortcutHandler::forScreen(kind.screen);
    keys.attach(this);
    keys.bind(kind.saveAction, this, [this] { save(); });
    core::bindIntents(this, kind.screen, [this] { save(); });
    QTimer::singleShot(0, m_name->edit(), [e = m_name->edit()] { e->setFocus(); });
}

void AddMasterDialog::save()
{
    if (!m_gate.tryEnter())
        return;
    const QString name = m_name->text().trimmed();
    if (!validName(name)) {
        m_name->setError(true);
        m_gate.release();
        return;
    }
    MasterSaveRequestModel model{m_kind.ops, core::Session::fromPreferences(), name, m_edit, m_id};
    core::sendSave<SaveMasterResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::own(m_loader), [this] {
        if (m_backToMachine)
            m_backToMachine();
        else
            core::closeSaved(this);
    });
}

AddColourDialog::AddColourDialog(std::function<void()> backToMachine, const QString &id, const QString &name,
                                 const QString &mode, QWidget *parent)
    : AddMasterDialog(MasterDialogKind::colour(), std::move(backToMachine), id, name, mode, parent)
{}

AddShadeDialog::AddShadeDialog(std::function<void()> backToMachine, const QString &id, const QString &name,
                               const QString &mode, QWidget *parent)
    : AddMasterDialog(MasterDialogKind::shade(), std::move(backToMachine), id, name, mode, parent)
{}

AddFeederDialog::AddFeederDialog(std::function<void()> backToMachine, const QString &id, const QString &name,
                                 const QString &mode, QWidget *parent)
    : AddMasterDialog(MasterDialogKind::feeder(), std::move(backToMachine), id, name, mode, parent)
{}

} // namespace jobCards
