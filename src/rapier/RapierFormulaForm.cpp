#include "rapier/RapierFormulaForm.h"
#include "core/ui/Theme.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/text/InputFormatters.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/FormulaParts.h"
#include "core/ui/LoaderOverlay.h"
#include "core/ui/Snackbar.h"
#include "core/ui/SideDrawer.h"
#include "core/ui/WeftRowsEditor.h"
#include "rapier/RapierModels.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace rapier {

namespace {

using core::parts::Check;
using core::parts::Rule;

// WARP Wastage %, WARP Yarn Rate and Item Cut change their marks on the edit screen only as the
// user types.
constexpr core::parts::FieldRow inputRows[] = {
    {"name", "Name", Rule::Name, Check::Name, "Enter name", "Enter valid name"},
    {"machine_rpm", "Machine RPM", Rule::Number, Check::Complete, "Enter machine RPM", "Enter valid machine RPM"},
    {"running_rpm", "Running RPM", Rule::Number, Check::Complete, "Enter running RPM", "Enter valid running RPM"},
    {"efficiency", "Efficiency", Rule::Percent, Check::Complete, "Enter efficiency", "Enter valid efficiency"},
    {"warp_wt_end", "WARP WT End", Rule::Number, Check::Complete, "Enter warp wt end", "Enter valid warp wt end"},
    {"warp_wt_denier", "WARP WT Denier", Rule::Number, Check::Complete, "Enter warp wt denier", "Enter valid warp wt denier"},
    {"warp_panna", "Panna", Rule::Number, Check::Complete, "Enter panna", "Enter valid panna"},
    {"warp_wastage", "WARP Wastage %", Rule::Percent, Check::Complete, "Enter warp wastage",
     "Enter valid warp wastage", false},
    {"warp_yarn_rate", "WARP Yarn Rate", Rule::Number, Check::Complete, "Enter warp yarn rate",
     "Enter valid warp yarn rate", false},
    {"warping_charges", "Warping Charges", Rule::Number, Check::Complete, "Enter costing charges",
     "Enter valid costing charges"},
    {"pick_charges_in_percent", "Pick Chg 100%", Rule::Percent, Check::Complete, "Enter pick charges",
     "Enter valid pick charges"},
    {"cut", "Item Cut", Rule::Number, Check::Complete, "Enter item cut", "Enter valid cut", false},
    {"expected_profit", "Expected Profit", Rule::Number, Check::Complete, "Enter expected profit",
     "Enter valid expected profit"},
};

// The fields a stored formula's head fills.
using Head = GetRapierDetailsArrData;
constexpr core::StoredField<Head> storedFields[] = {
    {"name", &Head::name},
    {"machine_rpm", &Head::machine_rpm},
    {"running_rpm", &Head::running_rpm},
    {"efficiency", &Head::efficiency},
    {"warp_wt_end", &Head::warp_wt_end},
    {"warp_wt_denier", &Head::warp_wt_denier},
    {"warp_panna", &Head::warp_panna},
    {"warp_wastage", &Head::warp_wastage},
    {"warp_yarn_rate", &Head::warp_yarn_rate},
    {"warping_charges", &Head::warping_charges},
    {"pick_charges_in_percent", &Head::pick_charges_in_percent},
    {"cut", &Head::cut},
    {"expected_profit", &Head::expected_profit},
};

using core::Figure;

} // namespace

const RapierFormulaVariant &RapierFormulaVariant::create()
{
    static const RapierFormulaVariant v{false,         "RapierCostFormulaActivity", "saveRapier", "Rapier Formula",
                                        "SAVE",        "WARP WT End",    "WARP WT Denier", "WARP Amount",
                                        8,             10,               7,                7,
                                        1};
    return v;
}

const RapierFormulaVariant &RapierFormulaVariant::update()
{
    static const RapierFormulaVariant v{true,          "EditRapierFormulaActivity", "updateRapier", "Edit Rapier",
                                        "Update",      "Warp WT End",    "Warp WT Denier", "Warp Amount",
                                        10,            9,                8,                6,
                                        0};
    return v;
}

