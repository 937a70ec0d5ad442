// The book report files: all entries (type 1 and any type but 2 to 4), party wise (2), payment
// mode wise (3) and category wise (4), each CSV named after the book, each PDF "Books.pdf".
#include "reportFiles/BookReports.h"

#include "reportFiles/ReportLists.h"

#include "books/BookModels.h"
#include "core/platform/DocumentFiles.h"

#include <QFont>
#include <QGuiApplication>
#include <QTextLayout>
#include <cmath>

namespace reportFiles {

// Makes a file name from a book's title in steps: drop the refused characters, trim both ends,
// then test for a device name. The title " Cash/Bank: Main. " loses the slash and the colon, then
// the blank and the point at its end and the blank at its front, and gives "CashBank Main". A
// title with nothing left gives "Books".
QString bookFileName(const QString &title)
{
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    QString out;
    out.reserve(title.size());
    // Control characters go too, so a tab or a line break in the title joins the words on either
    // side of it.
    for (const QChar c : title)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f && !refused.contains(c))
            out += c;
    // Points and blanks are taken off in one loop because they can alternate, as in "Main. . ";
    // Windows does not keep them at the end of a name. At the front only blanks go, and a leading
    // point stays.
    while (!out.isEmpty() && (out.back() == u'.' || out.back().isSpace()))
        out.chop(1);
    while (!out.isEmpty() && out.front().isSpace())
        out.remove(0, 1);
    // Tested after the trimming, so a title such as "CON. " is tested as "CON". A match clears the
    // name and leads to "Books" below.
    if (core::platform::isDeviceName(out))
        out.clear();
    // A book's name of any length still names a file.
    return out.isEmpty() ? QStringLiteral("Books") : core::platform::cleanFileName(out);
}

// Counts the lines the text takes when wrapped at `width`, by laying it out in the application's
// font at 16 pixels. Nothing is drawn, but the font has to come from a running QGuiApplication.
int getNumberOfLines(const QString &text, double width)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(16);
    QString laid = text;
    // QTextLayout does not break a line at "\n"; it does at the line separator character.
    laid.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laid, font);
    QTextOption option;
    // A single word wider than the line is broken inside, so a long name without blanks still
    // counts as several lines.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides how much text the line takes, so it has to be set before the next
        // createLine(), which goes on from there. An invalid line means the text is used up.
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return std::max(1, lines);
}

// The height of one row of the entries' PDF. Four short texts settle it without a layout;
// otherwise the party name is measured at half the window's width, 600 for a window of 1200.
double bookEntryRowHeight(const ReportRow &row, QSizeF window)
{
    // 6 characters are short, 7 are not.
    auto shorterThan7 = [&](const char *k) { return row.text(QLatin1String(k)).size() < 7; };
    if (shorterThan7("party_name") && shorterThan7("category_name") && shorterThan7("payment_mode_name") &&
        shorterThan7("remarks"))
        return 0.03;
    const int lines = getNumberOfLines(row.text(QStringLiteral("party_name")), 0.5 * window.width());
    // One line gives 0.03, two to five give 0.05, six or more give 0.08.
    return lines == 1 ? 0.03 : lines > 5 ? 0.08 : 0.05;
}

