/*
 * Builds the help hub, its two tab pages and the answer page opened from a question. The hub keeps
 * one tab page alive at a time and swaps it through PageSwipe, a tab button or a key, so a return
 * to a tab builds that page anew and sends its request again. Each listing page follows the same
 * path: the constructor lays out the widgets and sends a request, the reply is stored in members,
 * and a show method rebuilds the rows from those members. Taps then push further pages on the
 * Navigator or send another request. Replies that can overtake one another are told apart by a
 * counter, and the hub's and Most Used's actions pass through a guard looked up by screen name.
 */
#include "help/HelpScreens.h"
#include "core/ui/theme/BoldFont.h"
#include "core/ui/pages/PageFrame.h"

#include "help/SupportPageActivity.h"
#include "help/VideoPlayers.h"

#include "core/text/Characters.h"
#include "core/api/Constant.h"
#include "core/api/Logger.h"
#include "core/api/Road.h"
#include "core/app/BuildSettings.h"
#include "core/app/Durations.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/platform/LaunchAddress.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/theme/Pictures.h"
#include "core/ui/pages/PageSwipe.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/theme/WindowShare.h"
#include "core/ui/lists/ScrollAreas.h"
#include "core/ui/lists/ClearLayout.h"
#include "core/ui/pages/FormPage.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace help {

namespace {

// A video's thumbnail box: a quarter of the window high, as wide as the list, corners curved
// with radius 5; the picture fitted to the width (and cut to the box), or the placeholder in the
// middle until one came.
class Thumbnail : public QPushButton
{
public:
    explicit Thumbnail(QWidget *parent)
        : QPushButton(parent)
    {
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        // The button has no text and paintEvent draws none, so the tooltip is the only wording
        // that tells the user what a click does.
        setToolTip(QStringLiteral("Play video"));
        // The picture or its placeholder is all it draws.
        setProperty("paintsItself", true);
        // paintEvent reads this icon back through icon() and paints it itself as long as m_picture
        // is null.
        setIcon(core::ui::icon(QStringLiteral("assets/images/video_placeholder.gif")));
        // The width follows the layout while the height is fixed from outside: showVideos sets it
        // for a new row and MostUsedActivity::resizeEvent renews it.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Dropping m_fitted is what makes a new picture appear: a null pixmap has width 0, so the next
    // paint sees a width mismatch and scales again. Without it a second picture of the same box
    // width would never be drawn.
    void setPicture(const QImage &picture)
    {
        m_picture = picture;
        m_fitted = QPixmap();
        update();
    }
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 5, 5);
        // The clip has to be set before the ground is filled, or the ground would show square
        // corners.
        p.setClipPath(clip);
        p.fillRect(rect(), core::ui::colour(core::ui::Colour::ReadOnlyGround));
        if (m_picture.isNull()) {
            // The placeholder is a square of at most 96 pixels that keeps 8 pixels free above and
            // below. A box 200 high gives min(96, 184) = 96, one 96 high gives 80, and a box under
            // 17 high still gives 1 rather than zero or a negative size.
            const int side = std::max(1, std::min(96, height() - 16));
            icon().paint(&p, QRect((width() - side) / 2, (height() - side) / 2, side, side));
            return;
        }
        // Smooth scaling is costly, so the result is kept and made again only when the width
        // changes; a change of height alone merely moves the picture.
        if (m_fitted.width() != width())
            m_fitted = QPixmap::fromImage(m_picture.scaledToWidth(width(), Qt::SmoothTransformation));
        // The offset turns negative when the fitted picture is taller than the box, which crops it
        // evenly. A 1600 x 900 picture in a box 800 x 200 is fitted to 800 x 450 and drawn at y =
        // -125, losing 125 pixels at the top and at the bottom.
        p.drawPixmap(0, (height() - m_fitted.height()) / 2, m_fitted);
    }

private:
    QImage m_picture;
    QPixmap m_fitted;
};

int thumbnailHeight(const QWidget *page)
{
    // It measures the window, not the page, so the result doesn't depend on how much room the hub
    // leaves the page. A window 800 high gives 200; one 300 high would give 75 and is raised to
    // 96.
    return std::max(96, page->window()->height() / 4);
}

