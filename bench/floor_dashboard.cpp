// The floor of the dashboard's memory figure with the dashboard's libraries: a program that links
// Qt Widgets, Network, Charts and Svg and nothing of the client. "vorna-bench-floor-dashboard
// <service address> <labels> <bars> [--by-mapping]" shows a window of the client's size with
// `labels` labels, an SVG icon drawn through Qt Svg and a bar chart of `bars` groups of two bars
// (the home chart's), makes one request to the loopback service, and once the reply is in and the
// window drawn prints its resident memory as the client does (ResidentMemory.h) and ends.
#include "ResidentMemory.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QUrl>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWidget>

namespace {

// A small icon of the kind the client draws from its SVG set.
const char kIcon[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
                     "<path d=\"M10 20v-6h4v6h5v-8h3L12 3 2 12h3v8z\" fill=\"#333\"/></svg>";

QPixmap icon(int side)
{
    QSvgRenderer renderer{QByteArray(kIcon)};
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    renderer.render(&p);
    return pixmap;
}

QChartView *barChart(int bars, QWidget *parent)
{
    auto *expense = new QBarSet(QStringLiteral("Expense"));
    auto *pick = new QBarSet(QStringLiteral("Pick"));
    QStringList months;
    for (int i = 0; i < bars; ++i) {
        *expense << 100000.0 * (1 + i % 5);
        *pick << 80000.0 * (1 + (i + 2) % 5);
        months << QStringLiteral("M%1").arg(i + 1);
    }
    auto *series = new QBarSeries;
    series->append(expense);
    series->append(pick);
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    auto *axisX = new QBarCategoryAxis;
    axisX->append(months);
    auto *axisY = new QValueAxis;
    axisY->setRange(0, 500000);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    return new QChartView(chart, parent);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        qFatal("usage: vorna-bench-floor-dashboard <service address> <labels> <bars> [--by-mapping]");
    const int labels = args.at(2).toInt();
    const int bars = args.at(3).toInt();
    const bool byMapping = args.contains(QLatin1String("--by-mapping"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Vorna"));
    window.resize(1024, 700);
    auto *column = new QVBoxLayout(&window);
    auto *grid = new QGridLayout;
    column->addLayout(grid);
    auto *mark = new QLabel(&window);
    mark->setPixmap(::icon(24));
    grid->addWidget(mark, 0, 0);
    for (int i = 1; i < labels; ++i)
        grid->addWidget(new QLabel(QStringLiteral("Label %1").arg(i), &window), i / 6, i % 6);
    QChartView *chart = barChart(bars, &window);
    column->addWidget(chart, 1);
    window.show();

    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(args.at(1))));
    QObject::connect(reply, &QNetworkReply::finished, &window, [&window, reply, byMapping] {
        reply->readAll();
        reply->deleteLater();
        window.repaint(); // the chart drawn
        bench::printResidentAfterSettling(byMapping);
    });
    return app.exec();
}
