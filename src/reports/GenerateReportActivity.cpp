#include "reports/GenerateReportActivity.h"

#include "core/api/Constant.h"
#include "core/api/OrderedJson.h"
#include "core/api/Road.h"
#include "core/app/Durations.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/nav/TicksSource.h"
#include "core/net/PdfDownload.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/Theme.h"
#include "core/ui/ButtonKinds.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/Icons.h"
#include "core/ui/Notice.h"
#include "core/ui/SingleTap.h"
#include "core/ui/TopBar.h"
#include "core/ui/WindowShare.h"
#include "core/ui/ScrollAreas.h"
#include "bookMasters/BookMasterModels.h"
#include "filters/FilterModels.h"
#include "reports/ReportDataModels.h"
#include "reports/ReportDialogs.h"
#include "screens/LabourScreens.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVariantMap>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

namespace reports {

using core::AppPreferences;

namespace {

constexpr int kBusyMs = 2000;
QColor tickGreen()
{
    return core::ui::colour(core::ui::Colour::Positive);
}

bool is(const QString &kind, const char *name)
{
    return kind == QLatin1String(name);
}

// The list each source ticks; the two quality sources share one.
int tickIndex(Source s)
{
    return s == Source::Items ? int(Source::Qtys) : (int(s) > int(Source::Items) ? int(s) - 1 : int(s));
}

} // namespace

GenerateReportActivity::GenerateReportActivity(const GenerateReportArgs &args, QWidget *parent)
    : QWidget(parent)
    , m_title(args.title)
    , m_bookMasterId(args.bookMasterId)
    , m_kind(screens::text(args.kind))
    , m_beamLoadTypeText(screens::text(args.beamLoadType))
    , m_paymentsTab(screens::text(args.paymentsTab))
    , m_historyDate(args.historyDate)
    , m_labourId(args.labourId)
    , m_monthDate(QDate::currentDate())
{
    setObjectName(QStringLiteral("GenerateReportActivity"));
    setFocusPolicy(Qt::StrongFocus);
    core::ui::setGround(this, core::ui::Ground::Page);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QToolButton *back = nullptr;
    core::topBar(column, this, QStringLiteral("Generate Report"), &back);
    // A double tap on the arrow does nothing.
    core::backArrowClosesOnSingleTap(back, this, false);
    auto *scroll = core::ui::plainScrollArea(this);
    scroll->setObjectName(QStringLiteral("filters"));
    auto *holder = new QWidget(scroll);
    holder->setObjectName(QStringLiteral("filterHolder"));
    m_body = new QVBoxLayout(holder);
    m_body->setContentsMargins(16, 12, 16, 12);
    scroll->setWidget(holder);
    column->addWidget(scroll, 1);
    scroll->setVisible(!is(m_kind, "grey"));
    if (is(m_kind, "grey"))
        column->addStretch(1);

    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(16, 8, 16, 16);
    buttons->setSpacing(core::ui::kButtonGap);
    auto *excel = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Generate EXCEL"), QStringLiteral("generateExcel"), this);
    excel->setIcon(core::icon(QStringLiteral("list"), core::ui::colour(core::ui::Colour::OnDark)));
    auto *pdf = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Generate PDF"), QStringLiteral("generatePdf"), this);
    pdf->setIcon(core::icon(QStringLiteral("picture_as_pdf"), core::ui::colour(core::ui::Colour::OnDark)));
    buttons->addWidget(excel);
    buttons->addWidget(pdf);
    connect(excel, &QPushButton::clicked, this, &GenerateReportActivity::generateExcel);
    connect(pdf, &QPushButton::clicked, this, &GenerateReportActivity::generatePdf);
    column->addLayout(buttons);

    m_types.stock = 1;
    getLocal();
    rebuild();
    startLoads();
}

GenerateReportActivity::~GenerateReportActivity()
{
    clearStored();
}

QStringList &GenerateReportActivity::ticked(Source source)
{
    return m_ticks[tickIndex(source)];
}

// ---- start-up ----

void GenerateReportActivity::getLocal()
{
    m_partyJson = AppPreferences::getJsonParty();
    m_paymentModeJson = AppPreferences::getJsonPayment();
    m_lotJson = AppPreferences::getJsonLot();
    m_serialJson = AppPreferences::getJsonSerial();
    m_qtyJson = AppPreferences::getJsonQty();
    m_warpJson = AppPreferences::getJsonWarp();
    m_itemNameJson = AppPreferences::getItemNameType();
    m_beamLoadItemJson = m_itemNameJson;
    m_beamLoadMachineJson = AppPreferences::getMachineNameBeamLoadType();
    m_machineJson = AppPreferences::getMachineType();
    AppPreferences::setJsonPdfCategory(QString());
    AppPreferences::setJsonPdfPdf(m_paymentModeJson);
    m_choices.entryTypeId = AppPreferences::getEntryTypeSelectedIdForPdf();
    m_choices.dateId = AppPreferences::getDateSelectedIdForPdf();
    m_choices.date = AppPreferences::getDateSelectedJsonForPdf();
    m_choices.entryType = AppPreferences::getEntryTypeSelectedForPdfJson();
    m_choices.shift = AppPreferences::getShiftTypeSelectedJson();
}

void GenerateReportActivity::startLoads()
{
    if (is(m_kind, "stock")) {
        loadParties(QString());
        loadBeamValues();
        loadLots();
    } else if (is(m_kind, "beam")) {
        // The beam stock of the day the screen opened, fetched as the beam listing does; it
        // writes no file.
        ReportDataRequest r;
        r.kind = m_kind;
        r.option = QStringLiteral("getAllBeamStock");
        r.startDate = r.endDate = m_creationDate.toString(QStringLiteral("yyyy-MM-dd"));
        r.writes = false;
        requestReportData(this, r);
        loadBeamValues();
    } else if (is(m_kind, "efficiency")) {
        loadEfficiency();
    } else if (is(m_kind, "beam_load")) {
        loadBeamLoadItems();
    } else if (!is(m_kind, "payments") && !is(m_kind, "grey")) {
        loadCategories(QString());
        loadPaymentModes(QString());
        loadParties(QString());
    }
}

// ---- the filter sources ----

namespace {


template <class Row>
QList<ChoiceRow> choiceRows(const QList<Row> &rows, QString Row::*id, QString Row::*name)
{
    QList<ChoiceRow> out;
    out.reserve(rows.size());
    for (const Row &r : rows)
        out.append({r.*id, r.*name});
    return out;
}

// The values the stored array `json` holds under `key`.
QStringList storedValues(const QString &json, const char *key)
{
    QStringList out;
    const QJsonArray array = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue &v : array) {
        const QJsonValue value = v.toObject().value(QLatin1String(key));
        if (value.isString())
            out.append(value.toString());
        else if (value.isDouble())
            out.append(QString::number(value.toDouble(), 'g', 15));
    }
    return out;
}

// What a stored selection names a row of `source` by: the beam values and the beam-load choices
// by their shown text, the others by id.
QString storedValue(Source source, const ChoiceRow &row)
{
    switch (source) {
    case Source::Serials:
    case Source::Qtys:
    case Source::Items:
    case Source::Warps:
    case Source::BeamLoadItems:
    case Source::BeamLoadMachines:
        return row.name;
    default:
        return row.id;
    }
}

} // namespace

