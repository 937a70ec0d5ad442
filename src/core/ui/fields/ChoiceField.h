#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QToolButton;

namespace core::ui {
class ErrorField;
class ScrollingText;

// A choice field: the label, the chosen name (or the placeholder, lighter) in a box with the
// clear icon while something is chosen ("<name>Clear") and a drop-down arrow otherwise (always,
// where the choice cannot be cleared), and
// the error pair of ErrorField. A tap on the box asks for the picker (opened()). The field is
// "<name>Choice". Without a label, the box stands alone (a cell of a table).
class ChoiceField : public QWidget
{
    Q_OBJECT
public:
    ChoiceField(const QString &name, const QString &label, const QString &placeholder, const QString &error,
                QWidget *parent = nullptr);

    void setChoice(const QString &name, const QString &id);
    const QString &chosenName() const { return m_name; }
    const QString &chosenId() const { return m_id; }
    core::ui::ErrorField *field() const { return m_field; }
    void setError(bool on);
    // A locked field shows neither the clear icon nor the arrow and opens nothing.
    void setLocked(bool locked);
    // The box, its clear icon and its error icon act on a single tap only; a double tap on them
    // does nothing.
    void takeSingleTapsOnly();
    // A choice that cannot be cleared from the box: no clear icon; the arrow stands whatever is
    // chosen.
    void setClearable(bool clearable);
    // The chosen name stands whole on its line and scrolls sideways where it is long
    // (core::ui::ScrollingText, "<name>Shown"), instead of being clipped at the end of the box.
    void showNameWhole();

Q_SIGNALS:
    void opened();
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open();
    void clear();

    void showChoice();

    core::ui::ErrorField *m_field;
    QToolButton *m_clear;
    QToolButton *m_arrow;
    core::ui::ScrollingText *m_shown = nullptr;
    QString m_name;
    QString m_id;
    QString m_placeholder;
    bool m_locked = false;
    bool m_clearable = true;
    // The taps of the box and of the clear icon while single taps are asked for; none: at once.
    std::function<void()> m_openTap;
    std::function<void()> m_clearTap;
};

} // namespace core::ui
