#pragma once

#include <QPushButton>
#include <QString>

class QToolButton;

namespace core::ui {

// A cell of a table's row that opens a picker (a beam's quality, a feeder's colour): in the box
// of a field (setFieldButtonLook), the chosen name, or the placeholder in a lighter colour with a
// drop-down arrow while nothing is chosen. Once a name is shown, a clear icon stands at the box's
// right end; a tap on it emits cleared() and leaves it to the owner to show what is left. A tap
// on the rest of the box is the button's own click, which opens the picker.
class PickerCell : public QPushButton
{
    Q_OBJECT
public:
    explicit PickerCell(const QString &placeholder, QWidget *parent = nullptr);

    // Shows `name`, or the placeholder when it is empty.
    void showChoice(const QString &name);
    // The clear icon, named by the owner ("<name>Clear").
    QToolButton *clearButton() const { return m_clear; }

Q_SIGNALS:
    void cleared();

private:
    QString m_placeholder;
    QToolButton *m_clear;
};

} // namespace core::ui