// The dark header band of the help pages, 12 % of the window's height: the back arrow (which
// closes `screen`) and the title.
void header(QVBoxLayout *column, QWidget *screen, const QString &title)
{
    QToolButton *back = nullptr;
    core::ui::TopBarLook look;
    look.heightShare = 0.12;
    core::ui::topBar(column, screen, title, &back, look);
    core::ui::backArrowCloses(back, screen, {}, true);
}

void screenLook(QWidget *screen, const QString &name)
{
    screen->setObjectName(name);
    core::ui::setGround(screen, core::ui::Ground::Surface);
}

// A scrolling column inside `parent`; returns the column's layout.
QVBoxLayout *scrollColumn(QWidget *parent, QVBoxLayout *into)
{
    QScrollArea *scroll = nullptr;
    QVBoxLayout *column = core::ui::formBody(into, parent, {16, 12, 16, 12}, 10, &scroll);
    // With no sideways scrolling, long texts must wrap, which is why the labels put into this
    // column turn word wrap on.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget *content = column->parentWidget();
    content->setObjectName(QStringLiteral("helpContent"));
    core::ui::setGround(content, core::ui::Ground::Surface);
    return column;
}

} // namespace

// ---- FAQListingActivity ----

FAQListingActivity::FAQListingActivity(QWidget *parent)
    : QWidget(parent)
{
    screenLook(this, QStringLiteral("FAQListingActivity"));
    core::ui::addQuickActions(this, QString());
    auto *column = core::ui::pageColumn(this);

    auto *categoryRow = new QWidget(this);
    auto *row = new QHBoxLayout(categoryRow);
    row->setContentsMargins(12, 8, 12, 8);
    m_all =
        core::ui::kindButton(core::ui::ButtonKind::Tab, QStringLiteral("All"), QStringLiteral("allChip"), categoryRow);
    core::ui::onSingleTap(m_all, this, [this] { chooseAll(); });
    row->addWidget(m_all);
    auto *strip = core::ui::plainScrollArea(categoryRow);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height comes from the All button, so the scrolling tabs line up with it; the 8 extra
    // pixels leave some room around them.
    strip->setFixedHeight(m_all->sizeHint().height() + 8);
    m_tabs = new QWidget(strip);
    m_tabRow = new QHBoxLayout(m_tabs);
    m_tabRow->setContentsMargins(0, 0, 0, 0);
    // This stretch must stay the last item of the row: it pushes the tabs to the left, and
    // showCategories counts on it when it clears and refills the row.
    m_tabRow->addStretch(1);
    strip->setWidget(m_tabs);
    row->addWidget(strip, 1);
    column->addWidget(categoryRow);
    column->addWidget(core::ui::divider(this));

    m_list = new core::ui::PagedListView(this);
    connect(m_list, &core::ui::PagedListView::refreshRequested, this, &FAQListingActivity::refreshList);
    column->addWidget(m_list, 1);
    core::ui::loaderOver(this)->followSharedLoader();

    showCategories();
    // "0" asks for the questions of every category. The reply also brings the category list, so
    // the tabs appear only once it has arrived.
    fetch(QStringLiteral("0"));
}

// Index -1 stands for All. m_selectedCategoryId keeps its old value, which does no harm because
// refreshList looks at the index first.
void FAQListingActivity::chooseAll()
{
    m_selectedCategoryIndex = -1;
    showCategories();
    fetch(QStringLiteral("0"));
}

void FAQListingActivity::chooseCategory(int index)
{
    // The index was captured when the tab was built, so it is checked against the list as it is
    // now.
    if (index < 0 || index >= m_categoryList.size())
        return;
    m_selectedCategoryIndex = index;
    m_selectedCategoryId = m_categoryList.at(index).supportCategoryId;
    // The marks change at once, before the reply, and are drawn again when the reply brings a new
    // category list.
    showCategories();
    fetch(m_selectedCategoryId);
}

// The list view has already waited its refresh pause.
void FAQListingActivity::refreshList()
{
    fetch(m_selectedCategoryIndex == -1 ? QStringLiteral("0") : m_selectedCategoryId);
}