namespace {

// These names are template arguments of sendAs, which is why they are arrays of their own: a
// string literal can't be passed there directly.
inline constexpr char kEntries[] = "GetAllBookingEntriesResponseModel";
inline constexpr char kPartyWise[] = "GetAllBooksPartyWiseResponseModel";
inline constexpr char kPaymentModeWise[] = "GetAllBooksPaymentModeWiseResponseModel";
inline constexpr char kCategoryWise[] = "GetAllBooksCategoryWiseResponseModel";

// The entry type names that decide whether an entry's amount goes under Cash In or Cash Out in the
// PDF. They have to match entry_type_name as the service sends it.
const QStringList kCashIn{QStringLiteral("Cash In")};
const QStringList kCashOut{QStringLiteral("Cash Out")};

// Handed to csvTable as a function, because the name depends on the title in each request.
QString csvName(const ReportDataRequest &r)
{
    return bookFileName(r.title) + QStringLiteral(".csv");
}

// The books feature's request of the entries, all at once.
core::FormMap entriesForm(const ReportDataRequest &r, const core::Session &s)
{
    books::GetAllBookingEntriesRequestModel m;
    m.session = s;
    m.bookMasterId = r.bookMasterId;
    m.jsonFilters = r.filterJson;
    return m.getMapData();
}

// The frame of every book PDF. It sets no row height, so each caller has to add its own.
PdfTable booksTable(const QList<PdfColumn> &columns)
{
    PdfTable t;
    t.fileName = QStringLiteral("Books.pdf");
    t.title = QStringLiteral("Books");
    t.margin = 0.01;
    t.lineWidth = 0.5;
    t.headText = 0.45;
    t.bodyText = 0.45;
    t.bodyBox = 0.5;
    t.columns = columns;
    return t;
}

PdfColumn column(const QString &heading, double width, Cell value, double cellMargin = 0, double headingMargin = 0,
                 bool boxed = false)
{
    // Filled by position, so it depends on the order of PdfColumn's first members. headingBoxed is
    // set by name afterwards.
    PdfColumn c{heading, width, std::move(value), true, cellMargin, headingMargin};
    c.headingBoxed = boxed;
    return c;
}

// Cash In, Cash Out and Balance of a group: boxed headings, 0.002 W inside the cells.
QList<PdfColumn> groupFigures()
{
    return {column(QStringLiteral("Cash In"), 0.03, key(QStringLiteral("cashInAmount")), 0.002, 0, true),
            column(QStringLiteral("Cash Out"), 0.03, key(QStringLiteral("cashOutAmount")), 0.002, 0, true),
            column(QStringLiteral("Balance"), 0.03, key(QStringLiteral("balance")), 0.002, 0, true)};
}

// Puts the three figures after the group's own name columns. The fields and their order are those
// of groupFigures(), so the CSV and the PDF agree.
QList<CsvColumn> groupCsv(const QList<CsvColumn> &names)
{
    return names +
        QList<CsvColumn>{{QStringLiteral("Cash In"), key(QStringLiteral("cashInAmount"))},
                         {QStringLiteral("Cash Out"), key(QStringLiteral("cashOutAmount"))},
                         {QStringLiteral("Balance"), key(QStringLiteral("balance"))}};
}

// A grouped report: 0.08 H when one of `tested` is longer than 7 characters.
ReportFile group(const char *option, const QString &requestModel, Sender send, const QList<CsvColumn> &csvNames,
                 const QList<PdfColumn> &pdfNames, const QStringList &tested)
{
    ReportFile r;
    r.option = QLatin1String(option);
    // The book's id is given as a pointer to the member, so it is read from each request and not
    // fixed at registration.
    r.form = reportForm(requestModel, {{QStringLiteral("bookMasterId"), &ReportDataRequest::bookMasterId}});
    r.send = send;
    r.csv = csvTable(&csvName, groupCsv(csvNames));
    PdfTable t = booksTable(pdfNames + groupFigures());
    QList<Longer> longer;
    // Each key is tested on its own, so one long text is enough to make the row tall.
    for (const QString &k : tested)
        longer.append({k, 7});
    t.rowHeight = tallWhen(0.08, longer);
    r.table = t;
    return r;
}

} // namespace

