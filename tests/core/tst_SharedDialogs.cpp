/*
 * Opens the shared dialogs and notice pages on a Navigator in a shown window and checks how they
 * stack, size themselves, take taps and hand back a result. Before each test init() builds a fresh
 * environment, window and navigator with one plain page, so a depth of 1 at the end means that all
 * dialogs are closed. Tests reach the dialog on top through nav->top() and its parts by object
 * name, so renaming a part breaks them. The player id test stands apart: it swaps in a fake push
 * service and reads the stored key.
 */
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/nav/PopupFrame.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/platform/PushRegistration.h"
#include "core/app/Durations.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/dialogs/LogoutDialog.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "support/SingleTapCheck.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

using namespace core;

namespace {
class FakePush : public platform::PushService
{
public:
    explicit FakePush(std::optional<QString> id, int *prompts)
        : m_id(std::move(id))
        , m_prompts(prompts)
    {}
    void setAppId(const QString &) override {}
    std::optional<QString> playerId() override { return m_id; }
    void promptForPermission() override { ++*m_prompts; }

private:
    std::optional<QString> m_id;
    // Points at the test's own counter, because the service itself is handed over to the platform
    // code. The counter has to outlive the service.
    int *m_prompts;
};
} // namespace

class tst_SharedDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestEnv> env;
    std::unique_ptr<QWidget> window;
    // A child of window, deleted with it, so the pointer is good only between init() and
    // cleanup().
    Navigator *nav = nullptr;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<testsupport::TestEnv>();
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        nav = new Navigator(window.get());
        nav->resize(800, 600);
        window->show();
        // The base page: depth() is 1 from here, and each dialog opened adds one.
        nav->push(new QWidget);
    }
    void cleanup()
    {
        // The widgets go first, while the environment they were built in still stands.
        window.reset();
        env.reset();
    }

    void playerId_data()
    {
        QTest::addColumn<bool>("hasState");
        QTest::addColumn<QString>("stored");
        QTest::newRow("device state") << true << "player-42";
        QTest::newRow("no device state") << false << "0";
    }
    // Without a device state the key is stored as "0" rather than left as it was, and permission
    // is asked for once in both cases.
    void playerId()
    {
        QFETCH(bool, hasState);
        QFETCH(QString, stored);
        int prompts = 0;
        platform::setPushService(
            std::make_unique<FakePush>(hasState ? std::optional<QString>("player-42") : std::nullopt, &prompts));
        platform::getPlayerId();
        QCOMPARE(AppPreferences::getPushKey(), stored);
        QCOMPARE(prompts, 1);
        // The fake holds a pointer to the local prompts, so it is taken out before that goes out
        // of scope.
        platform::setPushService(nullptr);
    }

    void stackedInformationDialogsCloseTopFirst()
    {
        ui::showInformationDialog(nav->top(), "first");
        // An empty message still opens a dialog, with its button.
        ui::showInformationDialog(nav->top(), "");
        QCOMPARE(nav->depth(), 3);
        auto *top = qobject_cast<ui::ShowInformation *>(nav->top());
        QVERIFY(top);
        QVERIFY(top->findChild<QPushButton *>("okButton"));
        QTest::keyClick(top, Qt::Key_Return);
        QCOMPARE(nav->depth(), 2);
        // The label of the dialog left shows that Return closed the later one, not the first.
        QCOMPARE(nav->top()->findChild<QLabel *>("informationMessage")->text(), QStringLiteral("first"));
        QTest::keyClick(nav->top(), Qt::Key_Return);
        QCOMPARE(nav->depth(), 1);
    }

    // The dialog is as tall as its wrapped text needs at its width: no line is cut.
    void informationTextShowsWhole_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("one line") << "Saved";
        QTest::newRow("the save in doubt") << road::saveInDoubtMessage();
        // Eight repeats of 37 characters make 296, enough to wrap over several lines.
        QTest::newRow("a long reply") << QStringLiteral("The entry could not be saved because ").repeated(8);
    }
    void informationTextShowsWhole()
    {
        QFETCH(QString, message);
        ui::showInformationDialog(nav->top(), message);
        auto *dialog = qobject_cast<ui::ShowInformation *>(nav->top());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        auto *label = dialog->findChild<QLabel *>("informationMessage");
        auto *ok = dialog->findChild<QPushButton *>("okButton");
        QCOMPARE(label->text(), message);
        // Retried because the layout may settle only after the dialog is shown. heightForWidth()
        // is asked at the label's actual width, so the check holds for whatever width the dialog
        // chose.
        QTRY_VERIFY2(
            label->height() >= label->heightForWidth(label->width()),
            qPrintable(QStringLiteral("%1 < %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
        // The text and the button lie within the dialog, one under the other.
        QVERIFY(dialog->rect().contains(label->geometry()));
        QVERIFY(dialog->rect().contains(ok->geometry()));
        QVERIFY(label->geometry().bottom() < ok->geometry().top());
    }

    // A dialog whose content grows after it opened (a row shown, a message set, a field added)
    // takes the size it now needs: nothing inside is squeezed below its size hint.
    void dialogGrowsWithItsContent_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("shared"); // the card has a share of the window
        // Each of the three changes runs with and without a share of the window, six rows in all.
        for (const bool shared : {false, true}) {
            const char *suffix = shared ? " (card with a share)" : "";
            QTest::newRow(qPrintable(QStringLiteral("a hidden row shown") + suffix)) << "show" << shared;
            QTest::newRow(qPrintable(QStringLiteral("a long message set") + suffix)) << "message" << shared;
            QTest::newRow(qPrintable(QStringLiteral("fields added") + suffix)) << "add" << shared;
        }
    }
    void dialogGrowsWithItsContent()
    {
        QFETCH(QString, change);
        QFETCH(bool, shared);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->addWidget(new QLineEdit(content));
        auto *row = new QLineEdit(content);
        row->setMinimumHeight(40);
        // A layout gives a hidden widget no room, so the card opens without this row and has to
        // grow by it later.
        row->hide();
        column->addWidget(row);
        auto *message = new QLabel(content);
        message->setWordWrap(true);
        column->addWidget(message);
        if (shared)
            PopupFrame::setWindowShare(content, 0.4, 0.2);
        ui::showSafeDialog(nav->top(), content);
        // The entrance has ended: from now on only the content's own change places the card.
        QTRY_VERIFY(content->isVisible() && !content->graphicsEffect());
        // The share taken of the 800 by 600 window: 0.4 of 800 is 320 and 0.2 of 600 is 120. The
        // changes below start from this size, so the card has to outgrow its share.
        if (shared)
            QCOMPARE(content->size(), QSize(320, 120));
        if (change == u"show") {
            row->show();
        } else if (change == u"message") {
            message->setText(QStringLiteral("Enter a valid amount for the payment of this month ").repeated(6));
        } else {
            // Six fields of at least 36 need 216 in height before any spacing, well over the 120
            // of the shared card.
            for (int i = 0; i < 6; ++i) {
                auto *field = new QLineEdit(content);
                field->setMinimumHeight(36);
                column->addWidget(field);
            }
        }
        // The layout reacts to a change through posted events, so the new size is waited for. On a
        // failure the text gives the actual size, then the wanted one.
        QTRY_VERIFY2(content->height() >= content->sizeHint().height() &&
                         content->width() >= content->sizeHint().width(),
                     qPrintable(QStringLiteral("%1x%2 < %3x%4")
                                    .arg(content->width())
                                    .arg(content->height())
                                    .arg(content->sizeHint().width())
                                    .arg(content->sizeHint().height())));
        // Only the "message" rows set a text; in the others the label is empty and has no lines to
        // cut.
        if (message->isVisible() && !message->text().isEmpty())
            QVERIFY(message->height() >= message->heightForWidth(message->width()));
        // The row stays hidden except in the "show" rows, where it must keep the minimum height of
        // 40 given above.
        QVERIFY(row->isHidden() || row->height() >= 40);
        nav->close(content);
    }

    void safeDialogCountAndBarrier()
    {
        // Starts with a value no close hands back, so that the empty QVariant expected at the end
        // proves the callback ran.
        QVariant closedWith = "unset";
        auto *lower = new QWidget;
        lower->setFixedSize(200, 100);
        ui::showSafeDialog(nav->top(), lower, true, [&](const QVariant &v) { closedWith = v; });
        auto *upper = new QWidget;
        upper->setFixedSize(100, 50);
        ui::showSafeDialog(nav->top(), upper);
        QCOMPARE(ui::safeDialogsOpen(), 2);
        nav->close(upper, 7);
        QCOMPARE(ui::safeDialogsOpen(), 1); // the lower dialog is still open
        // A tap on the barrier beside the dismissible dialog closes it.
        QWidget *frame = lower->parentWidget();
        // The corner of the frame around the lower dialog, away from the dialog itself. By now the
        // upper one is closed, so the tap concerns the lower alone.
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(ui::safeDialogsOpen(), 0);
        QCOMPARE(closedWith, QVariant());
        QCOMPARE(nav->depth(), 1);
    }

    // A double tap on these buttons is taken as a double tap and does nothing; a single tap acts.
    void buttonsTakeSingleTapsOnly_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Ok") << "okButton";
        QTest::newRow("TRY AGAIN") << "tryAgainButton";
        QTest::newRow("TRY AGAIN of the no-internet dialog") << "offline:tryAgainButton";
        QTest::newRow("Logout") << "logoutButton";
        QTest::newRow("Cancel of the logout") << "cancelButton";
    }
    // Opens the dialog that belongs to the button, double taps it and expects no effect, then taps
    // once and expects the dialog to close.
    void buttonsTakeSingleTapsOnly()
    {
        QFETCH(QString, button);
        if (button == QLatin1String("okButton")) {
            ui::showInformationDialog(nav->top(), "message");
        } else if (button == QLatin1String("tryAgainButton")) {
            ui::gotoErrorScreen(nav->top());
        } else if (button.startsWith(QLatin1String("offline:"))) {
            // Offline all along, so that only the button closes the dialog.
            env->setOnline(false);
            // Cuts the 8 characters of "offline:", which only pick the dialog; what remains,
            // "tryAgainButton", is the object name used in both notice pages.
            button = button.mid(8);
            ui::noInternetDialogNew(nav->top());
        } else {
            ui::showSafeDialog(nav->top(), new ui::LogoutDialog, true);
        }
        QWidget *shown = nav->top();
        auto *b = shown->findChild<QPushButton *>(button);
        QVERIFY(b);
        // A double tap as the window system delivers it: a click, then a double-click press and
        // its release.
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::mouseDClick(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
        // Gives a tap that was held back the time to act, and keeps the single click further down
        // from counting as part of this double tap.
        testsupport::waitPastDoubleTap();
        // Not QCOMPARE: a closed dialog is gone and cannot be printed.
        QVERIFY2(nav->top() == shown, "a double tap closed it");
        // A logout started by the double tap would show here as loading, even with the dialog
        // still open.
        QVERIFY(!ui::LoaderController::instance().isLoading());
        if (button == QLatin1String("logoutButton"))
            return; // a single tap sends the logout, which the logout tests follow
        QTest::mouseClick(b, Qt::LeftButton);
        // Retried, since the closing may come some time after the click.
        QTRY_COMPARE(nav->depth(), 1);
    }

    // The error screen and the no-internet dialog keep their picture and "TRY AGAIN" at their
    // shares of the window, also after it is resized.
    void noticePagesFollowTheWindow_data()
    {
        QTest::addColumn<bool>("offline");
        // The picture's height as a percentage of the window's height; the button's shares are the
        // same on both pages.
        QTest::addColumn<int>("picturePercent");
        QTest::newRow("error screen") << false << 15;
        QTest::newRow("no-internet dialog") << true << 20;
    }
    void noticePagesFollowTheWindow()
    {
        QFETCH(bool, offline);
        QFETCH(int, picturePercent);
        if (offline) {
            env->setOnline(false);
            ui::noInternetDialogNew(nav->top());
        } else {
            ui::gotoErrorScreen(nav->top());
        }
        QWidget *shown = nav->top();
        auto *button = shown->findChild<QPushButton *>("tryAgainButton");
        auto *picture = shown->findChild<QLabel *>("noticeImage");
        QVERIFY(button && picture);
        for (const QSize size : {QSize(1280, 800), QSize(1600, 1000)}) {
            window->resize(size);
            // The navigator is in no layout, so it does not follow the window by itself.
            nav->resize(size);
            // At 1280 by 800 the button is 192 by 40, at 1600 by 1000 it is 240 by 50. The picture
            // goes from 120 to 150 on the error screen and from 160 to 200 in the no-internet
            // dialog. It is compared without a retry, so it must have its new size as soon as the
            // button does.
            QTRY_COMPARE(button->size(), QSize(size.width() * 15 / 100, size.height() * 5 / 100));
            QCOMPARE(picture->pixmap().height(), size.height() * picturePercent / 100);
        }
    }

    void errorScreenClosesWithTrue()
    {
        QVariant value;
        ui::gotoErrorScreen(nav->top(), [&](const QVariant &v) { value = v; });
        auto *screen = qobject_cast<ui::ErrorScreen *>(nav->top());
        QVERIFY(screen);
        QVERIFY(screen->findChild<QLabel *>("noticeTitle")->text() == QStringLiteral("Something went wrong"));
        // click() works the button without mouse events; the result is still waited for, as the
        // screen may close later.
        screen->findChild<QPushButton *>("tryAgainButton")->click();
        QTRY_COMPARE(value, QVariant(true));
        QCOMPARE(nav->depth(), 1);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_SharedDialogs)
#include "tst_SharedDialogs.moc"
