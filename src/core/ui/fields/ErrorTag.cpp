#include "core/ui/fields/ErrorTag.h"

#include "core/nav/Navigator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QScrollArea>
#include <QVariant>

#include <utility>

namespace core::ui {

namespace {

const char *const kTagField = "errorTagField";
const char *const kTagPlacement = "errorTagPlacement";

// The room between a tag at the field's lower edge and that edge: the box's 1 px border, and a
// pixel of the box's ground.
constexpr int kTagInset = 2;

// The error tags shown in this turn of the event loop, gathered per scroll area: once the turn's
// layouts are done, the first of them (the highest on the form) and its field come into view. A
// refused save so always shows its error, whichever part of the form was in view; a field that
// shows its error as it is typed into is in view already, and nothing moves.
class ErrorsInView : public QObject
{
public:
    explicit ErrorsInView(QScrollArea *scroll)
        : QObject(scroll)
        , m_scroll(scroll)
    {
        setObjectName(QStringLiteral("errorsInView"));
    }

    static void shown(QWidget *tag)
    {
        QScrollArea *scroll = nullptr;
        for (QWidget *w = tag->parentWidget(); w && !scroll; w = w->parentWidget())
            scroll = qobject_cast<QScrollArea *>(w);
        if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(tag))
            return;
        auto *self = dynamic_cast<ErrorsInView *>(
            scroll->findChild<QObject *>(QStringLiteral("errorsInView"), Qt::FindDirectChildrenOnly));
        if (!self)
            self = new ErrorsInView(scroll);
        self->add(tag);
    }

private:
    void add(QWidget *tag)
    {
        m_tags.append(tag);
        if (m_tags.size() == 1)
            QMetaObject::invokeMethod(
                this, [this] { bringFirstIntoView(); }, Qt::QueuedConnection);
    }
    void bringFirstIntoView()
    {
        const QList<QPointer<QWidget>> tags = std::exchange(m_tags, {});
        QWidget *form = m_scroll->widget();
        if (!form)
            return;
        // A tag that shows makes its line taller, and that asks each holder up to the form in turn
        // to lay out again: do it all now, so the form has its new height before it is scrolled
        // (else the tag lands below the view's end, half under the bar beneath it).
        for (int i = 0; i < 8; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget *first = nullptr;
        int top = 0;
        for (const QPointer<QWidget> &tag : tags) {
            if (!tag || !tag->isVisibleTo(form))
                continue;
            const int y = tag->mapTo(form, QPoint(0, 0)).y();
            if (!first || y < top) {
                first = tag;
                top = y;
            }
        }
        if (!first)
            return;
        m_scroll->ensureWidgetVisible(first, 20, 20);
        if (auto *field = qobject_cast<QWidget *>(first->property(kTagField).value<QObject *>());
            field && form->isAncestorOf(field))
            m_scroll->ensureWidgetVisible(field, 20, 20);
    }

    QScrollArea *m_scroll;
    QList<QPointer<QWidget>> m_tags;
};

const char *placementName(TagPlacement placement)
{
    switch (placement) {
    case TagPlacement::LowerRight:
        return "lowerRight";
    case TagPlacement::TopRight:
        return "topRight";
    case TagPlacement::Below:
        return "below";
    }
    return "";
}

// Lays an error tag over its field at its placement and keeps it there: it watches the field
// and every widget between the field and the tag's host for moves, resizes, showing, hiding and
// new parents.
class TagPlacer : public QObject
{
public:
    TagPlacer(QLabel *tag, QWidget *field, QWidget *beside, TagPlacement placement)
        : QObject(tag)
        , m_tag(tag)
        , m_field(field)
        , m_beside(beside)
        , m_placement(placement)
    {
        m_tag->setProperty(kTagPlacement, QString::fromLatin1(placementName(placement)));
        setObjectName(QStringLiteral("tagPlacer"));
        // The tag goes with its field.
        connect(field, &QObject::destroyed, tag, &QObject::deleteLater);
        watch();
    }

    static TagPlacer *of(const QWidget *tag)
    {
        return tag ? tag->findChild<TagPlacer *>(QStringLiteral("tagPlacer"), Qt::FindDirectChildrenOnly) : nullptr;
    }

    void setWanted(bool wanted)
    {
        m_wanted = wanted;
        place();
    }

    void setPlacement(TagPlacement placement)
    {
        m_placement = placement;
        m_tag->setProperty(kTagPlacement, QString::fromLatin1(placementName(placement)));
        if (m_wanted)
            place();
    }

