/*
 * Builds each request form twice, once through pdfForm or beamLoadChoicesForm and once from the
 * table of field names kept here, and fails when the two differ. The Ref types derive from the
 * plain request types and hide their getMapData, so the same values pass through both builders.
 * sameForms_data turns each pair into one callable, and sameForms runs that callable and expects
 * an empty text back.
 */
#include "reports/ReportModels.h"
#include "support/FormCompare.h"

#include <QtTest>

using namespace reports;
using core::FormBuilder;
using core::FormMap;
using core::SessionKey;

// Every report PDF form and the beam-load choice forms against the same forms built from the
// earlier member table field by field: the same keys, order, values, refusals and console print.
namespace {

struct OldMember
{
    PdfStem stem;
    const char *option;
    bool showsLoader;
    // Field names in sending order. A trailing '?' marks a field that may be empty: RefPdfRequest
    // cuts the mark off and uses add(), while a name without it goes through required().
    QStringList fields;
    // The name required() is given for the app version, which shows in the refusal: "_appVersion"
    // leads to "_appVersion can't be null".
    const char *appVersionName;
};

const QList<OldMember> &oldMembers()
{
    // A static local needs no capture, so the lambda below can use it with empty brackets. These
    // four names open every field list in the table.
    static const QStringList head{QStringLiteral("userId"), QStringLiteral("deviceType"), QStringLiteral("deviceId"),
                                  QStringLiteral("sessionToken")};
    // Order matters here: with({"appVersion", "company_id", "unit_id"}) gives seven names, the
    // four of head first and unit_id last.
    auto with = [](QStringList tail) { return head + tail; };
    static const QList<OldMember> members{
        {PdfStem::GreyStock, "generateGreyStockPDF", false, with({"appVersion", "company_id", "unit_id"}),
         "_appVersion"},
        {PdfStem::LabourPaymentsHistory, "generateLabourPaymentsHistoryPDF", false,
         with({"appVersion", "paymentMonth", "company_id", "labour_id", "unit_id"}), "_appVersion"},
        {PdfStem::PaymentsHistory, "generatePaymentsHistoryPDF", false,
         with({"appVersion", "paymentYear", "company_id", "unit_id"}), "_appVersion"},
        {PdfStem::Payments, "generatePaymentsPDF", false,
         with({"appVersion", "paymentMonth", "company_id", "labours?", "unit_id"}), "_appVersion"},
        {PdfStem::BeamStock, "generateBeamStockPDF", true,
         with({"company_id", "appVersion", "jsonFilters", "searchText?", "reportType", "unit_id"}), "appVersion"},
        {PdfStem::YarnStock, "generateYarnStockPDF", true,
         with({"company_id", "appVersion", "jsonFilters", "reportType", "unit_id"}), "appVersion"},
        {PdfStem::BookEntries, "getAllBooksDataPDF", false,
         with({"company_id", "appVersion", "bookMasterId", "jsonFilters?", "recordType?", "unit_id"}), "appVersion"},
        {PdfStem::Efficiency, "generateEfficiencyPDF", true,
         with({"company_id", "appVersion", "jsonFilters", "searchText?", "shift?", "unit_id"}), "appVersion"},
        {PdfStem::BeamLoad, "generateBeamLoadPDF", true,
         with({"company_id", "appVersion", "jsonFilters", "searchText?", "bhiranStatus", "unit_id"}), "appVersion"},
    };
    return members;
}

const OldMember &oldMember(PdfStem stem)
{
    // A stem without a row falls through to the first one, so a new stem needs its own row before
    // its comparison means anything.
    for (const OldMember &m : oldMembers())
        if (m.stem == stem)
            return m;
    return oldMembers().first();
}

// Looks a field name up among the report's own values first and the session's second. The tables
// hold pointers to members, so one static table serves whatever PdfValues is passed in.
QString pdfValue(const QString &key, const PdfValues &v)
{
    const core::Session &s = v.session;
    static const QList<QPair<QString, QString PdfValues::*>> own{
        {QStringLiteral("jsonFilters"), &PdfValues::jsonFilters},
        {QStringLiteral("reportType"), &PdfValues::reportType},
        {QStringLiteral("bhiranStatus"), &PdfValues::bhiranStatus},
        {QStringLiteral("bookMasterId"), &PdfValues::bookMasterId},
        {QStringLiteral("recordType"), &PdfValues::recordType},
        {QStringLiteral("paymentMonth"), &PdfValues::paymentMonth},
        {QStringLiteral("paymentYear"), &PdfValues::paymentYear},
        {QStringLiteral("labour_id"), &PdfValues::labourId},
        {QStringLiteral("labours"), &PdfValues::labours}};
    for (const auto &[name, member] : own)
        if (name == key)
            return v.*member;
    static const QList<QPair<QString, QString core::Session::*>> session{
        {QStringLiteral("userId"), &core::Session::userId},
        {QStringLiteral("deviceType"), &core::Session::deviceType},
        {QStringLiteral("deviceId"), &core::Session::deviceId},
        {QStringLiteral("sessionToken"), &core::Session::sessionToken},
        {QStringLiteral("appVersion"), &core::Session::appVersion},
        {QStringLiteral("company_id"), &core::Session::companyId},
        {QStringLiteral("unit_id"), &core::Session::unitId}};
    for (const auto &[name, member] : session)
        if (name == key)
            return s.*member;
    return QString(); // "searchText" and "shift" always go out empty
}

QString requestModelName(PdfStem stem)
{
    // Indexed by the number of the stem, so the names must stand in the same order as the
    // enumerators of PdfStem. Index 0 gives "GenerateGreyStockPdfRequestModel".
    static const char *const stems[] = {
        "GreyStock", "LabourPaymentsHistory", "PaymentsHistory", "Payments", "BeamStock",
        "YarnStock", "BookEntries",           "Efficiency",      "BeamLoad"};
    return QStringLiteral("Generate%1PdfRequestModel").arg(QLatin1String(stems[int(stem)]));
}

// One PDF request: its member and the values it is filled from.
struct PdfRequest : PdfValues
{
    PdfStem stem = PdfStem::GreyStock;
    FormMap getMapData() const { return pdfForm(stem, *this); }
};

// getMapData is not virtual: the type through which it is called decides which builder runs, and
// this one hides the one in PdfRequest.
struct RefPdfRequest : PdfRequest
{
    FormMap getMapData() const
    {
        const PdfValues &v = *this;
        const OldMember &m = oldMember(stem);
        FormBuilder form(requestModelName(stem));
        form.add(QStringLiteral("option"), QLatin1String(m.option));
        for (const QString &field : m.fields) {
            // "labours?" becomes the key "labours" and goes in through add(), so an empty value
            // does not refuse the form.
            if (field.endsWith(u'?')) {
                const QString key = field.chopped(1);
                form.add(key, pdfValue(key, v));
            } else if (field == QLatin1String("appVersion")) {
                form.required(field, pdfValue(field, v), QLatin1String(m.appVersionName));
            } else {
                form.required(field, pdfValue(field, v));
            }
        }
        return form.build();
    }
};

// One beam-load choice request.
struct BeamLoadChoices
{
    // The rows below fill this struct by position with session, option and filter, so the order of
    // the three members matters.
    core::Session session;
    QString option;
    QString jsonFilters;
    FormMap getMapData() const { return beamLoadChoicesForm(option, session, jsonFilters); }
};

struct RefBeamLoadChoices : BeamLoadChoices
{
    FormMap getMapData() const
    {
        // The two blanks at the end belong to the model names. An option other than
        // "getItemsForBeamLoad" takes the machine name.
        return FormBuilder(option == QLatin1String("getItemsForBeamLoad")
                               ? QStringLiteral("GetItemsForBeamLoadRequestModel  ")
                               : QStringLiteral("GetMachineForBeamLoadRequestModel  "))
            .add(QStringLiteral("option"), option)
            .session(session,
                     {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                      SessionKey::AppVersion, SessionKey::CompanyId})
            .add(QStringLiteral("jsonFilters"), jsonFilters)
            .session(session, {SessionKey::UnitId})
            .build();
    }
};

} // namespace