// Registers the four book reports. The entries are put together by hand, since their form, row
// height and columns are their own; the other three go through group().
void addBookReports()
{
    ReportFile entries;
    entries.option = QStringLiteral("getAllBooksData");
    entries.form = &entriesForm;
    entries.send = &sendAs<kEntries>;
    // The date column reads datetimefilter here and datetime in the PDF below. The CSV ends at
    // Amount, while the PDF goes on with Cash In, Cash Out and Balance.
    entries.csv = csvTable(&csvName,
                           {{QStringLiteral("Date"), date(QStringLiteral("datetimefilter"))},
                            {QStringLiteral("Entry Type"), key(QStringLiteral("entry_type_name"))},
                            {QStringLiteral("Party Name"), key(QStringLiteral("party_name"))},
                            {QStringLiteral("Category"), key(QStringLiteral("category_name"))},
                            {QStringLiteral("Payment Mode"), key(QStringLiteral("payment_mode_name"))},
                            {QStringLiteral("Remarks"), key(QStringLiteral("remarks"))},
                            {QStringLiteral("Amount"), key(QStringLiteral("amount"))}});
    // The amount can show twice in a row: an entry of 500 with the type "Cash In" has 500 under
    // Amount and again under Cash In.
    PdfTable t = booksTable(
        {column(QStringLiteral("Date"), 0.03, date(QStringLiteral("datetime"))),
         column(QStringLiteral("Party Name"), 0.05, key(QStringLiteral("party_name"))),
         column(QStringLiteral("Category"), 0.05, key(QStringLiteral("category_name")), 0.002),
         column(QStringLiteral("Payment"), 0.05, key(QStringLiteral("payment_mode_name")), 0.002, 0.005),
         column(QStringLiteral("Remarks"), 0.05, key(QStringLiteral("remarks")), 0.002, 0, true),
         column(QStringLiteral("Amount"), 0.03, key(QStringLiteral("amount")), 0.002, 0, true),
         column(QStringLiteral("Cash In"), 0.03,
                amountWhen(QStringLiteral("entry_type_name"), kCashIn, QStringLiteral("amount")), 0.002, 0, true),
         column(QStringLiteral("Cash Out"), 0.03,
                amountWhen(QStringLiteral("entry_type_name"), kCashOut, QStringLiteral("amount")), 0.002, 0, true),
         column(QStringLiteral("Balance"), 0.03, key(QStringLiteral("balance")), 0.002, 0, true)});
    // A function takes the place of tallWhen because the height depends on the wrapped party name
    // and so on the window.
    t.rowHeight = &bookEntryRowHeight;
    entries.table = t;
    addReport(entries);

    // The one group with two name columns, the party and its type. Both are tested for the tall
    // row along with the three figures.
    addReport(group("getAllBooksDataPartyWise", QStringLiteral("GetAllBooksPartyWiseRequestModel"), &sendAs<kPartyWise>,
                    {{QStringLiteral("Party Name"), key(QStringLiteral("party_name"))},
                     {QStringLiteral("Party Type Name"), key(QStringLiteral("party_type_name"))}},
                    {column(QStringLiteral("Party Name"), 0.05, key(QStringLiteral("party_name"))),
                     column(QStringLiteral("Party Type Name"), 0.05, key(QStringLiteral("party_type_name")), 0, 0.005)},
                    {"party_name", "party_type_name", "cashInAmount", "cashOutAmount", "balance"}));
    addReport(group("getAllBooksDataPaymentModeWise", QStringLiteral("GetAllBooksPaymentModeWiseRequestModel"),
                    &sendAs<kPaymentModeWise>,
                    {{QStringLiteral("Payment Mode"), key(QStringLiteral("payment_mode_name"))}},
                    {column(QStringLiteral("Payment"), 0.05, key(QStringLiteral("payment_mode_name")), 0, 0.005)},
                    {"party_type_name", "cashInAmount", "cashOutAmount", "balance"}));
    // One name column, so the CSV and the PDF have four columns each: the category and the three
    // figures.
    addReport(group("getAllBooksDataCategoryWise", QStringLiteral("GetAllBooksCategoryWiseRequestModel"),
                    &sendAs<kCategoryWise>, {{QStringLiteral("Category"), key(QStringLiteral("category_name"))}},
                    {column(QStringLiteral("Category"), 0.05, key(QStringLiteral("category_name")), 0, 0.005)},
                    {"category_name", "cashInAmount", "cashOutAmount", "balance"}));
}

} // namespace reportFiles
