#include "jobCards/JobCardModels.h"

#include "core/api/JsonReaders.h"

namespace jobCards {

using core::buildForm;
using core::json::readText;

namespace {

// option, userId, deviceType, deviceId, sessionToken, company_id, unit_id, then `more`.
core::FormMap sessionForm(const QString &model, const QString &option, const core::Session &s,
                          std::initializer_list<core::FormEntry> more)
{
    core::FormBuilder form(model);
    form.add(QStringLiteral("option"), option);
    form.session(s, {core::SessionKey::UserId, core::SessionKey::DeviceType, core::SessionKey::DeviceId,
                     core::SessionKey::SessionToken, core::SessionKey::CompanyId, core::SessionKey::UnitId});
    for (const core::FormEntry &f : more) {
        if (f.required)
            form.required(f.key, f.value);
        else
            form.add(f.key, f.value);
    }
    return form.build();
}

} // namespace

GetJobCardListingArrData GetJobCardListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetJobCardListingArrData;
    return core::readTextRow<R>(o, {{"jobCardId", &R::jobCardId},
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
    return buildForm(QStringLiteral("GetJobCardListingRequestModel"),
                     {{QStringLiteral("option"), QStringLiteral("getJobCardsListing"), false},
                      {QStringLiteral("userId"), session.userId},
                      {QStringLiteral("deviceType"), session.deviceType},
                      {QStringLiteral("deviceId"), session.deviceId},
                      {QStringLiteral("sessionToken"), session.sessionToken},
                      {QStringLiteral("page"), page},
                      {QStringLiteral("company_id"), session.companyId},
                      {QStringLiteral("unit_id"), session.unitId},
                      {QStringLiteral("searchText"), searchText, false}});
}

void GetJobCardListingResponseModel::fromMap(const QJsonObject &o)
{
    RowsResponse::fromMap(o);
    jobCardType = readText(o, QStringLiteral("job_card_type"));
}

core::FormMap GenerateJobCardPdfRequestModel::getMapData() const
{
    return buildForm(QStringLiteral("GenerateJobCardPdfRequestModel"),
                     {{QStringLiteral("option"), QStringLiteral("generateJobCard"), false},
                      {QStringLiteral("userId"), session.userId},
                      {QStringLiteral("deviceType"), session.deviceType},
                      {QStringLiteral("deviceId"), session.deviceId},
                      {QStringLiteral("sessionToken"), session.sessionToken},
                      {QStringLiteral("appVersion"), session.appVersion, true, QStringLiteral("_appVersion")},
                      {QStringLiteral("jobCardId"), jobCardId},
                      {QStringLiteral("company_id"), session.companyId},
                      {QStringLiteral("unit_id"), session.unitId}});
}

void GenerateJobCardPdfResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    pdfURL = readText(o, QStringLiteral("pdfURL"));
}

core::FormMap JobCardNumberRequestModel::getMapData() const
{
    return sessionForm(QStringLiteral("JobCardNumberRequestModel"), QStringLiteral("getJobCarNo"), session, {});
}

void JobCardNumberResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    jobCardNo = readText(o, QStringLiteral("jobCardNo"));
}

GetItemWeftDataForJobCardArrData GetItemWeftDataForJobCardArrData::fromMap(const QJsonObject &o)
{
    using R = GetItemWeftDataForJobCardArrData;
    return core::readTextRow<R>(o, {{"feeder", &R::feeder},
                                    {"yarn_name", &R::yarnName},
                                    {"colourName", &R::colourName},
                                    {"shadeName", &R::shadeName}});
}

core::FormMap GetItemWeftDataForJobCardRequestModel::getMapData() const
{
    return sessionForm(QStringLiteral("GetItemWeftDataForJobCardRequestModel"), QStringLiteral("getItemWEFTDataForJobCard"),
                       session, {{QStringLiteral("itemId"), itemId}});
}

core::FormMap CreateJobCardRequestModel::getMapData() const
{
    return sessionForm(QStringLiteral("CreateJobCardRequestModel"), QStringLiteral("addJobCard"), session,
                       {{QStringLiteral("job_card_no"), jobCardNo, false},
                        {QStringLiteral("job_date"), jobDate, false},
                        {QStringLiteral("lot_number_id"), lotNumberId, false},
                        {QStringLiteral("item_id"), itemId, false},
                        {QStringLiteral("machine_id"), machineId, false},
                        {QStringLiteral("pick"), pick, false},
                        {QStringLiteral("border_heater"), borderHeater, false},
                        {QStringLiteral("repeats"), repeats, false},
                        {QStringLiteral("json_data"), jsonData, false}});
}

