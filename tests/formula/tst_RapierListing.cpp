/*
 * Drives the rapier formula listing through a fake service and a fake desktop, and checks both
 * what it shows and what it asks for. A typical test scripts a reply, opens the listing, acts on
 * its cards and then waits with the QTRY macros, because replies and dialogs arrive through the
 * event loop. The number and content of recorded requests are checked as closely as the widgets,
 * since several tests are there to prove that nothing was sent. A reply has to be scripted before
 * the action that asks for it, and widgets are looked up by object names that end in the row
 * index.
 */
#include "core/app/Durations.h"
#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/dialogs/Notice.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/dialogs/Snackbar.h"
#include "formula/FormulaListing.h"
#include "formula/ListingReplies.h"
#include "formula/MainListingActivity.h"
#include "formula/RapierListingActivity.h"
#include "support/AppFixture.h"
#include "support/FakeDesktop.h"
#include "support/SignedIn.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

using core::AppPreferences;
using testsupport::AppFixture;
using testsupport::FakeReply;
using namespace testsupport::listing;

namespace {

// Numbers are given as text, and the profit has seven decimals so that rounding to six can be seen
// on the card: 630.2281255 is shown as 630.228126.
QJsonObject rapierRow(int i)
{
    const QString n = QString::number(i);
    return {{"rapierId", QString("r" + n)}, {"name", QString("Rapier " + n)}, {"machine_rpm", "500"},
            {"expected_profit", "10"},      {"profit_amount", "630.2281255"}, {"total_saree", "1846.85"}};
}

// The first row's index is `from`, so rapierPage(10, 9) continues a list that already holds r0 to
// r9. In a permission "0" grants and "1" denies; the tests below use the four places for add,
// edit, delete and view, in that order.
QJsonObject rapierPage(int from, int count, const QJsonArray &perms = {permission("0", "0", "0", "0")})
{
    return page(rapierRow, from, count, perms);
}

} // namespace

// Request counts are compared as absolute numbers, which works because init() makes a new fixture
// for each test function and each data row.
class tst_RapierListing : public QObject
{
    Q_OBJECT
    std::unique_ptr<AppFixture> f;
    // Set by init(); the tests use it to choose whether opening a file succeeds and to read which
    // files were handed over.
    testsupport::FakeDesktop *desktop = nullptr;

    // Searches everything below the navigator, so a widget on a covered screen is found too. The
    // result is null when no name matches. Inside a QTRY macro the lookup runs again at each
    // attempt, so a rebuilt card is picked up.
    template <class T>
    T *find(const QString &name) const
    {
        return f->nav()->findChild<T *>(name);
    }
    // Collects one parameter over all list requests in the order they were sent, so that a whole
    // sequence can be compared at once, such as pages 0, 0, 1 for open, search and next page.
    QStringList asked(const char *key) const
    {
        QStringList out;
        for (const auto &r : f->fake().requests("getRapiers"))
            out << r.value(key);
        return out;
    }
    // The call has to be qualified: inside the class the plain name finds this member and hides
    // the helper in the namespace.
    formula::FormulaListing *openListing(const QJsonObject &first)
    {
        return testsupport::listing::openListing(*f, "getRapiers", first, formula::RapierListingActivity());
    }

private Q_SLOTS:
    // Runs once for the whole class, so these routes stay registered across the fixtures that
    // init() makes.
    void initTestCase()
    {
        testsupport::registerPlaceholderRoutes();
        // As the window's routes register the hub's Rapier page.
        core::ScreenRegistry::add("RapierListingActivity",
                                  []() -> QWidget * { return formula::RapierListingActivity(); });
        // The form screens as placeholders that name what they were opened with.
        core::ScreenRegistry::add("RapierCostFormulaActivity",
                                  []() -> QWidget * { return new core::ui::PlaceholderPage("create "); });
        // The id and the edit right go into the page's name, so a test can check both through
        // objectName(), for example "placeholder:edit r1,1".
        core::ScreenRegistry::add("EditRapierFormulaActivity", [](const formula::EditFormulaArgs &a) -> QWidget * {
            return new core::ui::PlaceholderPage("edit " + a.formulaId + ',' + a.rights.row.editPermission);
        });
    }
    void init()
    {
        f = testsupport::signedIn("5");
        desktop = testsupport::FakeDesktop::install();
        // Stored before a listing opens, because a denied view shows this text in place of the
        // cards.
        AppPreferences::setPermissionMsg("You have no access");
    }
    void cleanup()
    {
        // The fixture goes first, so that whatever it tears down still finds a desktop set.
        f.reset();
        core::platform::setDesktop(nullptr);
    }

