/*
 * Runs the report screen: it gathers the filter choices, redraws the filter tiles from them and
 * turns a tap on a generate button into a request. Dialogs give their choices to the share, clear
 * and hand-back methods, which write m_state and then call rebuild(). A generate tap goes through
 * jsonCombined(), where the page object turns the choices into filter JSON and picks between a PDF
 * form sent to the server and a data request for the writers of the report files. Stored
 * preferences are read at opening and again when a report is generated; reset() and the destructor
 * clear them.
 */
#include "reports/GenerateReportActivity.h"

#include "core/ui/theme/BoldFont.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/app/Durations.h"
#include "core/nav/ScreenRegistry.h"
#include "core/net/PdfDownload.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/dialogs/Notice.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/pages/FormPage.h"
#include "reports/ReportDataModels.h"
#include "screens/LabourScreens.h"
#include "core/ui/pages/PageFrame.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace reports {

using core::AppPreferences;

// How long a generate button lets no second tap through.
constexpr int kBusyMs = 2000;

// m_page is handed m_state and m_sources, so both must be declared before it in the header; moving
// the members there would change the order in which they are built.
GenerateReportActivity::GenerateReportActivity(const GenerateReportArgs &args, QWidget *parent)
    : QWidget(parent)
    , m_title(args.title)
    , m_bookMasterId(args.bookMasterId)
    , m_kind(screens::text(args.kind))
    , m_beamLoadTypeText(screens::text(args.beamLoadType))
    , m_historyDate(args.historyDate)
    , m_labourId(args.labourId)
    , m_sources(this, args.bookMasterId, [this] { rebuild(); })
    , m_page(makeReportPage(args, *this, m_state, m_sources))
{
    setObjectName(QStringLiteral("GenerateReportActivity"));
    setFocusPolicy(Qt::StrongFocus);
    core::ui::setGround(this, core::ui::Ground::Page);
    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    core::ui::topBar(column, this, QStringLiteral("Generate Report"), &back);
    // A double tap on the arrow does nothing.
    core::ui::backArrowCloses(back, this, false, true);
    QScrollArea *scroll = nullptr;
    m_body = core::ui::formBody(column, this, {16, 12, 16, 12}, -1, &scroll);
    scroll->setObjectName(QStringLiteral("filters"));
    m_body->parentWidget()->setObjectName(QStringLiteral("filterHolder"));
    // A kind without filters (the grey stock) shows the generate buttons only.
    const bool filters = !m_page->tiles().isEmpty();
    scroll->setVisible(filters);
    // With the scroll area hidden nothing would fill the column, so a stretch takes its place and
    // keeps the buttons at the bottom.
    if (!filters)
        column->addStretch(1);

    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(16, 8, 16, 16);
    buttons->setSpacing(core::ui::kButtonGap);
    auto *excel = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Generate EXCEL"),
                                       QStringLiteral("generateExcel"), this);
    excel->setIcon(core::ui::icon(QStringLiteral("list"), core::ui::colour(core::ui::Colour::OnDark)));
    auto *pdf = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Generate PDF"),
                                     QStringLiteral("generatePdf"), this);
    pdf->setIcon(core::ui::icon(QStringLiteral("picture_as_pdf"), core::ui::colour(core::ui::Colour::OnDark)));
    buttons->addWidget(excel);
    buttons->addWidget(pdf);
    connect(excel, &QPushButton::clicked, this, &GenerateReportActivity::generateExcel);
    connect(pdf, &QPushButton::clicked, this, &GenerateReportActivity::generatePdf);
    column->addLayout(buttons);

    // The order counts: getLocal() fills the choices that the first rebuild() draws, and the loads
    // start last, when m_body is set and a redraw they set off has a layout to fill.
    getLocal();
    rebuild();
    m_page->startLoads();
}

GenerateReportActivity::~GenerateReportActivity()
{
    // The preferences outlive the widget. Left in place, getLocal() of the next report screen
    // would take over this one's duration and entry type.
    clearStored();
}

