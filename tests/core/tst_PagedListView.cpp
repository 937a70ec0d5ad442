#include "core/api/Constant.h"
#include "core/api/ListReload.h"
#include "core/api/ResponseEnvelope.h"
#include "core/app/Durations.h"
#include "core/nav/Navigator.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/lists/PagedListView.h"
#include "support/FakeService.h"
#include "support/ShownRows.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest>

using core::ui::PagedListView;
using Listing = core::ui::PagedListing<int>;
using testsupport::FakeReply;
Q_DECLARE_METATYPE(core::ui::PageOrigin)
Q_DECLARE_METATYPE(core::ui::PageLoader)

namespace {

constexpr int kPage = 3;
constexpr int kRowHeight = 80;

QWidget *rowWidget(int value, int index)
{
    auto *label = new QLabel(QString::number(value));
    label->setObjectName(QStringLiteral("row_%1").arg(index));
    label->setFixedHeight(kRowHeight);
    return label;
}

QList<int> rows(int from, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << from + i;
    return out;
}

// One page of a listing as a reply model: the numbers of the rows under "arrData".
struct PageModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "PageModel";
    QList<int> numbers;
    void fromMap(const QJsonObject &o)
    {
        readEnvelope(o);
        for (const QJsonObject &row : arrData)
            numbers << core::json::readInt(row, QStringLiteral("n"));
    }
};

QJsonObject pageReply(int from, int count)
{
    QJsonArray data;
    for (int i = 0; i < count; ++i)
        data.append(QJsonObject{{"n", from + i}});
    return QJsonObject{{"status", 1}, {"message", "No rows"}, {"arrData", data}};
}

// A list of `height` pixels whose page requests are only recorded.
struct Bench
{
    QWidget window;
    PagedListView *view;
    QList<Listing::Request> asked;
    std::unique_ptr<Listing> listing;

    explicit Bench(int height = 200)
    {
        window.resize(300, height);
        view = new PagedListView(&window);
        view->resize(300, height);
        view->setEmptyText(QStringLiteral("Nothing yet"));
        listing = std::make_unique<Listing>(view, kPage, rowWidget, [this](const Listing::Request &r) { asked << r; });
        window.show();
    }
    QStringList pages() const
    {
        QStringList out;
        for (const auto &r : asked)
            out << QString::number(r.page);
        return out;
    }
    bool loaderRowShown() const { return view->findChild<QProgressBar *>("loaderRow")->isVisibleTo(view); }
    bool emptyShown() const { return view->findChild<QLabel *>("emptyText")->isVisibleTo(view); }
    QScrollBar *bar() const { return view->scrollArea()->verticalScrollBar(); }
};

// A page of `count` rows from `from` on, as the listing asks for it next.
void answer(Bench &b, int from, int count)
{
    QVERIFY(b.listing->apply(b.asked.last(), rows(from, count)));
}

// The first item shown and how far its top is above the list's top.
QPair<int, int> firstShown(PagedListView *view)
{
    const int value = view->scrollArea()->verticalScrollBar()->value();
    for (int i = 0; i < view->rowCount(); ++i) {
        QWidget *w = view->rowAt(i);
        if (w && w->geometry().bottom() >= 0)
            return {i, -w->y()};
    }
    return {-1, value};
}

// Gathers rows under a header per ten (0-9, 10-19, ...), with a count line on top.
QList<core::ui::ListItem> byTens(const QList<int> &values, int *built)
{
    QList<core::ui::ListItem> out;
    out.append({[built, n = values.size()] {
                    ++*built;
                    auto *l = new QLabel(QStringLiteral("%1 rows").arg(n));
                    l->setObjectName(QStringLiteral("count"));
                    return l;
                },
                QStringLiteral("count:%1").arg(values.size())});
    int ten = -1;
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i) / 10 != ten) {
            ten = values.at(i) / 10;
            out.append({[built, ten] {
                            ++*built;
                            auto *l = new QLabel(QStringLiteral("Tens %1").arg(ten));
                            l->setObjectName(QStringLiteral("tens_%1").arg(ten));
                            l->setFixedHeight(30);
                            return l;
                        },
                        QStringLiteral("tens:%1").arg(ten)});
        }
        out.append({[built, i, v = values.at(i)] {
                        ++*built;
                        return rowWidget(v, i);
                    },
                    QStringLiteral("row:%1").arg(i), i});
    }
    return out;
}

} // namespace

