/*
 * Drives the job card screens through the fixture: a fake service answers on the loopback, screens
 * are pushed on the navigation stack, and widgets are found by object name and clicked. Each test
 * sets its answers before the action that asks for them, waits for the request or the visible
 * result, then compares the sent form and the screen. A held answer keeps a request in flight
 * until answerHeld(), which is how double saves and unfinished loads are tested. The fixture is
 * shared by the slots, but init() and cleanup() start and stop it around every test and every
 * table row.
 */
#include "support/ScreenFixture.h"

#include "core/ui/fields/ErrorField.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "jobCards/AddMasterDialog.h"
#include "jobCards/JobCardDatesDialog.h"
#include "jobCards/JobCardDetails.h"
#include "jobCards/JobCardListing.h"
#include "jobCards/JobCardMakingForm.h"
#include "jobCards/JobCardWidgets.h"
#include "jobCards/MasterListing.h"
#include "support/FakeDesktop.h"
#include "support/SingleTapCheck.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace jobCards;
using testsupport::FakeDesktop;
using testsupport::FakeReply;

namespace {
// The listing's row of a job card, as the details screen reads it.
GetJobCardListingArrData card(const QString &id, const QString &startDateTime, const QString &jobStatusName)
{
    // Only the three fields the tests depend on are set: the id is sent, and the start time and
    // status choose the buttons. The rest stay at their defaults.
    GetJobCardListingArrData row;
    row.jobCardId = id;
    row.startDateTime = startDateTime;
    row.jobStatusName = jobStatusName;
    return row;
}
} // namespace

// The job card screens against the loopback service: what they send, what they show, and the
// sound behaviour where a save, a page, a picker or a reply could go wrong.
class tst_JobCardScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The index gives every value its number: row 1 has id "41", number "JC-1" and border heater
    // "1", and even rows have heater "0". Tests rely on this when they expect id 40 for row 0.
    static QJsonObject cardRow(int i, const QString &start = {}, const QString &status = QStringLiteral("Pending"))
    {
        return QJsonObject{{"jobCardId", QString::number(40 + i)},
                           {"job_card_no", QStringLiteral("JC-%1").arg(i)},
                           {"job_date", "2024-03-05"},
                           {"border_heater", i % 2 ? "1" : "0"},
                           {"start_date_time", start},
                           {"job_status_name", status}};
    }
    // Returns rows from up to from + n - 1, so cards(10, 3) continues after cards(0, 10) without a
    // repeated id. Row 1 alone carries a start time, which the listing test reads back.
    static QJsonArray cards(int from, int n)
    {
        QJsonArray a;
        for (int i = from; i < from + n; ++i)
            a.append(cardRow(i, i == 1 ? QStringLiteral("2024-03-05 14:07:00") : QString()));
        return a;
    }
    // The type comes with the reply, not from the app: "1" leads to the item-wise screens and "0"
    // to the standalone ones.
    static QJsonObject listing(const QJsonArray &rows, const QString &type = QStringLiteral("1"))
    {
        QJsonObject o =
            ScreenFixture::listReply(rows, {ScreenFixture::rights("0", "0", "0", "0")}, "No job card found");
        o.insert("job_card_type", type);
        return o;
    }
    QString text(const QString &name) const
    {
        auto *l = f.find<QLabel>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }
    // Visibility is asked relative to the window, so a hidden parent counts but the state of the
    // window itself does not. A missing widget reads as not shown; a test that expects "not shown"
    // therefore accepts both.
    bool shown(const QString &name) const
    {
        auto *w = f.find<QWidget>(name);
        return w && w->isVisibleTo(w->window());
    }
    // The tag may name the label itself or a container around it; in the second case the first
    // label inside is read.
    QString errorText(const QString &tag) const
    {
        auto *w = f.find<QWidget>(tag);
        auto *l = w ? (qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w) : w->findChild<QLabel *>()) : nullptr;
        return l ? l->text() : QStringLiteral("<none>");
    }
    bool errorShown(const QString &field) const { return shown(field + "ErrorIcon"); }
    template <class T>
    T *topAs() const
    {
        // Waits because a screen may open only after an event or a reply. On timeout it returns
        // nullptr, so callers verify the pointer before using it.
        return QTest::qWaitFor([this] { return qobject_cast<T *>(f.nav->top()) != nullptr; })
            ? qobject_cast<T *>(f.nav->top())
            : nullptr;
    }
    static void clickIn(QWidget *scope, const QString &name)
    {
        // QVERIFY leaves only this helper, not the calling test. The failure is still recorded,
        // but the caller's next lines run.
        QVERIFY(scope);
        ScreenFixture::click(scope->findChild<QWidget *>(name));
    }
    QString information() const
    {
        // Waits for the message dialog to be on top, since it opens after a reply has arrived. The
        // fallback text makes a missing dialog readable in the failed comparison.
        if (!QTest::qWaitFor([this] { return f.nav->top() && f.nav->top()->objectName() == "ShowInformation"; }))
            return QStringLiteral("<no information dialog>");
        auto *message = f.nav->top()->findChild<QLabel *>("informationMessage");
        return message ? message->text() : QString();
    }

