/*
 * Checks the six-month bar chart at two levels. The static helpers and the computed plan are
 * tested as plain values: maximum, titles, groups and axis labels. One test then reads the Qt
 * Charts objects back to see that the drawing follows the plan. Figures enter as strings, as the
 * row struct holds them, so several cases cover text that is not a number. Each test builds its
 * own graph; what they share is the module folder set at the start.
 */
#include "shell/BarGraph.h"

#include "core/app/Modules.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QLabel>
#include <QtTest>

using namespace shell;

// The six-month chart: its Y maximum, axis labels, bar groups, the chart module's drawing and the
// no-data message.
class tst_BarGraph : public QObject
{
    Q_OBJECT

    static GetArrChartsArrData row(const QString &month, const QString &expense, const QString &pick,
                                   const QString &meter = QString())
    {
        // Figures stay unparsed strings, so a test can pass text such as "abc". A row built
        // without a meter figure carries a null string there.
        GetArrChartsArrData r;
        r.monthName = month;
        r.totalExpenseMonthWise = expense;
        r.totalPickChart = pick;
        r.totalMeterProduction = meter;
        return r;
    }

    // Keeps only the text of each axis label, in plan order, so that it can be compared with the
    // categories on the drawn axis.
    static QStringList yLabels(const BarGraph &g)
    {
        QStringList out;
        for (const auto &label : g.plan().yLabels)
            out.append(label.first);
        return out;
    }

private Q_SLOTS:
    // Runs once before the other tests, because the folder must be known by the time a graph needs
    // the chart module.
    void initTestCase() { core::setModuleFolder(QStringLiteral(VORNA_MODULE_BUILD_DIR)); }

    void maxY_data()
    {
        // An empty list stands for a reply without rows, not for a row with empty figures.
        QTest::addColumn<QStringList>("figures"); // expense, pick, meter of one row
        QTest::addColumn<double>("maxY");
        QTest::newRow("no rows") << QStringList{} << 200000.0;
        QTest::newRow("small") << QStringList{"50", "70", "90"} << 200000.0;
        // The maximum is the largest figure cut down to whole lakhs, plus two lakhs. Here 99999.99
        // cuts to 0 and gives 200000, while exactly 100000 cuts to 1 and gives 300000.
        QTest::newRow("just below a lakh") << QStringList{"99999.99", "0", "0"} << 200000.0;
        QTest::newRow("one lakh") << QStringList{"100000", "0", "0"} << 300000.0;
        QTest::newRow("two and a half lakh pick") << QStringList{"0", "250000", "0"} << 400000.0;
        // The meter figure counts towards the maximum although no bar is drawn for it: 340000 cuts
        // to 3 lakhs, plus two gives 500000.
        QTest::newRow("meter raises it") << QStringList{"50000", "80000", "340000"} << 500000.0;
        // "1e999" is beyond the range of a double, so it must count as 0 and not stretch the axis
        // to infinity.
        QTest::newRow("not numbers count as 0") << QStringList{"abc", "", "1e999"} << 200000.0;
        // A negative figure never lowers the maximum: the largest figure is 10, which leaves the
        // 200000 of an empty chart.
        QTest::newRow("negative") << QStringList{"-500000", "10", "0"} << 200000.0;
    }
    void maxY()
    {
        QFETCH(QStringList, figures);
        QFETCH(double, maxY);
        QList<GetArrChartsArrData> rows;
        // The guard keeps at() from being called on an empty list and leaves rows empty for the
        // first case.
        if (!figures.isEmpty())
            rows.append(row("Jan", figures.at(0), figures.at(1), figures.at(2)));
        QCOMPARE(BarGraph::calculateMaxY(rows), maxY);
    }

