/*
 * Lays out the multiple-yarn formula's form and keeps its figures in step with the typed texts. A
 * table of lines describes the screen, and each refresh reads the inputs, runs the whole chain and
 * writes the figures into the form and the weft rows' editor. A save takes the texts afresh,
 * passes the shared checks and goes out as a create or an edit request. The details reply fills
 * the form through fillStored. The variant's edit flag picks the differing texts and layout.
 */
#include "formula/MultipleFormulaForm.h"

#include "core/ui/pages/CostingFields.h"
#include "core/ui/pages/FormulaFrame.h"
#include "core/ui/fields/WeftRowsEditor.h"
#include "formula/MultipleFormulaModels.h"

namespace formula {

namespace {

using core::ui::parts::costingField;
using core::ui::parts::FieldRow;

// The form's fields but for the shared ones as they stand: Name keeps a fifth of the window free
// under it when it takes the focus, WARP WT END 30 %.
constexpr FieldRow multipleFields[] = {
    costingField("name").room(0.20),
    costingField("warp_wt_end").room(0.30),
};

using namespace core::ui::layout;
// The key of each figure here is the one refresh() lists its text under. A figure added to this
// table needs an entry there too, or nothing in refresh() gives it a text.
constexpr core::ui::FormLine lines[] = {
    line(input("name")),
    line(input("machine_rpm"), input("running_rpm")),
    line(figure("mpd_pick", "MPD Pick")),
    line(figure("pick_on_machine", "Pick On Machine"), figure("per_day_mt_production", "Per Day Mt. Prod.")),
    line(input("efficiency"), figure("output_production", "Output Production")),
    section("WARP Info"),
    line(input("warp_wt_end"), input("warp_wt_denier")),
    line(input("warp_wastage"), figure("warp_wt", "WARP WT")),
    section("WEFT Info"),
    line(piece(weftRows)),
    line(figure("total_wt", "Total WT")),
    section("WEFT Yarn Rates"),
    line(piece(weftRates)),
    line(input("warp_yarn_rate"), figure("warp_amount", "WARP Amount")),
    line(input("warping_charges"), figure("warping_charges_amount", "Warping Charges Amt.")),
    line(input("pick_charges_in_percent"), figure("construction_charges", "Construction Charges")),
    line(figure("sub_total", "Sub Total")),
    line(input("expected_profit"), figure("profit_amount", "Profit Amount")),
    line(figure("sale_rate", "Sale Rate")),
};

} // namespace

const MultipleFormulaVariant &MultipleFormulaVariant::create()
{
    // The form keeps a reference to its variant, so the variant has to outlive the form. A
    // function static does, and it is built on the first call.
    static const MultipleFormulaVariant v{
        {false, "MultipleFormulaActivity", "saveMultiple", "Multiple Yarn Machine", "SAVE"}};
    return v;
}

const MultipleFormulaVariant &MultipleFormulaVariant::update()
{
    static const MultipleFormulaVariant v{
        {true, "EditMultipleCostActivity", "updateMultiple", "Edit Multiple Yarn Machine", "Update"}};
    return v;
}

MultipleFormulaForm::MultipleFormulaForm(const MultipleFormulaVariant &variant, QString formulaId,
                                         const core::Permissions &rights, QWidget *parent)
    : core::ui::FormulaScreen(variant, rights, parent)
    , m_variant(variant)
    , m_formulaId(std::move(formulaId))
{
    // The order counts: the frame gives the column to lay out in, the weft editor is added before
    // layOut() places its two pieces from the table, and refresh() comes last because it writes
    // into both the editor and the figures.
    const core::ui::parts::ScreenFrame frame = buildFrame();
    // Enter in a weft cell only ends the typing there; elsewhere on the form it saves.
    addWeftRows(numberFilter(variant.edit), 1, core::ui::WeftRowsEditor::CellEnter::DropsFocus);
    layOut(frame.column, multipleFields, lines, !variant.edit);
    // The loader follows the shared flag and covers the form and the save bar.
    addLoader(frame.body, true);

    installSaveKeys();
    refresh();
}

MultipleFormulaForm::~MultipleFormulaForm() = default;

MultipleFormulaInputs MultipleFormulaForm::inputs() const
{
    return typedInputs<MultipleFormulaInputs>();
}

void MultipleFormulaForm::refresh()
{
    const bool edit = m_variant.edit;
    const MultipleFormulaResult r = MultipleFormulaChain::compute(inputs());
    // The texts shown are not always those saved: Total WT shows total_wt_shown with 10 decimals,
    // while the save sends total_wt with 8. The shown...() calls likewise change the display and
    // leave the figure as it is.
    const QList<std::pair<const char *, QString>> shown{
        {"mpd_pick", r.mpd_pick.text},
        {"pick_on_machine", r.shownPickOnMachine(edit)},
        {"per_day_mt_production", r.shownPerDay()},
        {"output_production", r.shownOutput(edit)},
        {"warp_wt", r.warp_wt.text},
        {"total_wt", r.total_wt_shown.text},
        {"warp_amount", r.warp_amount.text},
        {"warping_charges_amount", r.warping_charges_amount.text},
        {"construction_charges", r.construction_charges.text},
        {"sub_total", r.sub_total.text},
        {"profit_amount", r.profit_amount.text},
        {"sale_rate", r.sale_rate.text},
    };
    showFigures(shown);
    QStringList weights, amounts;
    for (const core::Figure &f : r.row_weights)
        weights.append(f.text);
    for (const core::Figure &f : r.row_amounts)
        amounts.append(f.text);
    // The two lists run parallel to the weft rows, so the text at index 2 belongs to the third
    // row. The totals go separately and are not the last items of the lists.
    m_weft->showFigures(weights, r.weight_total.text, amounts, r.amount_total.text);
    showFieldStates();
}

void MultipleFormulaForm::sendDataToServer()
{
    // The gate comes before the inputs are read, so a second Enter or click during a running
    // request ends here.
    if (!enterSave())
        return;

    // One snapshot of the texts: the checks, the figures and the request all come from it.
    const MultipleFormulaInputs in = inputs();
    const MultipleFormulaResult r = MultipleFormulaChain::compute(in);
    // A figure that is infinite or NaN is traced back to the inputs behind it, for instance a
    // divisor that is 0. weftCause tells the shared check which name in that list means the weft
    // rows and not a field.
    if (!passesSave(r.nonFiniteFields(), MultipleFormulaResult::weftCause))
        return;
    // Of the two request types only the edit has a formulaId, so the member pointer tells the
    // shared code where to put m_formulaId.
    sendFormula<CreateFormulaMultipleRequestModel, CreateFormulaMultipleResponseModel, EditMultipleFormulaRequestModel,
                EditMultipleFormulaResponseModel>(in, &EditMultipleFormulaRequestModel::formulaId, m_formulaId);
}

// The constructor does not load anything; the edit screen has to call this itself once the form is
// built. The session is read from the preferences at the time of the call.
void MultipleFormulaForm::callGetMultipleFormulaDetailsApiFunction()
{
    GetMultipleFormulaDetailsRequestModel model;
    model.session = core::Session::fromPreferences();
    model.formulaId = m_formulaId;
    loadStored<GetMultipleFormulaDetailsResponseModel>(
        model.getMapData(),
        [this](const GetMultipleFormulaDetailsResponseModel &m) { fillStored(m.heads, m.weftRows); });
}

} // namespace formula