void FAQListingActivity::fetch(const QString &categoryId)
{
    GetHelpAndSupportListingRequestModel request;
    request.session = core::Session::fromPreferences();
    request.categoryId = categoryId;
    // Each request takes the next number and its handlers keep a copy. If a category is tapped as
    // request 5 and All as request 6 before the first answer, reply 5 finds m_lastRequest at 6 and
    // leaves the list alone, whichever reply comes first.
    const int sent = ++m_lastRequest;
    core::Road<GetHelpAndSupportListingResponseModel> road;
    // Only the reply to the latest request is shown; an older one changes nothing.
    road.onSuccess = [this, sent](const GetHelpAndSupportListingResponseModel &m) {
        if (sent != m_lastRequest)
            return;
        // showQuestions only appends, so the old rows have to go first; otherwise every refresh
        // would add the questions a second time.
        m_list->clearRows();
        m_list->setReceived(true);
        // The reply's own message becomes the text for an empty list, so the wording comes from
        // the service.
        m_list->setEmptyText(m.message);
        m_helpAndSupportList = m.rows;
        m_categoryList = m.categories;
        showCategories();
        showQuestions();
    };
    // A refusal leaves the rows and tabs as they were. Only the latest request may mark the list
    // as received, but the message is shown for an older request too.
    road.onRefused = [this, sent](const GetHelpAndSupportListingResponseModel &m) {
        if (sent == m_lastRequest)
            m_list->setReceived(true);
        core::road::showMessage(this, m.message);
    };
    road.onOtherStatus = [this, sent](const GetHelpAndSupportListingResponseModel &) {
        if (sent == m_lastRequest)
            m_list->setReceived(true);
    };
    core::send(this, core::Constant::usersEndpoint(), request.getMapData(), road);
}

void FAQListingActivity::showCategories()
{
    const bool all = m_selectedCategoryIndex == -1;
    core::ui::setMarked(m_all, all);
    // The strip's mark stays on the tab tapped last; it is dark only while a category is chosen.
    while (m_tabRow->count() > 1) {
        // takeAt only detaches the item from the layout. The widget must be deleted as well, or
        // the old tab would remain a visible child of m_tabs; the loop stops at one item, which is
        // the stretch.
        QLayoutItem *item = m_tabRow->takeAt(0);
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < m_categoryList.size(); ++i) {
        auto *tab = core::ui::kindButton(core::ui::ButtonKind::Tab, core::buttonText(m_categoryList.at(i).categoryName),
                                         QStringLiteral("categoryTab%1").arg(i), m_tabs);
        // With index -1 qMax makes tab 0 the current one, but `all` is then true and the next line
        // leaves it unmarked, so All and a category are never marked together.
        const bool current = i == qMax(0, m_selectedCategoryIndex);
        core::ui::setMarked(tab, current && !all);
        core::ui::onSingleTap(tab, this, [this, i] { chooseCategory(i); });
        // Inserting at i keeps the tabs in the order of the list and ahead of the stretch.
        m_tabRow->insertWidget(i, tab);
    }
}

void FAQListingActivity::showQuestions()
{
    QList<core::ui::ListItem> items;
    items.reserve(m_helpAndSupportList.size());
    for (int i = 0; i < m_helpAndSupportList.size(); ++i) {
        // The builder below holds its own copy of the row, so it doesn't depend on
        // m_helpAndSupportList, which the next successful reply replaces.
        const GetHelpAndSupportArrData row = m_helpAndSupportList.at(i);
        items.append({[this, row, i] {
                          // A question opens on a single tap; a double tap does nothing.
                          auto taps = std::make_shared<std::function<void()>>();
                          // TapRow wants its callback when it is constructed, while singleTaps
                          // wants the finished row. The shared function breaks this circle: the
                          // row calls through it, and it is filled in right after the row exists.
                          auto *line = new core::ui::TapRow([taps] { (*taps)(); });
                          *taps = core::ui::singleTaps(line, this, [this, row] {
                              if (auto *nav = core::Navigator::of(this))
                                  nav->push(new FAQDetailsActivity(row.title, row.supportId));
                          });
                          line->setObjectName(QStringLiteral("question%1").arg(i));
                          line->setCursor(Qt::PointingHandCursor);
                          line->setMinimumHeight(44);
                          auto *h = new QHBoxLayout(line);
                          h->setContentsMargins(16, 8, 16, 8);
                          auto *title = new QLabel(row.title, line);
                          title->setWordWrap(true);
                          h->addWidget(title, 1);
                          auto *arrow = new QLabel(line);
                          core::ui::setIconLabel(arrow, QStringLiteral("chevron_right"),
                                                 core::ui::colour(core::ui::Colour::Icon), 20);
                          h->addWidget(arrow);
                          return line;
                      },
                      QString(), i});
    }
    m_list->appendItems(std::move(items));
    core::Log::print(QStringLiteral("listinglength   %1").arg(m_helpAndSupportList.size()));
}