void GenerateReportActivity::setRows(Source source, const QList<ChoiceRow> &rows, const QString &stored,
                                     const char *storedKey)
{
    // A value the stored selection names ticks its rows in the first reply that carries it, and
    // never again: a tick the user took away stays away however often the source answers, and
    // also when the dialog's own choice has been stored since.
    const QStringList values = storedValues(stored, storedKey);
    QStringList &applied = m_storedApplied[tickIndex(source)];
    QStringList &ticks = ticked(source);
    QStringList now;
    for (const ChoiceRow &r : rows) {
        const QString value = storedValue(source, r);
        if (!values.contains(value) || applied.contains(value))
            continue;
        if (!now.contains(value))
            now.append(value);
        if (!ticks.contains(r.id))
            ticks.append(r.id);
    }
    applied += now;
    m_rows[int(source)] = rows;
}

void GenerateReportActivity::userTicked(Source source, const QStringList &before, const QList<ChoiceRow> &shown)
{
    const QStringList &ticks = ticked(source);
    QStringList &applied = m_storedApplied[tickIndex(source)];
    for (const QList<ChoiceRow> *list : {&shown, static_cast<const QList<ChoiceRow> *>(&rows(source))})
        for (const ChoiceRow &r : *list) {
            const QString value = storedValue(source, r);
            if (before.contains(r.id) != ticks.contains(r.id) && !applied.contains(value))
                applied.append(value);
        }
}

void GenerateReportActivity::loadParties(const QString &text)
{
    filters::GetPartyListingFiltersRequestModel model;
    model.session = core::Session::fromPreferences();
    model.searchText = text;
    model.report = QStringLiteral("1");
    model.bookMasterId = m_bookMasterId;
    model.isFlag = is(m_kind, "stock") ? QStringLiteral("1") : QString();
    using M = filters::GetPartyListingFilterResponseModel;
    core::send(this, core::Constant::getUser(), model.getMapData(),
               core::latestOnly<M>(m_serials, int(Source::Parties), this, [this](const M &m) {
                   setRows(Source::Parties, choiceRows(m.rows, &filters::GetPartyListingFiltersArrData::partyId,
                                                       &filters::GetPartyListingFiltersArrData::name),
                           m_partyJson, "id");
               }));
}

void GenerateReportActivity::loadCategories(const QString &text)
{
    bookMasters::GetCategoryListingRequestModel model;
    model.session = core::Session::fromPreferences();
    model.searchText = text;
    model.report = QStringLiteral("1");
    model.bookMasterId = m_bookMasterId;
    using M = bookMasters::GetCategoryListingResponseModel;
    core::send(this, core::Constant::getUser(), model.getMapData(),
               core::latestOnly<M>(m_serials, int(Source::Categories), this, [this](const M &m) {
                   setRows(Source::Categories, choiceRows(m.rows, &bookMasters::GetCategoryListingArrData::categoryId,
                                                          &bookMasters::GetCategoryListingArrData::name),
                           m_categoryJson, "id");
               }));
}

