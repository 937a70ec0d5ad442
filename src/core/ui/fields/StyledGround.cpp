#include "core/ui/fields/StyledGround.h"

#include "core/ui/fields/ErrorField.h"
#include "core/ui/fields/FigureBox.h"
#include "core/ui/fields/InputCell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <typeinfo>

namespace core::ui {

namespace {

// A container that paints nothing under its parts: no paint of its own (a plain widget, or one of
// the kit's field containers), no ground.
bool paintsNothing(const QWidget *widget)
{
    const std::type_info &type = typeid(*widget);
    return (type == typeid(QWidget) || type == typeid(FigureBox) || type == typeid(ErrorField) ||
            type == typeid(parts::InputCell)) &&
        !widget->autoFillBackground() && !widget->testAttribute(Qt::WA_StyledBackground) && !widget->graphicsEffect();
}

// Whether a part shown before `widget` in its parent's paint (below it) reaches into its box.
bool coveredBelow(const QWidget *widget)
{
    const QRect box = widget->geometry();
    for (const QObject *child : widget->parentWidget()->children()) {
        if (child == widget)
            return false;
        if (!child->isWidgetType())
            continue;
        const auto *below = static_cast<const QWidget *>(child);
        if (!below->isWindow() && !below->isHidden() && below->geometry().intersects(box))
            return true;
    }
    return false;
}

// The fill the window paints under `widget` when that is all it paints there: the background of the
// nearest part that fills it (a plain page, one opaque colour), with only containers that paint
// nothing between, and no part of any of them below the widget's box.
std::optional<QBrush> groundUnder(const QWidget *widget)
{
    if (widget->isWindow() || widget->graphicsEffect() || !widget->mask().isEmpty())
        return std::nullopt;
    for (const QWidget *part = widget;;) {
        const QWidget *up = part->parentWidget();
        if (!up || up->isWindow() || coveredBelow(part))
            return std::nullopt;
        if (up->autoFillBackground()) {
            // What QWidget's paint of its background fills it with.
            const QBrush brush = up->palette().brush(up->backgroundRole());
            if (typeid(*up) != typeid(QWidget) || up->testAttribute(Qt::WA_StyledBackground) || up->graphicsEffect() ||
                brush.style() != Qt::SolidPattern || !brush.isOpaque())
                return std::nullopt;
            return brush;
        }
        if (!paintsNothing(up))
            return std::nullopt;
        part = up;
    }
}

// Watches the events of the widget it is a child of, under the name `name`: one of each kind to a
// widget, found again by that name (watcherOf).
class Watcher : public QObject
{
protected:
    Watcher(QWidget *widget, const char *name)
        : QObject(widget)
    {
        setObjectName(QLatin1String(name));
        widget->installEventFilter(this);
    }
    // The widget's `event`: true keeps it from the widget.
    virtual bool watch(QEvent *event) = 0;

private:
    bool eventFilter(QObject *watched, QEvent *event) final { return watched == parent() && watch(event); }
};

template <class Kind>
Kind *watcherOf(const QWidget *widget)
{
    return widget->findChild<Kind *>(QLatin1String(Kind::kName), Qt::FindDirectChildrenOnly);
}

// Watches one widget: the first paint with a styled background is the style's, and clears the
// attribute; the next ones draw the picture where the style would have drawn the ground.
class TakeOver : public Watcher
{
public:
    static constexpr char kName[] = "styledGround";

    TakeOver(QWidget *widget, StyledGround::DrawOver over)
        : Watcher(widget, kName)
        , drawOver(std::move(over))
        , m_widget(widget)
    {}

