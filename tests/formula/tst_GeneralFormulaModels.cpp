/*
 * Checks the request forms that the create and edit formula models build from a session, a name, a
 * description and the typed inputs. filled() gives either model the same values, getMapData()
 * turns it into an ordered form, and expectedForm() holds the fields, order and figures that must
 * come out. The refusal tests change values through set() and read which key the form was refused
 * for. No window or service takes part, so the calculation is tested here apart from the screens.
 */
#include "formula/GeneralFormulaModels.h"

#include <QtTest>

using namespace formula;

namespace {

using Fields = QList<QPair<QString, QString>>;

// A full formula as the form holds it, with blanks the save trims away.
template <class Model>
Model filled()
{
    // Works for both models because they share these member names. The edit model's formulaId
    // stays unset; editNeedsItsFormulaId() relies on that, and tests that want a complete edit
    // form set it themselves.
    Model m;
    m.session.deviceId = "dev-7";
    m.session.deviceType = "4";
    m.session.userId = "21";
    m.session.sessionToken = "token-abcdefghijk";
    m.session.appVersion = "2.3.1";
    m.name = "  Cotton 60 ";
    m.description = "  plain weave ";
    GeneralFormulaInputs &in = m.inputs;
    in.machine_rpm = "700";
    in.running_rpm = " 600";
    in.pick_on_machine = "60 ";
    in.efficiency = "80.";
    in.warp_wt_end = "4000";
    in.warp_wt_denier = "150";
    in.warp_wastage = "1.05";
    in.weft_wt_denier = "100";
    in.weft_wt_width = "50";
    in.weft_wastage = "1.1";
    in.warp_yarn_rate = "250";
    in.weft_yarn_rate = "300";
    in.warping_charges = "20";
    in.pick_charges_in_percent = "0.02";
    in.expected_profit = "5";
    m.session.companyId = "3";
    m.session.unitId = "9";
    return m;
}

// The figures can be followed by hand: 21945.64389 / 60 picks = 365.7607315, of which 80 % is
// 292.6085852; the profit is 5 / 292.6085852 = 0.017087674, and with the subtotal 31.40857143 it
// makes 31.42565910. A changed input in filled() means working them out again. Lists are compared,
// so the order of the keys counts too.
Fields expectedForm(const QString &option, const QString &formulaId)
{
    Fields f{{"deviceType", "4"},
             {"deviceId", "dev-7"},
             {"appVersion", "2.3.1"},
             {"option", option},
             {"userId", "21"},
             {"sessionToken", "token-abcdefghijk"},
             {"description", "plain weave"},
             {"name", "Cotton 60"},
             {"machine_rpm", "700"},
             {"running_rpm", "600"},
             {"mpd_pick", "21945.64389"},
             {"pick_on_machine", "60"},
             {"per_day_mt_production", "365.7607315"},
             {"efficiency", "80."},
             {"output_production", "292.6085852"},
             {"warp_wt_end", "4000"},
             {"warp_wt_denier", "150"},
             {"warp_wastage", "1.05"},
             {"warp_wt", "0.07000"},
             {"weft_pick", "60"},
             {"weft_wt_denier", "100"},
             {"weft_wt_width", "50"},
             {"weft_wastage", "1.1"},
             {"weft_wt", "0.03666667"},
             {"total_wt", "0.10666667"},
             {"warp_yarn_rate", "250"},
             {"warp_amount", "17.50000"},
             {"weft_yarn_rate", "300"},
             {"weft_amount", "11.00000000"},
             {"warping_charges", "20"},
             {"warping_charges_amount", "1.40000"},
             {"pick_charges_in_percent", "0.02"},
             {"construction_charges", "1.3714285714"},
             {"sub_total", "31.40857143"},
             {"expected_profit", "5"},
             {"profit_amount", "0.017087674"},
             {"sale_rate", "31.42565910"},
             {"latitude", "4343543543"},
             {"longitude", "56754634"}};
    // A null id stands for the create form, which lacks the key; an empty but non-null string
    // would still add it. The key has to come ahead of company_id.
    if (!formulaId.isNull())
        f.append(qMakePair(QString("formulaId"), formulaId));
    f.append(qMakePair(QString("company_id"), QString("3")));
    f.append(qMakePair(QString("unit_id"), QString("9")));
    return f;
}

// Changes one field of a model, named by its request key.
template <class Model>
void set(Model &m, const QString &key, const QString &value)
{
    // Covers the keys that the refusal rows change. An unknown key ends the run, so that a
    // mistyped one can't leave the model as it was and let its row pass.
    if (key == "userId")
        m.session.userId = value;
    else if (key == "sessionToken")
        m.session.sessionToken = value;
    else if (key == "deviceType")
        m.session.deviceType = value;
    else if (key == "name")
        m.name = value;
    else if (key == "description")
        m.description = value;
    else if (key == "company_id")
        m.session.companyId = value;
    else if (key == "unit_id")
        m.session.unitId = value;
    else if (key == "machine_rpm")
        m.inputs.machine_rpm = value;
    else if (key == "running_rpm")
        m.inputs.running_rpm = value;
    else if (key == "pick_on_machine")
        m.inputs.pick_on_machine = value;
    else if (key == "efficiency")
        m.inputs.efficiency = value;
    else if (key == "pick_charges_in_percent")
        m.inputs.pick_charges_in_percent = value;
    else if (key == "expected_profit")
        m.inputs.expected_profit = value;
    else
        qFatal("no such field %s", qPrintable(key));
}

} // namespace

