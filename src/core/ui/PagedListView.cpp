/*
 * Shows the rows in a scroll area and turns scrolling, wheel turns and short content into two
 * signals, endReached and refreshRequested. It loads nothing itself: PagedListing answers the
 * signals and reports back through the setters, clearRows and appendRow. The empty text and the
 * retry button depend on the rows, the text and the received and failed flags, so a change to one
 * of these has to end in updateEmptyText.
 */
#include "core/ui/PagedListView.h"

#include "core/app/Durations.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace core {

namespace {

QProgressBar *busyBar(const QString &name, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(name);
    // An empty range makes Qt draw a moving busy bar instead of a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(4);
    bar->hide();
    return bar;
}

} // namespace

PagedListView::PagedListView(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_refreshIndicator = busyBar(QStringLiteral("refreshIndicator"), this);
    column->addWidget(m_refreshIndicator);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("pagedList"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *area = new QWidget;
    auto *body = new QVBoxLayout(area);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    // The rows have a box of their own, so clearRows can empty its layout without touching the
    // loader row, the empty text or the button.
    auto *rowsBox = new QWidget(area);
    m_rowsLayout = new QVBoxLayout(rowsBox);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    body->addWidget(rowsBox);
    m_loaderRow = busyBar(QStringLiteral("loaderRow"), area);
    m_loaderRow->setFixedHeight(6);
    body->addWidget(m_loaderRow);
    m_empty = new QLabel(area);
    m_empty->setObjectName(QStringLiteral("emptyText"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->hide();
    m_retry = new QPushButton(QStringLiteral("TRY AGAIN"), area);
    m_retry->setObjectName(QStringLiteral("retryButton"));
    m_retry->hide();
    connect(m_retry, &QPushButton::clicked, this, &PagedListView::refreshRequested);
    // This stretch and the one after the button centre the empty text and the button in the free
    // height.
    body->addStretch(1);
    body->addWidget(m_empty);
    body->addWidget(m_retry, 0, Qt::AlignHCenter);
    body->addStretch(1);
    m_scroll->setWidget(area);
    column->addWidget(m_scroll, 1);

    m_scroll->viewport()->installEventFilter(this);
    QScrollBar *bar = m_scroll->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &PagedListView::scrolled);
    // New rows or a resize can change the range while the value stays the same, so the distance to
    // the end is checked here too.
    connect(bar, &QScrollBar::rangeChanged, this, [this] { scrolled(m_scroll->verticalScrollBar()->value()); });
}

void PagedListView::appendRow(QWidget *row)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(row);
    auto *divider = new QFrame(box);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: #d9d9d9; border: none;"));
    column->addWidget(divider);
    m_rowsLayout->addWidget(box);
    // The row is kept, not the box around it, so rowAt returns the widget that was passed in.
    m_rows.append(row);
    updateEmptyText();
}

void PagedListView::clearRows()
{
    // Deleting a layout item does not delete its widget, so both are dealt with. The widget is
    // hidden at once but deleted later, since the call may come from a signal of that very row.
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    m_rows.clear();
    // New first rows are shown from the top.
    m_scroll->verticalScrollBar()->setValue(0);
    updateEmptyText();
}

QWidget *PagedListView::rowAt(int index) const
{
    // Also null when the row was deleted elsewhere, as the list holds QPointers; rowCount still
    // counts such a row.
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).data() : nullptr;
}

void PagedListView::setEmptyText(const QString &text)
{
    m_emptyText = text;
    updateEmptyText();
}

QString PagedListView::emptyText() const
{
    return m_emptyText;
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
    m_loaderRow->setVisible(loading);
}

bool PagedListView::isLoadingMore() const
{
    // Asks about the row's own state, so the answer holds even while the whole view is hidden.
    return m_loaderRow->isVisibleTo(m_loaderRow->parentWidget());
}

void PagedListView::pullToRefresh()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_refreshIndicator->show();
    QTimer::singleShot(Durations::ms(Durations::pullToRefresh), this, [this] {
        // Cleared before the signal, so a slot already sees the pull as finished and may start
        // another.
        m_refreshing = false;
        m_refreshIndicator->hide();
        Q_EMIT refreshRequested();
    });
}

void PagedListView::checkFilled()
{
    // Several calls in one turn of the event loop lead to a single check.
    if (m_checkPending)
        return;
    m_checkPending = true;
    // Once the rows of this turn are in: the height they ask for against the list's own (the
    // scroll range itself follows the layout only later).
    QTimer::singleShot(0, this, [this] {
        m_checkPending = false;
        const int content = m_scroll->widget()->layout()->sizeHint().height();
        // Five rows of 60 pixels with their dividers need 305, so a viewport of 400 asks for more;
        // ten need 610 and do not. PagedListing checks again after each page while more are
        // expected, so pages keep coming until the list is full.
        if (isVisible() && !m_rows.isEmpty() && content <= m_scroll->viewport()->height())
            Q_EMIT endReached();
    });
}

void PagedListView::scrolled(int value)
{
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    // With a maximum of 500 this fires from 476 on, at each change of value, and
    // PagedListing::next() drops the calls for which there is no next page. A maximum of 0 means
    // nothing to scroll, which is left to checkFilled.
    if (bar->maximum() > 0 && value >= bar->maximum() - nearEnd)
        Q_EMIT endReached();
}

void PagedListView::updateEmptyText()
{
    const bool offerRetry = m_failed && m_rows.isEmpty();
    // A text set by the screen wins over the stock one, even after a failure. With no text and no
    // failure the label stays hidden, and any row hides both label and button.
    m_empty->setText(offerRetry && m_emptyText.isEmpty() ? QStringLiteral("Something went wrong") : m_emptyText);
    m_empty->setVisible((m_received || offerRetry) && m_rows.isEmpty() && !m_empty->text().isEmpty());
    m_retry->setVisible(offerRetry);
}

bool PagedListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const QScrollBar *bar = m_scroll->verticalScrollBar();
        const int dy = wheel->angleDelta().y();
        // At either end a further turn changes no scroll value, so scrolled() is not called and
        // the wheel is watched instead. In a list too short to scroll both ends are at 0, and the
        // direction alone decides.
        if (dy > 0 && bar->value() == bar->minimum())
            pullToRefresh();
        else if (dy < 0 && bar->value() == bar->maximum() && !m_rows.isEmpty())
            Q_EMIT endReached();
    }
    // The event is passed on, not consumed, so normal scrolling goes on.
    return QWidget::eventFilter(watched, event);
}

} // namespace core