void GenerateReportActivity::getLocal()
{
    // Runs before the next line blanks the stored category, so the sources can still read what was
    // kept from the last time.
    m_sources.readStoredAtOpening();
    AppPreferences::setJsonPdfCategory(QString());
    // The payment text for the report starts as a copy of getJsonPayment(); the payment mode
    // dialog later writes its own picks over it.
    AppPreferences::setJsonPdfPdf(AppPreferences::getJsonPayment());
    ReportChoices &c = m_state.choices;
    c.entryTypeId = AppPreferences::getEntryTypeSelectedIdForPdf();
    c.dateId = AppPreferences::getDateSelectedIdForPdf();
    c.date = AppPreferences::getDateSelectedJsonForPdf();
    c.entryType = AppPreferences::getEntryTypeSelectedForPdfJson();
    c.shift = AppPreferences::getShiftTypeSelectedJson();
}

// ---- the choices handed back ----

void GenerateReportActivity::shareDurationID(const QString &id, const QList<core::ListingData> &list,
                                             const QString &start, const QString &end)
{
    // The choice is kept twice: in m_state for the next filter JSON, and in the preferences, where
    // getLocal() and openPopup() look for it.
    m_state.choices.dateId = id;
    m_state.choices.date = list;
    m_state.durationStart = start;
    m_state.durationEnd = end;
    AppPreferences::setDateSelectedIdForPdf(id);
    AppPreferences::setDateSelectedJsonForPdf(list);
    // The key is the tile's label, which filterArea() looks up to decide whether the tile shows
    // its tick.
    m_state.chosen[QStringLiteral("Duration")] = true;
    // Choosing a filter puts the stock report type at 0, while a reset puts it at 1.
    m_state.types.stock = 0;
    rebuild();
}

void GenerateReportActivity::clearDate()
{
    m_state.choices.date.clear();
    rebuild();
}

void GenerateReportActivity::shareEntryPopUPId(const QString &id, const QList<core::ListingData> &list)
{
    m_state.choices.entryTypeId = id;
    m_state.choices.entryType = list;
    AppPreferences::setEntryTypeSelectedIdForPdf(id);
    AppPreferences::setEntryTypeSelectedForPdfJson(list);
    m_state.chosen[QStringLiteral("Entry Type")] = true;
    m_state.types.stock = 0;
    rebuild();
}

void GenerateReportActivity::clearEntry()
{
    // The pop-up has cleared the stored entry type before it calls this, so here just the screen's
    // list, id and tick remain to be undone.
    m_state.choices.entryType.clear();
    m_state.choices.entryTypeId.clear();
    m_state.chosen[QStringLiteral("Entry Type")] = false;
    rebuild();
}

void GenerateReportActivity::shareShiftPopUPId(const QString &id, const QList<core::ListingData> &list)
{
    m_state.choices.shiftId = id;
    m_state.choices.shift = list;
    AppPreferences::setShiftTypeSelectedId(id);
    AppPreferences::setShiftTypeSelectedJson(list);
    m_state.chosen[QStringLiteral("Shift Type")] = true;
    m_state.types.stock = 0;
    rebuild();
}

void GenerateReportActivity::clearShiftTypeEntry()
{
    m_state.choices.shift.clear();
    m_state.choices.shiftId.clear();
    rebuild();
}

