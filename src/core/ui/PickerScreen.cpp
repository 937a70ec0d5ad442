/*
 * Draws a list screen with a top bar, a search bar, rows and a floating Add button, and reports
 * what the user does as signals. Names, rights and the reply state come in through applyList() or
 * the single setters; shown() turns them into what may be seen, rebuildRows() makes the row
 * widgets and updateVisibility() shows or hides the parts. Pulls are read by an event filter on
 * the scroll viewport and lead through refreshList() to refreshRequested(). With requests enabled,
 * settled searches, clears and refreshes become listWanted(). Rows read the screen's m_pulled
 * flag, so that a pull does not count as a tap.
 */
#include "core/ui/PickerScreen.h"

#include "core/api/ListReload.h"
#include "core/app/Durations.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/Icons.h"
#include "core/ui/LoaderController.h"
#include "core/ui/LoaderOverlay.h"
#include "core/ui/SearchField.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace core {

namespace {

// A row of the list: the whole row is the tap target of a pick; its icons have taps of their own.
class PickerRow : public QFrame
{
public:
    // The index is the row's place in the screen's name list; it goes into the object names and
    // comes back in the tap signals. With rowContent set, the caller's widget takes the place of
    // both badge and name, while the icons and the mark are still added after it.
    PickerRow(int index, const QString &name, const QString &detail, const PickerScreen::Options &options, bool edit,
              bool del,
              PickerScreen *screen, const bool *pulled, QWidget *parent)
        : QFrame(parent)
        , m_index(index)
        , m_screen(screen)
        , m_pulled(pulled)
    {
        setObjectName(QStringLiteral("row_%1").arg(index));
        setFrameShape(QFrame::StyledPanel);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(10, 6, 10, 6);
        const bool mark = options.showMark;
        if (options.rowContent) {
            row->addWidget(options.rowContent(index, this), 1);
        } else if (options.showAvatar) {
            auto *badge = new QLabel(name.left(1), this);
            badge->setObjectName(QStringLiteral("badge_%1").arg(index));
            badge->setAlignment(Qt::AlignCenter);
            badge->setFixedSize(32, 32);
            // The radius is half of the fixed 32 pixels, which turns the square into a circle.
            badge->setStyleSheet(QStringLiteral("QLabel { background: #0f4c5c; color: white; border-radius: 16px; }"));
            row->addWidget(badge);
        }
        if (!options.rowContent) {
            auto *label = new QLabel(name, this);
            label->setObjectName(QStringLiteral("rowName_%1").arg(index));
            if (detail.isEmpty()) {
                row->addWidget(label, 1);
            } else {
                auto *texts = new QVBoxLayout;
                texts->setSpacing(2);
                texts->addWidget(label);
                auto *under = new QLabel(detail, this);
                under->setObjectName(QStringLiteral("rowDetail_%1").arg(index));
                under->setStyleSheet(QStringLiteral("QLabel { color: #5f6b73; }"));
                texts->addWidget(under);
                row->addLayout(texts, 1);
            }
        }
        if (edit) {
            auto *b = new QToolButton(this);
            b->setObjectName(QStringLiteral("edit_%1").arg(index));
            b->setAutoRaise(true);
            setIconButton(b, QStringLiteral("edit"), QColor(0x0f, 0x4c, 0x5c), QStringLiteral("Edit"), 20);
            QObject::connect(b, &QToolButton::clicked, screen, [screen, index] { Q_EMIT screen->editTapped(index); });
            row->addWidget(b);
        }
        if (del) {
            auto *b = new QToolButton(this);
            b->setObjectName(QStringLiteral("delete_%1").arg(index));
            b->setAutoRaise(true);
            setIconButton(b, QStringLiteral("delete"), QColor(0xc6, 0x28, 0x28), QStringLiteral("Delete"), 20);
            QObject::connect(b, &QToolButton::clicked, screen, [screen, index] { Q_EMIT screen->deleteTapped(index); });
            row->addWidget(b);
        }
        if (mark) {
            auto *m = new QLabel(this);
            m->setObjectName(QStringLiteral("mark_%1").arg(index));
            // Clicks on the mark pass through to the row, which is the tap target.
            m->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(m);
            // Comes after the label has its name, because setMarked() finds the label by that
            // name.
            setMarked(false);
        }
    }

