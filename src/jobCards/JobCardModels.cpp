/*
 * Translates between the job card screens' structs and the field names of the service. A request
 * builds a form from its model name, an operation name, the session and a list of keys, adding its
 * own values as pairs of key and text. A reply reads the common envelope first and then its own
 * fields or arrays of rows. The colour, shade and feeder masters share one set of request structs,
 * which take their operation names and id key from a table chosen by the caller.
 */
#include "jobCards/JobCardModels.h"

#include "core/api/JsonReaders.h"

namespace jobCards {

using core::json::readText;

GetJobCardListingArrData GetJobCardListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetJobCardListingArrData;
    // Each pair ties a JSON key to the text member it fills. The keys mix two spellings, such as
    // "jobCardId" beside "job_card_no", and JSON keys are matched by exact text, so they must not
    // be evened out here alone.
    return core::readTextRow<R>(o,
                                {{"jobCardId", &R::jobCardId},
                                 {"job_card_no", &R::jobCardNo},
                                 {"job_date", &R::jobDate},
                                 {"pick", &R::pick},
                                 {"border_heater", &R::borderHeater},
                                 {"start_date_time", &R::startDateTime},
                                 {"end_date_time", &R::endDateTime},
                                 {"tanka_no", &R::tankaNo},
                                 {"machine_name", &R::machineName},
                                 {"lot_number_name", &R::lotNumberName},
                                 {"itemName", &R::itemName},
                                 {"job_status_name", &R::jobStatusName}});
}

core::FormMap GetJobCardListingRequestModel::getMapData() const
{
    // The pairs hold just what this struct knows itself, the page and the search text. Keys such
    // as userId stand in the list without a pair.
    return core::form("GetJobCardListingRequestModel", QStringLiteral("getJobCardsListing"), session,
                      "option? userId deviceType deviceId sessionToken page company_id unit_id searchText?",
                      {{"page", page}, {"searchText", searchText}});
}

void GetJobCardListingResponseModel::fromMap(const QJsonObject &o)
{
    // The base class reads its part first. The job card type is then taken from the reply's outer
    // object and not from a row, so it can arrive even when the unit has no job cards yet and the
    // list is empty.
    RowsResponse::fromMap(o);
    jobCardType = readText(o, QStringLiteral("job_card_type"));
}

core::FormMap GenerateJobCardPdfRequestModel::getMapData() const
{
    return core::form(
               "GenerateJobCardPdfRequestModel", QStringLiteral("generateJobCard"), session,
               "option? userId deviceType deviceId sessionToken appVersion(_appVersion) jobCardId company_id unit_id",
               {{"jobCardId", jobCardId}})
        .asRead(); // a file made for download
}

void GenerateJobCardPdfResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    pdfURL = readText(o, QStringLiteral("pdfURL"));
}

core::FormMap JobCardNumberRequestModel::getMapData() const
{
    // The operation's spelling is part of the request. Changing it on this side alone would ask
    // the service for a different name.
    return core::form("JobCardNumberRequestModel", QStringLiteral("getJobCarNo"), session,
                      "option? userId deviceType deviceId sessionToken company_id unit_id");
}

void JobCardNumberResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    jobCardNo = readText(o, QStringLiteral("jobCardNo"));
}

GetItemWeftDataForJobCardArrData GetItemWeftDataForJobCardArrData::fromMap(const QJsonObject &o)
{
    using R = GetItemWeftDataForJobCardArrData;
    // The rows of the item-wise form's table. The text under "yarn_name" is what that form shows
    // in its Item Name column.
    return core::readTextRow<R>(o,
                                {{"feeder", &R::feeder},
                                 {"yarn_name", &R::yarnName},
                                 {"colourName", &R::colourName},
                                 {"shadeName", &R::shadeName}});
}

core::FormMap GetItemWeftDataForJobCardRequestModel::getMapData() const
{
    return core::form("GetItemWeftDataForJobCardRequestModel", QStringLiteral("getItemWEFTDataForJobCard"), session,
                      "option? userId deviceType deviceId sessionToken company_id unit_id itemId",
                      {{"itemId", itemId}});
}

