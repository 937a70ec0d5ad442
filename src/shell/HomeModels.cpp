/*
 * Builds the request for the home figures, turns the JSON reply into typed rows, and sums or
 * formats the figures in them. HomeFilter::of makes the filter that GetHomeRequestModel::from
 * joins with the session, and getMapData lays the result out as form fields. The reply enters
 * through HomeResponseModel::fromMap, which fills its lists by way of core::readRows. Figures stay
 * text in the rows and are parsed by readFigure only when a total or a three-decimal text is
 * wanted.
 */
#include "shell/HomeModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/ReplyRows.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace shell {

using core::json::readList;
using core::json::readObjects;
using core::json::readText;

namespace {

// Row appears only in the return type, so it cannot be deduced and the caller has to name it.
template <class Row>
QList<Row> rows(const QJsonObject &o, const char *key)
{
    return core::readRows<Row>(readObjects(o, QString::fromLatin1(key)));
}

// Field is a pointer to a text member of Row, which lets one loop serve all the totals below. An
// empty list gives 0.0.
template <class Row, class Field>
double total(const QList<Row> &list, Field field)
{
    double sum = 0.0;
    // A row whose text is no figure adds zero instead of spoiling the sum: texts that read as
    // 10.5, unreadable and 4 give 14.5.
    for (const Row &r : list)
        sum += readFigure(r.*field).value_or(0.0);
    return sum;
}

QString text(const QJsonObject &o, const char *key)
{
    return readText(o, QString::fromLatin1(key));
}

} // namespace

// The chart figures are kept as received, not as numbers, so whoever draws them has to parse them
// first.
GetArrChartsArrData GetArrChartsArrData::fromMap(const QJsonObject &o)
{
    GetArrChartsArrData d;
    d.totalExpenseMonthWise = text(o, "totalExpenseMonthWise");
    d.totalMeterProduction = text(o, "totalMeterProduction");
    d.totalPickChart = text(o, "totalPickChart");
    d.monthName = text(o, "monthName");
    return d;
}

GetFinalArrData GetFinalArrData::fromMap(const QJsonObject &o)
{
    GetFinalArrData d;
    d.totalExpensesOfCurrentMonth = text(o, "totalExpensesOfCurrentMonth");
    d.totalCurrentMonthMeterProduction = text(o, "totalCurrentMonthMeterProduction");
    d.totalCurrentMonthTotalPick = text(o, "totalCurrentMonthTotalPick");
    d.totalExpensesTillNow = text(o, "totalExpensesTillNow");
    // The result is dropped, so the categories never reach the returned row; the call matters only
    // for what readList does with a value of the wrong kind.
    readList(o, QStringLiteral("categoryCounts"));
    return d;
}

ArrReportYarnData ArrReportYarnData::fromMap(const QJsonObject &o)
{
    ArrReportYarnData d;
    d.quality_name = text(o, "quality_name");
    d.cashInAmount = text(o, "cashInAmount");
    d.cashOutAmount = text(o, "cashOutAmount");
    d.balance = text(o, "balance");
    return d;
}

// Members carry the same names as their JSON keys. The key strings are not tied to the members by
// the compiler, so a rename must be made in both places by hand.
ArrBeamStockReportForHome ArrBeamStockReportForHome::fromMap(const QJsonObject &o)
{
    ArrBeamStockReportForHome d;
    d.stock = text(o, "stock");
    d.bp = text(o, "bp");
    d.bc = text(o, "bc");
    d.stock_other = text(o, "stock_other");
    d.item_name = text(o, "item_name");
    d.br = text(o, "br");
    return d;
}

ArrWarpingOrderListingData ArrWarpingOrderListingData::fromMap(const QJsonObject &o)
{
    ArrWarpingOrderListingData d;
    d.order_no = text(o, "order_no");
    d.pipe_qty = text(o, "pipe_qty");
    d.customerName = text(o, "customerName");
    d.pendingPipes = text(o, "pendingPipes");
    d.completedPipes = text(o, "completedPipes");
    return d;
}

ArrBhidanListData ArrBhidanListData::fromMap(const QJsonObject &o)
{
    ArrBhidanListData d;
    d.machine = text(o, "machine");
    d.start_date = text(o, "start_date");
    d.bhidanEndDate = text(o, "bhidanEndDate");
    d.item_name = text(o, "item_name");
    return d;
}

ArrGreyStockData ArrGreyStockData::fromMap(const QJsonObject &o)
{
    ArrGreyStockData d;
    d.stock = text(o, "stock");
    d.name = text(o, "name");
    return d;
}

// Only two empty texts mean no filter. With a single date given, the filter is still marked "1"
// and the other date goes along empty.
HomeFilter HomeFilter::of(const QString &start, const QString &end)
{
    if (start.isEmpty() && end.isEmpty())
        return {};
    return {start, end, QStringLiteral("1")};
}

// The dates and the isFilter mark come from the filter, the rest from the session. The option
// member is not set here and keeps its initial value.
GetHomeRequestModel GetHomeRequestModel::from(const core::Session &s, const HomeFilter &filter)
{
    GetHomeRequestModel m;
    m.deviceId = s.deviceId;
    m.deviceType = s.deviceType;
    m.userId = s.userId;
    m.sessionToken = s.sessionToken;
    m.appVersion = s.appVersion;
    m.companyId = s.companyId;
    m.startDate = filter.startDate;
    m.endDate = filter.endDate;
    m.isFilter = filter.isFilter;
    m.unitId = s.unitId;
    return m;
}