    // Does nothing on a list without marks, since findChild() then gives null.
    void setMarked(bool on)
    {
        if (auto *m = findChild<QLabel *>(QStringLiteral("mark_%1").arg(m_index))) {
            setIconLabel(m, on ? QStringLiteral("radio_button_checked") : QStringLiteral("radio_button_unchecked"),
                         QColor(0x0f, 0x4c, 0x5c), 20);
            m->setProperty("marked", on);
            // The marked row is tinted with the banner's colour.
            setStyleSheet(on ? QStringLiteral("#%1 { background: rgba(15, 76, 92, 0.2); }").arg(objectName()) : QString());
        }
    }

protected:
    // A press that slides off the row before the release is no tap either, hence the rect() test.
    // An ignored release climbs on to the scroll viewport, where the screen's event filter ends
    // the pull.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The end of a pull on the list is no tap on the row it ended on.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && !*m_pulled)
            Q_EMIT m_screen->rowTapped(m_index);
        else
            event->ignore();
    }

private:
    int m_index;
    PickerScreen *m_screen;
    // Points at the screen's own flag, not a copy: the flag changes during a drag, after the row
    // was built.
    const bool *m_pulled;
};

// How far the list must be pulled down from its top to refresh.
constexpr int kPullDistance = 60;

} // namespace

PickerScreen::PickerScreen(const Options &options, QWidget *parent)
    : QWidget(parent)
    , m_options(options)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setStyleSheet(QStringLiteral("#topBar { background: #0f4c5c; border-bottom-left-radius: 16px;"
                                      " border-bottom-right-radius: 16px; } #topBar QLabel, #topBar QToolButton"
                                      " { color: white; font-weight: bold; }"));
    auto *barRow = new QHBoxLayout(bar);
    m_barRow = barRow;
    auto *back = new QToolButton(bar);
    if (options.closeIcon) {
        back->setObjectName(QStringLiteral("close"));
        setIconButton(back, QStringLiteral("assets/images/cross.png"), Qt::white, QStringLiteral("Close"));
    } else {
        back->setObjectName(QStringLiteral("back"));
        setIconButton(back, QStringLiteral("assets/images/back.png"), Qt::white, QStringLiteral("Back"));
    }
    back->setAutoRaise(true);
    barRow->addWidget(back);
    auto *title = new QLabel(options.title, bar);
    title->setObjectName(QStringLiteral("title"));
    barRow->addWidget(title, 1);
    column->addWidget(bar);
    connect(back, &QToolButton::clicked, this, &PickerScreen::backTapped);

    // Built even when showSearch is off, so that m_search is never null for the code that uses it.
    m_search = new SearchField(options.searchDelayMs, this);
    column->addWidget(m_search);
    m_search->setVisible(options.showSearch);

    m_refreshIndicator = new QProgressBar(this);
    m_refreshIndicator->setObjectName(QStringLiteral("refreshIndicator"));
    m_refreshIndicator->setRange(0, 0); // turns until the refresh starts
    m_refreshIndicator->setTextVisible(false);
    m_refreshIndicator->setMaximumHeight(4);
    m_refreshIndicator->hide();
    column->addWidget(m_refreshIndicator);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto *area = new QWidget;
    m_body = new QVBoxLayout(area);
    m_rowsBox = new QWidget(area);
    m_rowsLayout = new QVBoxLayout(m_rowsBox);
    // The wide bottom margin lets the last row be scrolled clear of the Add button floating over
    // the corner.
    m_rowsLayout->setContentsMargins(12, 8, 12, 80);
    m_body->addWidget(m_rowsBox);
    m_noData = new QLabel(area);
    m_noData->setObjectName(QStringLiteral("noDataText"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_body->addWidget(m_noData);
    m_permission = new QLabel(area);
    m_permission->setObjectName(QStringLiteral("permissionText"));
    m_permission->setAlignment(Qt::AlignCenter);
    m_permission->setWordWrap(true);
    m_body->addWidget(m_permission);
    m_body->addStretch(1);
    m_scroll->setWidget(area);
    // Mouse events that a row ignores climb to the viewport, so this one filter sees presses and
    // moves that began on a row too.
    m_scroll->viewport()->installEventFilter(this);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // A list that fits has a maximum of 0 and its value stays 0, so the first test keeps it
        // from reporting an end.
        if (value > 0 && value == m_scroll->verticalScrollBar()->maximum())
            Q_EMIT endReached();
    });
    // Only the user's scrolling counts: rows built anew move the bar too.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        const QScrollBar *bar = m_scroll->verticalScrollBar();
        // actionTriggered comes before the new value is set; sliderPosition() already holds where
        // the action leads, while value() would still be the old place.
        if (bar->maximum() > 0 && bar->sliderPosition() == bar->maximum())
            Q_EMIT scrolledToEnd();
    });
    column->addWidget(m_scroll, 1);

    // Belongs to no layout: placeAdd() moves it by hand so that it floats over the list.
    m_add = new QPushButton(icon(QStringLiteral("add"), Qt::white), QString(), this);
    m_add->setObjectName(QStringLiteral("addButton"));
    m_add->setStyleSheet(QStringLiteral("QPushButton { background: #0f4c5c; color: white; border-radius: 18px;"
                                        " padding: 8px 18px; }"));
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_onAdd)
            m_onAdd();
    });

    CommonWidget::isLoader(this)->followSharedLoader();
    updateVisibility();
    // The list loads again as after a pull when the lists are asked to (a save in doubt).
    connect(&ListReload::instance(), &ListReload::requested, this, &PickerScreen::refreshRequested);

    // Turns the screen's own events into listWanted(), whose first argument says whether the
    // loader is shown and whose second is the search text. Without this option the owner connects
    // to the separate signals itself.
    if (options.requests.enabled) {
        connect(m_search, &SearchField::searchSettled, this, [this](const QString &text) {
            m_search->setClearVisible(!text.isEmpty());
            Q_EMIT listWanted(true, text);
        });
        connect(m_search, &SearchField::clearTapped, this, [this] {
            const Options::ListRequests &r = m_options.requests;
            m_search->setClearVisible(false);
            Q_EMIT listWanted(r.clearShowsLoader, r.clearedSearch);
            m_search->clearText();
            if (r.clearDropsFocus)
                m_search->edit()->clearFocus();
        });
        // Asks for no loader, and searches for the configured refreshSearch text, not for what
        // stands in the search bar.
        connect(this, &PickerScreen::refreshRequested, this,
                [this] { Q_EMIT listWanted(false, m_options.requests.refreshSearch); });
    }
}