    StyledGround::DrawOver drawOver;

protected:
    bool watch(QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            if (m_widget->testAttribute(Qt::WA_StyledBackground)) {
                if (m_widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
                    // The style gave the ground back unseen, and the window painted neither it nor
                    // what is under it: both are drawn here this once.
                    QPainter painter(m_widget);
                    m_ground.leave(painter);
                    drawStyled(painter);
                }
                m_widget->setAttribute(Qt::WA_StyledBackground, false);
                m_own = true;
                m_ground.reset();
            } else if (m_own || drawOver) {
                // One painter for the ground and what stands on it.
                QPainter painter(m_widget);
                if (m_own)
                    m_ground.paint(painter, m_widget, [this](QPainter &onPicture) { drawStyled(onPicture); });
                return paintsOnlyGround() || (drawOver && drawOver(painter));
            }
        } else if (m_own && StyledGround::changesLook(event)) {
            // The style decides again whether the widget has a ground (its polish sets the
            // attribute or clears it), and draws it once more.
            m_own = false;
            m_ground.reset();
            m_widget->setAttribute(Qt::WA_StyledBackground, true);
            m_widget->update();
        }
        return false;
    }

public:
    // The widget's ground over the one fill under it, for a part inside it to stand on; null when
    // the widget paints more than its ground or what is under it is not one fill.
    const QPixmap *groundForParts()
    {
        if ((!m_own && !m_widget->testAttribute(Qt::WA_StyledBackground)) || !paintsOnlyGround())
            return nullptr;
        return m_ground.onGround(m_widget, [this](QPainter &onPicture) { drawStyled(onPicture); });
    }

private:
    // A plain box: its own paint draws nothing (a frame without a shape draws none).
    bool paintsOnlyGround() const
    {
        const std::type_info &type = typeid(*m_widget);
        return type == typeid(QWidget) ||
            (type == typeid(QFrame) && static_cast<const QFrame *>(m_widget)->frameShape() == QFrame::NoFrame);
    }

    // What QWidget's paint of its styled background draws.
    void drawStyled(QPainter &painter)
    {
        QStyleOption option;
        option.initFrom(m_widget);
        m_widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, m_widget);
    }

    QWidget *m_widget;
    StyledGround m_ground;
    bool m_own = false; // the ground is drawn from m_ground, not by the style
};

// Watches a part inside a plain box whose ground a TakeOver draws (a field's line edit): the part
// paints the piece of the box's picture under itself and its box whole, so that a key's repaint of
// the part paints it alone, not the window down to it. Anything else under it (no such picture, a
// part below it in the box) and the window paints under the part as under any other.
class OnParent : public Watcher
{
public:
    static constexpr char kName[] = "onParentGround";

    explicit OnParent(QWidget *part)
        : Watcher(part, kName)
        , m_part(part)
    {}

protected:
    bool watch(QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QPixmap *ground = groundUnder();
            if (ground) {
                QPainter painter(m_part);
                const qreal ratio = ground->devicePixelRatio();
                painter.drawPixmap(QPointF(), *ground,
                                   QRectF(QPointF(m_part->pos()) * ratio, QSizeF(m_part->size()) * ratio));
                m_part->setAttribute(Qt::WA_OpaquePaintEvent, true);
                m_opaque = true;
            } else if (m_opaque) {
                // The window did not paint under it this time; it does from the next paint on.
                m_part->setAttribute(Qt::WA_OpaquePaintEvent, false);
                m_opaque = false;
                m_part->update();
            }
        } else if (event->type() == QEvent::Move && m_opaque) {
            // A move copies what the part showed; the ground where it stands now may differ.
            m_part->update();
        }
        return false;
    }

private:
    const QPixmap *groundUnder() const
    {
        QWidget *box = m_part->parentWidget();
        if (!box || m_part->isWindow() || m_part->graphicsEffect() || !m_part->mask().isEmpty() ||
            !box->rect().contains(m_part->geometry()) || coveredBelow(m_part))
            return nullptr;
        TakeOver *takeOver = watcherOf<TakeOver>(box);
        return takeOver ? takeOver->groundForParts() : nullptr;
    }

    QWidget *m_part;
    bool m_opaque = false; // the part paints its box whole
};

constexpr char kBoxPicture[] = "boxPicture";

// The line edits the style draws the typed fields' boxes with, one for each set of look properties:
// never shown, dressed by the application's style sheet as any line edit of those properties
// without "boxPicture", so that the style draws them the box a typed field's own rule leaves out.
QHash<QString, QLineEdit *> *stamps = nullptr;

