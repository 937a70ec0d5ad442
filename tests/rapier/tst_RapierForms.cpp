/*
 * Holds a reference version of the rapier requests and compares the real models with it. A Ref
 * struct derives from its model, so it has the same data, but builds the form in its own
 * getMapData. The create and edit references share refBuild, which runs the cost chain again on
 * trimmed inputs; delete and PDF share refById. The data function wraps each pair in a check, and
 * the test function runs that check and reports the difference as text.
 */
#include "rapier/RapierModels.h"
#include "support/FormCompare.h"

#include "core/text/NumberText.h"
#include "core/costing/WeftRow.h"

#include <QtTest>

#include <cmath>

using namespace rapier;
using K = core::SessionKey;

// Every rapier form against the same form built field by field with the builder: the same keys,
// order, values, refusals and console print.
namespace {

// The delete's form under the name the comparison reads.
struct DeleteRapier : DeleteRapierRequestModel
{
    core::FormMap getMapData() const { return getMap(); }
};

// A figure that is not finite becomes an empty text, so required() is handed a missing value
// rather than "Infinity".
QString fixed(const Figure &f, int decimals)
{
    return std::isfinite(f.value) ? Figure::fixedText(f.value, decimals) : QString();
}

RapierInputs trimmed(const RapierInputs &in)
{
    RapierInputs t = in; // the rows stay as typed
    // Going through fields() means that a number field added there is trimmed here without a
    // change.
    for (const RapierInputs::Field &f : RapierInputs::fields())
        t.*f.text = (in.*f.text).trimmed();
    return t;
}

// The order of the calls below is the order of the keys in the form, so lines cannot be regrouped
// freely. The edit form differs in its model name, option, coordinates, the mode of the cost chain
// and the added rapierId.
core::FormMap refBuild(const RapierRequestFields &f, bool edit, const QString &rapierId)
{
    // Trimming comes first because both the texts sent and the computed figures are taken from
    // this copy.
    const RapierInputs in = trimmed(f.inputs);
    const RapierResult r = RapierCostChain::compute(in, edit);
    // toJson receives these costs beside in.rows, so they must stay in the rows' order, blank rows
    // included.
    QStringList amounts;
    for (double cost : r.row_costs)
        amounts.append(core::NumberText::toShortest(cost));

    core::FormBuilder b{QString::fromLatin1(edit ? "EditRapierCostingRequestModel" : "CreateRapierRequestModel")};
    // The description and the expected profit go through add() and may be empty; the other typed
    // values and the figures go through required(). The numbers given to fixed() are the decimals
    // sent. The construction charges use formatDouble instead, so 92.39999999999999 goes out as
    // "92.4".
    b.session(f.session, {K::DeviceType, K::DeviceId, K::AppVersion})
        .add(QStringLiteral("option"), QString::fromLatin1(edit ? "editRapier" : "createRaiper"))
        .session(f.session, {K::UserId, K::SessionToken})
        .add(QStringLiteral("description"), f.description.trimmed())
        .required(QStringLiteral("name"), f.name.trimmed())
        .required(QStringLiteral("machine_rpm"), in.machine_rpm)
        .required(QStringLiteral("running_rpm"), in.running_rpm)
        .required(QStringLiteral("mpd_pick"), fixed(r.mpd_pick, 5))
        .required(QStringLiteral("average_pick"), fixed(r.average_pick, 2))
        .required(QStringLiteral("per_day_mt_production"), fixed(r.per_day_mt_production, 7))
        .required(QStringLiteral("efficiency"), in.efficiency)
        .required(QStringLiteral("output_production"), fixed(r.output_production, 7))
        .required(QStringLiteral("warp_wt_end"), in.warp_wt_end)
        .required(QStringLiteral("warp_wt_denier"), in.warp_wt_denier)
        .required(QStringLiteral("warp_wt"), fixed(r.warp_wt, 5))
        .required(QStringLiteral("warp_wastage"), in.warp_wastage)
        .required(QStringLiteral("weft_wt"), fixed(r.weft_wt, 8))
        .required(QStringLiteral("total_wt"), fixed(r.total_wt, 8))
        .required(QStringLiteral("warp_yarn_rate"), in.warp_yarn_rate)
        .required(QStringLiteral("warp_amount"), fixed(r.warp_amount, 5))
        .required(QStringLiteral("warping_charges"), in.warping_charges)
        .required(QStringLiteral("warping_charges_amount"), fixed(r.warping_charges_amount, 5))
        .required(QStringLiteral("pick_charges_in_percent"), in.pick_charges_in_percent)
        .required(QStringLiteral("construction_charges"),
                  r.construction_charges.isFinite() ? Figure::formatDouble(r.construction_charges.value) : QString())
        .required(QStringLiteral("sub_total"), fixed(r.sub_total, 8))
        .add(QStringLiteral("expected_profit"), in.expected_profit)
        .required(QStringLiteral("profit_amount"), fixed(r.profit_amount, 9))
        .add(QStringLiteral("latitude"), QString::fromLatin1(edit ? "34543534" : "786786568"))
        .add(QStringLiteral("longitude"), QString::fromLatin1(edit ? "34543534" : "675576657"))
        .required(QStringLiteral("total_saree"), fixed(r.total_saree, 8))
        .required(QStringLiteral("cut"), in.cut)
        .required(QStringLiteral("saree_rate"), fixed(r.saree_rate, 7))
        .required(QStringLiteral("warp_panna"), in.warp_panna)
        .required(QStringLiteral("jsonWeftData"), core::toJson(in.rows, amounts));
    // The id has its place after the weft rows and before the company and unit ids, which is why
    // the chain is interrupted here.
    if (edit)
        b.required(QStringLiteral("rapierId"), rapierId);
    b.session(f.session, {K::CompanyId, K::UnitId});
    return b.build();
}

// deleteRapier and generateRapierPDF: one formula by its id.
core::FormMap refById(const char *model, const char *option, const core::Session &s, const QString &rapierId,
                      const QString &versionRefusal)
{
    // The two callers differ in the model name, the option and the text handed to required() for
    // the app version; the keys and their order are the same.
    core::FormBuilder b{QString::fromLatin1(model)};
    b.add(QStringLiteral("option"), QString::fromLatin1(option))
        .session(s, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
        .required(QStringLiteral("appVersion"), s.appVersion, versionRefusal)
        .required(QStringLiteral("rapierId"), rapierId)
        .session(s, {K::CompanyId, K::UnitId});
    return b.build();
}

struct RefGetRapierRequestModel : GetRapierRequestModel
{
    // Declared in the derived struct, this hides a function of the same name in the model, so a
    // call through the Ref type builds the reference form.
    core::FormMap getMapData() const
    {
        core::FormBuilder b{QStringLiteral("GetRapierRequestModel")};
        // The search text sits between the company and the unit id, so those two session keys are
        // added in separate calls here.
        b.add(QStringLiteral("option"), QStringLiteral("getRapiers"))
            .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
            .required(QStringLiteral("appVersion"), session.appVersion, QStringLiteral("_appVersion"))
            .required(QStringLiteral("page"), page)
            .session(session, {K::CompanyId})
            .add(QStringLiteral("searchText"), searchText)
            .session(session, {K::UnitId});
        return b.build();
    }
};

struct RefCreateRapierRequestModel : CreateRapierRequestModel
{
    // The model is passed as its RapierRequestFields base. The id stays empty because the create
    // form has no rapierId.
    core::FormMap getMapData() const { return refBuild(*this, false, {}); }
};

struct RefEditRapierCostingRequestModel : EditRapierCostingRequestModel
{
    core::FormMap getMapData() const { return refBuild(*this, true, rapierId); }
};

struct RefGetRapierDetailsRequestModel : GetRapierDetailsRequestModel
{
    core::FormMap getMapData() const
    {
        core::FormBuilder b{QStringLiteral("GetRapierDetailsRequestModel")};
        // In this form the device fields come before the option, unlike the list, delete and PDF
        // forms, which start with it.
        b.session(session, {K::DeviceType, K::DeviceId})
            .add(QStringLiteral("option"), QStringLiteral("getRaiperDetails"))
            .session(session, {K::UserId, K::SessionToken})
            .required(QStringLiteral("rapierId"), rapierId)
            .session(session, {K::CompanyId, K::UnitId});
        return b.build();
    }
};

struct RefDeleteRapierRequestModel : DeleteRapier
{
    core::FormMap getMapData() const
    {
        // The delete passes "appVersion" for a missing version, where the list and PDF forms pass
        // "_appVersion" with an underscore.
        return refById("DeleteRapierRequestModel", "deleteRapier", session, rapierId, QStringLiteral("appVersion"));
    }
};

struct RefGenerateRapierPdfRequestModel : GenerateRapierPdfRequestModel
{
    core::FormMap getMapData() const
    {
        return refById("GenerateRapierPdfRequestModel", "generateRapierPDF", session, rapierId,
                       QStringLiteral("_appVersion"));
    }
};

// A complete form that can be saved. Spaces surround the name, the description, the running rpm
// and the panna, so a model that forgets to trim one of them differs from the reference.
RapierRequestFields typed(const core::Session &s)
{
    RapierRequestFields f;
    f.session = s;
    f.name = QStringLiteral(" Saree Silk ");
    f.description = QStringLiteral(" wide ");
    f.inputs.machine_rpm = QStringLiteral("500");
    f.inputs.running_rpm = QStringLiteral(" 450 ");
    f.inputs.efficiency = QStringLiteral("90");
    f.inputs.warp_wt_end = QStringLiteral("6000");
    f.inputs.warp_wt_denier = QStringLiteral("75");
    f.inputs.warp_panna = QStringLiteral(" 48 ");
    f.inputs.warp_wastage = QStringLiteral("5");
    f.inputs.warp_yarn_rate = QStringLiteral("250");
    f.inputs.warping_charges = QStringLiteral("2");
    f.inputs.pick_charges_in_percent = QStringLiteral("1.2");
    f.inputs.cut = QStringLiteral("5.5");
    f.inputs.expected_profit = QStringLiteral("10");
    // The blank row in the middle shows whether a model drops it, or pairs the costs with the
    // wrong rows.
    f.inputs.rows = {{"50", "150", "52", "1", "200"}, {"", "", "", "", ""}, {"20", "300", "52", "1", "300"}};
    return f;
}

// Assigning through the base reference fills the fields that create and edit share and leaves the
// rest of the model at its defaults. The model therefore has to derive from RapierRequestFields.
template <class Model>
Model saving(const RapierRequestFields &f)
{
    Model m;
    static_cast<RapierRequestFields &>(m) = f;
    return m;
}

EditRapierCostingRequestModel editing(const RapierRequestFields &f)
{
    EditRapierCostingRequestModel m = saving<EditRapierCostingRequestModel>(f);
    // The id is not part of the shared fields, so it has to be set after the copy.
    m.rapierId = QStringLiteral("51");
    return m;
}

} // namespace

class tst_RapierForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A column holds a check that can be called later: the pairs are put together here, and the
    // comparison takes place in the test function, where a failure is reported under its row name.
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        const RapierRequestFields f = typed(s);
        using C = CreateRapierRequestModel;
        using E = EditRapierCostingRequestModel;
        // The member pointers name text fields that belong to the model itself. The typed numbers
        // sit one level deeper, in inputs, so the loop below covers them separately.
        QTest::newRow("createRaiper") << sameForms<RefCreateRapierRequestModel>(saving<C>(f),
                                                                                {&C::name, &C::description});
        QTest::newRow("editRapier") << sameForms<RefEditRapierCostingRequestModel>(
            editing(f), {&E::name, &E::description, &E::rapierId});
        // Each typed input emptied in turn, and a cut that makes the quantities not finite.
        for (const RapierInputs::Field &field : RapierInputs::fields()) {
            // A fresh copy for each turn, so exactly one input is empty at a time. With twelve
            // fields and two forms this makes 24 rows.
            RapierRequestFields g = f;
            (g.inputs.*field.text).clear();
            QTest::newRow(qPrintable(QStringLiteral("createRaiper without an input %1").arg(field.key)))
                << sameForms<RefCreateRapierRequestModel>(saving<C>(g));
            QTest::newRow(qPrintable(QStringLiteral("editRapier without an input %1").arg(field.key)))
                << sameForms<RefEditRapierCostingRequestModel>(editing(g));
        }
        RapierRequestFields infinite = f;
        // The cut is a divisor in the cost chain, so ".0" yields a figure that is not finite
        // although every required input is filled in. Both sides must then treat that figure
        // alike.
        infinite.inputs.cut = QStringLiteral(".0");
        QTest::newRow("createRaiper not finite") << sameForms<RefCreateRapierRequestModel>(saving<C>(infinite));
        QTest::newRow("editRapier not finite") << sameForms<RefEditRapierCostingRequestModel>(editing(infinite));

