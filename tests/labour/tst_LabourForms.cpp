/*
 * Compares the form that each labour request model builds with a second form written out here. A
 * Ref type derives from its model, so it has the same input fields, and gives its own getMapData()
 * with the keys in the expected order; forms that are nearly alike share a helper function.
 * sameForms_data() fills the models and passes each to testsupport::sameForms with its Ref type
 * and pointers to the members to be emptied. The resulting check is stored in the data table, and
 * sameForms() calls it and expects an empty text. A field changed in a model has to be changed in
 * its Ref type or helper as well.
 */
#include "labour/AttendanceModels.h"
#include "labour/ExpenseReportModels.h"
#include "labour/LabourModels.h"
#include "labour/PaymentModels.h"
#include "labour/ReportModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace labour;
using core::FormBuilder;
using core::FormMap;
using core::buildForm;
using namespace core::formKeys;

// Every request form of the area against the same form built field by field with the builder:
// the same keys, order, values, refusals and console print, with each field emptied in turn.
namespace {

// Given as the fourth value of a form entry, this replaces the key in the refusal text, as in
// "_appVersion can't be null". The key that is sent stays appVersion.
const QString kLegacyAppVersion = QStringLiteral("_appVersion");

// The add and edit labour forms: the edit form carries the labour id after the company and
// requires the salary where the add form requires the labour type.
FormMap labourForm(const QString &modelName, const QString &option, const core::Session &s, const LabourFields &l,
                   const QString *labourId)
{
    // The pointer carries both the choice of form and the id. An id that is empty but not null
    // still selects the edit form, which then refuses it as a missing required field.
    const bool edit = labourId != nullptr;
    core::FormBuilder form(modelName);
    // The order of the calls is the order of the keys, and the order is compared, so fields must
    // not be regrouped: the name stands before the company here. add() accepts an empty value,
    // required() turns the form into a refusal.
    form.add(kOption, option)
        .required(kUserId, s.userId)
        .required(kDeviceType, s.deviceType)
        .required(kDeviceId, s.deviceId)
        .required(kSessionToken, s.sessionToken)
        .required(QStringLiteral("name"), l.name)
        .required(kCompanyId, s.companyId);
    // Both branches put labour_type at this point. The edit form has labourId just before it and
    // accepts an empty type, which the add form refuses.
    if (edit)
        form.required(QStringLiteral("labourId"), *labourId).add(QStringLiteral("labour_type"), l.labourType);
    else
        form.required(QStringLiteral("labour_type"), l.labourType);
    form.add(QStringLiteral("mobile"), l.mobile)
        .add(QStringLiteral("full_address"), l.fullAddress)
        .add(QStringLiteral("join_date"), l.joinDate)
        .add(QStringLiteral("releaving_date"), l.releavingDate)
        .add(QStringLiteral("is_active"), l.isActive);
    // The reverse of labour_type: an empty salary is refused when a labour is edited and accepted
    // when one is added.
    if (edit)
        form.required(QStringLiteral("salary"), l.salary);
    else
        form.add(QStringLiteral("salary"), l.salary);
    // The unit is required in both forms, and the optional aadhar_car_no comes last.
    return form.required(kUnitId, s.unitId).add(QStringLiteral("aadhar_car_no"), l.aadharCarNo).build();
}

// Builds the save and the update payment form. A non-null paymentId selects the update form, which
// adds that id and requires labour_id and unit_id. The save form sends these two even when they
// are empty.
core::FormMap paymentForm(const QString &modelName, const QString &option, const core::Session &s,
                          const PaymentFields &p, const QString *paymentId)
{
    const bool update = paymentId != nullptr;
    // The third value of an entry says whether it is required and counts as true when left out.
    // For labour_id and unit_id it is the update flag, so the same list serves both forms.
    QList<core::FormEntry> fields{{QStringLiteral("option"), option},
                                  {QStringLiteral("userId"), s.userId},
                                  {QStringLiteral("deviceType"), s.deviceType},
                                  {QStringLiteral("deviceId"), s.deviceId},
                                  {QStringLiteral("sessionToken"), s.sessionToken},
                                  {QStringLiteral("appVersion"), s.appVersion},
                                  {QStringLiteral("labour_id"), p.labourId, update},
                                  {QStringLiteral("payment_date"), p.paymentDate},
                                  {QStringLiteral("payment_amount"), p.paymentAmount},
                                  {QStringLiteral("company_id"), s.companyId},
                                  {QStringLiteral("unit_id"), p.unitId, update}};
    // paymentId has to stand between unit_id and remarks. That is why the remaining fields are
    // appended after it and are not part of the list above.
    if (update)
        fields.append({QStringLiteral("paymentId"), *paymentId});
    fields.append({QStringLiteral("remarks"), p.remarks, false});
    fields.append({QStringLiteral("payment_type"), p.paymentType});
    fields.append({QStringLiteral("notes"), p.notes, false});
    fields.append({QStringLiteral("payment_month"), p.paymentMonth});
    core::FormBuilder form(modelName);
    // Hands the entries to the builder in list order. Only key, value and the required flag are
    // passed on, so an entry with its own name for the refusal would lose that name here.
    for (const core::FormEntry &e : fields) {
        if (e.required)
            form.required(e.key, e.value);
        else
            form.add(e.key, e.value);
    }
    return form.build();
}

// Shared by the labour-wise and the wastage report, which differ in the model name, the option and
// the key of the last field.
core::FormMap refLabourReportForm(const QString &modelName, const QString &option, const QString &lastKey,
                                  const core::Session &s)
{
    // The last six entries are optional and have a fixed empty value. They keep their keys in the
    // form, and since the other values come from the option and the session, only a missing
    // session value can cause a refusal here.
    return core::buildForm(modelName,
                           {{QStringLiteral("option"), option},
                            {QStringLiteral("userId"), s.userId},
                            {QStringLiteral("deviceType"), s.deviceType},
                            {QStringLiteral("deviceId"), s.deviceId},
                            {QStringLiteral("sessionToken"), s.sessionToken},
                            {QStringLiteral("appVersion"), s.appVersion},
                            {QStringLiteral("company_id"), s.companyId},
                            {QStringLiteral("unit_id"), s.unitId},
                            {QStringLiteral("strMonth"), QString(), false},
                            {QStringLiteral("strYear"), QString(), false},
                            {QStringLiteral("fromDate"), QString(), false},
                            {QStringLiteral("toDate"), QString(), false},
                            {QStringLiteral("strDate"), QString(), false},
                            {lastKey, QString(), false}});
}

// Company and attendance date may be empty, but the unit may not. The model name is given with its
// two trailing spaces; other models have none or three, so these are to be kept as they stand.
struct RefGetAllLaboursRequestModel : GetAllLaboursRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return core::buildForm(QStringLiteral("GetAllLaboursRequestModel  "),
                               {{QStringLiteral("option"), QStringLiteral("getAllLabors")},
                                {QStringLiteral("userId"), s.userId},
                                {QStringLiteral("deviceType"), s.deviceType},
                                {QStringLiteral("deviceId"), s.deviceId},
                                {QStringLiteral("sessionToken"), s.sessionToken},
                                {QStringLiteral("company_id"), s.companyId, false},
                                {QStringLiteral("attendanceDate"), attendanceDate, false},
                                {QStringLiteral("unit_id"), s.unitId}});
    }
};

