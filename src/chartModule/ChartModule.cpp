// The chart module: the home tab's bar chart over Qt Charts, loaded by the client when the home
// tab is first built (see core/ui/pages/BarChartModule.h).
#include "core/ui/pages/BarChartModule.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QObject>
#include <QPainter>

#include <algorithm>

namespace {

// A chart view that is also the interface its caller draws through. The chart owns the series and
// axes once they are added, and the series owns its two bar sets, so the raw pointers kept here
// are never deleted by hand.
class BarChartView final : public QChartView, public core::ui::BarChart
{
public:
    BarChartView(const core::ui::BarChartStyle &style, core::ui::BarHandler onBar, QWidget *parent)
        : QChartView(new QChart, parent)
        , m_series(new QBarSeries)
        , m_expense(new QBarSet(QStringLiteral("Expense")))
        , m_pick(new QBarSet(QStringLiteral("Pick")))
        , m_axisX(new QBarCategoryAxis)
        , m_axisY(new QCategoryAxis)
    {
        m_expense->setColor(style.expense);
        m_expense->setBorderColor(style.expense);
        m_pick->setColor(style.pick);
        m_pick->setBorderColor(style.pick);
        m_series->append(m_expense);
        m_series->append(m_pick);
        m_series->setBarWidth(0.5);

        QChart *c = chart();
        c->addSeries(m_series);
        c->setAnimationOptions(QChart::NoAnimation);
        c->setBackgroundBrush(style.background);
        c->setBackgroundPen(Qt::NoPen);
        c->legend()->hide();
        c->setMargins(QMargins(0, 0, 0, 0));

        // The casts give the two axis types one common type, which the braced list needs.
        for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(m_axisX), static_cast<QAbstractAxis *>(m_axisY)}) {
            axis->setLabelsColor(style.labelText);
            axis->setLabelsFont(style.labels);
            axis->setLinePen(Qt::NoPen);
        }
        m_axisX->setLabelsAngle(-45);
        m_axisX->setGridLineVisible(false);
        m_axisY->setLabelsAngle(-20);
        // Puts each label at its category's end value instead of the middle of the range, so a
        // label stands at the amount it names.
        m_axisY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        c->addAxis(m_axisX, Qt::AlignBottom);
        c->addAxis(m_axisY, Qt::AlignLeft);
        // An axis can be attached only after both it and the series belong to the chart, hence the
        // order of these calls.
        m_series->attachAxis(m_axisX);
        m_series->attachAxis(m_axisY);

        setRenderHint(QPainter::Antialiasing);
        // The chart stands on the ground of the page that holds it.
        setFrameShape(QFrame::NoFrame);
        setBackgroundBrush(Qt::NoBrush);
        viewport()->setAutoFillBackground(false);

        // Bar widths are set as a share of the plot area, so they are worked out again whenever
        // that area changes, as on a resize.
        connect(c, &QChart::plotAreaChanged, this, [this] { applyBarWidth(); });

        // With an empty handler nothing is connected. Hovering reports entering and leaving, a
        // click reports as `true`, and the last argument tells the pick bars from the expense
        // bars.
        if (onBar) {
            connect(m_expense, &QBarSet::hovered, this, [onBar](bool on, int i) { onBar(on, i, false); });
            connect(m_pick, &QBarSet::hovered, this, [onBar](bool on, int i) { onBar(on, i, true); });
            connect(m_expense, &QBarSet::clicked, this, [onBar](int i) { onBar(true, i, false); });
            connect(m_pick, &QBarSet::clicked, this, [onBar](int i) { onBar(true, i, true); });
        }
    }

    QWidget *widget() override { return this; }

    // Replaces the whole content, so a plan has to be complete: values, months and labels of the
    // previous one are removed first.
    void draw(const core::ui::BarChartPlan &plan) override
    {
        m_expense->remove(0, m_expense->count());
        m_pick->remove(0, m_pick->count());
        m_expense->append(plan.expense);
        m_pick->append(plan.pick);
        m_axisX->clear();
        m_axisX->append(plan.months);

        // categoriesLabels() returns a list of its own, so removing categories does not disturb
        // the loop.
        for (const QString &label : m_axisY->categoriesLabels())
            m_axisY->remove(label);
        // The start value is set while the axis is empty and becomes the lower end of the first
        // category. Labels must be unique and their values rising, since QCategoryAxis ignores an
        // append that breaks either rule.
        m_axisY->setStartValue(plan.minY);
        for (const auto &[text, value] : plan.yLabels)
            m_axisY->append(text, value);
        m_axisY->setRange(plan.minY, plan.maxY);
        // A new plan may change the number of groups while the plot area stays the same, in which
        // case no signal would adjust the bars.
        applyBarWidth();
    }

    void setBarWidth(qreal pixels) override
    {
        m_barPixels = pixels;
        applyBarWidth();
    }

private:
    // The series measures its bars in groups: a group of two bars is the given share of its
    // month's width.
    void applyBarWidth()
    {
        // At least one group is assumed, which avoids a division by zero before the first draw().
        const int groups = std::max(1, int(m_expense->count()));
        const qreal groupWidth = chart()->plotArea().width() / groups;
        // Until a positive pixel width is set, the share of 0.5 from the constructor stays in
        // force.
        if (m_barPixels <= 0 || groupWidth <= 0)
            return;
        // With a plot 600 wide and 12 values, a group has 50; bars of 10 pixels give 2 * 10 / 50 =
        // 0.4. Bars of 30 would give 1.2 and are capped at 1.0, the full group.
        m_series->setBarWidth(std::min(1.0, 2 * m_barPixels / groupWidth));
    }

    qreal m_barPixels = 0;
    QBarSeries *m_series;
    QBarSet *m_expense;
    QBarSet *m_pick;
    QBarCategoryAxis *m_axisX;
    QCategoryAxis *m_axisY;
};

// The plugin's root object. Q_INTERFACES lets qobject_cast find the factory interface on the
// loaded instance.
class ChartModule final : public QObject, public core::ui::BarChartFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VORNA_BAR_CHART_IID)
    Q_INTERFACES(core::ui::BarChartFactory)

public:
    core::ui::BarChart *createChart(const core::ui::BarChartStyle &style, core::ui::BarHandler onBar,
                                    QWidget *parent) override
    {
        // The chart belongs to `parent`; without one the caller has to delete it.
        return new BarChartView(style, std::move(onBar), parent);
    }
};

} // namespace

#include "ChartModule.moc"