void GenerateReportActivity::loadPaymentModes(const QString &text)
{
    bookMasters::GetPaymentModesListingRequestModel model;
    model.session = core::Session::fromPreferences();
    model.searchText = text;
    model.report = QStringLiteral("1");
    model.bookMasterId = m_bookMasterId;
    using M = bookMasters::GetPaymentModesListingResponseModel;
    core::send(this, core::Constant::getUser(), model.getMapData(),
               core::latestOnly<M>(m_serials, int(Source::PaymentModes), this, [this](const M &m) {
                   setRows(Source::PaymentModes,
                           choiceRows(m.rows, &bookMasters::GetPaymentModesListingArrData::paymentModeId,
                                      &bookMasters::GetPaymentModesListingArrData::name),
                           m_paymentModeJson, "id");
               }));
}

void GenerateReportActivity::loadLots()
{
    filters::GetLotListingFiltersRequestModel model;
    model.session = core::Session::fromPreferences();
    using M = filters::GetLotListingFilterResponseModel;
    core::send(this, core::Constant::getUser(), model.getMapData(),
               core::latestOnly<M>(m_serials, int(Source::Lots), this, [this](const M &m) {
                   setRows(Source::Lots, choiceRows(m.rows, &filters::GetLotListingFiltersArrData::lotId,
                                                    &filters::GetLotListingFiltersArrData::name),
                           m_lotJson, "lotId");
               }));
}

void GenerateReportActivity::loadBeamValues()
{
    filters::GetBeamStockFieldsValuesFilterRequestModel model;
    model.session = core::Session::fromPreferences();
    using M = filters::GetBeamStockFieldsValuesResponseModel;
    using namespace filters;
    auto road = core::latestOnly<M>(m_serials, int(Source::Serials), this, [this](const M &m) {
        setRows(Source::Serials,
                choiceRows(m.arrSerialNumbersData, &GetBeamStockArrSerialNumberData::beamId,
                           &GetBeamStockArrSerialNumberData::serialNumber),
                m_serialJson, "serial_number");
        setRows(Source::Qtys, choiceRows(m.arrQtyFilters, &GetBeamStockArrQtyFiltersData::beamId, &GetBeamStockArrQtyFiltersData::qty),
                m_qtyJson, "qty");
        setRows(Source::Items, choiceRows(m.arrItemsFilters, &GetItemFiltersData::beamId, &GetItemFiltersData::qty),
                m_qtyJson, "qty");
        setRows(Source::Warps, choiceRows(m.arrWarpFilters, &GetBeamStockWarpFiltersData::beamId,
                                          &GetBeamStockWarpFiltersData::warpOther),
                m_warpJson, "warp_other");
    });
    // These choices never show the loader, and a failure or an ended session passes silently.
    road.setLoading = [](bool) {};
    road.onSessionEnded = [](const M &) {};
    road.onError = [](const core::FetchDataException &) {};
    core::send(this, core::Constant::getUser(), model.getMapData(), road);
}

void GenerateReportActivity::loadEfficiency()
{
    filters::GetItemNameFiltersRequestModel model;
    model.session = core::Session::fromPreferences();
    using M = filters::GetItemNameFilterResponseModel;
    using namespace filters;
    core::send(this, core::Constant::getUser(), model.getMapData(),
               core::latestOnly<M>(m_serials, int(Source::ItemNames), this, [this](const M &m) {
                   setRows(Source::ItemNames,
                           choiceRows(m.arrItemsData, &GetItemNameFilterArrData::efficiencyId, &GetItemNameFilterArrData::itemName),
                           m_itemNameJson, "item_name");
                   setRows(Source::Machines,
                           choiceRows(m.arrMachineData, &GetMachineFilterArrData::efficiencyId, &GetMachineFilterArrData::machine),
                           m_machineJson, "efficiencyId");
               }));
}

void GenerateReportActivity::loadBeamLoadItems()
{
    using M = GetItemsForBeamLoadResponseModel;
    core::send(this, core::Constant::getUser(),
               beamLoadChoicesForm(QStringLiteral("getItemsForBeamLoad"), core::Session::fromPreferences(), QString()),
               core::latestOnly<M>(m_serials, int(Source::BeamLoadItems), this, [this](const M &m) {
                   setRows(Source::BeamLoadItems,
                           choiceRows(m.rows, &GetItemsForBeamLoadArrData::itemId, &GetItemsForBeamLoadArrData::itemName),
                           m_beamLoadItemJson, "item_name");
                   rebuild();
               }));
}

