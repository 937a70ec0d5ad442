/*
 * Turns the service's monthly rows into bar groups, axis limits and labels, and hands them as one
 * plan to the chart that the chart module makes. setData() rebuilds groups and plan together; the
 * chart reports a bar back by group index, which showTooltip() looks up in those same groups.
 * Without the module the plan is still computed, but only the card and the message can show.
 * Placement is separate: a resize or a move runs applyLook(), which fits the chart and the message
 * into the card that paintEvent() paints.
 */
#include "shell/BarGraph.h"

#include "core/ui/theme/LookKinds.h"
#include "core/app/Modules.h"
#include "core/text/NumberText.h"
#include "core/ui/theme/SizeConfig.h"

#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {
constexpr double kLakh = 100000.0;
QColor card()
{
    return core::ui::colour(core::ui::Colour::HomeBand);
}
} // namespace

BarGraph::BarGraph(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BarGraph"));

    auto *column = new QVBoxLayout(this);
    if (BarChartFactory *module = core::moduleAs<BarChartFactory>(VORNA_CHART_MODULE_FILE)) {
        QFont labels = font();
        labels.setWeight(QFont::ExtraBold);
        m_chart = module->createChart(
            {expenseColor(), pickColor(), card(), labels, core::ui::colour(core::ui::Colour::OnDark)},
            [this](bool on, int i, bool pick) { showTooltip(on, i, pick); }, this);
        m_chart->widget()->setObjectName(QStringLiteral("chartView"));
        column->addWidget(m_chart->widget());
    }

    m_noData = new QLabel(this);
    m_noData->setObjectName(QStringLiteral("noDataMessage"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    // The message lies over the chart, so mouse events must pass through it to reach the bars.
    m_noData->setAttribute(Qt::WA_TransparentForMouseEvents);
    core::ui::setTextKind(m_noData, core::ui::TextKind::OnDark);
    m_noData->hide();

    // With no rows the axis still gets a range, 0 to 200,000, so the chart has a plan before any
    // figures arrive.
    setData({}, QString(), QString());
}

void BarGraph::setData(const QList<GetArrChartsArrData> &rows, const QString &flagNoData,
                       const QString &flagNoDataMessage)
{
    core::ui::SizeConfig::init(this);
    m_groups = generateBarGroups(rows);

    BarChartPlan plan;
    for (const BarGroup &g : m_groups) {
        // A missing figure is plotted as 0, while m_groups keeps it empty so that its tooltip can
        // read "-".
        plan.expense.append(g.expense.value.value_or(0.0));
        plan.pick.append(g.pick.value.value_or(0.0));
        // The axis keys its categories by text: months of the same name are told apart by
        // zero-width spaces, which nobody sees.
        QString label = bottomTitle(rows.at(g.x).monthName);
        // A third "Jan" goes round twice: past the plain label, then past the one with a single
        // space.
        while (plan.months.contains(label))
            label.append(QChar(0x200B));
        plan.months.append(label);
    }
    plan.maxY = calculateMaxY(rows);
    plan.minY = calculateMinY(m_groups);
    // A label on every lakh, or on every few lakhs when the figures run high.
    const double step = kLakh * std::max(1.0, std::ceil((plan.maxY - plan.minY) / kLakh / 10.0));
    // Starts at the first multiple of the step inside the axis: from -150,000 with a step of
    // 100,000 that is -100,000.
    for (double v = std::ceil(plan.minY / step) * step; v <= plan.maxY; v += step)
        plan.yLabels.append({leftTitle(v), v});
    m_plan = std::move(plan);
    if (m_chart)
        m_chart->draw(m_plan);

    m_noData->setText(flagNoDataMessage);
    m_noData->setVisible(flagNoData == QLatin1String("0"));
    m_noData->raise();
}

QList<BarGraph::BarGroup> BarGraph::generateBarGroups(const QList<GetArrChartsArrData> &rows)
{
    QList<BarGroup> groups;
    for (int i = 0; i < rows.size(); ++i) {
        BarGroup g;
        // setData() finds the month name through this index, so groups belong with the very rows
        // they were made from.
        g.x = i;
        g.expense = {readFigure(rows.at(i).totalExpenseMonthWise), expenseColor()};
        g.pick = {readFigure(rows.at(i).totalPickChart), pickColor()};
        groups.append(g);
    }
    return groups;
}

double BarGraph::calculateMaxY(const QList<GetArrChartsArrData> &rows)
{
    double m = 0.0;
    for (const GetArrChartsArrData &r : rows) {
        // Meter production has no bar here, yet it still raises the top of the axis.
        m = std::max({m, readFigure(r.totalExpenseMonthWise).value_or(0.0), readFigure(r.totalPickChart).value_or(0.0),
                      readFigure(r.totalMeterProduction).value_or(0.0)});
    }
    // 250,000 gives floor(3.5) + 1 = 4, so 400,000; exactly 200,000 ends at 400,000 too.
    return (std::floor((m + kLakh) / kLakh) + 1.0) * kLakh;
}

double BarGraph::calculateMinY(const QList<BarGroup> &groups)
{
    double lowest = 0.0;
    for (const BarGroup &g : groups)
        lowest = std::min({lowest, g.expense.value.value_or(0.0), g.pick.value.value_or(0.0)});
    return lowest;
}

QString BarGraph::leftTitle(double value)
{
    // The finite check also protects the integer conversion below. Negative multiples pass:
    // -200,000 reads "-2 lac".
    if (!std::isfinite(value) || std::fmod(value, kLakh) != 0.0)
        return QString();
    return QString::number(qint64(value / kLakh)) + QStringLiteral(" lac");
}

QString BarGraph::bottomTitle(const QString &monthName)
{
    return monthName.left(3);
}

QString BarGraph::tooltipText(const std::optional<double> &value)
{
    return value ? core::NumberText::toShortest(*value) : QStringLiteral("-");
}

void BarGraph::showTooltip(bool status, int index, bool pick)
{
    // An index outside the current groups hides the tooltip, just as leaving a bar does, and never
    // reaches at().
    if (!status || index < 0 || index >= m_groups.size()) {
        QToolTip::hideText();
        return;
    }
    const Bar &bar = pick ? m_groups.at(index).pick : m_groups.at(index).expense;
    const QString html = QStringLiteral("<div style=\"color:%1; font-weight:bold; font-size:14px;\">%2</div>")
                             .arg(bar.color.name(), tooltipText(bar.value));
    QToolTip::showText(QCursor::pos(), html, chartView());
}

QRect BarGraph::cardRect() const
{
    // The card stands 5 % of the window's width from either side of the window, however far in
    // this widget is placed.
    const QWidget *w = window();
    const int side = int(w->width() * 0.05);
    const int left = mapTo(w, QPoint(0, 0)).x();
    // In a window 1000 wide, a widget at x = 20 and 960 wide is inset by 30 on both sides, so the
    // card spans 50 to 950. A widget already further in gets no inset, and the last bound keeps
    // the insets from exceeding the width.
    const int inLeft = std::clamp(side - left, 0, width());
    const int inRight = std::clamp(left + width() - (w->width() - side), 0, width() - inLeft);
    return rect().adjusted(inLeft, 0, -inRight, 0);
}

void BarGraph::applyLook()
{
    core::ui::SizeConfig::init(this);
    const QRect card = cardRect();
    const double across = core::ui::SizeConfig::blockSizeHorizontal;
    const int upDown = int(core::ui::SizeConfig::blockSizeVertical * 2);
    // QRect::right() is the last pixel inside the card, hence the extra -1.
    const QMargins room(card.left() + int(across * 2.5), upDown, width() - 1 - card.right() + int(across * 5), upDown);
    if (layout()->contentsMargins() != room)
        layout()->setContentsMargins(room);
    if (m_chart)
        m_chart->setBarWidth(across * 3);

    const int side = int(across * 5);
    // The label is in no layout, so it has to be placed by hand whenever the card changes.
    m_noData->setGeometry(card.adjusted(side, 0, -side, 0));
    QFont f = m_noData->font();
    f.setPixelSize(std::max(10, int(core::ui::SizeConfig::blockSizeVertical * 1.8)));
    m_noData->setFont(f);
}

void BarGraph::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLook();
}

void BarGraph::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The card is measured from the window's edges, so a move alone can change its insets.
    applyLook();
}

void BarGraph::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(card());
    p.drawRoundedRect(QRectF(cardRect()), 8, 8);
}

} // namespace shell