    void leftTitles_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("title");
        QTest::newRow("zero") << 0.0 << "0 lac";
        QTest::newRow("one") << 100000.0 << "1 lac";
        QTest::newRow("two") << 200000.0 << "2 lac";
        // Values that are not whole lakhs get an empty title, so 150000 is neither rounded to 1
        // nor to 2.
        QTest::newRow("between") << 150000.0 << "";
        QTest::newRow("negative") << -100000.0 << "-1 lac";
    }
    void leftTitles()
    {
        QFETCH(double, value);
        QFETCH(QString, title);
        QCOMPARE(BarGraph::leftTitle(value), title);
    }

    void bottomTitles_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("title");
        QTest::newRow("long") << "September"
                              << "Sep";
        QTest::newRow("three") << "May"
                               << "May";
        // A name shorter than three letters is returned whole, and an empty one stays empty.
        QTest::newRow("two") << "Ju"
                             << "Ju";
        QTest::newRow("empty") << ""
                               << "";
    }
    void bottomTitles()
    {
        QFETCH(QString, month);
        QFETCH(QString, title);
        QCOMPARE(BarGraph::bottomTitle(month), title);
    }

    void tooltips()
    {
        // One decimal is shown even for whole figures, and a missing value reads "-" so that it
        // differs from a real 0.
        QCOMPARE(BarGraph::tooltipText(125000.0), QStringLiteral("125000.0"));
        QCOMPARE(BarGraph::tooltipText(12.5), QStringLiteral("12.5"));
        QCOMPARE(BarGraph::tooltipText(std::nullopt), QStringLiteral("-"));
    }

    void groupsInReplyOrder()
    {
        QList<GetArrChartsArrData> rows;
        for (int i = 0; i < 6; ++i)
            rows.append(row(QStringLiteral("M%1").arg(i), QString::number(i * 1000), QString::number(i * 10)));
        // Spoils one pick figure in the middle, to show that the group stays in its place and only
        // that value goes missing.
        rows[3].totalPickChart = QStringLiteral("n/a");
        const QList<BarGraph::BarGroup> groups = BarGraph::generateBarGroups(rows);
        QCOMPARE(groups.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(groups.at(i).x, i);
            // Row 0 has the expense "0", which must come back as a present 0.0 and not as an empty
            // optional.
            QCOMPARE(groups.at(i).expense.value, std::optional<double>(i * 1000.0));
            QCOMPARE(groups.at(i).expense.color, BarGraph::expenseColor());
            QCOMPARE(groups.at(i).pick.color, BarGraph::pickColor());
        }
        QVERIFY(!groups.at(3).pick.value.has_value());
    }

    void emptyChartAxis()
    {
        BarGraph g;
        g.setData({}, QString(), QString());
        QCOMPARE(yLabels(g), (QStringList{"0 lac", "1 lac", "2 lac"}));
        QCOMPARE(g.plan().maxY, 200000.0);
        QCOMPARE(g.plan().minY, 0.0);
        QVERIFY(g.plan().months.isEmpty());
    }

    void monthsAndAxis()
    {
        BarGraph g;
        // "October" shortens to the same three letters as the last row's "Oct", which sets up the
        // duplicate label checked below.
        g.setData({row("September", "150000", "120000"), row("October", "abc", "90000"), row("Oct", "1", "2")}, "1",
                  "none");
        QCOMPARE(g.groups().size(), 3);
        const QStringList months = g.plan().months;
        // QBarCategoryAxis does not take the same category twice, so equal months need labels that
        // differ invisibly. The check on the third label therefore removes zero-width spaces
        // (U+200B) before comparing.
        QCOMPARE(months.size(), 3);
        QCOMPARE(months.at(0), QStringLiteral("Sep"));
        QCOMPARE(months.at(1), QStringLiteral("Oct"));
        // Two months of the same abbreviation stay two groups and read alike.
        QCOMPARE(QString(months.at(2)).remove(QChar(0x200B)), QStringLiteral("Oct"));
        // The plan holds plain numbers, so the unreadable "abc" becomes 0 here, whereas a group
        // keeps it as a missing value.
        QCOMPARE(g.plan().expense, (QList<qreal>{150000, 0, 1})); // not a number: no bar
        QCOMPARE(g.plan().pick, (QList<qreal>{120000, 90000, 2}));
        QCOMPARE(g.plan().maxY, 300000.0);
        QCOMPARE(yLabels(g).last(), QStringLiteral("3 lac"));
    }

    void negativeBarsLowerTheAxis()
    {
        BarGraph g;
        g.setData({row("Jan", "-150000", "10")}, "1", QString());
        // The lower end is the lowest figure itself, not rounded to a lakh as the upper end is.
        // The label for -100000 still falls inside the range.
        QCOMPARE(g.plan().minY, -150000.0);
        QVERIFY(yLabels(g).contains(QStringLiteral("-1 lac")));
    }

    void highFiguresKeepFewLabels()
    {
        BarGraph g;
        // 1e12 is ten million lakhs, so one label per lakh would swamp the axis. The plan has to
        // widen the step while still starting at 0.
        g.setData({row("Jan", "1e12", "10")}, "1", QString());
        QVERIFY(yLabels(g).size() <= 12);
        QCOMPARE(yLabels(g).first(), QStringLiteral("0 lac"));
    }

    // The chart module draws each plan in place of the last: bars, months and the Y axis.
    void moduleDrawsThePlan()
    {
        BarGraph g;
        auto *view = qobject_cast<QChartView *>(g.chartView());
        // Stops the test if the module gave no chart view, since the pointer is used from here on.
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("chartView"));
        QCOMPARE(view->parentWidget(), &g);
        g.setData({row("Jan", "150000", "10"), row("Feb", "20", "-30")}, "1", QString());
        // The second call differs in months, minimum and maximum, so any axis, series or category
        // left over from the first would fail the checks below.
        g.setData({row("March", "-150000", "10"), row("April", "abc", "250000")}, "1", QString());

        const auto axesX = view->chart()->axes(Qt::Horizontal);
        const auto axesY = view->chart()->axes(Qt::Vertical);
        QCOMPARE(axesX.size(), 1);
        QCOMPARE(axesY.size(), 1);
        QCOMPARE(qobject_cast<QBarCategoryAxis *>(axesX.first())->categories(), (QStringList{"Mar", "Apr"}));
        auto *axisY = qobject_cast<QCategoryAxis *>(axesY.first());
        QCOMPARE(axisY->categoriesLabels(), yLabels(g));
        QCOMPARE(axisY->min(), -150000.0);
        // The largest figure is April's pick of 250000, which cuts to 2 lakhs, plus two gives
        // 400000.
        QCOMPARE(axisY->max(), 400000.0);

        const auto series = view->chart()->series();
        QCOMPARE(series.size(), 1);
        const auto sets = qobject_cast<QBarSeries *>(series.first())->barSets();
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets.at(0)->count(), 2);
        // Set 0 holds the expenses and set 1 the picks, each indexed by month. April's expense
        // "abc" is drawn as 0, which keeps both sets two values long and in line with the months.
        QCOMPARE(sets.at(0)->at(0), -150000.0);
        QCOMPARE(sets.at(0)->at(1), 0.0);
        QCOMPARE(sets.at(1)->at(1), 250000.0);
        QCOMPARE(sets.at(0)->color(), BarGraph::expenseColor());
        QCOMPARE(sets.at(1)->color(), BarGraph::pickColor());
    }

    void noDataMessage_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("shown");
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("one") << "1" << false;
        QTest::newRow("empty") << "" << false;
        // The flag is compared as text: only exactly "0" shows the message, so "00" does not,
        // although it is zero as a number.
        QTest::newRow("zero with blank") << "00" << false;
    }
    void noDataMessage()
    {
        QFETCH(QString, flag);
        QFETCH(bool, shown);
        BarGraph g;
        g.setData({row("Jan", "10", "20")}, flag, "No data for these dates");
        // The graph is never shown in this test, so isVisible() would be false in every case.
        // isVisibleTo() tells whether the label would appear once its parent does.
        QCOMPARE(g.noDataLabel()->isVisibleTo(&g), shown);
        QCOMPARE(g.noDataLabel()->text(), QStringLiteral("No data for these dates"));
        QCOMPARE(g.groups().size(), 1); // the chart stays drawn beneath
    }
};

// Supplies main() with the application object that widgets need before they can be created.
QTEST_MAIN(tst_BarGraph)
#include "tst_BarGraph.moc"