// Stores the rows a filter dialog picked. The page of the kind is asked first and may keep them
// itself; otherwise the table names the list in ReportChoices they replace and tells how the
// tile's tick and the stock report type follow. A source without a table entry, such as
// BeamLoadItems, then merely leads to a redraw.
void GenerateReportActivity::handBack(Source source, const Picked &rows)
{
    struct Target
    {
        Source source;
        // A pointer to member lets one loop write whichever list the entry names.
        Picked ReportChoices::*list;
        const char *tile; // the tile whose mark goes on (null: none)
        bool onlyWhenAny; // the mark follows whether the list holds something
        bool resetsStockType;
    };
    // The tile texts are keys of m_state.chosen and have to match the page's labels to the
    // character, line breaks and spaces included, or the tick is set under a key that no tile
    // looks up.
    static const Target targets[] = {
        {Source::Parties, &ReportChoices::parties, "Party", false, true},
        {Source::Categories, &ReportChoices::categories, "Category", false, false},
        {Source::PaymentModes, &ReportChoices::paymentModes, "Payment Mode", false, false},
        {Source::Qtys, &ReportChoices::qualities, "Quality", true, true},
        {Source::Lots, &ReportChoices::lots, "Lot \n Number", false, true},
        {Source::Serials, &ReportChoices::serialNumbers, nullptr, false, false},
        {Source::Items, &ReportChoices::qtys, "Quality", false, false},
        {Source::Warps, &ReportChoices::warpOthers, "Warp/Other", false, false},
        {Source::ItemNames, &ReportChoices::itemNames, "Item Name", false, false},
        {Source::Machines, &ReportChoices::machines, "Machine", false, false},
    };
    // When the page takes the rows, neither the choices nor the ticks are touched and no redraw is
    // started from here.
    if (m_page->handBack(source, rows))
        return;
    for (const Target &t : targets) {
        if (t.source != source)
            continue;
        m_state.choices.*(t.list) = rows;
        // An empty hand-back for Qtys gives !true || false, so the Quality tile loses its tick.
        // For Parties !false is already true, so the tick goes on whatever the rows hold.
        if (t.tile)
            m_state.chosen[QLatin1String(t.tile)] = !t.onlyWhenAny || !rows.isEmpty();
        if (t.resetsStockType)
            m_state.types.stock = 0;
    }
    rebuild();
}

void GenerateReportActivity::getFilterChooseCount(const Picked &rows)
{
    // The stock type pop-up clears its choice by handing back an empty list, and the tick goes off
    // with it.
    m_state.choices.stockTypes = rows;
    m_state.chosen[QStringLiteral("Choose\nStock/BP/BR/BL")] = !rows.isEmpty();
    rebuild();
}

void GenerateReportActivity::selectMultipleLabours(const QString &labourJson, const QStringList &ids)
{
    // This text lasts until the next generate, when jsonCombined() puts the stored labours' JSON
    // in its place.
    m_state.labourJson = labourJson;
    m_state.chosen[QStringLiteral("Labour")] = true;
    m_state.labourIds = ids;
    rebuild();
}

// ---- report types and the month ----

void GenerateReportActivity::chooseReportType(int value)
{
    // reportType() hands out a reference, so the assignment changes the number the page itself
    // works with.
    m_page->reportType() = value;
    rebuild();
}

void GenerateReportActivity::chooseBeamLoadType(int value)
{
    m_page->chooseOption(value);
}

void GenerateReportActivity::setSelectedMonth(const QDate &firstOfMonth)
{
    m_state.monthDate = firstOfMonth;
    m_state.chosen[QStringLiteral("Duration")] = true;
    rebuild();
}

QString GenerateReportActivity::getFormattedMonthDate() const
{
    // The month has two digits, so March is sent as "03".
    return m_state.monthDate.toString(QStringLiteral("yyyy-MM"));
}

QString GenerateReportActivity::getFormattedHistoryDate() const
{
    // The year comes from the month picked on this screen and not from m_historyDate, which
    // sendPdf() uses instead.
    return QString::number(m_state.monthDate.year());
}

void GenerateReportActivity::openMonthYearPicker()
{
    // The picker closes with the first day of the chosen month.
    QWidget *picker = core::ScreenRegistry::build(screens::MonthYearPicker, QStringLiteral("Select Month and Year"),
                                                  screens::MonthYearArgs{m_state.monthDate});
    // The screen may be gone by the time the picker closes, hence the QPointer. A result that
    // holds no valid date, such as an empty QVariant, leaves the month as it was.
    core::ui::showSafeDialog(this, picker, false,
                             [self = QPointer<GenerateReportActivity>(this)](const QVariant &month) {
                                 if (self && month.toDate().isValid())
                                     self->setSelectedMonth(month.toDate());
                             });
}

// ---- reset and leaving ----

void GenerateReportActivity::clearStored()
{
    // Clears the preferences and leaves m_state alone. The destructor needs just this half;
    // reset() adds clearState().
    AppPreferences::clearDatePDF();
    AppPreferences::clearEntryPDF();
    AppPreferences::clearJson();
}

