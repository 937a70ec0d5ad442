#include "core/ui/lists/PagedListView.h"

#include "core/app/Durations.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/lists/ClearLayout.h"
#include "core/ui/lists/ScrollAreas.h"
#include "core/ui/pages/PageFrame.h"

#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace core::ui {

namespace {

constexpr int kDivider = 1;        // the thin line under every item
constexpr int kLoaderHeight = 6;   // the loader row at the end
constexpr int kFirstEstimate = 48; // an item's height before any item was measured
constexpr int kMinMargin = 480;    // items are built this far (at least a list's height) around the shown part
constexpr int kRetryGap = 8;       // between the empty text and "TRY AGAIN"

QProgressBar *busyBar(const QString &name, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(4);
    bar->hide();
    return bar;
}

} // namespace

// The scroll area of the list. It holds no widget of its own: the view places the built items
// in its viewport and sets the scroll bar's range from the items' heights.
class RowScroller : public QScrollArea
{
public:
    explicit RowScroller(PagedListView *view)
        : QScrollArea(view)
        , m_view(view)
    {}

protected:
    void scrollContentsBy(int dx, int dy) override
    {
        viewport()->scroll(dx, dy);
        if (!m_view->m_placing)
            m_view->m_scrolled = true;
        m_view->place();
    }

    bool viewportEvent(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            m_view->paintDividers(static_cast<QPaintEvent *>(event));
            return true;
        case QEvent::Resize:
            m_view->place();
            break;
        case QEvent::Show:
        case QEvent::LayoutRequest: // an item's size asks to change
            m_view->schedulePlace(true);
            break;
        default:
            break;
        }
        return QScrollArea::viewportEvent(event);
    }

private:
    PagedListView *m_view;
};