void GenerateReportActivity::loadBeamLoadMachines(const QString &filterJson)
{
    using M = GetMachineForBeamLoadResponseModel;
    core::send(this, core::Constant::getUser(),
               beamLoadChoicesForm(QStringLiteral("getMachinesForBeamLoad"), core::Session::fromPreferences(), filterJson),
               core::latestOnly<M>(m_serials, int(Source::BeamLoadMachines), this, [this](const M &m) {
                   setRows(Source::BeamLoadMachines,
                           choiceRows(m.rows, &GetMachineForBeamLoadArrData::machineId,
                                      &GetMachineForBeamLoadArrData::machineNo),
                           m_beamLoadMachineJson, "machine_no");
                   rebuild();
               }));
}

void GenerateReportActivity::search(Source source, const QString &text)
{
    switch (source) {
    case Source::Parties: loadParties(text); break;
    case Source::Categories: loadCategories(text); break;
    case Source::PaymentModes: loadPaymentModes(text); break;
    case Source::Lots: loadLots(); break;
    case Source::Serials:
    case Source::Qtys:
    case Source::Items:
    case Source::Warps: loadBeamValues(); break;
    case Source::ItemNames:
    case Source::Machines: loadEfficiency(); break;
    case Source::BeamLoadItems: loadBeamLoadItems(); break;
    case Source::BeamLoadMachines: loadBeamLoadMachines(QString()); break;
    }
}

// ---- the choices handed back ----

void GenerateReportActivity::shareDurationID(const QString &id, const QList<core::ListingData> &list,
                                             const QString &start, const QString &end)
{
    m_choices.dateId = id;
    m_choices.date = list;
    m_durationStart = start;
    m_durationEnd = end;
    AppPreferences::setDateSelectedIdForPdf(id);
    AppPreferences::setDateSelectedJsonForPdf(list);
    m_chosen[QStringLiteral("Duration")] = true;
    m_types.stock = 0;
    rebuild();
}

void GenerateReportActivity::clearDate()
{
    m_choices.date.clear();
    rebuild();
}

void GenerateReportActivity::shareEntryPopUPId(const QString &id, const QList<core::ListingData> &list)
{
    m_choices.entryTypeId = id;
    m_choices.entryType = list;
    AppPreferences::setEntryTypeSelectedIdForPdf(id);
    AppPreferences::setEntryTypeSelectedForPdfJson(list);
    m_chosen[QStringLiteral("Entry Type")] = true;
    m_types.stock = 0;
    rebuild();
}

void GenerateReportActivity::clearEntry()
{
    m_choices.entryType.clear();
    m_choices.entryTypeId.clear();
    m_chosen[QStringLiteral("Entry Type")] = false;
    rebuild();
}

void GenerateReportActivity::shareShiftPopUPId(const QString &id, const QList<core::ListingData> &list)
{
    m_choices.shiftId = id;
    m_choices.shift = list;
    AppPreferences::setShiftTypeSelectedId(id);
    AppPreferences::setShiftTypeSelectedJson(list);
    m_chosen[QStringLiteral("Shift Type")] = true;
    m_types.stock = 0;
    rebuild();
}

void GenerateReportActivity::clearShiftTypeEntry()
{
    m_choices.shift.clear();
    m_choices.shiftId.clear();
    rebuild();
}

void GenerateReportActivity::handBack(Source source, const Picked &rows)
{
    struct Target
    {
        Source source;
        Picked ReportChoices::*list;
        const char *tile;      // the tile whose mark goes on (null: none)
        bool onlyWhenAny;      // the mark follows whether the list holds something
        bool resetsStockType;
    };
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
    if (source == Source::BeamLoadItems) {
        getItemWiseBeamLoadList(rows);
        return;
    }
    if (source == Source::BeamLoadMachines) {
        getMachineWiseBeamLoadList(rows);
        return;
    }
    for (const Target &t : targets) {
        if (t.source != source)
            continue;
        m_choices.*(t.list) = rows;
        if (t.tile)
            m_chosen[QLatin1String(t.tile)] = !t.onlyWhenAny || !rows.isEmpty();
        if (t.resetsStockType)
            m_types.stock = 0;
    }
    rebuild();
}

void GenerateReportActivity::getFilterChooseCount(const Picked &rows)
{
    m_choices.stockTypes = rows;
    m_chosen[QStringLiteral("Choose\nStock/BP/BR/BL")] = !rows.isEmpty();
    rebuild();
}

void GenerateReportActivity::selectMultipleLabours(const QString &labourJson, const QStringList &ids)
{
    m_labourJson = labourJson;
    m_chosen[QStringLiteral("Labour")] = true;
    m_labourIds = ids;
    rebuild();
}

void GenerateReportActivity::getItemWiseBeamLoadList(const Picked &rows)
{
    m_choices.beamLoadItems = rows;
    m_showItemRow = true;
    m_showMachineRow = true;
    jsonItemsAndMachineForBeamLoadCombined();
}

