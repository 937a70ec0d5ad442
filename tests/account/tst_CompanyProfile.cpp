/*
 * Tests the company profile form against a fake server: how the stored record fills it, what may
 * be typed, what Save checks and sends, and what the opener learns when the screen closes. Most
 * tests call open(), which scripts the record, pushes the screen and waits for the answer to be
 * handled; they then script the answer to the save, change fields and click Save. Tests that need
 * the screen before its record is in push it themselves. Where nothing should be sent, the test
 * waits a moment and counts requests.
 */
#include "CompanyTestSupport.h"

#include "account/CompanyProfileMainActivity.h"
#include "account/MasterDataCountryStateDialog.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "support/AppFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

using account::CompanyProfileMainActivity;
using companytest::Form;
using companytest::Opener;
using core::AppPreferences;
using testsupport::AppFixture;
using testsupport::FakeReply;

// The fixture is built anew for each test, so requests counted in one never include those of
// another. The helpers look widgets up by object name from the navigator down.
class tst_CompanyProfile : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // The page behind the screen. Its `paths` lists the picture paths it was told, one for each
    // call.
    QPointer<Opener> opener;
    // What the screen handed back on closing, one entry for each close: true after a save, an
    // invalid value after the back arrow. init() empties it.
    QList<QVariant> popped;

    // A successful answer with one company by default. Its serverUrl is the fake server's address,
    // which differs from the stored one set in init().
    QJsonObject details(const QJsonArray &rows = {companytest::company()}) const
    {
        return {{"status", 1}, {"message", "Company details"}, {"serverUrl", f->fake().baseUrl()}, {"arrData", rows}};
    }

    // Asks the screen's own loader; LoaderController::instance() is the window's, which stays down
    // here even while the record loads.
    static bool loaded(QWidget *screen) { return !core::ui::LoaderController::of(screen).isLoading(); }
    // The window's own loader overlay, over every route, and the screen's, under its title bar.
    core::ui::LoaderOverlay *windowLoader() const
    {
        // Both overlays are named "loader". The window's is a direct child of the navigator's
        // parent, so a search that went deeper could return the screen's instead.
        return f->nav()->parentWidget()->findChild<core::ui::LoaderOverlay *>("loader", Qt::FindDirectChildrenOnly);
    }

    // Without a reply the standard record is sent; without a listener the page in `opener` is the
    // one told about a save. A refused or broken record still returns the screen, so a non-null
    // result does not mean that the form can be saved. Null means that the wait ran out.
    CompanyProfileMainActivity *open(const std::optional<FakeReply> &reply = std::nullopt,
                                     core::CompanyProfileInterface *listener = nullptr)
    {
        f->fake().script("users", "getCompanyDetails", reply ? *reply : FakeReply::json(details()));
        auto *screen = companytest::pushProfile(*f, opener, listener, [this](const QVariant &v) { popped << v; });
        // The loader is also down before the fetch has begun, so the request has to be counted as
        // well. A second fetch during the wait would make the count 2 and the wait fail.
        if (!QTest::qWaitFor([this, screen] { return f->fake().count("getCompanyDetails") == 1 && loaded(screen); }))
            return nullptr;
        QCoreApplication::processEvents(); // the business name takes the focus once the screen shows
        return screen;
    }

    template <class T = QWidget>
    T *find(const QString &name) const
    {
        return f->nav()->findChild<T *>(name);
    }
    QLineEdit *edit(const QString &name) const { return find<QLineEdit>(name); }
    void save() const { find<QPushButton>("saveButton")->click(); }
    // True when both the icon and the message tag show. False can mean that just one of them is
    // hidden, so tests that care which one look them up separately. A missing widget counts as not
    // shown.
    bool errorShown(const QString &field) const
    {
        auto *icon = find<QToolButton>(field + "ErrorIcon");
        auto *tag = find<QLabel>(field + "Error");
        return icon && tag && icon->isVisible() && tag->isVisible();
    }
    // Does not check that the tag exists, so call errorShown() first.
    QString errorText(const QString &field) const { return find<QLabel>(field + "Error")->text(); }

