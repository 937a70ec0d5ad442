#include "reports/ReportSources.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/prefs/AppPreferences.h"
#include "bookMasters/BookMasterModels.h"
#include "filters/FilterModels.h"
#include "reports/ReportModels.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace reports {

using core::AppPreferences;

namespace {

// The list each source ticks; the two quality sources share one.
int tickIndex(Source s)
{
    return s == Source::Items ? int(Source::Qtys) : (int(s) > int(Source::Items) ? int(s) - 1 : int(s));
}

// The key a stored selection of each source names its rows by.
const char *storedKey(Source source)
{
    static const char *const keys[] = {"id",  "id",         "id",        "lotId",        "serial_number", "qty",
                                       "qty", "warp_other", "item_name", "efficiencyId", "item_name",     "machine_no"};
    return keys[int(source)];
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

ReportSources::ReportSources(QWidget *screen, QString bookMasterId, std::function<void()> beamLoadRowsCame)
    : m_screen(screen)
    , m_bookMasterId(std::move(bookMasterId))
    , m_beamLoadRowsCame(std::move(beamLoadRowsCame))
{}

QStringList &ReportSources::ticked(Source source)
{
    return m_ticks[tickIndex(source)];
}

void ReportSources::clearTicks()
{
    for (QStringList &t : m_ticks)
        t.clear();
}

void ReportSources::readStored()
{
    m_stored[int(Source::Parties)] = AppPreferences::getJsonParty();
    m_stored[int(Source::Categories)] = AppPreferences::getJsonPdfCategory();
    m_stored[int(Source::PaymentModes)] = AppPreferences::getJsonPayment();
    m_stored[int(Source::Lots)] = AppPreferences::getJsonLot();
    m_stored[int(Source::Serials)] = AppPreferences::getJsonSerial();
    m_stored[int(Source::Qtys)] = m_stored[int(Source::Items)] = AppPreferences::getJsonQty();
    m_stored[int(Source::Warps)] = AppPreferences::getJsonWarp();
    m_stored[int(Source::Machines)] = AppPreferences::getMachineType();
    m_stored[int(Source::ItemNames)] = AppPreferences::getItemNameType();
}

void ReportSources::readStoredAtOpening()
{
    const QString categories = m_stored[int(Source::Categories)];
    readStored();
    m_stored[int(Source::Categories)] = categories;
    m_stored[int(Source::BeamLoadItems)] = m_stored[int(Source::ItemNames)];
    m_stored[int(Source::BeamLoadMachines)] = AppPreferences::getMachineNameBeamLoadType();
}

void ReportSources::setRows(Source source, const QList<ChoiceRow> &rows)
{
    // A value the stored selection names ticks its rows in the first reply that carries it, and
    // never again: a tick the user took away stays away however often the source answers, and
    // also when the dialog's own choice has been stored since.
    const QStringList values = storedValues(m_stored[int(source)], storedKey(source));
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

void ReportSources::userTicked(Source source, const QStringList &before, const QList<ChoiceRow> &shown)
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

void ReportSources::load(Source source, const QString &text)
{
    switch (source) {
    case Source::Parties:
        loadParties(text);
        break;
    case Source::Categories:
        loadCategories(text);
        break;
    case Source::PaymentModes:
        loadPaymentModes(text);
        break;
    case Source::Lots:
        loadLots();
        break;
    case Source::Serials:
    case Source::Qtys:
    case Source::Items:
    case Source::Warps:
        loadBeamValues();
        break;
    case Source::ItemNames:
    case Source::Machines:
        loadEfficiency();
        break;
    case Source::BeamLoadItems:
        loadBeamLoadItems();
        break;
    case Source::BeamLoadMachines:
        loadBeamLoadMachines(QString());
        break;
    }
}

template <class M, class Row>
void ReportSources::fetch(Source source, const core::FormMap &form, QString Row::*id, QString Row::*name)
{
    core::send(m_screen, core::Constant::usersEndpoint(), form,
               core::latestOnly<M>(m_serials, int(source), m_screen, [this, source, id, name](const M &m) {
                   setRows(source, filters::filterRows(m.rows, id, name));
               }));
}

void ReportSources::loadParties(const QString &text)
{
    filters::GetPartyListingFiltersRequestModel model;
    model.session = core::Session::fromPreferences();
    model.searchText = text;
    model.report = QStringLiteral("1");
    model.bookMasterId = m_bookMasterId;
    model.isFlag = m_partyFlag;
    using namespace filters;
    fetch<GetPartyListingFilterResponseModel>(Source::Parties, model.getMapData(),
                                              &GetPartyListingFiltersArrData::partyId,
                                              &GetPartyListingFiltersArrData::name);
}

void ReportSources::loadCategories(const QString &text)
{
    bookMasters::GetCategoryListingRequestModel model;
    model.session = core::Session::fromPreferences();
    model.searchText = text;
    model.report = QStringLiteral("1");
    model.bookMasterId = m_bookMasterId;
    using namespace bookMasters;
    fetch<GetCategoryListingResponseModel>(Source::Categories, model.getMapData(),
                                           &GetCategoryListingArrData::categoryId, &GetCategoryListingArrData::name);
}

void ReportSources::loadPaymentModes(const QString &text)
{
    bookMasters::GetPaymentModesListingRequestModel model;
    model.session = core::Session::fromPreferences();
    model.searchText = text;
    model.report = QStringLiteral("1");
    model.bookMasterId = m_bookMasterId;
    using namespace bookMasters;
    fetch<GetPaymentModesListingResponseModel>(Source::PaymentModes, model.getMapData(),
                                               &GetPaymentModesListingArrData::paymentModeId,
                                               &GetPaymentModesListingArrData::name);
}

void ReportSources::loadLots()
{
    filters::GetLotListingFiltersRequestModel model;
    model.session = core::Session::fromPreferences();
    using namespace filters;
    fetch<GetLotListingFilterResponseModel>(Source::Lots, model.getMapData(), &GetLotListingFiltersArrData::lotId,
                                            &GetLotListingFiltersArrData::name);
}

void ReportSources::loadBeamValues()
{
    filters::GetBeamStockFieldsValuesFilterRequestModel model;
    model.session = core::Session::fromPreferences();
    using M = filters::GetBeamStockFieldsValuesResponseModel;
    using namespace filters;
    auto road = core::latestOnly<M>(m_serials, int(Source::Serials), m_screen, [this](const M &m) {
        setRows(Source::Serials,
                filters::filterRows(m.arrSerialNumbersData, &GetBeamStockArrSerialNumberData::beamId,
                                    &GetBeamStockArrSerialNumberData::serialNumber));
        setRows(Source::Qtys,
                filters::filterRows(m.arrQtyFilters, &GetBeamStockArrQtyFiltersData::beamId,
                                    &GetBeamStockArrQtyFiltersData::qty));
        setRows(Source::Items,
                filters::filterRows(m.arrItemsFilters, &GetItemFiltersData::beamId, &GetItemFiltersData::qty));
        setRows(Source::Warps,
                filters::filterRows(m.arrWarpFilters, &GetBeamStockWarpFiltersData::beamId,
                                    &GetBeamStockWarpFiltersData::warpOther));
    });
    // These choices never show the loader, and a failure or an ended session passes silently.
    road.setLoading = [](bool) {};
    road.onSessionEnded = [](const M &) {};
    road.onError = [](const core::FetchDataException &) {};
    core::send(m_screen, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void ReportSources::loadEfficiency()
{
    filters::GetItemNameFiltersRequestModel model;
    model.session = core::Session::fromPreferences();
    using M = filters::GetItemNameFilterResponseModel;
    using namespace filters;
    core::send(m_screen, core::Constant::usersEndpoint(), model.getMapData(),
               core::latestOnly<M>(m_serials, int(Source::ItemNames), m_screen, [this](const M &m) {
                   setRows(Source::ItemNames,
                           filters::filterRows(m.arrItemsData, &GetItemNameFilterArrData::efficiencyId,
                                               &GetItemNameFilterArrData::itemName));
                   setRows(Source::Machines,
                           filters::filterRows(m.arrMachineData, &GetMachineFilterArrData::efficiencyId,
                                               &GetMachineFilterArrData::machine));
               }));
}

void ReportSources::loadBeamLoadItems()
{
    using M = GetItemsForBeamLoadResponseModel;
    core::send(m_screen, core::Constant::usersEndpoint(),
               beamLoadChoicesForm(QStringLiteral("getItemsForBeamLoad"), core::Session::fromPreferences(), QString()),
               core::latestOnly<M>(m_serials, int(Source::BeamLoadItems), m_screen, [this](const M &m) {
                   setRows(Source::BeamLoadItems,
                           filters::filterRows(m.rows, &GetItemsForBeamLoadArrData::itemId,
                                               &GetItemsForBeamLoadArrData::itemName));
                   m_beamLoadRowsCame();
               }));
}

void ReportSources::loadBeamLoadMachines(const QString &filterJson)
{
    using M = GetMachineForBeamLoadResponseModel;
    core::send(
        m_screen, core::Constant::usersEndpoint(),
        beamLoadChoicesForm(QStringLiteral("getMachinesForBeamLoad"), core::Session::fromPreferences(), filterJson),
        core::latestOnly<M>(m_serials, int(Source::BeamLoadMachines), m_screen, [this](const M &m) {
            setRows(Source::BeamLoadMachines,
                    filters::filterRows(m.rows, &GetMachineForBeamLoadArrData::machineId,
                                        &GetMachineForBeamLoadArrData::machineNo));
            m_beamLoadRowsCame();
        }));
}

} // namespace reports
