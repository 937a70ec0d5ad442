#include "core/ui/lists/ListHeader.h"

#include "core/ui/lists/PagedListView.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace core::ui {

namespace {

// Follows the list's viewport and sets the header's right margin; lives as long as the header.
class RowsWatch : public QObject
{
public:
    RowsWatch(QWidget *header, QScrollArea *rows)
        : QObject(header)
        , m_header(header)
        , m_rows(rows)
        , m_own(header->contentsMargins())
    {
        if (QLayout *layout = header->layout())
            m_ownLayout = layout->contentsMargins();
        // The viewport narrows when the bar comes and widens when it goes.
        rows->viewport()->installEventFilter(this);
        rows->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
            follow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void follow()
    {
        if (!m_rows || !m_header)
            return;
        const QScrollBar *bar = m_rows->verticalScrollBar();
        int room = bar->isVisibleTo(m_rows) ? std::max(0, m_rows->width() - m_rows->viewport()->width()) : 0;
        // The rows of a paged list end short of the buttons floating over it, and so does the header.
        if (const auto *list = qobject_cast<const core::ui::PagedListView *>(m_rows->parentWidget()))
            room += list->floatingRoom();
        // The margin goes on the header's layout where it has one, so its cells move in.
        if (QLayout *layout = m_header->layout()) {
            QMargins m = m_ownLayout;
            m.setRight(m.right() + room);
            if (layout->contentsMargins() != m)
                layout->setContentsMargins(m);
        } else {
            QMargins m = m_own;
            m.setRight(m.right() + room);
            if (m_header->contentsMargins() != m)
                m_header->setContentsMargins(m);
        }
    }

    QPointer<QWidget> m_header;
    QPointer<QScrollArea> m_rows;
    QMargins m_own;
    QMargins m_ownLayout;
};

} // namespace

void keepOverRows(QWidget *header, QScrollArea *rows)
{
    if (header && rows)
        new RowsWatch(header, rows);
}

} // namespace core::ui