// The session token comes before the device fields and the user after them, unlike most forms
// here. None of the entries is optional, so an empty attendanceJson is refused and not sent as an
// empty mark.
struct RefMarkAttendanceRequestModel : MarkAttendanceRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return core::buildForm(QStringLiteral("MarkAttendanceRequestModel  "),
                               {{QStringLiteral("option"), QStringLiteral("markAttendance")},
                                {QStringLiteral("sessionToken"), s.sessionToken},
                                {QStringLiteral("deviceType"), s.deviceType},
                                {QStringLiteral("deviceId"), s.deviceId},
                                {QStringLiteral("userId"), s.userId},
                                {QStringLiteral("company_id"), s.companyId},
                                {QStringLiteral("attendanceJson"), attendanceJson},
                                {QStringLiteral("unit_id"), s.unitId}});
    }
};

// The page is the constant "0" and not an input. Search, labour and month are optional, so a
// report without a filter still has all three keys, with empty values.
struct RefGetAttendanceReportRequestModel : GetAttendanceReportRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return core::buildForm(QStringLiteral("GetAttendanceReportRequestModel  "),
                               {{QStringLiteral("option"), QStringLiteral("getAttendanceReport")},
                                {QStringLiteral("userId"), s.userId},
                                {QStringLiteral("deviceType"), s.deviceType},
                                {QStringLiteral("deviceId"), s.deviceId},
                                {QStringLiteral("sessionToken"), s.sessionToken},
                                {QStringLiteral("company_id"), s.companyId},
                                {QStringLiteral("page"), QStringLiteral("0")},
                                {QStringLiteral("appVersion"), s.appVersion},
                                {QStringLiteral("searchText"), searchText, false},
                                {QStringLiteral("labour_id"), labourId, false},
                                {QStringLiteral("month"), month, false},
                                {QStringLiteral("unit_id"), s.unitId}});
    }
};