// The comparison is prepared in the data function but runs only in the test itself, so a
// difference is reported under the name of its own row.
class tst_ReportForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        // The loop follows the table of the code under test, so a member added there is compared
        // here without a new row in this function.
        for (const PdfMember &m : pdfMembers()) {
            PdfRequest r;
            r.session = s;
            // The nine texts set here all differ from one another, so a field filled from the
            // wrong one of these members shows up as a difference.
            r.jsonFilters = QStringLiteral("{}");
            r.reportType = QStringLiteral("2");
            r.bhiranStatus = QStringLiteral("1");
            r.bookMasterId = QStringLiteral("7");
            r.recordType = QStringLiteral("3");
            r.paymentMonth = QStringLiteral("2024-03");
            r.paymentYear = QStringLiteral("2024");
            r.labourId = QStringLiteral("4");
            r.labours = QStringLiteral("[5]");
            r.stem = m.stem;
            QTest::newRow(m.option) << sameForms<RefPdfRequest>(
                r,
                {&PdfValues::jsonFilters, &PdfValues::reportType, &PdfValues::bhiranStatus, &PdfValues::bookMasterId,
                 &PdfValues::recordType, &PdfValues::paymentMonth, &PdfValues::paymentYear, &PdfValues::labourId,
                 &PdfValues::labours});
        }
        for (const char *option : {"getItemsForBeamLoad", "getMachinesForBeamLoad"})
            QTest::newRow(option) << sameForms<RefBeamLoadChoices>(
                BeamLoadChoices{s, QLatin1String(option), QStringLiteral("{\"a\":1}")},
                {&BeamLoadChoices::option, &BeamLoadChoices::jsonFilters});
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // The callable returns a description of the first thing it has to tell, and an empty text
        // means that both forms agree.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Forms are plain data, so the test gets along with a core application and needs no display.
QTEST_GUILESS_MAIN(tst_ReportForms)
#include "tst_ReportForms.moc"