// Field names differ from member names in places: startDate travels as "datetime", companyId as
// "company_id" and unitId as "unit_id". A new field needs its name in the text list as well as its
// value in the pairs.
core::FormMap GetHomeRequestModel::getMapData() const
{
    return core::form("GetHomeRequestModel", option, {},
                      "option? sessionToken deviceType deviceId appVersion userId company_id? datetime? endDate? "
                      "isFilter? unit_id",
                      {{"sessionToken", sessionToken},
                       {"deviceType", deviceType},
                       {"deviceId", deviceId},
                       {"appVersion", appVersion},
                       {"userId", userId},
                       {"company_id", companyId},
                       {"datetime", startDate},
                       {"endDate", endDate},
                       {"isFilter", isFilter},
                       {"unit_id", unitId}});
}

// Unlike the row types, this fills the object it is called on. Each assigned member is replaced,
// lists included, so rows of an earlier reply are not added to.
void HomeResponseModel::fromMap(const QJsonObject &o)
{
    status = core::json::readInt(o, QStringLiteral("status"));
    message = text(o, "message");
    readObjects(o, QStringLiteral("arrStats")); // the month's stats are not shown
    arrCharts = rows<GetArrChartsArrData>(o, "arrCharts");
    arrFinal = rows<GetFinalArrData>(o, "arrFinal");
    // The books shown on home are not shown; each book's "categoryCounts" must be a list when present.
    for (const QJsonObject &book : readObjects(o, QStringLiteral("arrBooksMasterToShowOnHome")))
        readList(book, QStringLiteral("categoryCounts"));
    flagNoData = text(o, "flagNoData");
    flagNoDataMessage = text(o, "flagNoDataMessage");
    chartTitle = text(o, "chartTitle");
    totalEfficiencyAverageDay = text(o, "totalEfficiencyAverageDay");
    totalActualEfficiencyAverageDay = text(o, "totalActualEfficiencyAverageDay");
    totalEfficiencyAverageNight = text(o, "totalEfficiencyAverageNight");
    totalActualEfficiencyAverageNight = text(o, "totalActualEfficiencyAverageNight");
    totalEfficiencyAverageMonthlyDay = text(o, "totalEfficiencyAverageMonthlyDay");
    totalActualEfficiencyAverageMonthlyDay = text(o, "totalActualEfficiencyAverageMonthlyDay");
    totalEfficiencyAverageMonthlyNight = text(o, "totalEfficiencyAverageMonthlyNight");
    totalActualEfficiencyAverageMonthlyNight = text(o, "totalActualEfficiencyAverageMonthlyNight");
    strMonthName = text(o, "strMonthName");
    arrBeamStockReportForHome = rows<ArrBeamStockReportForHome>(o, "arrBeamStockReportForHome");
    arrReportYarnData = rows<ArrReportYarnData>(o, "arrReportYarnData");
    arrBhidanList = rows<ArrBhidanListData>(o, "arrBhidanList");
    arrGreyStockData = rows<ArrGreyStockData>(o, "arrGreyStockData");
    // Both job lists are read but not stored, like the categories of the books above.
    readList(o, QStringLiteral("arrJobCardData"));
    readList(o, QStringLiteral("arrJobWorkData"));
    arrWarpingOrderListing = rows<ArrWarpingOrderListingData>(o, "arrWarpingOrderListing");
    permissionMessage = text(o, "permissionMessage");
}

// Gives no value for text that does not parse, which lets callers tell a real zero from an
// unreadable figure.
std::optional<double> readFigure(const QString &text)
{
    bool ok = false;
    const double v = core::NumberText::parse(text, &ok);
    // Infinity and NaN are refused even if the parse succeeds, since one such row would turn a
    // whole total into infinity or NaN.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double getTotalBalance(const QList<ArrReportYarnData> &rows)
{
    return total(rows, &ArrReportYarnData::balance);
}

// This and the totals below differ only in the member they pass. Sums are not rounded here, so
// formatting is left to the caller.
double getTotalStock(const QList<ArrBeamStockReportForHome> &rows)
{
    return total(rows, &ArrBeamStockReportForHome::stock);
}

double getTotalBp(const QList<ArrBeamStockReportForHome> &rows)
{
    return total(rows, &ArrBeamStockReportForHome::bp);
}

double getTotalBr(const QList<ArrBeamStockReportForHome> &rows)
{
    return total(rows, &ArrBeamStockReportForHome::br);
}

double getTotalBc(const QList<ArrBeamStockReportForHome> &rows)
{
    return total(rows, &ArrBeamStockReportForHome::bc);
}

// Summed apart from getTotalStock, which does not include these amounts.
double getTotalOtherVal(const QList<ArrBeamStockReportForHome> &rows)
{
    return total(rows, &ArrBeamStockReportForHome::stock_other);
}

// Text that is no figure comes back unchanged rather than as zero, so a reply's wording stays
// visible; a figure of 12.5 becomes 12.500.
QString threeDecimals(const QString &text)
{
    const std::optional<double> v = readFigure(text);
    return v ? core::NumberText::toFixed(*v, 3) : text;
}

} // namespace shell
