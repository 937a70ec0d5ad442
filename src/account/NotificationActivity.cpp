/*
 * Lists the user's notifications page by page. PagedListing asks for pages through
 * callGetAllNotificationAPI and has each row built by getRowLayout, which shows a placeholder
 * first and leaves the real picture to showPicture. The replies also supply the server address
 * that is put before each picture path. Pictures are kept by full address for as long as the
 * screen lives, and rows waiting for the same address share one fetch.
 */
#include "account/NotificationActivity.h"

#include "core/ui/pages/PageFrame.h"
#include "core/ui/pages/TopBar.h"
#include "core/api/Constant.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/platform/Platform.h"
#include "core/text/DateText.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Pictures.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace account {

namespace {

// Side of the square avatar in pixels; the placeholder, the label and the rounded picture all use
// it, so they cover the same area.
constexpr int kAvatar = 48;

// A label that shows at most `maxLines` lines of its text, the last one cut with an ellipsis;
// text() keeps the whole text.
class ElidedLabel : public QLabel
{
public:
    ElidedLabel(const QString &text, int maxLines, QWidget *parent)
        : QLabel(text, parent)
        , m_maxLines(maxLines)
    {
        // The layout may give the label any width: a long text neither widens the row nor pushes
        // the time out of it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        // Before the first layout the width is 0, and wrapping to it would make no sense; a width
        // of 10000 stands in, at which a name normally takes one line.
        return {fm.horizontalAdvance(text()), fm.lineSpacing() * linesNeeded(width() > 0 ? width() : 10000)};
    }
    QSize minimumSizeHint() const override { return {0, QFontMetrics(font()).lineSpacing()}; }
    bool hasHeightForWidth() const override { return true; }
    // The layout asks for this once it knows the width: a name that wraps into two lines there
    // gets two line spacings, and a longer one still gets only m_maxLines of them.
    int heightForWidth(int w) const override { return QFontMetrics(font()).lineSpacing() * linesNeeded(w); }

protected:
    // Replaces QLabel's own painting, which would wrap without a limit on lines. The text is
    // broken into lines here, and each is drawn at its baseline, the line's top plus the font's
    // ascent.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics fm(font());
        const int w = contentsRect().width();
        QTextLayout layout(text(), font());
        layout.beginLayout();
        int y = 0;
        for (int line = 0; line < m_maxLines; ++line) {
            QTextLine l = layout.createLine();
            if (!l.isValid())
                break;
            l.setLineWidth(w);
            const QString rest = text().mid(l.textStart());
            const bool last = line == m_maxLines - 1;
            // True when the last permitted line does not reach the end of the text. With two
            // lines, 50 characters and a second line that starts at 20 and holds 18, 38 is less
            // than 50, so everything from 20 on is drawn as one elided line.
            if (last && l.textStart() + l.textLength() < text().size()) {
                // simplified() turns line breaks and runs of spaces into single spaces, so the
                // remainder can be drawn on one line.
                p.drawText(QPoint(0, y + fm.ascent()), fm.elidedText(rest.simplified(), Qt::ElideRight, w));
                break;
            }
            p.drawText(QPoint(0, y + fm.ascent()), text().mid(l.textStart(), l.textLength()).trimmed());
            y += fm.lineSpacing();
        }
        layout.endLayout();
    }

private:
    // Breaks the text with the same font and rule as paintEvent, so the height asked for matches
    // the lines drawn. The result is at least 1, which gives an empty text the height of one line.
    int linesNeeded(int w) const
    {
        QTextLayout layout(text(), font());
        layout.beginLayout();
        int lines = 0;
        while (lines < m_maxLines) {
            QTextLine l = layout.createLine();
            if (!l.isValid())
                break;
            l.setLineWidth(w);
            ++lines;
        }
        layout.endLayout();
        return std::max(lines, 1);
    }

    int m_maxLines;
};

} // namespace

NotificationActivity::NotificationActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NotificationActivity"));
    core::ui::whitePage(this);
    auto *page = core::ui::pageColumn(this);
    // Must come before getAddTopBarLayout, which adds the menu button only if m_quickActions is
    // set.
    m_quickActions = core::ui::addQuickActions(this, QStringLiteral("Notification"));
    page->addWidget(getAddTopBarLayout());
    m_view = new core::ui::PagedListView(this);
    page->addWidget(m_view, 1);

    // Escape pops the screen as it pops any route, and so does the back arrow.
    // The global shortcuts stay quiet while this screen is open.
    core::NavigationStateManager::instance().setOnHomeScreen(false);

    // Both callbacks use this screen: the first turns a row of data into a widget, the second
    // sends the request for the page the listing wants.
    m_listing = std::make_unique<core::ui::PagedListing<AllNotificationsArrData>>(
        m_view, pageSize, [this](const AllNotificationsArrData &row, int index) { return getRowLayout(row, index); },
        [this](const Request &request) { callGetAllNotificationAPI(request); });
    // Every page comes with the loader, a pull's too.
    m_listing->setLoader({.pull = true});
    // Read once the screen stands in its place, so that what the request opens lies over it.
    QTimer::singleShot(0, this, [this] { m_listing->reload(); });
}