// ---- FAQDetailsActivity ----

FAQDetailsActivity::FAQDetailsActivity(const QString &title, const QString &supportId, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_supportId(supportId)
{
    screenLook(this, QStringLiteral("FAQDetailsActivity"));
    auto *column = core::ui::pageColumn(this);
    header(column, this, QStringLiteral("Details"));
    m_body = scrollColumn(this, column);
    core::ui::loaderOver(this)->followSharedLoader();
    // Runs once before any reply, with m_rows still empty, so the page shows its title while the
    // answer loads. If the request doesn't succeed, the title is what remains.
    showRows();
    load();
}

// The message comes from the last successful reply. The chat buttons are built along with the rows
// of that reply, so it has been stored by the time one can be tapped.
QString FAQDetailsActivity::chatLink() const
{
    return chatAddress(QString::fromUtf8(core::build::faqChatNumber), m_whatsAppMessage);
}

void FAQDetailsActivity::load()
{
    GetHelpAndSupportDetailsRequestModel request;
    request.session = core::Session::fromPreferences();
    request.supportId = m_supportId;
    core::Road<GetHelpAndSupportDetailsResponseModel> road;
    road.onSuccess = [this](const GetHelpAndSupportDetailsResponseModel &m) {
        // The four members are stored before showRows, which reads the base address, the rows and
        // the vote while it builds the page.
        m_mediaBaseUrl = m.serverUrl;
        m_rows = m.rows;
        m_likedStatus = m.liked;
        m_whatsAppMessage = m.strWhatsAppsMessage;
        showRows();
    };
    core::send(this, core::Constant::usersEndpoint(), request.getMapData(), road);
}

void FAQDetailsActivity::showRows()
{
    // The whole column is rebuilt each time, title included. The button lists are emptied with it,
    // so that showVote deals only with the buttons added below.
    core::ui::clearLayout(m_body);
    m_likeButtons.clear();
    m_unlikeButtons.clear();
    auto *head = new QLabel(m_title, this);
    head->setObjectName(QStringLiteral("head"));
    head->setWordWrap(true);
    core::ui::setBoldFont(head, 1.2);
    m_body->addWidget(head);
    for (int i = 0; i < m_rows.size(); ++i) {
        const GetHelpAndSupportDetailsArrData row = m_rows.at(i);
        auto *video = new VideoWidget(mediaAddress(m_mediaBaseUrl, row.videoUrl), this);
        m_body->addWidget(video);
        auto *watcher = new VisibilityWatcher(video);
        connect(watcher, &VisibilityWatcher::fractionChanged, this, [this](double fraction) {
            // Only a fraction of exactly 0 acts; a video still partly in view changes nothing.
            if (fraction == 0) {
                core::Log::print(QStringLiteral("Video not visible, attempting to play next video..."));
                m_reelMultiManager.play();
            }
        });

        auto *answer = new QLabel(row.description, this);
        answer->setObjectName(QStringLiteral("answer%1").arg(i));
        answer->setWordWrap(true);
        m_body->addWidget(answer);

        auto *voteRow = new QWidget(this);
        voteRow->setObjectName(QStringLiteral("voteRow"));
        core::ui::setOutlined(voteRow);
        auto *voteLine = new QHBoxLayout(voteRow);
        voteLine->setContentsMargins(12, 6, 12, 6);
        voteLine->addWidget(new QLabel(QStringLiteral("Was this helpful?"), voteRow), 1);
        auto *like = new QToolButton(voteRow);
        like->setObjectName(QStringLiteral("like%1").arg(i));
        like->setAutoRaise(true);
        auto *unlike = new QToolButton(voteRow);
        unlike->setObjectName(QStringLiteral("unlike%1").arg(i));
        unlike->setAutoRaise(true);
        voteLine->addWidget(like);
        voteLine->addWidget(unlike);
        // The id is copied into the callback, so the vote names the answer this button was built
        // for, not whatever row stands at that place later.
        core::ui::onSingleTap(like, this, [this, id = row.supportId] { vote(true, id); });
        core::ui::onSingleTap(unlike, this, [this, id = row.supportId] { vote(false, id); });
        m_likeButtons.append(like);
        m_unlikeButtons.append(unlike);
        m_body->addWidget(voteRow);

        auto *chat = new QPushButton(QStringLiteral("Reach us for more clarification"), this);
        chat->setObjectName(QStringLiteral("chat%1").arg(i));
        core::ui::setButtonKind(chat, core::ui::ButtonKind::Text);
        chat->setLayoutDirection(Qt::RightToLeft);
        chat->setIcon(core::ui::icon(QStringLiteral("assets/images/whats_app_icon.png")));
        chat->setToolTip(QStringLiteral("Chat with the support team"));
        // The address is put together at the tap, not when the button is built.
        core::ui::onSingleTap(chat, this, [this] { core::platform::launchAddress(chatLink()); });
        m_body->addWidget(chat, 0, Qt::AlignHCenter);
    }
    m_body->addStretch(1);
    // Must come last: the vote buttons were created without icons and get them, with their
    // tooltips, only here.
    showVote();
}

void FAQDetailsActivity::showVote()
{
    // The icon of the vote sent is filled, the other one outlined.
    const auto show = [this](const QList<QPointer<QToolButton>> &buttons, const char *vote, const QString &icon,
                             core::ui::Colour colour, const QString &toolTip) {
        // With m_likedStatus "1" the like button gets "thumb_up" and the other
        // "thumb_down_outlined"; with "2" it is the reverse, and with any other value both are
        // outlined. The page holds one status, so the buttons of all its rows show the same vote.
        const QString shown = m_likedStatus == QLatin1String(vote) ? icon : icon + QStringLiteral("_outlined");
        for (const auto &b : buttons)
            if (b)
                core::ui::setIconButton(b, shown, core::ui::colour(colour), toolTip);
    };
    show(m_likeButtons, "1", QStringLiteral("thumb_up"), core::ui::Colour::Positive, QStringLiteral("Helpful"));
    show(m_unlikeButtons, "2", QStringLiteral("thumb_down"), core::ui::Colour::Error, QStringLiteral("Not helpful"));
}

void FAQDetailsActivity::vote(bool like, const QString &supportId)
{
    // Like and unlike have separate flags. A second like is ignored while the first is under way,
    // but an unlike can still be sent, so two votes may be waiting for replies at once.
    bool &enabled = like ? m_isLikeEnabled : m_isUnlikeEnabled;
    if (!enabled)
        return;
    SupportVoteRequestModel request;
    request.session = core::Session::fromPreferences();
    request.supportId = supportId;
    request.like = like;
    // The counter is shared by both kinds of vote. If a like goes out as 1 and an unlike as 2, the
    // reply to 1 no longer matches m_voteSent and is dropped, and the reply to 2 sets the status
    // to "2".
    const int sent = ++m_voteSent;
    auto done = [this, sent, like](const core::ResponseEnvelope &) {
        // The icons show the vote sent last: a reply to an earlier vote is not shown.
        if (sent == m_voteSent) {
            // The status changes only when a vote succeeds, so after a failed one the icons still
            // show the earlier state.
            m_likedStatus = like ? QStringLiteral("1") : QStringLiteral("2");
            showVote();
        }
    };
    // The button takes taps again whatever the outcome: the end of the request frees it.
    auto setBusy = [this, like](bool on) { (like ? m_isLikeEnabled : m_isUnlikeEnabled) = !on; };
    // The two votes differ only in the reply's name.
    const auto send = [&](auto road) {
        road.onSuccess = done;
        // Busy clears the flag that vote checks at its start, and the end of the request sets it
        // again. The callback picks the flag by its own copy of `like`, since it runs after vote
        // has returned.
        road.setBusy = setBusy;
        core::send(this, core::Constant::usersEndpoint(), request.getMapData(), road);
    };
    if (like)
        send(core::Road<LikeSupportDetailsResponseModel>());
    else
        send(core::Road<UnlikeSupportDetailsResponseModel>());
}

// ---- MostUsedActivity ----

void MostUsedActivity::resizeEvent(QResizeEvent *event)
{
    // findChildren below also reaches into the scrolled column, and the name prefix keeps the
    // Contact and Send Support buttons out. Before the first reply there are no thumbnails and the
    // loop does nothing.
    QWidget::resizeEvent(event);
    // The thumbnails follow the window's height.
    const int height = thumbnailHeight(this);
    for (QPushButton *thumb : findChildren<QPushButton *>()) {
        if (thumb->objectName().startsWith(QLatin1String("thumb")))
            thumb->setFixedHeight(height);
    }
}

MostUsedActivity::MostUsedActivity(QWidget *parent)
    : QWidget(parent)
{
    screenLook(this, QStringLiteral("MostUsedActivity"));
    core::ui::addQuickActions(this, QString());
    auto *column = core::ui::pageColumn(this);
    m_rows = scrollColumn(this, column);
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("emptyText"));
    m_empty->setAlignment(Qt::AlignCenter);
    // A long message wraps within the page.
    m_empty->setWordWrap(true);
    m_empty->hide();
    // Position 0 puts the message above the scrolling column, which was added first.
    column->insertWidget(0, m_empty);

    // The two buttons spaced evenly across the page, each 45 % of the window's width and 7 % of
    // its height, 5 % of its height above the lower edge.
    auto *buttons = new QWidget(this);
    auto *row = new QHBoxLayout(buttons);
    row->setSpacing(0);
    const auto button = [buttons](const QString &text, const QString &icon, const QString &name) {
        auto *b = core::ui::kindButton(core::ui::ButtonKind::Bar, text, name, buttons);
        b->setIcon(core::ui::icon(icon, core::ui::colour(core::ui::Colour::OnDark)));
        core::ui::followWindowShare(b, 0.45, 0.07);
        return b;
    };
    auto *contactButton = button(QStringLiteral("Contact"), QStringLiteral("phone"), QStringLiteral("contact"));
    auto *supportButton =
        button(QStringLiteral("Send Support"), QStringLiteral("support_agent"), QStringLiteral("sendSupport"));
    // Three equal stretches share what the buttons leave free. On a page 1000 wide that fills the
    // window, the buttons take 450 each and each gap gets about 33.
    row->addStretch(1);
    row->addWidget(contactButton);
    row->addStretch(1);
    row->addWidget(supportButton);
    row->addStretch(1);
    // The lower margin is worked out anew for each window size: a window 900 high gives 45 pixels.
    core::ui::followWindowSize(
        buttons, [row](const QSize &window) { row->setContentsMargins(0, 8, 0, int(window.height() * 0.05)); });
    column->addWidget(buttons);
    core::ui::onSingleTap(contactButton, this, [this] { contact(); });
    core::ui::onSingleTap(supportButton, this, [this] { sendSupport(); });
    core::ui::loaderOver(this)->followSharedLoader();

    // Ctrl+C and Ctrl+E: also while the support form or a video lies above the hub, so the
    // callbacks are bound to a plain object of this page rather than to the page itself.
    auto &keys = core::ScreenShortcutHandler::forScreen("MostUsedActivity");
    keys.attach(this);
    // The object is a child of the page, so it goes when the hub replaces the page.
    auto *keyContext = new QObject(this);
    keys.bind("contact", keyContext, [this] { contact(); });
    keys.bind("sendSupport", keyContext, [this] { sendSupport(); });

    fetch();
}

