#pragma once

#include "core/text/InputFormatter.h"

#include <QString>
#include <QWidget>
#include <string_view>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The pieces every costing formula form is built from: typed fields with their error pair,
// figure boxes, headings, dividers, two-field rows, the description with its counter, the
// title bar and the save bar.
namespace core::ui::parts {

// What a save demands of a typed field.
enum class Check {
    Name,     // Util::isFullNameValid of the trimmed text
    NotEmpty, // a trimmed text that is not empty (a trailing point passes)
    Complete, // not empty and no trailing point
    None,     // not checked
};

// What a typed field takes: a name, a number, or a percentage.
enum class Rule { Name, Number, Percent };

// One typed field of a form's table: its key, label, rule, save check and two messages, and
// whether the edit screen's field has the listener of InputCell::Spec. What else differs is
// said by the modifiers: the edit screen's invalid message, no point check on the create screen,
// the share of the window kept free under the field when it takes the focus (setFocusRoom).
struct FieldRow
{
    const char *key;
    const char *label;
    Rule rule;
    Check check;
    const char *emptyMessage;
    const char *invalidMessage;
    bool editListener = true;
    const char *editInvalidMessage = nullptr; // null: as on the create screen
    bool createPointCheck = true;
    double focusRoom = 0.0; // 0: the frame's own share

    constexpr FieldRow invalidOnEdit(const char *message) const { return with(&FieldRow::editInvalidMessage, message); }
    constexpr FieldRow noPointCheckOnCreate() const { return with(&FieldRow::createPointCheck, false); }
    constexpr FieldRow room(double share) const { return with(&FieldRow::focusRoom, share); }
    constexpr FieldRow labelled(const char *text) const { return with(&FieldRow::label, text); }
    constexpr FieldRow checked(Check how) const { return with(&FieldRow::check, how); }
    constexpr FieldRow noEditListener() const { return with(&FieldRow::editListener, false); }

    template <class T>
    constexpr FieldRow with(T FieldRow::*member, T value) const
    {
        FieldRow r = *this;
        r.*member = value;
        return r;
    }
};

// The fields the costing formulas share, as most of them have them.
inline constexpr FieldRow costingFields[] = {
    {"name", "Name", Rule::Name, Check::Name, "Enter name", "Enter valid name"},
    {"machine_rpm", "Machine RPM", Rule::Number, Check::Complete, "Enter machine RPM", "Enter valid machine RPM"},
    {"running_rpm", "Running RPM", Rule::Number, Check::Complete, "Enter running RPM", "Enter valid running RPM"},
    {"efficiency", "Efficiency", Rule::Percent, Check::NotEmpty, "Enter efficiency", "Enter valid efficiency"},
    {"warp_wt_end", "WARP WT END", Rule::Number, Check::Complete, "Enter warp wt end", "Enter valid warp wt end"},
    {"warp_wt_denier", "WARP WT DENIER", Rule::Number, Check::Complete, "Enter warp wt denier",
     "Enter valid warp wt denier"},
    {"warp_wastage", "WARP WASTAGE %", Rule::Percent, Check::Complete, "Enter warp wastage",
     "Enter valid warp wastage"},
    {"warp_yarn_rate", "WARP Yarn Rate", Rule::Number, Check::Complete, "Enter warp yarn rate",
     "Enter valid warp yarn rate"},
    {"warping_charges", "Warping Charges", Rule::Number, Check::Complete, "Enter costing charges",
     "Enter valid costing charges"},
    {"pick_charges_in_percent", "Pick Chg 100%", Rule::Percent, Check::Complete, "Enter pick charges",
     "Enter valid pick charges"},
    {"expected_profit", "Expected Profit", Rule::Number, Check::Complete, "Enter expected profit",
     "Enter valid expected profit"},
};

// The shared field `key` of costingFields (a key it lacks does not compile).
constexpr FieldRow costingField(std::string_view key)
{
    for (const FieldRow &row : costingFields) {
        if (std::string_view(row.key) == key)
            return row;
    }
    throw "no costing field of that key";
}

// A labelled one-line field with its error pair: the red icon at the right end of the box (icon
// flag) and the message tag under it (message flag). The message reads `emptyMessage` while the
// field is empty and `invalidMessage` otherwise. With `listener`, once the trimmed text is not
// empty, any change of the text (a filled one too) or a caret move clears the pair; with
// `pointCheck`, an edit of the user leaves the pair set exactly while the text ends with a point.
// A field with neither keeps its pair until a save check or the form changes it. A tap on the
// icon turns the message over; it shows at the next refresh.
//
// Object names: the line edit is `key`, the icon `key + "_errorIcon"`, the tag `key + "_error"`.
class InputCell : public QWidget
{
    Q_OBJECT
public:
    struct Spec
    {
        QString key;
        QString label;
        QString hint;
        QString emptyMessage;
        QString invalidMessage;
        Check check = Check::Complete;
        bool pointCheck = true;
        bool listener = true;
        bool singleTapIcon = false; // the error icon acts on a single tap only
    };

