#pragma once

#include "core/ui/pages/BarChartModule.h"
#include "core/ui/theme/Theme.h"
#include "shell/HomeModels.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

class QLabel;

namespace shell {

using core::ui::BarChart;
using core::ui::BarChartFactory;
using core::ui::BarChartPlan;
using core::ui::BarChartStyle;
using core::ui::BarHandler;

// The home tab's six-month chart: one group of two bars per month the service sends (expense in
// mint green, pick in pink), a Y axis labelled in lakhs and the months abbreviated under the
// bars; the service's no-data message laid over it when its flag is "0". A figure that is not a
// number draws no bar and reads "-" in its tooltip. The chart itself is drawn by the chart
// module; where the module cannot be loaded the graph is an empty card. Object names: "BarGraph",
// "chartView", "noDataMessage".
class BarGraph : public QWidget
{
    Q_OBJECT
public:
    struct Bar
    {
        std::optional<double> value; // nothing when the text is not a number
        QColor color;
    };
    struct BarGroup
    {
        int x = 0;
        Bar expense;
        Bar pick;
    };

    static QColor expenseColor() { return core::ui::colour(core::ui::Colour::ChartExpense); }
    static QColor pickColor() { return core::ui::colour(core::ui::Colour::ChartPick); }

    explicit BarGraph(QWidget *parent = nullptr);

    // Draws the rows at once, without animation.
    void setData(const QList<GetArrChartsArrData> &rows, const QString &flagNoData, const QString &flagNoDataMessage);

    // One group per row, at X positions 0, 1, 2, ... in list order.
    static QList<BarGroup> generateBarGroups(const QList<GetArrChartsArrData> &rows);
    // The next multiple of 100,000 above the largest expense, pick or meter figure, plus another
    // 100,000 (200,000 when there is nothing above 0); a figure that is not a number counts as 0.
    static double calculateMaxY(const QList<GetArrChartsArrData> &rows);
    // The lowest value of the Y axis: 0, or the lowest bar when one is below 0.
    static double calculateMinY(const QList<BarGroup> &groups);
    // "2 lac" at 200,000; the empty text between multiples of 100,000.
    static QString leftTitle(double value);
    // The first three characters of the month name (the whole name when shorter).
    static QString bottomTitle(const QString &monthName);
    // A bar's value in its tooltip: at least one decimal ("125000.0"); "-" for no number.
    static QString tooltipText(const std::optional<double> &value);

    const QList<BarGroup> &groups() const { return m_groups; }
    // What was last given to the chart to draw.
    const BarChartPlan &plan() const { return m_plan; }
    // Null where the chart module could not be loaded.
    QWidget *chartView() const { return m_chart ? m_chart->widget() : nullptr; }
    QLabel *noDataLabel() const { return m_noData; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The dark card inside this widget, and the room the chart and the message keep in it.
    QRect cardRect() const;
    void applyLook();
    void showTooltip(bool status, int index, bool pick);

    BarChart *m_chart = nullptr;
    QLabel *m_noData;
    QList<BarGroup> m_groups;
    BarChartPlan m_plan;
};

} // namespace shell
