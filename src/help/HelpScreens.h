#pragma once

#include "help/HelpModels.h"
#include "help/ReelPlayers.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace core::ui {
class PageSwipe;
class PagedListView;
} // namespace core::ui

namespace help {

// The questions and answers page of the help hub: the category row ("All" first) over the
// questions of the chosen category; a question opens its answer. Pulling the list down asks again.
// Only the reply to the category chosen last is shown.
//
// Object names: "FAQListingActivity", "allChip", "categoryTab<i>", "question<i>", plus the
// list's own ("pagedList", "emptyText").
class FAQListingActivity : public QWidget
{
    Q_OBJECT
public:
    explicit FAQListingActivity(QWidget *parent = nullptr);

    const QList<GetHelpAndSupportArrData> &questions() const { return m_helpAndSupportList; }
    const QList<GetHelpAndSupportDataCategory> &categories() const { return m_categoryList; }
    int selectedCategoryIndex() const { return m_selectedCategoryIndex; }

    void chooseAll();
    void chooseCategory(int index);
    void refreshList();

private:
    void fetch(const QString &categoryId);
    void showCategories();
    void showQuestions();

    QList<GetHelpAndSupportArrData> m_helpAndSupportList;
    QList<GetHelpAndSupportDataCategory> m_categoryList;
    int m_selectedCategoryIndex = -1;
    QString m_selectedCategoryId = QStringLiteral("0");
    int m_lastRequest = 0;
    QPushButton *m_all;
    QWidget *m_tabs;
    QHBoxLayout *m_tabRow;
    core::ui::PagedListView *m_list;
};

// The answer page of one question: for every answer row its video, text, the vote and the
// chat link. The icons show the vote sent last.
//
// Object names: "FAQDetailsActivity", "head", "answer<i>", "like<i>", "unlike<i>", "chat<i>",
// "videoWidget".
class FAQDetailsActivity : public QWidget
{
    Q_OBJECT
public:
    FAQDetailsActivity(const QString &title, const QString &supportId, QWidget *parent = nullptr);

    QString likedStatus() const { return m_likedStatus; }
    bool isLikeEnabled() const { return m_isLikeEnabled; }
    QString chatLink() const;

    void vote(bool like, const QString &supportId);

private:
    void load();
    void showRows();
    void showVote();

    QString m_title;
    QString m_supportId;
    QList<GetHelpAndSupportDetailsArrData> m_rows;
    QString m_mediaBaseUrl;
    QString m_whatsAppMessage;
    QString m_likedStatus;
    bool m_isLikeEnabled = true;
    bool m_isUnlikeEnabled = true;
    int m_voteSent = 0; // counts the votes sent; a reply to an older vote leaves the icons
    ReelMultiManager m_reelMultiManager;
    QVBoxLayout *m_body;
    QList<QPointer<QToolButton>> m_likeButtons;
    QList<QPointer<QToolButton>> m_unlikeButtons;
};

// The most-used videos page of the help hub, with "Contact" and "Send Support" at the bottom
// (and Ctrl+C, Ctrl+E). A thumbnail opens the video on the "View" page.
//
// Object names: "MostUsedActivity", "video<i>", "thumb<i>", "contact", "sendSupport", "emptyText".
class MostUsedActivity : public QWidget
{
    Q_OBJECT
public:
    explicit MostUsedActivity(QWidget *parent = nullptr);

    const QList<GetHelpAndSupportVideosArrData> &videos() const { return m_helpAndSupportVideosList; }

    void contact();
    void sendSupport();
    void openVideo(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fetch();
    void showVideos();

    QList<GetHelpAndSupportVideosArrData> m_helpAndSupportVideosList;
    QString m_mediaBaseUrl;
    QVBoxLayout *m_rows;
    QLabel *m_empty;
};

// The help hub: "Most Used" and "FAQ" over the page of the chosen one. Only the page on screen
// exists; each one shown afresh asks the service again. Ctrl+M and Ctrl+Q switch pages, also
// while a page opened from the hub lies above it, and so does a swipe over the page.
//
// Object names: "HelpAndSupportActivity", "mostUsedTab", "faqTab".
class HelpAndSupportActivity : public QWidget
{
    Q_OBJECT
public:
    explicit HelpAndSupportActivity(QWidget *parent = nullptr);
    ~HelpAndSupportActivity() override;

    QWidget *page() const { return m_current; }

    void switchToMostUsed();
    void switchToFaq();

private:
    void switchTo(const char *action, int index);
    void showPage(int index);
    void onPageChanged(int index);

    QPushButton *m_tabs[2];
    QVBoxLayout *m_area;
    core::ui::PageSwipe *m_swipe;
    QPointer<QWidget> m_current;
    int m_page = -1;
};

} // namespace help