void MostUsedActivity::fetch()
{
    GetHelpAndSupportVideoListingRequestModel request;
    request.session = core::Session::fromPreferences();
    core::Road<GetHelpAndSupportVideosListingResponseModel> road;
    road.onSuccess = [this](const GetHelpAndSupportVideosListingResponseModel &m) {
        m_mediaBaseUrl = m.serverUrl;
        m_helpAndSupportVideosList = m.rows;
        // Only a successful reply sets this text. A refusal of the page's single request therefore
        // leaves it empty, the label stays hidden, and the user sees the message through
        // showMessage instead.
        m_empty->setText(m.message);
        showVideos();
    };
    road.onRefused = [this](const GetHelpAndSupportVideosListingResponseModel &m) {
        showVideos();
        core::road::showMessage(this, m.message);
    };
    core::send(this, core::Constant::usersEndpoint(), request.getMapData(), road);
}

void MostUsedActivity::showVideos()
{
    core::ui::clearLayout(m_rows);
    // The label needs both an empty list and a message, so a reply without either rows or text
    // leaves no blank line at the top.
    m_empty->setVisible(m_helpAndSupportVideosList.isEmpty() && !m_empty->text().isEmpty());
    for (int i = 0; i < m_helpAndSupportVideosList.size(); ++i) {
        const GetHelpAndSupportVideosArrData row = m_helpAndSupportVideosList.at(i);
        auto *entry = new QWidget(this);
        entry->setObjectName(QStringLiteral("video%1").arg(i));
        auto *v = new QVBoxLayout(entry);
        v->setContentsMargins(0, 4, 0, 8);
        auto *title = new QLabel(row.title, entry);
        core::ui::setBoldFont(title);
        title->setWordWrap(true);
        v->addWidget(title);
        auto *thumb = new Thumbnail(entry);
        thumb->setObjectName(QStringLiteral("thumb%1").arg(i));
        thumb->setFixedHeight(thumbnailHeight(this));
        // An empty thumbnail path is sorted out first, because the base joined with nothing could
        // still pass mediaAddress as a web address and be fetched. A result that is no http(s)
        // address is empty too, and the placeholder then stays.
        const QString picture = row.videoThumb.isEmpty() ? QString() : mediaAddress(m_mediaBaseUrl, row.videoThumb);
        if (!picture.isEmpty()) {
            core::ui::fetchPicture(QUrl(picture), thumb, [thumb](const QImage &image) {
                if (!image.isNull())
                    thumb->setPicture(image);
            });
        }
        core::ui::onSingleTap(thumb, this, [this, i] { openVideo(i); });
        v->addWidget(thumb);
        v->addWidget(core::ui::divider(entry));
        m_rows->addWidget(entry);
    }
    // The stretch takes the spare height, so a few videos stay at the top instead of spreading
    // over the page.
    m_rows->addStretch(1);
}