core::FormMap CreateJobCardRequestModel::getMapData() const
{
    // Each of the card's nine own keys stands twice, once in the key list and once in the pairs,
    // so a new field has to go into both. The value for "json_data" is text already built by the
    // form.
    return core::form("CreateJobCardRequestModel", QStringLiteral("addJobCard"), session,
                      "option? userId deviceType deviceId sessionToken company_id unit_id job_card_no? job_date? "
                      "lot_number_id? item_id? "
                      "machine_id? pick? border_heater? repeats? json_data?",
                      {{"job_card_no", jobCardNo},
                       {"job_date", jobDate},
                       {"lot_number_id", lotNumberId},
                       {"item_id", itemId},
                       {"machine_id", machineId},
                       {"pick", pick},
                       {"border_heater", borderHeater},
                       {"repeats", repeats},
                       {"json_data", jsonData}});
}

GetJobCardDetailsArrData GetJobCardDetailsArrData::fromMap(const QJsonObject &o)
{
    using R = GetJobCardDetailsArrData;
    // Unlike a row of the listing, this one carries the repeats but neither the card's id nor its
    // status. A screen that needs those has to get them elsewhere, as from the listing row it is
    // opened with.
    return core::readTextRow<R>(o,
                                {{"job_card_no", &R::jobCardNo},
                                 {"job_date", &R::jobDate},
                                 {"pick", &R::pick},
                                 {"border_heater", &R::borderHeater},
                                 {"repeats", &R::repeats},
                                 {"tanka_no", &R::tankaNo},
                                 {"machine_name", &R::machineName},
                                 {"lot_number_name", &R::lotNumberName},
                                 {"itemName", &R::itemName},
                                 {"start_date_time", &R::startDateTime},
                                 {"end_date_time", &R::endDateTime}});
}

GetJobCardDetailsArrFeederData GetJobCardDetailsArrFeederData::fromMap(const QJsonObject &o)
{
    using R = GetJobCardDetailsArrFeederData;
    // Feeder, colour and shade can each arrive under two keys, for instance "shadeName" and
    // "shade_name". Each key fills its own member, so the two never overwrite each other and the
    // reader of the row picks the one it needs.
    return core::readTextRow<R>(o,
                                {{"feeder", &R::feeder},
                                 {"feeder_name", &R::feederName},
                                 {"yarn_name", &R::yarnName},
                                 {"colourName", &R::colourName},
                                 {"colours_name", &R::coloursName},
                                 {"shadeName", &R::shadeName},
                                 {"shade_name", &R::shadeNameStandalone}});
}

core::FormMap GetJobCardDetailsRequestModel::getMapData() const
{
    // One struct serves two operations on the same card: with the flag set it cancels the card,
    // otherwise it fetches the details. The flag therefore has to be right before this is called,
    // as the fields sent look much alike.
    if (cancel)
        return core::form("CancelJobCardRequestModel", QStringLiteral("cancelJobCard"), session,
                          "option? userId deviceType deviceId sessionToken company_id unit_id jobCardId",
                          {{"jobCardId", jobCardId}});
    return core::form("GetJobCardDetailsRequestModel", QStringLiteral("getJobCardDetails"), session,
                      "option? userId deviceType deviceId sessionToken company_id unit_id jobCardId?",
                      {{"jobCardId", jobCardId}});
}

void GetJobCardDetailsResponseModel::fromMap(const QJsonObject &o)
{
    // Has to come before the rows: they are read from arrData, which nothing else in this method
    // fills.
    readEnvelope(o);
    rows = core::readRows<GetJobCardDetailsArrData>(arrData);
    // The feeder rows lie in an array of their own beside the main one, so they are read straight
    // from the reply's object.
    feederRows =
        core::readRows<GetJobCardDetailsArrFeederData>(core::json::readObjects(o, QStringLiteral("arrFeederData")));
}

core::FormMap JobCardUpdateJobDatesRequestModel::getMapData() const
{
    // Both times and the taka number go out through one operation. The flag is passed on just as
    // the caller set it; nothing here checks it against the times that are filled in.
    return core::form(
        "JobCardUpdateJobDatesRequestModel", QStringLiteral("updateJobDates"), session,
        "option? userId deviceType deviceId sessionToken company_id unit_id jobCardId start_date_time? end_date_time? "
        "updateDateFlag? tanka_no?",
        {{"jobCardId", jobCardId},
         {"start_date_time", startDateTime},
         {"end_date_time", endDateTime},
         {"updateDateFlag", updateDateFlag},
         {"tanka_no", tankaNo}});
}

