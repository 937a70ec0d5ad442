#include "core/ui/PickerScreen.h"

#include "core/app/Durations.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/LoaderOverlay.h"
#include "core/ui/SearchField.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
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
    PickerRow(int index, const QString &name, bool avatar, bool edit, bool del, bool mark, PickerScreen *screen,
              QWidget *parent)
        : QFrame(parent)
        , m_index(index)
        , m_screen(screen)
    {
        setObjectName(QStringLiteral("row_%1").arg(index));
        setFrameShape(QFrame::StyledPanel);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(10, 6, 10, 6);
        if (avatar) {
            auto *badge = new QLabel(name.left(1), this);
            badge->setObjectName(QStringLiteral("badge_%1").arg(index));
            badge->setAlignment(Qt::AlignCenter);
            badge->setFixedSize(32, 32);
            badge->setStyleSheet(QStringLiteral("QLabel { background: #0f4c5c; color: white; border-radius: 16px; }"));
            row->addWidget(badge);
        }
        auto *label = new QLabel(name, this);
        label->setObjectName(QStringLiteral("rowName_%1").arg(index));
        row->addWidget(label, 1);
        if (edit) {
            auto *b = new QToolButton(this);
            b->setObjectName(QStringLiteral("edit_%1").arg(index));
            b->setText(QStringLiteral("\u270E"));
            QObject::connect(b, &QToolButton::clicked, screen, [screen, index] { Q_EMIT screen->editTapped(index); });
            row->addWidget(b);
        }
        if (del) {
            auto *b = new QToolButton(this);
            b->setObjectName(QStringLiteral("delete_%1").arg(index));
            b->setText(QStringLiteral("\U0001F5D1"));
            QObject::connect(b, &QToolButton::clicked, screen, [screen, index] { Q_EMIT screen->deleteTapped(index); });
            row->addWidget(b);
        }
        if (mark) {
            auto *m = new QLabel(this);
            m->setObjectName(QStringLiteral("mark_%1").arg(index));
            m->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(m);
            setMarked(false);
        }
    }

    void setMarked(bool on)
    {
        if (auto *m = findChild<QLabel *>(QStringLiteral("mark_%1").arg(m_index))) {
            m->setText(on ? QStringLiteral("\u25C9") : QStringLiteral("\u25CB"));
            m->setProperty("marked", on);
        }
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Q_EMIT m_screen->rowTapped(m_index);
    }

private:
    int m_index;
    PickerScreen *m_screen;
};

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
    auto *back = new QToolButton(bar);
    if (options.closeIcon) {
        back->setObjectName(QStringLiteral("close"));
        back->setText(QStringLiteral("\u2715"));
    } else {
        back->setObjectName(QStringLiteral("back"));
        back->setIcon(QIcon(QStringLiteral(":/assets/images/back.png")));
        back->setText(QStringLiteral("\u2190"));
    }
    back->setAutoRaise(true);
    barRow->addWidget(back);
    auto *title = new QLabel(options.title, bar);
    title->setObjectName(QStringLiteral("title"));
    barRow->addWidget(title, 1);
    column->addWidget(bar);
    connect(back, &QToolButton::clicked, this, &PickerScreen::backTapped);

    m_search = new SearchField(options.searchDelayMs, this);
    column->addWidget(m_search);
    m_search->setVisible(options.showSearch);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto *area = new QWidget;
    m_body = new QVBoxLayout(area);
    m_rowsBox = new QWidget(area);
    m_rowsLayout = new QVBoxLayout(m_rowsBox);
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
    m_scroll->viewport()->installEventFilter(this);
    column->addWidget(m_scroll, 1);

    m_add = new QPushButton(QStringLiteral("+  Add"), this);
    m_add->setObjectName(QStringLiteral("addButton"));
    m_add->setStyleSheet(QStringLiteral("QPushButton { background: #0f4c5c; color: white; border-radius: 18px;"
                                        " padding: 8px 18px; }"));
    connect(m_add, &QPushButton::clicked, this, &PickerScreen::addTapped);

    CommonWidget::isLoader(this)->followSharedLoader();
    updateVisibility();
}

void PickerScreen::setRows(const QStringList &names)
{
    m_names = names;
    rebuildRows();
    updateVisibility();
}

void PickerScreen::setRights(const Permissions &rights)
{
    const bool changed = rights.row.editPermission != m_rights.row.editPermission
        || rights.row.deletePermission != m_rights.row.deletePermission;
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

bool PickerScreen::addShown() const
{
    return m_options.addWithoutRights || (m_rights.row.canAdd() && m_rights.row.canView());
}

void PickerScreen::setMarked(int index)
{
    m_marked = index;
    for (auto *row : m_rowsBox->findChildren<PickerRow *>(Qt::FindDirectChildrenOnly))
        row->setMarked(row->objectName() == QStringLiteral("row_%1").arg(index));
}

void PickerScreen::refreshList()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    QTimer::singleShot(Durations::ms(Durations::pullToRefresh), this, [this] {
        m_refreshing = false;
        Q_EMIT refreshRequested();
    });
}

void PickerScreen::rebuildRows()
{
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_options.hideNamelessRows && m_names.at(i).isEmpty())
            continue;
        auto *row = new PickerRow(i, m_names.at(i), m_options.showAvatar, m_rights.row.canEdit(),
                                  m_rights.row.canDelete(), m_options.showMark, this, m_rowsBox);
        row->setMarked(i == m_marked);
        m_rowsLayout->addWidget(row);
    }
}

void PickerScreen::updateVisibility()
{
    const bool view = m_rights.row.canView();
    m_rowsBox->setVisible(view || m_options.rowsWithoutViewRight);
    m_noData->setVisible(view && m_received && m_names.isEmpty());
    m_permission->setVisible(m_rights.row.viewPermission == QLatin1String("1"));
    m_add->setVisible(addShown());
}

void PickerScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_add->adjustSize();
    m_add->move(width() - m_add->width() - 24, height() - m_add->height() - 24);
}

bool PickerScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Scrolling up at the top of the list stands for the pull-down refresh.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->angleDelta().y() > 0 && m_scroll->verticalScrollBar()->value() == m_scroll->verticalScrollBar()->minimum())
            refreshList();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace core
