// The yarn stock report files: all entries (type 1), party wise (type 2), quality wise (3), lot
// wise (4), and the entries of the listing's own operation for any other type.
#include "reportFiles/ReportFile.h"
#include "reportFiles/ReportLists.h"

#include "yarnStock/YarnStockModels.h"

namespace reportFiles {

namespace {

// These names are template arguments of sendAs, which must be named arrays: a string literal
// cannot be passed there directly. Each one gives its own reply type and sender.
inline constexpr char kAllEntries[] = "YarnStockGetAllEntriesResponseModel";
inline constexpr char kListing[] = "GetAllYarnStockResponseModel";
inline constexpr char kQualityWise[] = "GetAllYarnStockQualityWiseResponseModel";
inline constexpr char kLotWise[] = "GetAllYarnStockLotWiseResponseModel";

const QString kYarnStock = QStringLiteral("Yarn Stock");
// The entry types of a stock in and a stock out (the books' names are taken too).
const QStringList kIn{QStringLiteral("Stock In"), QStringLiteral("Cash In")};
const QStringList kOut{QStringLiteral("Stock Out"), QStringLiteral("Cash Out")};

// The listing's request under the report's option.
core::FormMap listingForm(const ReportDataRequest &r, const core::Session &s)
{
    // Has the signature of FormShape, so a row can point straight at it instead of calling
    // reportForm. The request's report type is not passed on here; it serves only to pick the row.
    yarnStock::GetAllYarnStocksRequestModel m;
    m.session = s;
    m.jsonFilters = r.filterJson;
    // Taken from the request rather than fixed, which lets the party wise row and the entries row
    // share this function under different options.
    m.option = r.option;
    return m.getMapData();
}

// Every yarn stock PDF: tall (0.1 H) when the party name has more than 12 characters, or the lot
// number, the stock in or the stock out more than 7.
PdfTable yarnTable(double margin, double inset, double head, double body, double box, const QList<PdfColumn> &columns)
{
    // The measures have different units: `margin` is × W, `inset` is points, `head` and `body` are
    // × U, and `box` is × H. In a window of 1280 × 800, the arguments 0.003, 20, 0.9, 0.7, 0.5
    // give a margin of 3.84, an inset of 20, texts of 11.52 and 8.96, and a body box of 400
    // points.
    PdfTable t;
    t.fileName = kYarnStock + QStringLiteral(".pdf");
    t.title = kYarnStock;
    t.margin = margin;
    t.headerInset = inset;
    t.headText = head;
    t.bodyText = body;
    t.bodyBox = box;
    t.columns = columns;
    // The rule looks at the row's texts, not at the table's columns: a lot number of 8 characters
    // makes a row tall even where no lot column is drawn. A key the row lacks reads as empty and
    // so never does.
    t.rowHeight = tallWhen(0.1,
                           {{QStringLiteral("party_name"), 12},
                            {QStringLiteral("lot_number_name"), 7},
                            {QStringLiteral("cashInAmount"), 7},
                            {QStringLiteral("cashOutAmount"), 7}});
    return t;
}

PdfColumn dateColumn(double width, double edge)
{
    // The values fill PdfColumn by position: heading, width, value, centredLines, then cellMargin.
    // figure() and name() do the same, so reordering those fields would silently change or break
    // all three.
    PdfColumn c{QStringLiteral("Date"), width, date(QStringLiteral("datetime")), false};
    // In points, not a fraction of W; 0 would fall back to the table's own line width.
    c.headingLine = edge;
    return c;
}

// A figure: not centred line by line, 0.01 W inside.
PdfColumn figure(const QString &heading, double width, const QString &field)
{
    PdfColumn c{heading, width, key(field), false, 0.01};
    return c;
}

// A name: centred line by line, 0.01 W inside.
PdfColumn name(const QString &heading, double width, const QString &field)
{
    return PdfColumn{heading, width, key(field), true, 0.01};
}

// The entries CSV of the listing's operation.
CsvWriting entriesCsv()
{
    // Keeps one Amount column beside the entry type, where the CSV of getAllYarnStocksAllEntries
    // splits the amount into Stock In and Stock Out.
    return csvTable(QStringLiteral("Yarn Stock.csv"),
                    {{QStringLiteral("Date"), date(QStringLiteral("datetime"))},
                     {QStringLiteral("Entry Type"), key(QStringLiteral("entry_type_name"))},
                     {QStringLiteral("Party Name"), key(QStringLiteral("party_name"))},
                     {QStringLiteral("Quality"), key(QStringLiteral("quality_name"))},
                     {QStringLiteral("Lot Number"), key(QStringLiteral("lot_number_name"))},
                     {QStringLiteral("Amount"), key(QStringLiteral("amount"))},
                     {QStringLiteral("Balance"), key(QStringLiteral("balance"))}});
}

// The quality-wise and lot-wise twins.
ReportFile grouped(const char *option, const QString &requestModel, Sender send, const QString &label,
                   const QString &field, const QString &csvName, double groupWidth, double otherWidth, double dateEdge)
{
    // Held in a variable because it needs two settings that figure() does not take: a heading with
    // all four edges and a body cell with its own left edge.
    PdfColumn balance = figure(QStringLiteral("Balance"), otherWidth, QStringLiteral("balance"));
    balance.headingBoxed = true;
    balance.cellLeftEdge = true;
    // Four columns take `otherWidth` and one takes `groupWidth`. Lot wise that is 5 × 0.08 = 0.4
    // W: 512 points in a window 1280 wide, but 768 in one 1920 wide, which is more than an A4
    // page's 595 and gets scaled down. The height rule that yarnTable sets is replaced just below.
    PdfTable t = yarnTable(0.003, 20, 0.9, 0.7, 0.5,
                           {dateColumn(otherWidth, dateEdge), name(label, groupWidth, field),
                            figure(QStringLiteral("Stock In"), otherWidth, QStringLiteral("cashInAmount")),
                            figure(QStringLiteral("Stock Out"), otherWidth, QStringLiteral("cashOutAmount")), balance});
    // The grouping text does not count; the quality name does, in both.
    t.rowHeight = tallWhen(0.1,
                           {{QStringLiteral("quality_name"), 12},
                            {QStringLiteral("cashInAmount"), 7},
                            {QStringLiteral("cashOutAmount"), 7}});
    // `reportTypes` stays empty, so the row serves its option for any type, and `pdf` stays unset,
    // so the PDF comes from `table`.
    ReportFile r;
    r.option = QLatin1String(option);
    r.form = reportForm(requestModel);
    r.send = send;
    // `field` feeds both the first CSV column and the second PDF column, under the same label. The
    // CSV has no date, and it heads the two amounts Cash In and Cash Out where the PDF says Stock
    // In and Stock Out, though the keys are the same.
    r.csv = csvTable(csvName,
                     {{label, key(field)},
                      {QStringLiteral("Cash In"), key(QStringLiteral("cashInAmount"))},
                      {QStringLiteral("Cash Out"), key(QStringLiteral("cashOutAmount"))},
                      {QStringLiteral("Balance"), key(QStringLiteral("balance"))}});
    r.table = t;
    return r;
}

} // namespace

void addYarnStockReports()
{
    // Type 1: every entry.
    ReportFile all;
    // No report types are set, so the option alone selects this row.
    all.option = QStringLiteral("getAllYarnStocksAllEntries");
    all.form = reportForm(QStringLiteral("YarnStockGetAllEntriesRequestModel"));
    all.send = &sendAs<kAllEntries>;
    // Stock In and Stock Out both come from `amount`, sorted by entry type: a "Stock Out" row of
    // 40 leaves Stock In empty and puts 40 under Stock Out. A row of some other entry type leaves
    // both empty but still shows its balance. The PDF below reads cashInAmount and cashOutAmount
    // instead, so changing one source does not change the other.
    all.csv = csvTable(
        QStringLiteral("Yarn Stock.csv"),
        {{QStringLiteral("Date"), date(QStringLiteral("datetime"))},
         {QStringLiteral("Entry Type"), key(QStringLiteral("entry_type_name"))},
         {QStringLiteral("Party Name"), key(QStringLiteral("party_name"))},
         {QStringLiteral("Quality"), key(QStringLiteral("quality_name"))},
         {QStringLiteral("Lot Number"), key(QStringLiteral("lot_number_name"))},
         {QStringLiteral("Stock In"), amountWhen(QStringLiteral("entry_type_name"), kIn, QStringLiteral("amount"))},
         {QStringLiteral("Stock Out"), amountWhen(QStringLiteral("entry_type_name"), kOut, QStringLiteral("amount"))},
         {QStringLiteral("Balance"), key(QStringLiteral("balance"))}});
    PdfColumn lot = name(QStringLiteral("Lot Number"), 0.06, QStringLiteral("lot_number_name"));
    // Takes 0.005 W from the heading on each side: in a window 1280 wide, 6.4 points each from a
    // cell of 76.8, leaving 64 for the text.
    lot.headingMargin = 0.005;
    // Seven columns make this the fullest of the yarn tables, at 0.37 W in all. It uses smaller
    // text than the others (0.7 and 0.6 U), almost no margin, and a higher body box: 0.6 H, or 480
    // points for a window 800 high.
    all.table =
        yarnTable(0.001, 0, 0.7, 0.6, 0.6,
                  {dateColumn(0.05, 0.5), name(QStringLiteral("Party Name"), 0.06, QStringLiteral("party_name")),
                   name(QStringLiteral("Quality"), 0.05, QStringLiteral("quality_name")), lot,
                   figure(QStringLiteral("Stock In"), 0.05, QStringLiteral("cashInAmount")),
                   figure(QStringLiteral("Stock Out"), 0.05, QStringLiteral("cashOutAmount")),
                   figure(QStringLiteral("Balance"), 0.05, QStringLiteral("balance"))});
    // The list stores a copy, so changes made to `all` after this line would not reach the
    // registered row.
    addReport(all);

    // Type 2: party wise, through the listing's request.
    ReportFile party;
    party.option = QStringLiteral("getAllYarnStocksPDF");
    // Limits the row to type 2: findReport does not return it for the same option with another
    // type.
    party.reportTypes = {2};
    party.form = &listingForm;
    // The entries row below uses this sender too, so both replies are read as the same model and
    // carry the same name.
    party.send = &sendAs<kListing>;
    party.csv = csvTable(QStringLiteral("Yarn Stock Party Wise.csv"),
                         {{QStringLiteral("Party Name"), key(QStringLiteral("party_name"))},
                          {QStringLiteral("Cash In"), key(QStringLiteral("cashInAmount"))},
                          {QStringLiteral("Cash Out"), key(QStringLiteral("cashOutAmount"))},
                          {QStringLiteral("Balance"), key(QStringLiteral("balance"))}});
    // Four equal columns of 0.085 W, 0.34 W together, with no date column.
    party.table = yarnTable(0.003, 20, 0.9, 0.7, 0.5,
                            {name(QStringLiteral("Party Name"), 0.085, QStringLiteral("party_name")),
                             figure(QStringLiteral("Stock In"), 0.085, QStringLiteral("cashInAmount")),
                             figure(QStringLiteral("Stock Out"), 0.085, QStringLiteral("cashOutAmount")),
                             figure(QStringLiteral("Balance"), 0.085, QStringLiteral("balance"))});
    addReport(party);

    // Any other type: the entries, through the listing's request.
    ReportFile entries;
    // A different option from the party wise row, so the two never compete in findReport, and the
    // order in which they are added does not matter.
    entries.option = QStringLiteral("getAllYarnStocks");
    entries.form = &listingForm;
    entries.send = &sendAs<kListing>;
    entries.csv = entriesCsv();
    // Narrower than its CSV: entry type, quality and lot number are left out, and the single
    // amount is replaced by the stock in and stock out figures.
    entries.table =
        yarnTable(0.003, 20, 0.9, 0.7, 0.5,
                  {dateColumn(0.05, 0.5), name(QStringLiteral("Party Name"), 0.08, QStringLiteral("party_name")),
                   figure(QStringLiteral("Stock In"), 0.05, QStringLiteral("cashInAmount")),
                   figure(QStringLiteral("Stock Out"), 0.05, QStringLiteral("cashOutAmount")),
                   figure(QStringLiteral("Balance"), 0.05, QStringLiteral("balance"))});
    addReport(entries);

    // The last three numbers are the group column's width, the width of each other column, and the
    // date heading's edge in points.
    addReport(grouped("getAllYarnStocksQualityWise", QStringLiteral("GetAllYarnStockQualityWiseRequestModel"),
                      &sendAs<kQualityWise>, QStringLiteral("Quality"), QStringLiteral("quality_name"),
                      QStringLiteral("Yarn Stock Quality Wise.csv"), 0.08, 0.07, 0.5));
    // Differs from the quality wise call in its wider other columns (0.08 W) and a heavier date
    // edge (0.7 points).
    addReport(grouped("getAllYarnStocksLotWise", QStringLiteral("GetAllYarnStockLotWiseRequestModel"),
                      &sendAs<kLotWise>, QStringLiteral("Lot Number"), QStringLiteral("lot_number_name"),
                      QStringLiteral("Yarn Stock Lot Wise.csv"), 0.08, 0.08, 0.7));
}

} // namespace reportFiles
