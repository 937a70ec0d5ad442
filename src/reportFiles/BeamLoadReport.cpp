// The beam load report files: "Under Production.csv" (beam load type "1") or "Bhiran.csv" (any
// other type), and "Beam Load.pdf" with the same five columns for both.
#include "reportFiles/BeamReports.h"
#include "reportFiles/ReportFile.h"
#include "reportFiles/ReportLists.h"

namespace reportFiles {

namespace {

// The type is compared as text, so an empty type or "01" counts as the other kind.
bool underProduction(const ReportDataRequest &r)
{
    return r.beamLoadType == QLatin1String("1");
}

// Used twice by the CSV, as the file's name and as its first row.
QString reportName(const ReportDataRequest &r)
{
    return underProduction(r) ? QStringLiteral("Under Production") : QStringLiteral("Bhiran");
}

// option, userId, deviceType, deviceId, sessionToken, company_id, appVersion, jsonFilters,
// bhiranStatus (the beam load type, required), unit_id.
core::FormMap beamLoadForm(const ReportDataRequest &r, const core::Session &s)
{
    using K = core::SessionKey;
    // The unit id gets a session call of its own because its place is after bhiranStatus; merging
    // the two calls would change the order of the fields.
    return core::FormBuilder(QStringLiteral("GetBeamLoadDataForPDFRequestModel  "))
        .add(QStringLiteral("option"), QStringLiteral("getBeamLoadDataForPDF"))
        .session(s, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::AppVersion})
        .add(QStringLiteral("jsonFilters"), r.filterJson)
        .required(QStringLiteral("bhiranStatus"), r.beamLoadType)
        .session(s, {K::UnitId})
        .build();
}

// The report name alone, then the table; the dates go in as the service sent them.
CsvFile beamLoadCsv(const ReportDataRequest &r, const ReportReply &reply)
{
    // The list is put together in the order of the file: three columns for both types, Bhiran Date
    // only for type "1", and Meter Production last. That makes five columns for one type and four
    // for the other.
    QList<CsvColumn> columns{{QStringLiteral("Item"), key(QStringLiteral("item_name"))},
                             {QStringLiteral("Machine"), key(QStringLiteral("machine_name"))},
                             {QStringLiteral("Beam Load Date"), key(QStringLiteral("date"))}};
    if (underProduction(r))
        columns.append({QStringLiteral("Bhiran Date"), key(QStringLiteral("bhidan_date"))});
    columns.append({QStringLiteral("Meter Production"), key(QStringLiteral("meter_production"))});
    // Starts with one row that holds a single cell, the report name.
    QList<QStringList> rows{{reportName(r)}};
    rows << csvRows(columns, reply.rows);
    return CsvFile{reportName(r) + QStringLiteral(".csv"), rows};
}

} // namespace

// Takes no request, so nothing in the table can depend on the beam load type; Bhiran Date is there
// for both.
PdfTable beamLoadPdfTable()
{
    PdfTable t;
    t.fileName = QStringLiteral("Beam Load.pdf");
    t.title = QStringLiteral("Beam Load");
    t.margin = 0.01;
    t.lineWidth = 0.5;
    t.headText = 0.9;
    t.bodyText = 0.5;
    t.bodyBox = 0.5;
    // A row is made tall when its item, machine or meter text has more than 7 characters: 7 still
    // pass, 8 do not. The two dates are not tested.
    t.rowHeight = tallWhen(0.045,
                           {{QStringLiteral("item_name"), 7},
                            {QStringLiteral("machine_name"), 7},
                            {QStringLiteral("meter_production"), 7}});
    // Holds just what differs from column to column; the width and the cell margin are the same
    // for all five and are set in the loop.
    struct Column
    {
        const char *heading;
        Cell value;
        bool centred;
    };
    // The two dates go through date() here, while the CSV takes the same fields with key().
    const Column columns[] = {{"Item", key(QStringLiteral("item_name")), true},
                              {"Machine", key(QStringLiteral("machine_name")), false},
                              {"Beam Load Date", date(QStringLiteral("date")), false},
                              {"Bhiran Date", date(QStringLiteral("bhidan_date")), true},
                              {"Meter Production", key(QStringLiteral("meter_production")), false}};
    for (const Column &s : columns) {
        PdfColumn c;
        c.heading = QString::fromLatin1(s.heading);
        c.width = 0.08;
        c.value = s.value;
        c.centredLines = s.centred;
        c.cellMargin = 0.01;
        t.columns.append(c);
    }
    // Index 3 is Bhiran Date and index 4 Meter Production, so these two lines have to follow any
    // change in the order above. An alpha of 128 out of 255 draws the black text about half
    // transparent.
    t.columns[3].headingMargin = 0.005;
    t.columns[4].textColor = QColor(0, 0, 0, 128);
    return t;
}

void addBeamLoadReport()
{
    ReportFile f;
    f.option = QStringLiteral("getBeamLoadDataForPDF");
    f.form = beamLoadForm;
    f.send = &sendAs<kGetBeamLoadDataForPDF>;
    // The CSV is given as a function because its columns and name depend on the request. The PDF
    // table is the same for every request and is built once, here.
    f.csv = beamLoadCsv;
    f.pdf = pdfTable(beamLoadPdfTable());
    addReport(f);
}

} // namespace reportFiles
