// The paged lists at scale, each in the client's window signed in against the in-process loopback
// service:
// - one reply of 10,000 rows (the multiple-yarn formula listing) from the request to the rows
//   painted, next to a bare QListView that decodes the same bytes into 10,000 plain rows and paints
//   them;
// - the resident memory of that listing with 10,000 rows, next to the same listing empty (each a
//   process of its own, so that the figures start from the same heap);
// - the append of page 50 against the append of page 1, for a plain listing (the formulas, ten
//   to a page), a grouped one (book entries, five to a page under day headers) and a picker (the
//   parties), each page asked for as a reader asks: by scrolling to the end; the two pages of a
//   pair are timed one right after the other.
// For a profiler, "--rows-only" measures the 10,000-row figure alone, twice, and "--pages <formula|
// entries|parties>" takes one such pair once (pages 1 to 50 of one listing, page 1 of a second),
// each page one call of nextPage():
//   valgrind --tool=callgrind --dump-after='(anonymous namespace)::nextPage(*' vorna-bench-lists --pages parties
#include "BenchLine.h"
#include "ResidentMemory.h"

#include "core/ui/lists/PickerFrame.h"
#include "bookMasters/ChoosePartyActivity.h"
#include "books/BookEntriesListing.h"
#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "formula/FormulaListing.h"
#include "support/SignedIn.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <functional>

using testsupport::FakeReply;