void MostUsedActivity::openVideo(int index)
{
    // The index dates from when the row was built; one that no longer fits the list opens nothing.
    if (index < 0 || index >= m_helpAndSupportVideosList.size())
        return;
    const GetHelpAndSupportVideosArrData &row = m_helpAndSupportVideosList.at(index);
    if (auto *nav = core::Navigator::of(this))
        nav->push(new VideoFullViewActivity(index, m_mediaBaseUrl + row.videoUrl, m_mediaBaseUrl + row.videoThumb));
}

// Reached from both the button and the key, so the guard is asked here rather than in either
// caller. returnToHome follows whether or not the address opened, so a failed launch ends the
// navigation just as a successful one does.
void MostUsedActivity::contact()
{
    core::NavigationStateManager &guard = core::ScreenShortcutHandler::forScreen("MostUsedActivity").guard();
    const QString action = QStringLiteral("contact");
    if (!guard.isOpenFor(action))
        return;
    guard.startNavigation(action);
    const QUrl address(QString::fromUtf8(core::build::chatUrl) + QString::fromUtf8(core::build::contactNumber));
    if (!core::platform::desktop().openUrl(address))
        core::Log::print(QStringLiteral("Could not open WhatsApp"));
    guard.returnToHome();
}

// Uses the same screen's guard as contact, under an action name of its own.
void MostUsedActivity::sendSupport()
{
    core::NavigationStateManager &guard = core::ScreenShortcutHandler::forScreen("MostUsedActivity").guard();
    guard.runAtOnce(QStringLiteral("sendSupport"), [this] {
        if (auto *nav = core::Navigator::of(this))
            nav->push(new SupportPageActivity);
    });
}

