/*
 * Holds the two cells a user types into, the small builders for labels, figures and rows, and the
 * frame that surrounds them. A typed cell keeps its error as two flags, one for the icon and one
 * for the message. Edits, caret moves and taps on the icon change the flags and emit changed(),
 * but nothing is drawn until showState is called. The description cell updates its counter itself
 * and emits changed() as well. Builders that take no parent return a widget without one, which the
 * caller must place in a layout or give a parent. The frame sends focus changes through one
 * handler that reads an optional share from the field.
 */
#include "core/ui/pages/FormulaParts.h"
#include "core/ui/theme/FieldLook.h"

#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/text/PlainTextEditFilter.h"
#include "core/text/Util.h"
#include "core/ui/dialogs/CommonWidget.h"
#include "core/ui/fields/FigureEdit.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/SizeConfig.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/theme/WindowShare.h"
#include "core/ui/lists/ScrollAreas.h"

#include <QApplication>
#include <QColor>
#include <QFrame>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::ui::parts {

namespace {

// The shares of the window's height that the title bar and the save bar (or its empty room) take.
constexpr double kTitleShare = 0.12;
constexpr double kFootShare = 0.10;

} // namespace

// ---- typed field

InputCell::InputCell(const Spec &shape, const core::InputFormatter &filter, QWidget *parent)
    : QWidget(parent)
    , m_spec(shape)
{
    auto *column = labelledColumn(this, shape.label);
    auto *box = new QWidget(this);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    m_edit = new QLineEdit(box);
    m_edit->setObjectName(shape.key);
    core::ui::setFieldLook(m_edit);
    m_edit->setPlaceholderText(shape.hint);
    // The filter is installed before the signals below are connected and before any text is filled
    // in.
    core::LineEditFilter::install(m_edit, filter);
    m_icon = new QToolButton(box);
    m_icon->setObjectName(shape.key + QStringLiteral("_errorIcon"));
    // Without focus of its own the icon can be tapped while the caret stays in the field.
    m_icon->setFocusPolicy(Qt::NoFocus);
    m_icon->setAutoRaise(true);
    core::ui::setIconButton(m_icon, QStringLiteral("error"), ui::colour(ui::Colour::Error),
                            tr("Show or hide the error"), 20);
    // Hidden explicitly, so showing the cell does not bring the icon up; showState decides that.
    m_icon->hide();
    line->addWidget(m_edit, 1);
    line->addWidget(m_icon);
    column->addWidget(box);
    m_tag = core::ui::CommonWidget::errorTag(m_edit, shape.key + QStringLiteral("_error"));

    connect(m_edit, &QLineEdit::textChanged, this, [this] { onTextChanged(); });
    // Qt reports a typed character twice, first as a text change and then as a caret move, so
    // onCaretMoved has to tell the two kinds of move apart.
    connect(m_edit, &QLineEdit::cursorPositionChanged, this, [this](int, int caret) { onCaretMoved(caret); });
    auto toggle = [this] {
        // Only the message flag flips. The icon keeps its own flag, so a message that was put away
        // can be brought back by a second tap.
        m_textFlag = !m_textFlag;
        Q_EMIT changed();
    };
    core::ui::onClick(m_icon, this, shape.singleTapIcon, toggle);
}

QString InputCell::trimmed() const
{
    return m_edit->text().trimmed();
}

// setText emits textChanged before it returns, so the flag is up while onTextChanged runs and the
// check for a trailing point is skipped. The rest of that method still runs: filled text that is
// not blank clears an error when the spec has a listener.
void InputCell::fill(const QString &text)
{
    m_filling = true;
    m_edit->setText(text);
    m_filling = false;
}

// Judges the trimmed text and changes no flag; showing a failure takes setError and then
// showState. For Complete, "12.5" passes while "12." and an empty field fail.
bool InputCell::passes() const
{
    const QString t = trimmed();
    switch (m_spec.check) {
    case Check::Name:
        return core::Util::isFullNameValid(t);
    case Check::NotEmpty:
        return !t.isEmpty();
    case Check::Complete:
        return !t.isEmpty() && !t.endsWith(u'.');
    case Check::None:
        return true;
    }
    // Reached only by a value that the switch does not list; such a field counts as passing.
    return true;
}