void GenerateReportActivity::getMachineWiseBeamLoadList(const Picked &rows)
{
    m_choices.beamLoadMachines = rows;
    // The item selector below the machines shows only where the one above them is hidden.
    m_showMachineItemRow = !m_showItemRow;
    m_showMachineRow = true;
    m_chosen[QStringLiteral("beamLoadMachine")] = true;
    jsonItemsAndMachineForBeamLoadCombined();
}

void GenerateReportActivity::jsonItemsAndMachineForBeamLoadCombined()
{
    // The machines of the duration and of the items and machines chosen so far.
    m_beamLoadFilterJson = core::filterJson::jsonObject({{"date", core::filterJson::recordsJson(m_choices.dateId, m_choices.date)},
                                                {"machines", pickedJson(m_choices.beamLoadMachines)},
                                                {"items", pickedJson(m_choices.beamLoadItems)}});
    rebuild();
    loadBeamLoadMachines(m_beamLoadFilterJson);
}

// ---- report types ----

void GenerateReportActivity::chooseReportType(int value)
{
    if (is(m_kind, "stock"))
        m_types.stock = value;
    else if (is(m_kind, "beam"))
        m_types.beam = value;
    else if (is(m_kind, "efficiency"))
        m_efficiencyType = value;
    else
        m_types.books = value;
    rebuild();
}

void GenerateReportActivity::chooseBeamLoadType(int value)
{
    m_beamLoadType = value;
    if (value == 1) {
        m_showItemRow = true;
        m_showMachineRow = false;
        m_showMachineItemRow = false;
    } else if (value == 2) {
        m_showItemRow = false;
        m_showMachineRow = true;
    } else {
        m_showItemRow = m_showMachineRow = m_showMachineItemRow = false;
    }
    m_chosen[QStringLiteral("beamLoadMachine")] = false;
    ticked(Source::BeamLoadItems).clear();
    ticked(Source::BeamLoadMachines).clear();
    if (rows(Source::BeamLoadItems).isEmpty() || rows(Source::BeamLoadMachines).isEmpty()) {
        loadBeamLoadItems();
        loadBeamLoadMachines(QString());
    }
    rebuild();
}

void GenerateReportActivity::setSelectedMonth(const QDate &firstOfMonth)
{
    m_monthDate = firstOfMonth;
    m_chosen[QStringLiteral("Duration")] = true;
    rebuild();
}

QString GenerateReportActivity::getFormattedMonthDate() const
{
    return m_monthDate.toString(QStringLiteral("yyyy-MM"));
}

QString GenerateReportActivity::getFormattedHistoryDate() const
{
    return QString::number(m_monthDate.year());
}

// ---- reset and leaving ----

void GenerateReportActivity::clearStored()
{
    AppPreferences::clearDatePDF();
    AppPreferences::clearEntryPDF();
    AppPreferences::clearJson();
}

void GenerateReportActivity::clearState()
{
    m_chosen.clear();
    m_showMachineRow = false;
    m_showMachineItemRow = false;
    m_monthDate = QDate::currentDate();
    const ReportChoices kept;
    m_choices = kept;
    for (QStringList &t : m_ticks)
        t.clear();
    m_labourIds.clear();
    m_durationStart.clear();
    m_durationEnd.clear();
    m_efficiencyType = 0;
    m_types.stock = 1;
}

void GenerateReportActivity::reset()
{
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
    if (m_pdfBusy)
        return;
    core::Notice::show(this, QStringLiteral("Download Status"), QStringLiteral("Downloading PDF..."), true);
    m_pdfBusy = true;
    ++m_pdfTaps;
    m_reportMode = QStringLiteral("pdf");
    jsonCombined(m_reportMode);
    QTimer::singleShot(core::Durations::ms(kBusyMs), this, [this] { m_pdfBusy = false; });
}

void GenerateReportActivity::generateExcel()
{
    if (m_excelBusy)
        return;
    m_excelBusy = true;
    m_reportMode = QStringLiteral("excel");
    jsonCombined(m_reportMode);
    QTimer::singleShot(core::Durations::ms(kBusyMs), this, [this] { m_excelBusy = false; });
}

