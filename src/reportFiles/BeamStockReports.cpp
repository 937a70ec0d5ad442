// The beam stock report files: the entries ("Beam Stock.csv") and the groups by serial number,
// quality and warp/other, each also drawn as "Beam Stock.pdf".
#include "beamStock/BeamStockModels.h"
#include "reportFiles/BeamReports.h"
#include "reportFiles/ReportFile.h"
#include "reportFiles/ReportLists.h"

namespace reportFiles {

namespace {

// A text of more than 7 characters makes a row tall.
constexpr int kShort = 7;

// What the PDFs of the entries and of the groups have in common. The text sizes, the row height
// and the columns are left to the caller.
PdfTable beamStockFrame()
{
    PdfTable t;
    t.fileName = QStringLiteral("Beam Stock.pdf");
    t.title = QStringLiteral("Beam Stock");
    t.margin = 0.003;
    t.lineWidth = 0.5;
    t.headerInset = 20;
    t.bodyBox = 0.5;
    return t;
}

// centredLines comes last and is false unless given, so most calls below stop at the cell margin.
PdfColumn column(const QString &heading, double width, Cell value, double cellMargin, bool centredLines = false)
{
    PdfColumn c;
    c.heading = heading;
    c.width = width;
    c.value = std::move(value);
    c.cellMargin = cellMargin;
    c.centredLines = centredLines;
    return c;
}

// The form of the entries: the beam listing's request for the screen's day, with the filters.
core::FormMap entriesForm(const ReportDataRequest &r, const core::Session &s)
{
    beamStock::GetAllBeamStockRequestModel m;
    m.session = s;
    m.fromDate = r.startDate;
    m.toDate = r.endDate;
    // The days and the filters come from the request, but the page is fixed at 0.
    m.page = 0;
    m.jsonFilters = r.filterJson;
    return m.getMapData();
}

// What sets one group report apart from the others. The PDF table and the registration both read
// it, so a change here reaches the CSV, the PDF and the request together.
struct GroupMember
{
    BeamGroup group;
    const char *option;
    const char *requestName;
    Sender send;
    // The reply field the rows are grouped by. It fills the first column of both files, and its
    // length is tested for the height of a PDF row.
    const char *keyField;
    const char *csvFile;
    const char *keyHeading;    // the CSV's and the PDF's
    const char *secondHeading; // the PDF's; the CSV heads the column "Stock"
    double bodyText;
    // When true, a stock text of more than 7 characters makes the row tall as well.
    bool stockMakesTall;
    bool keyCentred;
    int boxedFrom; // the head cells from this one on draw all four edges
};

// Finds the entry by position, not by its group field. The reference stays valid after the call
// because the table is static, so callers may keep it.
const GroupMember &member(BeamGroup group)
{
    static const GroupMember members[] = {
        {BeamGroup::SerialNumber, "getAllBeamStockSerialNumberWise", "GetSerialNumberWiseRequestModel   ",
         &sendAs<kGetSerialNumberWise>, "serial_number", "Beam Stock Serial Number wise.csv", "Serial Number",
         "Stock Other", 0.7, false, false, 1},
        {BeamGroup::Quality, "getAllBeamStockQualityWise", "GetBeamStockQualityWiseRequestModel   ",
         &sendAs<kGetBeamStockQualityWise>, "item_name", "Beam Stock Quality Wise.csv", "Quality", "Stock", 0.7, true,
         false, 2},
        {BeamGroup::WarpOther, "getAllBeamStockWarpOtherWise", "GetBeamStockWarpOtherWiseRequestModel   ",
         &sendAs<kGetBeamStockWarpOtherWise>, "warp_other", "Beam Stock Warp Other wise.csv", "Warp/Other", "Stock",
         0.5, true, true, 2},
    };
    // SerialNumber is 0, Quality 1 and WarpOther 2. A value added to BeamGroup needs its entry at
    // the same position in the table, and reordering either one alone would mix up the reports.
    return members[int(group)];
}

} // namespace

PdfTable beamStockPdfTable()
{
    PdfTable t = beamStockFrame();
    t.headText = 0.45;
    t.bodyText = 0.45;
    // One long text among these three is enough for the tall row; the figures and the date are not
    // tested.
    t.rowHeight = tallWhen(0.08,
                           {{QStringLiteral("item_name"), kShort},
                            {QStringLiteral("warp_other"), kShort},
                            {QStringLiteral("serial_number"), kShort}});
    // The cell margin shared by all ten columns. Mind the field names below: the heading "Stock
    // Other" shows stock, "Other" shows stock_other, and "BL" shows bc.
    const double m = 0.002;
    // The date keeps the same room from its lines as every other column, in a column wide enough
    // to hold it on one line with that room.
    t.columns = {column(QStringLiteral("Date"), 0.03, date(QStringLiteral("stock_date")), m),
                 column(QStringLiteral("Serial Number"), 0.04, key(QStringLiteral("serial_number")), m),
                 column(QStringLiteral("MP"), 0.025, key(QStringLiteral("meter")), m),
                 column(QStringLiteral("Quality"), 0.04, key(QStringLiteral("item_name")), m, true),
                 column(QStringLiteral("Warp/Other"), 0.04, key(QStringLiteral("warp_other")), m),
                 column(QStringLiteral("Stock Other"), 0.04, key(QStringLiteral("stock")), m),
                 column(QStringLiteral("BP"), 0.025, key(QStringLiteral("bp")), m),
                 column(QStringLiteral("BR"), 0.025, key(QStringLiteral("br")), m),
                 column(QStringLiteral("BL"), 0.025, key(QStringLiteral("bc")), m),
                 column(QStringLiteral("Other"), 0.025, key(QStringLiteral("stock_other")), m)};
    // Index 3 is Quality.
    t.columns[3].headingMargin = 0.005;
    // Boxes the headings from Stock Other (index 5) to Other (index 9). The indexes count from the
    // list above, so a column put in before them moves the boxes.
    for (qsizetype i = 5; i < t.columns.size(); ++i)
        t.columns[i].headingBoxed = true;
    // The left edge of the cells starts one column later than the boxed headings, at BP.
    for (qsizetype i = 6; i < t.columns.size(); ++i)
        t.columns[i].cellLeftEdge = true;
    return t;
}

// Builds the five columns of a group from its GroupMember entry: the key and the stock under the
// group's own headings, then BP, BR and BL, which are the same for each group.
PdfTable beamStockGroupPdfTable(BeamGroup group)
{
    const GroupMember &g = member(group);
    const QString keyField = QString::fromLatin1(g.keyField);
    PdfTable t = beamStockFrame();
    t.headText = 0.9;
    t.bodyText = g.bodyText;
    // The key field is tested for every group, the stock only where the entry asks for it. A stock
    // of "1234567.5" therefore makes a quality row tall but leaves a serial number row to its key.
    QList<Longer> tall{{keyField, kShort}};
    if (g.stockMakesTall)
        tall.append({QStringLiteral("stock"), kShort});
    t.rowHeight = tallWhen(0.1, tall);
    // The key column has no cell margin, the four figures have 0.01. The key's lines are centred
    // for Warp/Other alone, those of BR for every group.
    t.columns = {column(QString::fromLatin1(g.keyHeading), 0.08, key(keyField), 0, g.keyCentred),
                 column(QString::fromLatin1(g.secondHeading), 0.05, key(QStringLiteral("stock")), 0.01),
                 column(QStringLiteral("BP"), 0.05, key(QStringLiteral("bp")), 0.01),
                 column(QStringLiteral("BR"), 0.05, key(QStringLiteral("br")), 0.01, true),
                 column(QStringLiteral("BL"), 0.05, key(QStringLiteral("bc")), 0.01)};
    // With boxedFrom 1, as for serial numbers, the four headings after the key are boxed; with 2
    // the boxes start at BP and the stock heading stays out.
    for (qsizetype i = g.boxedFrom; i < t.columns.size(); ++i)
        t.columns[i].headingBoxed = true;
    return t;
}

// Registers four reports, the entries first and then one for each group. The PDF tables are built
// here, once, and hold nothing that depends on a request.
void addBeamStockReports()
{
    // The entries; the fetch the screen makes when it opens is sent the same way and writes nothing.
    ReportFile entries;
    entries.option = QStringLiteral("getAllBeamStock");
    entries.form = entriesForm;
    entries.send = &sendAs<beamStock::kGetAllBeamStock>;
    // The same ten fields in the same order as beamStockPdfTable(), with the meter and the stock
    // under other headings. A field added to one list does not appear in the other by itself.
    entries.csv = csvTable(QStringLiteral("Beam Stock.csv"),
                           {{QStringLiteral("Date"), date(QStringLiteral("stock_date"))},
                            {QStringLiteral("Serial Number"), key(QStringLiteral("serial_number"))},
                            {QStringLiteral("Meter Production"), key(QStringLiteral("meter"))},
                            {QStringLiteral("Quality"), key(QStringLiteral("item_name"))},
                            {QStringLiteral("Warp/Other"), key(QStringLiteral("warp_other"))},
                            {QStringLiteral("Stock"), key(QStringLiteral("stock"))},
                            {QStringLiteral("BP"), key(QStringLiteral("bp"))},
                            {QStringLiteral("BR"), key(QStringLiteral("br"))},
                            {QStringLiteral("BL"), key(QStringLiteral("bc"))},
                            {QStringLiteral("Other"), key(QStringLiteral("stock_other"))}});
    entries.pdf = pdfTable(beamStockPdfTable());
    addReport(entries);

    // Only the groups named in this list are registered, so a new BeamGroup value has to be added
    // here as well as in the table of member().
    for (BeamGroup group : {BeamGroup::SerialNumber, BeamGroup::Quality, BeamGroup::WarpOther}) {
        const GroupMember &g = member(group);
        ReportFile f;
        f.option = QString::fromLatin1(g.option);
        // No extra fields are named here, so these forms differ from one another by the request
        // name and the option.
        f.form = reportForm(QString::fromLatin1(g.requestName));
        f.send = g.send;
        // The second column is headed "Stock" for all three groups; secondHeading is for the PDF.
        f.csv = csvTable(QString::fromLatin1(g.csvFile),
                         {{QString::fromLatin1(g.keyHeading), key(QString::fromLatin1(g.keyField))},
                          {QStringLiteral("Stock"), key(QStringLiteral("stock"))},
                          {QStringLiteral("BP"), key(QStringLiteral("bp"))},
                          {QStringLiteral("BR"), key(QStringLiteral("br"))},
                          {QStringLiteral("BL"), key(QStringLiteral("bc"))}});
        f.pdf = pdfTable(beamStockGroupPdfTable(group));
        addReport(f);
    }
}

} // namespace reportFiles
