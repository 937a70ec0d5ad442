/*
 * Shows a rapier formula as a form whose figures are worked out from the typed texts, and saves it
 * as a new or a changed formula. Both screens use this class and are told apart by the variant, id
 * and rights given to the constructor. refresh and sendDataToServer each take the texts through
 * inputs and hand them to RapierCostChain::compute; the first formats the result for display, the
 * second uses it to decide whether the save may go out. The tables tie keys to fields, places and
 * stored values, so a key must be spelt alike in all of them.
 */
#include "rapier/RapierFormulaForm.h"

#include "core/ui/fields/InputCell.h"
#include "core/ui/pages/CostingFields.h"
#include "core/ui/pages/FormulaFrame.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/fields/WeftRowsEditor.h"
#include "rapier/RapierModels.h"
#include <QScrollArea>

namespace rapier {

namespace {

using core::ui::parts::Check;
using core::ui::parts::costingField;
using core::ui::parts::FieldRow;
using core::ui::parts::Rule;

// The form's fields but for the shared ones as they stand. WARP Wastage %, WARP Yarn Rate and
// Item Cut change their marks on the edit screen only as the user types.
constexpr FieldRow rapierFields[] = {
    costingField("efficiency").checked(Check::Complete),
    costingField("warp_wt_end").labelled("WARP WT End"),
    costingField("warp_wt_denier").labelled("WARP WT Denier"),
    {"warp_panna", "Panna", Rule::Number, Check::Complete, "Enter panna", "Enter valid panna"},
    costingField("warp_wastage").labelled("WARP Wastage %").noEditListener(),
    costingField("warp_yarn_rate").noEditListener(),
    {"cut", "Item Cut", Rule::Number, Check::Complete, "Enter item cut", "Enter valid cut", false},
};

// The warp ends and denier fields and the warp amount are labelled apart on the two screens.
using namespace core::ui::layout;
// The lines stand in the order they appear on the form. The name in each figure() has to match a
// key that refresh passes to showFigures, and the name in each input() has to match a field's key.
constexpr core::ui::FormLine lines[] = {
    line(input("name")),
    line(input("machine_rpm"), input("running_rpm")),
    line(figure("mpd_pick", "MPD Pick")),
    line(figure("average_pick", "Average Pick"), figure("per_day_mt_production", "Per Day Mt. Prod.")),
    line(input("efficiency"), figure("output_production", "Output Production")),
    section("WARP Info"),
    line(input("warp_wt_end", nullptr, "Warp WT End"), input("warp_wt_denier", nullptr, "Warp WT Denier")),
    half(input("warp_panna")),
    line(input("warp_wastage"), figure("warp_wt", "WARP WT")),
    section("WEFT Info"),
    line(piece(weftRows)),
    line(input("warp_yarn_rate"), figure("warp_amount", "WARP Amount", "Warp Amount")),
    line(piece(weftRates)),
    line(input("warping_charges"), figure("warping_charges_amount", "Warping Charges Amt.")),
    line(input("pick_charges_in_percent"), figure("construction_charges", "Construction Charges")),
    line(figure("sub_total", "Sub Total")),
    line(input("cut"), figure("saree_rate", "Saree Rate")),
    line(figure("total_saree", "Total Saree")),
    line(input("expected_profit"), figure("profit_amount", "Sale Rate")),
};

// The form's own fields a stored formula's head fills.
using Head = GetRapierDetailsArrData;
// Another field of the form's own needs a row here as well, or opening a stored formula would
// leave it empty.
constexpr core::ui::StoredField<Head> storedFields[] = {
    {"warp_panna", &Head::warp_panna},
    {"cut", &Head::cut},
};

using core::Figure;

} // namespace

const RapierFormulaVariant &RapierFormulaVariant::create()
{
    // The last number is the count of weft rows the form starts with, one here and none on the
    // edit screen. The four before it are the decimals of figures that the two screens round
    // differently.
    static const RapierFormulaVariant v{
        {false, "RapierCostFormulaActivity", "saveRapier", "Rapier Formula", "SAVE"}, 8, 10, 7, 7, 1};
    return v;
}

const RapierFormulaVariant &RapierFormulaVariant::update()
{
    static const RapierFormulaVariant v{
        {true, "EditRapierFormulaActivity", "updateRapier", "Edit Rapier", "Update"}, 10, 9, 8, 6, 0};
    return v;
}

// Only builds the form. The stored texts are not asked for here: the edit screen does that itself
// with a queued call after this constructor has run.
RapierFormulaForm::RapierFormulaForm(const RapierFormulaVariant &variant, QString rapierId,
                                     const core::Permissions &rights, QWidget *parent)
    : FormulaScreen(variant, rights, parent)
    , m_variant(variant)
    , m_rapierId(std::move(rapierId))
{
    const core::ui::parts::ScreenFrame frame = buildFrame({.save = true});
    // The rapier forms stand on white, under their fields and around them: the screen and the
    // scrolled form, which would otherwise show the page's grey.
    core::ui::setGround(this, core::ui::Ground::Surface);
    core::ui::setGround(frame.scroll->widget(), core::ui::Ground::Surface);

    // The rows have to exist before the connection below, which uses m_weft, and before the
    // layout, which gives them their place among the lines.
    addWeftRows(numberFilter(variant.edit), variant.startRows);
    connect(m_weft, &core::ui::WeftRowsEditor::trailingPoint, this,
            [this] { notify(QStringLiteral("Please enter a value after decimal point")); });
    layOut(frame.column, rapierFields, lines, true);

    // The loader follows the shared flag: over the whole create screen, under the edit
    // screen's title bar.
    addLoader(variant.edit ? frame.body : static_cast<QWidget *>(this), true);
    core::ui::addQuickActions(this, QString());

    installSaveKeys();
    // Comes last because it writes to the weft rows and to the figures laid out above. On the
    // still empty create form it already shows "0.0" for the per-day production, since 0 / 0 gives
    // NaN.
    refresh();
}

RapierFormulaForm::~RapierFormulaForm() = default;

RapierInputs RapierFormulaForm::inputs() const
{
    return typedInputs<RapierInputs>();
}

// Works out every figure anew from the texts instead of updating single ones, so a change in one
// field reaches all the figures that depend on it.
void RapierFormulaForm::refresh()
{
    const bool edit = m_variant.edit;
    const RapierResult r = RapierCostChain::compute(inputs(), edit);
    auto fixed = [](const Figure &f, int decimals) { return Figure::fixedText(f.value, decimals); };
    // A value that is not finite comes back as the text "NaN" or "Infinity", which the comparisons
    // below rely on.
    QString perDay = fixed(r.per_day_mt_production, m_variant.perDayDecimals);
    QString output = fixed(r.output_production, 8);
    // The create screen shows "0.0" for a production it cannot work out.
    if (!edit && (perDay == QLatin1String("NaN") || perDay == QLatin1String("Infinity")))
        perDay = QStringLiteral("0.0");
    // Only the shown text is replaced. The save computes its own result, where the value is still
    // infinite and nonFiniteFields can name its cause.
    if (!edit && output == QLatin1String("Infinity"))
        output = QStringLiteral("0.0");
    // The key warp_wt receives warp_wt_shown, the weight divided by the panna; the weight meant
    // for sending, r.warp_wt, is not displayed.
    showFigures({
        {"mpd_pick", fixed(r.mpd_pick, 5)},
        {"average_pick", fixed(r.average_pick, 2)},
        {"per_day_mt_production", perDay},
        {"output_production", output},
        {"warp_wt", fixed(r.warp_wt_shown, 11)},
        {"warp_amount", fixed(r.warp_amount, 9)},
        {"warping_charges_amount", fixed(r.warping_charges_amount, m_variant.warpingAmountDecimals)},
        {"construction_charges", Figure::formatDouble(r.construction_charges.value)},
        {"sub_total", fixed(r.sub_total, m_variant.subTotalDecimals)},
        {"saree_rate", fixed(r.saree_rate, m_variant.sareeRateDecimals)},
        {"total_saree", fixed(r.total_saree, 8)},
        {"profit_amount", fixed(r.profit_amount, 6)},
    });
    // The texts follow the order of the weft rows, weights with 8 decimals and costs with 6, and
    // their totals use the same decimals.
    QStringList weights, costs;
    for (double w : r.row_weights)
        weights.append(Figure::fixedText(w, 8));
    for (double c : r.row_costs)
        costs.append(Figure::fixedText(c, 6));
    m_weft->showFigures(weights, Figure::fixedText(r.weight_total, 8), costs, Figure::fixedText(r.cost_total, 6));
    showFieldStates();
}

// Saves in stages: enterSave has to let it in, the result is computed afresh, trailing points are
// pointed out, and passesSave decides whether the request goes out. The figures on the screen are
// not read back, since they are already rounded for display.
void RapierFormulaForm::sendDataToServer()
{
    if (!enterSave())
        return;

    // The same copy of the texts is computed, checked and sent, so the request carries exactly
    // what was checked.
    const RapierInputs in = inputs();
    const RapierResult r = RapierCostChain::compute(in, m_variant.edit);
    // A trailing point in the last row, or in the first row's rate, is only pointed out.
    if (!in.rows.isEmpty()) {
        const WeftRow &last = in.rows.last();
        // The break keeps it to one notice: a pick of "12." and a denier of "40." bring one, not
        // two.
        for (const QString *t : {&last.pick, &last.denier, &last.width, &last.weft_item_total}) {
            if (t->endsWith(u'.')) {
                notify(QStringLiteral("Please enter a value after decimal point in WEFT Info"));
                break;
            }
        }
        // With a single row the first row is also the last, so both notices can appear in one
        // save.
        if (in.rows.first().weft_yarn_amount.endsWith(u'.'))
            notify(QStringLiteral("Please enter a value after decimal point in WEFT YARN RATE"));
    }
    // The list holds the inputs that make a sent quantity infinite or NaN, such as the cut when it
    // is 0; it is empty when all of them are finite.
    if (!passesSave(r.nonFiniteFields(), RapierResult::weftCause))
        return;
    // The create request and reply come first, the edit pair second. The id is set through a
    // member of the edit request; on the create screen m_rapierId is empty.
    sendFormula<CreateRapierRequestModel, CreateRapierResponseModel, EditRapierCostingRequestModel,
                EditRapierCostingResponseModel>(in, &EditRapierCostingRequestModel::rapierId, m_rapierId);
}

// Asks for the stored formula by m_rapierId and fills the form once the reply is there. Until then
// the edit screen shows empty fields.
void RapierFormulaForm::callGetRapierDetailsApiFunction()
{
    GetRapierDetailsRequestModel model;
    model.session = core::Session::fromPreferences();
    model.rapierId = m_rapierId;
    // The heads and yarn rates come from the reply; storedFields adds the panna and the cut, which
    // belong to this form.
    loadStored<GetRapierDetailsResponseModel>(model.getMapData(), [this](const GetRapierDetailsResponseModel &m) {
        fillStored(m.heads, m.yarnRates, storedFields);
    });
}

} // namespace rapier