void dropStamps()
{
    if (!stamps)
        return;
    qDeleteAll(*stamps);
    delete stamps;
    stamps = nullptr;
}

QLineEdit *stampOf(const QLineEdit *edit)
{
    // The properties the style sheet may read (a text, a flag, a number), in one order.
    QList<QByteArray> names = edit->dynamicPropertyNames();
    names.removeIf([edit](const QByteArray &name) {
        return name == kBoxPicture || !edit->property(name.constData()).canConvert<QString>();
    });
    std::sort(names.begin(), names.end());
    QString key;
    for (const QByteArray &name : std::as_const(names))
        key += QLatin1String(name) + u'=' + edit->property(name.constData()).toString() + u';';
    if (!stamps) {
        stamps = new QHash<QString, QLineEdit *>;
        qAddPostRoutine(dropStamps); // widgets go before the application does
    }
    QLineEdit *&stamp = (*stamps)[key];
    if (!stamp) {
        stamp = new QLineEdit;
        stamp->setAttribute(Qt::WA_DontShowOnScreen);
        for (const QByteArray &name : std::as_const(names))
            stamp->setProperty(name.constData(), edit->property(name.constData()));
        stamp->ensurePolished();
    }
    return stamp;
}

// What the style draws for the edit's box: QLineEdit's panel, by the stamp's rules and the edit's
// state.
void drawBox(QPainter &painter, const QLineEdit *edit)
{
    QLineEdit *stamp = stampOf(edit);
    stamp->setFrame(edit->hasFrame());
    QStyleOptionFrame panel;
    // The option QLineEdit draws its panel with.
    panel.initFrom(edit);
    panel.rect = edit->contentsRect();
    panel.lineWidth = edit->hasFrame() ? stamp->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, stamp) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    stamp->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, stamp);
}

// The edit's state as its box shows it.
int boxState(const QLineEdit *edit)
{
    return (edit->hasFocus() ? 1 : 0) | (edit->isEnabled() ? 2 : 0) | (edit->isReadOnly() ? 4 : 0) |
        (edit->isActiveWindow() ? 8 : 0) | (edit->hasFrame() ? 16 : 0) | (edit->underMouse() ? 32 : 0);
}

// Watches one typed field: paints its box from the picture before the line edit paints.
class BoxUnder : public Watcher
{
public:
    static constexpr char kName[] = "boxUnder";

    explicit BoxUnder(QLineEdit *edit)
        : Watcher(edit, kName)
        , m_edit(edit)
    {}

protected:
    bool watch(QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            QPainter painter(m_edit);
            const int state = boxState(m_edit);
            if (state != m_state) {
                m_state = state;
                m_ground.leave(painter);
                m_ground.reset();
            }
            m_ground.paint(painter, m_edit, [this](QPainter &onPicture) { drawBox(onPicture, m_edit); });
        } else if (StyledGround::changesLook(event)) {
            m_ground.reset();
        }
        return false;
    }

private:
    QLineEdit *m_edit;
    StyledGround m_ground;
    int m_state = -1;
};

} // namespace

void StyledGround::drawBoxUnder(QLineEdit *edit)
{
    if (watcherOf<BoxUnder>(edit))
        return;
    new BoxUnder(edit);
    edit->setProperty(kBoxPicture, true);
}

void StyledGround::standOnParent(QWidget *part)
{
    if (!watcherOf<OnParent>(part))
        new OnParent(part);
}

void StyledGround::takeOver(QWidget *widget, DrawOver drawOver)
{
    if (auto *taken = watcherOf<TakeOver>(widget)) {
        if (drawOver)
            taken->drawOver = std::move(drawOver);
    } else {
        new TakeOver(widget, std::move(drawOver));
    }
}