class tst_PagedListView : public QObject
{
    Q_OBJECT
    std::unique_ptr<testsupport::TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<testsupport::TestEnv>(); }
    void cleanup() { env.reset(); }

    // Each step acts on the listing; the last request asked is the one answered.
    void rules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("pages"); // the pages asked for, in order
        QTest::addColumn<int>("rowCount");  // rows the view shows
        QTest::addColumn<bool>("loaderRow");
        QTest::addColumn<bool>("emptyText");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("first page") << QStringList{"reload", "full"} << "0" << 3 << false << false << true;
        QTest::newRow("end asks next page with loader row")
            << QStringList{"reload", "full", "end"} << "0,1" << 3 << true << false << true;
        QTest::newRow("next page appended")
            << QStringList{"reload", "full", "end", "full"} << "0,1" << 6 << false << false << true;
        QTest::newRow("nothing more while a page is out")
            << QStringList{"reload", "full", "end", "end"} << "0,1" << 3 << true << false << true;
        QTest::newRow("short page ends paging")
            << QStringList{"reload", "full", "end", "short", "end"} << "0,1" << 4 << false << false << false;
        QTest::newRow("empty page ends paging")
            << QStringList{"reload", "full", "end", "empty", "end"} << "0,1" << 3 << false << false << false;
        QTest::newRow("empty first page shows the text")
            << QStringList{"reload", "empty", "end"} << "0" << 0 << false << true << false;
        QTest::newRow("failed page asked again")
            << QStringList{"reload", "full", "end", "fail", "end"} << "0,1,1" << 3 << true << false << true;
        QTest::newRow("failed page then it comes")
            << QStringList{"reload", "full", "end", "fail", "end", "full"} << "0,1,1" << 6 << false << false << true;
        QTest::newRow("failed first page shows the text")
            << QStringList{"reload", "fail"} << "0" << 0 << false << true << true;
        QTest::newRow("failed first page asked again")
            << QStringList{"reload", "fail", "end"} << "0,0" << 0 << false << false << true;
        QTest::newRow("refresh replaces the rows") << QStringList{"reload", "full", "end", "full", "refresh", "short"}
                                                   << "0,1,0" << 1 << false << false << false;
        QTest::newRow("refresh reopens ended paging")
            << QStringList{"reload", "short", "refresh", "full", "end"} << "0,0,1" << 3 << true << false << true;
        QTest::newRow("refresh drops the page out")
            << QStringList{"reload", "full", "end", "refresh"} << "0,1,0" << 3 << false << false << true;
        QTest::newRow("stale page after refresh dropped")
            << QStringList{"reload", "full", "end", "refresh", "stale", "full"} << "0,1,0" << 3 << false << false
            << true;
        QTest::newRow("stale failure changes nothing")
            << QStringList{"reload", "full", "end", "refresh", "staleFail", "end"} << "0,1,0" << 3 << false << false
            << true;
    }
    void rules()
    {
        QFETCH(QStringList, steps);
        Bench b;
        for (const QString &s : steps) {
            const Listing::Request current = b.asked.isEmpty() ? Listing::Request{} : b.asked.last();
            if (s == "reload")
                b.listing->reload();
            else if (s == "end")
                Q_EMIT b.view->endReached();
            else if (s == "refresh") {
                const int before = int(b.asked.size());
                b.view->pullToRefresh();
                QVERIFY(b.view->findChild<QProgressBar *>("refreshIndicator")->isVisibleTo(b.view));
                QTRY_COMPARE(int(b.asked.size()), before + 1);
                QVERIFY(!b.view->findChild<QProgressBar *>("refreshIndicator")->isVisibleTo(b.view));
            } else if (s == "full")
                QVERIFY(b.listing->apply(current, rows(current.page * kPage, kPage)));
            else if (s == "short")
                QVERIFY(b.listing->apply(current, rows(current.page * kPage, 1)));
            else if (s == "empty")
                QVERIFY(b.listing->apply(current, {}));
            else if (s == "fail")
                QVERIFY(b.listing->fail(current));
            else if (s == "stale")
                QVERIFY(!b.listing->apply(b.asked.at(b.asked.size() - 2), rows(100, kPage)));
            else if (s == "staleFail")
                QVERIFY(!b.listing->fail(b.asked.at(b.asked.size() - 2)));
        }
        QCoreApplication::processEvents(); // the check whether the rows fill the list
        QTEST(b.pages().join(','), "pages");
        QTEST(b.view->rowCount(), "rowCount");
        QTEST(b.loaderRowShown(), "loaderRow");
        QTEST(b.emptyShown(), "emptyText");
        QTEST(b.listing->list().hasMore(), "hasMore");
        // The view shows exactly the listing's rows, in order.
        for (int i = 0; i < b.view->rowCount(); ++i)
            QCOMPARE(qobject_cast<QLabel *>(testsupport::shownRow(b.view, i))->text(),
                     QString::number(b.listing->rows().at(i)));
    }

    // Only the rows in and near the shown part have widgets, however many the list holds; the
    // others are built when the list comes to them, and let go again when it has moved far away.
    void buildsOnlyWhatIsNearTheView()
    {
        Bench b;
        b.listing.reset();
        Listing big(b.view, 5000, rowWidget, [&](const Listing::Request &r) { b.asked << r; });
        big.reload();
        QVERIFY(big.apply(b.asked.last(), rows(0, 5000)));
        QCOMPARE(b.view->rowCount(), 5000);
        const QList<int> built = b.view->builtRows();
        QVERIFY2(built.size() < 30, qPrintable(QString::number(built.size())));
        QCOMPARE(built.first(), 0);
        QVERIFY(!b.view->rowAt(4999));
        QCOMPARE(b.bar()->maximum(), 5000 * (kRowHeight + 1) - b.view->scrollArea()->viewport()->height());
        // The list at its end: the last rows are built, the first ones are gone.
        b.bar()->setValue(b.bar()->maximum());
        QVERIFY(b.view->rowAt(4999));
        QCOMPARE(qobject_cast<QLabel *>(b.view->rowAt(4999))->text(), QStringLiteral("4999"));
        QVERIFY(!b.view->rowAt(0));
        QVERIFY(b.view->builtRows().size() < 30);
        QTRY_VERIFY(!b.view->findChild<QLabel *>("row_0"));
        // A row asked for is brought into view.
        QWidget *row = testsupport::shownRow(b.view, 2500);
        QVERIFY(row);
        QCOMPARE(row->objectName(), QStringLiteral("row_2500"));
        QVERIFY(row->isVisible());
        QVERIFY(b.view->scrollArea()->viewport()->rect().contains(row->geometry()));
    }

    // A later page is added under the shown rows: their widgets stay as they are, and so does
    // the first row the reader sees, wherever the list was scrolled to. The first page of a
    // refresh replaces the rows and shows them from the top.
    void laterPagesKeepTheReadersPlace_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::newRow("one item per row") << false;
        QTest::newRow("rows under headers") << true;
    }
    void laterPagesKeepTheReadersPlace()
    {
        QFETCH(bool, grouped);
        Bench b;
        b.listing.reset();
        Listing paged(b.view, 5, rowWidget, [&](const Listing::Request &r) { b.asked << r; });
        int built = 0;
        if (grouped)
            paged.setLayout([&built](const QList<int> &values) { return byTens(values, &built); });
        paged.reload();
        QVERIFY(paged.apply(b.asked.last(), rows(0, 5)));
        for (int from = 5; from < 15; from += 5) {
            paged.next();
            QVERIFY(paged.apply(b.asked.last(), rows(from, 5)));
        }
        b.bar()->setValue(b.bar()->maximum() / 2 + 7);
        const QPair<int, int> before = firstShown(b.view);
        QVERIFY(before.first > 0);
        QList<QPair<QPointer<QWidget>, QString>> shownWidgets;
        for (int i : b.view->builtRows())
            shownWidgets.append({b.view->rowAt(i), b.view->rowAt(i)->objectName()});
        const QPointer<QWidget> lastHeader = grouped ? b.view->findChild<QWidget *>("tens_1") : nullptr;
        const int builtBefore = built;

        paged.next();
        QVERIFY(paged.apply(b.asked.last(), rows(15, 5)));
        QCoreApplication::processEvents();
        QCOMPARE(firstShown(b.view), before);
        for (const auto &[w, name] : shownWidgets) {
            if (grouped && name == QLatin1String("count"))
                continue; // the count line tells the new number
            QVERIFY(w);
            QVERIFY(w->isVisible());
        }
        if (grouped) {
            // Rows 15 to 19 join the last header's group: no new header, and only the new rows and
            // the count line were built.
            QCOMPARE(b.view->rowCount(), 1 + 2 + 20);
            QCOMPARE(b.view->findChild<QWidget *>("tens_1"), lastHeader.data());
            QVERIFY2(built - builtBefore <= 5 + 1, qPrintable(QString::number(built - builtBefore)));
        } else {
            QCOMPARE(b.view->rowCount(), 20);
        }

        // A refresh: page 0 replaces the rows, and the list shows from its top.
        paged.refresh();
        QVERIFY(paged.apply(b.asked.last(), rows(100, 5)));
        QCOMPARE(b.bar()->value(), 0);
        QCOMPARE(b.view->rowCount(), grouped ? 1 + 1 + 5 : 5);
        QCOMPARE(qobject_cast<QLabel *>(testsupport::shownRow(b.view, grouped ? 2 : 0))->text(), QStringLiteral("100"));
        // The rows let go are out of reach at once: under a row's name only its new widget is found.
        const QList<QLabel *> named = b.view->findChildren<QLabel *>(QStringLiteral("row_0"));
        QCOMPARE(named.size(), 1);
        QCOMPARE(named.first()->text(), QStringLiteral("100"));
    }

    // A deleted record leaves the rows around it where they are.
    void removingARowKeepsThePlace()
    {
        Bench b(300);
        b.listing.reset();
        Listing paged(b.view, 40, rowWidget, [&](const Listing::Request &r) { b.asked << r; });
        paged.reload();
        QVERIFY(paged.apply(b.asked.last(), rows(0, 40)));
        testsupport::shownRow(b.view, 30);
        const int value = b.bar()->value();
        QVERIFY(value > 0);
        QCOMPARE(paged.removeRows([](int v) { return v == 35; }), 1);
        QCOMPARE(b.bar()->value(), value);
        QCOMPARE(b.view->rowCount(), 39);
        QCOMPARE(qobject_cast<QLabel *>(testsupport::shownRow(b.view, 35))->text(), QStringLiteral("36"));
    }

    // A row whose size changes moves the rows under it.
    void aRowThatGrowsMovesTheOnesBelow()
    {
        Bench b(400);
        b.listing->reload();
        answer(b, 0, kPage);
        QWidget *first = b.view->rowAt(0);
        QWidget *second = b.view->rowAt(1);
        QCOMPARE(second->y(), kRowHeight + 1);
        first->setFixedHeight(150);
        QTRY_COMPARE(second->y(), 151);
        QCOMPARE(first->height(), 150);
    }

    // The helper taps a row the way a reader does: scrolled into view, then clicked.
    void tapsARowOutOfView()
    {
        Bench b;
        b.listing.reset();
        int tapped = -1;
        Listing paged(
            b.view, 50,
            [&](int value, int index) {
                auto *button = new QPushButton(QString::number(value));
                button->setObjectName(QStringLiteral("button_%1").arg(index));
                QObject::connect(button, &QPushButton::clicked, [&tapped, index] { tapped = index; });
                return button;
            },
            [&](const Listing::Request &r) { b.asked << r; });
        paged.reload();
        QVERIFY(paged.apply(b.asked.last(), rows(0, 50)));
        QVERIFY(!b.view->findChild<QPushButton *>("button_45"));
        QVERIFY(testsupport::tapInRow(b.view, "button_45"));
        QCOMPARE(tapped, 45);
        QVERIFY(testsupport::rowChild<QPushButton>(b.view, "button_3"));
        QVERIFY(testsupport::tapRow(b.view, 3));
        QCOMPARE(tapped, 3);
        QVERIFY(!testsupport::rowChild<QPushButton>(b.view, "button_50"));
    }

    // A one-line empty text is cut with an ellipsis to the list's width, again at every resize;
    // the text asked for stays whole. By default the text wraps whole.
    void oneLineEmptyTextIsCutToTheWidth()
    {
        Bench b;
        const QString text = QStringLiteral("No entries were found for the chosen filter. ").repeated(6);
        auto *label = b.view->findChild<QLabel *>("emptyText");
        b.view->setEmptyText(text);
        QCOMPARE(label->text(), text);
        QVERIFY(label->wordWrap());
        b.view->setEmptyTextOneLine(true);
        QVERIFY(!label->wordWrap());
        QCOMPARE(b.view->emptyText(), text);
        const QString narrow = label->text();
        QVERIFY2(narrow.endsWith(QChar(0x2026)), qPrintable(narrow));
        QVERIFY(text.startsWith(narrow.chopped(1)));
        QVERIFY(label->fontMetrics().horizontalAdvance(narrow) <= b.view->scrollArea()->viewport()->width());
        b.window.resize(900, 200);
        b.view->resize(900, 200);
        QTRY_VERIFY(label->text().size() > narrow.size());
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        b.view->setEmptyText(QStringLiteral("Nothing yet"));
        QCOMPARE(label->text(), QStringLiteral("Nothing yet"));
        b.view->setEmptyText(text);
        b.view->setEmptyTextOneLine(false);
        QCOMPARE(label->text(), text);
    }

    // Items wider than the list are laid out at their share of the window and scroll sideways
    // all together, which asks for no page; a list without items has nothing to scroll sideways
    // to, and its empty text stays in the part shown.
    void itemsWiderThanTheListScrollSideways()
    {
        Bench b;
        b.view->setRowWidthShare(2.5);
        QScrollBar *sideways = b.view->scrollArea()->horizontalScrollBar();
        QWidget *port = b.view->scrollArea()->viewport();
        b.listing->reload();
        QVERIFY(b.listing->apply(b.asked.last(), rows(0, kPage)));
        QTRY_COMPARE(sideways->maximum(), 750 - port->width());
        QCOMPARE(b.view->rowAt(0)->width(), 750);
        sideways->setValue(sideways->maximum());
        const QList<int> built = b.view->builtRows();
        QCOMPARE(built.size(), kPage);
        for (int i : built)
            QCOMPARE(b.view->rowAt(i)->x(), port->width() - 750);
        QCOMPARE(b.pages(), QStringList{"0"});
        b.listing->reload();
        QVERIFY(b.listing->apply(b.asked.last(), {}));
        QTRY_COMPARE(sideways->maximum(), 0);
        QVERIFY(b.emptyShown());
        QCOMPARE(b.view->findChild<QLabel *>("emptyText")->geometry(), port->rect());
    }

    // The room for the floating buttons: the rows end that far short of the list's right edge
    // and nothing scrolls sideways, while the empty text keeps the list's width.
    void rowsEndShortOfTheFloatingButtons()
    {
        Bench b;
        b.view->setFloatingRoom(72);
        QWidget *port = b.view->scrollArea()->viewport();
        b.listing->reload();
        QVERIFY(b.listing->apply(b.asked.last(), rows(0, kPage)));
        QTRY_COMPARE(b.view->rowAt(0)->width(), port->width() - 72);
        for (int i : b.view->builtRows()) {
            QCOMPARE(b.view->rowAt(i)->x(), 0);
            QCOMPARE(b.view->rowAt(i)->width(), port->width() - 72);
        }
        QCOMPARE(b.view->scrollArea()->horizontalScrollBar()->maximum(), 0);
        b.view->setFloatingRoom(0);
        QTRY_COMPARE(b.view->rowAt(0)->width(), port->width());
        b.view->setFloatingRoom(72);
        b.listing->reload();
        QVERIFY(b.listing->apply(b.asked.last(), {}));
        QVERIFY(b.emptyShown());
        QCOMPARE(b.view->findChild<QLabel *>("emptyText")->geometry(), port->rect());
    }

    void scrollingToTheEndAsksForMore()
    {
        Bench b;
        b.listing->reload();
        b.listing->apply(b.asked.last(), rows(0, kPage));
        QTRY_VERIFY(b.bar()->maximum() > 0);
        QCOMPARE(b.pages(), QStringList{"0"});
        b.bar()->setValue(b.bar()->maximum() - PagedListView::nearEnd - 1);
        QCOMPARE(b.pages(), QStringList{"0"});
        b.bar()->setValue(b.bar()->maximum());
        QCOMPARE(b.pages(), (QStringList{"0", "1"}));
        // The page fails once the loading row is placed: the row going away shortens the list
        // under the reader at its end, which asks for nothing; scrolling away and back asks again.
        QTRY_VERIFY(b.loaderRowShown());
        QCoreApplication::processEvents(); // the placed row's check runs from the event loop; the page fails after it
        b.listing->fail(b.asked.last());
        QTest::qWait(20); // a page would be asked for now; nothing else shows that none was
        QCOMPARE(b.pages(), (QStringList{"0", "1"}));
        b.bar()->setValue(b.bar()->maximum() - PagedListView::nearEnd - 1);
        b.bar()->setValue(b.bar()->maximum());
        QCOMPARE(b.pages(), (QStringList{"0", "1", "1"}));
        // It fails again; turning the wheel on at the end asks for it again.
        QCoreApplication::processEvents(); // the placed row's check runs from the event loop; the page fails after it
        b.listing->fail(b.asked.last());
        QTest::qWait(20); // a page would be asked for now; nothing else shows that none was
        QCOMPARE(b.pages(), (QStringList{"0", "1", "1"}));
        QWheelEvent down(QPointF(10, 10), b.view->scrollArea()->viewport()->mapToGlobal(QPointF(10, 10)), {}, {0, -120},
                         Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(b.view->scrollArea()->viewport(), &down);
        QCOMPARE(b.pages(), (QStringList{"0", "1", "1", "1"}));
        // Once: the turns that follow while it is on its way, and after it failed again, ask for
        // it only once more.
        QCoreApplication::sendEvent(b.view->scrollArea()->viewport(), &down);
        QCOMPARE(b.pages(), (QStringList{"0", "1", "1", "1"}));
        QCoreApplication::processEvents(); // the placed row's check runs from the event loop; the page fails after it
        b.listing->fail(b.asked.last());
        QCoreApplication::sendEvent(b.view->scrollArea()->viewport(), &down);
        QCoreApplication::sendEvent(b.view->scrollArea()->viewport(), &down);
        QCOMPARE(b.pages(), (QStringList{"0", "1", "1", "1", "1"}));
    }

    void wheelUpAtTheTopRefreshes()
    {
        Bench b;
        b.listing->reload();
        b.listing->apply(b.asked.last(), rows(0, kPage));
        QTRY_VERIFY(b.bar()->maximum() > 0);
        QWheelEvent up(QPointF(10, 10), b.view->scrollArea()->viewport()->mapToGlobal(QPointF(10, 10)), {}, {0, 120},
                       Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(b.view->scrollArea()->viewport(), &up);
        QVERIFY(b.view->isRefreshing());
        QCoreApplication::sendEvent(b.view->scrollArea()->viewport(), &up); // a second pull while waiting
        QCOMPARE(b.pages(), QStringList{"0"});
        QTRY_COMPARE(b.pages(), (QStringList{"0", "0"}));
        // the pull is timed: three times its time passes and still no third page
        QTest::qWait(core::Durations::ms(core::Durations::pullToRefresh) * 3);
        QCOMPARE(b.pages(), (QStringList{"0", "0"}));
    }

    // The refresh waits its pause: with real time, nothing is asked for at once.
    void refreshWaitsItsPause()
    {
        core::Durations::setScale(0.05);
        Bench b;
        b.listing->reload();
        b.view->pullToRefresh();
        // the pull is timed: halfway through it, nothing is asked for yet
        QTest::qWait(core::Durations::ms(core::Durations::pullToRefresh) / 2);
        QCOMPARE(b.pages(), QStringList{"0"});
        QTRY_COMPARE(b.pages(), (QStringList{"0", "0"}));
    }

    // Rows that do not fill the list cannot be scrolled: the next page is asked for at once, until
    // a page ends the paging; the room under the rows is no row.
    void rowsThatDoNotFillAskForMore_data()
    {
        QTest::addColumn<int>("room");
        QTest::newRow("no room") << 0;
        QTest::newRow("room that overfills the list") << 900;
    }
    void rowsThatDoNotFillAskForMore()
    {
        QFETCH(int, room);
        Bench b(1000);
        b.view->setBottomSpace(room);
        b.listing->reload();
        b.listing->apply(b.asked.last(), rows(0, kPage));
        QTRY_COMPARE(b.pages(), (QStringList{"0", "1"}));
        b.listing->apply(b.asked.last(), rows(3, 1));
        QTest::qWait(20); // a page would be asked for now; nothing else shows that none was
        QCOMPARE(b.pages(), (QStringList{"0", "1"}));
        // A failed page is not asked for again by itself.
        b.listing->refresh();
        b.listing->fail(b.asked.last());
        QTest::qWait(20); // a page would be asked for now; nothing else shows that none was
        QCOMPARE(b.pages(), (QStringList{"0", "1", "0"}));
    }

    // What asked for a page travels with its request, and the search and filter in force with it.
    void originsTravelWithTheirRequests_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<core::ui::PageOrigin>("origin");
        QTest::addColumn<int>("page");
        QTest::newRow("opening") << "open" << core::ui::PageOrigin::Open << 0;
        QTest::newRow("end of the list") << "end" << core::ui::PageOrigin::Next << 1;
        QTest::newRow("pull") << "pull" << core::ui::PageOrigin::Pull << 0;
        QTest::newRow("lists asked to load again") << "listReload" << core::ui::PageOrigin::Pull << 0;
        QTest::newRow("after a delete") << "deleted" << core::ui::PageOrigin::Deleted << 0;
    }
    void originsTravelWithTheirRequests()
    {
        QFETCH(QString, step);
        Bench b;
        b.listing->reload(QStringLiteral("ab"), QStringLiteral("{}"));
        QVERIFY(b.listing->apply(b.asked.last(), rows(0, kPage)));
        if (step == "end")
            Q_EMIT b.view->endReached();
        else if (step == "pull")
            b.view->pullToRefresh();
        else if (step == "listReload")
            core::ListReload::requestAll();
        else if (step == "deleted")
            b.listing->refresh(core::ui::PageOrigin::Deleted);
        if (step != "open")
            QTRY_VERIFY(b.asked.size() >= 1 && b.asked.last().serial > 1);
        const Listing::Request &r = b.asked.last();
        QTEST(r.origin, "origin");
        QTEST(r.page, "page");
        QCOMPARE(r.search, QStringLiteral("ab"));
        QCOMPARE(r.filter, QStringLiteral("{}"));
    }

    // The listing's table says which origins show the loader; the others only take it down at
    // their end, whether the road's shared loader or the screen's own.
    void loaderByOrigin_data()
    {
        QTest::addColumn<core::ui::PageLoader>("table");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("ownLoader");
        QTest::addColumn<bool>("shown");
        const core::ui::PageLoader standard{};
        QTest::newRow("opening") << standard << "open" << false << true;
        QTest::newRow("next page") << standard << "end" << false << true;
        QTest::newRow("pull") << standard << "pull" << false << false;
        QTest::newRow("pull, own loader") << standard << "pull" << true << false;
        QTest::newRow("after a save") << standard << "edited" << false << true;
        QTest::newRow("after a delete") << standard << "deleted" << false << true;
        QTest::newRow("pull with the loader") << core::ui::PageLoader{.pull = true} << "pull" << false << true;
        QTest::newRow("next page without") << core::ui::PageLoader{.next = false} << "end" << false << false;
        QTest::newRow("next page without, own loader") << core::ui::PageLoader{.next = false} << "end" << true << false;
        QTest::newRow("opening without") << core::ui::PageLoader{.open = false} << "open" << false << false;
        QTest::newRow("delete without") << core::ui::PageLoader{.deleted = false} << "deleted" << true << false;
    }
    void loaderByOrigin()
    {
        QFETCH(core::ui::PageLoader, table);
        QFETCH(QString, step);
        QFETCH(bool, ownLoader);
        testsupport::FakeService fake;
        QVERIFY(fake.start());
        core::Constant::setBaseUrlForTests(fake.baseUrl());
        Bench b;
        QList<bool> own; // what the request did with the screen's own loader
        b.listing = std::make_unique<Listing>(b.view, kPage, rowWidget, [&](const Listing::Request &r) {
            core::FormBuilder form(QStringLiteral("PageRequestModel"));
            form.required("option", "getPage").required("page", QString::number(r.page));
            core::Road<PageModel> road;
            if (ownLoader)
                road.setLoading = [&own](bool on) { own << on; };
            core::ui::sendPage<PageModel, int>(
                *b.listing, &b.window, core::Constant::usersEndpoint(), form.build(), r,
                [](const PageModel &m) { return m.numbers; }, road);
        });
        b.listing->setLoader(table);
        if (step != "open") {
            fake.reply("users", "getPage", pageReply(0, kPage));
            b.listing->reload();
            QTRY_COMPARE(b.view->rowCount(), kPage);
            QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        }
        own.clear();
        fake.script("users", "getPage", FakeReply::held(pageReply(3, kPage)));
        const int sent = fake.count("getPage");
        if (step == "open")
            b.listing->reload();
        else if (step == "end")
            Q_EMIT b.view->endReached();
        else if (step == "pull")
            b.view->pullToRefresh();
        else if (step == "edited")
            b.listing->refresh(core::ui::PageOrigin::Edited);
        else if (step == "deleted")
            b.listing->refresh(core::ui::PageOrigin::Deleted);
        QVERIFY(fake.waitForRequest("getPage", sent + 1));
        QFETCH(bool, shown);
        if (ownLoader) {
            QCOMPARE(own, shown ? QList<bool>{true} : QList<bool>{});
            QVERIFY(!core::ui::LoaderController::instance().isLoading());
        } else {
            QCOMPARE(core::ui::LoaderController::instance().isLoading(), shown);
        }
        fake.answerHeld();
        QTRY_VERIFY(!b.listing->list().loading());
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        if (ownLoader)
            QCOMPARE(own, shown ? (QList<bool>{true, false}) : QList<bool>{false});
    }

    // Only while the last page was whole does the end of the list ask for more: neither the wheel
    // at the end nor a list the rows do not fill asks after a short page.
    void endAsksOnlyWhileMoreMayCome_data()
    {
        QTest::addColumn<int>("firstPage"); // rows of the first reply
        QTest::addColumn<int>("height");    // of the list
        QTest::addColumn<int>("asked");     // endReached by the reply, the way to the end and three wheel turns there
        QTest::newRow("whole page, rows fill the list") << kPage << 200 << 1;
        QTest::newRow("whole page, list too long for them") << kPage << 600 << 1;
        QTest::newRow("short page, rows fill the list") << 2 << 100 << 0;
        QTest::newRow("short page, list too long for them") << 2 << 600 << 0;
    }
    void endAsksOnlyWhileMoreMayCome()
    {
        QFETCH(int, firstPage);
        QFETCH(int, height);
        Bench b(height);
        QSignalSpy ends(b.view, &PagedListView::endReached);
        b.listing->reload();
        QVERIFY(b.listing->apply(b.asked.last(), rows(0, firstPage)));
        QCOMPARE(b.view->moreExpected(), firstPage == kPage);
        // The check whether the rows fill the list runs from the event loop: past it, the wheel
        // turns below count what it leaves to ask for.
        QCoreApplication::processEvents();
        QScrollBar *bar = b.bar();
        if (bar->maximum() > 0)
            bar->setValue(bar->maximum());
        for (int turn = 0; turn < 3; ++turn) {
            QWheelEvent down(QPointF(10, 10), b.view->scrollArea()->viewport()->mapToGlobal(QPointF(10, 10)), {},
                             {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(b.view->scrollArea()->viewport(), &down);
        }
        QTEST(int(ends.size()), "asked");
        // A reload may bring more again.
        b.listing->refresh();
        QVERIFY(b.view->moreExpected());
    }

    // Every exit of a page request over the road: the loader goes off, the loader row goes, and a
    // page that did not come is asked for again.
    void roadExits_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<bool>("askedAgain");
        QTest::addColumn<QString>("top"); // the route on top afterwards
        QTest::newRow("rows") << "rows" << 6 << false << "screen";
        QTest::newRow("status 0") << "status0" << 3 << true << "ShowInformation";
        QTest::newRow("status 2") << "status2" << 3 << true << "placeholder:Login";
        QTest::newRow("status 7") << "status7" << 3 << true << "screen";
        QTest::newRow("HTTP 500") << "http500" << 3 << true << "ErrorScreen";
        QTest::newRow("not JSON") << "html" << 3 << true << "ErrorScreen";
        QTest::newRow("offline") << "offline" << 3 << true << "NoInternetConformationDialog";
        QTest::newRow("refused form") << "refused" << 3 << true << "screen";
    }
    void roadExits()
    {
        QFETCH(QString, answer);
        core::Navigator::registerRoute("/loginActivity", [] {
            auto *w = new QWidget;
            w->setObjectName("placeholder:Login");
            return w;
        });
        testsupport::FakeService fake;
        QVERIFY(fake.start());
        core::Constant::setBaseUrlForTests(fake.baseUrl());
        QWidget window;
        window.resize(400, 300);
        auto *nav = new core::Navigator(&window);
        nav->resize(400, 300);
        auto *screen = new QWidget;
        screen->setObjectName("screen");
        QPointer<QWidget> alive(screen);
        auto *view = new PagedListView(screen);
        view->resize(400, 200);
        nav->push(screen);
        window.show();

        bool refuse = false;
        Listing listing(view, kPage, rowWidget, [&](const Listing::Request &r) {
            core::FormBuilder form(QStringLiteral("PageRequestModel"));
            form.required("option", "getPage").required("page", QString::number(r.page));
            if (refuse)
                form.required("searchText", QString());
            core::ui::sendPage<PageModel, int>(listing, screen, core::Constant::usersEndpoint(), form.build(), r,
                                               [](const PageModel &m) { return m.numbers; });
        });
        fake.reply("users", "getPage", pageReply(0, kPage));
        listing.reload();
        QTRY_COMPARE(view->rowCount(), kPage);

        if (answer == "rows")
            fake.reply("users", "getPage", pageReply(3, kPage));
        else if (answer == "status0")
            fake.reply("users", "getPage", {{"status", 0}, {"message", "Try later"}});
        else if (answer == "status2")
            fake.reply("users", "getPage", {{"status", 2}});
        else if (answer == "status7")
            fake.reply("users", "getPage", {{"status", 7}});
        else if (answer == "http500")
            fake.script("users", "getPage", FakeReply::raw("oops", 500));
        else if (answer == "html")
            fake.script("users", "getPage", FakeReply::raw("<html>"));
        else if (answer == "offline")
            env->setOnline(false);
        refuse = answer == "refused";
        const int sent = fake.count("getPage");
        listing.next();
        QTRY_VERIFY(!listing.list().loading());
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QFETCH(int, rowCount);
        QFETCH(QString, top);
        QTRY_COMPARE(nav->top()->objectName(), top);
        const bool posted = answer != "offline" && answer != "refused";
        QCOMPARE(fake.count("getPage"), sent + (posted ? 1 : 0));
        if (!alive)
            return; // the session ended: the login screen took the screen's place
        QVERIFY(!view->findChild<QProgressBar *>("loaderRow")->isVisibleTo(view));
        QCOMPARE(view->rowCount(), rowCount);

        // What did not come is asked for again: page 1 once more.
        QFETCH(bool, askedAgain);
        env->setOnline(true);
        refuse = false;
        fake.reply("users", "getPage", pageReply(6, kPage));
        listing.next();
        if (askedAgain) {
            QTRY_COMPARE(fake.last("getPage").value("page"), QStringLiteral("1"));
        } else {
            QTRY_COMPARE(fake.last("getPage").value("page"), QStringLiteral("2"));
        }
    }

    // A first page that failed leaves, once the error page is closed, the empty text and a way to
    // try again: "TRY AGAIN" or a pull. The rows of the next reply take their place.
    void failedFirstPageOffersRetry_data()
    {
        QTest::addColumn<FakeReply>("failure");
        QTest::addColumn<QString>("emptyText"); // what the listing set before any reply
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("pull");
        QTest::newRow("HTTP 500, button") << FakeReply::raw("<html>oops</html>", 500) << ""
                                          << "Something went wrong" << false;
        QTest::newRow("not JSON, pull") << FakeReply::raw("<html>") << ""
                                        << "Something went wrong" << true;
        QTest::newRow("no answer in time") << FakeReply::held() << "No Record Found"
                                           << "No Record Found" << false;
    }
    void failedFirstPageOffersRetry()
    {
        const testsupport::ShortRequestTimeout shortTimeOut; // a row gets no answer in time
        QFETCH(FakeReply, failure);
        QFETCH(QString, emptyText);
        QFETCH(QString, shown);
        QFETCH(bool, pull);
        testsupport::FakeService fake;
        QVERIFY(fake.start());
        core::Constant::setBaseUrlForTests(fake.baseUrl());
        QWidget window;
        window.resize(400, 300);
        auto *nav = new core::Navigator(&window);
        nav->resize(400, 300);
        auto *screen = new QWidget;
        screen->setObjectName("screen");
        auto *view = new PagedListView(screen);
        view->resize(400, 300);
        view->setEmptyText(emptyText);
        nav->push(screen);
        window.show();
        Listing listing(view, kPage, rowWidget, [&](const Listing::Request &r) {
            core::FormBuilder form(QStringLiteral("PageRequestModel"));
            form.required("option", "getPage").required("page", QString::number(r.page));
            core::ui::sendPage<PageModel, int>(listing, screen, core::Constant::usersEndpoint(), form.build(), r,
                                               [](const PageModel &m) { return m.numbers; });
        });
        fake.script("users", "getPage", failure);
        listing.reload();
        QTRY_COMPARE_WITH_TIMEOUT(nav->top()->objectName(), QStringLiteral("ErrorScreen"), 5000);
        nav->top()->findChild<QPushButton *>("tryAgainButton")->click();
        QTRY_COMPARE(nav->top(), screen);
        auto *label = view->findChild<QLabel *>("emptyText");
        auto *retry = view->findChild<QPushButton *>("retryButton");
        QVERIFY(label->isVisibleTo(view));
        QCOMPARE(label->text(), shown);
        QVERIFY(retry->isVisibleTo(view));
        QCOMPARE(retry->text(), QStringLiteral("TRY AGAIN"));
        QCOMPARE(fake.count("getPage"), 1);

        fake.reply("users", "getPage", pageReply(0, 2));
        if (pull) {
            QWheelEvent up(QPointF(50, 50), view->scrollArea()->viewport()->mapToGlobal(QPointF(50, 50)), {}, {0, 120},
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view->scrollArea()->viewport(), &up);
        } else {
            retry->click();
        }
        QTRY_COMPARE(view->rowCount(), 2);
        QCOMPARE(fake.count("getPage"), 2);
        QCOMPARE(fake.last("getPage").value("page"), QStringLiteral("0"));
        QVERIFY(!label->isVisibleTo(view));
        QVERIFY(!retry->isVisibleTo(view));
    }

    // A first page the service refused is an answer: its text shows, and no retry is offered.
    void refusedFirstPageOffersNoRetry()
    {
        testsupport::FakeService fake;
        QVERIFY(fake.start());
        core::Constant::setBaseUrlForTests(fake.baseUrl());
        Bench b;
        fake.reply("users", "getPage", {{"status", 7}});
        b.listing = std::make_unique<Listing>(b.view, kPage, rowWidget, [&](const Listing::Request &r) {
            core::FormBuilder form(QStringLiteral("PageRequestModel"));
            form.required("option", "getPage");
            core::ui::sendPage<PageModel, int>(*b.listing, &b.window, core::Constant::usersEndpoint(), form.build(), r,
                                               [](const PageModel &m) { return m.numbers; });
        });
        b.listing->reload();
        QTRY_VERIFY(b.emptyShown());
        QCOMPARE(b.view->findChild<QLabel *>("emptyText")->text(), QStringLiteral("Nothing yet"));
        QVERIFY(!b.view->findChild<QPushButton *>("retryButton")->isVisibleTo(b.view));
    }

    // A page whose screen closes while it is out touches nothing, and the shared loader goes off.
    void screenClosedWhileAPageIsOut()
    {
        testsupport::FakeService fake;
        QVERIFY(fake.start());
        core::Constant::setBaseUrlForTests(fake.baseUrl());
        fake.script("users", "getPage", FakeReply::json(pageReply(0, kPage)).after(100));
        auto screen = std::make_unique<QWidget>();
        auto *view = new PagedListView(screen.get());
        std::unique_ptr<Listing> listing;
        listing = std::make_unique<Listing>(view, kPage, rowWidget, [&](const Listing::Request &r) {
            core::FormBuilder form(QStringLiteral("PageRequestModel"));
            form.required("option", "getPage");
            core::ui::sendPage<PageModel, int>(*listing, screen.get(), core::Constant::usersEndpoint(), form.build(), r,
                                               [](const PageModel &m) { return m.numbers; });
        });
        listing->reload();
        QVERIFY(core::ui::LoaderController::instance().isLoading());
        QVERIFY(fake.waitForRequest("getPage"));
        listing.reset();
        screen.reset();
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QTest::qWait(150); // the answer comes to a listing that is gone; it must touch nothing
    }
};

QTEST_MAIN(tst_PagedListView)
#include "tst_PagedListView.moc"
