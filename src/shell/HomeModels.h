#pragma once

#include "core/api/FormMap.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The request and reply models of the `home` operation, and the arithmetic the home tab makes
// of its figures.
namespace shell {

// One month of the six-month chart.
struct GetArrChartsArrData
{
    QString totalExpenseMonthWise;
    QString totalMeterProduction;
    QString totalPickChart;
    QString monthName;
    static GetArrChartsArrData fromMap(const QJsonObject &o);
};

// One page of the count tiles.
struct GetFinalArrData
{
    QString totalExpensesOfCurrentMonth;
    QString totalCurrentMonthMeterProduction;
    QString totalCurrentMonthTotalPick;
    QString totalExpensesTillNow;
    static GetFinalArrData fromMap(const QJsonObject &o);
};

struct ArrReportYarnData
{
    QString quality_name;
    QString cashInAmount;
    QString cashOutAmount;
    QString balance;
    static ArrReportYarnData fromMap(const QJsonObject &o);
};

struct ArrBeamStockReportForHome
{
    QString stock;
    QString bp;
    QString bc;
    QString stock_other;
    QString item_name;
    QString br;
    static ArrBeamStockReportForHome fromMap(const QJsonObject &o);
};

struct ArrWarpingOrderListingData
{
    QString order_no;
    QString pipe_qty;
    QString customerName;
    QString pendingPipes;
    QString completedPipes;
    static ArrWarpingOrderListingData fromMap(const QJsonObject &o);
};

struct ArrBhidanListData
{
    QString machine;
    QString start_date;
    QString bhidanEndDate;
    QString item_name;
    static ArrBhidanListData fromMap(const QJsonObject &o);
};

struct ArrGreyStockData
{
    QString stock;
    QString name;
    static ArrGreyStockData fromMap(const QJsonObject &o);
};

// The home date filter in force: the dates as the filter dialog gives them ("yyyy-MM-dd" or
// empty) and whether they are sent.
struct HomeFilter
{
    QString startDate;
    QString endDate;
    QString isFilter = QStringLiteral("0");

    // Two empty dates clear the filter; anything else sets it.
    static HomeFilter of(const QString &start, const QString &end);
    bool operator==(const HomeFilter &) const = default;
};

struct GetHomeRequestModel
{
    QString deviceId;
    QString deviceType;
    QString userId;
    QString sessionToken;
    QString appVersion;
    QString companyId;
    QString startDate;
    QString endDate;
    QString isFilter;
    QString unitId;
    QString option = QStringLiteral("home");

    // The session from the preferences store with the given filter.
    static GetHomeRequestModel from(const core::Session &s, const HomeFilter &filter);
    core::FormMap getMapData() const;
};

// The reply of `home`; every row list is read into its row model here, so a row that is not an
// object fails the decoding (and the reply is not applied at all).
struct HomeResponseModel
{
    static constexpr const char *modelName = "HomeResponseModel";

    int status = 0;
    QString message;
    QList<GetArrChartsArrData> arrCharts;
    QList<GetFinalArrData> arrFinal;
    QString flagNoData;
    QString flagNoDataMessage;
    QString chartTitle;
    QString totalEfficiencyAverageDay;
    QString totalActualEfficiencyAverageDay;
    QString totalEfficiencyAverageNight;
    QString totalActualEfficiencyAverageNight;
    QString totalEfficiencyAverageMonthlyDay;
    QString totalActualEfficiencyAverageMonthlyDay;
    QString totalEfficiencyAverageMonthlyNight;
    QString totalActualEfficiencyAverageMonthlyNight;
    QString strMonthName;
    QList<ArrBeamStockReportForHome> arrBeamStockReportForHome;
    QList<ArrReportYarnData> arrReportYarnData;
    QList<ArrBhidanListData> arrBhidanList;
    QList<ArrGreyStockData> arrGreyStockData;
    QList<ArrWarpingOrderListingData> arrWarpingOrderListing;
    QString permissionMessage;

    void fromMap(const QJsonObject &o);
};

// A figure of the service read as a finite decimal number; nothing for any other text.
std::optional<double> readFigure(const QString &text);

// The running totals of the stock panels; a text that is not a number counts as 0.
double getTotalBalance(const QList<ArrReportYarnData> &rows);
double getTotalStock(const QList<ArrBeamStockReportForHome> &rows);
double getTotalBp(const QList<ArrBeamStockReportForHome> &rows);
double getTotalBr(const QList<ArrBeamStockReportForHome> &rows);
double getTotalBc(const QList<ArrBeamStockReportForHome> &rows);
double getTotalOtherVal(const QList<ArrBeamStockReportForHome> &rows);

// A number cell of the yarn stock panel: three decimals when the text is a number, else the
// text as received.
QString threeDecimals(const QString &text);

} // namespace shell
