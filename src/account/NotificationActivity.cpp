#include "account/NotificationActivity.h"

#include "account/AccountUi.h"
#include "core/api/Constant.h"
#include "core/app/Durations.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/text/DateText.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/SideDrawer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace account {

namespace {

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
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        return {fm.horizontalAdvance(text()), fm.lineSpacing() * linesNeeded(width() > 0 ? width() : 10000)};
    }
    QSize minimumSizeHint() const override { return {0, QFontMetrics(font()).lineSpacing()}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return QFontMetrics(font()).lineSpacing() * linesNeeded(w); }

protected:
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
            if (last && l.textStart() + l.textLength() < text().size()) {
                p.drawText(QPoint(0, y + fm.ascent()), fm.elidedText(rest.simplified(), Qt::ElideRight, w));
                break;
            }
            p.drawText(QPoint(0, y + fm.ascent()), text().mid(l.textStart(), l.textLength()).trimmed());
            y += fm.lineSpacing();
        }
        layout.endLayout();
    }

private:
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

// The picture cropped to fill a circle.
QPixmap roundPicture(const QImage &image, int side)
{
    QPixmap out(side, side);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(0, 0, side, side);
    p.setClipPath(circle);
    const QImage filled = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    p.drawImage(QPoint((side - filled.width()) / 2, (side - filled.height()) / 2), filled);
    return out;
}

// A person's outline on a grey circle, shown until the sender's picture has come.
QPixmap placeholderPicture(int side)
{
    QPixmap out(side, side);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0xdb, 0xe0));
    p.drawEllipse(0, 0, side, side);
    QPainterPath circle;
    circle.addEllipse(0, 0, side, side);
    p.setClipPath(circle);
    p.setBrush(QColor(0x9a, 0xa4, 0xae));
    p.drawEllipse(QRectF(side * 0.32, side * 0.18, side * 0.36, side * 0.36));
    p.drawEllipse(QRectF(side * 0.14, side * 0.60, side * 0.72, side * 0.60));
    return out;
}

} // namespace

NotificationActivity::NotificationActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NotificationActivity"));
    ui::whitePage(this);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    m_quickActions = core::addQuickActions(this, QStringLiteral("Notification"));
    page->addWidget(getAddTopBarLayout());
    m_view = new core::PagedListView(this);
    page->addWidget(m_view, 1);

    // Only the back arrow closes the screen.
    core::BackKeyHandler::setRefusesBack(this);
    // The global shortcuts stay quiet while this screen is open.
    core::NavigationStateManager::instance().setOnHomeScreen(false);

    m_listing = std::make_unique<core::PagedListing<AllNotificationsArrData>>(
        m_view, pageSize, [this](const AllNotificationsArrData &row, int index) { return getRowLayout(row, index); },
        [this](const Request &request) { callGetAllNotificationAPI(request); });
    // Read once the screen stands in its place, so that what the request opens lies over it.
    QTimer::singleShot(0, this, [this] { m_listing->reload(); });
}

NotificationActivity::~NotificationActivity()
{
    // Pictures still on their way are dropped with the screen.
    for (const QPointer<QNetworkReply> &reply : std::as_const(m_fetches)) {
        if (!reply)
            continue;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

QWidget *NotificationActivity::getAddTopBarLayout()
{
    QFrame *bar = ui::topBar(QStringLiteral("Notifications"), this, false);
    m_topBar = bar;
    if (m_quickActions) {
        auto *open = new QToolButton(bar);
        open->setObjectName(QStringLiteral("quickActionsButton"));
        open->setText(QStringLiteral("\u2630"));
        open->setToolTip(QStringLiteral("Quick actions"));
        open->setAutoRaise(true);
        connect(open, &QToolButton::clicked, m_quickActions, &core::SideDrawer::open);
        ui::topBarRow(bar)->addWidget(open);
    }
    return bar;
}

void NotificationActivity::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_topBar->setFixedHeight(std::max(48, int(height() * 0.12)));
}

void NotificationActivity::callGetAllNotificationAPI(const Request &request)
{
    GetAllNotificationsRequestModel model;
    model.session = core::Session::fromPreferences();
    model.page = request.page;
    core::Road<GetAllNotificationsResponseModel> road;
    road.onSuccess = [this](const GetAllNotificationsResponseModel &m) {
        m_serverUrl = m.serverUrl;
        m_view->setEmptyText(m.message);
    };
    road.onRefused = [this](const GetAllNotificationsResponseModel &m) {
        m_serverUrl = m.serverUrl;
        core::CommonWidget::showInformationDialog(this, m.message);
    };
    core::sendPage<GetAllNotificationsResponseModel, AllNotificationsArrData>(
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
    avatar->setPixmap(placeholderPicture(kAvatar));
    line->addWidget(avatar, 0, Qt::AlignTop);
    showPicture(avatar, m_serverUrl + row.profilePic);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *top = new QHBoxLayout;
    auto *name = new ElidedLabel(row.fullName + QLatin1Char(' ') + row.lastName, 2, box);
    name->setObjectName(QStringLiteral("name_") + n);
    name->setStyleSheet(QStringLiteral("font-weight: bold;"));
    top->addWidget(name, 1);
    auto *time = new ElidedLabel(core::DateText::timeAgoSinceDate(row.createdOn), 1, box);
    time->setObjectName(QStringLiteral("time_") + n);
    time->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    time->setStyleSheet(QStringLiteral("color: #6b7280;"));
    top->addWidget(time, 0, Qt::AlignTop);
    texts->addLayout(top);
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
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    if (const auto found = m_pictures.constFind(address); found != m_pictures.constEnd()) {
        if (!found->isNull())
            avatar->setPixmap(*found);
        return;
    }
    auto &waiting = m_waiting[address];
    waiting.append(avatar);
    if (waiting.size() > 1)
        return;
    QNetworkRequest request(url);
    request.setTransferTimeout(core::Durations::ms(core::Durations::requestTimeout));
    QNetworkReply *reply = core::APIService::network().get(request);
    m_fetches.append(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, address] {
        reply->deleteLater();
        m_fetches.removeAll(reply);
        QImage image;
        if (reply->error() == QNetworkReply::NoError)
            image.loadFromData(reply->readAll());
        // A picture that cannot be had is not asked for again; its rows keep the placeholder.
        const QPixmap picture = image.isNull() ? QPixmap() : roundPicture(image, kAvatar);
        m_pictures.insert(address, picture);
        for (const QPointer<QLabel> &label : m_waiting.take(address))
            if (label && !picture.isNull())
                label->setPixmap(picture);
    });
}

} // namespace account
