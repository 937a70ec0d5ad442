/*
 * Drives the formula listings, the tabbed hub around them and the separate warping unit listing
 * against a fake server and a fake desktop. Small builders make JSON rows whose ids carry their
 * index, and pages of these are scripted into the fake. A test then opens a screen, acts on it
 * with clicks, keys, scrolls or drags, and compares the requests received, the rows held and the
 * screen on top. Request counts run on through a test, so the number given to waitForRequest
 * includes the request that opened the listing. A few tests skip the screens and check the request
 * forms, the rights model and the row parser directly.
 */
#include "core/app/MainWindow.h"
#include "core/app/Durations.h"
#include "core/app/MyApp.h"
#include "core/keyboard/HardwareKeyboard.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/nav/UnitWarpingFormulaListingInterface.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/net/Http.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/dialogs/Notice.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/fields/ScrollingText.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/TutorialOverlay.h"
#include "formula/FormulaListing.h"
#include "formula/FormulaListingModels.h"
#include "formula/MainListingActivity.h"
#include "formula/UnitWarpingFormulaListingActivity.h"
#include "formula/ListingReplies.h"
#include "support/AppFixture.h"
#include "support/FakeDesktop.h"
#include "support/PointerDrag.h"
#include "support/SignedIn.h"
#include "support/SingleTapCheck.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace formula;
using core::AppPreferences;
using testsupport::AppFixture;
using testsupport::FakeReply;
using testsupport::listing::cardText;
using testsupport::listing::pdfBytes;
using testsupport::listing::permission;

namespace {

using Fields = QList<QPair<QString, QString>>;

// Gives the request option that a listing of this kind sends for its rows. Tests use it both to
// script the reply and to count the requests, so a wrong name here would leave a listing without
// its scripted answer and the waits without a match.
const char *listOption(FormulaKind k)
{
    // Warping and UnitWarping share the default branch: both ask with the same option, and only
    // the cards built from the reply differ.
    switch (k) {
    case FormulaKind::General:
        return "getFormulaData";
    case FormulaKind::Multiple:
        return "getMultipleFormulaData";
    case FormulaKind::Rapier:
        return "getRapiers";
    default:
        return "getWarpingFormulaListing";
    }
}

// Builds the i-th server row of a kind, with i worked into the id and the name so that a test can
// tell which row it sees. Row 3 has id "w3" for both warping kinds, "r3" for rapier and "f3" for
// general and multiple. The fixed values reappear in the expected card texts of permissions() and
// cardLines_data(), so a change here has to be made there too.
QJsonObject row(FormulaKind k, int i)
{
    const QString n = QString::number(i);
    if (k == FormulaKind::Warping || k == FormulaKind::UnitWarping)
        return {{"warping_formula_id", QString("w" + n)},
                {"party", QString("Party " + n)},
                {"weight", "12.5"},
                {"denier", "70"},
                {"total_denier", "140"},
                {"warping_date", "2024-03-05"},
                {"serial_number", QString("S" + n)},
                {"party_lot", QString("L" + n)},
                {"total_balance", "6"},
                {"warping_order_id", QString("o" + n)},
                {"order_no", QString("ORD" + n)},
                {"warpingItems", QJsonArray{}}};
    // The rapier values are strings, while the general row below sends machine_rpm as a JSON
    // number; the card tests expect that number as the plain text "1200".
    if (k == FormulaKind::Rapier)
        return {{"rapierId", QString("r" + n)}, {"name", QString("Rapier " + n)}, {"machine_rpm", "500"},
                {"expected_profit", "10"},      {"profit_amount", "630.2"},       {"total_saree", "1846.85"}};
    return {{"formulaId", QString("f" + n)}, {"name", QString("Formula " + n)}, {"machine_rpm", 1200},
            {"sale_rate", "40.5"},           {"expected_profit", "8"},          {"profit_amount", "3"}};
}

// Makes a reply of count rows starting at index from, so page(k, 10, 9) holds rows 10 to 18. Ten
// rows are a full page to the listing and fewer end its paging, which makes count the switch
// between "more to come" and "finished". By default the reply carries one row of rights with "0"
// throughout, which grants them; a "1" denies.
QJsonObject page(FormulaKind k, int from, int count, const QJsonArray &perms = {permission("0", "0", "0", "0")})
{
    return testsupport::listing::page([k](int i) { return row(k, i); }, from, count, perms);
}

} // namespace

// Holds the test slots, which Qt Test runs one after another, each with the table of the slot that
// has the same name plus "_data". The application and the fake desktop are made anew by init(), so
// requests, routes and opened files from one test do not reach the next.
class tst_FormulaListings : public QObject
{
    Q_OBJECT
    std::unique_ptr<AppFixture> f;
    // Set by init() for each run; pdfs() and emptyPdfAddressFails() read from it which addresses
    // were opened and which files were saved.
    testsupport::FakeDesktop *desktop = nullptr;

    // Looks a widget up by object name beneath the navigator and gives null when there is none
    // yet. Cards exist only after the reply has been applied, so tests that may come too early
    // check the pointer before they use it inside a QTRY macro.
    template <class T>
    T *find(const QString &name) const
    {
        return f->nav()->findChild<T *>(name);
    }
    // Needs a listing on screen: the scroll area is used without a null check. It is looked up
    // again on each call, so no pointer is kept from one screen to another.
    QScrollBar *bar() const { return find<QScrollArea>("pagedList")->verticalScrollBar(); }
    // Collects the value of one form field from each request sent with the option, in the order
    // the fake returns them. Comparing the whole list checks the number of requests as well as
    // their content: {"0", "1", "1"} for "page" means three requests, the last two for the same
    // page.
    QStringList asked(const char *option, const char *key) const
    {
        QStringList out;
        for (const auto &r : f->fake().requests(option))
            out << r.value(key);
        return out;
    }
    // Opens a listing whose first request is answered with the given page. That request counts as
    // number one, which is why the tests wait for number two after their first action. Callers
    // check the result with QVERIFY before they use it, since QVERIFY returns from the test on
    // null.
    FormulaListing *openListing(FormulaKind k, const QJsonObject &first)
    {
        return testsupport::listing::openListing(*f, listOption(k), first, new FormulaListing(k));
    }

    // The hub searches the page it shows, which is the general listing when it opens; the unit
    // listing searches its own warping rows.
    static QString searchedOption(bool unitListing)
    {
        return unitListing ? QStringLiteral("getWarpingFormulaListing") : QStringLiteral("getFormulaData");
    }
    // Opens the hub, or the warping unit listing, on two rows, opens its search field and types
    // "ab" into it, until the search is asked for.
    bool openAndSearch(bool unitListing)
    {
        // One reply is scripted for this option, and it answers both the opening request and the
        // search that follows.
        const QString option = searchedOption(unitListing);
        f->fake().reply("users", option, ::page(unitListing ? FormulaKind::UnitWarping : FormulaKind::General, 0, 2));
        // The "0" in the last place grants viewing. The hub shows its search icon by that right,
        // and the icon is clicked below.
        f->fake().reply("users", "getModulePermissions",
                        {{"status", 1}, {"arrFormulaModulesPermission", QJsonArray{permission("0", "0", "0", "0")}}});
        // The unit listing is pushed over a page that stands for the screen it was opened from,
        // while the hub is opened as the first screen.
        if (unitListing) {
            f->open(new core::ui::PlaceholderPage("Home"));
            f->nav()->push(new UnitWarpingFormulaListingActivity);
        } else {
            f->open(new MainListingActivity);
        }
        if (!f->fake().waitForRequest(option))
            return false;
        auto *button = find<QToolButton>("searchButton");
        if (!QTest::qWaitFor([&] { return button->isVisible(); }))
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        QLineEdit *edit = find<core::ui::SearchField>("searchField")->edit();
        // The keys are sent to the edit itself, but the caller's Enter test is about focus, so the
        // field must have taken it before typing starts.
        if (!QTest::qWaitFor([&] { return edit->hasFocus(); }))
            return false;
        QTest::keyClicks(edit, "ab");
        // Request one filled the list, so request two is the search for "ab"; the two letters are
        // typed without a pause and lead to one request.
        return f->fake().waitForRequest(option, 2);
    }

private Q_SLOTS:
    // Runs once before the first test, so the placeholder screens are registered by the time any
    // route is opened.
    void initTestCase() { testsupport::registerPlaceholderRoutes(); }
    // Qt Test calls this before each test and before each row of a test's table, so every row
    // starts with a fresh signed-in application and no requests counted. The message stored here
    // is the one permissions() expects to see when viewing is denied.
    void init()
    {
        f = testsupport::signedIn("5");
        desktop = testsupport::FakeDesktop::install();
        AppPreferences::setPermissionMsg("You have no access");
    }
    // The fixture goes first, so its screens are torn down while the fake desktop is still
    // installed. The navigation state is a singleton that outlives the fixture and is reset by
    // hand, or its state would carry over into the next test.
    void cleanup()
    {
        f.reset();
        core::platform::setDesktop(nullptr);
        core::NavigationStateManager::instance().reset();
    }

