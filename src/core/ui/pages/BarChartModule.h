#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <functional>
#include <utility>

class QWidget;

// What the chart module offers: a bar chart (the home tab's) drawn over Qt Charts. The client loads
// the module when the home tab is first built, so that Qt Charts and the OpenGL libraries it
// brings are not loaded at start. Header only: the module links Qt and nothing of the client.
namespace core::ui {

// One draw of the chart: two bars per month, the months under them and the Y axis's labels.
struct BarChartPlan
{
    QList<qreal> expense;
    QList<qreal> pick;
    QStringList months; // one per group, in the groups' order and all different
    double minY = 0.0;
    double maxY = 0.0;
    QList<std::pair<QString, double>> yLabels; // each text at its value on the Y axis
};

// How the chart looks; fixed when it is made.
struct BarChartStyle
{
    QColor expense;
    QColor pick;
    QColor background;
    QFont labels;
    QColor labelText; // the axes' labels on the background
};

class BarChart
{
public:
    virtual ~BarChart() = default;
    // The chart's own widget, a child of the parent it was made for.
    virtual QWidget *widget() = 0;
    // Draws the plan at once, without animation, in place of what was drawn.
    virtual void draw(const BarChartPlan &plan) = 0;
    // Each bar's width in pixels, kept as the chart's size changes (never wider than its group's
    // share of the width).
    virtual void setBarWidth(qreal pixels) = 0;
};

// Told when the pointer enters (`on`) or leaves a bar, or the bar is clicked (`on` as well):
// the group's index, and whether it is the pick bar or the expense bar.
using BarHandler = std::function<void(bool on, int index, bool pick)>;

// The module's root object offers this.
class BarChartFactory
{
public:
    virtual ~BarChartFactory() = default;
    virtual BarChart *createChart(const BarChartStyle &style, BarHandler onBar, QWidget *parent) = 0;
};

} // namespace core::ui

#define VORNA_BAR_CHART_IID "vorna.core.BarChartFactory/1.1"
Q_DECLARE_INTERFACE(core::ui::BarChartFactory, VORNA_BAR_CHART_IID)
