/*
 * Holds two builds of each formula request form against each other: the one the application makes
 * and a reference spelled out here, key by key. Small structs wrap the listing, delete and PDF
 * form functions as models, and each Ref struct inherits the fields of its model and gives its own
 * getMapData(), so that one comparison template fits them all. The create and edit references trim
 * the inputs, run the real formula chain on them and place the results among the entered texts.
 * sameForms_data() turns each pair into a callable check, and sameForms() runs it and expects an
 * empty difference. The order of the builder calls is part of what is tested, so the lines of a
 * reference form must not be sorted or merged.
 */
#include "formula/FormulaListingModels.h"
#include "formula/GeneralFormulaChain.h"
#include "formula/GeneralFormulaModels.h"
#include "formula/MultipleFormulaModels.h"
#include "support/FormCompare.h"

#include <QtTest>

using namespace formula;
using core::Figure;
using core::WeftRow;
using core::FormBuilder;
using core::FormMap;
using core::Session;

// Every formula form against the same form built field by field with the builder: the same keys,
// order, values, refusals and console print, with each session and own field emptied in turn.
namespace {

using K = core::SessionKey;

// The two warping kinds share their delete and PDF forms, which ask here. refListForm() does not:
// its switch sorts the kinds itself, so a further warping kind has to be entered in both places.
bool isWarping(FormulaKind kind)
{
    return kind == FormulaKind::Warping || kind == FormulaKind::UnitWarping;
}

// The expected listing form. General and Multiple return from inside the switch; the warping kinds
// leave it and get the form at the end. The forms differ in key order and in whether a value goes
// in through add() or required(), so they are written out one by one rather than shared.
core::FormMap refListForm(FormulaKind kind, const Session &s, int page, const QString &searchText)
{
    // The page goes out as decimal text, 2 as "2". The General form passes it to add(), the other
    // two to required().
    const QString p = QString::number(page);
    switch (kind) {
    // Here the page stands between deviceId and sessionToken; the Multiple form has it after
    // company_id, just before the search text.
    case FormulaKind::General:
        return FormBuilder(QStringLiteral("GetHomeListingRequestModel"))
            .add(QStringLiteral("option"), QStringLiteral("getFormulaData"))
            .required(QStringLiteral("userId"), s.userId)
            .required(QStringLiteral("deviceType"), s.deviceType)
            .required(QStringLiteral("deviceId"), s.deviceId)
            .add(QStringLiteral("page"), p)
            .required(QStringLiteral("sessionToken"), s.sessionToken)
            .required(QStringLiteral("appVersion"), s.appVersion, QStringLiteral("_appVersion"))
            .required(QStringLiteral("company_id"), s.companyId)
            .add(QStringLiteral("searchText"), searchText)
            .required(QStringLiteral("unit_id"), s.unitId)
            .build();
    case FormulaKind::Multiple:
        return FormBuilder(QStringLiteral("GetMultipleFormulaRequestModel"))
            .add(QStringLiteral("option"), QStringLiteral("getMultipleFormulaData"))
            .required(QStringLiteral("userId"), s.userId)
            .required(QStringLiteral("deviceType"), s.deviceType)
            .required(QStringLiteral("deviceId"), s.deviceId)
            .required(QStringLiteral("sessionToken"), s.sessionToken)
            .required(QStringLiteral("appVersion"), s.appVersion, QStringLiteral("_appVersion"))
            .required(QStringLiteral("company_id"), s.companyId)
            .required(QStringLiteral("page"), p)
            .add(QStringLiteral("searchText"), searchText)
            .required(QStringLiteral("unit_id"), s.unitId)
            .build();
    // These kinds break to the return below the switch. With each kind named and no default, a
    // compiler that warns about unhandled enumerators can point here when a kind is added. Rapier
    // would reach the warping form too, but no row of the table passes it.
    case FormulaKind::Warping:
    case FormulaKind::UnitWarping:
    case FormulaKind::Rapier: // its own area builds its forms
        break;
    }
    // The warping listing puts sessionToken straight after the option and gives appVersion without
    // the extra "_appVersion" argument that the two forms above pass.
    return FormBuilder(QStringLiteral("GetWarpingFormulaRequestModel"))
        .add(QStringLiteral("option"), QStringLiteral("getWarpingFormulaListing"))
        .required(QStringLiteral("sessionToken"), s.sessionToken)
        .required(QStringLiteral("deviceType"), s.deviceType)
        .required(QStringLiteral("deviceId"), s.deviceId)
        .required(QStringLiteral("appVersion"), s.appVersion)
        .required(QStringLiteral("userId"), s.userId)
        .required(QStringLiteral("company_id"), s.companyId)
        .required(QStringLiteral("page"), p)
        .add(QStringLiteral("searchText"), searchText)
        .required(QStringLiteral("unit_id"), s.unitId)
        .build();
}

// The expected delete form. General has a form of its own; the other kinds share one key order and
// differ in the model name, the option and the key of the id.
core::FormMap refDeleteForm(FormulaKind kind, const Session &s, const QString &id)
{
    // Unlike the shared form below, this one carries no appVersion, and its id comes after
    // company_id instead of before it.
    if (kind == FormulaKind::General)
        return FormBuilder(QStringLiteral("DeleteFormulaRequestModel"))
            .add(QStringLiteral("option"), QStringLiteral("deleteFormula"))
            .required(QStringLiteral("userId"), s.userId)
            .required(QStringLiteral("deviceType"), s.deviceType)
            .required(QStringLiteral("deviceId"), s.deviceId)
            .required(QStringLiteral("sessionToken"), s.sessionToken)
            .required(QStringLiteral("company_id"), s.companyId)
            .required(QStringLiteral("formulaId"), id)
            .required(QStringLiteral("unit_id"), s.unitId)
            .build();
    // A kind that is neither General nor warping gets the Multiple names, so this flag alone
    // settles all three differences.
    const bool warping = isWarping(kind);
    return FormBuilder(warping ? QStringLiteral("DeleteWarpingFormulaRequestModel")
                               : QStringLiteral("DeleteMultipleFormulaRequestModel"))
        .add(QStringLiteral("option"),
             warping ? QStringLiteral("deleteWarpingFormula") : QStringLiteral("deleteFormulaMultiple"))
        .required(QStringLiteral("userId"), s.userId)
        .required(QStringLiteral("deviceType"), s.deviceType)
        .required(QStringLiteral("deviceId"), s.deviceId)
        .required(QStringLiteral("sessionToken"), s.sessionToken)
        .required(QStringLiteral("appVersion"), s.appVersion)
        .required(warping ? QStringLiteral("warping_formula_id") : QStringLiteral("formulaId"), id)
        .required(QStringLiteral("company_id"), s.companyId)
        .required(QStringLiteral("unit_id"), s.unitId)
        .build();
}

// The expected PDF form. The key order is the same for the kinds compared here, so only three
// strings are chosen first and a single builder chain follows.
core::FormMap refPdfForm(FormulaKind kind, const Session &s, const QString &id)
{
    // The General names are the starting values. Multiple replaces the model and the option but
    // keeps "formulaId"; the warping kinds replace all three, with "warping_formula_id" as the key
    // of the id.
    QString model = QStringLiteral("GenerateGeneralMachinePdfRequestModel");
    QString option = QStringLiteral("generateGeneralMachineFomulaPDF");
    QString idKey = QStringLiteral("formulaId");
    if (kind == FormulaKind::Multiple) {
        model = QStringLiteral("GenerateMultipleMachinePdfRequestModel");
        option = QStringLiteral("generateMultipleYarnMachinePDF");
    } else if (isWarping(kind)) {
        model = QStringLiteral("GenerateWarpingPdfRequestModel");
        option = QStringLiteral("generateWarpingPDF");
        idKey = QStringLiteral("warping_formula_id");
    }
    // The id is handed over as it came, with its spaces, and stands between appVersion and
    // company_id under the key chosen above.
    return FormBuilder(model)
        .add(QStringLiteral("option"), option)
        .required(QStringLiteral("userId"), s.userId)
        .required(QStringLiteral("deviceType"), s.deviceType)
        .required(QStringLiteral("deviceId"), s.deviceId)
        .required(QStringLiteral("sessionToken"), s.sessionToken)
        .required(QStringLiteral("appVersion"), s.appVersion, QStringLiteral("_appVersion"))
        .required(idKey, id)
        .required(QStringLiteral("company_id"), s.companyId)
        .required(QStringLiteral("unit_id"), s.unitId)
        .build();
}

// The listing forms as models, so that they compare field by field like the others.
struct ListForm
{
    // The order of these members is relied on: the table fills the struct as ListForm{s, kind, 2,
    // text}, without naming the fields.
    Session session;
    FormulaKind kind;
    int page;
    QString searchText;
    // Calls the application's own listForm(), the side under test. The method has the name the
    // request models use, which lets the wrapper be compared in the same way as they are.
    FormMap getMapData() const { return listForm(kind, session, page, searchText); }
};

// Inherits the fields and hides getMapData() with the reference build. The method is not virtual,
// so the static type decides which form is built: the same object seen as a ListForm gives the
// application's form.
struct RefListForm : ListForm
{
    FormMap getMapData() const { return refListForm(kind, session, page, searchText); }
};

// Wraps deleteForm(). PdfForm takes over the same three fields, so a change to them or their order
// reaches the PDF rows as well.
struct DeleteForm
{
    Session session;
    FormulaKind kind;
    QString id;
    FormMap getMapData() const { return deleteForm(kind, session, id); }
};

// The reference side of the delete form; it hides getMapData() in the same way as RefListForm
// does.
struct RefDeleteForm : DeleteForm
{
    FormMap getMapData() const { return refDeleteForm(kind, session, id); }
};

// Derives from DeleteForm only for its session, kind and id. Because these lie in a base, the
// table needs a second pair of braces to fill them: PdfForm{{s, kind, id}}.
struct PdfForm : DeleteForm
{
    FormMap getMapData() const { return pdfForm(kind, session, id); }
};

// The reference side of the PDF form, two levels above the fields it reads.
struct RefPdfForm : PdfForm
{
    FormMap getMapData() const { return refPdfForm(kind, session, id); }
};

// A copy of the inputs with the spaces at both ends removed, so " 600" becomes "600" and "60 "
// becomes "60". It starts from an empty struct and copies only what fields() lists; an input
// absent from that list would be empty in the expected form.
GeneralFormulaInputs generalTrimmed(const GeneralFormulaInputs &in)
{
    GeneralFormulaInputs t;
    // Each entry of fields() holds a pointer to a text member, so the same entry reads from the
    // source and writes to the copy.
    for (const GeneralFormulaInputs::Field &f : GeneralFormulaInputs::fields())
        t.*f.text = (in.*f.text).trimmed();
    return t;
}

// The text a figure is sent as; a figure that is not finite has none.
QString sent(const Figure &figure)
{
    return figure.isFinite() ? figure.text : QString();
}

// The expected create or edit form of a general formula. The two differ only in the model name,
// the option and the id, which is null for a create. Entered values are sent as their trimmed
// text, computed ones through sent(). The entered pick on machine goes out twice, as
// "pick_on_machine" and again as "weft_pick".
core::FormMap generalBuild(const GeneralFormulaRequestFields &f, const char *modelName, const char *option,
                           const QString *formulaId)
{
    // Trimmed before the chain runs, so that the computed figures and the entered texts in the
    // form stem from the same strings.
    const GeneralFormulaInputs in = generalTrimmed(f.inputs);
    // The expected figures come from the real chain. The test therefore holds no arithmetic of its
    // own; it checks which result goes under which key.
    const GeneralFormulaResult r = GeneralFormulaChain::compute(in);
    core::FormBuilder b{QString::fromLatin1(modelName)};
    // The session is written in several calls because other keys stand between its parts: the
    // option here, and the whole formula before the company and the unit.
    b.session(f.session, {K::DeviceType, K::DeviceId, K::AppVersion})
        .add(QStringLiteral("option"), QString::fromLatin1(option))
        .session(f.session, {K::UserId, K::SessionToken})
        .add(QStringLiteral("description"), f.description.trimmed())
        .required(QStringLiteral("name"), f.name.trimmed())
        .required(QStringLiteral("machine_rpm"), in.machine_rpm)
        .required(QStringLiteral("running_rpm"), in.running_rpm)
        .required(QStringLiteral("mpd_pick"), sent(r.mpd_pick))
        .required(QStringLiteral("pick_on_machine"), in.pick_on_machine)
        .required(QStringLiteral("per_day_mt_production"), sent(r.per_day_mt_production))
        .required(QStringLiteral("efficiency"), in.efficiency)
        .required(QStringLiteral("output_production"), sent(r.output_production))
        .required(QStringLiteral("warp_wt_end"), in.warp_wt_end)
        .required(QStringLiteral("warp_wt_denier"), in.warp_wt_denier)
        .required(QStringLiteral("warp_wastage"), in.warp_wastage)
        .required(QStringLiteral("warp_wt"), sent(r.warp_wt))
        .required(QStringLiteral("weft_pick"), in.pick_on_machine)
        .required(QStringLiteral("weft_wt_denier"), in.weft_wt_denier)
        .required(QStringLiteral("weft_wt_width"), in.weft_wt_width)
        .required(QStringLiteral("weft_wastage"), in.weft_wastage)
        .required(QStringLiteral("weft_wt"), sent(r.weft_wt))
        .required(QStringLiteral("total_wt"), sent(r.total_wt))
        .required(QStringLiteral("warp_yarn_rate"), in.warp_yarn_rate)
        .required(QStringLiteral("warp_amount"), sent(r.warp_amount))
        .required(QStringLiteral("weft_yarn_rate"), in.weft_yarn_rate)
        .required(QStringLiteral("weft_amount"), sent(r.weft_amount))
        .required(QStringLiteral("warping_charges"), in.warping_charges)
        .required(QStringLiteral("warping_charges_amount"), sent(r.warping_charges_amount))
        .required(QStringLiteral("pick_charges_in_percent"), in.pick_charges_in_percent)
        .required(QStringLiteral("construction_charges"), sent(r.construction_charges))
        .required(QStringLiteral("sub_total"), sent(r.sub_total))
        .required(QStringLiteral("expected_profit"), in.expected_profit)
        .required(QStringLiteral("profit_amount"), sent(r.profit_amount))
        .required(QStringLiteral("sale_rate"), sent(r.sale_rate))
        .add(QStringLiteral("latitude"), QStringLiteral("4343543543"))
        .add(QStringLiteral("longitude"), QStringLiteral("56754634"));
    // The pointer tells a create from an edit, not the text: an edit whose id is empty still
    // reaches required(). The id is not trimmed here, unlike the name and the description.
    if (formulaId)
        b.required(QStringLiteral("formulaId"), *formulaId);
    b.session(f.session, {K::CompanyId, K::UnitId});
    return b.build();
}

// Passes itself as the fields and a null id, which leaves "formulaId" out of the form.
struct RefCreateFormulaRequestModel : CreateFormulaRequestModel
{
    FormMap getMapData() const { return generalBuild(*this, "CreateFormulaRequestModel", "createFormula", nullptr); }
};

// Passes the address of its own id, which stays valid because the form is finished before the call
// returns.
struct RefEditFormulaRequestModel : EditFormulaRequestModel
{
    FormMap getMapData() const { return generalBuild(*this, "EditFormulaRequestModel", "editFormula", &formulaId); }
};

// Works the other way round from generalTrimmed(): it copies everything first and then trims the
// listed texts. Starting from an empty struct would lose the weft rows, as the loop handles single
// texts only.
MultipleFormulaInputs multipleTrimmed(const MultipleFormulaInputs &in)
{
    MultipleFormulaInputs t = in; // the rows stay as typed
    for (const MultipleFormulaInputs::Field &f : MultipleFormulaInputs::fields())
        t.*f.text = (in.*f.text).trimmed();
    return t;
}

// The expected create or edit form of a multiple formula. Both share one function, with a branch
// at each place where their keys, order or checks part. The id is read for an edit only; the
// create passes an empty one.
core::FormMap multipleBuild(const MultipleFormulaRequestFields &f, bool edit, const QString &formulaId)
{
    const MultipleFormulaInputs in = multipleTrimmed(f.inputs);
    // The pick on machine is a result here, not an input as in the general formula, so it is sent
    // through sent().
    const MultipleFormulaResult r = MultipleFormulaChain::compute(in);
    // One text per weft row, in row order, since toJson() receives it beside the rows. Whether an
    // amount can be sent is read from row_amounts, its text from row_amounts_sent at the same
    // index.
    QStringList amounts;
    for (int i = 0; i < r.row_amounts.size(); ++i)
        amounts.append(r.row_amounts.at(i).isFinite() ? r.row_amounts_sent.at(i) : QString());
    // One missing amount holds back the rows as a whole: with the texts {"12", ""} this is false
    // and "jsonWeftData" gets an empty value. Qt treats a null and an empty string as equal, so an
    // empty text counts as missing too. Without rows the list is empty and this is true.
    const bool rowsSendable = !amounts.contains(QString());

    // The model names put their words in a different order, "EditMultipleFormula" against
    // "CreateFormulaMultiple", so one cannot be derived from the other by swapping the verb.
    core::FormBuilder b{
        QString::fromLatin1(edit ? "EditMultipleFormulaRequestModel" : "CreateFormulaMultipleRequestModel")};
    b.session(f.session, {K::DeviceType, K::DeviceId, K::AppVersion})
        .add(QStringLiteral("option"), QString::fromLatin1(edit ? "editFormulaMultiple" : "createFormulaMultiple"))
        .session(f.session, {K::UserId, K::SessionToken})
        .add(QStringLiteral("description"), f.description.trimmed())
        .required(QStringLiteral("name"), f.name.trimmed())
        .required(QStringLiteral("machine_rpm"), in.machine_rpm)
        .required(QStringLiteral("running_rpm"), in.running_rpm)
        .required(QStringLiteral("mpd_pick"), sent(r.mpd_pick))
        .required(QStringLiteral("pick_on_machine"), sent(r.pick_on_machine))
        .required(QStringLiteral("per_day_mt_production"), sent(r.per_day_mt_production))
        .required(QStringLiteral("efficiency"), in.efficiency)
        .required(QStringLiteral("output_production"), sent(r.output_production))
        .required(QStringLiteral("warp_wt_end"), in.warp_wt_end)
        .required(QStringLiteral("warp_wt_denier"), in.warp_wt_denier);
    // The edit sends the warp weight before the wastage, and no weft pick.
    if (edit) {
        b.required(QStringLiteral("warp_wt"), sent(r.warp_wt))
            .required(QStringLiteral("warp_wastage"), in.warp_wastage);
    } else {
        b.required(QStringLiteral("warp_wastage"), in.warp_wastage)
            .required(QStringLiteral("warp_wt"), sent(r.warp_wt))
            .required(QStringLiteral("weft_pick"), sent(r.pick_on_machine));
    }
    // The edit's "weft_wt" carries the pick on machine, the create's the weft weight.
    b.required(QStringLiteral("weft_wt"), sent(edit ? r.pick_on_machine : r.weft_wt))
        .required(QStringLiteral("total_wt"), sent(r.total_wt))
        .required(QStringLiteral("warp_yarn_rate"), in.warp_yarn_rate)
        .required(QStringLiteral("warp_amount"), sent(r.warp_amount))
        .required(QStringLiteral("warping_charges"), in.warping_charges)
        .required(QStringLiteral("warping_charges_amount"), sent(r.warping_charges_amount))
        .required(QStringLiteral("pick_charges_in_percent"), in.pick_charges_in_percent)
        .required(QStringLiteral("construction_charges"), sent(r.construction_charges))
        .required(QStringLiteral("sub_total"), sent(r.sub_total));
    // The edit hands the expected profit to add(), the create to required(). Both rows of the
    // table list this input among the fields to be emptied, so the difference is exercised.
    if (edit)
        b.add(QStringLiteral("expected_profit"), in.expected_profit);
    else
        b.required(QStringLiteral("expected_profit"), in.expected_profit);
    b.required(QStringLiteral("profit_amount"), sent(r.profit_amount));
    // The create has the sale rate right after the profit amount; the edit has it only after the
    // longitude.
    if (!edit)
        b.required(QStringLiteral("sale_rate"), sent(r.sale_rate));
    b.add(QStringLiteral("latitude"), QStringLiteral("4343543543"))
        .add(QStringLiteral("longitude"), QStringLiteral("56754634"));
    // The tails differ in order. The edit ends with sale rate, weft rows, formula id, company and
    // unit; the create puts the company before the weft rows and the unit after them, and has no
    // id.
    if (edit)
        b.required(QStringLiteral("sale_rate"), sent(r.sale_rate))
            .required(QStringLiteral("jsonWeftData"), rowsSendable ? toJson(in.rows, amounts) : QString())
            .required(QStringLiteral("formulaId"), formulaId)
            .session(f.session, {K::CompanyId, K::UnitId});
    else
        b.session(f.session, {K::CompanyId})
            .required(QStringLiteral("jsonWeftData"), rowsSendable ? toJson(in.rows, amounts) : QString())
            .session(f.session, {K::UnitId});
    return b.build();
}

// Takes the create branches throughout; the empty id is never read there.
struct RefCreateFormulaMultipleRequestModel : CreateFormulaMultipleRequestModel
{
    FormMap getMapData() const { return multipleBuild(*this, false, {}); }
};

// Takes the edit branches and hands its own id over untrimmed.
struct RefEditMultipleFormulaRequestModel : EditMultipleFormulaRequestModel
{
    FormMap getMapData() const { return multipleBuild(*this, true, formulaId); }
};

// The reference for fetching a single multiple formula. It bears the same model name as the
// Multiple listing form and is told apart by its option and by the id in place of page and search
// text.
struct RefGetMultipleFormulaDetailsRequestModel : GetMultipleFormulaDetailsRequestModel
{
    FormMap getMapData() const
    {
        core::FormBuilder b{QStringLiteral("GetMultipleFormulaRequestModel")};
        // appVersion is written by hand between two session calls because it takes the extra
        // "_appVersion" argument; company, formula id and unit then follow in that order.
        b.add(QStringLiteral("option"), QStringLiteral("getMultipleFormulaDetails"))
            .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
            .required(QStringLiteral("appVersion"), session.appVersion, QStringLiteral("_appVersion"))
            .session(session, {K::CompanyId})
            .required(QStringLiteral("formulaId"), formulaId)
            .session(session, {K::UnitId});
        return b.build();
    }
};

// An entered figure of a formula model, to be emptied.
template <class Model, class Inputs>
testsupport::OwnField<Model> input(QString Inputs::*field)
{
    // Two steps lead to the text: from the model to its inputs, then from the inputs to the field.
    // &Model::inputs has the type of the class that declares the member, so the cast makes it a
    // pointer into Model even where inputs is inherited.
    return {static_cast<Inputs Model::*>(&Model::inputs), field};
}

// Fills a create or edit model with a full set of general inputs. Some texts have spaces in front
// or behind, so that a form that forgets to trim differs from the reference. An edit still needs
// its formulaId from the caller.
template <class Model>
Model withGeneralInputs(Model m)
{
    m.session = testsupport::distinctSession();
    m.name = QStringLiteral("  Cotton 60 ");
    m.description = QStringLiteral("  plain weave ");
    GeneralFormulaInputs &in = m.inputs;
    in.machine_rpm = QStringLiteral("700");
    in.running_rpm = QStringLiteral(" 600");
    in.pick_on_machine = QStringLiteral("60 ");
    // Trimming removes white space only, so the expected form carries "80." with its point, not a
    // number written anew.
    in.efficiency = QStringLiteral("80.");
    in.warp_wt_end = QStringLiteral("4000");
    in.warp_wt_denier = QStringLiteral("150");
    in.warp_wastage = QStringLiteral("1.05");
    in.weft_wt_denier = QStringLiteral("100");
    in.weft_wt_width = QStringLiteral("50");
    in.weft_wastage = QStringLiteral("1.1");
    in.warp_yarn_rate = QStringLiteral("250");
    in.weft_yarn_rate = QStringLiteral("300");
    in.warping_charges = QStringLiteral("20");
    in.pick_charges_in_percent = QStringLiteral("0.02");
    in.expected_profit = QStringLiteral("5");
    return m;
}

// The counterpart for multiple formulas. It sets no pick on machine, since the chain computes
// that, and gives two weft rows instead of single weft inputs.
template <class Model>
Model withMultipleInputs(Model m)
{
    m.session = testsupport::distinctSession();
    m.name = QStringLiteral(" Blend ");
    m.description = QStringLiteral(" two wefts ");
    MultipleFormulaInputs &in = m.inputs;
    in.machine_rpm = QStringLiteral(" 120 ");
    in.running_rpm = QStringLiteral("100");
    in.efficiency = QStringLiteral("90");
    in.warp_wt_end = QStringLiteral("2400");
    in.warp_wt_denier = QStringLiteral("150");
    in.warp_wastage = QStringLiteral("1.05");
    in.warp_yarn_rate = QStringLiteral("250");
    in.warping_charges = QStringLiteral("10");
    in.pick_charges_in_percent = QStringLiteral("0.5");
    in.expected_profit = QStringLiteral("2");
    // The first row keeps its space in "40 ": multipleTrimmed() leaves rows alone, so toJson()
    // sees the text as typed.
    in.rows = {{"40 ", "150", "50", "1.05", "200"}, {"20", "300", "50", "1.05", "180"}};
    return m;
}

} // namespace