    // Lists the exact keys of each form. They are compared as a list, so their order counts, and
    // the order differs between kinds: the general list form has "page" before "sessionToken", the
    // multiple one after "company_id".
    void forms_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("keys");
        const QStringList pdfGeneral{"option",     "userId",    "deviceType", "deviceId", "sessionToken",
                                     "appVersion", "formulaId", "company_id", "unit_id"};
        // The warping PDF form differs from the general one in a single key, the one at index 6
        // counting from 0, where "formulaId" gives way to "warping_formula_id".
        QStringList pdfWarping = pdfGeneral;
        pdfWarping[6] = "warping_formula_id";
        QTest::newRow("general list") << int(FormulaKind::General) << "list"
                                      << QStringList{"option",     "userId",       "deviceType", "deviceId",
                                                     "page",       "sessionToken", "appVersion", "company_id",
                                                     "searchText", "unit_id"};
        QTest::newRow("multiple list") << int(FormulaKind::Multiple) << "list"
                                       << QStringList{"option",       "userId",     "deviceType", "deviceId",
                                                      "sessionToken", "appVersion", "company_id", "page",
                                                      "searchText",   "unit_id"};
        QTest::newRow("warping list") << int(FormulaKind::Warping) << "list"
                                      << QStringList{"option", "sessionToken", "deviceType", "deviceId",   "appVersion",
                                                     "userId", "company_id",   "page",       "searchText", "unit_id"};
        QTest::newRow("general delete") << int(FormulaKind::General) << "delete"
                                        << QStringList{"option",       "userId",     "deviceType", "deviceId",
                                                       "sessionToken", "company_id", "formulaId",  "unit_id"};
        QTest::newRow("multiple delete") << int(FormulaKind::Multiple) << "delete"
                                         << QStringList{"option",    "userId",       "deviceType",
                                                        "deviceId",  "sessionToken", "appVersion",
                                                        "formulaId", "company_id",   "unit_id"};
        QTest::newRow("warping delete") << int(FormulaKind::UnitWarping) << "delete"
                                        << QStringList{"option",       "userId",     "deviceType",         "deviceId",
                                                       "sessionToken", "appVersion", "warping_formula_id", "company_id",
                                                       "unit_id"};
        QTest::newRow("general pdf") << int(FormulaKind::General) << "pdf" << pdfGeneral;
        QTest::newRow("multiple pdf") << int(FormulaKind::Multiple) << "pdf" << pdfGeneral;
        QTest::newRow("warping pdf") << int(FormulaKind::Warping) << "pdf" << pdfWarping;
    }
    // Builds the form for one kind and purpose twice: with a full session, when its keys must
    // match the table, and with the version cleared, when it must be refused. The kind passes
    // through the table as an int and is cast back here.
    void forms()
    {
        QFETCH(int, kind);
        QFETCH(QString, which);
        QFETCH(QStringList, keys);
        const core::Session s{"4", "dev", "77", "tok", "2.0.0", "12", "5"};
        const FormulaKind k = FormulaKind(kind);
        // The page number 2 and the search "ab" matter to the list form alone; the delete and PDF
        // forms take the row id "9".
        const core::FormMap m = which == "list" ? listForm(k, s, 2, "ab")
            : which == "delete"                 ? deleteForm(k, s, "9")
                                                : pdfForm(k, s, "9");
        QVERIFY(m.ok());
        QCOMPARE(m.keys(), keys);
        // Without the version: the refusal names the key as the operation does.
        core::Session noVersion = s;
        noVersion.appVersion.clear();
        // The list form now gets an empty search text as well. The refusal expected below still
        // names the version, so an empty search is not itself a reason to refuse.
        const core::FormMap r = which == "list" ? listForm(k, noVersion, 0, "")
            : which == "delete"                 ? deleteForm(k, noVersion, "9")
                                                : pdfForm(k, noVersion, "9");
        // The spelling of the missing key depends on the operation. PDF forms and the general and
        // multiple lists say "_appVersion"; the warping list and the multiple and warping deletes
        // say "appVersion".
        const bool underscore =
            which == "pdf" || (which == "list" && k != FormulaKind::Warping && k != FormulaKind::UnitWarping);
        // The table's key list for the general delete has no "appVersion", so clearing the version
        // cannot make that form fail.
        if (which == "delete" && k == FormulaKind::General)
            QVERIFY(r.ok()); // the general delete sends no version
        else
            QCOMPARE(r.refusal(),
                     underscore ? QStringLiteral("_appVersion can't be null")
                                : QStringLiteral("appVersion can't be null"));
    }

    // Each column gives the view rights of one list in the reply, row by row. The expected results
    // follow one rule: the last row of the last list that is not empty decides. In the first case
    // that is the "1" ending {"0", "1"}; in the third the empty multiple list is passed over and
    // the rapier "0" wins over the formula "1".
    void modulePermissions_data()
    {
        QTest::addColumn<QStringList>("formula");
        QTest::addColumn<QStringList>("rapier");
        QTest::addColumn<QStringList>("multiple");
        QTest::addColumn<QString>("result");
        QTest::newRow("last list decides") << QStringList{"1", "0"} << QStringList{} << QStringList{"0", "1"} << "1";
        QTest::newRow("all empty keeps") << QStringList{} << QStringList{} << QStringList{} << "kept";
        QTest::newRow("rapier last") << QStringList{"1"} << QStringList{"0"} << QStringList{} << "0";
    }
    void modulePermissions()
    {
        QFETCH(QStringList, formula);
        QFETCH(QStringList, rapier);
        QFETCH(QStringList, multiple);
        QFETCH(QString, result);
        // Puts the given value in the fourth place, which is read back below as the view right.
        // The other rights stay "0", so only viewing varies between the cases.
        auto rows = [](const QStringList &views) {
            QJsonArray a;
            for (const QString &v : views)
                a.append(permission("0", "0", "0", v));
            return a;
        };
        GetModulePermissionResponseModel m;
        m.fromMap({{"status", 1},
                   {"arrFormulaModulesPermission", rows(formula)},
                   {"arrRapierModulesPermission", rows(rapier)},
                   {"arrGeneralmachinemultipleModulesPermission", rows(multiple)}});
        // Starts with known unset. If all three lists are empty, applySearch() must leave it so,
        // which the comparison turns into the word "kept"; this tells "nothing was said" apart
        // from a granted "0".
        core::Permissions search;
        m.applySearch(search);
        QCOMPARE(search.known ? search.row.viewPermission : QStringLiteral("kept"), result);
    }

    // Full pages page on with the search in force; a short page ends; stale replies drop.
    void paging_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("general") << int(FormulaKind::General);
        QTest::newRow("multiple") << int(FormulaKind::Multiple);
        QTest::newRow("warping") << int(FormulaKind::Warping);
    }
    // Follows one listing through five requests: the opening, the search "ab", its second page,
    // and the searches "x" and "xy". The first two are both answered with rows 0 to 9, and the
    // third brings rows 10 to 18, which makes 19 rows in all.
    void paging()
    {
        QFETCH(int, kind);
        const FormulaKind k = FormulaKind(kind);
        const char *op = listOption(k);
        FormulaListing *l = openListing(k, ::page(k, 0, 10));
        QVERIFY(l);
        QCOMPARE(l->rows().size(), 10);
        QCOMPARE(f->fake().last(op).endpoint, QStringLiteral("users"));
        // A search begins at page 0 and replaces the rows, so the list is back at ten, a full
        // page, and may be scrolled on for more.
        l->search("ab");
        QVERIFY(f->fake().waitForRequest(op, 2));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); // the search's page is shown
        f->fake().reply("users", op, ::page(k, 10, 9));
        // The scroll range appears only once the cards have been laid out. Setting the bar to a
        // maximum of 0 would move nothing and ask for nothing.
        QTRY_VERIFY(bar()->maximum() > 0);
        bar()->setValue(bar()->maximum());
        QVERIFY(f->fake().waitForRequest(op, 3));
        QTRY_COMPARE(l->rows().size(), 19);
        // The third request has both the next page number and the search text. A listing that lost
        // the text while scrolling would mix unfiltered rows into the result.
        QCOMPARE(asked(op, "page"), (QStringList{"0", "0", "1"}));
        QCOMPARE(asked(op, "searchText"), (QStringList{"", "ab", "ab"}));
        // The bar has to move away and come back: a scroll bar signals only a change of value, so
        // setting the value it already has would test nothing.
        bar()->setValue(0);
        bar()->setValue(bar()->maximum());
        QTest::qWait(30);                 // a request would be sent now; nothing else shows that none was
        QCOMPARE(f->fake().count(op), 3); // 9 rows ended the paging
        // A search from page 1 starts again from page 0, and an older reply is dropped.
        f->fake().script("users", op, FakeReply::json(::page(k, 50, 10)).after(150));
        // The answer to "x" holds rows 50 to 59 and comes 150 ms late, so "xy", asked right after
        // and answered with rows 70 to 72, is shown first. If the late answer were still taken,
        // there would be ten rows and the first id would end in 50.
        l->search("x");
        f->fake().reply("users", op, ::page(k, 70, 3));
        l->search("xy");
        QVERIFY(f->fake().waitForRequest(op, 5));
        QTRY_COMPARE(l->rows().size(), 3);
        // the older answer has come once no request is in flight; it must not replace the rows
        QTRY_VERIFY(core::http::inFlight() == 0);
        QCOMPARE(l->rows().size(), 3);
        QCOMPARE(l->rows().first().id, k == FormulaKind::Warping ? QStringLiteral("w70") : QStringLiteral("f70"));
        // The first three requests were checked above; mid(3) leaves those for "x" and "xy". Both
        // ask for page 0 although the listing had already reached page 1.
        QCOMPARE(asked(op, "page").mid(3), (QStringList{"0", "0"}));
        // The dropped reply must not leave the loader up either, since nothing would come later to
        // take it down.
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // A page that fails must not be counted as loaded. After the error, refresh() asks for page 1
    // again and not for page 2, and the ten rows already there stay, so two more make 12.
    void failedPageIsAskedAgain()
    {
        FormulaListing *l = openListing(FormulaKind::General, ::page(FormulaKind::General, 0, 10));
        QVERIFY(l);
        f->fake().script("users", "getFormulaData", FakeReply::raw("oops", 500));
        QTRY_VERIFY(bar()->maximum() > 0);
        bar()->setValue(bar()->maximum());
        QVERIFY(f->fake().waitForRequest("getFormulaData", 2));
        QTRY_VERIFY(f->top() != l); // the error screen
        // Takes the error screen off so that the listing is on top again before it is refreshed.
        f->nav()->pop();
        f->fake().reply("users", "getFormulaData", ::page(FormulaKind::General, 10, 2));
        l->refresh();
        QVERIFY(f->fake().waitForRequest("getFormulaData", 3));
        QCOMPARE(asked("getFormulaData", "page"), (QStringList{"0", "1", "1"}));
        QTRY_COMPARE(l->rows().size(), 12);
    }

    // Checks three replies in turn on one listing: rights that deny some actions, an empty list of
    // rights, and a denied view. As in the module rights, the last row of the list decides, and
    // here it overrules a first row that would grant everything.
    void permissions()
    {
        FormulaListing *l = openListing(
            FormulaKind::General,
            page(FormulaKind::General, 0, 2, {permission("0", "0", "0", "0"), permission("1", "0", "1", "0")}));
        QVERIFY(l);
        QVERIFY(find<QWidget>("pagedList")->isVisible());
        // The "1" in the first place of the deciding row hides the add button and the "1" in the
        // third place hides the delete icon, while the PDF icon stays. The list itself is shown
        // because the fourth value is "0".
        QVERIFY(!find<QPushButton>("addButton")->isVisible());
        QVERIFY(!find<QToolButton>("delete_0")->isVisible());
        QTRY_VERIFY(find<QToolButton>("pdf_0")->isVisible());
        QCOMPARE(cardText(f->nav(), "line_0_0"), QStringLiteral("Formula 0"));
        QCOMPARE(cardText(f->nav(), "line_0_1"), QStringLiteral("Machine RPM: 1200"));
        // An empty list of rights keeps them; a denied view shows the stored message.
        f->fake().reply("users", "getFormulaData", page(FormulaKind::General, 0, 2, {}));
        l->reload();
        QVERIFY(f->fake().waitForRequest("getFormulaData", 2));
        // The add button is hidden already, so the check below would pass at once without this
        // wait, before the empty list of rights had been applied.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); // the reply is applied
        QVERIFY(!find<QPushButton>("addButton")->isVisible());
        f->fake().reply("users", "getFormulaData", page(FormulaKind::General, 0, 2, {permission("0", "0", "0", "1")}));
        l->reload();
        QVERIFY(f->fake().waitForRequest("getFormulaData", 3));
        // Only the view right is denied this time. The add right is "0" in the same row, yet the
        // button stays hidden, because the message takes the place of the whole listing.
        QTRY_VERIFY(find<QLabel>("permissionMessage")->isVisible());
        QCOMPARE(find<QLabel>("permissionMessage")->text(), QStringLiteral("You have no access"));
        QVERIFY(!find<QWidget>("pagedList")->isVisible());
        QVERIFY(!find<QPushButton>("addButton")->isVisible());
    }

    // Each card's texts line by line, side by side where they share a line.
    void cardLines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<QStringList>>("lines");
        QTest::newRow("general") << int(FormulaKind::General)
                                 << QList<QStringList>{{"Formula 0", "Machine RPM: 1200"},
                                                       {"Sale Rate: 40.5"},
                                                       {"Expected Profit: 8"},
                                                       {"Profit Amount: 3"}};
        QTest::newRow("multiple") << int(FormulaKind::Multiple)
                                  << QList<QStringList>{{"Formula 0", "Machine RPM: 1200"},
                                                        {"Sale Rate: 40.5"},
                                                        {"Expected Profit: 8"},
                                                        {"Profit Amount: 3"}};
        const QList<QStringList> warping{{"Date: 2024-03-05", "Serial Number: S0"},
                                         {"Party: Party 0"},
                                         {"Lot Number: L0", "Weight: 12.5"},
                                         {"Balance Weight: 6"},
                                         {"Denier: 70"},
                                         {"Total Denier: 140"}};
        QTest::newRow("warping") << int(FormulaKind::Warping) << warping;
        // The unit listing shows the same lines as the warping listing with the order number in
        // front, its caption and value parted by a line break.
        QTest::newRow("unit warping") << int(FormulaKind::UnitWarping)
                                      << QList<QStringList>{{"Order Number\nORD0"}} + warping;
    }
    void cardLines()
    {
        QFETCH(int, kind);
        QFETCH(QList<QStringList>, lines);
        const FormulaKind k = FormulaKind(kind);
        QVERIFY(openListing(k, ::page(k, 0, 2)));
        // The icon is missing until the reply has been applied, so the pointer is tested first;
        // its being visible tells that the cards can be read.
        QTRY_VERIFY(find<QToolButton>("pdf_0") && find<QToolButton>("pdf_0")->isVisible());
        QCOMPARE(testsupport::listing::cardLines(f->nav(), 0), lines);
    }

    // A row keeps its card's values in their order, an empty one among them, and a warping row
    // the order its edit screen is opened with; nothing stands past the last value.
    void rowValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("orderId");
        QTest::addColumn<QString>("orderNo");
        const QStringList warping{"2024-03-05", "", "Mehta", "L1", "12.5", "6", "70", "140"};
        QTest::newRow("warping") << int(FormulaKind::Warping) << warping << "o9"
                                 << "ORD9";
        QTest::newRow("unit warping") << int(FormulaKind::UnitWarping) << QStringList{"ORD9"} + warping << "o9"
                                      << "ORD9";
        QTest::newRow("multiple") << int(FormulaKind::Multiple) << QStringList{"Formula 1", "1200", "40.5", "", "3"}
                                  << QString() << QString();
    }
    void rowValues()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, values);
        QFETCH(QString, orderId);
        QFETCH(QString, orderNo);
        // One object has the fields of both families, warping and formula. The kind alone selects
        // which are read, so fields of the other family must not turn up in the values.
        const QJsonObject o{{"warping_formula_id", "7"}, {"warping_date", "2024-03-05"},
                            {"serial_number", ""},       {"party", "Mehta"},
                            {"party_lot", "L1"},         {"weight", "12.5"},
                            {"total_balance", "6"},      {"denier", "70"},
                            {"total_denier", "140"},     {"warping_order_id", "o9"},
                            {"order_no", "ORD9"},        {"formulaId", "f1"},
                            {"name", "Formula 1"},       {"machine_rpm", 1200},
                            {"sale_rate", "40.5"},       {"expected_profit", ""},
                            {"profit_amount", "3"}};
        const formula::FormulaRow row = formula::formulaRow(FormulaKind(kind), o);
        // Flattens the lines into one list, since this test is about the order of the values and
        // not about which of them share a line.
        QStringList shown;
        for (const QList<formula::CardText> &line : row.lines())
            for (const formula::CardText &t : line)
                shown << t.value;
        QCOMPARE(shown, values);
        QCOMPARE(row.orderId(), orderId);
        QCOMPARE(row.orderNo(), orderNo);
        // Asks for an index well past the end, for instance 7 where the multiple row has the five
        // values 0 to 4, and must get an empty text back.
        QCOMPARE(row.value(values.size() + 2), QString());
    }

    // A reply does not say its kind: a row that names warping items has them read, and items that
    // are not a list of objects fail the whole reply, on any listing.
    void warpingItemsAreChecked_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QJsonValue>("items");
        QTest::addColumn<bool>("shown");
        const int warping = int(FormulaKind::Warping);
        QTest::newRow("warping, a list of objects")
            << warping << QJsonValue(QJsonArray{QJsonObject{{"ends", "10"}}}) << true;
        QTest::newRow("warping, no list") << warping << QJsonValue("10") << false;
        QTest::newRow("warping, an item that is no object") << warping << QJsonValue(QJsonArray{1}) << false;
        QTest::newRow("general, no list") << int(FormulaKind::General) << QJsonValue("10") << false;
    }
    // Puts the items into the second row and leaves the first one valid. With bad items the
    // listing must end with no rows, not with the first one alone, which shows that the reply is
    // refused as a whole.
    void warpingItemsAreChecked()
    {
        QFETCH(int, kind);
        QFETCH(QJsonValue, items);
        QFETCH(bool, shown);
        const FormulaKind k = FormulaKind(kind);
        QJsonObject first = ::page(k, 0, 2);
        QJsonArray rows = first.value("arrData").toArray();
        // JSON arrays and objects are taken out as copies, so the changed row has to be put back
        // into the array and the array back into the reply; otherwise the listing would be sent
        // the untouched page.
        QJsonObject second = rows.at(1).toObject();
        second.insert("warpingItems", items);
        rows.replace(1, second);
        first.insert("arrData", rows);
        f->fake().reply("users", listOption(k), first);
        f->open(new core::ui::PlaceholderPage("Home"));
        auto *l = new FormulaListing(k);
        f->nav()->push(l);
        QVERIFY(f->fake().waitForRequest(listOption(k)));
        if (shown) {
            QTRY_COMPARE(l->rows().size(), 2);
            QCOMPARE(l->rows().at(1).id, k == FormulaKind::Warping ? QStringLiteral("w1") : QStringLiteral("f1"));
        } else {
            // The screen on top changes when the reply is refused, so the count of 0 rows is
            // checked after the reply has been handled and not merely before it came.
            QTRY_VERIFY(f->top() != l); // the error screen
            QCOMPARE(l->rows().size(), 0);
        }
    }

    // A long Machine RPM, Balance Weight or Denier stands whole on its line, scrolling sideways.
    void longValuesStandWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text"); // the card text that shows it
        QTest::newRow("general: Machine RPM") << int(FormulaKind::General) << "machine_rpm"
                                              << "line_0_1";
        QTest::newRow("multiple: Machine RPM") << int(FormulaKind::Multiple) << "machine_rpm"
                                               << "line_0_1";
        QTest::newRow("rapier: Machine RPM") << int(FormulaKind::Rapier) << "machine_rpm"
                                             << "line_0_1";
        QTest::newRow("warping: Balance Weight") << int(FormulaKind::Warping) << "total_balance"
                                                 << "line_0_5";
        QTest::newRow("warping: Denier") << int(FormulaKind::Warping) << "denier"
                                         << "line_0_6";
    }
    void longValuesStandWhole()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const FormulaKind k = FormulaKind(kind);
        // Ten digits repeated twenty times give 200 characters, more than the line has room for,
        // so there must be something left to scroll to.
        const QString whole = QStringLiteral("1234567890").repeated(20);
        // Captures its values by copy and overwrites a single field of the ordinary row, so the
        // rest of the card stays as usual.
        const auto longRow = [k, key, whole](int i) {
            QJsonObject r = row(k, i);
            r[key] = whole;
            return r;
        };
        QVERIFY(openListing(k, testsupport::listing::page(longRow, 0, 1)));
        QTRY_VERIFY(find<QToolButton>("pdf_0") && find<QToolButton>("pdf_0")->isVisible());
        auto *value = find<QWidget>(text)->findChild<core::ui::ScrollingText *>();
        QVERIFY(value);
        QCOMPARE(value->text(), whole);
        // An offset above 0 proves that the text is wider than the space it is shown in. Together
        // with the full text compared above, it means the value was neither cut nor shortened.
        QVERIFY(value->maxOffset() > 0);
    }

    // The list leaves a tenth of the window's height free under its last card, and never less
    // than the floating add button takes, which would cover the last card's icons.
    void roomUnderTheLastCard_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("room");
        QTest::newRow("general, a tall window") << int(FormulaKind::General) << 1200 << 120;
        QTest::newRow("warping, a tall window") << int(FormulaKind::Warping) << 1000 << 100;
        QTest::newRow("general, a low window") << int(FormulaKind::General) << 600 << 88;
    }
    void roomUnderTheLastCard()
    {
        QFETCH(int, kind);
        QFETCH(int, windowHeight);
        QFETCH(int, room);
        const FormulaKind k = FormulaKind(kind);
        QVERIFY(openListing(k, ::page(k, 0, 3)));
        // The window is resized after the listing has opened, so the room must follow a change of
        // height and not just the size at the start.
        f->app().window()->resize(1280, windowHeight);
        QTRY_COMPARE(f->app().window()->height(), windowHeight);
        auto *list = f->top()->findChild<core::ui::PagedListView *>();
        QVERIFY(list);
        QCOMPARE(list->bottomSpace(), room);
    }

    // Deletes the middle one of three rows, f0, f1 and f2. The request has to name f1, and f2 must
    // move up to index 1; taking away the first or the last row would show up in one of these two
    // checks.
    void deleteRemovesTheRowById()
    {
        FormulaListing *l = openListing(FormulaKind::Multiple, ::page(FormulaKind::Multiple, 0, 3));
        QVERIFY(l);
        f->fake().reply("users", "deleteFormulaMultiple", {{"status", 1}, {"message", "Deleted"}});
        QTest::mouseClick(find<QToolButton>("delete_1"), Qt::LeftButton);
        // The click sends nothing yet: it first puts a confirmation on top, seen here as a screen
        // with another name. Return then accepts it, and the delete request follows.
        QTRY_VERIFY(f->top()->objectName() != QStringLiteral("MultipleFormulaListingActivity"));
        QTest::keyClick(f->top(), Qt::Key_Return);
        QVERIFY(f->fake().waitForRequest("deleteFormulaMultiple"));
        QCOMPARE(f->fake().last("deleteFormulaMultiple").value("formulaId"), QStringLiteral("f1"));
        QTRY_COMPARE(l->rows().size(), 2);
        QCOMPARE(l->rows().at(1).id, QStringLiteral("f2"));
        QCOMPARE(f->fake().count("getMultipleFormulaData"), 1); // the multiple-yarn listing does not reload
    }

    // An empty file name marks the kind whose PDF is handed to the browser; the others give the
    // name under which the file is saved.
    void pdfs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");
        QTest::newRow("general opens the browser") << int(FormulaKind::General) << "generateGeneralMachineFomulaPDF"
                                                   << "";
        QTest::newRow("multiple downloads") << int(FormulaKind::Multiple) << "generateMultipleYarnMachinePDF"
                                            << "Multiple Yarn Machine.pdf";
        QTest::newRow("warping downloads") << int(FormulaKind::Warping) << "generateWarpingPDF"
                                           << "Warping.pdf";
    }
    void pdfs()
    {
        QFETCH(int, kind);
        QFETCH(QString, option);
        QFETCH(QString, file);
        const FormulaKind k = FormulaKind(kind);
        QVERIFY(openListing(k, ::page(k, 0, 2)));
        // The fake server provides the file as well, so a download can run to its end without
        // leaving the test.
        const QString address = f->fake().baseUrl() + "files/f.pdf";
        f->fake().script("files/f.pdf", "", FakeReply::raw(pdfBytes(), 200, "application/pdf"));
        // Answered a little later, so that the notice is read before the download ends it.
        f->fake().script("users", option, FakeReply::json({{"status", 1}, {"pdfURL", address}}).after(200));
        core::Durations::setScale(1.0); // the notices stay long enough to be read
        // The icon of the second card is used, so the id sent must be the one ending in 1. An id
        // always taken from the first row would be noticed.
        QTest::mouseClick(find<QToolButton>("pdf_1"), Qt::LeftButton);
        QTRY_COMPARE(core::ui::Notice::shown().size(), 1);
        QCOMPARE(core::ui::Notice::shown().first()->text(), QStringLiteral("Downloading PDF..."));
        QVERIFY(f->fake().waitForRequest(option));
        QCOMPARE(f->fake().last(option).value(k == FormulaKind::Warping ? "warping_formula_id" : "formulaId"),
                 k == FormulaKind::Warping ? QStringLiteral("w1") : QStringLiteral("f1"));
        // When the browser opens the address, the application itself must not fetch the file, so
        // the last request is not the one for it. Otherwise the file has to be saved in the
        // documents folder under the name from the table.
        if (file.isEmpty()) {
            QTRY_COMPARE(desktop->urls, QList<QUrl>{QUrl(address)});
            QVERIFY(f->fake().requests().last().endpoint != "files/f.pdf");
        } else {
            QTRY_COMPARE(desktop->files, QStringList{desktop->documentsFolder() + "/" + file});
        }
        // In both cases the "Downloading PDF..." notice has to go once the work is done.
        QTRY_VERIFY(core::ui::Notice::shown().isEmpty());
    }

    // The rapier cards and their icons, and the warping page's icons, take single taps only: a
    // double tap opens, fetches and asks nothing.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("pdfOption");
        QTest::newRow("rapier: card") << int(FormulaKind::Rapier) << "card_0"
                                      << "";
        QTest::newRow("rapier: PDF") << int(FormulaKind::Rapier) << "pdf_0"
                                     << "generateRapierPDF";
        QTest::newRow("rapier: delete") << int(FormulaKind::Rapier) << "delete_0"
                                        << "";
        QTest::newRow("warping: PDF") << int(FormulaKind::Warping) << "pdf_0"
                                      << "generateWarpingPDF";
        QTest::newRow("warping: delete") << int(FormulaKind::Warping) << "delete_0"
                                         << "";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(int, kind);
        QFETCH(QString, control);
        QFETCH(QString, pdfOption);
        const FormulaKind k = FormulaKind(kind);
        QVERIFY(openListing(k, ::page(k, 0, 2)));
        QTRY_VERIFY(find<QWidget>(control) && find<QWidget>(control)->isVisible());
        const int routes = f->routeNames().size();
        // Counts what the control has done since the listing opened, so the count starts at 0. It
        // is a std::function because the PDF controls replace it below with a lambda of another
        // type.
        std::function<int()> acted = [this, routes] { return int(f->routeNames().size()) - routes; };
        if (!pdfOption.isEmpty()) {
            // The empty address lets the request be answered without a file being opened or saved;
            // it ends in the failure notice that emptyPdfAddressFails() checks.
            f->fake().reply("users", pdfOption, {{"status", 1}, {"pdfURL", ""}});
            acted = [this, pdfOption] { return f->fake().count(pdfOption); };
        }
        testsupport::singleTapsOnly(find<QWidget>(control), acted);
    }

    // A reply can report success and still have no address. That has to be treated as a failed
    // download: one notice says so and no file is written.
    void emptyPdfAddressFails()
    {
        QVERIFY(openListing(FormulaKind::Warping, ::page(FormulaKind::Warping, 0, 1)));
        core::Durations::setScale(1.0); // the failure notice stays long enough to be read
        f->fake().reply("users", "generateWarpingPDF", {{"status", 1}, {"pdfURL", ""}});
        QTest::mouseClick(find<QToolButton>("pdf_0"), Qt::LeftButton);
        QVERIFY(f->fake().waitForRequest("generateWarpingPDF"));
        // Waits for the title and not just for a notice, because the one about the download may
        // still be up at this moment. The count of 1 afterwards shows that the failure has taken
        // its place and not joined it.
        QTRY_VERIFY(!core::ui::Notice::shown().isEmpty() &&
                    core::ui::Notice::shown().first()->title() == QStringLiteral("Failed"));
        QCOMPARE(core::ui::Notice::shown().size(), 1);
        QCOMPARE(core::ui::Notice::shown().first()->text(), QStringLiteral("Error downloading PDF"));
        QVERIFY(desktop->files.isEmpty());
    }

    // Turns the hub to its second page and searches there. The request counts show which listing
    // was searched: the multiple one goes from 1 to 2 with the search and to 3 with Cancel, while
    // the general one stays at the single request it was opened with.
    void hubSearchesTheCurrentPage()
    {
        f->fake().reply("users", "getFormulaData", ::page(FormulaKind::General, 0, 2));
        f->fake().reply("users", "getMultipleFormulaData", ::page(FormulaKind::Multiple, 0, 2));
        f->fake().reply("users", "getModulePermissions",
                        {{"status", 1}, {"arrFormulaModulesPermission", QJsonArray{permission("0", "0", "0", "0")}}});
        // The rights request checked below has a "pushKey" field, so a key is stored before the
        // hub opens and sends it.
        AppPreferences::setPushKey("push-1");
        f->open(new MainListingActivity);
        auto *hub = qobject_cast<MainListingActivity *>(f->top());
        QVERIFY(hub);
        QVERIFY(f->fake().waitForRequest("getModulePermissions"));
        QCOMPARE(f->fake().last("getModulePermissions").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "pushKey",
                              "unit_id"}));
        QTRY_VERIFY(find<QToolButton>("searchButton")->isVisible());
        QCOMPARE(hub->currentMark(), QStringLiteral("Single"));
        QVERIFY(find<QPushButton>("tab_0")->isChecked());
        // The page, its mark and the checked tab have to change together, and the tab that was
        // left must be cleared.
        hub->swipe(1);
        QCOMPARE(hub->currentMark(), QStringLiteral("Multiple"));
        QVERIFY(find<QPushButton>("tab_1")->isChecked());
        QVERIFY(!find<QPushButton>("tab_0")->isChecked());
        QVERIFY(f->fake().waitForRequest("getMultipleFormulaData"));
        QTest::mouseClick(find<QToolButton>("searchButton"), Qt::LeftButton);
        QLineEdit *edit = find<core::ui::SearchField>("searchField")->edit();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, "abc");
        QVERIFY(f->fake().waitForRequest("getMultipleFormulaData", 2));
        // the search waits for typing to pause: past that pause, one search for three letters
        QTest::qWait(int(core::Durations::ms(300)) + 50);
        QCOMPARE(f->fake().count("getMultipleFormulaData"), 2); // one search for three letters
        QCOMPARE(f->fake().last("getMultipleFormulaData").value("searchText"), QStringLiteral("abc"));
        QCOMPARE(f->fake().count("getFormulaData"), 1);
        QTest::mouseClick(find<QPushButton>("cancelSearch"), Qt::LeftButton);
        QVERIFY(f->fake().waitForRequest("getMultipleFormulaData", 3));
        QCOMPARE(f->fake().last("getMultipleFormulaData").value("searchText"), QString());
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!hub->isSearchShown());
        // The tutorial flag was false: nothing written.
        QVERIFY(!AppPreferences::getIsShowTutorialForFormula());
    }

    // The stored flag set (by sign-up) is written false as the hub opens, and a second later the
    // tutorial walks the four tabs (the search icon too when it shows; here viewing is denied).
    void hubTutorialOnceAfterSignUp()
    {
        AppPreferences::setIsShowTutorialForFormula(true);
        f->fake().reply("users", "getFormulaData", ::page(FormulaKind::General, 0, 2));
        f->fake().reply("users", "getModulePermissions",
                        {{"status", 1}, {"arrFormulaModulesPermission", QJsonArray{permission("0", "0", "0", "1")}}});
        // Started before the hub opens, so the time measured cannot be shorter than the real
        // delay; the check against 1000 ms therefore fails only if the tutorial came too early.
        QElapsedTimer clock;
        clock.start();
        f->open(new MainListingActivity);
        QTRY_VERIFY(!AppPreferences::getIsShowTutorialForFormula());
        // A guarded pointer, because the overlay is destroyed by the last tap. It turns null by
        // itself, which both the loop and the final check rely on.
        QPointer<core::ui::TutorialOverlay> o;
        QTRY_VERIFY((o = f->nav()->window()->findChild<core::ui::TutorialOverlay *>()));
        QVERIFY(clock.elapsed() >= core::Durations::ms(1000));
        QVERIFY(!find<QToolButton>("searchButton")->isVisible());
        const QStringList steps{
            "In this section, you'll find formulas and settings relevant to standard weaving machines.",
            "This section is dedicated to advanced weaving techniques that involve multiple yarns or colors in a "
            "single fabric.",
            "In this section, you'll discover advanced formulas and controls tailored specifically for rapier weaving "
            "machines.",
            "Here you'll find the warping formulas: the ends, denier and weight of each beam you prepare."};
        QStringList messages;
        // Reads each message before tapping on to the next. If the overlay ended early the loop
        // would stop with too few messages and the comparison would fail; if it had a fifth step,
        // the overlay would still be there at the last check.
        for (int i = 0; i < steps.size() && o; ++i) {
            messages << o->findChild<QLabel *>("tutorialMessage")->text();
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QCOMPARE(messages, steps);
        QTRY_VERIFY(!o); // the last tap ends it
    }

    // Enter in a search field keeps the focus there and sends nothing: the search goes on typing
    // alone. The hub's field and the warping unit's own.
    void enterInTheSearchFieldSendsNothing_data()
    {
        QTest::addColumn<bool>("unitListing");
        QTest::newRow("formula hub") << false;
        QTest::newRow("warping unit listing") << true;
    }
    void enterInTheSearchFieldSendsNothing()
    {
        QFETCH(bool, unitListing);
        const QString option = searchedOption(unitListing);
        QVERIFY(openAndSearch(unitListing));
        QLineEdit *edit = find<core::ui::SearchField>("searchField")->edit();
        // Lets the reply to the search come in first, so that the count taken next is settled and
        // later requests could come only from the Enter keys.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // Counts requests of every option, not just those of the listing, so that anything Enter
        // might send is noticed.
        const int sent = f->fake().count();
        const int depth = f->nav()->depth();
        QTest::keyClick(edit, Qt::Key_Return);
        // The main key and the one on the number pad are different key codes in Qt, so both are
        // tried.
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        // past the search's typing pause, Enter has sent nothing and closed nothing
        QTest::qWait(int(core::Durations::ms(300)) + 50);
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), QStringLiteral("ab"));
        QCOMPARE(f->fake().count(), sent);
        QCOMPARE(f->nav()->depth(), depth);
    }

    // "Cancel" beside the search field hides it, empties it and asks for the list without the
    // search; the search icon comes back. The hub's field and the warping unit's own.
    void cancelEndsTheSearch_data()
    {
        QTest::addColumn<bool>("unitListing");
        QTest::newRow("formula hub") << false;
        QTest::newRow("warping unit listing") << true;
    }
    // Expects Cancel to send the third request, after the opening and the search, with page 0 and
    // an empty text. The field, the cancel button and the search icon are checked afterwards, as
    // all three have to change together.
    void cancelEndsTheSearch()
    {
        QFETCH(bool, unitListing);
        const QString option = searchedOption(unitListing);
        QVERIFY(openAndSearch(unitListing));
        auto *field = find<core::ui::SearchField>("searchField");
        QCOMPARE(f->fake().last(option).value("searchText"), QStringLiteral("ab"));
        QTRY_VERIFY(find<QPushButton>("cancelSearch")->isVisible());
        QTest::mouseClick(find<QPushButton>("cancelSearch"), Qt::LeftButton);
        QVERIFY(f->fake().waitForRequest(option, 3));
        QCOMPARE(f->fake().last(option).value("searchText"), QString());
        QCOMPARE(f->fake().last(option).value("page"), QStringLiteral("0"));
        QVERIFY(field->edit()->text().isEmpty());
        QVERIFY(!field->isVisible());
        QVERIFY(!find<QPushButton>("cancelSearch")->isVisible());
        QVERIFY(find<QToolButton>("searchButton")->isVisible());
    }

    // Under a dashboard host the unit listing's first page shows the host's loader, and the host
    // takes it down with the reply.
    void unitListingUnderADashboardHost()
    {
        struct Host : QWidget, core::UnitWarpingFormulaListingInterface
        {
            QList<bool> calls;
            void isLoaderShow(bool show) override { calls << show; }
        };
        f->fake().script("users", "getWarpingFormulaListing",
                         FakeReply::json(::page(FormulaKind::UnitWarping, 0, 2)).after(100));
        f->open(new core::ui::PlaceholderPage("Home"));
        auto *host = new Host;
        auto *layout = new QVBoxLayout(host);
        // The listing gets the host as its parent and reports its loading to that object, which
        // implements the interface. The host is then pushed as the screen, not the listing itself.
        auto *unit = new UnitWarpingFormulaListingActivity(QString(), host);
        layout->addWidget(unit);
        f->nav()->push(host);
        QVERIFY(f->fake().waitForRequest("getWarpingFormulaListing"));
        QTRY_COMPARE(host->calls, QList<bool>{true});
        QVERIFY(!core::ui::LoaderController::instance().isLoading()); // the host's loader, not the shared one
        QTRY_COMPARE(unit->listing()->rows().size(), 2);
        QTRY_COMPARE(host->calls, (QList<bool>{true, false}));
    }

    // Without the search right there is no search icon, and Ctrl+Shift+S still shows and hides
    // the field, before the rights reply as after it.
    void hubSearchShortcutWorksWithoutTheSearchRight()
    {
        f->fake().reply("users", "getFormulaData", ::page(FormulaKind::General, 0, 2));
        f->fake().script("users", "getModulePermissions",
                         FakeReply::json({{"status", 1},
                                          {"arrFormulaModulesPermission", QJsonArray{permission("0", "0", "0", "1")}}})
                             .after(200));
        f->open(new MainListingActivity);
        auto *hub = qobject_cast<MainListingActivity *>(f->top());
        QVERIFY(hub);
        // Hands the key event straight to the application's keyboard handler, with the hub as the
        // focus. The result tells whether something took the key, so each call is wrapped in
        // QVERIFY.
        auto ctrlShiftS = [hub] {
            core::KeyEvent e;
            e.key = Qt::Key_S;
            e.modifiers = Qt::ControlModifier | Qt::ShiftModifier;
            e.focus = hub;
            return core::HardwareKeyboard::instance().dispatch(e);
        };
        QVERIFY(f->fake().waitForRequest("getModulePermissions"));
        QVERIFY(ctrlShiftS());
        QVERIFY(hub->isSearchShown());
        QVERIFY(ctrlShiftS());
        QVERIFY(!hub->isSearchShown());
        QTRY_VERIFY(!find<QToolButton>("searchButton")->isVisible()); // the rights reply: view "1"
        QVERIFY(ctrlShiftS());
        QVERIFY(hub->isSearchShown());
    }

    // Without a host around it, the listing must not put up the shared loader. The reply is
    // delayed by 100 ms, so that check happens while the request is still open and a loader would
    // be showing.
    void unitListingUsesItsHostLoader()
    {
        f->fake().script("users", "getWarpingFormulaListing",
                         FakeReply::json(::page(FormulaKind::UnitWarping, 0, 2)).after(100));
        f->open(new core::ui::PlaceholderPage("Home"));
        f->nav()->push(new UnitWarpingFormulaListingActivity(QStringLiteral("Quick")));
        QVERIFY(f->fake().waitForRequest("getWarpingFormulaListing"));
        QVERIFY(!core::ui::LoaderController::instance().isLoading()); // a page of its own shows no loader
        QTRY_VERIFY(find<QWidget>("line_0_0"));
        QCOMPARE(cardText(f->nav(), "line_0_0"), QStringLiteral("Order Number\nORD0"));
        QTRY_VERIFY(find<QToolButton>("searchButton")->isVisible());
        QTest::mouseClick(find<QToolButton>("backButton"), Qt::LeftButton);
        // The listing was pushed over a page titled "Home", but the back button does not return to
        // it: the dashboard is left as the only route.
        QCOMPARE(f->routeNames(), QStringList{"placeholder:Dashboard"});
    }

    // Ctrl+I on a listing opens its add screen, with the add right.
    void ctrlIOpensTheAddScreen_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("screen");
        QTest::newRow("general") << int(FormulaKind::General) << "CreateFormulaActivity";
        QTest::newRow("multiple") << int(FormulaKind::Multiple) << "MultipleFormulaActivity";
        QTest::newRow("warping") << int(FormulaKind::Warping) << "CreateWarpingActivity";
    }
    void ctrlIOpensTheAddScreen()
    {
        QFETCH(int, kind);
        QFETCH(QString, screen);
        const FormulaKind k = FormulaKind(kind);
        QCOMPARE(QLatin1String(FormulaListingKind::of(k).createScreen), screen);
        // Registers a simple page under the name of the add screen, so the test can tell where the
        // key leads without building the real form. The name in its title shows up in the object
        // name checked at the end.
        core::ScreenRegistry::add(screen,
                                  [screen]() -> QWidget * { return new core::ui::PlaceholderPage("add " + screen); });
        FormulaListing *l = openListing(k, ::page(k, 0, 2));
        QVERIFY(l);
        // The shortcut depends on the add right, which comes with the reply; a visible add button
        // shows that the right is in force before the key is pressed.
        QTRY_VERIFY(find<QPushButton>("addButton")->isVisible());
        QTest::keyClick(l, Qt::Key_I, Qt::ControlModifier);
        QTRY_COMPARE(f->top()->objectName(), "placeholder:add " + screen);
    }

    // A pull asks for page 0 again with the search in force and replaces the rows.
    void pullAsksForTheFirstPageAgain_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("general") << int(FormulaKind::General);
        QTest::newRow("multiple") << int(FormulaKind::Multiple);
        QTest::newRow("warping") << int(FormulaKind::Warping);
    }
    // Scrolls to a second page first, so that the listing stands at 20 rows and page 1. Only then
    // does the pull show that the page number starts over and that the three new rows replace the
    // old ones; rows added on top would make 23.
    void pullAsksForTheFirstPageAgain()
    {
        QFETCH(int, kind);
        const FormulaKind k = FormulaKind(kind);
        const char *op = listOption(k);
        FormulaListing *l = openListing(k, ::page(k, 0, 10));
        QVERIFY(l);
        f->fake().reply("users", op, ::page(k, 10, 10));
        QTRY_VERIFY(bar()->maximum() > 0);
        bar()->setValue(bar()->maximum());
        QVERIFY(f->fake().waitForRequest(op, 2));
        QTRY_COMPARE(l->rows().size(), 20);
        f->fake().reply("users", op, ::page(k, 40, 3));
        find<core::ui::PagedListView>("")->pullToRefresh();
        QVERIFY(f->fake().waitForRequest(op, 3));
        QCOMPARE(asked(op, "page"), (QStringList{"0", "1", "0"}));
        QTRY_COMPARE(l->rows().size(), 3);
    }

    // Ctrl+Shift+G, M, R and W turn the hub to its four pages.
    void hubShortcutsTurnThePage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("tab");
        QTest::newRow("Ctrl+Shift+M") << int(Qt::Key_M) << 1;
        QTest::newRow("Ctrl+Shift+R") << int(Qt::Key_R) << 2;
        QTest::newRow("Ctrl+Shift+W") << int(Qt::Key_W) << 3;
        QTest::newRow("Ctrl+Shift+G") << int(Qt::Key_G) << 0;
    }
    // A drag that starts on a card turns the hub's page (or, too short, slides it back) and opens
    // nothing; a tap on the card opens it.
    void aDragFromACardTurnsThePage_data()
    {
        QTest::addColumn<double>("share"); // of the page's width, to the left
        QTest::addColumn<QString>("mark");
        QTest::newRow("past half") << 0.75 << "Multiple";
        QTest::newRow("a little") << 0.1 << "Single";
    }
    void aDragFromACardTurnsThePage()
    {
        QFETCH(double, share);
        // The listings beside the first page get replies too, because turning the page makes the
        // next one load its rows.
        for (const FormulaKind k : {FormulaKind::General, FormulaKind::Multiple, FormulaKind::Warping})
            f->fake().reply("users", listOption(k), ::page(k, 0, 2));
        f->fake().reply("users", "getModulePermissions",
                        {{"status", 1}, {"arrFormulaModulesPermission", QJsonArray{permission("0", "0", "0", "0")}}});
        f->open(new MainListingActivity);
        auto *hub = qobject_cast<MainListingActivity *>(f->top());
        QVERIFY(hub);
        QTRY_VERIFY(find<QWidget>("card_0") && find<QWidget>("card_0")->isVisible());
        QWidget *window = hub->window();
        QWidget *pages = find<QWidget>("pages");
        // the hub and its pages take their width in the next rounds of events
        QTRY_VERIFY(hub->width() == f->nav()->width() && pages->width() == hub->width());
        QWidget *card = find<QWidget>("card_0");
        const QPoint on(60, card->height() / 2); // on the card's lines, clear of its buttons
        const QPoint from = card->mapTo(window, on);
        // Taken before the drag. The list must be the same afterwards in both cases, since
        // releasing a drag over a card must not count as a tap on it.
        const QStringList routes = f->routeNames();
        testsupport::dragInWindow(window, from, QPoint(-int(pages->width() * share), 0), 8);
        // a tap would act once the double-tap time has passed; past it, no route opened
        QTest::qWait(core::Durations::ms(QApplication::doubleClickInterval()) + 20);
        QTEST(hub->currentMark(), "mark");
        QCOMPARE(f->routeNames(), routes);
        // Only after the short drag is the general card still in view, so the tap is tried in that
        // case alone. The cover over the pages has to be gone first, and the card's place is
        // worked out again after the slide.
        if (hub->currentMark() == QLatin1String("Single")) {
            QTRY_VERIFY(!find<QWidget>("pageSwipeCover"));
            testsupport::dragInWindow(window, find<QWidget>("card_0")->mapTo(window, on), QPoint(), 1); // a tap
            QTRY_VERIFY(f->routeNames().size() > routes.size());
        }
    }

    // A drag on a card's long Machine RPM scrolls the value and leaves the hub's page; a tap on
    // the value opens the formula as a tap on the card does.
    void aDragOnALongValueScrollsIt()
    {
        const auto longRow = [](int i) {
            QJsonObject r = row(FormulaKind::General, i);
            r[QStringLiteral("machine_rpm")] = QStringLiteral("1234567890").repeated(20);
            return r;
        };
        f->fake().reply("users", listOption(FormulaKind::General), testsupport::listing::page(longRow, 0, 2));
        for (const FormulaKind k : {FormulaKind::Multiple, FormulaKind::Warping})
            f->fake().reply("users", listOption(k), ::page(k, 0, 2));
        f->fake().reply("users", "getModulePermissions",
                        {{"status", 1}, {"arrFormulaModulesPermission", QJsonArray{permission("0", "0", "0", "0")}}});
        f->open(new MainListingActivity);
        auto *hub = qobject_cast<MainListingActivity *>(f->top());
        QVERIFY(hub);
        QTRY_VERIFY(find<QWidget>("card_0") && find<QWidget>("card_0")->isVisible());
        // the hub and its pages take their width in the next rounds of events
        QTRY_VERIFY(hub->width() == f->nav()->width() && find<QWidget>("pages")->width() == hub->width());
        auto *value = find<QWidget>("line_0_1")->findChild<core::ui::ScrollingText *>();
        // A value that fitted its line would have nothing to scroll, and the drag would then not
        // show which of the two takes the movement.
        QVERIFY(value && value->maxOffset() > 0);
        QWidget *window = hub->window();
        const QPoint from = value->mapTo(window, value->rect().center());
        const QStringList routes = f->routeNames();
        testsupport::dragInWindow(window, from, QPoint(-int(find<QWidget>("pages")->width() * 0.75), 0), 8);
        // a tap would act once the double-tap time has passed; past it, no route opened
        QTest::qWait(core::Durations::ms(QApplication::doubleClickInterval()) + 20);
        QCOMPARE(hub->currentMark(), QStringLiteral("Single"));
        // No cover means that the hub never began to slide, which the unchanged mark alone would
        // not tell.
        QVERIFY(!find<QWidget>("pageSwipeCover"));
        QVERIFY(value->offset() > 0);
        QCOMPARE(f->routeNames(), routes);
        // The same point serves for the tap, as the page has not moved. A drag of no distance is a
        // press and a release, and the card's screen must open from it.
        testsupport::dragInWindow(window, from, QPoint(), 1); // a tap
        QTRY_VERIFY(f->routeNames().size() > routes.size());
    }

    // Leaves the target page, sends the shortcut and waits for the right tab. The last loop checks
    // all four tabs, so a tab that stayed checked beside the new one would fail.
    void hubShortcutsTurnThePage()
    {
        QFETCH(int, key);
        QFETCH(int, tab);
        for (const FormulaKind k : {FormulaKind::General, FormulaKind::Multiple, FormulaKind::Warping})
            f->fake().reply("users", listOption(k), ::page(k, 0, 2));
        f->fake().reply("users", "getModulePermissions",
                        {{"status", 1}, {"arrFormulaModulesPermission", QJsonArray{permission("0", "0", "0", "0")}}});
        f->open(new MainListingActivity);
        auto *hub = qobject_cast<MainListingActivity *>(f->top());
        QVERIFY(hub);
        QVERIFY(f->fake().waitForRequest("getModulePermissions"));
        // The hub opens on tab 0, so only Ctrl+Shift+G needs a real move, to tab 1. For the others
        // a step back from the first page must not reach their tab, which the next line checks; if
        // it wrapped round to tab 3, the W case would fail there.
        hub->swipe(tab == 0 ? 1 : -1); // away from the page the key leads to
        QVERIFY(!find<QPushButton>(QStringLiteral("tab_%1").arg(tab))->isChecked());
        core::KeyEvent e;
        e.key = Qt::Key(key);
        e.modifiers = Qt::ControlModifier | Qt::ShiftModifier;
        e.focus = hub;
        QVERIFY(core::HardwareKeyboard::instance().dispatch(e));
        QTRY_VERIFY(find<QPushButton>(QStringLiteral("tab_%1").arg(tab))->isChecked());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(find<QPushButton>(QStringLiteral("tab_%1").arg(i))->isChecked(), i == tab);
    }
};

// Provides main() with a QApplication and runs the slots above. The class is declared in a source
// file and not in a header, so the code that moc generates for its Q_OBJECT has to be included
// after it.
QTEST_MAIN(tst_FormulaListings)
#include "tst_FormulaListings.moc"