GetJobCardDetailsArrData GetJobCardDetailsArrData::fromMap(const QJsonObject &o)
{
    using R = GetJobCardDetailsArrData;
    return core::readTextRow<R>(o, {{"job_card_no", &R::jobCardNo},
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
    return core::readTextRow<R>(o, {{"feeder", &R::feeder},
                                    {"feeder_name", &R::feederName},
                                    {"yarn_name", &R::yarnName},
                                    {"colourName", &R::colourName},
                                    {"colours_name", &R::coloursName},
                                    {"shadeName", &R::shadeName},
                                    {"shade_name", &R::shadeNameStandalone}});
}

core::FormMap GetJobCardDetailsRequestModel::getMapData() const
{
    if (cancel)
        return sessionForm(QStringLiteral("CancelJobCardRequestModel"), QStringLiteral("cancelJobCard"), session,
                           {{QStringLiteral("jobCardId"), jobCardId}});
    return sessionForm(QStringLiteral("GetJobCardDetailsRequestModel"), QStringLiteral("getJobCardDetails"), session,
                       {{QStringLiteral("jobCardId"), jobCardId, false}});
}

void GetJobCardDetailsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    rows = core::readRows<GetJobCardDetailsArrData>(arrData);
    feederRows = core::readRows<GetJobCardDetailsArrFeederData>(core::json::readObjects(o, QStringLiteral("arrFeederData")));
}

core::FormMap JobCardUpdateJobDatesRequestModel::getMapData() const
{
    return sessionForm(QStringLiteral("JobCardUpdateJobDatesRequestModel"), QStringLiteral("updateJobDates"), session,
                       {{QStringLiteral("jobCardId"), jobCardId},
                        {QStringLiteral("start_date_time"), startDateTime, false},
                        {QStringLiteral("end_date_time"), endDateTime, false},
                        {QStringLiteral("updateDateFlag"), updateDateFlag, false},
                        {QStringLiteral("tanka_no"), tankaNo, false}});
}

// ---- masters ----

const MasterOperations &MasterOperations::colour()
{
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

namespace {
// option, deviceType, deviceId, userId, sessionToken, company_id, then `key`, then unit_id.
core::FormMap masterForm(const QString &model, const QString &option, const core::Session &s, const QString &key,
                         const QString &value, bool required)
{
    return buildForm(model, {{QStringLiteral("option"), option, false},
                             {QStringLiteral("deviceType"), s.deviceType},
                             {QStringLiteral("deviceId"), s.deviceId},
                             {QStringLiteral("userId"), s.userId},
                             {QStringLiteral("sessionToken"), s.sessionToken},
                             {QStringLiteral("company_id"), s.companyId},
                             {key, value, required},
                             {QStringLiteral("unit_id"), s.unitId}});
}
} // namespace

core::FormMap MasterListRequestModel::getMapData() const
{
    return masterForm(ops->listModel, ops->listOption, session, QStringLiteral("searchText"), searchText, false);
}

core::FormMap MasterDeleteRequestModel::getMapData() const
{
    return masterForm(ops->deleteModel, ops->deleteOption, session, QString::fromLatin1(ops->idKey), id, true);
}

core::FormMap MasterSaveRequestModel::getMapData() const
{
    if (!edit)
        return buildForm(ops->addModel, {{QStringLiteral("option"), ops->addOption, false},
                                         {QStringLiteral("userId"), session.userId},
                                         {QStringLiteral("deviceType"), session.deviceType},
                                         {QStringLiteral("deviceId"), session.deviceId},
                                         {QStringLiteral("sessionToken"), session.sessionToken},
                                         {QStringLiteral("name"), name},
                                         {QStringLiteral("company_id"), session.companyId},
                                         {QStringLiteral("unit_id"), session.unitId}});
    return buildForm(ops->editModel, {{QStringLiteral("deviceType"), session.deviceType},
                                      {QStringLiteral("deviceId"), session.deviceId},
                                      {QStringLiteral("sessionToken"), session.sessionToken},
                                      {QStringLiteral("userId"), session.userId},
                                      {QStringLiteral("option"), ops->editOption, false},
                                      {QStringLiteral("company_id"), session.companyId},
                                      {QStringLiteral("name"), name},
                                      {QStringLiteral("appVersion"), session.appVersion},
                                      {QString::fromLatin1(ops->idKey), id},
                                      {QStringLiteral("unit_id"), session.unitId}});
}

} // namespace jobCards