private Q_SLOTS:
    void init()
    {
        // Runs before every table row as well. The two replies below serve the number that a new
        // form asks for and the details that a card screen loads, so a test only sets them itself
        // when it needs something else.
        QVERIFY(f.start("3"));
        f.fake->reply("users", "getJobCarNo", QJsonObject{{"status", 1}, {"jobCardNo", "JC-51"}});
        f.fake->reply(
            "users", "getJobCardDetails",
            QJsonObject{{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"tanka_no", ""}, {"border_heater", "0"}}}}});
    }
    void cleanup() { f.stop(); }

    // A double tap on the listing's back arrow does nothing; a single tap closes the listing.
    void singleTaps_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("listing: back") << "back";
    }
    void singleTaps()
    {
        QFETCH(QString, control);
        f.fake->reply("users", "getJobCardsListing", listing(cards(0, 1)));
        auto *screen = new JobCardListing;
        f.nav->push(screen);
        QTRY_COMPARE(screen->rows().size(), 1);
        // Taken once the list is filled. The lambda then reports how many screens have closed
        // since, so the check can count the effect of each tap.
        const int depth = f.nav->depth();
        testsupport::singleTapsOnly(screen->findChild<QWidget *>(control),
                                    [this, depth] { return depth - f.nav->depth(); });
    }

    // Pages append; a details screen that changed the card brings the list back from page 0.
    void listingPagesAndReload()
    {
        // Scripted answers are used up in order and the standing reply serves what follows: first
        // ten rows, then three more, then ten again for the reload.
        f.fake->script("users", "getJobCardsListing", FakeReply::json(listing(cards(0, 10))));
        f.fake->script("users", "getJobCardsListing", FakeReply::json(listing(cards(10, 3))));
        f.fake->reply("users", "getJobCardsListing", listing(cards(0, 10)));
        auto *screen = new JobCardListing;
        f.nav->push(screen);
        QVERIFY(!shown("addButton")); // no job card type yet
        QTRY_COMPARE(screen->rows().size(), 10);
        QVERIFY(shown("addButton"));
        QCOMPARE(text("borderHeater_1"), QStringLiteral("Yes"));
        QCOMPARE(text("borderHeater_0"), QStringLiteral("No"));
        QCOMPARE(text("startDate_1"), QStringLiteral("05-03-2024  14:07"));
        QCOMPARE(text("date_0"), QStringLiteral("05-03-2024"));
        // The scroll range exists only after the rows have been laid out. Moving the bar while its
        // maximum is still 0 would change nothing, and no second page would be asked for.
        QTRY_VERIFY(f.find<QScrollArea>("pagedList")->verticalScrollBar()->maximum() > 0);
        auto *bar = f.find<QScrollArea>("pagedList")->verticalScrollBar();
        // Reaching the bottom is what asks for the next page. The page index starts at 0, so the
        // second request carries "1", and 10 + 3 rows make 13.
        bar->setValue(bar->maximum());
        QVERIFY(f.fake->waitForRequest("getJobCardsListing", 2));
        QCOMPARE(f.fake->last("getJobCardsListing").value("page"), QStringLiteral("1"));
        QTRY_COMPARE(screen->rows().size(), 13);
        // A tap on a card of an item-wise unit opens the item-wise details with the card's texts.
        ScreenFixture::click(f.find<QWidget>("card_1"));
        auto *details = topAs<JobCardMakingForDetails>();
        QVERIFY(details);
        QVERIFY(f.fake->waitForRequest("getJobCardDetails"));
        QCOMPARE(f.fake->last("getJobCardDetails").value("jobCardId"), QStringLiteral("41"));
        // The result true tells the listing that the card was changed. It starts over, so the 13
        // rows are replaced by the ten of page 0 and not added to.
        f.nav->close(details, true);
        QVERIFY(f.fake->waitForRequest("getJobCardsListing", 3));
        QCOMPARE(f.fake->last("getJobCardsListing").value("page"), QStringLiteral("0"));
        QTRY_COMPARE(screen->rows().size(), 10);
    }

    void listingTypeChoosesTheForm()
    {
        // Two cards that differ only in the case of their status: the mark belongs to "Cancelled"
        // with a capital, and the lower-case one gets none.
        f.fake->reply("users", "getJobCardsListing",
                      listing({cardRow(0, {}, "Cancelled"), cardRow(1, {}, "cancelled")}, "0"));
        auto *screen = new JobCardListing;
        f.nav->push(screen);
        QTRY_VERIFY(shown("addButton"));
        QVERIFY(f.find<QWidget>("cancelledMark_0"));
        QVERIFY(!f.find<QWidget>("cancelledMark_1"));
        ScreenFixture::click(f.find<QWidget>("addButton"));
        QVERIFY(topAs<JobCardMakingFormStandalone>());
    }

    void generatePdf()
    {
        // Takes the place of the real desktop, so opened files are only recorded and the documents
        // folder is the fake's own.
        auto *desktop = FakeDesktop::install();
        f.fake->reply("users", "getJobCardsListing", listing(cards(0, 1)));
        // The address is built on the fake service's base, so the download that follows the reply
        // goes to the loopback too and can be scripted and counted.
        f.fake->reply("users", "generateJobCard",
                      QJsonObject{{"status", 1}, {"pdfURL", QString(f.fake->baseUrl() + "files/jc.pdf")}});
        f.fake->script("files/jc.pdf", "", FakeReply::raw("%PDF-1.4\n%%EOF\n", 200, "application/pdf"));
        f.fake->script("files/jc.pdf", "", FakeReply::raw("gone", 404));
        auto *screen = new JobCardListing;
        f.nav->push(screen);
        QTRY_COMPARE(screen->rows().size(), 1);
        ScreenFixture::click(f.find<QWidget>("generatePdf_0"));
        QVERIFY(f.fake->waitForRequest("generateJobCard"));
        QCOMPARE(f.fake->last("generateJobCard").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion", "jobCardId",
                              "company_id", "unit_id"}));
        QCOMPARE(f.fake->last("generateJobCard").value("jobCardId"), QStringLiteral("40"));
        // The file name is fixed and doesn't contain the card's id. The second download therefore
        // aims at the same path, which is why the test checks that a failed one leaves the file in
        // place.
        const QString path = desktop->documentsFolder() + "/Job Card.pdf";
        QTRY_COMPARE(desktop->files, QStringList{path});
        // The next download answers 404: nothing is opened, and the file of the first stays.
        const auto downloads = [this] {
            // Counts downloads among all requests by their endpoint; the comparison adds 1 for a
            // match and 0 otherwise.
            int n = 0;
            for (const auto &r : f.fake->requests())
                n += r.endpoint == QLatin1String("files/jc.pdf");
            return n;
        };
        ScreenFixture::click(f.find<QWidget>("generatePdf_0"));
        // Proves that the second download was really asked for. Without this the check for a
        // single opened file could pass before anything had happened.
        QTRY_COMPARE(downloads(), 2);
        QTest::qWait(100); // the second download must NOT open a second file: nothing to wait on but the time
        QCOMPARE(desktop->files.size(), 1);
        QVERIFY(QFile::exists(path));
        // Takes the fake out again so that it doesn't stay in use beyond this test.
        core::platform::setDesktop(nullptr);
    }

    // Item-wise: every field checked at once, the weft rows of the design now chosen only, one
    // save in flight, an empty rows list sent.
    void itemWiseForm()
    {
        auto *form = new JobCardMakingForm;
        f.nav->push(form);
        // The form may be deleted when it closes. The guarded pointer becomes null in that case,
        // and the final check accepts either a deleted form or one that has left the stack.
        QPointer<QWidget> formAlive(form);
        QTRY_COMPARE(f.find<QLineEdit>("jobCardNo")->text(), QStringLiteral("JC-51"));
        QVERIFY(f.find<QLineEdit>("jobCardNo")->isReadOnly());
        // Typed blanks never reach the text, so the field still counts as empty and Save reports
        // it.
        QTest::keyClicks(f.find<QLineEdit>("pick"), "  ");
        QCOMPARE(f.find<QLineEdit>("pick")->text(), QString());
        ScreenFixture::click(f.find<QPushButton>("save"));
        // One press of Save marks all six fields, so the check does not stop at the first empty
        // one. The job card number was filled by the service and needs no mark.
        for (const char *field : {"design", "lotNumber", "machine", "pick", "borderHeater", "repeat"})
            QVERIFY2(errorShown(field), field);
        QVERIFY(!errorShown("jobCardNo"));
        QCOMPARE(errorText("pickError"), QStringLiteral("Enter pick"));
        QCOMPARE(f.fake->count("addJobCard"), 0);

        // A slow reply for the first design loses to the design chosen after it.
        f.fake->script(
            "users", "getItemWEFTDataForJobCard",
            FakeReply::json(QJsonObject{{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"feeder", "old"}}}}})
                .after(300));
        f.fake->script(
            "users", "getItemWEFTDataForJobCard",
            FakeReply::json(QJsonObject{{"status", 1},
                                        {"arrData", QJsonArray{QJsonObject{{"feeder", "1"}, {"yarn_name", "Zari"}}}}}));
        form->addItemsList("Saree A", "7");
        form->addItemsList("Saree B", "8");
        // Choosing a design removes its error mark at once, without another press of Save.
        QVERIFY(!errorShown("design"));
        QVERIFY(f.fake->waitForRequest("getItemWEFTDataForJobCard", 2));
        QTRY_COMPARE(form->weftRows().size(), 1);
        QTest::qWait(400); // the older answer comes late and must NOT replace the newer: the time is what is checked
        QCOMPARE(form->weftRows().value(0).feeder, QStringLiteral("1"));
        QCOMPARE(text("weftYarn_0"), QStringLiteral("Zari"));
        // Two overlapping requests must both release the loader, the dropped one included;
        // otherwise the screen would stay covered.
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        // Clearing the design leaves its weft rows on screen; SAVE then asks for a design.
        ScreenFixture::click(f.find<QWidget>("designClear"));
        QCOMPARE(form->weftRows().size(), 1);
        QVERIFY(!f.find<QWidget>("rowsTable")->isHidden());
        QCOMPARE(text("weftYarn_0"), QStringLiteral("Zari"));
        f.find<QPushButton>("save")->click();
        QVERIFY(!f.find<QWidget>("designErrorIcon")->isHidden());
        // After a cleared design the rows on screen don't count as a choice. Save goes by the
        // design itself and nothing is sent.
        QCOMPARE(errorText("designError"), QStringLiteral("Enter valid design number"));
        QCOMPARE(f.fake->count("addJobCard"), 0);
        // Choosing the same design again fetches its rows once more, which makes this the third
        // request.
        form->addItemsList("Saree B", "8");
        QVERIFY(f.fake->waitForRequest("getItemWEFTDataForJobCard", 3));

        form->backToChooseLotNumber("LOT-1", "4");
        form->backFromMachineListing("M-1", "9");
        f.find<QLineEdit>("pick")->setText("52");
        // The blanks around the number are there to be removed: the form sent below carries "6".
        f.find<QLineEdit>("repeat")->setText(" 6 ");
        form->findChild<ui::BorderHeaterField *>()->choose("1");
        QVERIFY(!errorShown("borderHeater"));
        // The held answer keeps the first save in flight, so the second click meets a save that is
        // not finished yet.
        f.fake->script("users", "addJobCard", FakeReply::held(QJsonObject{{"status", 1}}));
        ScreenFixture::click(f.find<QPushButton>("save"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("addJobCard"));
        // Lets the double tap time pass before counting, so the request count is judged after both
        // clicks have had their effect.
        testsupport::waitPastDoubleTap();
        QVERIFY(f.fake->staysAt("addJobCard", 1, 100));
        const auto sent = f.fake->last("addJobCard");
        QCOMPARE(sent.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "unit_id",
                              "job_card_no", "job_date", "lot_number_id", "item_id", "machine_id", "pick",
                              "border_heater", "repeats", "json_data"}));
        // The item-wise form sends the rows object with an empty list, not an empty text, although
        // weft rows were shown on the screen.
        QCOMPARE(sent.value("json_data"), QStringLiteral("{\"job_card\":[]}"));
        QCOMPARE(sent.value("border_heater"), QStringLiteral("1"));
        QCOMPARE(sent.value("repeats"), QStringLiteral("6"));
        QCOMPARE(sent.value("item_id"), QStringLiteral("8"));
        // Nineteen characters is the length of a full moment such as "2024-03-05 09:05:30"; a bare
        // date would have ten. The exact time depends on the clock and can't be compared.
        QCOMPARE(sent.value("job_date").size(), 19);
        f.fake->answerHeld();
        QTRY_VERIFY(!formAlive || !f.nav->contains(formAlive));
    }

    // Pick and Repeat take whole numbers of at most ten digits on both forms.
    // A point is refused with the field's message, never dropped from among the digits.
    void pickAndRepeatTakeWholeNumbers_data()
    {
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        // Two forms, two fields and four inputs give sixteen rows, so both forms are held to the
        // same input rule.
        for (bool standalone : {false, true}) {
            const char *form = standalone ? "standalone" : "item-wise";
            for (const char *field : {"pick", "repeat"}) {
                const QString valid = field == QLatin1String("pick") ? QStringLiteral("Enter valid pick")
                                                                     : QStringLiteral("Enter valid repeat number");
                // Typing "56.0.0" must leave "56" with the message. Dropping only the points would
                // have left 5600, a different number that looks valid.
                QTest::addRow("%s %s: points", form, field) << standalone << field << "56.0.0"
                                                            << "56" << valid;
                QTest::addRow("%s %s: points and letters", form, field) << standalone << field << "56.0.0abc"
                                                                        << "56" << valid;
                // The first ten of the 21 digits stay and the rest are ignored without a message.
                // Length is limited quietly, while a point is reported.
                QTest::addRow("%s %s: 21 digits", form, field) << standalone << field << "123456789012345678901"
                                                               << "1234567890" << QString();
                // Blanks and signs are skipped without a message, so " -6 +" becomes 6.
                QTest::addRow("%s %s: blanks and signs", form, field) << standalone << field << " -6 +"
                                                                      << "6" << QString();
            }
        }
    }
    void pickAndRepeatTakeWholeNumbers()
    {
        QFETCH(bool, standalone);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        // The two forms are different classes, so both sides are cast to QWidget to give the
        // conditional expression one type.
        QWidget *form = standalone ? static_cast<QWidget *>(new JobCardMakingFormStandalone)
                                   : static_cast<QWidget *>(new JobCardMakingForm);
        f.nav->push(form);
        auto *edit = form->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        // An empty expected message stands for "no error mark", so one column covers both
        // outcomes.
        QCOMPARE(errorShown(field), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(errorText(field + "Error"), message);
    }

    // A design chosen while the number is still on its way gets its rows.
    void weftWhileNumberInFlight()
    {
        f.fake->reply("users", "getItemWEFTDataForJobCard",
                      QJsonObject{{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"feeder", "1"}}}}});
        auto *form = new JobCardMakingForm;
        f.nav->push(form);
        // Called right after the push, before any waiting, so the request for the number has not
        // been answered yet. A load in progress must not swallow the one for the design.
        form->addItemsList("Saree", "7");
        QTRY_COMPARE(form->weftRows().size(), 1);
        // Both requests, number and rows, have to end before the loader is released.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void standaloneRows()
    {
        // Set before the form is built, because the form takes its starting number of rows from
        // this preference.
        core::AppPreferences::setJobRowCount("3");
        auto *form = new JobCardMakingFormStandalone;
        f.nav->push(form);
        QTRY_COMPARE(f.find<QLineEdit>("jobCardNo")->text(), QStringLiteral("JC-51"));
        QCOMPARE(form->feederRows().size(), 3);
        QVERIFY(shown("removeItem"));
        QTRY_VERIFY(shown("feeder_2"));
        form->setCell(JobCardForm::Column::Feeder, 0, "F1", "1");
        form->setCell(JobCardForm::Column::Colour, 0, "Red", "4");
        form->setCell(JobCardForm::Column::Shade, 0, "S-4", "7");
        form->setCell(JobCardForm::Column::Feeder, 1, "F2", "2");
        // Only three rows exist, so row 9 is out of range. The call must leave the rows as they
        // are, as when a picker answers for a row that was removed in the meantime.
        form->setCell(JobCardForm::Column::Shade, 9, "S-9", "8"); // no such row
        QCOMPARE(qobject_cast<QPushButton *>(f.find<QWidget>("feeder_0"))->text(), QStringLiteral("F1"));
        QCOMPARE(qobject_cast<QPushButton *>(f.find<QWidget>("colour_1"))->text(), QStringLiteral("Select"));
        // Rows are taken from the end: the first click removes row 2 and the second removes row 1
        // with F2. The button then hides, so one row is left that can't be removed.
        ScreenFixture::click(f.find<QWidget>("removeItem"));
        ScreenFixture::click(f.find<QWidget>("removeItem"));
        QCOMPARE(form->feederRows().size(), 1);
        QVERIFY(!shown("removeItem"));
        ScreenFixture::click(f.find<QWidget>("addMore"));
        QCOMPARE(form->feederRows().size(), 2);
        QTRY_VERIFY(shown("colour_1"));
        // Row 0 has kept its feeder through the removals, and the added row 1 is blank.
        QCOMPARE(form->feederRows().at(0).feederId, QStringLiteral("1"));
        // A filled cell's clear icon empties it; the row is then left out.
        ScreenFixture::click(f.find<QWidget>("shade_0Clear"));
        QCOMPARE(form->feederRows().at(0).shadeId, QString());
        // Puts the shade back, since a row without all three ids would be left out of the save
        // below.
        form->setCell(JobCardForm::Column::Shade, 0, "S-4", "7");
        form->addItemsList("Saree", "7");
        // Clearing the design keeps the feeder rows shown and working.
        ScreenFixture::click(f.find<QWidget>("designClear"));
        QVERIFY(shown("rowsTable"));
        QVERIFY(shown("feeder_1"));
        ScreenFixture::click(f.find<QWidget>("addMore"));
        QTRY_VERIFY(shown("feeder_2"));
        ScreenFixture::click(f.find<QWidget>("removeItem"));
        QCOMPARE(form->feederRows().size(), 2);
        // A removed row's widgets may be deleted or only hidden; either is accepted as gone.
        QVERIFY(!f.find<QWidget>("feeder_2") || !shown("feeder_2"));
        form->addItemsList("Saree", "7");
        form->backToChooseLotNumber("LOT-1", "4");
        form->backFromMachineListing("M-1", "9");
        f.find<QLineEdit>("pick")->setText("52");
        f.find<QLineEdit>("repeat")->setText("6");
        form->findChild<ui::BorderHeaterField *>()->choose("0");
        // A refused save: status 0 with a message must show that message and leave the form open
        // with what was entered.
        f.fake->reply("users", "addJobCard", QJsonObject{{"status", 0}, {"message", "Duplicate"}});
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("addJobCard"));
        // The standalone form was given a design more than once and still never asks for weft
        // rows, as its rows come from the user.
        QCOMPARE(f.fake->count("getItemWEFTDataForJobCard"), 0);
        // Two rows are on screen, but only row 0 has feeder, colour and shade. The blank row 1 is
        // left out of the list.
        QCOMPARE(f.fake->last("addJobCard").value("json_data"),
                 QStringLiteral("{\"job_card\":[{\"feeder\":\"1\",\"color\":\"4\",\"shade\":\"7\"}]}"));
        QCOMPARE(f.fake->last("addJobCard").value("border_heater"), QStringLiteral("0"));
        QCOMPARE(information(), QStringLiteral("Duplicate"));
        QVERIFY(f.nav->contains(form));
    }

    void noStoredRows_data()
    {
        // Three stored texts that all read as no rows, including a negative number, which must not
        // reach the row loop as a count.
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("abc") << "abc";
        QTest::newRow("-2") << "-2";
    }
    void noStoredRows()
    {
        QFETCH(QString, stored);
        core::AppPreferences::setJobRowCount(stored);
        auto *form = new JobCardMakingFormStandalone;
        f.nav->push(form);
        QCOMPARE(form->feederRows().size(), 0);
        // A form that starts without rows must still be able to get its first one.
        form->addMoreFunction();
        QCOMPARE(form->feederRows().size(), 1);
    }

    // The reply's last row fills the boxes; the taka number's row shows only with a taka number,
    // and the date's calendar is a picture in its box, no button.
    void detailsShowTheReply_data()
    {
        QTest::addColumn<QString>("taka");
        QTest::addColumn<bool>("takaShown");
        QTest::newRow("no taka number") << "" << false;
        QTest::newRow("a taka number") << "T-9" << true;
    }
    void detailsShowTheReply()
    {
        QFETCH(QString, taka);
        QFETCH(bool, takaShown);
        // The end time is "0" and not empty, and it too must count as no end time: its line stays
        // hidden below.
        const QJsonObject row{{"job_card_no", "JC-41"},
                              {"job_date", "2024-03-05"},
                              {"tanka_no", taka},
                              {"start_date_time", "2024-03-05 14:07:00"},
                              {"end_date_time", "0"}};
        // Clears the answers set so far before this test sets its own for the same operation.
        f.fake->clearScripts();
        f.fake->reply("users", "getJobCardDetails",
                      QJsonObject{{"status", 1},
                                  {"arrData", QJsonArray{row}},
                                  {"arrFeederData", QJsonArray{QJsonObject{{"feeder", "1"}, {"yarn_name", "Zari"}}}}});
        f.nav->push(new JobCardMakingForDetails(card("41", "2024-03-05 14:07:00", "In Progress")));
        QTRY_COMPARE(text("jobCardNo"), QStringLiteral("JC-41"));
        QCOMPARE(text("jobDate"), QStringLiteral("05-03-2024"));
        // The name is made of row and column, so cell_0_1 is the second column of the first feeder
        // row.
        QCOMPARE(text("cell_0_1"), QStringLiteral("Zari"));
        QCOMPARE(shown("takaNo"), takaShown);
        // The label's text follows the reply even when its row is hidden, so no placeholder is put
        // in for an empty number.
        QCOMPARE(text("takaNo"), taka);
        QVERIFY(shown("startDateTime"));
        QVERIFY(!shown("endDateTime"));
        auto *calendar = f.find<QLabel>("jobDateCalendar");
        QVERIFY(calendar && shown("jobDateCalendar"));
        QVERIFY(!calendar->pixmap().isNull());
        // Makes sure that no button of any kind sits inside the date box, which would suggest that
        // the date can be changed here.
        QVERIFY(f.find<QLabel>("jobDate")->findChildren<QAbstractButton *>().isEmpty());
    }

    // End waits for the reply; one cancel in flight; a refused cancel leaves the dialog open.
    void detailsCancel()
    {
        f.fake->script("users", "getJobCardDetails", FakeReply::held(QJsonObject{{"status", 1}}));
        // The id is left empty on purpose: loading the details accepts it, while cancelling
        // refuses it, so one screen shows both rules.
        auto *details = new JobCardMakingForDetails(card(QString(), "2024-01-05 09:30:00", "In Progress"));
        f.nav->push(details);
        QVERIFY(f.fake->waitForRequest("getJobCardDetails"));
        QCOMPARE(f.fake->last("getJobCardDetails").value("jobCardId"), QString());
        // The key itself must be in the form, with its empty value; leaving it out would be a
        // different request.
        QVERIFY(f.fake->last("getJobCardDetails").keys().contains("jobCardId"));
        // Start is hidden because the card has a start time, and End is hidden because the reply
        // is still held. Only the reply can show that there is no taka number.
        QVERIFY(!shown("end"));
        QVERIFY(!shown("start"));
        f.fake->answerHeld();
        QTRY_VERIFY(shown("end"));
        // An empty id: the cancel is refused before it is sent, and the dialog can be used again.
        ScreenFixture::click(f.find<QWidget>("cancel"));
        QWidget *dialog = f.nav->top();
        QVERIFY(dialog != details);
        clickIn(dialog, "confirmButton");
        testsupport::waitPastDoubleTap();
        // The form is refused while it is being built, so the count stays at zero. The dialog
        // remains on top and must not behave as if a request were running.
        QVERIFY(f.fake->staysAt("cancelJobCard", 0));
        QCOMPARE(f.nav->top(), dialog);
    }

    void detailsCancelOnce()
    {
        auto *details = new JobCardMakingForDetailsStandalone(card("41", "", "Pending"));
        f.nav->push(details);
        QVERIFY(f.fake->waitForRequest("getJobCardDetails"));
        QTRY_VERIFY(shown("start"));
        QVERIFY(!shown("end"));
        // The first cancel is answered with a refusal and the second is held, so the test passes
        // through "refused, try again" and then "in flight".
        f.fake->script("users", "cancelJobCard",
                       FakeReply::json(QJsonObject{{"status", 0}, {"message", "Started already"}}));
        f.fake->script("users", "cancelJobCard", FakeReply::held(QJsonObject{{"status", 1}}));
        bool closedTrue = false;
        f.nav->pop();
        // Opened a second time to attach a callback, which records the value the details screen
        // closes with. The listing needs true to know that it must reload.
        f.nav->push(details = new JobCardMakingForDetailsStandalone(card("41", "", "Pending")),
                    [&closedTrue](const QVariant &v) { closedTrue = v.toBool(); });
        QPointer<QWidget> detailsAlive(details);
        QTRY_VERIFY(shown("cancel"));
        ScreenFixture::click(f.find<QWidget>("cancel"));
        QWidget *dialog = f.nav->top();
        clickIn(dialog, "confirmButton");
        QCOMPARE(information(), QStringLiteral("Started already"));
        // Closing the message must bring back the same cancel dialog, not the details, so that the
        // user can try again.
        clickIn(f.nav->top(), "okButton");
        QTRY_COMPARE(f.nav->top(), dialog);
        clickIn(dialog, "confirmButton");
        QVERIFY(f.fake->waitForRequest("cancelJobCard", 2));
        // Pressed while the second cancel is unanswered. The count must stay at two: the refused
        // one and this one in flight.
        clickIn(dialog, "confirmButton");
        testsupport::waitPastDoubleTap();
        QVERIFY(f.fake->staysAt("cancelJobCard", 2, 100));
        f.fake->answerHeld();
        QTRY_VERIFY(!detailsAlive || !f.nav->contains(detailsAlive));
        // The dialog's success travels through the details screen, which closes itself and hands
        // true to whoever opened it.
        QVERIFY(closedTrue);
    }

    // The start dialog sends once and closes itself and the details with true; the end dialog
    // refuses an empty taka number.
    void datesDialogs()
    {
        // Starts as false, so it can only become true through the close callback.
        bool closedTrue = false;
        auto *details = new JobCardMakingForDetails(card("41", "", "Pending"));
        f.nav->push(details, [&closedTrue](const QVariant &v) { closedTrue = v.toBool(); });
        QPointer<QWidget> detailsAlive(details);
        QTRY_VERIFY(shown("start"));
        ScreenFixture::click(f.find<QWidget>("start"));
        auto *start = topAs<UpdateJobCardDatesDialog>();
        QVERIFY(start);
        // The seconds matter: the button shows "09:05 AM" without them, yet the sent time ends in
        // 09:05:30.
        start->setTime(QTime(9, 5, 30));
        QCOMPARE(qobject_cast<QPushButton *>(start->findChild<QWidget *>("time"))->text(), QStringLiteral("09:05 AM"));
        // Held so that the second click on Save comes while the first is still in flight; only one
        // request may go out.
        f.fake->script("users", "updateJobDates", FakeReply::held(QJsonObject{{"status", 1}}));
        clickIn(start, "save");
        clickIn(start, "save");
        QVERIFY(f.fake->waitForRequest("updateJobDates"));
        testsupport::waitPastDoubleTap();
        QVERIFY(f.fake->staysAt("updateJobDates", 1, 100));
        const auto sent = f.fake->last("updateJobDates");
        // Flag "1" marks a start and "2" an end. The same operation serves both, and the fields of
        // the other side are sent empty.
        QCOMPARE(sent.value("updateDateFlag"), QStringLiteral("1"));
        // No day was chosen, so the dialog sends today's date with the chosen time.
        QCOMPARE(sent.value("start_date_time"), QDate::currentDate().toString("yyyy-MM-dd") + " 09:05:30");
        QCOMPARE(sent.value("end_date_time"), QString());
        QCOMPARE(sent.value("tanka_no"), QString());
        f.fake->answerHeld();
        QTRY_VERIFY(!detailsAlive || !f.nav->contains(detailsAlive));
        QVERIFY(closedTrue);

        // Opened on its own with an id, without a details screen behind it, because only its
        // checks and its form matter here.
        auto *end = new EndUpdateJobCardDatesDialog("41");
        f.nav->push(end);
        clickIn(end, "save");
        QVERIFY(errorShown("takaNo"));
        // The count of one is the start dialog's request from above, so the refused save has added
        // nothing.
        QVERIFY(f.fake->staysAt("updateJobDates", 1));
        end->setTime(QTime(14, 30, 0));
        end->findChild<QLineEdit *>("takaNo")->setText(" 12 ");
        f.fake->reply("users", "updateJobDates", QJsonObject{{"status", 1}});
        clickIn(end, "save");
        QVERIFY(f.fake->waitForRequest("updateJobDates", 2));
        QCOMPARE(f.fake->last("updateJobDates").value("tanka_no"), QStringLiteral("12"));
        QCOMPARE(f.fake->last("updateJobDates").value("updateDateFlag"), QStringLiteral("2"));
        QCOMPARE(f.fake->last("updateJobDates").value("start_date_time"), QString());
        // Only the time is compared, since the day comes from the clock.
        QVERIFY(f.fake->last("updateJobDates").value("end_date_time").endsWith(" 14:30:00"));
    }

    // A picked record closes the picker with the map the item dialog reads; a refresh keeps the
    // search; a reply to an older search is dropped.
    void masterPicker()
    {
        // Builds a list of two records, the second without a name. The first rights flag is "1",
        // which takes the add right away; in the dialog test "0" grants it.
        const auto rows = [](const QString &name) {
            return ScreenFixture::listReply(QJsonArray{QJsonObject{{"coloursMasterId", 4}, {"name", name}},
                                                       QJsonObject{{"coloursMasterId", 5}, {"name", ""}}},
                                            {ScreenFixture::rights("1", "0", "0", "0")});
        };
        f.fake->reply("users", "getColoursMaster", rows("Red 12"));
        QVariantMap answer;
        auto *picker = new ColourListingActivity(3);
        f.nav->push(picker, [&answer](const QVariant &v) { answer = v.toMap(); });
        // The picker closes when a record is picked and may be deleted with it, so the test later
        // asks this guarded pointer and not the raw one.
        QPointer<QWidget> pickerAlive(picker);
        QVERIFY(f.fake->waitForRequest("getColoursMaster"));
        QCOMPARE(f.fake->last("getColoursMaster").value("searchText"), QString());
        // The nameless record stays in the data, so there are two rows although only one line is
        // shown. Indexes in widget names therefore match indexes in the data.
        QTRY_COMPARE(picker->rows().size(), 2);
        QVERIFY(!shown("rowName_1")); // a nameless record takes no line
        // Ctrl+I obeys the add right.
        ScreenFixture::ctrl(Qt::Key_I, picker);
        QTest::qWait(50); // nothing may open: there is nothing to wait on but the time
        QCOMPARE(f.nav->top(), picker);
        // An older search's slow reply loses to the newer one.
        f.fake->script("users", "getColoursMaster", FakeReply::json(rows("Old")).after(300));
        f.fake->script("users", "getColoursMaster", FakeReply::json(rows("Red 12")));
        // Both searches are started without a pause, so the first is still open when the second
        // goes out. The answer "Old" arrives last and must be dropped.
        picker->load(true, "R");
        picker->load(true, "Re");
        QVERIFY(f.fake->waitForRequest("getColoursMaster", 3));
        QTest::qWait(400); // the older answer comes late and must NOT replace the newer: the time is what is checked
        QCOMPARE(picker->rows().value(0).name, QStringLiteral("Red 12"));
        // The refresh keeps the search the field shows.
        QTest::keyClicks(picker->frame()->searchField()->edit(), "Red");
        QTRY_COMPARE(f.fake->last("getColoursMaster").value("searchText"), QStringLiteral("Red"));
        // Counted now because typing may send more than one search; the refresh is then expected
        // as exactly the next request.
        const int before = f.fake->count("getColoursMaster");
        picker->frame()->refreshList();
        QVERIFY(f.fake->waitForRequest("getColoursMaster", before + 1));
        QCOMPARE(f.fake->last("getColoursMaster").value("searchText"), QStringLiteral("Red"));
        QTRY_COMPARE(picker->rows().size(), 2);
        ScreenFixture::click(f.find<QWidget>("row_0"));
        QTRY_VERIFY(!pickerAlive || !f.nav->contains(pickerAlive));
        // The answer carries the picker's own row number 3 back, so the form knows which feeder
        // row to fill. The id is text although the reply held a number, while the row stays an
        // integer.
        QCOMPARE(answer, (QVariantMap{{"name", "Red 12"}, {"id", "4"}, {"row", 3}}));
    }

    // A master's delete asks first (Cancel sends nothing), sends its own operation with its own
    // id key, and fetches the records again without the loader, with the search the field shows.
    void masterDelete_data()
    {
        // The masters differ only in operation names and id key, so one test body covers all
        // three.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("idKey");
        QTest::newRow("colour") << "colour"
                                << "getColoursMaster"
                                << "deleteColoursMaster"
                                << "coloursMasterId";
        QTest::newRow("shade") << "shade"
                               << "getShadesMaster"
                               << "deleteShadesMaster"
                               << "shadeMasterId";
        QTest::newRow("feeder") << "feeder"
                                << "getFeederMaster"
                                << "deleteFeederMaster"
                                << "feederMasterId";
    }
    void masterDelete()
    {
        QFETCH(QString, kind);
        QFETCH(QString, list);
        QFETCH(QString, option);
        QFETCH(QString, idKey);
        // The ids are 4 and 6, not 0 and 1, so sending a row index instead of the record's id
        // would be noticed.
        const QJsonObject rows = ScreenFixture::listReply(
            QJsonArray{QJsonObject{{idKey, 4}, {"name", "A1"}}, QJsonObject{{idKey, 6}, {"name", "A2"}}},
            {ScreenFixture::rights("1", "1", "0", "0")});
        f.fake->reply("users", list, rows);
        // The base type is enough from here on: rows, frame and delete are used through it, and
        // only the construction depends on the kind.
        MasterListing *picker = nullptr;
        if (kind == QLatin1String("colour"))
            picker = new ColourListingActivity(0);
        else if (kind == QLatin1String("shade"))
            picker = new ShadeListingActivity(0);
        else
            picker = new FeederListingActivity(0);
        f.nav->push(picker);
        QTRY_COMPARE(picker->rows().size(), 2);
        QVERIFY(!f.find<QWidget>("edit_1")); // edit flag "1": the delete icon only
        QTest::keyClicks(picker->frame()->searchField()->edit(), "A");
        // Opening the list was the first request and the search is the second. The loader and the
        // icon are waited for next, since the answer builds the lines again and an older icon
        // could vanish under the click.
        QVERIFY(f.fake->waitForRequest(list, 2));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QTRY_VERIFY(f.find<QWidget>("delete_1"));
        ScreenFixture::click(f.find<QWidget>("delete_1"));
        QTRY_VERIFY(f.find<QPushButton>("cancelButton"));
        ScreenFixture::click(f.find<QPushButton>("cancelButton"));
        QTRY_VERIFY(!f.find<QPushButton>("cancelButton"));
        QCOMPARE(f.nav->top(), static_cast<QWidget *>(picker));
        QCOMPARE(f.fake->count(option), 0);
        f.fake->reply("users", option, QJsonObject{{"status", 1}});
        // Holding the list keeps the fetch after the delete open, so the check that the loader is
        // off looks at the time when it would have been on.
        f.fake->script("users", list, FakeReply::held(rows));
        ScreenFixture::click(f.find<QWidget>("delete_1"));
        QTRY_VERIFY(f.find<QPushButton>("confirmButton"));
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest(option));
        const auto sent = f.fake->last(option);
        QCOMPARE(sent.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", idKey,
                              "unit_id"}));
        // The icon delete_1 belongs to the second record, whose id is 6.
        QCOMPARE(sent.value(idKey), QStringLiteral("6"));
        // The third fetch follows the delete and must still carry "A", or the user would suddenly
        // see the unfiltered list.
        QVERIFY(f.fake->waitForRequest(list, 3));
        QCOMPARE(f.fake->last(list).value("searchText"), QStringLiteral("A"));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        f.fake->answerHeld();
        QTRY_COMPARE(f.nav->top(), static_cast<QWidget *>(picker));
        QCOMPARE(f.fake->count(option), 1);
    }

    void masterDialog()
    {
        f.fake->reply("users", "getShadesMaster",
                      ScreenFixture::listReply({}, {ScreenFixture::rights("0", "0", "0", "0")}));
        auto *picker = new ShadeListingActivity(0);
        f.nav->push(picker);
        QTRY_VERIFY(shown("addButton"));
        ScreenFixture::ctrl(Qt::Key_I, picker);
        auto *dialog = topAs<AddMasterDialog>();
        QVERIFY(dialog);
        QPointer<QWidget> dialogAlive(dialog);
        auto *name = dialog->findChild<QLineEdit *>("name");
        // Three zeros are refused by the dialog itself, so nothing is sent. Editing the text
        // afterwards removes the mark.
        name->setText("000");
        clickIn(dialog, "save");
        QVERIFY(errorShown("name"));
        QCOMPARE(f.fake->count("addShadesMaster"), 0);
        name->setText(" S-12 ");
        QVERIFY(!errorShown("name"));
        // A refused save leaves the button usable; Enter, Ctrl+S and the button share one gate.
        f.fake->script("users", "addShadesMaster", FakeReply::json(QJsonObject{{"status", 0}, {"message", "Exists"}}));
        f.fake->script("users", "addShadesMaster", FakeReply::held(QJsonObject{{"status", 1}}));
        clickIn(dialog, "save");
        QCOMPARE(information(), QStringLiteral("Exists"));
        clickIn(f.nav->top(), "okButton");
        QTRY_COMPARE(f.nav->top(), static_cast<QWidget *>(dialog));
        clickIn(dialog, "save");
        QVERIFY(f.fake->waitForRequest("addShadesMaster", 2));
        name->setFocus();
        // Ctrl+S and another click both come during the held save, and the count must stay at two.
        ScreenFixture::ctrl(Qt::Key_S, name);
        clickIn(dialog, "save");
        testsupport::waitPastDoubleTap();
        QVERIFY(f.fake->staysAt("addShadesMaster", 2, 100));
        // The typed blanks around the name are removed before it is sent.
        QCOMPARE(f.fake->last("addShadesMaster").value("name"), QStringLiteral("S-12"));
        f.fake->answerHeld();
        QTRY_VERIFY(!dialogAlive || !f.nav->contains(dialogAlive));
        // The first fetch came with opening the list; a saved record makes the picker fetch again
        // so that the new name can appear.
        QVERIFY(f.fake->waitForRequest("getShadesMaster", 2));
    }

    void feederDialogEdit()
    {
        // Opened with an id and a name, the dialog starts filled in and saves through the edit
        // operation instead of the add.
        auto *dialog = new AddFeederDialog({}, "6", "F1", "Edit");
        f.nav->push(dialog);
        auto *name = dialog->findChild<QLineEdit *>("name");
        QCOMPARE(name->text(), QStringLiteral("F1"));
        // The "!" is refused and the digits are added to "F1" until ten characters are reached: F1
        // plus 23456789 gives F123456789, and the remaining 012 is ignored.
        QTest::keyClicks(name, "!23456789012");
        QCOMPARE(name->text(), QStringLiteral("F123456789"));
        f.fake->reply("users", "editFeederMaster", QJsonObject{{"status", 1}});
        clickIn(dialog, "save");
        QVERIFY(f.fake->waitForRequest("editFeederMaster"));
        // The id passed to the constructor goes out under the feeder's own key; the name alone
        // would not tell which record to change.
        QCOMPARE(f.fake->last("editFeederMaster").value("feederMasterId"), QStringLiteral("6"));
    }
};

// Creates the application object that the widgets need before any screen is built, then runs the
// slots in the order they are declared.
QTEST_MAIN(tst_JobCardScreens)
#include "tst_JobCardScreens.moc"
