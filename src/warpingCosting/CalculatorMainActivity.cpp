/*
 * Draws the calculator's page and feeds it from two sources, the on-screen keys and the keyboard.
 * Both are reduced to the same key texts and go to the engine, which holds all the state; the
 * labels are then filled again from it. Backspace is the exception, as it has no on-screen key and
 * its own engine call. The page keeps the keyboard focus itself, so its buttons must not take it.
 */
#include "warpingCosting/CalculatorMainActivity.h"

#include "core/nav/Navigator.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookKinds.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace warpingCosting {

namespace {

// A marker between keyFor() and keyPressEvent(), not a key text that the engine's press() knows.
const QString kBackspace = QStringLiteral("Backspace");

// A round key of the calculator's kind `kind`. Its label is a text of its own over the button (the
// keys' signs are the calculator's content, not icons).
QPushButton *key(const QString &label, core::ui::CalculatorKey kind, QWidget *parent, bool wide = false)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QStringLiteral("key_") + label);
    // The constructor reads this property back and sends it to the engine, so the label has to be
    // exactly the text that press() compares with.
    b->setProperty("key", label);
    b->setToolTip(label);
    b->setAccessibleName(label);
    // A click must not move the focus to the button, or the keys typed next would go there first
    // instead of to the page.
    b->setFocusPolicy(Qt::NoFocus);
    // The wide form is for a row that has three keys where the others have four.
    b->setFixedSize(wide ? 144 : 70, 70);
    core::ui::setCalculatorKey(b, kind);
    auto *text = new QLabel(label, b);
    text->setObjectName(QStringLiteral("keyLabel"));
    // The label lies on top of the button. Without this attribute it would be the widget under the
    // mouse, and the button would miss presses on its sign.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *line = new QHBoxLayout(b);
    line->setContentsMargins(wide ? 28 : 0, 0, 0, 0);
    line->addWidget(text, 0, wide ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    return b;
}

} // namespace

CalculatorMainActivity::CalculatorMainActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CalculatorMainActivity"));
    // The page has to accept focus for keyPressEvent() to be called; showEvent() then asks for it.
    setFocusPolicy(Qt::StrongFocus);
    // The calculator's own dark page, keys and display, from the theme.
    core::ui::setPanel(this, core::ui::Panel::Calculator);

    auto *outer = new QHBoxLayout(this);
    outer->addStretch(1);
    auto *columnHolder = new QWidget(this);
    // The calculator keeps this width in any window, and the equal stretches on both sides hold it
    // in the middle.
    columnHolder->setFixedWidth(380);
    outer->addWidget(columnHolder);
    outer->addStretch(1);
    auto *column = new QVBoxLayout(columnHolder);
    column->setContentsMargins(0, 8, 0, 8);

    auto *back = new QToolButton(columnHolder);
    back->setObjectName(QStringLiteral("backButton"));
    back->setAutoRaise(true);
    back->setFocusPolicy(Qt::NoFocus);
    core::ui::setIconButton(back, QStringLiteral("arrow_back"), core::ui::colour(core::ui::Colour::OnDark),
                            QStringLiteral("Back"), 24);
    connect(back, &QToolButton::clicked, this, [this] {
        if (core::Navigator *nav = core::Navigator::of(this))
            nav->close(this);
    });
    column->addWidget(back, 0, Qt::AlignLeft);
    // Takes up the spare height, so the display and the pad sit at the bottom while the back
    // button stays at the top.
    column->addStretch(1);

    m_expression = new QLabel(columnHolder);
    m_expression->setObjectName(QStringLiteral("expression"));
    m_expression->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    column->addWidget(m_expression);
    m_display = new QLabel(columnHolder);
    m_display->setObjectName(QStringLiteral("display"));
    m_display->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    column->addWidget(m_display);

    using Key = core::ui::CalculatorKey;
    const Key function = Key::Function, operation = Key::Operator, digit = Key::Digit;
    struct K
    {
        const char *label;
        const Key *kind;
    };
    // The labels are UTF-8 because "÷" and "×" lie outside ASCII. They are converted with
    // fromUtf8() below so that they equal the engine's operator texts; a Latin-1 conversion would
    // turn each into two characters. The kinds are pointers to the local constants above, so this
    // table must not outlive the constructor.
    const QList<QList<K>> rows{
        {{"C", &function}, {"+/-", &function}, {"%", &function}, {"÷", &operation}},
        {{"7", &digit}, {"8", &digit}, {"9", &digit}, {"×", &operation}},
        {{"4", &digit}, {"5", &digit}, {"6", &digit}, {"-", &operation}},
        {{"1", &digit}, {"2", &digit}, {"3", &digit}, {"+", &operation}},
    };
    auto *pad = new QVBoxLayout;
    pad->setContentsMargins(8, 8, 8, 8);
    pad->setSpacing(10);
    auto addRow = [&](const QList<QPushButton *> &keys) {
        auto *line = new QHBoxLayout;
        for (QPushButton *b : keys) {
            // A copy of the text goes into the lambda, so the click does not depend on the loop
            // variable.
            const QString label = b->property("key").toString();
            connect(b, &QPushButton::clicked, this, [this, label] { onButtonPressed(label); });
            line->addWidget(b);
        }
        pad->addLayout(line);
    };
    for (const auto &row : rows) {
        QList<QPushButton *> keys;
        for (const K &k : row)
            keys << key(QString::fromUtf8(k.label), *k.kind, columnHolder);
        addRow(keys);
    }
    addRow({key(QStringLiteral("0"), digit, columnHolder, true), key(QStringLiteral("."), digit, columnHolder),
            key(QStringLiteral("="), operation, columnHolder)});
    column->addLayout(pad);
    // Shows the engine's starting state, "0" with an empty expression, before a key is pressed.
    refresh();
}