PagedListView::PagedListView(QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *column = pageColumn(this);

    m_refreshIndicator = busyBar(QStringLiteral("refreshIndicator"), this);
    column->addWidget(m_refreshIndicator);

    m_scroll = new RowScroller(this);
    core::ui::takeNoFocus(m_scroll);
    m_scroll->setObjectName(QStringLiteral("pagedList"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget *port = m_scroll->viewport();
    m_loaderRow = busyBar(QStringLiteral("loaderRow"), port);
    m_loaderRow->setFixedHeight(kLoaderHeight);
    m_empty = new ElidedLabel(port);
    m_empty->setObjectName(QStringLiteral("emptyText"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setOneLine(false);
    m_empty->hide();
    m_retry = new QPushButton(QStringLiteral("TRY AGAIN"), port);
    m_retry->setObjectName(QStringLiteral("retryButton"));
    m_retry->hide();
    passOn(m_retry, &QPushButton::clicked, this, &PagedListView::refreshRequested);
    column->addWidget(m_scroll, 1);

    port->installEventFilter(this);
    QScrollBar *bar = m_scroll->verticalScrollBar();
    bar->setSingleStep(20);
    connect(bar, &QScrollBar::valueChanged, this, &PagedListView::scrolled);
    connect(bar, &QScrollBar::rangeChanged, this, [this] { scrolled(m_scroll->verticalScrollBar()->value()); });
}

PagedListView::~PagedListView()
{
    // The items' factories may point into a listing that is gone by now: build nothing more.
    m_placing = true;
}

QScrollArea *PagedListView::scrollArea() const
{
    return m_scroll;
}

void PagedListView::appendItems(QList<ListItem> items)
{
    m_entries.reserve(m_entries.size() + items.size());
    for (ListItem &item : items) {
        Entry e;
        e.item = std::move(item);
        m_entries.append(std::move(e));
    }
    m_topsDirty = true;
    updateEmptyText();
    place();
}

void PagedListView::setItems(QList<ListItem> items, Keep keep)
{
    // Where the reader is: the first item shown and how far the list is scrolled past its top.
    int anchor = -1;
    int anchorOffset = 0;
    if (keep != Keep::Nothing && !m_entries.isEmpty()) {
        updateTops();
        const int value = m_scroll->verticalScrollBar()->value();
        anchor = indexAt(value);
        anchorOffset = value - m_tops.at(anchor);
    }
    QHash<QString, int> shown;
    if (keep == Keep::Widgets) {
        shown.reserve(m_entries.size());
        for (int i = 0; i < m_entries.size(); ++i) {
            const Entry &e = m_entries.at(i);
            if (!e.item.key.isEmpty() && (e.widget || e.height >= 0))
                shown.insert(e.item.key, i);
        }
    }
    QList<Entry> next;
    next.reserve(items.size());
    int newAnchor = anchor >= 0 && keep == Keep::Place ? std::min(anchor, int(items.size()) - 1) : -1;
    for (ListItem &item : items) {
        Entry e;
        if (!shown.isEmpty()) {
            const auto it = shown.constFind(item.key);
            if (it != shown.constEnd()) {
                Entry &old = m_entries[*it];
                e.widget = std::exchange(old.widget, nullptr);
                e.height = old.height;
                if (*it == anchor)
                    newAnchor = int(next.size());
                shown.erase(it);
            }
        }
        e.item = std::move(item);
        next.append(std::move(e));
    }
    // A widget going stays in the list until it is deleted: taken out, it and every part of it
    // would be styled again on the way out.
    for (Entry &old : m_entries)
        letGo(old.widget);
    m_entries = std::move(next);
    m_measuredSum = 0;
    m_measuredCount = 0;
    for (const Entry &e : std::as_const(m_entries)) {
        if (e.height >= 0) {
            m_measuredSum += e.height;
            ++m_measuredCount;
        }
    }
    m_topsDirty = true;
    updateTops();
    m_pendingAnchor = newAnchor >= 0 ? newAnchor : 0;
    m_pendingOffset = newAnchor >= 0 ? anchorOffset : 0;
    m_hasPendingAnchor = keep == Keep::Nothing || newAnchor >= 0;
    updateEmptyText();
    place();
}

void PagedListView::clearRows()
{
    setItems({}, Keep::Nothing);
}

QWidget *PagedListView::rowAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).widget.data() : nullptr;
}

QWidget *PagedListView::showRow(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    if (!m_entries.at(index).widget) {
        build(m_entries[index]);
    }
    updateTops();
    // As little scrolling as brings the whole item into view (its top, where it is taller).
    const int value = m_scroll->verticalScrollBar()->value();
    const int shownHeight = m_scroll->viewport()->height();
    int target = value;
    if (m_tops.at(index + 1) > value + shownHeight)
        target = m_tops.at(index + 1) - shownHeight;
    if (m_tops.at(index) < target)
        target = m_tops.at(index);
    m_pendingAnchor = index;
    m_pendingOffset = target - m_tops.at(index);
    m_hasPendingAnchor = true;
    place();
    return rowAt(index);
}

QWidget *PagedListView::rowWidget(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    Entry &e = m_entries[index];
    if (!e.widget) {
        build(e);
        e.pinned = true;
        m_anyPinned = true;
        place();
    }
    return e.widget;
}

int PagedListView::itemOfRow(int row) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).item.row == row)
            return i;
    return -1;
}

QList<int> PagedListView::builtRows() const
{
    QList<int> out;
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).widget)
            out << i;
    return out;
}

void PagedListView::setBottomSpace(int pixels)
{
    m_bottomSpace = pixels;
    place();
}

void PagedListView::setBottomShare(double share)
{
    m_bottomShare = share;
    place();
}

int PagedListView::bottomSpace() const
{
    return std::max(m_bottomSpace, int(m_bottomShare * window()->height()));
}