    void place()
    {
        if (!m_field)
            return;
        QWidget *host = hostOf(m_field);
        if (m_tag->parentWidget() != host) {
            m_tag->setParent(host);
            watch();
        }
        const bool shown = m_wanted && host != m_field && m_field->isVisibleTo(host);
        if (!shown) {
            m_tag->hide();
            return;
        }
        const QRect box(m_field->mapTo(host, QPoint(0, 0)), m_field->size());
        const int icon = m_beside && m_beside->isVisibleTo(m_field) ? m_beside->sizeHint().width() + 4 : 0;
        const int right = std::min(host->width(), box.right() + 1 - 6 - icon);
        const int room = std::max(40, std::min(right, box.width() - 6 - icon));
        // On one line where its whole text fits the field, else wrapped to the field's width and
        // as tall as its lines.
        m_tag->setWordWrap(false);
        QSize size = m_tag->sizeHint();
        if (size.width() > room) {
            m_tag->setWordWrap(true);
            size = QSize(room, m_tag->heightForWidth(room));
        }
        // At the lower right, inside the field's box and clear of its border.
        int top = box.bottom() + 1 - kTagInset - size.height();
        if (m_placement == TagPlacement::TopRight)
            top = box.top() - size.height() / 2;
        else if (m_placement == TagPlacement::Below)
            top = box.bottom() + 1;
        // Inside the host, whatever the placement asks.
        top = std::max(0, std::min(top, host->height() - size.height()));
        m_tag->setGeometry(std::max(0, right - size.width()), top, size.width(), size.height());
        m_tag->show();
        m_tag->raise();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            if (m_wanted && !m_placing) {
                m_placing = true;
                place();
                m_placing = false;
            }
            if (event->type() == QEvent::ParentChange)
                watch();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Where the tag stands: the form that scrolls around the field, else the screen or dialog
    // that holds it, else the field's outermost widget.
    static QWidget *hostOf(QWidget *field)
    {
        for (QWidget *w = field->parentWidget(); w; w = w->parentWidget()) {
            const QWidget *p = w->parentWidget();
            if (p && p->objectName() == QLatin1String("qt_scrollarea_viewport"))
                return w;
        }
        if (Navigator *nav = Navigator::of(field))
            if (QWidget *route = nav->routeOf(field))
                return route;
        QWidget *top = field;
        while (top->parentWidget() && !top->isWindow())
            top = top->parentWidget();
        return top;
    }

    void watch()
    {
        for (const QPointer<QWidget> &w : std::as_const(m_watched))
            if (w)
                w->removeEventFilter(this);
        m_watched.clear();
        if (!m_field)
            return;
        // The host too: when it is taken into a screen, the tag moves into that screen's form.
        const QWidget *host = m_tag->parentWidget();
        for (QWidget *w = m_field; w; w = w->parentWidget()) {
            w->installEventFilter(this);
            m_watched << w;
            if (w == host)
                break;
        }
        if (m_beside) {
            m_beside->installEventFilter(this);
            m_watched << m_beside;
        }
    }

    QLabel *m_tag;
    QPointer<QWidget> m_field;
    QPointer<QWidget> m_beside;
    QList<QPointer<QWidget>> m_watched;
    TagPlacement m_placement;
    bool m_wanted = false;
    bool m_placing = false;
};

} // namespace

QWidget *errorTag(QWidget *field, const QString &objectName, QWidget *beside, TagPlacement placement)
{
    auto *tag = new QLabel(field->parentWidget() ? field->parentWidget() : field);
    tag->setObjectName(objectName);
    tag->setProperty(kTagField, QVariant::fromValue<QObject *>(field));
    // The theme's error tag: red bold text in a white rounded box.
    tag->setProperty("errorTag", true);
    tag->setAttribute(Qt::WA_TransparentForMouseEvents);
    tag->setWordWrap(true);
    tag->hide();
    new TagPlacer(tag, field, beside, placement);
    return tag;
}

void setTagPlacement(QWidget *tag, TagPlacement placement)
{
    if (TagPlacer *placer = TagPlacer::of(tag))
        placer->setPlacement(placement);
}

void showErrorTag(QWidget *tag, bool visible, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(tag)) {
        const bool appears = visible && label->isHidden();
        label->setText(text);
        if (TagPlacer *placer = TagPlacer::of(label))
            placer->setWanted(visible);
        else
            label->setVisible(visible);
        if (appears && !label->isHidden())
            ErrorsInView::shown(label);
    }
}

} // namespace core::ui