// Translates a keyboard key into the text of a calculator key, or into an empty string when it has
// none. The comma counts as the decimal point, and "/" becomes "÷". "C" and "+/-" have no key here
// and are reached with the mouse.
QString CalculatorMainActivity::keyFor(int key, const QString &text)
{
    switch (key) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("=");
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return QStringLiteral(".");
    case Qt::Key_Percent:
        return QStringLiteral("%");
    case Qt::Key_Plus:
        return QStringLiteral("+");
    case Qt::Key_Minus:
        return QStringLiteral("-");
    case Qt::Key_Slash:
        return QStringLiteral("÷");
    default:
        break;
    }
    // The multiplication sign is recognised by the typed character and not by the key code.
    if (text == QLatin1String("*"))
        return QStringLiteral("×");
    // Qt numbers the digit keys in sequence, so the distance from Key_0 is the digit: Key_7 gives
    // 7 and with it the character '7'.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    return {};
}

void CalculatorMainActivity::keyPressEvent(QKeyEvent *event)
{
    const QString k = keyFor(event->key(), event->text());
    if (k.isEmpty()) {
        // The base class leaves an unhandled key event ignored, so it can travel on to the parent
        // widget, for example for a shortcut handled there.
        QWidget::keyPressEvent(event);
        return;
    }
    if (k == kBackspace) {
        m_engine.backspace();
        refresh();
    } else {
        onButtonPressed(k);
    }
    event->accept();
}

// Takes the focus at each showing, so typing works without a click first, also when the page is
// shown again later.
void CalculatorMainActivity::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setFocus();
}

// Mouse clicks and keyboard keys meet here, so a key behaves the same from either source.
void CalculatorMainActivity::onButtonPressed(const QString &label)
{
    m_engine.press(label);
    refresh();
}

// The engine sends no signal when it changes. Any call that alters it must be followed by this
// one, or the labels keep the old text.
void CalculatorMainActivity::refresh()
{
    m_expression->setText(m_engine.expression());
    m_display->setText(m_engine.display());
}

} // namespace warpingCosting