// The labour is the only value that does not come from the session or a constant: the search text
// and both dates are sent empty. A missing app version is refused under the name "_appVersion",
// unlike in the attendance report form, which uses the key itself.
struct RefGenerateLabourReportPdfRequestModel : GenerateLabourReportPdfRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return core::buildForm(QStringLiteral("GenerateLabourReportPdfRequestModel  "),
                               {{QStringLiteral("option"), QStringLiteral("generateLabourReportPDF")},
                                {QStringLiteral("userId"), s.userId},
                                {QStringLiteral("deviceType"), s.deviceType},
                                {QStringLiteral("deviceId"), s.deviceId},
                                {QStringLiteral("sessionToken"), s.sessionToken},
                                {QStringLiteral("appVersion"), s.appVersion, true, QStringLiteral("_appVersion")},
                                {QStringLiteral("company_id"), s.companyId},
                                {QStringLiteral("searchText"), QString(), false},
                                {QStringLiteral("startDate"), QString(), false},
                                {QStringLiteral("endDate"), QString(), false},
                                {QStringLiteral("labour_id"), labourId, false},
                                {QStringLiteral("unit_id"), s.unitId}});
    }
};

// The company may be empty here, as in the getAllLabors form, and there is no app version. The
// constants from core::formKeys stand for the same keys that other types spell out, such as
// company_id for kCompanyId.
struct RefGetAllLaboursDataRequestModel : GetAllLaboursDataRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("GetAllLaboursDataRequestModel  "),
                         {{kOption, QStringLiteral("getAllLaboursData")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId, false},
                          {QStringLiteral("searchText"), searchText, false},
                          {kUnitId, s.unitId}});
    }
};

// The delete-labour form is read with getMap().
struct DeleteLabourForm : DeleteLabourRequestModel
{
    // Gives the form under the name getMapData(), which the other models use, so that this model
    // can go through the same comparison.
    FormMap getMapData() const { return getMap(); }
};

// Derives from the adapter above and not from the model itself, so that it relates to the type
// under test like the other Ref types do. The key is labourId, as in the edit form, where the
// reports use labour_id. Each entry is required, so an empty labour id gives a refusal.
struct RefDeleteLabourRequestModel : DeleteLabourForm
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("DeleteLabourRequestModel"),
                         {{kOption, QStringLiteral("deleteLabour")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {QStringLiteral("labourId"), labourId},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId}});
    }
};

// The null pointer selects the add form of labourForm(), which has no labourId key.
struct RefCreateLabourRequestModel : CreateLabourRequestModel
{
    core::FormMap getMapData() const
    {
        return labourForm(QStringLiteral("CreateLabourRequestModel  "), QStringLiteral("addLabour"), session, labour,
                          nullptr);
    }
};

