/*
 * Builds a small alert whose buttons close it through the navigator with their index as the value.
 * That value comes back to the handler given to showSafeDialog, which passes it to the caller, so
 * the buttons never call the caller themselves. The delete confirmation at the end uses
 * ConfirmationDialog instead and closes it from its own callback.
 */
#include "core/ui/dialogs/ChoiceAlert.h"

#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "core/ui/dialogs/DialogCard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace core::ui {

void ChoiceAlert::open(QWidget *context, const QString &title, const QStringList &buttons, int focused,
                       std::function<void(int)> onChosen, const QString &text, bool outsideCloses)
{
    auto *alert = new ChoiceAlert(title, buttons, focused);
    alert->setText(text);
    core::ui::showSafeDialog(context, alert, outsideCloses, [onChosen = std::move(onChosen)](const QVariant &v) {
        // A close without a value gives an invalid QVariant and is not reported; the first
        // button's 0 is valid, so the two stay distinct.
        if (onChosen && v.isValid())
            onChosen(v.toInt());
    });
}

void ChoiceAlert::inform(QWidget *context, const QString &title, const QString &text)
{
    open(context, title, {QStringLiteral("OK")}, 0, {}, text);
}

ChoiceAlert::ChoiceAlert(const QString &title, const QStringList &buttons, int focused, QWidget *parent)
    : QWidget(parent)
    , m_focused(focused)
{
    setObjectName(QStringLiteral("choiceAlert"));
    setDialogKind(this, DialogKind::Alert);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    auto *label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("title"));
    label->setWordWrap(true);
    column->addWidget(label);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("alertText"));
    m_text->setWordWrap(true);
    // Hidden until setText gets a non-empty text, so an alert with a title alone leaves no gap.
    m_text->hide();
    column->addWidget(m_text);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (int i = 0; i < buttons.size(); ++i) {
        auto *b = core::ui::kindButton(core::ui::ButtonKind::Text, buttons.at(i),
                                       QStringLiteral("alertButton_%1").arg(i), this);
        connect(b, &QPushButton::clicked, this, [this, i] { core::Navigator::of(this)->close(this, i); });
        row->addWidget(b);
        m_buttons.append(b);
    }
    column->addLayout(row);
    setMinimumWidth(360);
}

void ChoiceAlert::setText(const QString &text)
{
    m_text->setText(text);
    m_text->setVisible(!text.isEmpty());
}

void ChoiceAlert::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Outside a QDialog a push button does not answer Enter by itself, so the key is turned
        // into a click here. With no button focused it goes on to the base class.
        for (QPushButton *b : std::as_const(m_buttons)) {
            if (b->hasFocus()) {
                b->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void ChoiceAlert::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // An index out of range, such as -1, sets no focus. The zero timer waits until the show event
    // has been handled, and the button as its context drops the call if the button is deleted
    // first.
    if (m_focused >= 0 && m_focused < m_buttons.size())
        QTimer::singleShot(0, m_buttons.at(m_focused), [b = m_buttons.at(m_focused)] { b->setFocus(); });
}

void confirmDelete(QWidget *context, std::function<void()> onConfirmed)
{
    // The callback must exist before the dialog it closes, so both share this holder, which is
    // filled once the dialog is made. It does not own the dialog.
    auto holder = std::make_shared<QPointer<core::ui::ConfirmationDialog>>();
    auto *dialog = new core::ui::ConfirmationDialog(
        core::ui::deleteItemNameDialogRow, context,
        [holder, owner = QPointer<QWidget>(context), onConfirmed = std::move(onConfirmed)]() {
            if (owner && onConfirmed)
                onConfirmed();
            // Checked only after onConfirmed has run, since that may already have destroyed the
            // dialog; the QPointer is then null.
            if (*holder)
                (*holder)->closeConfirmed();
        });
    *holder = dialog;
    dialog->openOver(context);
}

} // namespace core::ui