void StyledGround::paint(QPainter &painter, QWidget *widget, const std::function<void(QPainter &)> &draw)
{
    drawPictures(widget, draw);
    if (m_opaque == widget) {
        if (!m_onGround.isNull()) {
            painter.drawPixmap(0, 0, m_onGround);
            return;
        }
        // What is under it is no longer one fill.
        leave(painter);
        widget->update();
    }
    painter.drawPixmap(0, 0, m_picture);
    if (!m_onGround.isNull())
        standOnGround(widget, true);
}

const QPixmap *StyledGround::onGround(QWidget *widget, const std::function<void(QPainter &)> &draw)
{
    drawPictures(widget, draw);
    return m_onGround.isNull() ? nullptr : &m_onGround;
}

void StyledGround::drawPictures(QWidget *widget, const std::function<void(QPainter &)> &draw)
{
    const qreal ratio = widget->devicePixelRatio();
    if (m_picture.isNull() || m_picture.devicePixelRatio() != ratio ||
        m_picture.deviceIndependentSize().toSize() != widget->size()) {
        m_picture = QPixmap(widget->size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        {
            QPainter onPicture(&m_picture);
            draw(onPicture);
        }
        m_onGround = QPixmap();
        // At a whole ratio the fill under the widget covers its pixels as the picture does.
        const std::optional<QBrush> ground = ratio == qRound(ratio) ? groundUnder(widget) : std::nullopt;
        if (ground) {
            m_ground = *ground;
            QImage onGround(m_picture.size(), QImage::Format_RGB32);
            onGround.setDevicePixelRatio(ratio);
            QPainter onPicture(&onGround);
            onPicture.fillRect(widget->rect(), m_ground);
            onPicture.drawPixmap(0, 0, m_picture);
            onPicture.end();
            m_onGround = QPixmap::fromImage(std::move(onGround));
        }
    }
}

void StyledGround::standOnGround(QWidget *widget, bool on)
{
    if (on) {
        if (m_opaque || widget->testAttribute(Qt::WA_OpaquePaintEvent))
            return;
        widget->setAttribute(Qt::WA_OpaquePaintEvent, true);
        m_opaque = widget;
    } else if (m_opaque) {
        m_opaque->setAttribute(Qt::WA_OpaquePaintEvent, false);
        m_opaque = nullptr;
    }
}

void StyledGround::reset()
{
    m_picture = QPixmap();
    m_onGround = QPixmap();
    standOnGround(nullptr, false);
}

void StyledGround::leave(QPainter &painter)
{
    if (!m_opaque)
        return;
    painter.fillRect(m_opaque->rect(), m_ground);
    standOnGround(nullptr, false);
}

int TextReach::line(const QFont &font)
{
    if (!m_metrics) {
        m_metrics.emplace(font);
        m_advances.fill(-1);
    }
    return m_metrics->height();
}

int TextReach::of(const QFont &font, const QString &text)
{
    int reach = line(font);
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code > 0xff)
            return m_metrics->height() + int(text.size()) * m_metrics->maxWidth();
        if (m_advances[code] < 0)
            m_advances[code] = qint16(m_metrics->horizontalAdvance(c));
        reach += m_advances[code];
    }
    return reach;
}

void TextReach::reset()
{
    m_metrics.reset();
}

bool TextReach::withinLine(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

void StyledGround::repaintChange(QWidget *widget, const std::function<QRect()> &span,
                                 const std::function<void()> &change)
{
    if (!widget->isVisible() || !widget->updatesEnabled()) {
        change();
        return;
    }
    const QRect before = span();
    // The attribute alone, not setUpdatesEnabled(), which repaints the whole widget when its
    // repaints are let go again.
    widget->setAttribute(Qt::WA_UpdatesDisabled, true);
    change();
    widget->setAttribute(Qt::WA_UpdatesDisabled, false);
    widget->update(before.united(span()));
}

bool StyledGround::changesLook(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::DynamicPropertyChange: // the kit's look properties, before their repolish
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ActivationChange:
    case QEvent::ReadOnlyChange:
    case QEvent::ParentChange: // what it stands on
        return true;
    default:
        return false;
    }
}

} // namespace core::ui