// Passing the address of the inherited labourId selects the edit form. labourForm() reads the
// pointer during the call and does not keep it, so the model only has to live that long.
struct RefEditLabourRequestModel : EditLabourRequestModel
{
    core::FormMap getMapData() const
    {
        return labourForm(QStringLiteral("EditLabourRequestModel  "), QStringLiteral("editLabour"), session, labour,
                          &labourId);
    }
};

// The page stands between the device id and the session token, away from the other paging field
// hidePagination. The four inputs of the model are optional, so a refusal can only come from the
// session, with the app version named "_appVersion".
struct RefGetAllPaidPaymentsRequestModel : GetAllPaidPaymentsRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return core::buildForm(QStringLiteral("GetAllPaidPaymentsRequestModel  "),
                               {{QStringLiteral("option"), QStringLiteral("getAllPaidPayments")},
                                {QStringLiteral("userId"), s.userId},
                                {QStringLiteral("deviceType"), s.deviceType},
                                {QStringLiteral("deviceId"), s.deviceId},
                                {QStringLiteral("page"), page, false},
                                {QStringLiteral("sessionToken"), s.sessionToken},
                                {QStringLiteral("appVersion"), s.appVersion, true, kLegacyAppVersion},
                                {QStringLiteral("company_id"), s.companyId},
                                {QStringLiteral("paymentMonth"), paymentMonth, false},
                                {QStringLiteral("hidePagination"), hidePagination, false},
                                {QStringLiteral("labours"), labours, false},
                                {QStringLiteral("unit_id"), s.unitId}});
    }
};

// Close to the paid payments form, but without a page, with a year in place of the month and with
// a labour_id of its own beside labours. All four inputs may be empty.
struct RefGetLabourPaymentHistoryRequestModel : GetLabourPaymentHistoryRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return core::buildForm(QStringLiteral("GetLabourPaymentHistoryRequestModel  "),
                               {{QStringLiteral("option"), QStringLiteral("getLabourPaymentHistory")},
                                {QStringLiteral("userId"), s.userId},
                                {QStringLiteral("deviceType"), s.deviceType},
                                {QStringLiteral("deviceId"), s.deviceId},
                                {QStringLiteral("sessionToken"), s.sessionToken},
                                {QStringLiteral("appVersion"), s.appVersion, true, kLegacyAppVersion},
                                {QStringLiteral("company_id"), s.companyId},
                                {QStringLiteral("labour_id"), labourId, false},
                                {QStringLiteral("paymentYear"), paymentYear, false},
                                {QStringLiteral("hidePagination"), hidePagination, false},
                                {QStringLiteral("labours"), labours, false},
                                {QStringLiteral("unit_id"), s.unitId}});
    }
};

// The model adds nothing to the session values but the option. There is no app version in this
// form, so a session without one is not refused.
struct RefLabourPaymentTypesRequestModel : LabourPaymentTypesRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return core::buildForm(QStringLiteral("LabourPaymentTypesRequestModel  "),
                               {{QStringLiteral("option"), QStringLiteral("getLabourPaymentTypes")},
                                {QStringLiteral("userId"), s.userId},
                                {QStringLiteral("deviceType"), s.deviceType},
                                {QStringLiteral("deviceId"), s.deviceId},
                                {QStringLiteral("sessionToken"), s.sessionToken},
                                {QStringLiteral("company_id"), s.companyId},
                                {QStringLiteral("unit_id"), s.unitId}});
    }
};

// The null pointer selects the save form, in which labour and unit may be empty and no paymentId
// key occurs.
struct RefSaveLabourPaymentRequestModel : SaveLabourPaymentRequestModel
{
    core::FormMap getMapData() const
    {
        return paymentForm(QStringLiteral("SaveLabourPaymentRequestModel  "), QStringLiteral("saveLaborPayment"),
                           session, payment, nullptr);
    }
};