// Takes in a whole reply. setReceived() comes last, so that the final shown() judges the reply
// with the new names and rights already in place.
void PickerScreen::applyList(const QStringList &names, const QList<PermissionArrData> &permissions,
                             const QString &message)
{
    // Works on a copy, because setRights() compares its argument with m_rights; rights applied to
    // the member directly would show no change and leave old icons on the rows.
    Permissions rights = m_rights;
    rights.apply(permissions);
    setNoDataMessage(message);
    setRights(rights);
    setRows(names);
    setReceived(true);
}

// A refused request still counts as received, while the names and rights keep their earlier
// values.
void PickerScreen::refuseList(const QString &message)
{
    setReceived(true);
    CommonWidget::showInformationDialog(this, message);
}

// Can only switch the shared loader off; a call with true is ignored.
void PickerScreen::hideLoaderOnly(bool on)
{
    if (!on)
        LoaderController::instance().setLoading(false);
}

void PickerScreen::setRows(const QStringList &names, const QStringList &details)
{
    m_names = names;
    m_details = details;
    rebuildRows();
    updateVisibility();
}

// The edit and delete icons are built into the rows, so a change of these rights needs new rows.
// Other rights go through updateVisibility() alone.
void PickerScreen::setRights(const Permissions &rights)
{
    const bool changed = rights.edit() != m_rights.edit() || rights.del() != m_rights.del();
    m_rights = rights;
    if (changed)
        rebuildRows();
    updateVisibility();
}

void PickerScreen::setReceived(bool received)
{
    m_received = received;
    updateVisibility();
}

void PickerScreen::setNoDataMessage(const QString &text)
{
    m_noData->setText(text);
}

void PickerScreen::setPermissionMessage(const QString &text)
{
    m_permission->setText(text);
}

// An empty caption or an empty handler keeps the button hidden, by way of addShown(). The caption
// is set before placeAdd(), which measures the button by it.
void PickerScreen::setAdd(const QString &caption, std::function<void()> handler)
{
    m_add->setText(caption);
    m_onAdd = std::move(handler);
    placeAdd();
    updateVisibility();
}

// The one place where rights, options, the reply state and the empty list are weighed together;
// icons, visibility and the Add shortcut take their answer from here.
Shown PickerScreen::shown() const
{
    return m_rights.shown(m_options.rights, m_received, m_names.isEmpty());
}

bool PickerScreen::addShown() const
{
    return m_onAdd && !m_add->text().isEmpty() && shown().add;
}

// Keeps the index for rows built later and updates those on screen. With -1 no row name matches,
// so all marks are emptied. Rows waiting for deletion may still be among the children, but their
// names are cleared and they match no index.
void PickerScreen::setMarked(int index)
{
    m_marked = index;
    for (auto *row : m_rowsBox->findChildren<PickerRow *>(Qt::FindDirectChildrenOnly))
        row->setMarked(row->objectName() == QStringLiteral("row_%1").arg(index));
}

