#include "shell/BarGraph.h"

#include "core/text/NumberText.h"
#include "core/ui/SizeConfig.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {
constexpr double kLakh = 100000.0;
const QColor kCard(0x1B, 0x23, 0x4A);
} // namespace

BarGraph::BarGraph(QWidget *parent)
    : QWidget(parent)
    , m_chart(new QChart)
    , m_series(new QBarSeries)
    , m_expense(new QBarSet(QStringLiteral("Expense")))
    , m_pick(new QBarSet(QStringLiteral("Pick")))
    , m_axisX(new QBarCategoryAxis)
    , m_axisY(new QCategoryAxis)
{
    setObjectName(QStringLiteral("BarGraph"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kCard);
    setPalette(pal);

    m_expense->setColor(expenseColor);
    m_expense->setBorderColor(expenseColor);
    m_pick->setColor(pickColor);
    m_pick->setBorderColor(pickColor);
    m_series->append(m_expense);
    m_series->append(m_pick);
    m_series->setBarWidth(0.5);

    m_chart->addSeries(m_series);
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setBackgroundBrush(kCard);
    m_chart->setBackgroundPen(Qt::NoPen);
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(0, 0, 0, 0));

    QFont labels = font();
    labels.setWeight(QFont::ExtraBold);
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(m_axisX), static_cast<QAbstractAxis *>(m_axisY)}) {
        axis->setLabelsColor(Qt::white);
        axis->setLabelsFont(labels);
        axis->setLinePen(Qt::NoPen);
    }
    m_axisX->setLabelsAngle(-45);
    m_axisX->setGridLineVisible(false);
    m_axisY->setLabelsAngle(-20);
    m_axisY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);

    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_view);

    m_noData = new QLabel(this);
    m_noData->setObjectName(QStringLiteral("noDataMessage"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    m_noData->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noData->setStyleSheet(QStringLiteral("color: white; font-weight: 800; background: transparent;"));
    m_noData->hide();

    connect(m_expense, &QBarSet::hovered, this, [this](bool on, int i) { showTooltip(on, i, false); });
    connect(m_pick, &QBarSet::hovered, this, [this](bool on, int i) { showTooltip(on, i, true); });
    connect(m_expense, &QBarSet::clicked, this, [this](int i) { showTooltip(true, i, false); });
    connect(m_pick, &QBarSet::clicked, this, [this](int i) { showTooltip(true, i, true); });

    setData({}, QString(), QString());
}

void BarGraph::setData(const QList<GetArrChartsArrData> &rows, const QString &flagNoData,
                       const QString &flagNoDataMessage)
{
    core::SizeConfig::init(this);
    m_groups = generateBarGroups(rows);

    QList<qreal> expense;
    QList<qreal> pick;
    QStringList months;
    for (const BarGroup &g : m_groups) {
        expense.append(g.expense.value.value_or(0.0));
        pick.append(g.pick.value.value_or(0.0));
        // The axis keys its categories by text: months of the same name are told apart by
        // zero-width spaces, which nobody sees.
        QString label = bottomTitle(rows.at(g.x).monthName);
        while (months.contains(label))
            label.append(QChar(0x200B));
        months.append(label);
    }
    m_expense->remove(0, m_expense->count());
    m_pick->remove(0, m_pick->count());
    m_expense->append(expense);
    m_pick->append(pick);
    m_axisX->clear();
    m_axisX->append(months);

    const double maxY = calculateMaxY(rows);
    const double minY = calculateMinY(m_groups);
    for (const QString &label : m_axisY->categoriesLabels())
        m_axisY->remove(label);
    m_axisY->setStartValue(minY);
    // A label on every lakh, or on every few lakhs when the figures run high.
    const double step = kLakh * std::max(1.0, std::ceil((maxY - minY) / kLakh / 10.0));
    for (double v = std::ceil(minY / step) * step; v <= maxY; v += step)
        m_axisY->append(leftTitle(v), v);
    m_axisY->setRange(minY, maxY);

    m_noData->setText(flagNoDataMessage);
    m_noData->setVisible(flagNoData == QLatin1String("0"));
    m_noData->raise();
}

QList<BarGraph::BarGroup> BarGraph::generateBarGroups(const QList<GetArrChartsArrData> &rows)
{
    QList<BarGroup> groups;
    for (int i = 0; i < rows.size(); ++i) {
        BarGroup g;
        g.x = i;
        g.expense = {readFigure(rows.at(i).totalExpenseMonthWise), expenseColor};
        g.pick = {readFigure(rows.at(i).totalPickChart), pickColor};
        groups.append(g);
    }
    return groups;
}

double BarGraph::calculateMaxY(const QList<GetArrChartsArrData> &rows)
{
    double m = 0.0;
    for (const GetArrChartsArrData &r : rows) {
        m = std::max({m, readFigure(r.totalExpenseMonthWise).value_or(0.0), readFigure(r.totalPickChart).value_or(0.0),
                      readFigure(r.totalMeterProduction).value_or(0.0)});
    }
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
    if (!status || index < 0 || index >= m_groups.size()) {
        QToolTip::hideText();
        return;
    }
    const Bar &bar = pick ? m_groups.at(index).pick : m_groups.at(index).expense;
    const QString html = QStringLiteral("<div style=\"color:%1; font-weight:bold; font-size:14px;\">%2</div>")
                             .arg(bar.color.name(), tooltipText(bar.value));
    QToolTip::showText(QCursor::pos(), html, m_view);
}

void BarGraph::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = int(width() * 0.05);
    m_noData->setGeometry(rect().adjusted(side, 0, -side, 0));
    QFont f = m_noData->font();
    f.setPixelSize(std::max(10, int(core::SizeConfig::blockSizeVertical * 1.8)));
    m_noData->setFont(f);
}

} // namespace shell