// The address of paymentId selects the update form. An empty id is still a non-null pointer, so
// the form stays an update and refuses the missing id.
struct RefUpdateLabourPaymentRequestModel : UpdateLabourPaymentRequestModel
{
    core::FormMap getMapData() const
    {
        return paymentForm(QStringLiteral("UpdateLabourPaymentRequestModel  "), QStringLiteral("updateLaborPayment"),
                           session, payment, &paymentId);
    }
};

// The device fields come first and the option only in sixth place. All entries are required,
// including both ids, and there is no unit_id. A missing app version is reported under its own key
// here, not as "_appVersion".
struct RefDeletePaymentRequestModel : DeletePaymentRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return core::buildForm(QStringLiteral("DeletePaymentRequestModel   "),
                               {{QStringLiteral("deviceType"), s.deviceType},
                                {QStringLiteral("deviceId"), s.deviceId},
                                {QStringLiteral("appVersion"), s.appVersion},
                                {QStringLiteral("sessionToken"), s.sessionToken},
                                {QStringLiteral("userId"), s.userId},
                                {QStringLiteral("option"), QStringLiteral("deleteLaborPayment")},
                                {QStringLiteral("paymentId"), paymentId},
                                {QStringLiteral("company_id"), s.companyId},
                                {QStringLiteral("labour_id"), labourId}});
    }
};

// Two entries have a name of their own for the refusal: an empty paymentId is reported as
// payment_id and an empty app version as "_appVersion", while the keys sent stay paymentId and
// appVersion.
struct RefGenerateReceiptPdfRequestModel : GenerateReceiptPdfRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return core::buildForm(QStringLiteral("GenerateReceiptPdfRequestModel  "),
                               {{QStringLiteral("option"), QStringLiteral("generatePaymentReceipt")},
                                {QStringLiteral("userId"), s.userId},
                                {QStringLiteral("deviceType"), s.deviceType},
                                {QStringLiteral("deviceId"), s.deviceId},
                                {QStringLiteral("sessionToken"), s.sessionToken},
                                {QStringLiteral("appVersion"), s.appVersion, true, kLegacyAppVersion},
                                {QStringLiteral("paymentId"), paymentId, true, QStringLiteral("payment_id")},
                                {QStringLiteral("company_id"), s.companyId},
                                {QStringLiteral("unit_id"), s.unitId}});
    }
};

// The last, empty field is labour_id for this report. The model has no input beside the session
// that the form uses.
struct RefGetLabourWiseReportRequestModel : GetLabourWiseReportRequestModel
{
    core::FormMap getMapData() const
    {
        return refLabourReportForm(QStringLiteral("GetLabourWiseReportRequestModel  "),
                                   QStringLiteral("getLabourWiseMeterProductionReport"), QStringLiteral("labour_id"),
                                   session);
    }
};

// Same form as the labour-wise report apart from the name, the option and the last key, which is
// item_id.
struct RefGetWastageReportRequestModel : GetWastageReportRequestModel
{
    core::FormMap getMapData() const
    {
        return refLabourReportForm(QStringLiteral("GetWastageReportRequestModel  "), QStringLiteral("getWastageReport"),
                                   QStringLiteral("item_id"), session);
    }
};

} // namespace

