/*
 * Checks the forms that the job card and master request models build against reference forms
 * written out entry by entry. Each Ref type derives from a model and has its own getMapData, so
 * both forms come from the same field values. sameForms_data makes one check for each form, and
 * the sameForms slot runs it and fails with the text of the difference. A change to a model's keys
 * or their order needs the same change in its Ref type.
 */
#include "jobCards/JobCardModels.h"
#include "support/FormCompare.h"

#include <QtTest>

using namespace jobCards;
using core::buildForm;

// Every job card and master form against the same form given as its list of entries: the same
// keys, order, values, refusals and console print.
namespace {

// Builds the layout that most job card forms share: the option, the six session values in the
// order listed, then the form's own entries. With an empty list, the form ends after unit_id.
// Forms that place a value between the session values cannot use it and call buildForm themselves.
core::FormMap sessionForm(const QString &model, const QString &option, const core::Session &s,
                          std::initializer_list<core::FormEntry> more)
{
    core::FormBuilder form(model);
    form.add(QStringLiteral("option"), option);
    form.session(s,
                 {core::SessionKey::UserId, core::SessionKey::DeviceType, core::SessionKey::DeviceId,
                  core::SessionKey::SessionToken, core::SessionKey::CompanyId, core::SessionKey::UnitId});
    for (const core::FormEntry &f : more) {
        // Only key, value and the required flag are read here. An entry with a fourth member, like
        // appVersion in the PDF form, would lose it, so such a form has to go through buildForm.
        if (f.required)
            form.required(f.key, f.value);
        else
            form.add(f.key, f.value);
    }
    return form.build();
}

// Layout of the list and delete forms of the masters. The one value that varies stands between
// company_id and unit_id, and userId follows deviceId, so sessionForm would give another order.
// The list passes searchText as not required, the delete passes the id as required.
core::FormMap masterForm(const QString &model, const QString &option, const core::Session &s, const QString &key,
                         const QString &value, bool required)
{
    return buildForm(model,
                     {{QStringLiteral("option"), option, false},
                      {QStringLiteral("deviceType"), s.deviceType},
                      {QStringLiteral("deviceId"), s.deviceId},
                      {QStringLiteral("userId"), s.userId},
                      {QStringLiteral("sessionToken"), s.sessionToken},
                      {QStringLiteral("company_id"), s.companyId},
                      {key, value, required},
                      {QStringLiteral("unit_id"), s.unitId}});
}

// Adds no data of its own, so it can stand for the model with the same values. Here page comes
// between sessionToken and company_id, which rules out sessionForm. searchText is not required,
// since a list may be loaded without a search.
struct RefGetJobCardListingRequestModel : GetJobCardListingRequestModel
{
    core::FormMap getMapData() const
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
};

// The appVersion entry is the only one here with a fourth member, and to reach it the required
// flag before it must be written out. jobCardId follows it, ahead of company_id and unit_id.
struct RefGenerateJobCardPdfRequestModel : GenerateJobCardPdfRequestModel
{
    core::FormMap getMapData() const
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
};

// This request has no values besides the session, so the list of further entries is empty.
struct RefJobCardNumberRequestModel : JobCardNumberRequestModel
{
    core::FormMap getMapData() const
    {
        return sessionForm(QStringLiteral("JobCardNumberRequestModel"), QStringLiteral("getJobCarNo"), session, {});
    }
};

// The item id goes out under the key itemId here, while the job card form below sends its itemId
// as item_id. The two keys must not be made alike.
struct RefGetItemWeftDataForJobCardRequestModel : GetItemWeftDataForJobCardRequestModel
{
    core::FormMap getMapData() const
    {
        return sessionForm(QStringLiteral("GetItemWeftDataForJobCardRequestModel"),
                           QStringLiteral("getItemWEFTDataForJobCard"), session, {{QStringLiteral("itemId"), itemId}});
    }
};

// None of the nine values is required, so an empty one is no ground for refusal. Most keys are
// spelled differently from the members, for example lotNumberId goes out as lot_number_id, so a
// renamed member must leave its key alone.
struct RefCreateJobCardRequestModel : CreateJobCardRequestModel
{
    core::FormMap getMapData() const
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
};

// One model serves two requests. The cancel flag changes the model name and the option, and also
// how jobCardId is treated: the details form marks it as not required, while the cancel form
// leaves the flag at the default of the entry.
struct RefGetJobCardDetailsRequestModel : GetJobCardDetailsRequestModel
{
    core::FormMap getMapData() const
    {
        if (cancel)
            return sessionForm(QStringLiteral("CancelJobCardRequestModel"), QStringLiteral("cancelJobCard"), session,
                               {{QStringLiteral("jobCardId"), jobCardId}});
        return sessionForm(QStringLiteral("GetJobCardDetailsRequestModel"), QStringLiteral("getJobCardDetails"),
                           session, {{QStringLiteral("jobCardId"), jobCardId, false}});
    }
};

// In the form the end date comes before updateDateFlag, but in the model the flag is declared
// before the end date, as the initializer in sameForms_data shows. The order here follows the
// form, so it must not be sorted to match the members.
struct RefJobCardUpdateJobDatesRequestModel : JobCardUpdateJobDatesRequestModel
{
    core::FormMap getMapData() const
    {
        return sessionForm(QStringLiteral("JobCardUpdateJobDatesRequestModel"), QStringLiteral("updateJobDates"),
                           session,
                           {{QStringLiteral("jobCardId"), jobCardId},
                            {QStringLiteral("start_date_time"), startDateTime, false},
                            {QStringLiteral("end_date_time"), endDateTime, false},
                            {QStringLiteral("updateDateFlag"), updateDateFlag, false},
                            {QStringLiteral("tanka_no"), tankaNo, false}});
    }
};

// The model name and the option come from ops, so this one type covers the colour, shade and
// feeder masters.
struct RefMasterListRequestModel : MasterListRequestModel
{
    core::FormMap getMapData() const
    {
        return masterForm(ops->listModel, ops->listOption, session, QStringLiteral("searchText"), searchText, false);
    }
};

// Even the key of the id differs between masters. It is held as a Latin-1 character string, hence
// the conversion.
struct RefMasterDeleteRequestModel : MasterDeleteRequestModel
{
    core::FormMap getMapData() const
    {
        return masterForm(ops->deleteModel, ops->deleteOption, session, QString::fromLatin1(ops->idKey), id, true);
    }
};

// Adding and editing differ in more than the option. The add form has eight entries, starts with
// the option and carries neither id nor appVersion. The edit form has ten, starts with deviceType,
// has the option in fifth place and puts appVersion and the id before unit_id.
struct RefMasterSaveRequestModel : MasterSaveRequestModel
{
    core::FormMap getMapData() const
    {
        if (!edit)
            return buildForm(ops->addModel,
                             {{QStringLiteral("option"), ops->addOption, false},
                              {QStringLiteral("userId"), session.userId},
                              {QStringLiteral("deviceType"), session.deviceType},
                              {QStringLiteral("deviceId"), session.deviceId},
                              {QStringLiteral("sessionToken"), session.sessionToken},
                              {QStringLiteral("name"), name},
                              {QStringLiteral("company_id"), session.companyId},
                              {QStringLiteral("unit_id"), session.unitId}});
        return buildForm(ops->editModel,
                         {{QStringLiteral("deviceType"), session.deviceType},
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
};

} // namespace

class tst_JobCardForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row holds a model filled with short values that differ from each other, so two values
    // swapped between keys show up as a difference. The pointers name the model's own text
    // members. The using declaration is needed because the slot of the same name would otherwise
    // be found first.
    void sameForms_data()
    {
        using testsupport::sameForms;
        // The column holds a callable, so the forms are compared when the slot runs, not while the
        // rows are made. The type must be the same as in the QFETCH below, or the fetch fails.
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        using GL = GetJobCardListingRequestModel;
        QTest::newRow("getJobCardsListing")
            << sameForms<RefGetJobCardListingRequestModel>(GL{s, "2", "srch"}, {&GL::page, &GL::searchText});
        using GP = GenerateJobCardPdfRequestModel;
        QTest::newRow("generateJobCard") << sameForms<RefGenerateJobCardPdfRequestModel>(GP{s, "jc"}, {&GP::jobCardId});
        // Without values of its own, this model has no members to name, so the second argument is
        // left out.
        QTest::newRow("getJobCarNo") << sameForms<RefJobCardNumberRequestModel>(JobCardNumberRequestModel{s});
        using GW = GetItemWeftDataForJobCardRequestModel;
        QTest::newRow("getItemWEFTDataForJobCard")
            << sameForms<RefGetItemWeftDataForJobCardRequestModel>(GW{s, "it"}, {&GW::itemId});
        using CJ = CreateJobCardRequestModel;
        // The values are given in the order in which the members are declared. For example "it"
        // lands in itemId and has to appear under item_id, and "bh" lands in borderHeater and has
        // to appear under border_heater.
        QTest::newRow("addJobCard") << sameForms<RefCreateJobCardRequestModel>(
            CJ{s, "no", "date", "lot", "it", "mc", "pk", "bh", "rp", "json"},
            {&CJ::jobCardNo, &CJ::jobDate, &CJ::lotNumberId, &CJ::itemId, &CJ::machineId, &CJ::pick, &CJ::borderHeater,
             &CJ::repeats, &CJ::jsonData});
        using GD = GetJobCardDetailsRequestModel;
        QTest::newRow("getJobCardDetails")
            << sameForms<RefGetJobCardDetailsRequestModel>(GD{s, "jc", false}, {&GD::jobCardId});
        // The cancel flag is a bool and not among the named members, so a row of its own is needed
        // to reach the second form.
        QTest::newRow("cancelJobCard") << sameForms<RefGetJobCardDetailsRequestModel>(GD{s, "jc", true},
                                                                                      {&GD::jobCardId});
        using UD = JobCardUpdateJobDatesRequestModel;
        // The third text is the flag and the fourth the end date, following the members. In the
        // form they must come out as "start", "end", "flag".
        QTest::newRow("updateJobDates") << sameForms<RefJobCardUpdateJobDatesRequestModel>(
            UD{s, "jc", "start", "flag", "end", "tk"},
            {&UD::jobCardId, &UD::startDateTime, &UD::updateDateFlag, &UD::endDateTime, &UD::tankaNo});
        // Four rows for each of three masters, twelve in all, next to the eight job card rows
        // above. The models keep the ops pointer and the checks run after this function has
        // returned, so the operations must outlive it.
        for (const MasterOperations *ops :
             {&MasterOperations::colour(), &MasterOperations::shade(), &MasterOperations::feeder()}) {
            using ML = MasterListRequestModel;
            using MD = MasterDeleteRequestModel;
            using MS = MasterSaveRequestModel;
            // The option serves as the row's name, so a failure names the request. Two masters
            // with the same option could not be told apart in the results.
            QTest::newRow(qPrintable(ops->listOption))
                << sameForms<RefMasterListRequestModel>(ML{ops, s, "srch"}, {&ML::searchText});
            QTest::newRow(qPrintable(ops->deleteOption))
                << sameForms<RefMasterDeleteRequestModel>(MD{ops, s, "id"}, {&MD::id});
            // The id is filled although the add form has no key for it, so an id that slipped into
            // the model's add form would show as a difference.
            QTest::newRow(qPrintable(ops->addOption))
                << sameForms<RefMasterSaveRequestModel>(MS{ops, s, "nm", false, "id"}, {&MS::name, &MS::id});
            // The same values with edit set to true, which leads to the other branch of the save
            // form.
            QTest::newRow(qPrintable(ops->editOption))
                << sameForms<RefMasterSaveRequestModel>(MS{ops, s, "nm", true, "id"}, {&MS::name, &MS::id});
        }
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // An empty text means the two forms agree. Otherwise the text says where they differ, and
        // QVERIFY2 prints it with the failure.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Only forms are built here and no widgets, so an application object without a GUI is enough and
// the test needs no display.
QTEST_GUILESS_MAIN(tst_JobCardForms)
#include "tst_JobCardForms.moc"
