/*
 * Translates between the efficiency models and the server's field names. The request side hands
 * core::form an option, the session, a list of keys and the model's own values; keys listed
 * without a value here, such as userId, are left to core::form. The reply side reads the envelope
 * first and then its own texts and rows. Add and edit share entryForm and differ in their key
 * lists and the entry's id.
 */
#include "efficiency/EfficiencyModels.h"

#include "core/api/JsonReaders.h"

namespace efficiency {

using core::FormMap;
using core::json::readText;

// Pairs JSON names with members. The names mix two styles ("use_time", "actualEfficiency") and
// must match the reply exactly: a misspelt one still compiles and leaves its field empty.
GetEfficiencyArrData GetEfficiencyArrData::fromMap(const QJsonObject &o)
{
    using R = GetEfficiencyArrData;
    return core::readTextRow<R>(o,
                                {{"efficiencyId", &R::efficiencyId},
                                 {"efficiency", &R::efficiency},
                                 {"date", &R::date},
                                 {"shift", &R::shift},
                                 {"use_time", &R::useTime},
                                 {"power_time", &R::powerTime},
                                 {"meter", &R::meter},
                                 {"rpm", &R::rpm},
                                 {"remarks", &R::remarks},
                                 {"item_name", &R::itemName},
                                 {"machine", &R::machine},
                                 {"actualEfficiency", &R::actualEfficiency},
                                 {"machine_id", &R::machineId},
                                 {"item_id", &R::itemId}});
}

// The page travels as text, and the shift as the word the caller supplies, "Day" or "Night" from
// the listing screen.
FormMap GetEfficiencyListingRequestModel::getMapData() const
{
    return core::form("GetEfficiencyListingRequestModel", "getEfficiencyListing", session,
                      "option deviceType deviceId userId sessionToken company_id page appVersion searchText? "
                      "jsonFilters? shift efficiencyDate? unit_id",
                      {{"page", page},
                       {"searchText", searchText},
                       {"jsonFilters", jsonFilters},
                       {"shift", shift},
                       {"efficiencyDate", efficiencyDate}});
}

void GetEfficiencyListingResponseModel::fromMap(const QJsonObject &o)
{
    // Must come first: the rows below are read from arrData, which belongs to the envelope.
    readEnvelope(o);
    totalEfficiencyAverage = readText(o, QStringLiteral("totalEfficiencyAverage"));
    totalActualEfficiencyAverage = readText(o, QStringLiteral("totalActualEfficiencyAverage"));
    rows = core::readRows<GetEfficiencyArrData>(arrData);
}

// The id alone names the entry, and an empty one is not caught here.
FormMap DeleteEfficiencyRequestModel::getMapData() const
{
    return core::form("DeleteEfficiencyRequestModel", "deleteEfficiency", session,
                      "option deviceType deviceId userId sessionToken appVersion company_id efficiencyId unit_id",
                      {{"efficiencyId", efficiencyId}});
}

// The day goes under "strDate" here, not "date" or "efficiencyDate" as in the other requests.
FormMap GetHigherTimeRequestModel::getMapData() const
{
    return core::form("GetHigherTimeRequestModel", "getEfficiencyHigherTime", session,
                      "option userId deviceType deviceId sessionToken company_id strDate unit_id",
                      {{"strDate", strDate}});
}

// This reply carries one text beside the envelope and no rows.
void GetHigherTimeResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    higherEfficiency = readText(o, QStringLiteral("higherEfficiency"));
}

namespace {

// The entry's form, the keys in the order `keys` sends them.
FormMap entryForm(const char *modelName, const char *option, const core::Session &s, const EfficiencyValues &v,
                  const char *keys, const QString &efficiencyId = {})
{
    // All values are offered for both uses, and the key list picks what is sent. On an add the id
    // is empty and its key is not listed. The actual efficiency goes out as "actual", though rows
    // come back with it as "actualEfficiency".
    return core::form(modelName, QString::fromLatin1(option), s, keys,
                      {{"item_name", v.itemName},
                       {"machine", v.machine},
                       {"efficiency", v.efficiency},
                       {"date", v.date},
                       {"shift", v.shift},
                       {"use_time", v.useTime},
                       {"power_time", v.powerTime},
                       {"meter", v.meter},
                       {"rpm", v.rpm},
                       {"remarks", v.remarks},
                       {"efficiencyId", efficiencyId},
                       {"actual", v.actual},
                       {"item_id", v.itemId},
                       {"machine_id", v.machineId}});
}

} // namespace

// The key list is one string split over lines, so the space before each closing quote matters:
// without it "machine" and "efficiency" would fuse into one unknown key.
FormMap AddEfficiencyRequestModel::getMapData() const
{
    return entryForm("AddEfficiencyRequestModel", "addEfficiency", session, values,
                     "deviceType deviceId sessionToken userId option? company_id item_name appVersion machine "
                     "efficiency date shift use_time power_time meter rpm remarks? actual item_id machine_id unit_id");
}

// Takes the same values as the add; the id comes from its own field, outside EfficiencyValues.
FormMap EditEfficiencyRequestModel::getMapData() const
{
    // The edit also sends the entry's id, just before "actual".
    return entryForm("EditEfficiencyRequestModel", "editEfficiency", session, values,
                     "deviceType deviceId sessionToken userId option? company_id item_name appVersion machine "
                     "efficiency date shift use_time power_time meter rpm remarks? efficiencyId actual item_id "
                     "machine_id unit_id",
                     efficiencyId);
}

// Asks for one entry by id. Its reply type reads GetEfficiencyArrData rows, so a change to that
// row's fields reaches the details as well as the listing.
FormMap GetEfficiencyDetailsRequestModel::getMapData() const
{
    return core::form("GetEfficiencyDetailsRequestModel", "getEfficiencyDetails", session,
                      "option userId deviceType deviceId sessionToken company_id appVersion efficiencyId unit_id",
                      {{"efficiencyId", efficiencyId}});
}

} // namespace efficiency