// Sets both flags together, so a new error opens its message even if the user had put the last one
// away. It draws nothing and emits nothing.
void InputCell::setError(bool on)
{
    m_iconFlag = on;
    m_textFlag = on;
}

void InputCell::showState()
{
    m_icon->setVisible(m_iconFlag);
    // The message is picked at drawing time from what the box holds now, so it can change between
    // two calls while the error stays on.
    core::ui::CommonWidget::showErrorTag(m_tag, m_textFlag,
                                         m_edit->text().isEmpty() ? m_spec.emptyMessage : m_spec.invalidMessage);
}

void InputCell::onTextChanged()
{
    // Remembers where the edit left the caret. Typing "5" after "12" puts it at 3, and the caret
    // signal that follows also says 3, so onCaretMoved takes it for the echo of this edit.
    m_echoCaret = m_edit->cursorPosition();
    m_echoPending = true;
    const QString t = m_edit->text();
    // A field that holds something again loses its error; a number typed with a trailing
    // point is marked at once.
    if (m_spec.listener && !t.trimmed().isEmpty())
        setError(false);
    // Runs after the listener's reset on purpose: for "12." the reset clears the error and this
    // sets it again, while the other order would lose the mark. Typing on to "12.5", or emptying
    // the field, takes the mark away.
    if (!m_filling && m_spec.pointCheck)
        setError(!t.isEmpty() && t.endsWith(u'.'));
    Q_EMIT changed();
}

void InputCell::onCaretMoved(int caret)
{
    // The caret signal that follows a text change belongs to that change.
    const bool echo = m_echoPending && caret == m_echoCaret;
    // The mark serves one caret signal only. Deleting forward changes the text but leaves the
    // caret where it is, so no echo comes; the next real move lands elsewhere, does not match, and
    // is treated as a move.
    m_echoPending = false;
    // A blank field keeps its error when the caret moves; it takes text to clear it.
    if (echo || !m_spec.listener || trimmed().isEmpty())
        return;
    // changed() goes out only if there was an error to clear, so plain caret moves stay silent.
    if (hasError()) {
        setError(false);
        Q_EMIT changed();
    }
}

// ---- figures and layout

QVBoxLayout *labelledColumn(QWidget *cell, const QString &text)
{
    // The layout installs itself on `cell`, which must not have one yet.
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new QLabel(text, cell));
    return column;
}

QWidget *figureCell(const QString &key, const QString &text, QLineEdit **out)
{
    // The cell has no parent until the caller places it. `out` is written without a check and must
    // not be null.
    auto *cell = new QWidget;
    auto *column = labelledColumn(cell, text);
    auto *box = new core::ui::FigureEdit(cell);
    box->setObjectName(key);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    // A read-only box of the form's fields, its figure in the grey of a value beside its label.
    box->setProperty("figureBox", QStringLiteral("quiet"));
    core::ui::setFieldLook(box);
    core::ui::setReadOnlyFieldBoxLook(box);
    column->addWidget(box);
    *out = box;
    return cell;
}

void setFigureInk(QLineEdit *box)
{
    // Replaces the "quiet" that figureCell stored under the same property name.
    core::ui::setLookProperty(box, "figureBox", QStringLiteral("ink"));
}

void showFigure(QLineEdit *box, const QString &text)
{
    // A figure that stays as it was is not laid out and drawn again.
    if (box->text() != text)
        box->setText(text);
    // setText leaves the caret at the end, which would show the tail of a figure longer than its
    // box; position 0 shows its start.
    if (box->cursorPosition() != 0)
        box->setCursorPosition(0);
}

QWidget *row(QWidget *left, QWidget *right, bool halfWidth)
{
    auto *w = new QWidget;
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    // Equal stretches split what the spacing leaves: in a row 316 pixels wide two cells get (316 -
    // 16) / 2 = 150 each if their contents fit. A lone cell gets 150 with `halfWidth` and all 316
    // without.
    layout->addWidget(left, 1);
    if (right)
        layout->addWidget(right, 1);
    else if (halfWidth)
        // An empty cell, not a stretch: a box layout leaves out the spacing beside a stretch, which
        // would make the half cell wider than the left cell of a two-cell row.
        layout->addWidget(new QWidget(w), 1);
    return w;
}