RapierFormulaForm::RapierFormulaForm(const RapierFormulaVariant &variant, QString rapierId, QString editPermission,
                                     QWidget *parent)
    : FormulaScreen(variant.screen, variant.saveAction, variant.edit, std::move(editPermission), parent)
    , m_variant(variant)
    , m_rapierId(std::move(rapierId))
{
    const core::parts::ScreenFrame frame =
        buildFrame(QString::fromLatin1(variant.title), QString::fromLatin1(variant.saveLabel),
                   {.save = true});
    // The rapier forms stand on white, under their fields and around them.
    core::ui::setGround(this, core::ui::Ground::Surface);

    m_weft = new core::WeftRowsEditor(numberFilter(variant.edit), variant.startRows, this);
    connect(m_weft, &core::WeftRowsEditor::changed, this, [this] { refresh(); });
    connect(m_weft, &core::WeftRowsEditor::trailingPoint, this,
            [this] { notify(QStringLiteral("Please enter a value after decimal point")); });

    using core::parts::row;
    QVBoxLayout *column = frame.column;
    auto figure = [this](const char *key, const char *label) {
        return FormulaScreen::figure(QString::fromLatin1(key), QString::fromLatin1(label));
    };
    column->addWidget(row(input("name")));
    column->addWidget(row(input("machine_rpm"), input("running_rpm")));
    column->addWidget(row(figure("mpd_pick", "MPD Pick")));
    column->addWidget(row(figure("average_pick", "Average Pick"), figure("per_day_mt_production", "Per Day Mt. Prod.")));
    column->addWidget(row(input("efficiency"), figure("output_production", "Output Production")));
    column->addWidget(core::parts::divider());
    column->addWidget(core::parts::heading(QStringLiteral("WARP Info")));
    column->addWidget(row(input("warp_wt_end"), input("warp_wt_denier")));
    column->addWidget(row(input("warp_panna"), nullptr, true));
    column->addWidget(row(input("warp_wastage"), figure("warp_wt", "WARP WT")));
    column->addWidget(core::parts::divider());
    column->addWidget(core::parts::heading(QStringLiteral("WEFT Info")));
    column->addWidget(m_weft->weftTable());
    column->addWidget(row(input("warp_yarn_rate"), figure("warp_amount", variant.warpAmountLabel)));
    column->addWidget(m_weft->rateTable());
    column->addWidget(row(input("warping_charges"), figure("warping_charges_amount", "Warping Charges Amt.")));
    column->addWidget(row(input("pick_charges_in_percent"), figure("construction_charges", "Construction Charges")));
    column->addWidget(row(figure("sub_total", "Sub Total")));
    column->addWidget(row(input("cut"), figure("saree_rate", "Saree Rate")));
    column->addWidget(row(figure("total_saree", "Total Saree")));
    column->addWidget(row(input("expected_profit"), figure("profit_amount", "Sale Rate")));
    m_description = new core::parts::DescriptionCell(true);
    connect(m_description, &core::parts::DescriptionCell::changed, this, [this] { refresh(); });
    column->addWidget(m_description);
    column->addStretch(1);

    // The loader follows the shared flag: over the whole create screen, under the edit
    // screen's title bar.
    auto *loader = core::CommonWidget::isLoader(variant.edit ? frame.body : static_cast<QWidget *>(this));
    loader->setObjectName(QStringLiteral("loader"));
    loader->followSharedLoader();
    core::addQuickActions(this, QString());

    installSaveKeys();
    refresh();
}

RapierFormulaForm::~RapierFormulaForm() = default;

RapierInputs RapierFormulaForm::inputs() const
{
    RapierInputs in;
    for (const RapierInputs::Field &f : RapierInputs::fields())
        in.*f.text = text(f.key);
    in.rows = m_weft->rows();
    return in;
}

void RapierFormulaForm::refresh()
{
    const bool edit = m_variant.edit;
    const RapierResult r = RapierCostChain::compute(inputs(), edit);
    auto fixed = [](const Figure &f, int decimals) { return Figure::fixedText(f.value, decimals); };
    QString perDay = fixed(r.per_day_mt_production, m_variant.perDayDecimals);
    QString output = fixed(r.output_production, 8);
    // The create screen shows "0.0" for a production it cannot work out.
    if (!edit && (perDay == QLatin1String("NaN") || perDay == QLatin1String("Infinity")))
        perDay = QStringLiteral("0.0");
    if (!edit && output == QLatin1String("Infinity"))
        output = QStringLiteral("0.0");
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
    QStringList weights, costs;
    for (double w : r.row_weights)
        weights.append(Figure::fixedText(w, 8));
    for (double c : r.row_costs)
        costs.append(Figure::fixedText(c, 6));
    m_weft->showFigures(weights, Figure::fixedText(r.weight_total, 8), costs, Figure::fixedText(r.cost_total, 6));
    showFieldStates();
}

void RapierFormulaForm::sendDataToServer()
{
    if (!maySave() || !m_gate.tryEnter())
        return;

    const RapierInputs in = inputs();
    const RapierResult r = RapierCostChain::compute(in, m_variant.edit);
    // A trailing point in the last row, or in the first row's rate, is only pointed out.
    if (!in.rows.isEmpty()) {
        const WeftRow &last = in.rows.last();
        for (const QString *t : {&last.pick, &last.denier, &last.width, &last.weft_item_total}) {
            if (t->endsWith(u'.')) {
                notify(QStringLiteral("Please enter a value after decimal point in WEFT Info"));
                break;
            }
        }
        if (in.rows.first().weft_yarn_amount.endsWith(u'.'))
            notify(QStringLiteral("Please enter a value after decimal point in WEFT YARN RATE"));
    }
    if (!passesSave(m_weft, r.nonFiniteFields(), RapierResult::weftCause))
        return;
    sendFormula<CreateRapierRequestModel, CreateRapierResponseModel, EditRapierCostingRequestModel,
                EditRapierCostingResponseModel>(m_description, in, &EditRapierCostingRequestModel::rapierId, m_rapierId);
}

void RapierFormulaForm::callGetRapierDetailsApiFunction()
{
    GetRapierDetailsRequestModel model;
    model.session = core::Session::fromPreferences();
    model.rapierId = m_rapierId;
    loadStored<GetRapierDetailsResponseModel>(model.getMapData(), [this](const GetRapierDetailsResponseModel &m) {
        onGetRapierDetailsSuccess(m);
    });
}

void RapierFormulaForm::onGetRapierDetailsSuccess(const GetRapierDetailsResponseModel &m)
{
    fillStored(m.heads, storedFields, m_description, m.yarnRates, m_weft);
}

void RapierFormulaForm::notify(const QString &text)
{
    // A short red message of one second on the window's snack bar.
    core::showSnackbar(this, text, 1000, core::SnackbarStyle::Error);
}

QWidget *RapierFormulaForm::input(const char *key)
{
    // The warp ends and denier fields are labelled apart on the two screens.
    const char *label = qstrcmp(key, "warp_wt_end") == 0 ? m_variant.endLabel
        : qstrcmp(key, "warp_wt_denier") == 0           ? m_variant.denierLabel
                                                        : nullptr;
    return FormulaScreen::input(inputRows, key, label);
}

} // namespace rapier