void GenerateReportActivity::jsonCombined(const QString &mode)
{
    m_partyJson = AppPreferences::getJsonParty();
    m_categoryJson = AppPreferences::getJsonPdfCategory();
    m_paymentModeJson = AppPreferences::getJsonPayment();
    m_lotJson = AppPreferences::getJsonLot();
    m_serialJson = AppPreferences::getJsonSerial();
    m_qtyJson = AppPreferences::getJsonQty();
    m_warpJson = AppPreferences::getJsonWarp();
    m_machineJson = AppPreferences::getMachineType();
    m_itemNameJson = AppPreferences::getItemNameType();
    m_labourJson = AppPreferences::getJsonPdfLabour();
    if (m_choices.dateId.isEmpty())
        m_choices.date.clear();
    if (m_choices.entryTypeId.isEmpty())
        m_choices.entryType.clear();
    if (m_choices.shiftId.isEmpty())
        m_choices.shift.clear();
    m_filterJson = reportFilterJson(m_kind, m_choices);
    const bool pdf = mode == QLatin1String("pdf");
    const Dispatch d = dispatch(m_kind, m_types, pdf, m_labourId, m_paymentsTab);
    if (d.serverPdf) {
        sendPdf(d);
        return;
    }
    ReportDataRequest r;
    r.kind = m_kind;
    r.option = d.option;
    r.reportType = is(m_kind, "stock") ? m_types.stock : is(m_kind, "beam") ? m_types.beam : m_types.books;
    r.filterJson = m_filterJson;
    r.title = m_title;
    r.bookMasterId = m_bookMasterId;
    r.beamLoadType = m_beamLoadTypeText;
    // The beam stock is asked for the day the screen opened, also past midnight.
    r.startDate = r.endDate = m_creationDate.toString(QStringLiteral("yyyy-MM-dd"));
    r.month = getFormattedMonthDate();
    r.year = getFormattedHistoryDate();
    r.labours = m_labourJson;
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
    v.recordType = QString::number(m_types.books);
    v.paymentMonth = getFormattedMonthDate();
    // The year of the listing that opened the screen; the year picked here is the data's only.
    v.paymentYear = m_historyDate;
    v.labourId = m_labourId;
    v.labours = m_labourJson;
    core::Road<GenerateReportPdfResponseModel> road;
    if (!pdfMember(d.stem).showsLoader)
        road.setLoading = [](bool) {};
    road.onSuccess = [this](const GenerateReportPdfResponseModel &m) {
        newApiPdfGenerate(m.pdfURL);
        rebuild();
    };
    core::send(this, core::Constant::getUser(), pdfForm(d.stem, v), road);
}

void GenerateReportActivity::newApiPdfGenerate(const QString &pdfUrl)
{
    const QUrl url(pdfUrl);
    const bool web = url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    core::Notice::dismissAll(this);
    if (!web || !core::PdfDownload::openInBrowser(pdfUrl))
        core::CommonWidget::showInformationDialog(this, QStringLiteral("Could not launch ") + pdfUrl);
}

// ---- the screen ----

QWidget *GenerateReportActivity::tile(const QString &label, bool chosen, bool green, const std::function<void()> &onTap)
{
    const QString name = QString(label).replace(u'\n', u' ').simplified();
    auto *card = new core::TapRow(onTap);
    card->setObjectName(QStringLiteral("tile_") + name);
    core::ui::setGround(card, core::ui::Ground::Card);
    card->setObjectName(card->objectName().replace(u' ', u'_').replace(u'/', u'_'));
    card->setFixedSize(150, 76);
    card->setCursor(Qt::PointingHandCursor);
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(8, 8, 8, 6);
    auto *text = new QLabel(label, card);
    text->setAlignment(Qt::AlignCenter);
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
    col->addWidget(text, 1);
    auto *tick = new QLabel(card);
    tick->setObjectName(QStringLiteral("tick_") + card->objectName().mid(5));
    tick->setAlignment(Qt::AlignCenter);
    tick->setPixmap(core::icon(QStringLiteral("check_circle"), green ? tickGreen() : QColor(Qt::transparent)).pixmap(20, 20));
    tick->setVisible(chosen);
    tick->setProperty("green", green);
    col->addWidget(tick);
    return card;
}