void PagedListView::setRowWidthShare(double share)
{
    m_rowWidthShare = share;
    m_scroll->setHorizontalScrollBarPolicy(share > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    place();
}

void PagedListView::setFloatingRoom(int pixels)
{
    m_floatingRoom = std::max(0, pixels);
    place();
}

int PagedListView::rowWidth() const
{
    // A list without items has nothing to scroll sideways to.
    const int shown = m_scroll->viewport()->width();
    const int free = std::max(0, shown - m_floatingRoom);
    return m_entries.isEmpty() ? shown : std::max(free, int(m_rowWidthShare * window()->width()));
}

void PagedListView::setEmptyText(const QString &text)
{
    m_emptyText = text;
    fitEmptyText();
    updateEmptyText();
}

QString PagedListView::emptyText() const
{
    return m_emptyText;
}

void PagedListView::setEmptyTextOneLine(bool oneLine)
{
    m_empty->setOneLine(oneLine);
}

void PagedListView::fitEmptyText()
{
    // A first page that failed says so while the list has no text of its own yet.
    m_empty->setFullText(m_failed && m_entries.isEmpty() && m_emptyText.isEmpty()
                             ? QStringLiteral("Something went wrong")
                             : m_emptyText);
}

void PagedListView::setReceived(bool received)
{
    m_received = received;
    updateEmptyText();
}

void PagedListView::setFailed(bool failed)
{
    m_failed = failed;
    updateEmptyText();
}

void PagedListView::setLoadingMore(bool loading)
{
    if (loading)
        m_endHeld = false;
    if (m_loaderRow->isHidden() != loading)
        return;
    m_loaderRow->setVisible(loading);
    schedulePlace(false);
}

bool PagedListView::isLoadingMore() const
{
    return m_loaderRow->isVisibleTo(m_loaderRow->parentWidget());
}

void PagedListView::setMoreExpected(bool more)
{
    m_moreExpected = more;
}

void PagedListView::pullToRefresh()
{
    if (m_refreshing || !m_pullEnabled)
        return;
    m_refreshing = true;
    m_refreshIndicator->show();
    QTimer::singleShot(Durations::ms(Durations::pullToRefresh), this, [this] {
        m_refreshing = false;
        m_refreshIndicator->hide();
        Q_EMIT refreshRequested();
    });
}

void PagedListView::checkFilled()
{
    if (m_checkPending)
        return;
    m_checkPending = true;
    // Once the items of this turn are in and measured: the height they ask for against the
    // list's own. The room under them is no row: rows that leave the list partly empty above it
    // ask for more.
    QTimer::singleShot(0, this, [this] {
        m_checkPending = false;
        if (m_placePending)
            place();
        if (isVisible() && m_moreExpected && !m_endHeld && !m_entries.isEmpty() &&
            contentHeight() - bottomSpace() <= m_scroll->viewport()->height()) {
            m_endAsked = true;
            Q_EMIT endReached();
        }
    });
}

void PagedListView::holdEnd()
{
    m_endHeld = true;
    m_endAsked = false; // a turn of the wheel at the end may ask again
}

void PagedListView::scrolled(int value)
{
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    // Near the end only once the reader has scrolled: rows and the room under them that overfill
    // the view by a few pixels are not yet the end (rows that do not fill it ask by themselves).
    if (bar->maximum() > 0 && value > 0 && value >= bar->maximum() - nearEnd) {
        if (!m_endHeld && !m_endAsked && m_moreExpected) {
            m_endAsked = true;
            Q_EMIT endReached();
        }
    } else {
        m_endHeld = false;
        m_endAsked = false;
    }
}

void PagedListView::updateEmptyText()
{
    const bool offerRetry = m_failed && m_entries.isEmpty();
    fitEmptyText();
    m_empty->setVisible((m_received || offerRetry) && m_entries.isEmpty() && !m_empty->fullText().isEmpty());
    m_retry->setVisible(offerRetry);
    schedulePlace(false);
}

void PagedListView::schedulePlace(bool remeasure)
{
    m_remeasure = m_remeasure || remeasure;
    if (m_placePending)
        return;
    m_placePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_placePending)
                place();
        },
        Qt::QueuedConnection);
}

int PagedListView::measure(QWidget *w) const
{
    const int width = m_width > 0 ? m_width : rowWidth();
    int h = w->hasHeightForWidth() ? w->heightForWidth(width) : -1;
    if (h < 0)
        h = w->sizeHint().height();
    return std::max(w->minimumHeight(), std::min(w->maximumHeight(), std::max(h, 0)));
}

