/*
 * Checks the four yarn stock requests: listing, adding, editing and reading the edit history. Each
 * Ref struct inherits a model's fields and rebuilds its form through chained FormBuilder calls,
 * where the order of calls gives the order of keys. Adding and editing share entryForm, which also
 * normalizes amount, rates and lot number. The data slot pairs each filled model with its Ref type
 * and the fields to empty, and the test slot calls the resulting check, expecting an empty string
 * back.
 */
#include "yarnStock/YarnStockModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace yarnStock;
using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;
using namespace core::formKeys;

// Every yarn stock form against the same form built field by field with the builder: the same
// keys, order, values, refusals and console print, with each session and own field emptied in turn.
namespace {

// Expected form for both adding and editing an entry. The edit flag makes the lot number required
// and adds yarn_stock_id right after it; the other keys are the same in both.
FormMap entryForm(const QString &modelName, const QString &option, const core::Session &s, const YarnStockValues &v,
                  bool edit)
{
    FormBuilder form(modelName);
    // The calls modify form itself, so the chain can stop here for the lot number decision and go
    // on afterwards. The amount is trimmed before the required call, so one made only of blanks
    // counts as empty, while " 12 " is passed as "12".
    form.session(s, {K::DeviceType, K::DeviceId, K::SessionToken, K::UserId})
        .add(kOption, option)
        .session(s, {K::CompanyId})
        .required(QStringLiteral("amount"), v.amount.trimmed())
        .add(QStringLiteral("party_id"), v.partyId)
        .required(QStringLiteral("entry_type"), v.entryType)
        .required(QStringLiteral("quality"), v.quality)
        .required(QStringLiteral("datetime"), v.datetime);
    // An empty lot number is sent as "0", so even in the edit form, where the key is required, the
    // builder does not receive an empty value. The lot is not trimmed: a single blank stays a
    // blank.
    const QString lot = v.lotNumber.isEmpty() ? QStringLiteral("0") : v.lotNumber;
    if (edit)
        form.required(QStringLiteral("lot_number"), lot).required(QStringLiteral("yarn_stock_id"), v.yarnStockId);
    else
        form.add(QStringLiteral("lot_number"), lot);
    // Rates are trimmed like the amount, " 3 " becoming "3", but go through add rather than
    // required. The unit id closes the form, apart from the company id further up.
    return form.add(QStringLiteral("rates"), v.rates.trimmed()).session(s, {K::UnitId}).build();
}

// Reference for the listing. Here the option is required, unlike in the other three forms.
struct RefGetAllYarnStocksRequestModel : GetAllYarnStocksRequestModel
{
    FormMap getMapData() const
    {
        // The trailing blanks are part of the model name handed to the builder. This name and
        // those for adding and editing end in three, the history one in two, so tidying them would
        // change the expected output.
        FormBuilder form(QStringLiteral("GetAllYarnStocksRequestModel   "));
        return form.required(kOption, option)
            .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
            .add(QStringLiteral("page"), page)
            .session(session, {K::AppVersion})
            .add(QStringLiteral("searchText"), searchText)
            .add(QStringLiteral("jsonFilters"), jsonFilters)
            .session(session, {K::UnitId})
            .build();
    }
};

struct RefAddYarnStockRequestModel : AddYarnStockRequestModel
{
    FormMap getMapData() const
    {
        return entryForm(QStringLiteral("AddYarnStockRequestModel   "), option, session, values, false);
    }
};

struct RefEditStockRequestModel : EditStockRequestModel
{
    FormMap getMapData() const
    {
        return entryForm(QStringLiteral("EditStockRequestModel   "), option, session, values, true);
    }
};

// Reference for the edit history. It needs just the stock id besides the option and session
// fields, and asks for no app version.
struct RefEditYarnStockHistoryRequestModel : EditYarnStockHistoryRequestModel
{
    FormMap getMapData() const
    {
        FormBuilder form(QStringLiteral("EditYarnStockHistoryRequestModel  "));
        return form.add(kOption, option)
            .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId})
            .required(QStringLiteral("yarn_stock_id"), yarnStockId)
            .session(session, {K::UnitId})
            .build();
    }
};

} // namespace

class tst_YarnStockForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The local using declaration makes the testsupport template visible past the slot of the same
    // name.
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        using GA = GetAllYarnStocksRequestModel;
        // The option is left out of the braces and keeps the value the model gives it, yet it is
        // listed among the fields to empty, which exercises its required call.
        QTest::newRow("getAllYarnStocks") << sameForms<RefGetAllYarnStocksRequestModel>(
            GA{s, "pg", "srch", "jf"}, {&GA::page, &GA::searchText, &GA::jsonFilters, &GA::option});
        using V = YarnStockValues;
        // The values are positional and must follow the member order of YarnStockValues. Only
        // amount and rates have outer blanks, as those are the two that entryForm trims.
        const V v{" 12 ", "party", "et", "qual", "2024-03-05 10:20:30", "lot", "ys", " 3 "};
        using A = AddYarnStockRequestModel;
        // The stock id is varied although the add form has no such key, so emptying it must leave
        // the form unchanged. Emptying the lot number leads to the "0" fallback.
        QTest::newRow("addYarkStock") << sameForms<RefAddYarnStockRequestModel>(A{s, v},
                                                                                {{&A::values, &V::amount},
                                                                                 {&A::values, &V::partyId},
                                                                                 {&A::values, &V::entryType},
                                                                                 {&A::values, &V::quality},
                                                                                 {&A::values, &V::datetime},
                                                                                 {&A::values, &V::lotNumber},
                                                                                 {&A::values, &V::yarnStockId},
                                                                                 {&A::values, &V::rates},
                                                                                 &A::option});
        using E = EditStockRequestModel;
        // The same values and paths as for adding, but here an empty stock id meets a required
        // call.
        QTest::newRow("editYarnStock") << sameForms<RefEditStockRequestModel>(E{s, v},
                                                                              {{&E::values, &V::amount},
                                                                               {&E::values, &V::partyId},
                                                                               {&E::values, &V::entryType},
                                                                               {&E::values, &V::quality},
                                                                               {&E::values, &V::datetime},
                                                                               {&E::values, &V::lotNumber},
                                                                               {&E::values, &V::yarnStockId},
                                                                               {&E::values, &V::rates},
                                                                               &E::option});
        using H = EditYarnStockHistoryRequestModel;
        QTest::newRow("getYarnStockEditHistory")
            << sameForms<RefEditYarnStockHistoryRequestModel>(H{s, "ys"}, {&H::yarnStockId, &H::option});
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // Any text returned describes a difference and becomes the failure message.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_GUILESS_MAIN(tst_YarnStockForms)
#include "tst_YarnStockForms.moc"