void GenerateReportActivity::rebuild()
{
    // The grey stock report has no filters.
    if (!m_body || is(m_kind, "grey"))
        return;
    if (m_content)
        m_content->deleteLater();
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("reportContent"));
    auto *col = new QVBoxLayout(m_content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    if (is(m_kind, "beam_load")) {
        auto *heading = new QLabel(m_beamLoadTypeText == QLatin1String("1") ? QStringLiteral("Under Production")
                                                                            : QStringLiteral("Bhiran"));
        heading->setObjectName(QStringLiteral("beamLoadHeading"));
        core::ui::setGround(heading, core::ui::Ground::Badge);
        auto *row = new QHBoxLayout;
        row->addWidget(heading);
        row->addStretch(1);
        col->addLayout(row);
    }
    col->addWidget(filterArea());
    if (is(m_kind, "beam_load"))
        col->addWidget(beamLoadOptions());
    else if (!is(m_kind, "payments"))
        col->addWidget(reportTypes());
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
    QFont bold = line->font();
    bold.setBold(true);
    line->setFont(bold);
    head->addWidget(line, 1);
    auto *reset = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Reset"), QStringLiteral("reset"), area);
    connect(reset, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, &GenerateReportActivity::reset); });
    head->addWidget(reset);
    col->addLayout(head);

    // The tiles of each kind, in two rows.
    QList<QStringList> rows;
    if (is(m_kind, "stock"))
        rows = {{"Duration", "Entry Type"}, {"Party", "Quality", "Lot \n Number"}};
    else if (is(m_kind, "beam"))
        rows = {{"Duration", "Serial\nNumber"}, {"Choose\nStock/BP/BR/BL", "Quality", "Warp/Other"}};
    else if (is(m_kind, "efficiency"))
        rows = {{"Duration", "Shift Type"}, {"Item Name", "Machine"}};
    else if (is(m_kind, "beam_load"))
        rows = {{"Duration"}};
    else if (is(m_kind, "payments"))
        rows = {m_labourId.isEmpty() ? QStringList{"Duration", "Labour"} : QStringList{"Duration"}};
    else
        rows = {{"Duration", "Entry Type"}, {"Party", "Payment Mode", "Category"}};

    auto selection = [this](const QString &label) -> bool {
        const ReportChoices &c = m_choices;
        if (label == QLatin1String("Duration"))
            return is(m_kind, "payments") || !c.date.isEmpty();
        if (label == QLatin1String("Entry Type"))
            return !c.entryType.isEmpty();
        if (label == QLatin1String("Shift Type"))
            return !c.shift.isEmpty();
        if (label == QLatin1String("Party"))
            return !c.parties.isEmpty();
        if (label == QLatin1String("Payment Mode"))
            return !c.paymentModes.isEmpty();
        if (label == QLatin1String("Category"))
            return !c.categories.isEmpty();
        if (label == QLatin1String("Quality"))
            return is(m_kind, "beam") ? !c.qtys.isEmpty() : !c.qualities.isEmpty();
        if (label == QLatin1String("Lot \n Number"))
            return !c.lots.isEmpty();
        if (label == QLatin1String("Serial\nNumber"))
            return !c.serialNumbers.isEmpty();
        if (label == QLatin1String("Choose\nStock/BP/BR/BL"))
            return !c.stockTypes.isEmpty();
        if (label == QLatin1String("Warp/Other"))
            return !c.warpOthers.isEmpty();
        if (label == QLatin1String("Item Name"))
            return !c.itemNames.isEmpty();
        if (label == QLatin1String("Machine"))
            return !c.machines.isEmpty();
        return true; // "Labour"
    };
    for (const QStringList &labels : rows) {
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        for (const QString &label : labels) {
            // The serial number tile always carries its tick; its colour tells the choice.
            const bool shown = label == QLatin1String("Serial\nNumber") || m_chosen.value(label);
            row->addWidget(tile(label, shown, selection(label), [this, label] { openTile(label); }));
        }
        row->addStretch(1);
        col->addLayout(row);
    }
    return area;
}

QWidget *GenerateReportActivity::reportTypes()
{
    QStringList labels;
    int current = m_types.books;
    if (is(m_kind, "stock")) {
        labels = {"All Entries", "Party wise", "Quality wise", "Lot wise"};
        current = m_types.stock;
    } else if (is(m_kind, "beam")) {
        labels = {"All Entries", "Serial Number wise", "Quality wise", "Warp/Other wise"};
        current = m_types.beam;
    } else if (is(m_kind, "efficiency")) {
        labels = {"All Entries"};
        current = m_efficiencyType;
    } else {
        labels = {"All Entries", "Party wise", "Payment Mode wise", "Category wise"};
    }
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    // The options stand 2 % of the window's height under the filters, one on the other; each card
    // is 85 % of the window wide and 6.5 % of it high.
    auto *gap = new QWidget(box);
    core::followWindowShare(gap, 0, 0.02);
    col->addWidget(gap);
    for (int i = 0; i < labels.size(); ++i) {
        const int value = i + 1;
        auto *card = new core::TapRow([this, value] { chooseReportType(value); });
        card->setObjectName(QStringLiteral("type_%1").arg(value));
        core::ui::setGround(card, core::ui::Ground::Card);
        core::followWindowShare(card, 0.85, 0.065);
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(12, 0, 12, 0);
        auto *radio = new QRadioButton(labels.at(i), card);
        radio->setObjectName(QStringLiteral("radio_%1").arg(value));
        QFont bold = radio->font();
        bold.setBold(true);
        radio->setFont(bold);
        radio->setChecked(current == value);
        connect(radio, &QRadioButton::clicked, this, [this, value] { chooseReportType(value); });
        row->addWidget(radio);
        col->addWidget(card, 0, Qt::AlignHCenter);
    }
    return box;
}