        using GR = GetRapierRequestModel;
        // The braces fill the members by position, session first, so reordering them in the model
        // would change what is tested here.
        QTest::newRow("getRapiers") << sameForms<RefGetRapierRequestModel>(GR{s, "2", "srch"},
                                                                           {&GR::page, &GR::searchText});
        using GD = GetRapierDetailsRequestModel;
        QTest::newRow("getRaiperDetails") << sameForms<RefGetRapierDetailsRequestModel>(GD{s, "51"}, {&GD::rapierId});
        // Filled by name, because the wrapper takes its members from the model it derives from.
        DeleteRapier del;
        del.session = s;
        del.rapierId = QStringLiteral("51");
        QTest::newRow("deleteRapier") << sameForms<RefDeleteRapierRequestModel>(del, {&DeleteRapier::rapierId});
        using GP = GenerateRapierPdfRequestModel;
        QTest::newRow("generateRapierPDF") << sameForms<RefGenerateRapierPdfRequestModel>(GP{s, "51"}, {&GP::rapierId});
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // An empty text means that both forms agree; otherwise the text says where they differ and
        // becomes the failure message.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Creates a QCoreApplication but no GUI application, so widgets cannot be used in this test.
QTEST_GUILESS_MAIN(tst_RapierForms)
#include "tst_RapierForms.moc"
