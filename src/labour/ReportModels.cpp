/*
 * Reads the rows of the labour-wise production and wastage reports and builds the two requests for
 * them. Both reports share one row type, while each request names its own operation.
 */
#include "labour/ReportModels.h"

namespace labour {

LabourReportRow LabourReportRow::fromMap(const QJsonObject &o)
{
    using R = LabourReportRow;
    // Pairs each reply key with the member it fills; a new column needs its pair here as well as
    // its field.
    return core::readTextRow<R>(o,
                                {{"serial_number", &R::serialNumber},
                                 {"labour_name", &R::labourName},
                                 {"item_name", &R::itemName},
                                 {"saree", &R::saree},
                                 {"wastage", &R::wastage},
                                 {"meter_production", &R::meterProduction}});
}

// Both reports send six keys always empty, the last being the report's own.
core::FormMap GetLabourWiseReportRequestModel::getMapData() const
{
    // The keys marked "?" are the same six that get an empty value below, so a change to one list
    // belongs in the other.
    return core::form(
        "GetLabourWiseReportRequestModel  ", "getLabourWiseMeterProductionReport", session,
        "option userId deviceType deviceId sessionToken appVersion company_id unit_id strMonth? strYear? "
        "fromDate? toDate? strDate? labour_id?",
        {{"strMonth", {}}, {"strYear", {}}, {"fromDate", {}}, {"toDate", {}}, {"strDate", {}}, {"labour_id", {}}});
}

// Differs from the labour-wise request in the operation and in the last key, item_id instead of
// labour_id.
core::FormMap GetWastageReportRequestModel::getMapData() const
{
    return core::form(
        "GetWastageReportRequestModel  ", "getWastageReport", session,
        "option userId deviceType deviceId sessionToken appVersion company_id unit_id strMonth? strYear? "
        "fromDate? toDate? strDate? item_id?",
        {{"strMonth", {}}, {"strYear", {}}, {"fromDate", {}}, {"toDate", {}}, {"strDate", {}}, {"item_id", {}}});
}

} // namespace labour