    InputCell(const Spec &shape, const core::InputFormatter &filter, QWidget *parent = nullptr);

    const QString &key() const { return m_spec.key; }
    QLineEdit *edit() const { return m_edit; }
    QString trimmed() const;
    // Puts a stored text in (unfiltered; marks nothing).
    void fill(const QString &text);

    // True when the text passes the field's save check.
    bool passes() const;
    void setError(bool on);
    bool hasError() const { return m_iconFlag || m_textFlag; }
    // Shows the flags and the message for the current text.
    void showState();

Q_SIGNALS:
    // After every change of the field's text or flags: the form works its figures out anew.
    void changed();

private:
    void onTextChanged();
    void onCaretMoved(int caret);

    Spec m_spec;
    QLineEdit *m_edit;
    QToolButton *m_icon;
    QWidget *m_tag;
    bool m_iconFlag = false;
    bool m_textFlag = false;
    bool m_filling = false;
    // The caret position a text change left, so its own caret signal is told from a caret move.
    int m_echoCaret = -1;
    bool m_echoPending = false;
};

// A labelled read-only figure box named `key`; `*box` receives the box.
QWidget *figureCell(const QString &key, const QString &label, QLineEdit **box);
// Writes a figure box's text in the window's ink rather than the figures' grey.
void setFigureInk(QLineEdit *box);
// Shows `text` in a figure box from its start.
void showFigure(QLineEdit *box, const QString &text);
// The column of a form cell: the label `text`, and under it what the caller adds.
QVBoxLayout *labelledColumn(QWidget *cell, const QString &text);
// Two cells side by side sharing the row; one cell takes it whole, or half with `halfWidth`.
QWidget *row(QWidget *left, QWidget *right = nullptr, bool halfWidth = false);
QWidget *heading(const QString &text);
QWidget *divider();
// A bold centred table cell with a thin border.
QLabel *tableCell(const QString &text, QWidget *parent, bool bold = false);

// The title bar: the title centred, a close button at the right that closes `screen` without a
// value (on a single tap only with `singleTapClose`), and an empty place of the same size at the left.
// It is 12 % of the window's height tall, taller only where its title needs it.
QWidget *titleBar(QWidget *screen, const QString &title, bool singleTapClose = false);
// The bar under the form with its one button, named "saveBar" and "save": 10 % of the window's
// height tall, taller only where its button needs it.
QWidget *saveBar(QWidget *parent, const QString &label, QPushButton **button);

// Whenever a field inside `scroll` takes the focus, the area scrolls it into view with `share`
// of the window's height free below it, or the field's own share (setFocusRoom).
void keepFocusInView(QScrollArea *scroll, double share);
// The share of the window's height that keepFocusInView leaves free below `field`.
void setFocusRoom(QWidget *field, double share);

// The frame of a formula screen: the title bar over a body of the scrolling form ("form") and,
// with a `saveLabel`, the save bar under it. Without one, `keepRoom` leaves the bar's room empty
// ("saveBarRoom"); otherwise the form takes it. The bars keep their shares of the window whatever
// the form holds. A field taking the focus is scrolled into view with a quarter of
// the window free below it (keepFocusInView).
struct ScreenFrame
{
    QWidget *body = nullptr; // the form and the save bar: what the loader covers
    QScrollArea *scroll = nullptr;
    QVBoxLayout *column = nullptr; // the form's sections go here
    QPushButton *save = nullptr;   // null without a save bar
};
ScreenFrame screenFrame(QWidget *screen, const QString &title, const QString &saveLabel, bool keepRoom,
                        bool singleTapClose = false);

// The description: several lines, at most 5000 characters counted under the box
// ("n / 5000"); with `oneLine` it refuses line breaks. An edit that breaks the rule is undone
// as a whole; a filled text is shown whole. Object names "description" and "description_counter".
class DescriptionCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr int limit = 5000;

    explicit DescriptionCell(bool oneLine, QWidget *parent = nullptr);
    QPlainTextEdit *edit() const { return m_edit; }
    QString text() const;
    void fill(const QString &text);

Q_SIGNALS:
    void changed();

private:
    void onChanged();

    bool m_oneLine;
    QPlainTextEdit *m_edit;
    QLabel *m_count;
};

} // namespace core::ui::parts
