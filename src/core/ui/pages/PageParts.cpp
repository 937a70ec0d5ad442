/*
 * Makes the parts of a page and keeps buttons floating over it. page() sets the ground, stacks the
 * top bar and a scrolling body in the screen's column, and returns the body's layout for the
 * caller to fill. Form and value helpers give their widgets object names, by which they can be
 * found later. Floating is the work of FootFloat, an event filter owned by the floated widget,
 * which places it again whenever the widgets it watches change.
 */
#include "core/ui/pages/PageParts.h"

#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/lists/ScrollAreas.h"
#include "core/ui/theme/Theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace core::ui {

void whitePage(QWidget *page, PageTap tap)
{
    setGround(page, Ground::Surface);
    page->setFocusPolicy(tap == PageTap::TakesFocus ? Qt::ClickFocus : Qt::NoFocus);
}

// The page must not have a layout yet, since Qt refuses to install a second one on a widget.
QVBoxLayout *pageColumn(QWidget *page)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QScrollArea *scrollArea(QWidget *body, QWidget *parent, PageTap tap)
{
    auto *scroll = plainScrollArea(parent);
    whitePage(body, tap);
    scroll->setWidget(body);
    return scroll;
}

QVBoxLayout *scrollingColumn(QVBoxLayout *pageColumn, QWidget *parent, PageTap tap)
{
    auto *body = new QWidget;
    // The stretch of 1 gives the scroll area the spare height, as long as the parts above it are
    // added without stretch.
    pageColumn->addWidget(scrollArea(body, parent, tap), 1);
    return new QVBoxLayout(body);
}

QPushButton *mainButton(const QString &text, const QString &name, int width, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(width);
    setButtonKind(button, ButtonKind::Bar);
    return button;
}

QPushButton *submitButton(const QString &text, const QString &name, int width, QWidget *screen,
                          std::function<void()> submit)
{
    // Made without a parent: the caller owns the button until a layout or a parent takes it.
    auto *button = mainButton(text, name, width, nullptr);
    // With the screen as context object the connection ends when the screen is destroyed, so the
    // captured pointer isn't used after that.
    QObject::connect(button, &QPushButton::clicked, screen, [screen, submit = std::move(submit)] {
        // The button refuses focus, so a click alone would leave the field in editing. Moving the
        // focus first lets the field finish its edit before submit() runs.
        screen->setFocus(Qt::OtherFocusReason);
        submit();
    });
    return button;
}

QLineEdit *textField(const QString &name, const QString &hint)
{
    // Has no parent yet; adding it to the layout of a form gives it one.
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setFrame(false);
    return edit;
}

QVBoxLayout *page(QWidget *screen, const QString &title, PageTap tap)
{
    whitePage(screen, tap);
    QVBoxLayout *column = pageColumn(screen);
    column->addWidget(core::ui::topBar(title, screen, true));
    QVBoxLayout *body = scrollingColumn(column, screen, tap);
    body->setContentsMargins(16, 12, 16, 12);
    body->setSpacing(10);
    return body;
}

namespace {

// A card's value in the theme's quiet grey, or in the role `colour` names (the green of a figure
// that is well, the orange of one that asks for a look, the error colour).
void setValueTone(QLabel *text, const QString &colour)
{
    // Colours are matched as text against QColor::name(), which writes "#rrggbb" in lower case.
    // The same colour spelled another way matches no role and ends up quiet.
    if (colour == ui::colour(Colour::Error).name()) {
        setTextKind(text, TextKind::Error);
        // An error value gets its look from the text kind alone, so the tone property stays unset.
        return;
    }
    const QString tone = colour == ui::colour(Colour::Positive).name() ? QStringLiteral("positive")
        : colour == ui::colour(Colour::Caution).name()                 ? QStringLiteral("caution")
                                                                       : QStringLiteral("quiet");
    text->setProperty("tone", tone);
}

} // namespace

QWidget *cell(const QString &label, const QString &value, const QString &name, QWidget *parent, const QString &colour)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *caption = new QLabel(label, box);
    // The caption's name derives from the value's: "total" gives "totalLabel" here and "total"
    // below.
    caption->setObjectName(name + QStringLiteral("Label"));
    setTextKind(caption, TextKind::Strong);
    column->addWidget(caption);
    auto *text = new QLabel(value, box);
    text->setObjectName(name);
    text->setWordWrap(true);
    setValueTone(text, colour);
    column->addWidget(text);
    return box;
}