QWidget *heading(const QString &text)
{
    auto *l = new QLabel(text);
    ui::setTextKind(l, ui::TextKind::Strong);
    return l;
}

QWidget *divider()
{
    auto *w = new QWidget;
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(12, 10, 12, 0);
    // The prefix is needed: a plain divider would name this function, which takes no arguments.
    layout->addWidget(ui::divider(w));
    return w;
}

QLabel *tableCell(const QString &text, QWidget *parent, bool bold)
{
    auto *l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    ui::setCellKind(l, bold ? ui::CellKind::Heading : ui::CellKind::Ruled);
    l->setContentsMargins(6, 6, 6, 6);
    return l;
}

QWidget *titleBar(QWidget *screen, const QString &text, bool singleTapClose)
{
    auto *bar = new QFrame(screen);
    bar->setObjectName(QStringLiteral("titleBar"));
    ui::setFamily(bar, ui::Colour::Teal);
    // A share of the window's height, taller only where its title needs it.
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    core::ui::followWindowShare(bar, 0, kTitleShare, core::ui::ShareFit::AtLeast);
    core::ui::setBarKind(bar, core::ui::BarKind::Curved);
    auto *line = new QHBoxLayout(bar);
    auto *placeholder = new QWidget(bar);
    // Matches the close button's 32 by 32, which keeps the title in the middle of the bar.
    placeholder->setFixedSize(32, 32);
    auto *title = new QLabel(text, bar);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    auto *close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("close"));
    core::ui::setIconButton(close, QStringLiteral("close"), ui::colour(ui::Colour::OnDark), QObject::tr("Close"));
    close->setFixedSize(32, 32);
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    auto closeScreen = [screen] {
        // Looked up at each tap, so the bar may be built before the screen has a navigator.
        if (core::Navigator *nav = core::Navigator::of(screen))
            nav->close(screen);
    };
    core::ui::onClick(close, screen, singleTapClose, closeScreen);
    line->addWidget(placeholder);
    line->addWidget(title, 1);
    line->addWidget(close);
    return bar;
}

QWidget *saveBar(QWidget *parent, const QString &label, QPushButton **button)
{
    auto *bar = new QFrame(parent);
    bar->setObjectName(QStringLiteral("saveBar"));
    ui::setGround(bar, ui::Ground::FootBar);
    // A share of the window's height, taller only where its button needs it.
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    core::ui::followWindowShare(bar, 0, kFootShare, core::ui::ShareFit::AtLeast);
    auto *line = new QHBoxLayout(bar);
    line->setContentsMargins(16, 8, 16, 8);
    auto *save = new QPushButton(label, bar);
    save->setObjectName(QStringLiteral("save"));
    // A tap on the button leaves the focus in the field being edited.
    save->setFocusPolicy(Qt::NoFocus);
    ui::setButtonKind(save, ui::ButtonKind::Bar, ui::colour(ui::Colour::Teal));
    line->addWidget(save);
    *button = save;
    return bar;
}