QWidget *NotificationActivity::getAddTopBarLayout()
{
    QFrame *bar = core::ui::topBar(QStringLiteral("Notifications"), this, false);
    core::ui::followWindowHeight(bar, 0.12);
    core::ui::backOnSingleTap(bar->findChild<QToolButton *>(QStringLiteral("back")), this);
    if (m_quickActions) {
        auto *open = new QToolButton(bar);
        open->setObjectName(QStringLiteral("quickActionsButton"));
        core::ui::setIconButton(open, QStringLiteral("menu"), core::ui::colour(core::ui::Colour::OnDark),
                                QStringLiteral("Quick actions"));
        open->setAutoRaise(true);
        connect(open, &QToolButton::clicked, m_quickActions, &core::ui::SideDrawer::open);
        core::ui::topBarRow(bar)->addWidget(open);
    }
    return bar;
}

void NotificationActivity::callGetAllNotificationAPI(const Request &request)
{
    GetAllNotificationsRequestModel model;
    model.session = core::Session::fromPreferences();
    model.page = request.page;
    core::Road<GetAllNotificationsResponseModel> road;
    road.onSuccess = [this](const GetAllNotificationsResponseModel &m) {
        // getRowLayout puts this address before each row's picture path; it is renewed from
        // accepted and refused replies alike.
        m_serverUrl = m.serverUrl;
        m_view->setEmptyText(m.message);
    };
    road.onRefused = [this](const GetAllNotificationsResponseModel &m) {
        m_serverUrl = m.serverUrl;
        core::ui::showInformationDialog(this, m.message);
    };
    core::ui::sendPage<GetAllNotificationsResponseModel, AllNotificationsArrData>(
        *m_listing, this, core::Constant::getNotification(), model.getMapData(), request,
        [](const GetAllNotificationsResponseModel &m) { return m.allNotifications; }, road);
}

void NotificationActivity::refreshList()
{
    m_view->pullToRefresh();
}

QWidget *NotificationActivity::getRowLayout(const AllNotificationsArrData &row, int index)
{
    const QString n = QString::number(index);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("notification_") + n);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(16, 10, 16, 10);
    line->setSpacing(12);

    auto *avatar = new QLabel(box);
    avatar->setObjectName(QStringLiteral("avatar_") + n);
    avatar->setFixedSize(kAvatar, kAvatar);
    // Set before showPicture, which replaces it only when a picture is available, so a row is
    // never without an avatar.
    avatar->setPixmap(core::ui::personPlaceholder(kAvatar));
    line->addWidget(avatar, 0, Qt::AlignTop);
    showPicture(avatar, m_serverUrl + row.profilePic);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *top = new QHBoxLayout;
    // The unqualified name is the label defined above, which allows two lines; the time below uses
    // the one from core::ui.
    auto *name = new ElidedLabel(row.fullName + QLatin1Char(' ') + row.lastName, 2, box);
    name->setObjectName(QStringLiteral("name_") + n);
    core::ui::setTextKind(name, core::ui::TextKind::Strong);
    top->addWidget(name, 1);
    // One line, cut only when the row has no room for it.
    auto *time = new core::ui::ElidedLabel(core::DateText::timeAgoSinceDate(row.createdOn), box);
    time->setObjectName(QStringLiteral("time_") + n);
    // The time takes no more than its own width, and the stretch on the name gives the rest of the
    // line to the name.
    time->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    core::ui::setTone(time, core::ui::Tone::Hint);
    top->addWidget(time, 0, Qt::AlignTop);
    texts->addLayout(top);
    // The title is shown only when the notification has no comments.
    auto *text = new QLabel(row.comments.isEmpty() ? row.title : row.comments, box);
    text->setObjectName(QStringLiteral("text_") + n);
    text->setWordWrap(true);
    texts->addWidget(text);
    line->addLayout(texts, 1);
    return box;
}

void NotificationActivity::showPicture(QLabel *avatar, const QString &address)
{
    const QUrl url(address);
    // Only pictures from the web are fetched; anything else keeps the placeholder.
    if (!core::platform::isWebAddress(url))
        return;
    // A null entry stands for a picture that failed earlier: the row keeps its placeholder and no
    // new fetch starts.
    if (const auto found = m_pictures.constFind(address); found != m_pictures.constEnd()) {
        if (!found->isNull())
            avatar->setPixmap(*found);
        return;
    }
    // Labels gather here while their picture is on its way. If three rows share an address, the
    // first one starts the fetch and the other two only join the list.
    auto &waiting = m_waiting[address];
    waiting.append(avatar);
    if (waiting.size() > 1)
        return;
    // A picture that cannot be had is not asked for again; its rows keep the placeholder.
    core::ui::fetchPicture(url, this, [this, address](const QImage &image) {
        const QPixmap picture = image.isNull() ? QPixmap() : core::ui::roundPicture(image, kAvatar);
        // Failures are stored too, as a null pixmap, which is what the lookup above tests for.
        m_pictures.insert(address, picture);
        // take() removes the entry while handing over its labels, so nothing is left waiting for
        // this address. The list may have dropped rows in the meantime; their QPointers are then
        // null and are skipped.
        for (const QPointer<QLabel> &label : m_waiting.take(address))
            if (label && !picture.isNull())
                label->setPixmap(picture);
    });
}

} // namespace account
