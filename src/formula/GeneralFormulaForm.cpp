#include "formula/GeneralFormulaForm.h"

#include "core/ui/fields/InputCell.h"
#include "core/ui/pages/CostingFields.h"
#include "core/ui/pages/FormulaFrame.h"
#include "core/ui/pages/FormulaCells.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "formula/GeneralFormulaChain.h"
#include "formula/GeneralFormulaModels.h"
#include "formula/GetHomeArrData.h"

#include <QLineEdit>

namespace formula {

namespace {

using core::ui::parts::Check;
using core::ui::parts::costingField;
using core::ui::parts::FieldRow;
using core::ui::parts::Rule;

// The form's fields but for the shared ones as they stand. Name keeps a fifth of the window free
// under it when it takes the focus, WARP WT END 30 %; typing a trailing point in the efficiency
// marks it on the edit screen only.
constexpr FieldRow generalFields[] = {
    costingField("name").room(0.20),
    FieldRow{"pick_on_machine", "Pick On Machine", Rule::Number, Check::Complete, "Enter pick on machine",
             "Enter valid pick on machine "}
        .invalidOnEdit("Enter valid pick on machine"),
    costingField("efficiency").noPointCheckOnCreate(),
    costingField("warp_wt_end").room(0.30),
    {"weft_wt_denier", "WEFT WT Denier", Rule::Number, Check::Complete, "Enter weft wt denier",
     "Enter valid weft wt denier"},
    {"weft_wt_width", "WEFT WT Width", Rule::Number, Check::Complete, "Enter weft wt width",
     "Enter valid weft wt width"},
    FieldRow{"weft_wastage", "WEFT Wastage %", Rule::Percent, Check::Complete, "Enter weft wastage",
             "Enter valid weft wastage"}
        .invalidOnEdit("Enter valid Weft Wastage"),
    {"weft_yarn_rate", "WEFT YARN RATE", Rule::Number, Check::Complete, "Enter weft yarn rate",
     "Enter valid weft yarn rate"},
};

// The weft pick is a copy of the pick on machine (pieceCell). The edit screen works the weft
// weight out and sends it, but shows it only inside the total, and takes half the row for the
// sale rate.
using namespace core::ui::layout;
constexpr core::ui::FormLine lines[] = {
    line(input("name")),
    line(input("machine_rpm"), input("running_rpm")),
    line(figure("mpd_pick", "MPD Pick", "MPD PICK")),
    line(input("pick_on_machine"), figure("per_day_mt_production", "Per Day Mt. Prod.")),
    line(input("efficiency"), figure("output_production", "Output Production")),
    section("WARP Info"),
    line(input("warp_wt_end"), input("warp_wt_denier")),
    line(input("warp_wastage", nullptr, "WARP Wastage %"), figure("warp_wt", "WARP WT")),
    section("WEFT Info"),
    line(piece("weft_pick"), input("weft_wt_denier", nullptr, "WEFT WT DENIER")),
    line(input("weft_wt_width"), input("weft_wastage")),
    {.left = figure("weft_wt", "WEFT WT"), .hiddenOnEdit = true},
    line(figure("total_wt", "Total WT")),
    section("WEFT Yarn Rate and Others"),
    line(input("warp_yarn_rate", nullptr, "Warp Yarn Rate"), figure("warp_amount", "WARP Amount", "Warp Amount")),
    line(input("weft_yarn_rate", nullptr, "WEFT Yarn Rate"), figure("weft_amount", "WEFT Amount")),
    line(input("warping_charges"), figure("warping_charges_amount", "Warping Charges Amt.")),
    line(input("pick_charges_in_percent"), figure("construction_charges", "Construction Charges")),
    line(figure("efficiency_with_construction_charges", "Efficiency With Construction Charges",
                "Efficiency with Construction Charges")),
    line(figure("sub_total", "Sub Total")),
    line(input("expected_profit"), figure("profit_amount", "Profit Amount", "PROFIT AMOUNT: ")),
    {.left = figure("sale_rate", "Sale Rate"), .halfOnEdit = true},
};

} // namespace

const GeneralFormulaVariant &GeneralFormulaVariant::create()
{
    static const GeneralFormulaVariant v{{false, "CreateFormulaActivity", "saveGeneral", "General Machine", "SAVE"},
                                         "0.00000"};
    return v;
}

const GeneralFormulaVariant &GeneralFormulaVariant::update()
{
    static const GeneralFormulaVariant v{{true, "UpdateFormulaActivity", "update", "Edit General Machine", "Update"},
                                         "Enter Value"};
    return v;
}

GeneralFormulaForm::GeneralFormulaForm(const GeneralFormulaVariant &variant, QString formulaId,
                                       const core::Permissions &rights, QWidget *parent)
    : FormulaScreen(variant, rights, parent)
    , m_variant(variant)
    , m_formulaId(std::move(formulaId))
{
    const core::ui::parts::ScreenFrame frame = buildFrame({.close = true, .save = true});
    // Both screens take numbers of two decimals; the create screen's description refuses line breaks.
    setTwoDecimalsOnly();
    layOut(frame.column, generalFields, lines, !variant.edit);
    // The edit screen shows its own loader while its save is out.
    if (variant.edit)
        m_loader = addLoader(frame.body, false);

    installSaveKeys();
    refresh();
}

GeneralFormulaForm::~GeneralFormulaForm() = default;

GeneralFormulaInputs GeneralFormulaForm::inputs() const
{
    return typedInputs<GeneralFormulaInputs>();
}

GeneralFormulaResult GeneralFormulaForm::result() const
{
    return GeneralFormulaChain::compute(inputs());
}

void GeneralFormulaForm::refresh()
{
    const GeneralFormulaResult r = result();
    showFigures({
        {"mpd_pick", r.mpd_pick.text},
        {"per_day_mt_production", r.per_day_mt_production.text},
        {"output_production", r.output_production.text},
        {"warp_wt", r.warp_wt.text},
        {"weft_wt", r.weft_wt.text},
        {"total_wt", r.total_wt.text},
        {"warp_amount", r.warp_amount.text},
        {"weft_amount", r.weft_amount.text},
        {"warping_charges_amount", r.warping_charges_amount.text},
        {"construction_charges", r.construction_charges.text},
        {"efficiency_with_construction_charges", r.efficiency_with_construction_charges.text},
        {"sub_total", r.sub_total.text},
        {"profit_amount", r.profit_amount.text},
        {"sale_rate", r.sale_rate.text},
    });
    // The copy of the pick is laid out again only when the pick changed.
    const QString pick = field(QStringLiteral("pick_on_machine"))->edit()->text();
    if (m_weftPick->text() != pick)
        m_weftPick->setText(pick);
    showFieldStates();
}

void GeneralFormulaForm::sendDataToServer()
{
    if (!enterSave())
        return;

    // One snapshot of the texts: the checks, the figures and the request all come from it.
    const GeneralFormulaInputs in = inputs();
    const GeneralFormulaResult r = GeneralFormulaChain::compute(in);
    // Every cause of a figure that is not finite is a field of the form.
    if (!endChecks(markFailures(r.nonFiniteFields(), QString(), nullptr)))
        return;

    // A failed edit opens the error screen, as a failed create does; the entries stay.
    sendFormula<CreateFormulaRequestModel, CreateFormulaResponseModel, EditFormulaRequestModel,
                EditFormulaResponseModel>(in, &EditFormulaRequestModel::formulaId, m_formulaId,
                                          [this](bool on) { m_loader->setLoading(on); });
}

void GeneralFormulaForm::fill(const GetHomeArrData &row)
{
    using R = GetHomeArrData;
    // The pick on machine takes the stored weft pick: the form keeps one text for both.
    static constexpr core::ui::StoredField<R> own[] = {{"pick_on_machine", &R::weft_pick},
                                                       {"weft_wt_denier", &R::weft_wt_denier},
                                                       {"weft_wt_width", &R::weft_wt_width},
                                                       {"weft_wastage", &R::weft_wastage},
                                                       {"weft_yarn_rate", &R::weft_yarn_rate}};
    fillFields<R>(row, core::ui::storedCostingFields<R>);
    fillFields<R>(row, own);
    m_description->fill(row.description);
    refresh();
}

QWidget *GeneralFormulaForm::pieceCell(const char *)
{
    QWidget *cell = core::ui::parts::figureCell(
        QStringLiteral("weft_pick"), m_variant.edit ? QStringLiteral("WEFT PICK") : QStringLiteral("WEFT Pick"),
        &m_weftPick);
    m_weftPick->setPlaceholderText(QString::fromLatin1(m_variant.weftPickHint));
    // The create screen writes its copy of the pick in full black.
    if (!m_variant.edit)
        core::ui::parts::setFigureInk(m_weftPick);
    return cell;
}

} // namespace formula