class tst_FormulaForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this before sameForms() because of the matching name with "_data" at the end;
    // the two must be renamed together.
    void sameForms_data()
    {
        using testsupport::sameForms;
        // The column holds a callable, which lets rows for unrelated model types share one table.
        // Its name and type must match the QFETCH in sameForms().
        QTest::addColumn<testsupport::FormCheck>("check");
        const Session s = testsupport::distinctSession();
        const QList<QPair<const char *, FormulaKind>> kinds{{"general", FormulaKind::General},
                                                            {"multiple", FormulaKind::Multiple},
                                                            {"warping", FormulaKind::Warping},
                                                            {"unit warping", FormulaKind::UnitWarping}};
        // Three rows per kind, twelve in all, named like "pdf unit warping".
        for (const auto &[name, kind] : kinds) {
            // The second argument names the own text fields to be emptied. The page is a number
            // and the kind an enumerator, so neither is listed.
            QTest::addRow("list %s", name)
                << sameForms<RefListForm>(ListForm{s, kind, 2, QStringLiteral(" srch ")}, {&ListForm::searchText});
            QTest::addRow("delete %s", name)
                << sameForms<RefDeleteForm>(DeleteForm{s, kind, QStringLiteral(" id1 ")}, {&DeleteForm::id});
            QTest::addRow("pdf %s", name)
                << sameForms<RefPdfForm>(PdfForm{{s, kind, QStringLiteral(" id2 ")}}, {&PdfForm::id});
        }
        {
            using M = CreateFormulaRequestModel;
            using I = GeneralFormulaInputs;
            // Fixes the two types once, so that the list below needs only the member of the
            // inputs.
            const auto in = input<M, I>;
            QTest::newRow("createFormula") << sameForms<RefCreateFormulaRequestModel>(
                withGeneralInputs(M{}),
                {&M::name, &M::description, in(&I::machine_rpm), in(&I::running_rpm), in(&I::pick_on_machine),
                 in(&I::efficiency), in(&I::warp_wt_end), in(&I::warp_wt_denier), in(&I::warp_wastage),
                 in(&I::weft_wt_denier), in(&I::weft_wt_width), in(&I::weft_wastage), in(&I::warp_yarn_rate),
                 in(&I::weft_yarn_rate), in(&I::warping_charges), in(&I::pick_charges_in_percent),
                 in(&I::expected_profit)});
        }
        {
            using M = EditFormulaRequestModel;
            using I = GeneralFormulaInputs;
            const auto in = input<M, I>;
            M m = withGeneralInputs(M{});
            // The spaces stay in the expected id, because generalBuild() does not trim it.
            m.formulaId = QStringLiteral(" f9 ");
            QTest::newRow("editFormula") << sameForms<RefEditFormulaRequestModel>(
                m,
                {&M::name, &M::description, &M::formulaId, in(&I::machine_rpm), in(&I::running_rpm),
                 in(&I::pick_on_machine), in(&I::efficiency), in(&I::warp_wt_end), in(&I::warp_wt_denier),
                 in(&I::warp_wastage), in(&I::weft_wt_denier), in(&I::weft_wt_width), in(&I::weft_wastage),
                 in(&I::warp_yarn_rate), in(&I::weft_yarn_rate), in(&I::warping_charges),
                 in(&I::pick_charges_in_percent), in(&I::expected_profit)});
        }
        {
            using M = CreateFormulaMultipleRequestModel;
            using I = MultipleFormulaInputs;
            // The list below leaves out the weft rows, as input() reaches single texts only.
            const auto in = input<M, I>;
            QTest::newRow("createFormulaMultiple") << sameForms<RefCreateFormulaMultipleRequestModel>(
                withMultipleInputs(M{}),
                {&M::name, &M::description, in(&I::machine_rpm), in(&I::running_rpm), in(&I::efficiency),
                 in(&I::warp_wt_end), in(&I::warp_wt_denier), in(&I::warp_wastage), in(&I::warp_yarn_rate),
                 in(&I::warping_charges), in(&I::pick_charges_in_percent), in(&I::expected_profit)});
        }
        {
            using M = EditMultipleFormulaRequestModel;
            using I = MultipleFormulaInputs;
            const auto in = input<M, I>;
            M m = withMultipleInputs(M{});
            m.formulaId = QStringLiteral(" f8 ");
            QTest::newRow("editFormulaMultiple") << sameForms<RefEditMultipleFormulaRequestModel>(
                m,
                {&M::name, &M::description, &M::formulaId, in(&I::machine_rpm), in(&I::running_rpm), in(&I::efficiency),
                 in(&I::warp_wt_end), in(&I::warp_wt_denier), in(&I::warp_wastage), in(&I::warp_yarn_rate),
                 in(&I::warping_charges), in(&I::pick_charges_in_percent), in(&I::expected_profit)});
            // Adds a third row with nothing entered, which covers an unfinished row that the
            // emptied fields above cannot produce. No own fields are passed, since the row before
            // has been through them with the same values.
            M emptyRow = m;
            emptyRow.inputs.rows.append(WeftRow{});
            QTest::newRow("editFormulaMultiple, a row left empty")
                << sameForms<RefEditMultipleFormulaRequestModel>(emptyRow);
        }
        QTest::newRow("getMultipleFormulaDetails") << sameForms<RefGetMultipleFormulaDetailsRequestModel>(
            GetMultipleFormulaDetailsRequestModel{s, QStringLiteral(" f7 ")},
            {&GetMultipleFormulaDetailsRequestModel::formulaId});
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // The comparison happens here, not while the table is built. An empty text means the forms
        // agree; otherwise the text becomes the failure message.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Starts a core application without a GUI, which is enough as the forms need no widgets. The moc
// include after it is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_FormulaForms)
#include "tst_FormulaForms.moc"