QLabel *readOnlyBox(const QString &label, const QString &name, QVBoxLayout *column, QWidget *parent)
{
    auto *caption = new QLabel(label, parent);
    caption->setObjectName(name + QStringLiteral("Label"));
    column->addWidget(caption);
    // Starts out empty; the caller sets the text through the returned label.
    auto *value = new QLabel(parent);
    value->setObjectName(name);
    value->setProperty("readOnlyValue", true);
    value->setFixedHeight(metric::kFieldHeight);
    column->addWidget(value);
    return value;
}

QLabel *permissionText(QVBoxLayout *column, QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("permissionText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    column->addWidget(label, 1);
    return label;
}

namespace {

// Keeps a widget floating over its parent: at the lower right of the parent or of a part of it,
// or just above another floating widget. It lives as long as the widget, or until the widget
// floats again.
class FootFloat : public QObject
{
public:
    // The widget must already have a parent, which is watched and measured here. Passing the
    // widget to QObject makes it the owner, so the float is deleted along with it.
    FootFloat(QWidget *widget, QWidget *below, int margin, QWidget *area = nullptr)
        : QObject(widget)
        , m_widget(widget)
        , m_below(below)
        , m_area(area)
        , m_margin(margin)
    {
        // Has to run before the name is set: this object is already a child of the widget and
        // could otherwise find and delete itself. Deleting the earlier float also removes its
        // event filters, so two floats never compete over the position.
        delete widget->findChild<QObject *>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
        setObjectName(QLatin1String(kName));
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
            // Only a move of the neighbour or the area shifts the target. The widget's own moves
            // come from place(), and a move of the parent leaves positions inside it unchanged.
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
        // The events are only observed; returning false lets the watched widgets handle them as
        // usual.
        return false;
    }

private:
    void place()
    {
        // The resize and move below can send events straight back into eventFilter(), which would
        // start place() again halfway through.
        if (m_placing)
            return;
        m_placing = true;
        // A widget without a layout or a hint of its own reports an invalid size and keeps the one
        // it has. resize() respects minimum and maximum sizes, so a fixed size wins over the hint.
        if (const QSize hint = m_widget->sizeHint(); hint.isValid())
            m_widget->resize(hint);
        const QWidget *parent = m_widget->parentWidget();
        if (m_below) {
            // Maps into the parent's coordinates, because the neighbour may be nested deeper; it
            // must be a descendant of that parent.
            const QRect below(m_below->mapTo(parent, QPoint(0, 0)), m_below->size());
            // QRect::right() is left + width - 1, hence the + 1. A neighbour at x 300 and 56 wide
            // ends at 356, so a widget 100 wide goes to x 256.
            m_widget->move(below.right() + 1 - m_widget->width(), below.top() - kButtonGap - m_widget->height());
        } else {
            const QRect area = m_area ? QRect(m_area->mapTo(parent, QPoint(0, 0)), m_area->size()) : parent->rect();
            // In a parent of 400 x 600, a widget of 56 x 56 with a margin of 16 lands at x 400 -
            // 56 - 16 = 328 and y 600 - 56 - 16 = 528.
            m_widget->move(area.right() + 1 - m_widget->width() - m_margin,
                           area.bottom() + 1 - m_widget->height() - m_margin);
        }
        m_placing = false;
    }

    static constexpr const char *kName = "footFloat";
    QWidget *m_widget;
    // Neighbour and area can be destroyed before the widget. The pointer then turns null, and
    // place() falls back to the area or to the parent's whole rectangle.
    QPointer<QWidget> m_below;
    QPointer<QWidget> m_area;
    int m_margin;
    bool m_placing = false;
};

} // namespace

void floatAtFoot(QWidget *widget, int margin, QWidget *area)
{
    // Not a leak: the float belongs to the widget, and a later float finds it by name and replaces
    // it.
    new FootFloat(widget, nullptr, margin, area);
}

void floatAbove(QWidget *widget, QWidget *below)
{
    // The margin of 0 plays no part while the neighbour exists, as place() then uses kButtonGap.
    new FootFloat(widget, below, 0);
}

QPushButton *roundAddButton(QWidget *page, const QString &icon, const QString &toolTip, const QColor &fill)
{
    auto *add = new QPushButton(page);
    add->setObjectName(QStringLiteral("addButton"));
    core::ui::setIconButton(add, icon, colour(Colour::OnDark), toolTip, 28);
    setButtonKind(add, ButtonKind::RoundAdd, fill);
    // Comes last so that the first placement measures the button with its icon and kind already
    // set.
    floatAtFoot(add);
    return add;
}

} // namespace core::ui