// Each model has its own data row, so a failure is reported under the name of the model whose form
// differs.
class tst_LabourForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The using declaration has to be inside the function: the test slot has the same name and
    // would otherwise hide the template. In each block M stands for the model, which keeps the
    // member pointers short. The values differ from field to field and have spaces at both ends,
    // so swapped fields or a difference in trimming would show.
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        // The same session goes into each model. The lists of member pointers below name the
        // model's own fields, not those of the session.
        const core::Session s = testsupport::distinctSession();
        {
            using M = GetAllLaboursRequestModel;
            // The attendance date is optional, so emptying it has to give a complete form on both
            // sides and no refusal.
            M m;
            m.session = s;
            m.attendanceDate = QStringLiteral(" att1 ");
            QTest::newRow("GetAllLaboursRequestModel")
                << sameForms<RefGetAllLaboursRequestModel>(m, {&M::attendanceDate});
        }
        {
            using M = MarkAttendanceRequestModel;
            // The opposite case to the row above: attendanceJson is required, so with an empty
            // value both sides have to refuse with the same text.
            M m;
            m.session = s;
            m.attendanceJson = QStringLiteral(" att2 ");
            QTest::newRow("MarkAttendanceRequestModel")
                << sameForms<RefMarkAttendanceRequestModel>(m, {&M::attendanceJson});
        }
        {
            using M = GetAttendanceReportRequestModel;
            // Three optional filters, emptied one at a time. The numbers in the values keep them
            // apart, so a labour sent as the month would be noticed.
            M m;
            m.session = s;
            m.searchText = QStringLiteral(" sea3 ");
            m.labourId = QStringLiteral(" lab4 ");
            m.month = QStringLiteral(" mon5 ");
            QTest::newRow("GetAttendanceReportRequestModel")
                << sameForms<RefGetAttendanceReportRequestModel>(m, {&M::searchText, &M::labourId, &M::month});
        }
        {
            using M = GenerateLabourReportPdfRequestModel;
            // Only the labour id can vary; the empty search text and dates are constants of the
            // form and are compared without being listed.
            M m;
            m.session = s;
            m.labourId = QStringLiteral(" lab6 ");
            QTest::newRow("GenerateLabourReportPdfRequestModel")
                << sameForms<RefGenerateLabourReportPdfRequestModel>(m, {&M::labourId});
        }
        {
            using M = GetAllLaboursDataRequestModel;
            // The search text is optional, which is what the name dialog needs to ask for the
            // whole list.
            M m;
            m.session = s;
            m.searchText = QStringLiteral(" sea7 ");
            QTest::newRow("GetAllLaboursDataRequestModel")
                << sameForms<RefGetAllLaboursDataRequestModel>(m, {&M::searchText});
        }
        {
            using M = DeleteLabourForm;
            // The type under test is the adapter, as the model itself has getMap(). The row is
            // still named after the model.
            M m;
            m.session = s;
            m.labourId = QStringLiteral(" lab8 ");
            QTest::newRow("DeleteLabourRequestModel") << sameForms<RefDeleteLabourRequestModel>(m, {&M::labourId});
        }
        {
            using M = CreateLabourRequestModel;
            // All nine fields sit in the nested labour member, so both the values and the pointers
            // have to reach one level down.
            M m;
            m.session = s;
            // The values are given by position and follow the member order of LabourFields. A
            // member put in between would shift the ones after it without a compile error, because
            // all are strings.
            m.labour = {QStringLiteral(" nm "),   QStringLiteral(" lt "),  QStringLiteral(" mob "),
                        QStringLiteral(" addr "), QStringLiteral(" jd "),  QStringLiteral(" rd "),
                        QStringLiteral(" act "),  QStringLiteral(" sal "), QStringLiteral(" adh ")};
            // Each pair leads first to the labour member and then to the field inside it. Emptying
            // the name or the labour type has to give a refusal, while an empty salary has to pass
            // in this form.
            QTest::newRow("CreateLabourRequestModel")
                << sameForms<RefCreateLabourRequestModel>(m,
                                                          {{&M::labour, &LabourFields::name},
                                                           {&M::labour, &LabourFields::labourType},
                                                           {&M::labour, &LabourFields::mobile},
                                                           {&M::labour, &LabourFields::fullAddress},
                                                           {&M::labour, &LabourFields::joinDate},
                                                           {&M::labour, &LabourFields::releavingDate},
                                                           {&M::labour, &LabourFields::isActive},
                                                           {&M::labour, &LabourFields::salary},
                                                           {&M::labour, &LabourFields::aadharCarNo}});
        }
        {
            using M = EditLabourRequestModel;
            // Uses the same labour values as the add form, plus the id, so the two rows differ
            // only in what the edit form changes.
            M m;
            m.session = s;
            m.labourId = QStringLiteral(" lab9 ");
            m.labour = {QStringLiteral(" nm "),   QStringLiteral(" lt "),  QStringLiteral(" mob "),
                        QStringLiteral(" addr "), QStringLiteral(" jd "),  QStringLiteral(" rd "),
                        QStringLiteral(" act "),  QStringLiteral(" sal "), QStringLiteral(" adh ")};
            // The id is listed as a plain pointer because it is a member of the model itself and
            // not of the nested labour. Here an empty salary or id is refused and an empty labour
            // type passes, the other way round from the add form.
            QTest::newRow("EditLabourRequestModel")
                << sameForms<RefEditLabourRequestModel>(m,
                                                        {{&M::labour, &LabourFields::name},
                                                         {&M::labour, &LabourFields::labourType},
                                                         {&M::labour, &LabourFields::mobile},
                                                         {&M::labour, &LabourFields::fullAddress},
                                                         {&M::labour, &LabourFields::joinDate},
                                                         {&M::labour, &LabourFields::releavingDate},
                                                         {&M::labour, &LabourFields::isActive},
                                                         {&M::labour, &LabourFields::salary},
                                                         {&M::labour, &LabourFields::aadharCarNo},
                                                         &M::labourId});
        }
        {
            using M = GetAllPaidPaymentsRequestModel;
            // None of the four fields is required, so each emptied variant still has to give a
            // form with all its keys.
            M m;
            m.session = s;
            m.page = QStringLiteral(" pag10 ");
            m.paymentMonth = QStringLiteral(" pay11 ");
            m.hidePagination = QStringLiteral(" hid12 ");
            m.labours = QStringLiteral(" lab13 ");
            // The page is listed first but stands fifth in the form. The order of this list says
            // which member is emptied when, not where its key belongs.
            QTest::newRow("GetAllPaidPaymentsRequestModel") << sameForms<RefGetAllPaidPaymentsRequestModel>(
                m, {&M::page, &M::paymentMonth, &M::hidePagination, &M::labours});
        }
        {
            using M = GetLabourPaymentHistoryRequestModel;
            // The inputs are set in the order of the model's fields as used here, while the form
            // puts labour_id before paymentYear.
            M m;
            m.session = s;
            m.paymentYear = QStringLiteral(" pay14 ");
            m.labourId = QStringLiteral(" lab15 ");
            m.hidePagination = QStringLiteral(" hid16 ");
            m.labours = QStringLiteral(" lab17 ");
            QTest::newRow("GetLabourPaymentHistoryRequestModel") << sameForms<RefGetLabourPaymentHistoryRequestModel>(
                m, {&M::paymentYear, &M::labourId, &M::hidePagination, &M::labours});
        }
        {
            using M = LabourPaymentTypesRequestModel;
            M m;
            m.session = s;
            // No members are listed, because the form takes its values from the session and the
            // option alone.
            QTest::newRow("LabourPaymentTypesRequestModel") << sameForms<RefLabourPaymentTypesRequestModel>(m);
        }
        {
            using M = SaveLabourPaymentRequestModel;
            // The eight payment fields are reached through the nested payment member, like the
            // labour fields above.
            M m;
            m.session = s;
            // Filled by position in the member order of PaymentFields, which is not the key order:
            // the unit is the fourth value here, but in the form it follows the company.
            m.payment = {QStringLiteral(" lab "),  QStringLiteral(" pd "),  QStringLiteral(" amt "),
                         QStringLiteral(" un "),   QStringLiteral(" rem "), QStringLiteral(" pt "),
                         QStringLiteral(" note "), QStringLiteral(" pm ")};
            // An empty date, amount, payment type or month is refused. An empty labour, unit,
            // remark or note passes, since the save form has these as optional.
            QTest::newRow("SaveLabourPaymentRequestModel")
                << sameForms<RefSaveLabourPaymentRequestModel>(m,
                                                               {{&M::payment, &PaymentFields::labourId},
                                                                {&M::payment, &PaymentFields::paymentDate},
                                                                {&M::payment, &PaymentFields::paymentAmount},
                                                                {&M::payment, &PaymentFields::unitId},
                                                                {&M::payment, &PaymentFields::remarks},
                                                                {&M::payment, &PaymentFields::paymentType},
                                                                {&M::payment, &PaymentFields::notes},
                                                                {&M::payment, &PaymentFields::paymentMonth}});
        }
        {
            using M = UpdateLabourPaymentRequestModel;
            // The payment values are those of the save row, so what differs is the paymentId key
            // and the stricter labour and unit.
            M m;
            m.session = s;
            m.paymentId = QStringLiteral(" pay18 ");
            m.payment = {QStringLiteral(" lab "),  QStringLiteral(" pd "),  QStringLiteral(" amt "),
                         QStringLiteral(" un "),   QStringLiteral(" rem "), QStringLiteral(" pt "),
                         QStringLiteral(" note "), QStringLiteral(" pm ")};
            // With a payment id present, an empty labour or unit is now refused as well. paymentId
            // belongs to the model itself, so it is listed without the step through payment.
            QTest::newRow("UpdateLabourPaymentRequestModel")
                << sameForms<RefUpdateLabourPaymentRequestModel>(m,
                                                                 {{&M::payment, &PaymentFields::labourId},
                                                                  {&M::payment, &PaymentFields::paymentDate},
                                                                  {&M::payment, &PaymentFields::paymentAmount},
                                                                  {&M::payment, &PaymentFields::unitId},
                                                                  {&M::payment, &PaymentFields::remarks},
                                                                  {&M::payment, &PaymentFields::paymentType},
                                                                  {&M::payment, &PaymentFields::notes},
                                                                  {&M::payment, &PaymentFields::paymentMonth},
                                                                  &M::paymentId});
        }
        {
            using M = DeletePaymentRequestModel;
            // Both ids are required, so each of the two emptied variants has to end in a refusal
            // that names the right key.
            M m;
            m.session = s;
            m.paymentId = QStringLiteral(" pay19 ");
            m.labourId = QStringLiteral(" lab20 ");
            QTest::newRow("DeletePaymentRequestModel")
                << sameForms<RefDeletePaymentRequestModel>(m, {&M::paymentId, &M::labourId});
        }
        {
            using M = GenerateReceiptPdfRequestModel;
            // Emptying the id checks the separate refusal name: both sides have to report
            // payment_id and not the key paymentId.
            M m;
            m.session = s;
            m.paymentId = QStringLiteral(" pay21 ");
            QTest::newRow("GenerateReceiptPdfRequestModel")
                << sameForms<RefGenerateReceiptPdfRequestModel>(m, {&M::paymentId});
        }
        {
            using M = GetLabourWiseReportRequestModel;
            // Nothing but the session is set. The month, year and date keys are constants with
            // empty values and are covered by comparing the form itself.
            M m;
            m.session = s;
            QTest::newRow("GetLabourWiseReportRequestModel") << sameForms<RefGetLabourWiseReportRequestModel>(m);
        }
        {
            using M = GetWastageReportRequestModel;
            // Built by the same helper as the row above, so a wrong option or last key in either
            // model is what these two rows can tell apart.
            M m;
            m.session = s;
            QTest::newRow("GetWastageReportRequestModel") << sameForms<RefGetWastageReportRequestModel>(m);
        }
    }
    // Runs once for each data row. The comparison knows the model type already, so this function
    // needs no knowledge of the models.
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // The check returns its finding as text, and an empty text means that the two forms agree.
        // QVERIFY2 prints that text on failure, so the log tells what differed and not just that
        // something did.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Forms need no widgets, so the guiless main is enough and the test can run without a display.
QTEST_GUILESS_MAIN(tst_LabourForms)
#include "tst_LabourForms.moc"