// Lets a shortcut add only when the button itself could be pressed, and passes the action through
// the screen's shortcut guard.
void PickerScreen::runAdd(std::string_view screen, const QString &action, const std::function<void()> &open) const
{
    if (addShown())
        ScreenShortcutHandler::forScreen(screen).guard().runAtOnce(action, open);
}

// Pulls during the pause are dropped, so several quick ones give one refreshRequested(). The timer
// is bound to this object and does not fire once the screen is gone.
void PickerScreen::refreshList()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_refreshIndicator->show();
    QTimer::singleShot(Durations::ms(Durations::pullToRefresh), this, [this] {
        // Cleared before the signal, so that a slot may start another refresh.
        m_refreshing = false;
        m_refreshIndicator->hide();
        Q_EMIT refreshRequested();
    });
}

// Empties the layout from the front until takeAt() returns null. The layout item is deleted by
// hand because takeAt() hands over its ownership.
void PickerScreen::dropWidgets(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // Going: hidden, and no longer found by its name (nor its children by theirs).
            w->hide();
            w->setObjectName(QString());
            for (QObject *child : w->findChildren<QObject *>())
                child->setObjectName(QString());
            // Deleted later, not at once: the rebuild may have been started by a click on a button
            // inside this very row.
            w->deleteLater();
        }
        delete item;
    }
}

// Skipped rows keep their number: with hideNamelessRows, the names "A", "", "C" give row_0 and
// row_2, so a tap still reports the right index of the screen's list.
void PickerScreen::rebuildRows()
{
    dropWidgets(m_rowsLayout);
    const Shown rights = shown();
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_options.hideNamelessRows && m_names.at(i).isEmpty())
            continue;
        // value(i) gives an empty text past the end of the details, so that list may be shorter
        // than the names. An icon needs both its option and its right.
        auto *row = new PickerRow(i, m_names.at(i), m_details.value(i), m_options,
                                  m_options.editIcons && rights.edit, m_options.deleteIcons && rights.del, this,
                                  &m_pulled, m_rowsBox);
        row->setMarked(i == m_marked);
        m_rowsLayout->addWidget(row);
    }
}

void PickerScreen::updateVisibility()
{
    const Shown rights = shown();
    m_rowsBox->setVisible(rights.rows);
    m_noData->setVisible(rights.noData);
    m_permission->setVisible(rights.permissionMessage);
    // Without this test the rights could bring back a search bar that the options have switched
    // off.
    if (m_options.showSearch)
        m_search->setVisible(rights.search);
    m_add->setVisible(addShown());
}

void PickerScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAdd();
}

// Keeps the button 24 pixels from the right and bottom edges. On a 400 by 600 screen, a button of
// 100 by 36 goes to x 276 and y 540. Called when the caption or the screen's size changes.
void PickerScreen::placeAdd()
{
    m_add->adjustSize();
    m_add->move(width() - m_add->width() - 24, height() - m_add->height() - 24);
}

// Only watches: the events are passed on to the base class, so normal scrolling goes on beside the
// pull.
bool PickerScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_scroll->viewport())
        return QWidget::eventFilter(watched, event);
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    // The filter runs before the scroll area handles the event, so a wheel step that only brings
    // the list to its top does not refresh yet.
    const bool atTop = bar->value() == bar->minimum();
    switch (event->type()) {
    case QEvent::Wheel:
        // Scrolling up at the top of the list is a pull too.
        if (static_cast<QWheelEvent *>(event)->angleDelta().y() > 0 && atTop)
            refreshList();
        break;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A new press starts afresh, so a flag left from an earlier pull cannot swallow the next
        // tap.
        m_pulled = false;
        if (mouse->button() == Qt::LeftButton && atTop)
            m_pullFrom = mouse->globalPosition().y();
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // With a press at height 200 the refresh starts once the pointer reaches 260. m_pulled
        // then stops further moves of the same drag from asking again.
        if (m_pullFrom && !m_pulled && mouse->globalPosition().y() - *m_pullFrom >= kPullDistance) {
            m_pulled = true;
            refreshList();
        }
        break;
    }
    // The row under the pointer gets the release first and reads m_pulled there; clearing it here,
    // once the ignored event has climbed up, keeps that order.
    case QEvent::MouseButtonRelease:
        m_pullFrom.reset();
        m_pulled = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the presses that no child accepted, including those on a row, whose default handler
// ignores them.
void PickerScreen::mousePressEvent(QMouseEvent *event)
{
    if (m_options.tapEndsSearch)
        m_search->edit()->clearFocus();
    QWidget::mousePressEvent(event);
}

} // namespace core