void GenerateReportActivity::clearState()
{
    // Redraws nothing itself, so the caller has to follow with rebuild(). Values not named here,
    // such as types.books, keep what was chosen.
    m_state.chosen.clear();
    m_state.beamLoad.showMachineRow = false;
    m_state.beamLoad.showMachineItemRow = false;
    m_state.monthDate = QDate::currentDate();
    const ReportChoices kept;
    m_state.choices = kept;
    // The ticks live in m_sources and not in the choices; without this the dialogs would open with
    // the old rows still ticked.
    m_sources.clearTicks();
    m_state.labourIds.clear();
    m_state.durationStart.clear();
    m_state.durationEnd.clear();
    m_state.efficiencyType = 0;
    m_state.types.stock = 1;
}

void GenerateReportActivity::reset()
{
    // Clearing m_state would not be enough, as jsonCombined() reads stored values again, the
    // labours' JSON among them.
    clearStored();
    clearState();
    rebuild();
}

void GenerateReportActivity::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

// ---- generate ----

void GenerateReportActivity::generatePdf()
{
    // Taps within the busy time are dropped, so they are neither counted nor sent.
    if (m_pdfBusy)
        return;
    core::ui::Notice::show(this, QStringLiteral("Download Status"), QStringLiteral("Downloading PDF..."), true);
    m_pdfBusy = true;
    // Counted before the request is made, so that a handler reading the property "pdfTaps" during
    // the call already sees this tap.
    ++m_pdfTaps;
    m_reportMode = QStringLiteral("pdf");
    jsonCombined(m_reportMode);
    // The flag falls when the time is up, whether or not a reply has come. With the screen as its
    // context, the timer does not call into a deleted one.
    QTimer::singleShot(core::Durations::ms(kBusyMs), this, [this] { m_pdfBusy = false; });
}

void GenerateReportActivity::generateExcel()
{
    // A flag of its own, so an EXCEL tap passes while a PDF tap is still being held back.
    if (m_excelBusy)
        return;
    m_excelBusy = true;
    m_reportMode = QStringLiteral("excel");
    jsonCombined(m_reportMode);
    QTimer::singleShot(core::Durations::ms(kBusyMs), this, [this] { m_excelBusy = false; });
}

void GenerateReportActivity::jsonCombined(const QString &mode)
{
    // The stored values are taken in before the filter JSON is built, as dialogs write some
    // choices to the preferences.
    m_sources.readStored();
    m_state.labourJson = AppPreferences::getJsonPdfLabour();
    // A reference: the lists emptied below stay empty in m_state too, not just in this request.
    ReportChoices &c = m_state.choices;
    // The id decides. A list left without its id is dropped here, so it cannot get into the filter
    // JSON.
    if (c.dateId.isEmpty())
        c.date.clear();
    if (c.entryTypeId.isEmpty())
        c.entryType.clear();
    if (c.shiftId.isEmpty())
        c.shift.clear();
    m_filterJson = m_page->filterJson(c);
    const Dispatch d = m_page->dispatch(mode == QLatin1String("pdf"));
    // The page chooses the way by kind and mode. A PDF that the server does not make goes on below
    // as a data request, like an EXCEL.
    if (d.serverPdf) {
        sendPdf(d);
        return;
    }
    // r.writes keeps its default of true, which marks this as a request whose rows are to be
    // written to a file.
    ReportDataRequest r;
    r.kind = m_kind;
    r.option = d.option;
    r.reportType = m_page->dataReportType();
    r.filterJson = m_filterJson;
    r.title = m_title;
    r.bookMasterId = m_bookMasterId;
    r.beamLoadType = m_beamLoadTypeText;
    // The beam stock is asked for the day the screen opened, also past midnight.
    r.startDate = r.endDate = m_state.opened.toString(QStringLiteral("yyyy-MM-dd"));
    r.month = getFormattedMonthDate();
    r.year = getFormattedHistoryDate();
    r.labours = m_state.labourJson;
    requestReportData(this, r);
}

