#include "items/AddShortageDialog.h"

#include "core/api/SaveRoad.h"
#include "core/nav/PopupFrame.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/buttons/SingleTap.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace items {

namespace {
const char *const kScreen = "AddShortageDialog";

bool validValue(const QString &trimmed)
{
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    return !trimmed.isEmpty() && !zeros.match(trimmed).hasMatch() && !trimmed.endsWith(u'.');
}
} // namespace

AddShortageDialog::AddShortageDialog(core::ReloadListener listener, const GetShortageArrData &row, QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_shortageId(row.shortageId)
    , m_edit(!row.shortageId.isEmpty())
{
    setObjectName(QString::fromLatin1(kScreen));
    auto *column = new QVBoxLayout(this);
    QToolButton *close = core::ui::buildDialogCard(
        this, column, m_edit ? QStringLiteral("Edit Shortage") : QStringLiteral("Add Shortage"));
    core::PopupFrame::setWindowShare(this, 0.40, 0.40);

    m_value =
        new core::ui::ErrorField(QStringLiteral("shortage"), QStringLiteral("Shortage"),
                                 QStringLiteral("Enter Shortage"), QStringLiteral("Please enter valid shortage"), this);
    m_value->setText(row.name);
    core::LineEditFilter::install(
        m_value->edit(), core::SingleDotFormatter(core::SingleDotFormatter::Variant::TenCharactersTwoDecimals));
    column->addWidget(m_value);
    // While typing, the error pair shows exactly when the text ends with a point.
    connect(m_value->edit(), &QLineEdit::textChanged, this,
            [this](const QString &t) { m_value->setError(!t.isEmpty() && t.endsWith(u'.')); });

    auto *save = core::ui::kindButton(core::ui::ButtonKind::Bar,
                                      m_edit ? QStringLiteral("Update Shortage") : QStringLiteral("Add Shortage"),
                                      QStringLiteral("save"), this);
    column->addWidget(save);
    m_loader = core::ui::menuLoaderOver(this);

    // The close icon, the save button and the error icon act on a single tap only.
    core::ui::onSingleTap(close, this, [this] { core::Navigator::of(this)->close(this, false); });
    core::ui::onSingleTap(save, this, [this] { saveItem(); });
    m_value->takeSingleTapsOnly();

    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("saveItem", this, [this] { saveItem(); });
    core::bindIntents(this, kScreen, [this] { saveItem(); });
    QTimer::singleShot(0, m_value->edit(), [e = m_value->edit()] { e->setFocus(); });
}

void AddShortageDialog::saveItem()
{
    // Nothing once a save was taken: a tap still waiting may come before the dialog is gone.
    if (!m_gate.tryEnter())
        return;
    callShortageApiFunction();
}

void AddShortageDialog::callShortageApiFunction()
{
    const QString value = m_value->text().trimmed();
    if (!validValue(value)) {
        m_value->setError(true);
        m_gate.release();
        return;
    }
    const core::SaveLook look = core::SaveLook::own(m_loader);
    if (m_edit) {
        EditShortageRequestModel model;
        model.session = ItemSession::fromPreferences();
        model.name = value;
        model.shortageId = m_shortageId;
        core::sendSave<EditShortageResponseModel>(this, model.getMapData(), m_gate, look,
                                                  core::closing(this, m_listener), core::SaveEnd::Finish);
        return;
    }
    AddShortageRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.name = value;
    core::sendSave<AddShortageResponseModel>(this, model.getMapData(), m_gate, look, core::closing(this, m_listener),
                                             core::SaveEnd::Finish);
}

} // namespace items