namespace {

constexpr int kManyRows = 10000;
constexpr int kPages = 51; // page 0 to page 50
const char *const kFormulaOption = "getMultipleFormulaData";
const char *const kEntriesOption = "getAllBooksData";

QJsonArray allRights()
{
    return {QJsonObject{{"role_id", "1"},
                        {"module_id", "3"},
                        {"add_permission", "0"},
                        {"edit_permission", "0"},
                        {"delete_permission", "0"},
                        {"view_permission", "0"}}};
}

QByteArray formulaPage(int from, int count)
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i) {
        const QString n = QString::number(i);
        rows.append(QJsonObject{{"formulaId", QString("f" + n)},
                                {"name", QString("Formula " + n)},
                                {"machine_rpm", 1200},
                                {"sale_rate", "40.5"},
                                {"expected_profit", "8"},
                                {"profit_amount", "3"}});
    }
    const QJsonObject reply{
        {"status", 1}, {"message", "No formula found"}, {"arrData", rows}, {"arrPermissions", allRights()}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Book entries `from` on, newest first, three to a day: a page's first rows may join the last
// day of the page before.
QByteArray entriesPage(int from, int count)
{
    QJsonArray rows;
    const QDate first(2024, 12, 31);
    for (int i = from; i < from + count; ++i) {
        const QString day = first.addDays(-i / 3).toString(Qt::ISODate);
        rows.append(QJsonObject{{"bookId", QString::number(i)},
                                {"user_id", "42"},
                                {"amount", "100"},
                                {"entry_type", i % 2 ? "1" : "2"},
                                {"datetimefilter", day},
                                {"datetime", QString(day + " 14:30:15")},
                                {"party_name", "Mehta"},
                                {"party_id", "8"},
                                {"party_type", "1"},
                                {"payment_mode", "3"},
                                {"payment_mode_name", "UPI"},
                                {"tag_id", "4"},
                                {"unit_id", "11"},
                                {"unit_name", "Rs"},
                                {"created_on", QString(day + " 14:30:15")},
                                {"updated_on", QString(day + " 18:00:00")}});
    }
    const QJsonObject reply{
        {"status", 1},
        {"message", "No entries"},
        {"arrData", rows},
        {"arrPermissions", allRights()},
        {"arrNetBalance", QJsonArray{QJsonObject{{"totalIn", "500"}, {"totalOut", "200"}, {"netBalance", "300"}}}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Parties `from` on, with their type under the name: the rows of a picker.
QByteArray partiesPage(int from, int count)
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows.append(QJsonObject{{"partyId", i + 1},
                                {"name", QString("Party " + QString::number(i + 1))},
                                {"party_type_name", "Customer"},
                                {"mobile", ""}});
    const QJsonObject reply{{"status", 1}, {"message", "No party found"}, {"arrData", rows}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

FakeReply json(const QByteArray &bytes)
{
    return FakeReply::raw(bytes, 200, "application/json");
}

// How long runUntil waits: ten seconds, ten minutes under a profiler ("--rows-only", "--pages").
int g_patienceMs = 10000;

// Runs the event loop until `done` holds (checked at every turn), at most g_patienceMs.
void runUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer check;
    check.setInterval(0);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(g_patienceMs, &loop, [] { qFatal("the list did not come"); });
    check.start();
    if (!done())
        loop.exec();
}

// The client's window with `listing` over a home page.
std::unique_ptr<testsupport::AppFixture> openClient()
{
    auto f = testsupport::signedIn(QStringLiteral("9"));
    f->open(new core::ui::PlaceholderPage(QStringLiteral("Home")));
    f->app().window()->resize(900, 700);
    return f;
}

// The 10,000-row reply, from the request to the rows painted.
double manyRows(testsupport::AppFixture &f, formula::FormulaListing *listing)
{
    // The rows follow their reply's rights at once, in the same turn.
    bool replied = false;
    const auto c =
        QObject::connect(listing, &formula::FormulaListing::permissionsChanged, listing, [&] { replied = true; });
    QElapsedTimer t;
    t.start();
    listing->reload();
    runUntil([&] { return replied && listing->listView()->rowCount() == kManyRows; });
    f.app().window()->repaint();
    QObject::disconnect(c);
    return t.nsecsElapsed() / 1e6;
}

// A bare QListView: the same bytes decoded into plain rows, shown and painted.
double bareRows(QListView &view, QStringListModel &model, const QByteArray &bytes)
{
    QElapsedTimer t;
    t.start();
    const QJsonArray rows = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("arrData")).toArray();
    QStringList names;
    names.reserve(rows.size());
    for (const QJsonValue &row : rows)
        names << row.toObject().value(QStringLiteral("name")).toString();
    model.setStringList(names);
    view.repaint();
    const double ms = t.nsecsElapsed() / 1e6;
    model.setStringList({});
    view.repaint();
    return ms;
}

// One process's resident memory: the formula listing empty, or with 10,000 rows.
int residentChild(bool full)
{
    auto f = openClient();
    const QByteArray many = formulaPage(0, kManyRows);
    f->fake().script(QStringLiteral("users"), QLatin1String(kFormulaOption), json(full ? many : formulaPage(0, 0)));
    auto *listing = new formula::FormulaListing(formula::FormulaKind::Multiple);
    f->nav()->push(listing);
    runUntil(
        [&] { return listing->listView()->received() && listing->listView()->rowCount() == (full ? kManyRows : 0); });
    f->app().window()->repaint();
    bench::printResidentAfterSettling();
    return QApplication::exec();
}

double residentOf(bool full)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {full ? QStringLiteral("--full") : QStringLiteral("--empty")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("the resident memory run failed");
    return p.readAllStandardOutput().trimmed().toDouble();
}

// Scrolls `view` to its end as a reader does, in two steps: to just short of the end, where the
// rows held so far come into view and are built (and the rows far above are let go and deleted),
// and on to the end, which asks for the next page. The time from that last step until `pageRows`
// more rows are held and painted: the page's append alone. (Timed from the first step, every page
// but the first would also count the rows of the page before that scroll into view and the rows
// that scroll far out of it; the first page's rows were all built with the list, and none is far.)
Q_NEVER_INLINE double nextPage(testsupport::AppFixture &f, core::ui::PagedListView *view,
                               const std::function<int()> &rowsHeld, int pageRows)
{
    const int before = rowsHeld();
    QScrollBar *bar = view->scrollArea()->verticalScrollBar();
    bar->setValue(std::max(0, bar->maximum() - core::ui::PagedListView::nearEnd - 1));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.app().window()->repaint();
    QElapsedTimer t;
    t.start();
    bar->setValue(bar->maximum());
    runUntil([&] { return rowsHeld() >= before + pageRows && !view->isLoadingMore(); });
    f.app().window()->repaint();
    return t.nsecsElapsed() / 1e6;
}

// A listing on top of the window, with its first page held, and how many rows it holds.
struct OpenListing
{
    QWidget *screen = nullptr;
    core::ui::PagedListView *view = nullptr;
    std::function<int()> held;
};

// How a listing is paged: its request's option, its pages' replies, its page size and the screen.
template <class Listing>
struct Paging
{
    const char *option;
    std::function<QByteArray(int, int)> page;
    int pageSize;
    std::function<Listing *()> make;
};

template <class Listing>
OpenListing openListing(testsupport::AppFixture &f, const Paging<Listing> &paging)
{
    f.fake().clearScripts();
    f.fake().script(QStringLiteral("users"), QLatin1String(paging.option), json(paging.page(0, paging.pageSize)));
    Listing *listing = paging.make();
    f.nav()->push(listing);
    OpenListing open{listing, listing->template findChild<core::ui::PagedListView *>(),
                     [listing] { return int(listing->rows().size()); }};
    runUntil([&] { return open.held() == paging.pageSize; });
    return open;
}

// Page `p` of an open listing, asked for by scrolling to the end: its time.
template <class Listing>
double timePage(testsupport::AppFixture &f, const OpenListing &listing, const Paging<Listing> &paging, int p)
{
    f.fake().clearScripts();
    f.fake().script(QStringLiteral("users"), QLatin1String(paging.option),
                    json(paging.page(p * paging.pageSize, paging.pageSize)));
    return nextPage(f, listing.view, listing.held, paging.pageSize);
}

void closeListing(testsupport::AppFixture &f, const OpenListing &listing)
{
    f.nav()->close(listing.screen);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The times of page 1 and page 50, each asked for by scrolling to the end. A listing is paged
// through to page 49; page 50 of it and page 1 of a fresh listing opened over it are timed one
// right after the other, in the order `fiftiethFirst` says, so that both meet the machine at the
// same speed (timed two seconds apart, at either end of one listing's paging, they read apart by
// as much as half).
struct PageTimes
{
    double first = 0;
    double fiftieth = 0;
};

template <class Listing>
PageTimes pageThrough(testsupport::AppFixture &f, const Paging<Listing> &paging, bool fiftiethFirst)
{
    const OpenListing deep = openListing(f, paging);
    for (int p = 1; p < kPages - 1; ++p)
        timePage(f, deep, paging, p);
    PageTimes times;
    if (fiftiethFirst)
        times.fiftieth = timePage(f, deep, paging, kPages - 1);
    const OpenListing fresh = openListing(f, paging);
    times.first = timePage(f, fresh, paging, 1);
    closeListing(f, fresh);
    if (!fiftiethFirst)
        times.fiftieth = timePage(f, deep, paging, kPages - 1);
    closeListing(f, deep);
    return times;
}

// The listing "--pages" names; empty: every listing, measured as usual.
QString g_pagesOnly;

template <class Listing>
void pageLine(testsupport::AppFixture &f, const QString &what, const QString &name, const Paging<Listing> &paging)
{
    if (!g_pagesOnly.isEmpty()) {
        if (g_pagesOnly == name)
            pageThrough(f, paging, false);
        return;
    }
    std::vector<double> first, fiftieth, ratios;
    pageThrough(f, paging, false); // warm-up
    for (int i = 0; i < 8; ++i) {
        const PageTimes t = pageThrough(f, paging, i % 2 == 0);
        first.push_back(t.first);
        fiftieth.push_back(t.fiftieth);
        ratios.push_back(t.fiftieth / t.first);
    }
    bench::Line(what, QStringLiteral("ms"), QStringLiteral("ratio <= 1.1"))
        .print(bench::median(fiftieth), bench::median(first), bench::median(ratios));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.contains(QStringLiteral("--full")) || args.contains(QStringLiteral("--empty")))
        return residentChild(args.contains(QStringLiteral("--full")));
    const bool rowsOnly = args.contains(QStringLiteral("--rows-only"));
    if (const qsizetype at = args.indexOf(QStringLiteral("--pages")); at > 0)
        g_pagesOnly = args.value(at + 1);
    if (rowsOnly || !g_pagesOnly.isEmpty())
        g_patienceMs = 600000;

    if (g_pagesOnly.isEmpty()) {
        auto f = openClient();
        const QByteArray many = formulaPage(0, kManyRows);
        f->fake().script(QStringLiteral("users"), QLatin1String(kFormulaOption), json(many));
        auto *listing = new formula::FormulaListing(formula::FormulaKind::Multiple);
        f->nav()->push(listing);
        runUntil([&] { return listing->listView()->rowCount() == kManyRows; });

        QWidget bareWindow;
        bareWindow.resize(900, 700);
        QListView bare(&bareWindow);
        bare.resize(900, 700);
        QStringListModel model;
        bare.setModel(&model);
        bareWindow.show();
        QApplication::processEvents();
        bench::Line(QStringLiteral("10,000-row reply to rows painted (formula listing)"), QStringLiteral("ms"),
                    QStringLiteral("ratio <= 1, < 500 ms"))
            .run(
                rowsOnly ? 2 : 11, [&] { return manyRows(*f, listing); }, [&] { return bareRows(bare, model, many); });
    }
    if (rowsOnly)
        return 0;

    if (g_pagesOnly.isEmpty())
        bench::Line(QStringLiteral("resident memory, 10,000 rows against the empty listing"), QStringLiteral("MB"),
                    QStringLiteral("<= floor + 12 MB"))
            .run(
                3, [] { return residentOf(true); }, [] { return residentOf(false); });

    auto f = openClient();
    pageLine(*f, QStringLiteral("page 50's append against page 1's, formula listing"), QStringLiteral("formula"),
             Paging<formula::FormulaListing>{kFormulaOption, formulaPage, formula::FormulaListing::pageSize, [] {
                                                 return new formula::FormulaListing(formula::FormulaKind::Multiple);
                                             }});
    pageLine(*f, QStringLiteral("page 50's append against page 1's, book entries by day"), QStringLiteral("entries"),
             Paging<books::BookEntriesListing>{kEntriesOption, entriesPage, 5, [] {
                                                   return new books::BookEntriesListing(QStringLiteral("7"),
                                                                                        QStringLiteral("Shop Cash"));
                                               }});
    // A picker asks for more only when the reader scrolls to its end: a short window, so that
    // one page of ten rows scrolls.
    f->app().window()->resize(900, 300);
    pageLine(*f, QStringLiteral("page 50's append against page 1's, party picker"), QStringLiteral("parties"),
             Paging<bookMasters::ChoosePartyActivity>{
                 "getPartyListing", partiesPage, core::ui::pickerFrame::kPageSize,
                 [] { return new bookMasters::ChoosePartyActivity({}, QStringLiteral("7"), QString()); }});
    return 0;
}