class tst_GeneralFormulaModels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void createForm()
    {
        const core::FormMap form = filled<CreateFormulaRequestModel>().getMapData();
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        QCOMPARE(form.fields(), expectedForm("createFormula", QString()));
        // 39 entries from the list plus company_id and unit_id; formulaId makes it 42 on the edit
        // form.
        QCOMPARE(form.fields().size(), 41);
    }

    void editForm()
    {
        auto m = filled<EditFormulaRequestModel>();
        m.formulaId = "118";
        const core::FormMap form = m.getMapData();
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        QCOMPARE(form.fields(), expectedForm("editFormula", "118"));
        QCOMPARE(form.fields().size(), 42);
    }

    // Empty required values, and computed figures that are not finite, refuse the form; the
    // first such key in the order of the form names the refusal.
    void refusals_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("refusal"); // empty: the form is built
        QTest::newRow("empty description is sent") << QVariantMap{{"description", ""}} << "";
        QTest::newRow("zero values are sent") << QVariantMap{{"expected_profit", "0"}} << "";
        QTest::newRow("device type") << QVariantMap{{"deviceType", ""}} << "deviceType can't be null";
        QTest::newRow("user id") << QVariantMap{{"userId", ""}} << "userId can't be null";
        QTest::newRow("session token") << QVariantMap{{"sessionToken", ""}} << "sessionToken can't be null";
        QTest::newRow("name of blanks") << QVariantMap{{"name", "   "}} << "name can't be null";
        // efficiency stands before unit_id in the form, whatever the order of the changes in this
        // map.
        QTest::newRow("first empty key wins")
            << QVariantMap{{"unit_id", ""}, {"efficiency", ""}} << "efficiency can't be null";
        QTest::newRow("company id") << QVariantMap{{"company_id", ""}} << "company_id can't be null";
        QTest::newRow("unit id") << QVariantMap{{"unit_id", ""}} << "unit_id can't be null";
        // The text "0." is not empty and so passes as an input; 21945.64389 / 0 then makes the
        // production figure the first key to refuse.
        QTest::newRow("pick 0. gives infinite production")
            << QVariantMap{{"pick_on_machine", "0."}} << "per_day_mt_production can't be null";
        // With the values of filled() the charges are 60 x 0.02 x (1 + 100 / 700) = 1.3714285714;
        // a machine RPM of 0 puts a zero under that fraction.
        QTest::newRow("machine rpm 0 gives infinite construction charges")
            << QVariantMap{{"machine_rpm", "0"}} << "construction_charges can't be null";
        // An efficiency of 0 gives an output of 0, and the profit becomes 5 / 0. The subtotal
        // ahead of it stays finite, so the refusal names the profit.
        QTest::newRow("efficiency 0. gives an infinite profit")
            << QVariantMap{{"efficiency", "0."}} << "profit_amount can't be null";
        QTest::newRow("a lone point as efficiency reads as no efficiency")
            << QVariantMap{{"efficiency", "."}} << "profit_amount can't be null";
    }
    void refusals()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QString, refusal);
        auto create = filled<CreateFormulaRequestModel>();
        auto edit = filled<EditFormulaRequestModel>();
        // Without an id the edit form would be refused for formulaId even in the rows that expect
        // it to be built.
        edit.formulaId = "118";
        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            set(create, it.key(), it.value().toString());
            set(edit, it.key(), it.value().toString());
        }
        for (const core::FormMap &form : {create.getMapData(), edit.getMapData()}) {
            QCOMPARE(form.refusal(), refusal);
            QCOMPARE(form.ok(), refusal.isEmpty());
            if (refusal.isEmpty() && changes.contains("description"))
                QCOMPARE(form.value("description"), QString(""));
        }
    }

    void editNeedsItsFormulaId()
    {
        const core::FormMap form = filled<EditFormulaRequestModel>().getMapData();
        QCOMPARE(form.refusal(), QString("formulaId can't be null"));
    }

    void constructionChargesInShortForm()
    {
        auto m = filled<CreateFormulaRequestModel>();
        m.inputs.running_rpm = "700"; // no RPM difference: the charges are pick x 0.2
        m.inputs.pick_charges_in_percent = "0.2";
        const core::FormMap form = m.getMapData();
        // 60 x 0.2 = 12, written with one decimal, where the charges in expectedForm() carry ten.
        QCOMPARE(form.value("construction_charges"), QString("12.0"));
        QCOMPARE(form.value("weft_pick"), form.value("pick_on_machine"));
    }
};

// No application object is created: the tests here handle text and need neither widgets nor an
// event loop.
QTEST_APPLESS_MAIN(tst_GeneralFormulaModels)
#include "tst_GeneralFormulaModels.moc"
