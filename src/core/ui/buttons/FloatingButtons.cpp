/*
 * Positions widgets outside any layout, over their parent's other children. Each floating widget
 * owns one filter object that hears its parent, itself and the widget it is aligned to, and works
 * out the place again whenever one of them changes. floatAtFoot and floatAbove differ only in what
 * they align to, and roundAddButton builds a dressed button and floats it at the foot.
 */
#include "core/ui/buttons/FloatingButtons.h"

#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Theme.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace core::ui {

namespace {

// Keeps a widget floating over its parent: at the lower right of the parent or of a part of it,
// or just above another floating widget. It lives as long as the widget, or until the widget
// floats again.
class FootFloat : public QObject
{
public:
    FootFloat(QWidget *widget, QWidget *below, int margin, QWidget *area = nullptr)
        : QObject(widget)
        , m_widget(widget)
        , m_below(below)
        , m_area(area)
        , m_margin(margin)
    {
        // Two filters on one widget would move it to different places in turn, so the earlier one
        // goes before this one takes the name.
        delete widget->findChild<QObject *>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
        setObjectName(QLatin1String(kName));
        // The widget must already have its parent here, as the parent is used without a check.
        widget->parentWidget()->installEventFilter(this);
        widget->installEventFilter(this);
        if (below)
            below->installEventFilter(this);
        if (area)
            area->installEventFilter(this);
        widget->raise();
        place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
            // Positions are relative to the parent, so a move of the parent changes nothing, and
            // the widget's own moves come from place(). Only a move of the widget or area it is
            // aligned to counts.
            if (watched != m_below && watched != m_area)
                break;
            [[fallthrough]];
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::LayoutRequest: // a child's size hint changed, this widget's among them
            place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void place()
    {
        // Resizing the widget below can send its Resize straight back to this filter, which would
        // enter place() again before it is done.
        if (m_placing)
            return;
        m_placing = true;
        // A widget of fixed size keeps it, since resize() stays within the minimum and maximum.
        if (const QSize hint = m_widget->sizeHint(); hint.isValid())
            m_widget->resize(hint);
        const QWidget *parent = m_widget->parentWidget();
        if (m_below) {
            const QRect below(m_below->mapTo(parent, QPoint(0, 0)), m_below->size());
            // QRect::right() is the last pixel inside, hence the + 1. With `below` at (300, 500),
            // 56 wide, a widget of 120 by 40 goes to x = 356 - 120 = 236 and y = 500 - 12 - 40 =
            // 448.
            m_widget->move(below.right() + 1 - m_widget->width(), below.top() - kButtonGap - m_widget->height());
        } else {
            const QRect area = m_area ? QRect(m_area->mapTo(parent, QPoint(0, 0)), m_area->size()) : parent->rect();
            // In a parent of 400 by 600, a 56 px button with a margin of 16 goes to x = 400 - 56 -
            // 16 = 328 and y = 600 - 56 - 16 = 528.
            m_widget->move(area.right() + 1 - m_widget->width() - m_margin,
                           area.bottom() + 1 - m_widget->height() - m_margin);
        }
        m_placing = false;
    }

    static constexpr const char *kName = "footFloat";
    QWidget *m_widget;
    // Becomes null when that widget is destroyed; the next placing then falls back to the parent's
    // lower right corner.
    QPointer<QWidget> m_below;
    QPointer<QWidget> m_area;
    int m_margin;
    bool m_placing = false;
};

} // namespace

void floatAtFoot(QWidget *widget, int margin, QWidget *area)
{
    // No pointer is kept: the object is a child of `widget` and is deleted with it.
    new FootFloat(widget, nullptr, margin, area);
}

void floatAbove(QWidget *widget, QWidget *below)
{
    new FootFloat(widget, below, 0);
}

QPushButton *roundAddButton(QWidget *page, const QString &icon, const QString &toolTip, const QColor &fill)
{
    auto *add = new QPushButton(page);
    add->setObjectName(QStringLiteral("addButton"));
    core::ui::setIconButton(add, icon, colour(Colour::OnDark), toolTip, 28);
    setButtonKind(add, ButtonKind::RoundAdd, fill);
    floatAtFoot(add);
    return add;
}

} // namespace core::ui
