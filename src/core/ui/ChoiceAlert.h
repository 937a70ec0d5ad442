#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace core {

// A modal alert with a title, an optional text under it and a row of buttons, opened through
// core::showSafeDialog (a tap beside it closes it only when `outsideCloses`; `onChosen` then
// hears nothing). Every button closes it and hands its index to `onChosen`; Enter presses the
// focused button. Buttons are named "alertButton_<i>", the title "alertTitle", the text
// "alertText".
class ChoiceAlert : public QWidget
{
    Q_OBJECT
public:
    static void open(QWidget *context, const QString &title, const QStringList &buttons, int focused,
                     std::function<void(int index)> onChosen, const QString &text = {}, bool outsideCloses = false);

    ChoiceAlert(const QString &title, const QStringList &buttons, int focused, QWidget *parent = nullptr);
    // The text under the title; none while empty.
    void setText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_text;
    QList<QPushButton *> m_buttons;
    int m_focused;
};

// The confirmation before a record is deleted (DeleteItemNameDialog): `onConfirmed` runs on its
// Ok or Enter only, while `context` still exists, and the dialog then closes with true.
void confirmDelete(QWidget *context, std::function<void()> onConfirmed);

} // namespace core
