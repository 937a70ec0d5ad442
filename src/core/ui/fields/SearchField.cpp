/*
 * Wraps a line edit and a clear icon into a search box that reports what the user types, at once
 * or after a pause. Typing goes through the timer, where there is one, to searchSettled(); a tap
 * on the clear icon only emits clearTapped() and leaves the text alone. The box also fits itself
 * to its place: keepRoom() looks at its ancestors and sets the margin, the height and the dark
 * ground. Every change of ground redraws the icons, as their colours depend on it.
 */
#include "core/ui/fields/SearchField.h"

#include "core/app/Durations.h"
#include "core/nav/PopupFrame.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/HintColour.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <QToolButton>

namespace core::ui {

namespace {

// The icons and the hint of `bar` in the theme's colours for its ground; the clear icon
// transparent while faint.
void drawIcons(QWidget *bar, QToolButton *clear, bool faint, SearchField::Ground ground)
{
    const bool dark = ground == SearchField::Ground::Dark;
    const QColor ink = ui::colour(dark ? ui::Colour::HintOnDark : ui::Colour::Icon);
    setIconLabel(bar->findChild<QLabel *>(QStringLiteral("searchIcon")), QStringLiteral("search"), ink, 20);
    // Transparent ink leaves the button in the row, so the edit keeps its width and the icon can
    // still be tapped.
    setIconButton(clear, QStringLiteral("close"), faint ? QColor(Qt::transparent) : ink, QStringLiteral("Clear search"),
                  20);
    if (auto *edit = bar->findChild<QLineEdit *>(QStringLiteral("searchField")))
        setHintOnDark(edit, dark);
}

} // namespace

SearchField::SearchField(int delayMs, QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_clear(new QToolButton(this))
    , m_delayMs(delayMs)
{
    setObjectName(QStringLiteral("searchBar"));
    // The property is where the ground is kept: ground() reads it back, and any value but "dark"
    // counts as light.
    setProperty("ground", QStringLiteral("light"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 8, 0);
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("searchIcon"));
    row->addWidget(icon);
    m_edit->setObjectName(QStringLiteral("searchField"));
    m_edit->setPlaceholderText(QStringLiteral("Search"));
    ui::setInnerFieldLook(m_edit);
    row->addWidget(m_edit, 1);
    m_clear->setObjectName(QStringLiteral("searchClear"));
    m_clear->setAutoRaise(true);
    // drawIcons() finds the search icon and the edit by object name, so both names have to be set
    // before this.
    drawIcons(this, m_clear, false, Ground::Light);
    m_clear->hide();
    row->addWidget(m_clear);
    keepRoom();

    if (m_delayMs > 0) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        // Reads the text when the wait ends, not when it began.
        connect(m_timer, &QTimer::timeout, this, [this] { Q_EMIT searchSettled(m_edit->text()); });
    }
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!m_timer) {
            Q_EMIT searchSettled(text);
            return;
        }
        // Starting a running timer begins its wait again, so "abc" typed quickly gives one
        // searchSettled("abc"), not three signals.
        m_timer->start(Durations::ms(m_delayMs));
    });
    // The keyboard's done action only ends the editing, where it does anything.
    connect(m_edit, &QLineEdit::returnPressed, m_edit, [this] {
        if (!m_enterKeepsFocus)
            m_edit->clearFocus();
    });
    passOn(m_clear, &QToolButton::clicked, this, &SearchField::clearTapped);
    // textChanged also comes when code changes the text, which textEdited does not, so the icon
    // follows clearText() too.
    connect(m_edit, &QLineEdit::textChanged, this, [this] { drawClear(); });
}

void SearchField::setGround(Ground ground)
{
    // The field inside takes the ground's text colour from the theme again.
    if (ui::setLookProperty(this, "ground", ground == Ground::Dark ? QStringLiteral("dark") : QStringLiteral("light")))
        ui::repolish(m_edit);
    drawIcons(this, m_clear, m_clearFaint && m_edit->text().trimmed().isEmpty(), ground);
    update();
}

void SearchField::keepRoom()
{
    bool inBar = false;
    bool placed = false;
    // The nearest bar or popup ends the search. With neither above it, as with no parent yet, the
    // field keeps its own margin.
    for (const QWidget *w = parentWidget(); w && !placed; w = w->parentWidget()) {
        inBar = w->property("barKind").isValid();
        placed = inBar || qobject_cast<const PopupFrame *>(w);
    }
    // In a bar it wears the bar's look.
    if (inBar && ground() != Ground::Dark)
        setGround(Ground::Dark);
    const int room = placed ? 0 : ui::metric::kSearchMargin;
    if (contentsMargins() != QMargins(room, room, room, room))
        setContentsMargins(room, room, room, room);
    // The room is added above and below, so the box itself stays kSearchHeight high with or
    // without it.
    setFixedHeight(ui::metric::kSearchHeight + 2 * room);
}

bool SearchField::event(QEvent *event)
{
    // Where it stands is known once it is placed in the window.
    if (event->type() == QEvent::Polish || event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        keepRoom();
    return QWidget::event(event);
}

// The theme's box, drawn inside the room the field keeps around it.
void SearchField::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    // initFrom() gives the whole widget's rectangle; the contents rectangle leaves the margin set
    // by keepRoom() undrawn.
    option.rect = contentsRect();
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

SearchField::Ground SearchField::ground() const
{
    return property("ground").toString() == QLatin1String("dark") ? Ground::Dark : Ground::Light;
}

void SearchField::setClearFaintWhileEmpty(bool faint)
{
    m_clearFaint = faint;
    drawClear();
}

void SearchField::drawClear()
{
    if (!m_clearFaint)
        return;
    const bool faint = m_edit->text().trimmed().isEmpty();
    // "faint" holds the state last drawn here, so typing more letters redraws nothing; only a
    // change between blank and filled text does.
    if (m_clear->property("faint").toBool() == faint && !m_clear->icon().isNull())
        return;
    m_clear->setProperty("faint", faint);
    drawIcons(this, m_clear, faint, ground());
}

QString SearchField::text() const
{
    return m_edit->text();
}

void SearchField::clearText()
{
    // Emits no searchSettled() by itself, but a wait already running goes on and then reports the
    // empty text. Call cancelPending() as well where that is not wanted.
    m_edit->clear();
}

void SearchField::cancelPending()
{
    if (m_timer)
        m_timer->stop();
}

void SearchField::takeSingleTapsOnly()
{
    // Taken off before the single-tap handler goes on, since with both in place one tap could emit
    // clearTapped() twice.
    disconnect(m_clear, &QToolButton::clicked, this, &SearchField::clearTapped);
    onSingleTap(m_clear, this, [this] { Q_EMIT clearTapped(); });
}

void SearchField::setClearVisible(bool visible)
{
    // Kept apart from the button's own state because isVisible() is false while a parent is
    // hidden.
    m_clearVisible = visible;
    m_clear->setVisible(visible);
}

bool SearchField::clearVisible() const
{
    return m_clearVisible;
}

} // namespace core::ui