int PagedListView::estimate() const
{
    return m_measuredCount > 0 ? int(m_measuredSum / m_measuredCount) : kFirstEstimate;
}

int PagedListView::heightOf(const Entry &e) const
{
    return (e.height >= 0 ? e.height : estimate()) + kDivider;
}

void PagedListView::updateTops() const
{
    if (!m_topsDirty)
        return;
    m_topsDirty = false;
    m_tops.resize(m_entries.size() + 1);
    int y = 0;
    for (int i = 0; i < m_entries.size(); ++i) {
        m_tops[i] = y;
        y += heightOf(m_entries.at(i));
    }
    m_tops[m_entries.size()] = y;
}

int PagedListView::indexAt(int y) const
{
    if (m_entries.isEmpty())
        return -1;
    // The first item whose bottom is below y.
    const auto it = std::upper_bound(m_tops.cbegin() + 1, m_tops.cend(), y);
    return std::min(int(it - m_tops.cbegin()) - 1, int(m_entries.size()) - 1);
}

int PagedListView::contentHeight() const
{
    updateTops();
    return m_tops.last() + (m_loaderRow->isHidden() ? 0 : kLoaderHeight) + bottomSpace();
}

void PagedListView::build(Entry &e)
{
    QWidget *w = e.item.make ? e.item.make() : nullptr;
    if (!w)
        w = new QWidget;
    w->setParent(m_scroll->viewport());
    w->ensurePolished();
    e.widget = w;
    remeasure(e);
    w->show();
}

void PagedListView::remeasure(Entry &e)
{
    const int h = measure(e.widget);
    if (h == e.height)
        return;
    if (e.height >= 0) {
        m_measuredSum += h - e.height;
    } else {
        m_measuredSum += h;
        ++m_measuredCount;
    }
    e.height = h;
    m_topsDirty = true;
}

void PagedListView::release(Entry &e)
{
    // Far from the shown part, where no new widget of the same name comes in this turn: it
    // stays in the list, hidden, until it is deleted (taking it out would style it again).
    if (QWidget *w = e.widget) {
        w->hide();
        w->deleteLater();
    }
    e.widget = nullptr;
}