void GenerateReportActivity::sendPdf(const Dispatch &d)
{
    PdfValues v;
    v.session = core::Session::fromPreferences();
    v.jsonFilters = m_filterJson;
    v.reportType = QString::number(d.reportType);
    v.bhiranStatus = m_beamLoadTypeText;
    v.bookMasterId = m_bookMasterId;
    v.recordType = QString::number(m_state.types.books);
    v.paymentMonth = getFormattedMonthDate();
    // The year of the listing that opened the screen; the year picked here is the data's only.
    v.paymentYear = m_historyDate;
    v.labourId = m_labourId;
    v.labours = m_state.labourJson;
    core::Road<GenerateReportPdfResponseModel> road;
    // A stem whose entry shows no loader gets a setLoading that does nothing.
    if (!pdfMember(d.stem).showsLoader)
        road.setLoading = [](bool) {};
    road.onSuccess = [this](const GenerateReportPdfResponseModel &m) {
        newApiPdfGenerate(m.pdfURL);
        rebuild();
    };
    core::send(this, core::Constant::usersEndpoint(), pdfForm(d.stem, v), road);
}

void GenerateReportActivity::newApiPdfGenerate(const QString &pdfUrl)
{
    const QUrl url(pdfUrl);
    const bool web = url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    // Takes down the "Downloading PDF..." notice before the browser or the dialog comes up.
    core::ui::Notice::dismissAll(this);
    // The test stops at !web, so an address of another scheme is not offered to the browser. The
    // same dialog reports a browser that could not be opened.
    if (!web || !core::PdfDownload::openInBrowser(pdfUrl))
        core::ui::showInformationDialog(this, QStringLiteral("Could not launch ") + pdfUrl);
}

// ---- the screen ----

void GenerateReportActivity::rebuild()
{
    // m_body is null until the constructor has made the form, and a page without tiles has nothing
    // to draw.
    if (!m_body || m_page->tiles().isEmpty())
        return;
    // The call may come from a widget inside the old content, which must live until its handler
    // returns; deleteLater() waits for the event loop.
    if (m_content)
        m_content->deleteLater();
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("reportContent"));
    auto *col = new QVBoxLayout(m_content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    // heading() and belowFilters() may give null. What they do give becomes a child of m_content
    // and is deleted with it, so the page has to make new widgets for the next redraw.
    if (QLabel *heading = m_page->heading()) {
        auto *row = new QHBoxLayout;
        row->addWidget(heading);
        row->addStretch(1);
        col->addLayout(row);
    }
    col->addWidget(filterArea());
    if (QWidget *below = m_page->belowFilters())
        col->addWidget(below);
    col->addStretch(1);
    m_body->addWidget(m_content);
}

QWidget *GenerateReportActivity::filterArea()
{
    auto *area = new QWidget;
    auto *col = new QVBoxLayout(area);
    col->setContentsMargins(0, 0, 0, 0);
    auto *head = new QHBoxLayout;
    auto *line = new QLabel(QStringLiteral("Report will be generated for"));
    core::ui::setBoldFont(line);
    head->addWidget(line, 1);
    auto *reset =
        core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Reset"), QStringLiteral("reset"), area);
    // Reset rebuilds the screen and with it this very button, so it waits until the click has been
    // handled.
    connect(reset, &QPushButton::clicked, this,
            [this] { QTimer::singleShot(0, this, &GenerateReportActivity::reset); });
    head->addWidget(reset);
    col->addLayout(head);

    // The page's tiles, in their rows.
    for (const QStringList &labels : m_page->tiles()) {
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        for (const QString &label : labels) {
            // The serial number tile always carries its tick; its colour tells the choice.
            const bool shown = label == QLatin1String("Serial\nNumber") || m_state.chosen.value(label);
            // A label without an entry in m_state.chosen reads as false, so its tile starts
            // without a tick. The label is captured by copy, as the loop's reference is gone when
            // the tap comes.
            row->addWidget(
                reportTile(label, shown, m_page->tileGreen(label), [this, label] { m_page->openTile(label); }));
        }
        row->addStretch(1);
        col->addLayout(row);
    }
    return area;
}

} // namespace reports