ScreenFrame screenFrame(QWidget *screen, const QString &title, const QString &saveLabel, bool keepRoom,
                        bool singleTapClose)
{
    ScreenFrame f;
    auto *page = new QVBoxLayout(screen);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // The bars take their shares of the window; the form takes what is left, however tall its
    // content is.
    page->addWidget(titleBar(screen, title, singleTapClose));

    f.body = new QWidget(screen);
    auto *bodyColumn = new QVBoxLayout(f.body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    f.scroll = core::ui::plainScrollArea(f.body);
    f.scroll->setObjectName(QStringLiteral("form"));
    // With its height hint ignored, the form cannot push the bars out of their shares; the stretch
    // of 1 below gives it the rest.
    f.scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto *content = new QWidget(f.scroll);
    f.column = new QVBoxLayout(content);
    f.column->setContentsMargins(16, 12, 16, 12);
    f.column->setSpacing(10);
    f.scroll->setWidget(content);
    const bool withSave = !saveLabel.isEmpty();
    bodyColumn->addWidget(f.scroll, 1);
    // saveBar fills in f.save. In the other two cases it stays null, so a caller must test it
    // before use.
    if (withSave) {
        bodyColumn->addWidget(saveBar(f.body, saveLabel, &f.save));
    } else if (keepRoom) {
        auto *room = new QWidget(f.body);
        room->setObjectName(QStringLiteral("saveBarRoom"));
        room->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Takes the save bar's share although it holds nothing, which keeps the form from growing
        // into that place.
        core::ui::followWindowShare(room, 0, kFootShare);
        bodyColumn->addWidget(room);
    }
    page->addWidget(f.body, 1);

    keepFocusInView(f.scroll, 0.25);
    return f;
}

namespace {
// Shared by setFocusRoom and the focus handler; a different spelling in either would make each
// field fall back to the default share.
const char *const kFocusRoom = "focusRoom";
} // namespace

void setFocusRoom(QWidget *field, double share)
{
    field->setProperty(kFocusRoom, share);
}

void keepFocusInView(QScrollArea *scroll, double share)
{
    // The area is the context object, so the connection goes away with it and the handler does not
    // outlive the pointer it captured.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll, share](QWidget *, QWidget *now) {
        // Skips focus that leaves the application, an area without a page, and widgets outside
        // that page.
        if (!now || !scroll->widget() || !scroll->widget()->isAncestorOf(now))
            return;
        const QVariant own = now->property(kFocusRoom);
        const double room = own.isValid() ? own.toDouble() : share;
        // The window is measured at each focus change, so a resize counts: at a height of 600 a
        // share of 0.25 keeps 150 pixels free.
        scroll->ensureWidgetVisible(now, 0, int(scroll->window()->height() * room));
    });
}

// ---- description

DescriptionCell::DescriptionCell(bool oneLine, QWidget *parent)
    : QWidget(parent)
    , m_oneLine(oneLine)
{
    auto *column = labelledColumn(this, QStringLiteral("Description"));
    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(QStringLiteral("description"));
    m_edit->setPlaceholderText(QStringLiteral("Enter description"));
    // Tab moves on to the next field instead of putting a tab character in the text.
    m_edit->setTabChangesFocus(true);
    core::ui::setFieldBoxLook(m_edit, false);
    // Measured once, when the cell is built: a screen height of 800 gives 120 pixels, while 500
    // would give 75 and is raised to 80.
    m_edit->setMinimumHeight(qMax(80, int(core::ui::SizeConfig::screenHeight * 0.15)));
    // One line of at most 5000 characters, or only the length; an edit past it is refused whole.
    if (m_oneLine)
        core::PlainTextEditFilter::install(m_edit, {core::CustomTextFormatter()});
    else
        core::PlainTextEditFilter::install(
            m_edit, {core::InputFormatter::accepting([](const QString &t) { return t.size() <= limit; })});
    // onChanged writes to m_count, so no text may be set between this connection and the making of
    // the label below.
    connect(m_edit, &QPlainTextEdit::textChanged, this, [this] { onChanged(); });
    column->addWidget(m_edit);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("description_counter"));
    m_count->setAlignment(Qt::AlignRight);
    column->addWidget(m_count);
    // No text change has happened yet, so the first count is written by hand.
    m_count->setText(QStringLiteral("0 / %1").arg(limit));
}

QString DescriptionCell::text() const
{
    return m_edit->toPlainText();
}

void DescriptionCell::fill(const QString &text)
{
    // setPlainText emits textChanged, so the counter and changed() follow without further calls.
    m_edit->setPlainText(text);
}

void DescriptionCell::onChanged()
{
    // size() counts UTF-16 units, as the length check in the constructor does, so a character
    // outside the basic plane, such as most emoji, adds two.
    m_count->setText(QStringLiteral("%1 / %2").arg(m_edit->toPlainText().size()).arg(limit));
    Q_EMIT changed();
}

} // namespace core::ui::parts
