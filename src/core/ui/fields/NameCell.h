#pragma once

#include <QPushButton>
#include <QString>

namespace core::ui {
class ElidedLabel;

// A cell of a table's row that shows a name from data and opens a picker on a tap (a row's
// machine, its serial number): a ruled cell that takes the width its column gives it, whatever the
// name's length, and shows the name on at most `maxLines` lines, the last cut with an ellipsis
// where more follows (an "&" in it is a character, never a shortcut's mark). name() is the whole
// name, also the cell's accessible name. While it shows its placeholder the text is the hint's.
class NameCell : public QPushButton
{
public:
    explicit NameCell(int maxLines, QWidget *parent = nullptr);

    // Shows `name`, or `placeholder` while the name is empty.
    void showName(const QString &name, const QString &placeholder);
    const QString &name() const { return m_name; }

    // As narrow as its column makes it: the name is cut to the width it is given.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QString m_name;
    QString m_shown;
    int m_maxLines;
};

// A cell that shows a saved value the user cannot change there (CellKind::ReadOnly, in the ink of
// a value): the value centred on at most `maxLines` lines, the last cut with an ellipsis where more
// follows, in the width its column gives it. It takes no taps and no focus.
core::ui::ElidedLabel *readOnlyCell(const QString &text, int maxLines, QWidget *parent = nullptr);

} // namespace core::ui
