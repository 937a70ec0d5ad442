/*
 * Shows short messages as child widgets of the window's Navigator, stacked at its lower right
 * corner. The host's children are the only record of what is showing: shown() reads them back,
 * leaves out the dismissed ones and sorts the rest by serial. place() computes the positions
 * afresh from that list, and runs after a notice is shown or dismissed and when the host is
 * resized.
 */
#include "core/ui/dialogs/Notice.h"

#include "core/nav/Navigator.h"
#include "core/ui/theme/LabelsWithin.h"
#include "core/ui/theme/LookKinds.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace core::ui {

namespace {
constexpr int kWidth = 340;
constexpr int kMargin = 16;
constexpr int kGap = 8;
} // namespace

Notice::Notice(const QString &title, const QString &text, bool progress, QWidget *host)
    : QFrame(host)
    , m_title(new QLabel(title, this))
    , m_text(new QLabel(text, this))
{
    // One counter serves the notices of every host, so a higher serial means a later notice.
    static quint64 serial = 0;
    m_serial = ++serial;
    setObjectName(QStringLiteral("notice"));
    // White text on the theme's dark card of a notice.
    setAttribute(Qt::WA_StyledBackground);
    setProperty("notice", true);
    ui::setLabelsWithin(this, ui::Within::Notice, true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 12);
    column->setSpacing(4);
    m_title->setObjectName(QStringLiteral("noticeTitle"));
    ui::setTextKind(m_title, ui::TextKind::Strong);
    m_text->setObjectName(QStringLiteral("noticeText"));
    m_text->setWordWrap(true);
    column->addWidget(m_title);
    column->addWidget(m_text);
    if (progress) {
        m_progress = new QProgressBar(this);
        m_progress->setObjectName(QStringLiteral("noticeProgress"));
        m_progress->setRange(0, 0); // running, no known end
        m_progress->setTextVisible(false);
        m_progress->setFixedHeight(4);
        column->addWidget(m_progress);
    }
    // Between 160 and 340 px, with the margins taken off: a host 300 wide gives 268, one 180 wide
    // gives 160 rather than 148. The width is set once; a later resize of the host only moves the
    // notice.
    setFixedWidth(qMin(kWidth, qMax(160, host->width() - 2 * kMargin)));
    host->installEventFilter(this);
}

Notice *Notice::show(QWidget *context, const QString &title, const QString &text, bool progress, int durationMs)
{
    QWidget *host = Navigator::of(context);
    if (!host)
        return nullptr;
    auto *notice = new Notice(title, text, progress, host);
    // place() stacks by height(), so the size has to be settled before it runs.
    notice->adjustSize();
    // The static show() hides the inherited one, hence the qualified call.
    notice->QFrame::show();
    place(host);
    // With the notice as context, the timer dies with it; if it fires after an earlier dismissal,
    // m_dismissed makes the call do nothing.
    QTimer::singleShot(Durations::ms(durationMs), notice, &Notice::dismiss);
    return notice;
}

QList<Notice *> Notice::shown(const QWidget *context)
{
    QList<Notice *> out;
    if (QWidget *host = Navigator::of(context)) {
        for (Notice *n : host->findChildren<Notice *>(Qt::FindDirectChildrenOnly)) {
            if (!n->m_dismissed)
                out << n;
        }
        // Raising reorders the children: the order of showing is kept apart.
        std::sort(out.begin(), out.end(), [](const Notice *a, const Notice *b) { return a->m_serial < b->m_serial; });
    }
    return out;
}

void Notice::dismissAll(const QWidget *context)
{
    for (Notice *n : shown(context))
        n->dismiss();
}

bool Notice::dismissCurrent(const QWidget *context)
{
    const QList<Notice *> all = shown(context);
    if (all.isEmpty())
        return false;
    all.last()->dismiss();
    return true;
}

QString Notice::title() const
{
    return m_title->text();
}
QString Notice::text() const
{
    return m_text->text();
}
bool Notice::hasProgress() const
{
    return m_progress != nullptr;
}

void Notice::dismiss()
{
    if (m_dismissed)
        return;
    // Set before place(), so that shown() leaves this notice out and the others close the gap. The
    // object itself lives on until the event loop deletes it, which keeps the pointers in
    // dismissAll()'s list valid.
    m_dismissed = true;
    hide();
    if (QWidget *host = parentWidget())
        place(host);
    deleteLater();
}

// Newest at the bottom, older ones above it, all at the right-hand foot of the window.
void Notice::place(QWidget *host)
{
    // Walks from newest to oldest. In a host 800 high the first bottom edge is 784; a notice 60
    // high stands at 724, and the next one's bottom edge is 784 - 60 - 8 = 716.
    int bottom = host->height() - kMargin;
    const QList<Notice *> all = shown(host);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Notice *n = *it;
        n->move(host->width() - n->width() - kMargin, bottom - n->height());
        n->raise();
        bottom -= n->height() + kGap;
    }
}

bool Notice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && !m_dismissed)
        place(parentWidget());
    return QFrame::eventFilter(watched, event);
}

} // namespace core::ui