// ---- HelpAndSupportActivity ----

HelpAndSupportActivity::HelpAndSupportActivity(QWidget *parent)
    : QWidget(parent)
{
    screenLook(this, QStringLiteral("HelpAndSupportActivity"));
    auto *column = core::ui::pageColumn(this);
    header(column, this, QStringLiteral("Help And Support"));

    auto *tabs = new QWidget(this);
    auto *row = new QHBoxLayout(tabs);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(0);
    const char *names[2] = {"mostUsedTab", "faqTab"};
    const char *texts[2] = {"Most Used", "FAQ"};
    for (int i = 0; i < 2; ++i) {
        m_tabs[i] = core::ui::kindButton(core::ui::ButtonKind::PageTab, QString::fromLatin1(texts[i]),
                                         QString::fromLatin1(names[i]), tabs);
        m_tabs[i]->setMinimumHeight(40);
        row->addWidget(m_tabs[i], 1);
    }
    // The tab row is 8 % of the window's height.
    core::ui::followWindowHeight(tabs, 0.08);
    core::ui::onSingleTap(m_tabs[0], this, [this] { switchToMostUsed(); });
    core::ui::onSingleTap(m_tabs[1], this, [this] { switchToFaq(); });
    column->addWidget(tabs);
    auto *area = new QWidget(this);
    // The tab pages are children of this area, not of the hub itself, so the swipe covers them but
    // not the header or the tab row.
    area->setObjectName(QStringLiteral("pageArea"));
    m_area = core::ui::pageColumn(area);
    column->addWidget(area, 1);
    // PageSwipe keeps no page number of the hub's: it asks for m_page when it needs it and reports
    // the page to show through showPage.
    m_swipe = new core::ui::PageSwipe(
        area, 2, [this] { return m_page; }, [this](int index) { showPage(index); });

    // Ctrl+M and Ctrl+Q act while the hub lives, pages opened from it above it included.
    auto &keys = core::ScreenShortcutHandler::forScreen("HelpAndSupportActivity");
    keys.attach(this);
    auto *keyContext = new QObject(this);
    keys.bind("switchToMostUsed", keyContext, [this] { switchToMostUsed(); });
    keys.bind("switchToFaq", keyContext, [this] { switchToFaq(); });

    // The hub opens on Most Used.
    m_current = new MostUsedActivity(area);
    m_area->addWidget(m_current);
    onPageChanged(0);
}