    // Text that reads as a number gets six decimals, padded if need be, as "10" becomes
    // "10.000000". Empty or unreadable text becomes a dash instead of a zero that would look like
    // a real amount.
    void sixDecimals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number") << "630.2281255"
                                << "630.228126";
        QTest::newRow("whole") << "10"
                               << "10.000000";
        QTest::newRow("empty") << ""
                               << "-";
        QTest::newRow("not a number") << "n/a"
                                      << "-";
    }
    void sixDecimals()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(formula::sixDecimals(text), shown);
    }

    // The cards, the rights of the last row, and full pages paging on with the search in force.
    void cardsRightsAndPaging()
    {
        // Two permission rows that disagree: the first grants everything, the last denies add and
        // delete. The page has ten rows, a full one, so that the list may ask for another.
        formula::FormulaListing *l =
            openListing(rapierPage(0, 10, {permission("0", "0", "0", "0"), permission("1", "0", "1", "0")}));
        QVERIFY(l);
        QCOMPARE(l->objectName(), QStringLiteral("RapierListingActivity"));
        QCOMPARE(f->fake().last("getRapiers").value("page"), QStringLiteral("0"));
        QTRY_VERIFY(find<QToolButton>("pdf_0")->isVisible());
        // A plain check is enough here, since the wait for the PDF button has already shown that
        // the card is up. Delete and add are hidden by the last permission row.
        QVERIFY(!find<QToolButton>("delete_0")->isVisible());
        QVERIFY(!find<QPushButton>("addButton")->isVisible());
        // The name and Machine RPM share the card's first line, the name at the left.
        QCOMPARE(testsupport::listing::cardLines(f->nav(), 0),
                 (QList<QStringList>{{"Rapier 0", "Machine RPM: 500"},
                                     {"Sale Rate: 630.228126"},
                                     {"Total Saree: 1846.85"},
                                     {"Expected Profit: 10.000000"}}));

        l->search("ab");
        QVERIFY(f->fake().waitForRequest("getRapiers", 2));
        // The search must have its answer before the next reply is scripted, or it could receive
        // the nine rows meant for page 1.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        f->fake().reply("users", "getRapiers", rapierPage(10, 9, {}));
        QScrollBar *bar = find<QScrollArea>("pagedList")->verticalScrollBar();
        // There is no scroll range until the cards are laid out; setting the bar to its maximum
        // before that would move nothing and ask for no page.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QVERIFY(f->fake().waitForRequest("getRapiers", 3));
        // Ten rows of the search's first page and nine of the next. The second reply has no
        // permission rows at all and the list still takes its cards.
        QTRY_COMPARE(l->rows().size(), 19);
        // The search starts again at page 0, and the page asked for by scrolling keeps its text.
        QCOMPARE(asked("page"), (QStringList{"0", "0", "1"}));
        QCOMPARE(asked("searchText"), (QStringList{"", "ab", "ab"}));

        // A denied view shows the stored message instead of the list.
        f->fake().reply("users", "getRapiers", rapierPage(0, 1, {permission("0", "0", "0", "1")}));
        l->reload();
        QVERIFY(f->fake().waitForRequest("getRapiers", 4));
        // A reload starts from page 0 although page 1 had been reached.
        QCOMPARE(f->fake().last("getRapiers").value("page"), QStringLiteral("0"));
        QTRY_VERIFY(find<QLabel>("permissionMessage")->isVisible());
        QVERIFY(!find<QWidget>("pagedList")->isVisible());
    }

    // The row with that id goes, and nothing is asked again.
    void deleteRemovesTheRowById()
    {
        formula::FormulaListing *l = openListing(rapierPage(0, 3));
        QVERIFY(l);
        f->fake().reply("users", "deleteRapier", {{"status", 1}, {"message", "Deleted"}});
        QTRY_VERIFY(find<QToolButton>("delete_1")->isVisible());
        QTest::mouseClick(find<QToolButton>("delete_1"), Qt::LeftButton);
        // The click only opens a confirmation above the listing; Return accepts it, and the
        // request goes out after that.
        QTRY_VERIFY(f->top() != l);
        QTest::keyClick(f->top(), Qt::Key_Return);
        QVERIFY(f->fake().waitForRequest("deleteRapier"));
        QCOMPARE(f->fake().last("deleteRapier").value("rapierId"), QStringLiteral("r1"));
        QTRY_COMPARE(l->rows().size(), 2);
        // With r1 gone, r2 moves up to index 1. Checking the id as well as the size shows that the
        // right row went.
        QCOMPARE(l->rows().at(1).id, QStringLiteral("r2"));
        // The one request is the opening one, so the row was taken out locally and the list was
        // not loaded again.
        QCOMPARE(f->fake().count("getRapiers"), 1);
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // Offline at a delete or a PDF: nothing is sent, and the no-internet dialog's retry asks the
    // service for nothing, neither the card's action nor a page of the list.
    void offlineActionRetryAsksNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("delete") << "delete";
        QTest::newRow("PDF") << "pdf";
    }
    void offlineActionRetryAsksNothing()
    {
        QFETCH(QString, action);
        // A full page, so that a retry which wrongly asked for the next page would show in the
        // count.
        formula::FormulaListing *l = openListing(rapierPage(0, 10));
        QVERIFY(l);
        QTRY_VERIFY(find<QToolButton>(action + "_1")->isVisible());
        // Only now, as the cards had to be loaded while online.
        f->env().setOnline(false);
        QTest::mouseClick(find<QToolButton>(action + "_1"), Qt::LeftButton);
        // Delete asks for confirmation first, while the PDF button acts at once.
        if (action == "delete") {
            QTRY_VERIFY(f->top() != l);
            QTest::keyClick(f->top(), Qt::Key_Return);
        }
        QVERIFY(f->waitForTop("NoInternetConformationDialog"));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        f->env().setOnline(true);
        // The test does not touch the dialog: with the connection back, the listing has to come to
        // the top by itself.
        QTRY_COMPARE(f->top(), static_cast<QWidget *>(l));
        QTest::qWait(core::Durations::ms(500)); // a request would be sent again now; nothing else shows that none was
        QCOMPARE(f->fake().count("getRapiers"), 1);
        QCOMPARE(f->fake().count("deleteRapier"), 0);
        QCOMPARE(f->fake().count("generateRapierPDF"), 0);
        QCOMPARE(l->rows().size(), 10);
    }

    // Ctrl+I opens the create screen once; a tap on a card opens its formula with the edit right.
    void opensTheFormScreens()
    {
        formula::FormulaListing *l = openListing(rapierPage(0, 2, {permission("0", "1", "0", "0")}));
        QVERIFY(l);
        QTRY_VERIFY(find<QPushButton>("addButton")->isVisible());
        QTest::keyClick(l, Qt::Key_I, Qt::ControlModifier);
        QTRY_COMPARE(f->top()->objectName(), QStringLiteral("placeholder:create "));
        // A second shortcut on the create screen and a click on the covered button must both do
        // nothing, so the stack stays at three routes with one create screen on it.
        QTest::keyClick(f->top(), Qt::Key_I, Qt::ControlModifier);
        QTest::mouseClick(find<QPushButton>("addButton"), Qt::LeftButton);
        QCOMPARE(f->routeNames().size(), 3);
        f->nav()->pop();
        QTRY_COMPARE(f->top(), l);
        QCOMPARE(f->fake().count("getRapiers"), 1); // closed without a save: nothing asked
        QTest::mouseClick(find<QWidget>("card_1"), Qt::LeftButton, {}, QPoint(300, 10));
        // The listing passes the right on with the id: the edit place of the permission row was
        // "1", and that is what follows the comma.
        QTRY_COMPARE(f->top()->objectName(), QStringLiteral("placeholder:edit r1,1"));
    }

    // "Rapier.pdf": kept only when whole and a PDF; an earlier file stays otherwise.
    void pdf_data()
    {
        // The two failing rows differ in one thing each: a whole PDF with status 404, and status
        // 200 with a body that is no PDF. Without an opener the file is still saved, because
        // opening comes after saving.
        QTest::addColumn<int>("http");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("canOpen");
        QTest::addColumn<bool>("saved");
        QTest::newRow("opened") << 200 << pdfBytes() << true << true;
        QTest::newRow("not found") << 404 << pdfBytes() << true << false;
        QTest::newRow("not a PDF") << 200 << QByteArray("<html>login</html>") << true << false;
        QTest::newRow("no opener") << 200 << pdfBytes() << false << true;
    }
    void pdf()
    {
        QFETCH(int, http);
        QFETCH(QByteArray, body);
        QFETCH(bool, canOpen);
        QFETCH(bool, saved);
        QVERIFY(openListing(rapierPage(0, 2)));
        core::Durations::setScale(1.0); // the notices stay long enough to be read
        desktop->canOpen = canOpen;
        const QString path = desktop->documentsFolder() + "/Rapier.pdf";
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("%PDF-earlier");
        }
        // The content type says PDF in each row, even for the HTML body, so the header alone
        // cannot decide whether the file is kept.
        f->fake().script("files/r.pdf", "", FakeReply::raw(body, http, "application/pdf"));
        const QString address = f->fake().baseUrl() + "files/r.pdf";
        // Answered a little later, so that the notice is read before the download ends it.
        f->fake().script("users", "generateRapierPDF",
                         FakeReply::json({{"status", 1}, {"pdfURL", address}}).after(200));
        QTRY_VERIFY(find<QToolButton>("pdf_1")->isVisible());
        QTest::mouseClick(find<QToolButton>("pdf_1"), Qt::LeftButton);
        QTRY_VERIFY(!core::ui::Notice::shown().isEmpty());
        QCOMPARE(core::ui::Notice::shown().first()->text(), QStringLiteral("Downloading PDF..."));
        QVERIFY(f->fake().waitForRequest("generateRapierPDF"));
        QCOMPARE(f->fake().last("generateRapierPDF").value("rapierId"), QStringLiteral("r1"));
        QFile file(path);
        if (saved) {
            // The path is recorded even when the desktop is set to refuse it, which is why this
            // holds for the row without an opener too.
            QTRY_COMPARE(desktop->files, QStringList{path});
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), body);
            QTRY_VERIFY(core::ui::Notice::shown().isEmpty());
            if (!canOpen) {
                QTRY_VERIFY(core::ui::currentSnackbar());
                QCOMPARE(core::ui::currentSnackbar()->text(),
                         "Could not open the PDF: there are some errors when open " + QDir::toNativeSeparators(path));
            }
        } else {
            // The title is part of the wait because the "Downloading PDF..." notice may still be
            // the first one shown.
            QTRY_VERIFY(!core::ui::Notice::shown().isEmpty() &&
                        core::ui::Notice::shown().first()->title() == QStringLiteral("Failed"));
            QCOMPARE(core::ui::Notice::shown().first()->text(), QStringLiteral("Error downloading PDF"));
            QVERIFY(desktop->files.isEmpty());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // A failed download leaves the earlier content byte for byte, so the new body must not
            // be written over it before it has been checked.
            QCOMPARE(file.readAll(), QByteArray("%PDF-earlier"));
        }
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // The list and PDF replies are read, and printed, as the rapier's own models.
    void repliesArePrintedUnderTheRapierModels()
    {
        // A message handler is a plain function pointer, so the lambda cannot capture `lines` and
        // reaches it through this static pointer.
        static QStringList *sink = nullptr;
        QStringList lines;
        sink = &lines;
        QLoggingCategory::setFilterRules(QStringLiteral("vorna.api.debug=true"));
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { sink->append(m); });
        // A failing QVERIFY returns from the function at once. The guard still puts the handler
        // back then; otherwise later messages would be appended to a list that no longer exists.
        const auto restore = qScopeGuard([previous] {
            qInstallMessageHandler(previous);
            QLoggingCategory::setFilterRules(QString());
        });
        QVERIFY(openListing(rapierPage(0, 2)));
        // No file is scripted for this address, since only the printed reply matters here.
        f->fake().reply("users", "generateRapierPDF", {{"status", 1}, {"pdfURL", "ftp://example.com/r.pdf"}});
        QTRY_VERIFY(find<QToolButton>("pdf_0")->isVisible());
        QTest::mouseClick(find<QToolButton>("pdf_0"), Qt::LeftButton);
        QVERIFY(f->fake().waitForRequest("generateRapierPDF"));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // Counts the lines that begin with the model's name, five spaces and an opening brace, so
        // that a mention of the name elsewhere is not taken for a print.
        auto printedAs = [&lines](const QString &model) {
            return std::count_if(lines.cbegin(), lines.cend(),
                                 [&model](const QString &l) { return l.startsWith(model + "     {"); });
        };
        const QString all = lines.join(u'\n');
        QVERIFY2(printedAs("GetRapierResponseModel") == 1, qPrintable(all));
        QVERIFY2(printedAs("GenerateRapierPdfResponseModel") == 1, qPrintable(all));
        // The general models must not turn up, which would mean that the rapier replies were read
        // as another type.
        QVERIFY2(!all.contains("FormulaListResponseModel"), qPrintable(all));
        QVERIFY2(!all.contains("GenerateGeneralMachinePdfResponseModel"), qPrintable(all));
    }

    // The hub's Rapier page is this listing, and the hub's search goes to it from page 0.
    void hubRapierPage()
    {
        // All three replies are set before the hub opens, so that none of its requests goes
        // unanswered. The general list may be empty, as only the Rapier page is looked at.
        f->fake().reply("users", "getFormulaData", page([](int) { return QJsonObject{}; }, 0, 0));
        f->fake().reply("users", "getRapiers", rapierPage(0, 2));
        f->fake().reply("users", "getModulePermissions",
                        {{"status", 1}, {"arrRapierModulesPermission", QJsonArray{permission("0", "0", "0", "0")}}});
        f->open(new formula::MainListingActivity);
        auto *hub = qobject_cast<formula::MainListingActivity *>(f->top());
        QVERIFY(hub);
        hub->navigateToRapier();
        QVERIFY(f->fake().waitForRequest("getRapiers"));
        QCOMPARE(hub->currentListing()->objectName(), QStringLiteral("RapierListingActivity"));
        QTRY_VERIFY(find<QToolButton>("searchButton")->isVisible());
        QTest::mouseClick(find<QToolButton>("searchButton"), Qt::LeftButton);
        // The keys go to whichever widget has the focus, so the search field must have taken it
        // first.
        QTRY_VERIFY(f->top()->focusWidget());
        QTest::keyClicks(f->top()->focusWidget(), "silk");
        // The request after the typing has to carry the whole word, not just its first letter.
        QVERIFY(f->fake().waitForRequest("getRapiers", 2));
        QCOMPARE(f->fake().last("getRapiers").value("searchText"), QStringLiteral("silk"));
        QCOMPARE(f->fake().last("getRapiers").value("page"), QStringLiteral("0"));
    }

    // The first page's answers: status 0 shows the message, status 2 ends the session, offline
    // sends nothing and opens the no-internet dialog; but for status 2 a pull then loads the list.
    void firstPageAnswers_data()
    {
        QTest::addColumn<int>("status"); // -1: offline
        QTest::addColumn<QString>("top");
        QTest::newRow("status 0") << 0 << "ShowInformation";
        QTest::newRow("status 2") << 2 << "placeholder:Login";
        QTest::newRow("offline") << -1 << "NoInternetConformationDialog";
    }
    void firstPageAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, top);
        if (status >= 0)
            f->fake().reply("users", "getRapiers", {{"status", status}, {"message", "Unit closed"}});
        // Set before the listing is pushed, because it asks for its first page as it opens.
        f->env().setOnline(status >= 0);
        f->open(new core::ui::PlaceholderPage("Home"));
        formula::FormulaListing *l = formula::RapierListingActivity();
        f->nav()->push(l);
        QVERIFY(f->waitForTop(top));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QCOMPARE(f->fake().count("getRapiers"), status >= 0 ? 1 : 0);
        if (status == 2) {
            // The login screen has replaced the whole stack, so the steps below, which use the
            // listing, do not apply.
            QCOMPARE(f->routeNames(), QStringList{"placeholder:Login"});
            return;
        }
        if (status == 0)
            QCOMPARE(f->nav()->findChild<QLabel *>("informationMessage")->text(), QString("Unit closed"));
        f->fake().reply("users", "getRapiers", rapierPage(0, 2));
        f->env().setOnline(true);
        // The dialog may already have gone when the connection came back, so it is closed only if
        // it still covers the listing.
        if (f->top() != l)
            f->nav()->close(f->top());
        QTRY_COMPARE(f->top(), static_cast<QWidget *>(l));
        // Counted here because the cases differ: one request after status 0, none while offline.
        // The pull must add one to either.
        const int asked = f->fake().count("getRapiers");
        l->listView()->pullToRefresh();
        QVERIFY(f->fake().waitForRequest("getRapiers", asked + 1));
        QCOMPARE(f->fake().last("getRapiers").value("page"), QStringLiteral("0"));
        QTRY_COMPARE(l->rows().size(), 2);
    }
};

// The include after it is needed because a class with Q_OBJECT is defined in a source file, so its
// generated code has to be compiled here.
QTEST_MAIN(tst_RapierListing)
#include "tst_RapierListing.moc"
