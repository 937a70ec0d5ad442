#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QPushButton;

namespace items {

// A modal alert with a title and a row of buttons, opened through core::showSafeDialog (a tap
// beside it does not close it). Every button closes it and hands its index to `onChosen`; Enter
// presses the focused button. Buttons are named "alertButton_<i>", the title "alertTitle".
class ChoiceAlert : public QWidget
{
    Q_OBJECT
public:
    static void open(QWidget *context, const QString &title, const QStringList &buttons, int focused,
                     std::function<void(int index)> onChosen);

    ChoiceAlert(const QString &title, const QStringList &buttons, int focused, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QList<QPushButton *> m_buttons;
    int m_focused;
};

// The confirmation before a record is deleted (DeleteItemNameDialog): `onConfirmed` runs on its
// Ok or Enter only, while `context` still exists, and the dialog then closes with true.
void confirmDelete(QWidget *context, std::function<void()> onConfirmed);

} // namespace items
