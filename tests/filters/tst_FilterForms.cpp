/*
 * Builds each request form twice and passes when the two agree. Each request model gets a derived
 * struct whose own getMapData spells out the expected fields, and sameForms is given a filled
 * model, that struct type and pointers to the model's own fields. It returns a check, which the
 * data function stores as one row per model. The test function then runs the check of its row and
 * takes an empty text as agreement. A new field in a model needs adding both to its struct and to
 * the pointer list of its row.
 */
#include "filters/FilterModels.h"
#include "support/FormCompare.h"

#include <QtTest>

using namespace filters;
using core::FormBuilder;
using core::FormMap;

// Every request form of the area against the same form built field by field with the builder:
// the same keys, order, values, refusals and console print, with each field emptied in turn.
namespace {

// The form of "getAllLots" and "getEfficiencyFilters": the same fields, only the option differs.
FormMap reportForm(const QString &modelName, const core::Session &s, const QString &option, const QString &report)
{
    // The order of this list is the expected key order. A third value of false marks a field that
    // may stay empty; those without it are refused when empty. Here report carries false, while
    // the party listing form requires it.
    return core::buildForm(modelName,
                           {{QStringLiteral("deviceType"), s.deviceType},
                            {QStringLiteral("deviceId"), s.deviceId},
                            {QStringLiteral("option"), option, false},
                            {QStringLiteral("userId"), s.userId},
                            {QStringLiteral("sessionToken"), s.sessionToken},
                            {QStringLiteral("company_id"), s.companyId},
                            {QStringLiteral("report"), report, false},
                            {QStringLiteral("unit_id"), s.unitId}});
}

struct RefGetPartyListingFiltersRequestModel : GetPartyListingFiltersRequestModel
{
    // Declared again with the inherited name and signature, so a call on this struct builds the
    // expected form from the same inherited fields.
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        // The name given is that of the model under test, not of this struct. page and report have
        // no false and so must be filled, while searchText, book_master_id and isFlag may be
        // empty.
        return core::buildForm(QStringLiteral("GetPartyListingFiltersRequestModel"),
                               {{QStringLiteral("deviceType"), s.deviceType},
                                {QStringLiteral("deviceId"), s.deviceId},
                                {QStringLiteral("option"), option, false},
                                {QStringLiteral("userId"), s.userId},
                                {QStringLiteral("sessionToken"), s.sessionToken},
                                {QStringLiteral("page"), page},
                                {QStringLiteral("company_id"), s.companyId},
                                {QStringLiteral("searchText"), searchText, false},
                                {QStringLiteral("report"), report},
                                {QStringLiteral("book_master_id"), bookMasterId, false},
                                {QStringLiteral("isFlag"), isFlag, false},
                                {QStringLiteral("unit_id"), s.unitId}});
    }
};

struct RefGetLotListingFiltersRequestModel : GetLotListingFiltersRequestModel
{
    core::FormMap getMapData() const
    {
        return reportForm(QStringLiteral("GetLotListingFiltersRequestModel"), session, option, report);
    }
};

struct RefGetItemNameFiltersRequestModel : GetItemNameFiltersRequestModel
{
    core::FormMap getMapData() const
    {
        return reportForm(QStringLiteral("GetItemNameFiltersRequestModel"), session, option, report);
    }
};

// Not built through reportForm, because the order differs (option comes first, deviceId before
// deviceType) and appVersion is an extra required field.
struct RefGetBeamStockFieldsValuesFilterRequestModel : GetBeamStockFieldsValuesFilterRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return core::buildForm(QStringLiteral("GetBeamStockFieldsValuesFilterRequestModel"),
                               {{QStringLiteral("option"), option, false},
                                {QStringLiteral("deviceId"), s.deviceId},
                                {QStringLiteral("deviceType"), s.deviceType},
                                {QStringLiteral("userId"), s.userId},
                                {QStringLiteral("sessionToken"), s.sessionToken},
                                {QStringLiteral("appVersion"), s.appVersion},
                                {QStringLiteral("company_id"), s.companyId},
                                {QStringLiteral("report"), report, false},
                                {QStringLiteral("unit_id"), s.unitId}});
    }
};

} // namespace

class tst_FilterForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameForms_data()
    {
        using testsupport::sameForms;
        // The column holds the check itself, not strings. All rows are prepared before the first
        // one runs, so by then the models below, local to their blocks, are gone.
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        {
            using M = GetPartyListingFiltersRequestModel;
            // Each value is different and numbered on through the rows, 1 to 8, so two swapped
            // fields can't pass as equal. The blanks at both ends make a trimmed value show up as
            // well. option isn't set and keeps the model's default, but it is still in the list of
            // fields to check.
            M m;
            m.session = s;
            m.page = QStringLiteral(" pag1 ");
            m.searchText = QStringLiteral(" sea2 ");
            m.report = QStringLiteral(" rep3 ");
            m.bookMasterId = QStringLiteral(" boo4 ");
            m.isFlag = QStringLiteral(" isF5 ");
            QTest::newRow("GetPartyListingFiltersRequestModel") << sameForms<RefGetPartyListingFiltersRequestModel>(
                m, {&M::page, &M::searchText, &M::report, &M::bookMasterId, &M::isFlag, &M::option});
        }
        {
            using M = GetLotListingFiltersRequestModel;
            M m;
            m.session = s;
            m.report = QStringLiteral(" rep6 ");
            QTest::newRow("GetLotListingFiltersRequestModel")
                << sameForms<RefGetLotListingFiltersRequestModel>(m, {&M::report, &M::option});
        }
        {
            using M = GetItemNameFiltersRequestModel;
            M m;
            m.session = s;
            m.report = QStringLiteral(" rep7 ");
            QTest::newRow("GetItemNameFiltersRequestModel")
                << sameForms<RefGetItemNameFiltersRequestModel>(m, {&M::report, &M::option});
        }
        {
            using M = GetBeamStockFieldsValuesFilterRequestModel;
            M m;
            m.session = s;
            m.report = QStringLiteral(" rep8 ");
            QTest::newRow("GetBeamStockFieldsValuesFilterRequestModel")
                << sameForms<RefGetBeamStockFieldsValuesFilterRequestModel>(m, {&M::report, &M::option});
        }
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // The check returns a description of the first mismatch or mismatches as text, which
        // becomes the failure message below.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Runs without a GUI application, as only forms and strings are compared. The moc include after it
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_FilterForms)
#include "tst_FilterForms.moc"