void PagedListView::place()
{
    m_placePending = false;
    if (m_placing)
        return;
    m_placing = true;
    QWidget *port = m_scroll->viewport();
    QScrollBar *bar = m_scroll->verticalScrollBar();
    const int width = port->width();
    const int shownHeight = port->height();
    const int itemWidth = rowWidth();
    bool changed = std::exchange(m_remeasure, false);
    const bool widthChanged = itemWidth != m_width;
    if (widthChanged) {
        // The built items are measured again at the new width; the others keep the heights they
        // had as estimates until they are built.
        m_width = itemWidth;
        changed = true;
    }

    // The first item shown and how far the list is scrolled past its top stay as they are.
    updateTops();
    int anchor = -1;
    int anchorOffset = 0;
    if (std::exchange(m_hasPendingAnchor, false)) {
        anchor = m_pendingAnchor < m_entries.size() ? m_pendingAnchor : -1;
        anchorOffset = m_pendingOffset;
        changed = true;
    } else if (!m_entries.isEmpty()) {
        anchor = indexAt(bar->value());
        anchorOffset = bar->value() - m_tops.at(anchor);
    }

    if (changed) {
        for (Entry &e : m_entries) {
            if (e.widget)
                remeasure(e);
        }
    }

    const int margin = std::max(shownHeight, kMinMargin);
    int value = 0;
    // Building items measures them, which moves the ones below: a few rounds until the shown
    // part and its margins are built.
    for (int round = 0; round < 8; ++round) {
        updateTops();
        value = anchor >= 0 ? m_tops.at(anchor) + anchorOffset : bar->value();
        value = std::clamp(value, 0, std::max(0, contentHeight() - shownHeight));
        if (m_entries.isEmpty())
            break;
        const int first = indexAt(value - margin);
        const int bottom = value + shownHeight + margin;
        bool built = false;
        // Down by the heights as they are once each item is built and measured, not by the tops
        // of this round: where the items not built yet are estimated far shorter than they are,
        // the tops would ask for many more items than the part and its margins take.
        int y = m_tops.at(first);
        for (int i = first; i < m_entries.size() && y <= bottom; ++i) {
            if (!m_entries.at(i).widget) {
                build(m_entries[i]);
                built = true;
            }
            y += heightOf(m_entries.at(i));
        }
        changed = changed || built;
        if (!built)
            break;
    }

    // Far from the shown part, the widgets go (their heights stay known); the ones built on
    // demand once the reader has scrolled.
    if (std::exchange(m_scrolled, false) && std::exchange(m_anyPinned, false)) {
        for (Entry &e : m_entries)
            e.pinned = false;
    }
    const int farTop = value - 2 * margin;
    const int farBottom = value + shownHeight + 2 * margin;
    for (int i = 0; i < m_entries.size(); ++i) {
        Entry &e = m_entries[i];
        if (e.widget && !e.pinned && (m_tops.at(i + 1) < farTop || m_tops.at(i) > farBottom)) {
            release(e);
            changed = true;
        }
    }

    // The bar never passes through a value the list does not stand at (near its end, it would
    // ask for more).
    bar->setPageStep(shownHeight);
    const int maximum = std::max(0, contentHeight() - shownHeight);
    if (value <= bar->maximum()) {
        bar->setValue(value);
        bar->setRange(0, maximum);
    } else {
        bar->setRange(0, maximum);
        bar->setValue(value);
    }
    // Items wider than the list scroll sideways, all of them together.
    QScrollBar *sideways = m_scroll->horizontalScrollBar();
    sideways->setPageStep(width);
    sideways->setRange(0, std::max(0, itemWidth - width));
    // Whatever moved while the bars followed the items, each widget stands where its item is.
    value = bar->value();
    const int left = -sideways->value();
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        if (e.widget)
            e.widget->setGeometry(left, m_tops.at(i) - value, itemWidth, e.height);
    }
    m_loaderRow->setGeometry(0, m_tops.last() - value, width, kLoaderHeight);
    if (!m_retry->isHidden()) {
        // The text, and "TRY AGAIN" under it, in the middle of the list.
        const QSize button = m_retry->sizeHint();
        const int wrapped = m_empty->heightForWidth(width);
        const int textHeight = wrapped > 0 ? wrapped : m_empty->sizeHint().height();
        const int top = std::max(0, (shownHeight - textHeight - kRetryGap - button.height()) / 2);
        m_empty->setGeometry(0, top, width, textHeight);
        m_retry->setGeometry((width - button.width()) / 2, top + textHeight + kRetryGap, button.width(),
                             button.height());
    } else {
        m_empty->setGeometry(0, 0, width, shownHeight);
    }
    // A hidden text gets no resize event: it is cut to the new width here.
    if (widthChanged && m_empty->isHidden())
        fitEmptyText();
    if (changed)
        port->update();
    m_placing = false;
}

void PagedListView::paintDividers(QPaintEvent *event)
{
    if (m_entries.isEmpty())
        return;
    updateTops();
    QPainter p(m_scroll->viewport());
    const int value = m_scroll->verticalScrollBar()->value();
    const QRect r = event->rect();
    const int width = m_scroll->viewport()->width();
    for (int i = indexAt(value + r.top()), last = indexAt(value + r.bottom()); i >= 0 && i <= last; ++i)
        p.fillRect(0, m_tops.at(i + 1) - kDivider - value, width, kDivider, ui::colour(ui::Colour::ListDivider));
}

bool PagedListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const QScrollBar *bar = m_scroll->verticalScrollBar();
        const int dy = wheel->angleDelta().y();
        if (dy > 0 && bar->value() == bar->minimum())
            pullToRefresh();
        else if (dy < 0 && bar->value() == bar->maximum() && !m_entries.isEmpty() && m_moreExpected && !m_endAsked) {
            // Once on coming to the end: the turns that follow while the reader stays there ask
            // for nothing more.
            m_endAsked = true;
            Q_EMIT endReached();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace core::ui