private Q_SLOTS:
    void init()
    {
        f = companytest::signedIn();
        // Unlike the address in the record, so a picture address that starts with the fake
        // server's can only have come from the record.
        AppPreferences::setServerUrl("https://stored.example/");
        popped.clear();
    }
    void cleanup() { f.reset(); }

    // The record may be in before the screen shows over a page that holds the focus: hiding that
    // page hands the focus on to the business name, which must still show its text unselected.
    void nameTakesTheFocusUnselected()
    {
        f->fake().script("users", "getCompanyDetails", FakeReply::json(details()));
        f->open(new core::ui::PlaceholderPage("Dashboard"));
        // Needs to hold the focus before the screen is pushed: the test is about the focus passing
        // on when this page is hidden.
        auto *under = new QLineEdit(f->nav()->top());
        under->setObjectName("under");
        under->show();
        under->setFocus();
        // Built but not pushed yet. The fetch already starts here, which lets the record arrive
        // before the screen has ever been shown.
        auto *screen = new CompanyProfileMainActivity(nullptr);
        QVERIFY(QTest::qWaitFor([&] { return f->fake().count("getCompanyDetails") == 1 && loaded(screen); }));
        // Makes sure that the name is filled before the push; with an empty field the check for a
        // selection below would prove nothing.
        QCOMPARE(screen->findChild<QLineEdit *>("businessNameField")->text(), QStringLiteral("Shree Ganesh Mills"));
        f->nav()->push(screen);
        QLineEdit *name = edit("businessNameField");
        QTRY_VERIFY(name->hasFocus());
        QTest::qWait(20); // the field would select its text now; nothing else shows that it did not
        QVERIFY(!name->hasSelectedText());
        // The caret stands after the last of the 18 characters, where typing goes on.
        QCOMPARE(name->cursorPosition(), name->text().size());
    }

    void detailsFillTheForm()
    {
        auto *screen = open();
        QVERIFY(screen);
        QCOMPARE(f->fake().last("getCompanyDetails").fields,
                 (Form{{"option", "getCompanyDetails"},
                       {"userId", "77"},
                       {"deviceType", "4"},
                       {"deviceId", "machine-7"},
                       {"sessionToken", "validated-token-1"},
                       {"company_id", "12"},
                       {"unit_id", "5"}}));
        QCOMPARE(edit("businessNameField")->text(), QStringLiteral("Shree Ganesh Mills"));
        QCOMPARE(edit("areaField")->text(), QStringLiteral("Plot 42"));
        QCOMPARE(edit("pinCodeField")->text(), QStringLiteral("394221"));
        QCOMPARE(edit("cityField")->text(), QStringLiteral("Surat"));
        QCOMPARE(edit("emailField")->text(), QStringLiteral("accounts@ganesh.in"));
        QCOMPARE(edit("gstField")->text(), QStringLiteral("24ABCDE1234F1Z5"));
        QCOMPARE(edit("mobileField")->text(), QStringLiteral("9876543210"));
        // The number is shown but cannot be changed, and a save sends it back as it came.
        QVERIFY(edit("mobileField")->isReadOnly());
        // The stored values show whole, none selected, the caret at the end (the focused name too).
        for (const char *name :
             {"businessNameField", "areaField", "pinCodeField", "cityField", "emailField", "gstField"}) {
            // Text given by code leaves the caret at the end, while focus gained by keyboard or by
            // a page change may select it all; both are looked at for each field.
            QLineEdit *e = edit(QLatin1String(name));
            QVERIFY2(!e->hasSelectedText(), name);
            QCOMPARE(e->cursorPosition(), e->text().size());
        }
        // Compares just the start, as the button's text may go on after the name of the state.
        QVERIFY(find<QPushButton>("stateBox")->text().startsWith("Gujarat"));
        QCOMPARE(screen->stateId(), QStringLiteral("12"));
        QVERIFY(screen->canSave());
        QVERIFY(edit("businessNameField")->hasFocus());
        // No shell is linked here, so there is no quick-actions drawer and no button for it.
        QVERIFY(!screen->endDrawer());
        QVERIFY(!find<QToolButton>("quickActionsButton")->isVisible());
    }

    // While the details load or a save is out, the loader covers the screen under its title bar
    // only: the window's loader stays down and the back arrow closes the screen.
    void loaderLeavesTheTitleBarUsable_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::newRow("details loading") << false;
        QTest::newRow("save out") << true;
    }
    void loaderLeavesTheTitleBarUsable()
    {
        QFETCH(bool, saving);
        CompanyProfileMainActivity *screen = nullptr;
        if (saving) {
            screen = open();
            QVERIFY(screen);
            // The delay keeps the save out, and so the loader up, while the checks below run.
            f->fake().script("users", "updateCompanyProfile", FakeReply::json({{"status", 1}}).after(2000));
            save();
            QVERIFY(f->fake().waitForRequest("updateCompanyProfile"));
        } else {
            // Pushed without open(), which would wait for the very loader that is to be examined.
            f->fake().script("users", "getCompanyDetails", FakeReply::json(details()).after(2000));
            screen = companytest::pushProfile(*f, opener, nullptr, [this](const QVariant &v) { popped << v; });
            QVERIFY(f->fake().waitForRequest("getCompanyDetails"));
        }
        auto *own = screen->findChild<core::ui::LoaderOverlay *>("loader");
        QVERIFY(own);
        QTRY_VERIFY(own->isVisible());
        QWidget *bar = find("companyProfileBar");
        // The two widgets may have different parents, so both rectangles are mapped to the
        // screen's coordinates before they are compared. This is the check that the loader leaves
        // the bar free.
        QVERIFY(!QRect(own->mapTo(screen, QPoint(0, 0)), own->size())
                     .intersects(QRect(bar->mapTo(screen, QPoint(0, 0)), bar->size())));
        QVERIFY(windowLoader());
        QVERIFY(!windowLoader()->isVisible());
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        auto *back = find<QToolButton>("back");
        QVERIFY(back && back->isVisible());
        // The test's click is delivered to the button whatever lies over it. It shows that the
        // arrow acts while a request is out; that nothing covers it rests on the rectangles above.
        QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
        QVERIFY(f->waitForTop("opener"));
        QVERIFY(!windowLoader()->isVisible());
    }

    void emptyRecordKeepsTheFormEmpty()
    {
        // A successful answer without a row is a company with nothing stored yet, not a failure:
        // the form stays blank and may be saved, unlike after a refused or unreadable answer.
        auto *screen = open(FakeReply::json({{"status", 1}, {"arrData", QJsonArray()}}));
        QVERIFY(screen);
        QVERIFY(edit("businessNameField")->text().isEmpty());
        QVERIFY(find<QPushButton>("stateBox")->text().startsWith("Select state"));
        QVERIFY(screen->canSave());
    }

    // The record's phone, which the screen does not show, goes back as it came.
    void saveSendsTheFormClosesAndTellsTheOpener()
    {
        // Set before the screen opens. The opener is told this path after the save although the
        // picture was not touched.
        AppPreferences::setUserProfile("images/old.png");
        QVERIFY(open());
        f->fake().reply("users", "updateCompanyProfile", {{"status", 1}, {"message", "Updated"}});
        edit("businessNameField")->clear();
        // Typed key by key so that the field's own formatting runs; it turns "new weave" into "New
        // Weave", and that form is what is sent.
        QTest::keyClicks(edit("businessNameField"), "new weave");
        QCOMPARE(edit("businessNameField")->text(), QStringLiteral("New Weave"));
        // A cleared optional field is sent as an empty string and not left out, so the stored
        // value can be removed.
        edit("emailField")->clear();
        save();
        // Waits for the close and not just for the request, since the screen closes when the
        // answer has come.
        QVERIFY(QTest::qWaitFor([this] { return !popped.isEmpty(); }));
        QCOMPARE(popped, QList<QVariant>{true});
        // The whole form is compared, so a field left out would fail too. The fields the test did
        // not change carry the values of the record.
        QCOMPARE(f->fake().last("updateCompanyProfile").fields,
                 (Form{{"option", "updateCompanyProfile"},
                       {"userId", "77"},
                       {"deviceType", "4"},
                       {"deviceId", "machine-7"},
                       {"sessionToken", "validated-token-1"},
                       {"company_id", "12"},
                       {"company_name", "New Weave"},
                       {"address", "Plot 42"},
                       {"city", "Surat"},
                       {"state_id", "12"},
                       {"zipcode", "394221"},
                       {"mobile", "9876543210"},
                       {"phone", "0261-2345678"},
                       {"email", ""},
                       {"gst", "24ABCDE1234F1Z5"},
                       {"unit_id", "5"}}));
        QCOMPARE(opener->paths, QStringList{"images/old.png"});
        QCOMPARE(f->topName(), QStringLiteral("opener"));
    }

    void saveRefusedKeepsTheForm()
    {
        auto *screen = open();
        QVERIFY(screen);
        // A refusal keeps the screen open with the input in place, tells neither the opener nor
        // the page stack, and leaves Save usable for another try.
        f->fake().reply("users", "updateCompanyProfile", {{"status", 0}, {"message", "GST already used"}});
        save();
        QVERIFY(f->waitForTop("ShowInformation"));
        QCOMPARE(find<QLabel>("informationMessage")->text(), QStringLiteral("GST already used"));
        QVERIFY(popped.isEmpty());
        QVERIFY(opener->paths.isEmpty());
        QCOMPARE(edit("businessNameField")->text(), QStringLiteral("Shree Ganesh Mills"));
        QVERIFY(screen->canSave());
    }

    void oneSaveAtATime()
    {
        auto *screen = open();
        QVERIFY(screen);
        // An unanswered save stays in flight until answerHeld(), which gives both further attempts
        // their chance to slip through.
        f->fake().script("users", "updateCompanyProfile", FakeReply::held({{"status", 1}}));
        save();
        QVERIFY(f->fake().waitForRequest("updateCompanyProfile"));
        save();
        // Return saves as well, so the bar on a second request has to hold for it and not just for
        // the button.
        QTest::keyClick(edit("cityField"), Qt::Key_Return);
        QTest::qWait(20); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f->fake().count("updateCompanyProfile"), 1);
        // The save that was let through must still finish: its answer closes the screen.
        f->fake().answerHeld();
        QVERIFY(QTest::qWaitFor([this] { return !popped.isEmpty(); }));
    }

    void enterSaves()
    {
        QVERIFY(open());
        f->fake().reply("users", "updateCompanyProfile", {{"status", 1}});
        // Return in a field does what the button does, with the same checks.
        QTest::keyClick(edit("businessNameField"), Qt::Key_Return);
        QVERIFY(f->fake().waitForRequest("updateCompanyProfile"));
    }

    // A row gives the four checked inputs, then the prefix of the field that should complain and
    // its message. The prefix is used to build widget names: "pinCode" leads to pinCodeField,
    // pinCodeError and pinCodeErrorIcon.
    void fieldChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("field"); // empty: the form is sent
        QTest::addColumn<QString>("message");
        const QString gst = "24ABCDE1234F1Z5";
        QTest::newRow("empty name") << ""
                                    << "394221"
                                    << "" << gst << "businessName"
                                    << "Enter business name";
        // Three spaces are not an empty name, so the message differs from the row above: the text
        // is tested for being empty first, and for its content after that.
        QTest::newRow("spaces only") << "   "
                                     << "394221"
                                     << "" << gst << "businessName"
                                     << "Enter valid business name";
        // An ampersand cannot be typed, as the field drops it, but a stored name may hold one.
        // Save then refuses it until the name is changed.
        QTest::newRow("ampersand from the service") << "Shah & Sons"
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "businessName"
                                                    << "Enter valid business name";
        // The PIN code may be left empty, as later rows show, but once filled it needs all six
        // digits.
        QTest::newRow("five-digit pin") << "Mills"
                                        << "39422"
                                        << "" << gst << "pinCode"
                                        << "Enter a valid 6-digit pin code";
        // An address needs a dot and an ending after the @, so "a@b" fails.
        QTest::newRow("email without a domain part") << "Mills"
                                                     << ""
                                                     << "a@b"
                                                     << ""
                                                     << "email"
                                                     << "Enter valid email";
        QTest::newRow("email with a plus") << "Mills"
                                           << ""
                                           << "a+b@mail.com"
                                           << ""
                                           << "email"
                                           << "Enter valid email";
        // Differs from the valid number in one place: the thirteenth character is 0 where the
        // valid one has 1.
        QTest::newRow("gst with 0 thirteenth") << "Mills"
                                               << ""
                                               << ""
                                               << "24ABCDE1234F0Z5"
                                               << "gst"
                                               << "Enter valid GST";
        // 11 characters of the 15 that a complete number has.
        QTest::newRow("gst too short") << "Mills"
                                       << ""
                                       << ""
                                       << "24ABCDE1234"
                                       << "gst"
                                       << "Enter valid GST";
        // The name alone is required; the empty PIN code, e-mail and GST number are sent as they
        // are.
        QTest::newRow("optional fields empty") << "Mills"
                                               << ""
                                               << ""
                                               << ""
                                               << ""
                                               << "";
        QTest::newRow("all valid") << "Mills 2"
                                   << "394221"
                                   << "a.b_c@mail.co" << gst << ""
                                   << "";
    }
    void fieldChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, pin);
        QFETCH(QString, email);
        QFETCH(QString, gst);
        QFETCH(QString, field);
        QFETCH(QString, message);
        QVERIFY(open());
        // The rows with valid input get a refusal, so the form stays open and no row ends with the
        // screen closing.
        f->fake().reply("users", "updateCompanyProfile", {{"status", 0}, {"message", "kept"}});
        // As the service may hand them over: the field filters see only what the user types.
        edit("businessNameField")->setText(name);
        edit("pinCodeField")->setText(pin);
        edit("emailField")->setText(email);
        edit("gstField")->setText(gst);
        save();
        if (field.isEmpty()) {
            QVERIFY(f->fake().waitForRequest("updateCompanyProfile"));
            const auto sent = f->fake().last("updateCompanyProfile");
            QCOMPARE(sent.value("company_name"), name.trimmed());
            QCOMPARE(sent.value("zipcode"), pin);
            QCOMPARE(sent.value("email"), email);
            QCOMPARE(sent.value("gst"), gst);
            return;
        }
        QTest::qWait(20); // a request would be sent now; nothing else shows that none was
        // Counted before the error is looked at: showing a message while still sending the form
        // would be wrong.
        QCOMPARE(f->fake().count("updateCompanyProfile"), 0);
        QVERIFY(errorShown(field));
        QCOMPARE(errorText(field), message);
    }

    void everyFailingFieldShowsItsErrorAtOnce()
    {
        QVERIFY(open());
        edit("businessNameField")->clear();
        // The checks do not stop at the first failure: three fields are bad at once, and the GST
        // number, still the record's, is fine and must stay unmarked.
        edit("pinCodeField")->setText("123");
        edit("emailField")->setText("bad@");
        save();
        QVERIFY(errorShown("businessName"));
        QVERIFY(errorShown("pinCode"));
        QVERIFY(errorShown("email"));
        QVERIFY(!errorShown("gst"));
        // Typing clears them again.
        QTest::keyClicks(edit("businessNameField"), "A");
        QVERIFY(!errorShown("businessName"));
        edit("pinCodeField")->setFocus();
        edit("pinCodeField")->selectAll();
        // One key press over the selection empties the field as a user would. Unlike setText(), it
        // counts as an edit, and an empty PIN code is allowed.
        QTest::keyClick(edit("pinCodeField"), Qt::Key_Backspace);
        QVERIFY(!errorShown("pinCode"));
        QCOMPARE(f->fake().count("updateCompanyProfile"), 0);
    }

    // A tap on a field's error icon: the business name's toggles its tag, the PIN code's and the
    // e-mail's hide the icon and keep the tag, the GST's changes nothing.
    void errorIconTaps_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("iconAfter");
        QTest::addColumn<bool>("tagAfter");
        QTest::newRow("business name") << "businessName"
                                       << "" << true << false;
        QTest::newRow("pin code") << "pinCode"
                                  << "123" << false << true;
        QTest::newRow("email") << "email"
                               << "bad@" << false << true;
        QTest::newRow("gst") << "gst"
                             << "24ABCDE1234F0Z5" << true << true;
    }
    void errorIconTaps()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QVERIFY(open());
        // Set by code to get past the typing filters; the save below is then what raises the
        // error.
        edit(field + "Field")->setText(text);
        save();
        QVERIFY(errorShown(field));
        find<QToolButton>(field + "ErrorIcon")->click();
        // QTEST takes the expected value from the row's column of that name. Icon and tag are
        // compared one by one, since they part ways for three of the four fields.
        QTEST(find<QToolButton>(field + "ErrorIcon")->isVisible(), "iconAfter");
        QTEST(find<QLabel>(field + "Error")->isVisible(), "tagAfter");
    }

    void gstMessageOnlyWhileFilled()
    {
        QVERIFY(open());
        // A full-length number that fails on its 0, so that there is a standing error to watch.
        edit("gstField")->setText("24ABCDE1234F0Z5");
        save();
        QVERIFY(errorShown("gst"));
        // Emptied without an edit of the user's (no live check): the icon stays, the tag goes.
        edit("gstField")->setText("");
        // The icon follows the result of the last check, the tag also needs text in the field.
        // Emptying the field by code changes the second and not the first.
        QVERIFY(find<QToolButton>("gstErrorIcon")->isVisible());
        QVERIFY(!find<QLabel>("gstError")->isVisible());
        // Text given by code brings the tag back without a new check, because the error was never
        // taken off.
        edit("gstField")->setText("24");
        QVERIFY(errorShown("gst"));
    }

    void gstWhileTyping()
    {
        QVERIFY(open());
        QLineEdit *gst = edit("gstField");
        gst->clear();
        gst->setFocus();
        QTest::keyClicks(gst, "24abcde");
        QCOMPARE(gst->text(), QStringLiteral("24ABCDE"));
        // All seven characters are in and the caret is behind them, although the text was
        // rewritten in upper case after each letter.
        QCOMPARE(gst->cursorPosition(), 7);
        // The live check marks a number that is not complete yet.
        QVERIFY(errorShown("gst"));
        // Upper case in the middle keeps the cursor where it was.
        gst->setCursorPosition(2);
        QTest::keyClicks(gst, "x");
        QCOMPARE(gst->text(), QStringLiteral("24XABCDE"));
        // The x went in at position 2, so the caret belongs at 3. Simply setting the upper-case
        // text would have moved it to the end, at 8.
        QCOMPARE(gst->cursorPosition(), 3);
        gst->clear();
        // The live check is the looser one: it takes this number with its 0 in thirteenth place,
        // which Save refuses further down.
        QTest::keyClicks(gst, "24abcde1234f0z5");
        QCOMPARE(gst->text(), QStringLiteral("24ABCDE1234F0Z5"));
        QVERIFY(!errorShown("gst"));
        QTest::keyClicks(gst, "9");
        // The field is full at 15 characters, so the 9 is dropped.
        QCOMPARE(gst->text().size(), 15);
        // ...but Save admits no 0 there.
        save();
        QVERIFY(errorShown("gst"));
        QTest::qWait(20); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f->fake().count("updateCompanyProfile"), 0);
    }

    void fieldFilters()
    {
        QVERIFY(open());
        // What is typed into a field and what the field should then show.
        struct Case
        {
            const char *field;
            const char *typed;
            const char *shown;
        };
        // The name loses the & but keeps the spaces on both sides of it, hence two in "Mills  Co".
        // The city drops the digit. The PIN code skips the letter and stops at six digits, so
        // 12a3456789 gives 123456. The area keeps digits and commas. All three text fields
        // capitalise each word.
        const Case cases[] = {
            {"businessNameField", "mills & co", "Mills  Co"},
            {"cityField", "new delhi1", "New Delhi"},
            {"pinCodeField", "12a3456789", "123456"},
            {"areaField", "plot 4, ring road", "Plot 4, Ring Road"},
        };
        for (const Case &c : cases) {
            QLineEdit *e = edit(c.field);
            e->clear();
            e->setFocus();
            // Sent as key presses, because text set by code would bypass the filters.
            QTest::keyClicks(e, c.typed);
            QCOMPARE(e->text(), QString::fromLatin1(c.shown));
        }
    }

    // Until the stored record has arrived the form must not be saved over it.
    void recordNotLoadedCannotBeSaved_data()
    {
        // Two kinds of failure with different pages: a readable refusal shows its message, while
        // an HTTP error or an answer that cannot be parsed leads to the error screen.
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("top");
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "Company not found"}})
                                 << "ShowInformation";
        QTest::newRow("HTTP 500") << FakeReply::raw("<html>", 500) << "ErrorScreen";
        // The JSON breaks off after the colon, so parsing fails although the HTTP status is fine.
        QTest::newRow("not JSON") << FakeReply::raw("{\"status\":") << "ErrorScreen";
    }
    void recordNotLoadedCannotBeSaved()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, top);
        auto *screen = open(reply);
        QVERIFY(screen);
        QVERIFY(f->waitForTop(top));
        QVERIFY(!screen->canSave());
        // Takes the message off. The form underneath can be reached and typed into, which is why
        // it needs its own guard.
        f->nav()->pop();
        QVERIFY(f->waitForTop("CompanyProfileMainActivity"));
        QVERIFY(!find<QPushButton>("saveButton")->isEnabled());
        edit("businessNameField")->setText("Typed Anyway");
        // Called directly, and then by Return, to go round the disabled button: the refusal has to
        // sit in the saving itself.
        screen->callUpdateCompanyProfileApiFunction();
        QTest::keyClick(edit("businessNameField"), Qt::Key_Return);
        QTest::qWait(20); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f->fake().count("updateCompanyProfile"), 0);
    }

    void tryAgainOnTheErrorScreenFetchesTheRecord()
    {
        auto *screen = open(FakeReply::raw("<html>", 502));
        QVERIFY(screen);
        QVERIFY(f->waitForTop("ErrorScreen"));
        // Scripted after the failed fetch has used up its own answer, so this one serves the
        // retry.
        f->fake().reply("users", "getCompanyDetails", details());
        find<QPushButton>("tryAgainButton")->click();
        // The 2 asks for a second request; the failed first one is still counted.
        QVERIFY(f->fake().waitForRequest("getCompanyDetails", 2));
        // The retry fills the form that was already open and lifts the bar on saving.
        QVERIFY(QTest::qWaitFor([screen] { return screen->canSave(); }));
        QCOMPARE(edit("businessNameField")->text(), QStringLiteral("Shree Ganesh Mills"));
    }

    void offlineAtOpeningFetchesWhenBackOnline()
    {
        // Offline before the screen is pushed, so its very first fetch is held back. open() would
        // wait in vain for a request, hence the direct push below.
        f->env().setOnline(false);
        f->fake().reply("users", "getCompanyDetails", details());
        auto *screen = companytest::pushProfile(*f, opener);
        QVERIFY(f->waitForTop("NoInternetConformationDialog"));
        // Counted without an endpoint: no request of any kind may have gone out.
        QCOMPARE(f->fake().count(), 0);
        QVERIFY(!screen->canSave());
        // The dialog closes and the fetch runs without a tap by the user.
        f->env().setOnline(true);
        QVERIFY(f->fake().waitForRequest("getCompanyDetails"));
        QVERIFY(QTest::qWaitFor([screen] { return screen->canSave(); }));
        QCOMPARE(f->topName(), QStringLiteral("CompanyProfileMainActivity"));
    }

    void otherUserTypesOnlyRead()
    {
        // Replaces the sign-in that init() made with one of another user type. It has to come
        // before the screen is opened.
        companytest::signIn("1");
        AppPreferences::setUserProfile("images/logo.png");
        auto *picker = companytest::installPicker();
        auto *screen = open();
        QVERIFY(screen);
        // For this user the Save button is not there at all, while the edit icon exists and is
        // hidden; hence the two different checks.
        QVERIFY(!find<QPushButton>("saveButton"));
        QVERIFY(!find<QToolButton>("editIcon")->isVisible());
        QVERIFY(!screen->canSave());
        // Without the button, Return is the way left to start a save, and the caption the way to
        // change the picture. Neither may act.
        QTest::keyClick(edit("businessNameField"), Qt::Key_Return);
        auto *caption = find<QLabel>("uploadCaption");
        QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
        QTest::qWait(20); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f->fake().count("updateCompanyProfile"), 0);
        QCOMPARE(f->topName(), QStringLiteral("CompanyProfileMainActivity"));
        QCOMPARE(picker->images, 0);
        // The picture can still be looked at.
        auto *avatar = find<QLabel>("avatar");
        QTest::mouseClick(avatar, Qt::LeftButton, {}, avatar->rect().center());
        QVERIFY(f->waitForTop("FullViewImageActivity"));
        // The record's server address with the stored relative path behind it, not the address
        // kept in the preferences.
        QCOMPARE(f->top()->property("networkAddress").toString(), f->fake().baseUrl() + "images/logo.png");
        // cleanup() in this class resets the fixture alone, so the picker installed above is taken
        // out here.
        core::platform::setFilePicker(nullptr);
    }

    void avatarWithoutPictureDoesNothing()
    {
        QVERIFY(open());
        auto *avatar = find<QLabel>("avatar");
        // No picture path is stored in this test, so the avatar shows its placeholder and a tap
        // has nothing to enlarge.
        QCOMPARE(avatar->property("pictureSource").toString(), QStringLiteral("placeholder"));
        QTest::mouseClick(avatar, Qt::LeftButton, {}, avatar->rect().center());
        QTest::qWait(20); // a route would open now; nothing else shows that none did
        QCOMPARE(f->topName(), QStringLiteral("CompanyProfileMainActivity"));
    }

    void chosenStateIsSent()
    {
        auto *screen = open();
        QVERIFY(screen);
        // Ready before the box is clicked, as the dialog asks for the states when it opens. The id
        // 22 differs from the 12 of the record, so finding it in the save proves that the choice
        // was sent.
        f->fake().reply(
            "users", "getCountryStates",
            {{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"stateId", "22"}, {"name", "Maharashtra"}}}}});
        f->fake().reply("users", "updateCompanyProfile", {{"status", 1}});
        find<QPushButton>("stateBox")->click();
        QVERIFY(f->waitForTop("MasterDataCountryStateDialog"));
        auto *list = find<QListWidget>("stateList");
        // The list fills when the answer arrives; until then there is no first item to click.
        QVERIFY(QTest::qWaitFor([list] { return list->count() == 1; }));
        // A list view takes mouse events on its viewport, and the item's rectangle is in the
        // viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QVERIFY(f->waitForTop("CompanyProfileMainActivity"));
        QVERIFY(find<QPushButton>("stateBox")->text().startsWith("Maharashtra"));
        save();
        QVERIFY(f->fake().waitForRequest("updateCompanyProfile"));
        QCOMPARE(f->fake().last("updateCompanyProfile").value("state_id"), QStringLiteral("22"));
    }

    void closedOpenerIsNotCalled()
    {
        // A separate listener, so that it can be destroyed while the page behind the screen stays.
        auto *gone = new Opener;
        auto *screen = open(FakeReply::json(details()), gone);
        QVERIFY(screen);
        // From here on the screen's listener is gone. The save must notice that and still close
        // with its result.
        delete gone;
        f->fake().reply("users", "updateCompanyProfile", {{"status", 1}});
        save();
        QVERIFY(QTest::qWaitFor([this] { return !popped.isEmpty(); }));
        // The page behind the screen was not the listener, so it is not told in its place.
        QVERIFY(opener->paths.isEmpty());
    }

    void backClosesWithoutResult()
    {
        QVERIFY(open());
        find<QToolButton>("back")->click();
        QVERIFY(f->waitForTop("opener"));
        QCOMPARE(popped.size(), 1);
        // An invalid value lets the page below tell leaving by the back arrow from a save, which
        // gives true.
        QVERIFY(!popped.first().isValid());
    }
};

QTEST_MAIN(tst_CompanyProfile)
#include "tst_CompanyProfile.moc"