// ---- masters ----

const MasterOperations &MasterOperations::colour()
{
    // Filled by position: the id key, the operations to list, delete, add and edit, then the model
    // names in the same order. Two swapped texts would still compile and could send a delete where
    // an edit was meant. The table is built once, on first use, and lives until the program ends,
    // so a request may keep a pointer to it.
    static const MasterOperations ops{kColourIdKey,
                                      QStringLiteral("getColoursMaster"),
                                      QStringLiteral("deleteColoursMaster"),
                                      QStringLiteral("addColoursMaster"),
                                      QStringLiteral("editColoursMaster"),
                                      QStringLiteral("GetColourListingRequestModel"),
                                      QStringLiteral("DeleteColourRequestModel"),
                                      QStringLiteral("SaveColourRequestModel"),
                                      QStringLiteral("EditColoursRequestModel")};
    return ops;
}

const MasterOperations &MasterOperations::shade()
{
    // Same positions as in colour(). The master requests below have no branch for a particular
    // master, so these texts and the id key are all that sets shades apart.
    static const MasterOperations ops{kShadeIdKey,
                                      QStringLiteral("getShadesMaster"),
                                      QStringLiteral("deleteShadesMaster"),
                                      QStringLiteral("addShadesMaster"),
                                      QStringLiteral("editShadesMaster"),
                                      QStringLiteral("GetShadeListingRequestModel"),
                                      QStringLiteral("DeleteShadeRequestModel"),
                                      QStringLiteral("SaveShadeRequestModel"),
                                      QStringLiteral("EditShadeRequestModel")};
    return ops;
}

const MasterOperations &MasterOperations::feeder()
{
    // Same positions again. Another master would need a table like this one and no new request
    // struct.
    static const MasterOperations ops{kFeederIdKey,
                                      QStringLiteral("getFeederMaster"),
                                      QStringLiteral("deleteFeederMaster"),
                                      QStringLiteral("addFeederMaster"),
                                      QStringLiteral("editFeederMaster"),
                                      QStringLiteral("GetFeederListingRequestModel"),
                                      QStringLiteral("DeleteFeederRequestModel"),
                                      QStringLiteral("SaveFeederRequestModel"),
                                      QStringLiteral("EditFeederRequestModel")};
    return ops;
}

core::FormMap MasterListRequestModel::getMapData() const
{
    // The ops pointer has to be set to one of the tables above before this runs, since the model
    // name and the operation are both read through it. The same holds for deleting and saving.
    return core::FormBuilder(ops->listModel)
        .fields(ops->listOption, session,
                "option? deviceType deviceId userId sessionToken company_id searchText? unit_id",
                {{"searchText", searchText}})
        .build();
}

core::FormMap MasterDeleteRequestModel::getMapData() const
{
    // The id goes under the master's own key.
    const QByteArray keys =
        "option? deviceType deviceId userId sessionToken company_id " + QByteArray(ops->idKey) + " unit_id";
    // The id key is used both in the key list and in the pair, so the two name the same field.
    // constData() points into the local's own buffer, so the local has to stay alive until build()
    // has run.
    return core::FormBuilder(ops->deleteModel)
        .fields(ops->deleteOption, session, keys.constData(), {{ops->idKey, id}})
        .build();
}

core::FormMap MasterSaveRequestModel::getMapData() const
{
    // A new entry has no id yet, so adding sends the name alone. Editing uses another operation
    // and sends the id as well.
    if (!edit)
        return core::FormBuilder(ops->addModel)
            .fields(ops->addOption, session, "option? userId deviceType deviceId sessionToken name company_id unit_id",
                    {{"name", name}})
            .build();
    const QByteArray keys = "deviceType deviceId sessionToken userId option? company_id name appVersion " +
        QByteArray(ops->idKey) + " unit_id";
    // The id under the master's own key tells which entry to change, and the name is its new text.
    // The key list is again a local that outlives the call.
    return core::FormBuilder(ops->editModel)
        .fields(ops->editOption, session, keys.constData(), {{"name", name}, {ops->idKey, id}})
        .build();
}

} // namespace jobCards