QWidget *GenerateReportActivity::beamLoadOptions()
{
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    auto *choices = new QHBoxLayout;
    const char *names[] = {"Item Wise", "Machine Wise", "All"};
    for (int value = 1; value <= 3; ++value) {
        auto *card = new core::TapRow([this, value] { chooseBeamLoadType(value); });
        card->setObjectName(QStringLiteral("beamLoad_%1").arg(value));
        core::ui::setGround(card, core::ui::Ground::Card);
        auto *row = new QHBoxLayout(card);
        auto *radio = new QRadioButton(QLatin1String(names[value - 1]), card);
        radio->setChecked(m_beamLoadType == value);
        connect(radio, &QRadioButton::clicked, this, [this, value] { chooseBeamLoadType(value); });
        row->addWidget(radio);
        choices->addWidget(card);
    }
    col->addLayout(choices);
    auto selector = [this, col](const QString &name, bool chosen, bool green, const QString &chosenText,
                                const QString &plainText, std::function<void()> onTap) {
        auto *row = new core::TapRow(std::move(onTap));
        row->setObjectName(name);
        core::ui::setGround(row, core::ui::Ground::Card);
        auto *line = new QHBoxLayout(row);
        auto *text = new QLabel(chosen ? chosenText : plainText, row);
        text->setObjectName(name + QStringLiteral("Text"));
        line->addWidget(text, 1);
        auto *mark = new QLabel(row);
        mark->setPixmap(core::icon(chosen ? QStringLiteral("check") : QStringLiteral("arrow_drop_down"),
                                   chosen ? (green ? tickGreen() : QColor(Qt::transparent)) : core::ui::colour(core::ui::Colour::Ink))
                            .pixmap(20, 20));
        line->addWidget(mark);
        col->addWidget(row);
    };
    const bool items = !m_choices.beamLoadItems.isEmpty();
    const bool machinesChosen = m_chosen.value(QStringLiteral("beamLoadMachine"));
    auto itemRow = [&](const QString &name, bool needsRows) {
        selector(name, items, true, QStringLiteral("Items Selected"), QStringLiteral("Select Item"), [this, needsRows] {
            if (!needsRows || !rows(Source::BeamLoadItems).isEmpty())
                openDialog(Source::BeamLoadItems);
        });
    };
    auto machineRow = [&] {
        selector(QStringLiteral("machineRow"), machinesChosen, !m_choices.beamLoadMachines.isEmpty(),
                 QStringLiteral("Machine Selected"), QStringLiteral("Select Machine"),
                 [this] { openDialog(Source::BeamLoadMachines); });
    };
    if (m_beamLoadType == 1) {
        if (m_showItemRow)
            itemRow(QStringLiteral("itemRow"), true);
        if (m_showMachineRow)
            machineRow();
    } else {
        if (m_showMachineRow)
            machineRow();
        if (m_showMachineItemRow)
            itemRow(QStringLiteral("machineItemRow"), false);
    }
    return box;
}

void GenerateReportActivity::openTile(const QString &label)
{
    const bool stock = is(m_kind, "stock");
    auto source = [&]() -> std::optional<Source> {
        if (label == QLatin1String("Party"))
            return Source::Parties;
        if (label == QLatin1String("Payment Mode"))
            return Source::PaymentModes;
        if (label == QLatin1String("Category"))
            return Source::Categories;
        if (label == QLatin1String("Quality"))
            return stock ? Source::Qtys : Source::Items;
        if (label == QLatin1String("Lot \n Number"))
            return Source::Lots;
        if (label == QLatin1String("Serial\nNumber"))
            return Source::Serials;
        if (label == QLatin1String("Warp/Other"))
            return Source::Warps;
        if (label == QLatin1String("Item Name"))
            return Source::ItemNames;
        if (label == QLatin1String("Machine"))
            return Source::Machines;
        return std::nullopt;
    }();
    if (source) {
        // The stock's tiles and the serial numbers open only on rows to choose from.
        const bool needsRows = (stock && (*source == Source::Parties || *source == Source::Qtys || *source == Source::Lots))
                               || *source == Source::Serials;
        if (needsRows && rows(*source).isEmpty())
            return;
        openDialog(*source);
        return;
    }
    if (label == QLatin1String("Labour")) {
        // Every tick reaches the chosen ids at once; Next also hands on the labours' JSON.
        QPointer<GenerateReportActivity> self(this);
        if (auto *nav = core::Navigator::of(this)) {
            QWidget *chooser = core::ScreenRegistry::build(screens::ChooseLabourForReport,
                                                           QStringLiteral("Labours"), screens::ChooseLabourArgs{m_labourIds});
            if (auto *ticks = dynamic_cast<core::TicksSource *>(chooser))
                ticks->setTicksListener([self](const QStringList &ids) {
                    if (self)
                        self->m_labourIds = ids;
                });
            nav->push(chooser, [self](const QVariant &value) {
                const QVariantMap choice = value.toMap();
                if (self && !choice.isEmpty())
                    self->selectMultipleLabours(choice.value(QStringLiteral("json")).toString(),
                                                choice.value(QStringLiteral("ids")).toStringList());
            });
        }
        return;
    }
    if (label == QLatin1String("Duration") && is(m_kind, "payments")) {
        openMonthYearPicker();
        return;
    }
    openPopup(this, label);
}

void GenerateReportActivity::openDialog(Source source)
{
    ReportFilterDialog::open(this, source);
}

void GenerateReportActivity::openMonthYearPicker()
{
    // The picker closes with the first day of the chosen month.
    QWidget *picker = core::ScreenRegistry::build(screens::MonthYearPicker, QStringLiteral("Select Month and Year"),
                                                  screens::MonthYearArgs{m_monthDate});
    core::showSafeDialog(this, picker, false, [self = QPointer<GenerateReportActivity>(this)](const QVariant &month) {
        if (self && month.toDate().isValid())
            self->setSelectedMonth(month.toDate());
    });
}

} // namespace reports
