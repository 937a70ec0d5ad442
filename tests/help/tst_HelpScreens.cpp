#include "support/PointerDrag.h"
#include "help/FakeStreamPlayer.h"
#include "support/ScreenFixture.h"
#include "support/FakeDesktop.h"
#include "support/SingleTapCheck.h"

#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/platform/Platform.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/pages/PageSwipe.h"
#include "core/ui/lists/PagedListView.h"
#include "help/HelpScreens.h"
#include "help/ReelPlayers.h"
#include "help/SupportPageActivity.h"
#include "help/VideoPlayers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace help;
using testsupport::FakeReply;
using testsupport::FakeStreamPlayer;

// The help hub and its pages against the loopback service: what they send, what they show, the
// page switching keys, the vote and category races, the ticket with its picture, and the video
// players on a player double.
class tst_HelpScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    testsupport::FakeDesktop *desktop = nullptr;

    static QJsonObject faqReply(const QStringList &titles, const QJsonArray &categories = {},
                                const QString &message = QStringLiteral("No questions yet"))
    {
        QJsonArray rows;
        for (int i = 0; i < titles.size(); ++i)
            rows.append(QJsonObject{{"supportId", QString::number(10 + i)}, {"title", titles[i]}});
        return {{"status", 1}, {"message", message}, {"arrData", rows}, {"arrDataCategory", categories}};
    }
    static QJsonObject videosReply()
    {
        return {{"status", 1},
                {"serverUrl", "https://media.example/"},
                {"arrData",
                 QJsonArray{QJsonObject{
                     {"supportId", "1"}, {"title", "Adding a unit"}, {"video_url", "v/1.mp4"}, {"video_thumb", ""}}}}};
    }
    static QJsonObject detailsReply(const QString &liked = QStringLiteral("0"))
    {
        return {
            {"status", 1},
            {"liked", liked},
            {"serverUrl", "https://media.example/"},
            {"strWhatsAppsMessage", "Hello team"},
            {"arrData",
             QJsonArray{QJsonObject{{"supportId", "10"}, {"video_url", "v/a.mp4"}, {"description", "Open the menu"}}}}};
    }
    template <class T = QWidget>
    T *find(const QString &name) const
    {
        return f.find<T>(name);
    }
    QString pageName() const
    {
        auto *hub = find<HelpAndSupportActivity>("HelpAndSupportActivity");
        return hub && hub->page() ? hub->page()->objectName() : QString();
    }
    bool marked(const QString &name) const
    {
        QWidget *tab = find(name);
        return tab && tab->property("marked").toBool();
    }
    void tap(const QString &name)
    {
        auto *w = find<QWidget>(name);
        QVERIFY2(w, qPrintable(name));
        ScreenFixture::click(w);
        testsupport::waitPastDoubleTap();
    }
    // The support form with the subject "Printer" and the picture `picture` chosen, then SAVE.
    void saveTicketWithPicture(const QString &picture)
    {
        auto *form = new SupportPageActivity;
        f.nav->push(form);
        QTRY_VERIFY(find<core::ui::ErrorField>("subjectBox"));
        QTest::keyClicks(find<core::ui::ErrorField>("subjectBox")->edit(), "Printer");
        form->userImage(picture);
        tap("save");
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.start("1"));
        desktop = testsupport::FakeDesktop::install();
        FakeStreamPlayer::install();
        f.fake->reply("users", "getHelpAndSupportsListingVideos", videosReply());
        f.fake->reply("users", "getHelpAndSupportsListing", faqReply({"How to add a unit"}));
        f.fake->reply("users", "getHelpAndSupportsDetails", detailsReply());
    }
    void cleanup()
    {
        f.stop();
        FakeStreamPlayer::uninstall();
        core::platform::setDesktop(nullptr);
    }

    void hubOpensOnMostUsedAndKeysSwitchPages()
    {
        f.nav->push(new HelpAndSupportActivity);
        QVERIFY(f.fake->waitForRequest("getHelpAndSupportsListingVideos"));
        QCOMPARE(pageName(), QStringLiteral("MostUsedActivity"));
        QVERIFY(marked("mostUsedTab") && !marked("faqTab"));
        QVERIFY(f.fake->staysAt("getHelpAndSupportsListing", 0));

        ScreenFixture::ctrl(Qt::Key_Q, f.nav->top());
        QVERIFY(f.fake->waitForRequest("getHelpAndSupportsListing"));
        QTRY_COMPARE(pageName(), QStringLiteral("FAQListingActivity"));
        QVERIFY(marked("faqTab") && !marked("mostUsedTab"));
        QCOMPARE(f.fake->last("getHelpAndSupportsListing").value("category_id"), QStringLiteral("0"));
        // The Most Used page went with its keys: Ctrl+E opens nothing now.
        auto *hub = f.nav->top();
        ScreenFixture::ctrl(Qt::Key_E, hub);
        f.settle(); // nothing may open: there is nothing to wait on but the time
        QCOMPARE(f.nav->top(), hub);

        // A question's answer above the hub: Ctrl+M still moves the hub's page under it.
        QTRY_VERIFY(find("question0"));
        tap("question0");
        QTRY_COMPARE(f.nav->top()->objectName(), QStringLiteral("FAQDetailsActivity"));
        ScreenFixture::ctrl(Qt::Key_M, f.nav->top());
        QVERIFY(f.fake->waitForRequest("getHelpAndSupportsListingVideos", 2));
        QTRY_COMPARE(pageName(), QStringLiteral("MostUsedActivity"));
        QVERIFY(marked("mostUsedTab") && !marked("faqTab"));

        // Closed, the hub's keys are gone.
        f.nav->close(f.nav->top());
        f.nav->close(f.nav->top());
        QTRY_VERIFY(!find("HelpAndSupportActivity"));
        f.fake->clear();
        ScreenFixture::ctrl(Qt::Key_Q, f.nav->top() ? f.nav->top() : f.window.get());
        QVERIFY(f.fake->staysAt("getHelpAndSupportsListing", 0));
    }

    // A swipe over the page turns it as the tabs do: a drag, or a wheel turn with Shift.
    // "Contact" and "Send Support" are each 45 % of the window wide and 7 % of it high, spaced
    // evenly across it, 5 % of its height above its lower edge; also after the window changes size.
    void contactButtonsTakeTheirShareOfTheWindow()
    {
        f.nav->push(new HelpAndSupportActivity);
        QVERIFY(f.fake->waitForRequest("getHelpAndSupportsListingVideos"));
        for (const QSize &size : {QSize(1000, 700), QSize(1280, 800)}) {
            // The navigator fills the window, as the main window's does.
            f.window->resize(size);
            f.nav->resize(size);
            auto *contact = find<QPushButton>("contact");
            auto *support = find<QPushButton>("sendSupport");
            QVERIFY(contact && support);
            const QSize wanted(qRound(size.width() * 0.45), qRound(size.height() * 0.07));
            QTRY_COMPARE(contact->size(), wanted);
            QCOMPARE(support->size(), wanted);
            const auto box = [this](QWidget *w) { return QRect(w->mapTo(f.window.get(), QPoint()), w->size()); };
            // The layout places the row once the window's new size has gone through it.
            auto *page = find<QWidget>("MostUsedActivity");
            const auto under = [&] { return box(page).bottom() - box(contact).bottom(); };
            QTRY_VERIFY2(qAbs(under() - int(size.height() * 0.05)) <= 1,
                         qPrintable(QStringLiteral("%1 px under the buttons, page %2")
                                        .arg(under())
                                        .arg(QString::number(box(page).height()))));
            const QRect c = box(contact), s = box(support);
            QCOMPARE(c.top(), s.top());
            // Even room across the page: left of the first, between them, right of the second.
            const QRect p(page->mapTo(f.window.get(), QPoint()), page->size());
            const int left = c.left() - p.left(), middle = s.left() - c.right() - 1, right = p.right() - s.right();
            QVERIFY2(qAbs(left - middle) <= 1 && qAbs(middle - right) <= 1,
                     qPrintable(QStringLiteral("%1, %2, %3 in %4 of %5")
                                    .arg(left)
                                    .arg(middle)
                                    .arg(right)
                                    .arg(p.width())
                                    .arg(f.window->width())));
        }
    }

    void aSwipeTurnsThePage()
    {
        f.nav->push(new HelpAndSupportActivity);
        QVERIFY(f.fake->waitForRequest("getHelpAndSupportsListingVideos"));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        auto *area = find("pageArea");
        QVERIFY(area);
        const QPoint middle = area->mapTo(f.window.get(), area->rect().center());
        testsupport::wheelInWindow(f.window.get(), middle, QPoint(0, -120), Qt::ShiftModifier);
        QCOMPARE(pageName(), QStringLiteral("FAQListingActivity"));
        QVERIFY(f.fake->waitForRequest("getHelpAndSupportsListing"));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        auto *swipe = f.nav->findChild<core::ui::PageSwipe *>();
        QVERIFY(swipe);
        QTRY_VERIFY(!swipe->moving()); // the page has turned
        testsupport::dragInWindow(f.window.get(), middle, QPoint(area->width() * 3 / 4, 0), 6);
        QCOMPARE(pageName(), QStringLiteral("MostUsedActivity"));
    }

    // Controls that act on a single tap only: a quick double tap on them does nothing.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("FAQ: question") << "question0";
        QTest::newRow("support: error icon") << "subjectErrorIcon";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(QString, control);
        std::function<int()> acted;
        if (control == QLatin1String("question0")) {
            f.nav->push(new HelpAndSupportActivity);
            QVERIFY(f.fake->waitForRequest("getHelpAndSupportsListingVideos"));
            ScreenFixture::ctrl(Qt::Key_Q, f.nav->top());
            QVERIFY(f.fake->waitForRequest("getHelpAndSupportsListing"));
            QTRY_VERIFY(find(control));
            testsupport::waitPastDoubleTap();
            const int depth = f.nav->depth();
            acted = [this, depth] { return f.nav->depth() - depth; };
        } else {
            f.nav->push(new SupportPageActivity);
            QTRY_VERIFY(find<core::ui::ErrorField>("subjectBox"));
            tap("save");
            QTRY_VERIFY(find<core::ui::ErrorField>("subjectBox")->messageShown());
            // A tap on the icon turns the message over: count its turns.
            acted = testsupport::visibilityChanges(find("subjectError"));
        }
        testsupport::singleTapsOnly(find(control), acted);
    }

    void tabOfTheShownPageChangesNothing()
    {
        f.nav->push(new HelpAndSupportActivity);
        QVERIFY(f.fake->waitForRequest("getHelpAndSupportsListingVideos"));
        QWidget *page = find<HelpAndSupportActivity>("HelpAndSupportActivity")->page();
        tap("mostUsedTab");
        QCOMPARE(find<HelpAndSupportActivity>("HelpAndSupportActivity")->page(), page);
        QVERIFY(f.fake->staysAt("getHelpAndSupportsListingVideos", 1));
    }

    void categoriesAndTheLatestReplyWins()
    {
        const QJsonArray cats{QJsonObject{{"supportCategoryId", "3"}, {"categoryName", "Units"}},
                              QJsonObject{{"supportCategoryId", "4"}, {"categoryName", "Books"}}};
        f.fake->clearScripts();
        f.fake->reply("users", "getHelpAndSupportsListing", faqReply({"Q all"}, cats));
        auto *faq = new FAQListingActivity;
        f.nav->push(faq);
        QTRY_COMPARE(faq->questions().size(), 1);
        QTRY_VERIFY(find("categoryTab1"));

        // "Units" is asked and held, then "Books" answers: the list is the Books reply, and the late
        // Units reply changes nothing.
        f.fake->script("users", "getHelpAndSupportsListing", FakeReply::held(faqReply({"Q units"}, cats)));
        tap("categoryTab0");
        f.fake->script("users", "getHelpAndSupportsListing", FakeReply::json(faqReply({"Q books", "Q2"}, cats)));
        tap("categoryTab1");
        QVERIFY(f.fake->waitForRequest("getHelpAndSupportsListing", 3));
        QCOMPARE(f.fake->requests("getHelpAndSupportsListing").at(1).value("category_id"), QStringLiteral("3"));
        QCOMPARE(f.fake->last("getHelpAndSupportsListing").value("category_id"), QStringLiteral("4"));
        QTRY_COMPARE(faq->questions().size(), 2);
        f.fake->answerHeld();
        QTRY_COMPARE(f.fake->heldCount(), 0);
        f.settle(100); // the older answer must NOT replace the questions: nothing to wait on but the time
        QCOMPARE(faq->questions().size(), 2);
        QCOMPARE(faq->questions().at(0).title, QStringLiteral("Q books"));
        QCOMPARE(faq->selectedCategoryIndex(), 1);

        // "All" asks for "0"; an empty list shows the reply's message.
        f.fake->reply("users", "getHelpAndSupportsListing", faqReply({}, {}, "Nothing here"));
        tap("allChip");
        QTRY_COMPARE(faq->questions().size(), 0);
        QCOMPARE(f.fake->last("getHelpAndSupportsListing").value("category_id"), QStringLiteral("0"));
        QTRY_COMPARE(find<QLabel>("emptyText")->text(), QStringLiteral("Nothing here"));
        QTRY_VERIFY(find<QLabel>("emptyText")->isVisible());
        QCOMPARE(faq->categories().size(), 0);
    }

    // "All" is marked until a category is chosen; the strip then marks the category tapped last,
    // and keeps it, unmarked, when "All" is chosen again.
    void categoryMarksFollowTheChoice_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("marks"); // "All", then the strip's tabs: 1 marked, 0 not
        QTest::newRow("at first") << QStringList{} << "100";
        QTest::newRow("a category") << QStringList{"categoryTab1"} << "001";
        QTest::newRow("another category") << QStringList{"categoryTab1", "categoryTab0"} << "010";
        QTest::newRow("All again") << QStringList{"categoryTab1", "allChip"} << "100";
    }
    void categoryMarksFollowTheChoice()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, marks);
        const QJsonArray cats{QJsonObject{{"supportCategoryId", "3"}, {"categoryName", "Units"}},
                              QJsonObject{{"supportCategoryId", "4"}, {"categoryName", "Books"}}};
        f.fake->clearScripts();
        f.fake->reply("users", "getHelpAndSupportsListing", faqReply({"Q"}, cats));
        f.nav->push(new FAQListingActivity);
        QTRY_VERIFY(find("categoryTab1"));
        for (int i = 0; i < taps.size(); ++i) {
            tap(taps.at(i));
            QVERIFY(f.fake->waitForRequest("getHelpAndSupportsListing", i + 2));
            QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        }
        const QString shown = QString::number(int(marked("allChip"))) + QString::number(int(marked("categoryTab0"))) +
            QString::number(int(marked("categoryTab1")));
        QCOMPARE(shown, marks);
    }

    void answerShowsItsRowsAndOpensTheChat()
    {
        auto *details = new FAQDetailsActivity("How to add a unit", "");
        f.nav->push(details);
        QVERIFY(f.fake->waitForRequest("getHelpAndSupportsDetails"));
        // The support id goes even when empty.
        QVERIFY(f.fake->last("getHelpAndSupportsDetails").has("supportId"));
        QTRY_VERIFY(find("answer0"));
        QCOMPARE(find<QLabel>("answer0")->text(), QStringLiteral("Open the menu"));
        QCOMPARE(find<VideoWidget>("videoWidget")->videoUrl(), QStringLiteral("https://media.example/v/a.mp4"));
        // The inline video waits for the play button.
        QCOMPARE(FakeStreamPlayer::made().last()->plays, 0);
        tap("chat0");
        QTRY_COMPARE(desktop->urls.size(), 1);
        QVERIFY(desktop->urls[0].toString(QUrl::FullyEncoded).endsWith(QStringLiteral("?text=Hello%20team")));
    }

    void voteShowsTheLastSentAndFailuresFreeTheButton()
    {
        auto *details = new FAQDetailsActivity("Q", "10");
        f.nav->push(details);
        QTRY_VERIFY(find("like0"));
        // Like is slow, unlike quick: the icons end on unlike, the vote sent last.
        f.fake->script("users", "likeSupportDetails", FakeReply::held({{"status", 1}}));
        f.fake->reply("users", "unlikeSupportDetails", {{"status", 1}});
        tap("like0");
        QVERIFY(f.fake->waitForRequest("likeSupportDetails"));
        QVERIFY(!details->isLikeEnabled());
        // A second like while the first is on its way sends nothing.
        tap("like0");
        tap("unlike0");
        QVERIFY(f.fake->waitForRequest("unlikeSupportDetails"));
        QTRY_COMPARE(details->likedStatus(), QStringLiteral("2"));
        f.fake->answerHeld();
        QTRY_VERIFY(details->isLikeEnabled());
        QCOMPARE(f.fake->count("likeSupportDetails"), 1);
        QCOMPARE(f.fake->last("likeSupportDetails").value("supportId"), QStringLiteral("10"));
        QCOMPARE(details->likedStatus(), QStringLiteral("2"));
        QVERIFY(details->isLikeEnabled());

        // A like that fails leaves the like button usable.
        f.fake->script("users", "likeSupportDetails", FakeReply::raw("<html>", 500));
        tap("like0");
        QVERIFY(f.fake->waitForRequest("likeSupportDetails", 2));
        QTRY_VERIFY(details->isLikeEnabled());
        QCOMPARE(details->likedStatus(), QStringLiteral("2"));
    }

    void mostUsedOpensVideoContactAndForm()
    {
        auto *page = new MostUsedActivity;
        f.nav->push(page);
        QTRY_COMPARE(page->videos().size(), 1);
        QTRY_VERIFY(find("thumb0"));
        tap("thumb0");
        QTRY_COMPARE(f.nav->top()->objectName(), QStringLiteral("VideoFullViewActivity"));
        auto *view = qobject_cast<VideoFullViewActivity *>(f.nav->top());
        QCOMPARE(view->videoUrl(), QStringLiteral("https://media.example/v/1.mp4"));
        // No thumbnail: the page still gets the base address alone.
        QCOMPARE(view->thumbnailUrl(), QStringLiteral("https://media.example/"));
        f.nav->close(view);
        QTRY_VERIFY(f.nav->top() != view);

        tap("contact");
        QTRY_COMPARE(desktop->urls.size(), 1);
        QVERIFY(!desktop->urls[0].toString().contains(QStringLiteral("?text=")));
        ScreenFixture::ctrl(Qt::Key_E, f.nav->top());
        QTRY_COMPARE(f.nav->top()->objectName(), QStringLiteral("SupportPageActivity"));
        // With the form above, Ctrl+C still reaches the page.
        ScreenFixture::ctrl(Qt::Key_C, f.nav->top());
        QTRY_COMPARE(desktop->urls.size(), 2);
    }

    // The video thumbnails and the support form's picture square take a quarter of the window's
    // height, and follow it.
    void thumbnailsAndPictureFollowTheWindow()
    {
        auto *page = new MostUsedActivity;
        f.nav->push(page);
        QTRY_VERIFY(find("thumb0"));
        QWidget *thumb = find("thumb0");
        QTRY_COMPARE(thumb->height(), 700 / 4);
        auto *form = new SupportPageActivity;
        f.nav->push(form);
        QWidget *picture = find("picture");
        QTRY_COMPARE(picture->size(), QSize(700 / 4, 700 / 4));
        f.window->resize(1000, 800);
        f.nav->resize(f.window->size()); // as the main window's navigator fills it
        QTRY_COMPARE(picture->size(), QSize(200, 200));
        f.nav->close(form);
        QTRY_COMPARE(thumb->height(), 200);
    }

    void supportSubjectRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Please add subject";
        QTest::newRow("blanks") << "   "
                                << "Please add valid subject";
    }
    void supportSubjectRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto *form = new SupportPageActivity;
        f.nav->push(form);
        QTRY_VERIFY(find<core::ui::ErrorField>("subjectBox"));
        auto *subject = find<core::ui::ErrorField>("subjectBox");
        QTest::keyClicks(subject->edit(), typed);
        tap("save");
        QVERIFY(subject->messageShown());
        QVERIFY(find<QLabel>("subjectError"));
        QCOMPARE(find<QLabel>("subjectError")->text(), message);
        QCOMPARE(f.fake->count("createSupport"), 0);
        QTest::keyClicks(subject->edit(), "x");
        QVERIFY(!subject->messageShown());
    }

    void supportCountersAndLimits()
    {
        auto *form = new SupportPageActivity;
        f.nav->push(form);
        QTRY_VERIFY(find<core::ui::ErrorField>("subjectBox"));
        auto *subject = find<core::ui::ErrorField>("subjectBox");
        QTest::keyClicks(subject->edit(), QString(41, QLatin1Char('s')));
        QCOMPARE(subject->edit()->text().size(), 40);
        QCOMPARE(find<QLabel>("subjectCounter")->text(), QStringLiteral("40/40"));
        find<QPlainTextEdit>("description")->insertPlainText(QString(501, QLatin1Char('d'))); // a paste
        QCOMPARE(find<QPlainTextEdit>("description")->toPlainText().size(), 500);
        QCOMPARE(find<QLabel>("descriptionCounter")->text(), QStringLiteral("500/500"));
    }

    void ticketWithoutPictureCloses()
    {
        f.fake->reply("users", "createSupport", {{"status", 1}, {"ticketId", "31"}});
        auto *form = new SupportPageActivity;
        f.nav->push(form);
        QTRY_VERIFY(find<core::ui::ErrorField>("subjectBox"));
        QTest::keyClicks(find<core::ui::ErrorField>("subjectBox")->edit(), "  Printer  ");
        tap("save");
        QVERIFY(f.fake->waitForRequest("createSupport"));
        const auto sent = f.fake->last("createSupport");
        QCOMPARE(sent.value("subject"), QStringLiteral("Printer"));
        QCOMPARE(sent.value("details"), QString(""));
        QTRY_VERIFY(!find("SupportPageActivity"));
        QCOMPARE(f.fake->count("uploadSupportTicketMedia"), 0);
    }

    void pictureUploadAndItsRetry()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath("screen.png");
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        f.fake->reply("users", "createSupport", {{"status", 1}, {"ticketId", 31}});
        f.fake->reply("users", "uploadSupportTicketMedia", {{"status", 3}});
        saveTicketWithPicture(picture);
        QVERIFY(f.fake->waitForRequest("uploadSupportTicketMedia"));
        const auto upload = f.fake->last("uploadSupportTicketMedia");
        QCOMPARE(upload.value("ticketId"), QStringLiteral("31"));
        QCOMPARE(upload.parts.last().name, QStringLiteral("file"));
        // The upload did not go through: the user is told and the form stays.
        QTRY_VERIFY(find("ShowInformation"));
        ScreenFixture::click(find("okButton"));
        QTRY_VERIFY(!find("ShowInformation"));
        QVERIFY(find("SupportPageActivity"));

        // SAVE again: only the upload, for the same ticket.
        f.fake->reply("users", "uploadSupportTicketMedia", {{"status", 1}});
        tap("save");
        QVERIFY(f.fake->waitForRequest("uploadSupportTicketMedia", 2));
        QCOMPARE(f.fake->count("createSupport"), 1);
        QTRY_VERIFY(!find("SupportPageActivity"));
    }

    // The ticket is made but its reply names no ticket: the picture has nothing to go with, which
    // the user is told, and the form closes on "Ok" with nothing uploaded.
    void ticketWithoutAnIdIsSaidAndTheFormCloses()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath("screen.png");
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        f.fake->reply("users", "createSupport", {{"status", 1}});
        saveTicketWithPicture(picture);
        QTRY_VERIFY(find("ShowInformation"));
        QCOMPARE(find<QLabel>("informationMessage")->text(),
                 QStringLiteral("Your ticket was raised, but the picture could not be attached."));
        QVERIFY(find("SupportPageActivity"));
        ScreenFixture::click(find("okButton"));
        QTRY_VERIFY(!find("SupportPageActivity"));
        QCOMPARE(f.fake->count("createSupport"), 1);
        QCOMPARE(f.fake->count("uploadSupportTicketMedia"), 0);
    }

    void missingPictureIsSaidAndNoSecondTicket()
    {
        f.fake->reply("users", "createSupport", {{"status", 1}, {"ticketId", "31"}});
        auto *form = new SupportPageActivity;
        f.nav->push(form);
        QTRY_VERIFY(find<core::ui::ErrorField>("subjectBox"));
        QTest::keyClicks(find<core::ui::ErrorField>("subjectBox")->edit(), "Printer");
        form->userImage(QStringLiteral("/nonexistent/picture.png"));
        tap("save");
        QVERIFY(f.fake->waitForRequest("createSupport"));
        QTRY_VERIFY(find("ShowInformation"));
        QCOMPARE(f.fake->count("uploadSupportTicketMedia"), 0);
        ScreenFixture::click(find("okButton"));
        QTRY_VERIFY(!find("ShowInformation"));
        tap("save");
        QVERIFY(f.fake->staysAt("createSupport", 1));
    }

    void inlinePlayerControls()
    {
        auto *video = new VideoWidget(QStringLiteral("https://media.example/v.mp4"));
        f.nav->push(video);
        QTRY_VERIFY(!FakeStreamPlayer::made().isEmpty());
        auto *player = FakeStreamPlayer::made().last();
        player->finishLoading(120000);
        QVERIFY(player->looping);
        QVERIFY(find("bigPlay")->isVisible());
        tap("bigPlay");
        QVERIFY(player->isPlaying());
        // A tap shows the bar; while playing it hides by itself.
        ScreenFixture::click(find("tapLayer"));
        f.settle(10); // the bar shows at the tap and hides by itself soon after: a wait could miss it
        QVERIFY(video->controlsShown());
        QTRY_VERIFY(!video->controlsShown());
        // Muted stays muted across pause and play; unmuting gives the full volume.
        video->toggleMute();
        video->togglePlayPause();
        video->togglePlayPause();
        QCOMPARE(player->volume(), 0.0);
        video->toggleMute();
        QCOMPARE(player->volume(), 1.0);
        // Paused, the bar stays.
        video->togglePlayPause();
        ScreenFixture::click(find("tapLayer"));
        f.settle(100); // paused, the bar must NOT hide: nothing to wait on but the time
        QVERIFY(video->controlsShown());

        // Full screen pauses the inline video; the page plays its own from the start.
        video->togglePlayPause();
        video->openFullScreen();
        QVERIFY(!player->isPlaying());
        QTRY_COMPARE(f.nav->top()->objectName(), QStringLiteral("VideoClassFullView"));
        auto *full = qobject_cast<VideoClassFullView *>(f.nav->top());
        auto *own = FakeStreamPlayer::made().last();
        QVERIFY(own != player);
        own->finishLoading(20000);
        QVERIFY(own->isPlaying());
        QCOMPARE(own->position(), 0);
        own->seek(4000);
        full->seekBackward();
        QCOMPARE(own->position(), 0);
        own->seek(15000);
        full->seekForward();
        QCOMPARE(own->position(), 20000);
    }

    // The picture is shown only once there is a video: a window of its own would hide the marks.
    void pictureSpinnerAndErrorMark_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("loads") << false;
        QTest::newRow("fails") << true;
    }
    void pictureSpinnerAndErrorMark()
    {
        QFETCH(bool, fails);
        f.nav->push(new VideoWidget(QStringLiteral("https://media.example/v.mp4")));
        QTRY_VERIFY(!FakeStreamPlayer::made().isEmpty());
        auto *player = FakeStreamPlayer::made().last();
        QVERIFY(find("spinner")->isVisible());
        QVERIFY(!find("videoView")->isVisible());
        if (fails)
            player->failLoading();
        else
            player->finishLoading(60000);
        QCOMPARE(find("videoView")->isVisible(), !fails);
        QCOMPARE(find("videoError")->isVisible(), fails);
        QVERIFY(!find("spinner")->isVisible());
    }

    void viewPagePlaysAndPausesOnBack()
    {
        auto *page = new VideoFullViewActivity(0, QStringLiteral("https://media.example/v.mp4"), QString());
        f.nav->push(page);
        QTRY_VERIFY(!FakeStreamPlayer::made().isEmpty());
        auto *player = FakeStreamPlayer::made().last();
        player->finishLoading(60000);
        QTRY_VERIFY(player->isPlaying());
        QVERIFY(player->looping);
        QCOMPARE(page->reelMultiManager().activeManager(), player);
        // One address: previous and next do nothing.
        tap("next");
        QCOMPARE(page->player()->dataManager().currentIndex(), 0);
        QCOMPARE(player->opened.size(), 1);
        tap("back");
        QTRY_VERIFY(!find("VideoFullViewActivity"));
    }
};

QTEST_MAIN(tst_HelpScreens)
#include "tst_HelpScreens.moc"
