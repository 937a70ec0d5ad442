#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace core::ui {

// A modal alert with a bold title, an optional text under it and a row of buttons, opened
// through core::ui::showSafeDialog (a tap beside it closes it only when `outsideCloses`; `onChosen`
// then hears nothing). Every button closes it and hands its index to `onChosen`; the button
// `focused` holds the keyboard focus when it opens, and Enter presses the focused button. The
// alert is named "choiceAlert", its buttons "alertButton_<i>", the title "title", the text
// "alertText".
class ChoiceAlert : public QWidget
{
    Q_OBJECT
public:
    static void open(QWidget *context, const QString &title, const QStringList &buttons, int focused,
                     std::function<void(int index)> onChosen, const QString &text = {}, bool outsideCloses = false);

    // A notice with a title, a text and "OK" alone, which a tap beside it does not close.
    static void inform(QWidget *context, const QString &title, const QString &text);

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

} // namespace core::ui