HelpAndSupportActivity::~HelpAndSupportActivity()
{
    // The guard is looked up by name and not owned by the hub, so it is reset here rather than
    // vanishing with the hub.
    core::ScreenShortcutHandler::forScreen("HelpAndSupportActivity").guard().returnToHome();
}

void HelpAndSupportActivity::switchToMostUsed()
{
    switchTo("mostUsed", 0);
}
void HelpAndSupportActivity::switchToFaq()
{
    switchTo("faq", 1);
}

void HelpAndSupportActivity::switchTo(const char *action, int index)
{
    core::NavigationStateManager &guard = core::ScreenShortcutHandler::forScreen("HelpAndSupportActivity").guard();
    guard.runAtOnce(QString::fromLatin1(action), [this, index] {
        // The slide starts a moment later, outside the guarded call. With the hub as the timer's
        // context, a hub closed during the wait gets no slide.
        QTimer::singleShot(core::Durations::ms(50), this, [this, index] { m_swipe->slideTo(index); });
    });
}

void HelpAndSupportActivity::showPage(int index)
{
    // Staying on the same tab must not rebuild it, since that would lose the chosen category and
    // the scroll position and send the request again.
    if (index == m_page)
        return;
    // Only the page on screen exists: the one leaving is closed, the one coming is new.
    delete m_current;
    // parentWidget of the layout is the page area, the same parent the first page was given. The
    // new page starts its request in its constructor.
    m_current = index == 0 ? static_cast<QWidget *>(new MostUsedActivity(m_area->parentWidget()))
                           : static_cast<QWidget *>(new FAQListingActivity(m_area->parentWidget()));
    m_area->addWidget(m_current);
    onPageChanged(index);
}

void HelpAndSupportActivity::onPageChanged(int index)
{
    // Guards the two-element m_tabs and keeps m_page at 0 or 1, the two pages the swipe was told
    // of.
    if (index != 0 && index != 1)
        return;
    m_page = index;
    for (int i = 0; i < 2; ++i)
        core::ui::setMarked(m_tabs[i], i == index);
}

} // namespace help
