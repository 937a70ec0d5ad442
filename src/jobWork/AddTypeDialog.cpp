#include "jobWork/AddTypeDialog.h"

#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/buttons/SingleTap.h"
#include "jobWork/JobWorkModels.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace jobWork {

bool AddTypeDialog::validName(const QString &trimmed)
{
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    return !trimmed.isEmpty() && !zeros.match(trimmed).hasMatch() && !trimmed.endsWith(u'.');
}

AddTypeDialog::AddTypeDialog(const Texts &texts, std::function<void()> backToShortageList, QWidget *parent)
    : QWidget(parent)
    , m_texts(texts)
    , m_backToShortageList(std::move(backToShortageList))
{
    setObjectName(QString::fromLatin1(texts.screen));
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("card"));
    auto *column = new QVBoxLayout(card);
    QToolButton *close = core::ui::buildDialogCard(card, column, texts.title);
    core::ui::centreOnPage(this, card, 0.40, 0.40);
    m_name = new core::ui::ErrorField(QStringLiteral("name"), texts.label, texts.hint, texts.error, card);
    column->addWidget(m_name);
    // While typing, the error shows exactly when the text ends with a full stop.
    connect(m_name->edit(), &QLineEdit::textChanged, this,
            [this](const QString &t) { m_name->setError(!t.isEmpty() && t.endsWith(u'.')); });
    auto *save = core::ui::kindButton(core::ui::ButtonKind::Bar, texts.title, QStringLiteral("save"), card);
    column->addWidget(save);

    // The cross, the error icon and the button take single taps only; Enter and Ctrl+S save at once.
    core::ui::onSingleTap(close, this, [this] { core::Navigator::of(this)->close(this, false); });
    m_name->takeSingleTapsOnly();
    core::ui::onSingleTap(save, this, [this] { saveItem(); });
    auto &keys = core::ScreenShortcutHandler::forScreen(texts.screen);
    keys.attach(this);
    keys.bind("saveItem", this, [this] { saveItem(); });
    core::bindIntents(this, texts.screen, [this] { saveItem(); });
    QTimer::singleShot(0, m_name->edit(), [e = m_name->edit()] { e->setFocus(); });
}

void AddTypeDialog::saveItem()
{
    if (!m_gate.tryEnter())
        return;
    const QString name = m_name->text().trimmed();
    if (!validName(name)) {
        m_name->setError(true);
        m_gate.release();
        return;
    }
    AddTypeRequestModel model{core::Session::fromPreferences(), m_texts.option, name, m_texts.modelName};
    m_texts.post(*this, model.getMapData());
}

template <class M>
void AddTypeDialog::postAs(AddTypeDialog &dialog, const core::FormMap &form)
{
    // The picker closes this page: a tap still waiting sends nothing more.
    core::sendSave<M>(
        &dialog, form, dialog.m_gate, core::SaveLook::shared(),
        [d = &dialog] {
            if (d->m_backToShortageList)
                d->m_backToShortageList();
        },
        core::SaveEnd::Finish);
}

AddIssueTypeDialog::AddIssueTypeDialog(std::function<void()> backToShortageList, QWidget *parent)
    : AddTypeDialog({"AddIssueTypeDialog", QStringLiteral("Add Issue Type"), QStringLiteral("Issue Type Name"),
                     QStringLiteral("Enter Issue Type"), QStringLiteral("Please enter valid Issue Type"),
                     QStringLiteral("addBootaCuttingReceiveIssueType"), QStringLiteral("AddIssueTypeRequestModel"),
                     &postAs<AddIssueTypeResponseModel>},
                    std::move(backToShortageList), parent)
{}

AddJobWorkTypeDialog::AddJobWorkTypeDialog(std::function<void()> backToShortageList, QWidget *parent)
    : AddTypeDialog({"AddJobWorkTypeDialog", QStringLiteral("Add Job Work Type"), QStringLiteral("Job Work Type Name"),
                     QStringLiteral("Enter Job Work Type"), QStringLiteral("Please enter valid Job Work Type"),
                     QStringLiteral("addJobWorkTypeMaster"), QStringLiteral("AddJobWorkTypeRequestModel"),
                     &postAs<AddJobWorkTypeResponseModel>},
                    std::move(backToShortageList), parent)
{}

} // namespace jobWork
