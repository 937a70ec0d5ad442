#include "formula/MultipleFormulaForm.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/FormulaParts.h"
#include "core/ui/LoaderOverlay.h"
#include "core/ui/SizeConfig.h"
#include "core/ui/WeftRowsEditor.h"
#include "formula/MultipleFormulaModels.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace formula {

namespace {

using core::parts::Check;
using core::parts::Rule;

constexpr core::parts::FieldRow inputRows[] = {
    {"name", "Name", Rule::Name, Check::Name, "Enter name", "Enter valid name"},
    {"machine_rpm", "Machine RPM", Rule::Number, Check::Complete, "Enter machine RPM", "Enter valid machine RPM"},
    {"running_rpm", "Running RPM", Rule::Number, Check::Complete, "Enter running RPM", "Enter valid running RPM"},
    {"efficiency", "Efficiency", Rule::Percent, Check::NotEmpty, "Enter efficiency", "Enter valid efficiency"},
    {"warp_wt_end", "WARP WT END", Rule::Number, Check::Complete, "Enter warp wt end", "Enter valid warp wt end"},
    {"warp_wt_denier", "WARP WT DENIER", Rule::Number, Check::Complete, "Enter warp wt denier",
     "Enter valid warp wt denier"},
    {"warp_wastage", "WARP WASTAGE %", Rule::Percent, Check::Complete, "Enter warp wastage",
     "Enter valid warp wastage"},
    {"warp_yarn_rate", "WARP Yarn Rate", Rule::Number, Check::Complete, "Enter warp yarn rate",
     "Enter valid warp yarn rate"},
    {"warping_charges", "Warping Charges", Rule::Number, Check::Complete, "Enter costing charges",
     "Enter valid costing charges"},
    {"pick_charges_in_percent", "Pick Chg 100%", Rule::Percent, Check::Complete, "Enter pick charges",
     "Enter valid pick charges"},
    {"expected_profit", "Expected Profit", Rule::Number, Check::Complete, "Enter expected profit",
     "Enter valid expected profit"},
};

// The fields a stored formula's head fills.
using Head = GetMultipleFormulaDetailsArrData;
constexpr core::StoredField<Head> storedFields[] = {
    {"name", &Head::name},
    {"machine_rpm", &Head::machine_rpm},
    {"running_rpm", &Head::running_rpm},
    {"efficiency", &Head::efficiency},
    {"warp_wt_end", &Head::warp_wt_end},
    {"warp_wt_denier", &Head::warp_wt_denier},
    {"warp_wastage", &Head::warp_wastage},
    {"warp_yarn_rate", &Head::warp_yarn_rate},
    {"warping_charges", &Head::warping_charges},
    {"pick_charges_in_percent", &Head::pick_charges_in_percent},
    {"expected_profit", &Head::expected_profit},
};

} // namespace

const MultipleFormulaVariant &MultipleFormulaVariant::create()
{
    static const MultipleFormulaVariant v{false, "MultipleFormulaActivity", "saveMultiple", "Multiple Yarn Machine",
                                          "SAVE"};
    return v;
}

const MultipleFormulaVariant &MultipleFormulaVariant::update()
{
    static const MultipleFormulaVariant v{true, "EditMultipleCostActivity", "updateMultiple",
                                          "Edit Multiple Yarn Machine", "Update"};
    return v;
}

MultipleFormulaForm::MultipleFormulaForm(const MultipleFormulaVariant &variant, QString formulaId,
                                         QString editPermission, QWidget *parent)
    : core::FormulaScreen(variant.screen, variant.saveAction, variant.edit, std::move(editPermission), parent)
    , m_variant(variant)
    , m_formulaId(std::move(formulaId))
{
    const bool edit = variant.edit;
    const core::parts::ScreenFrame frame =
        buildFrame(QString::fromLatin1(variant.title), QString::fromLatin1(variant.saveLabel));

    // Enter in a weft cell only ends the typing there; elsewhere on the form it saves.
    m_weft = new core::WeftRowsEditor(numberFilter(edit), 1, this, core::WeftRowsEditor::CellEnter::DropsFocus);
    connect(m_weft, &core::WeftRowsEditor::changed, this, [this] { refresh(); });

    QVBoxLayout *column = frame.column;
    using core::parts::row;
    column->addWidget(row(input("name")));
    column->addWidget(row(input("machine_rpm"), input("running_rpm")));
    column->addWidget(row(figure("mpd_pick", "MPD Pick")));
    column->addWidget(row(figure("pick_on_machine", "Pick On Machine"),
                          figure("per_day_mt_production", "Per Day Mt. Prod.")));
    column->addWidget(row(input("efficiency"), figure("output_production", "Output Production")));
    column->addWidget(core::parts::divider());
    column->addWidget(core::parts::heading(QStringLiteral("WARP Info")));
    column->addWidget(row(input("warp_wt_end"), input("warp_wt_denier")));
    column->addWidget(row(input("warp_wastage"), figure("warp_wt", "WARP WT")));
    column->addWidget(core::parts::divider());
    column->addWidget(core::parts::heading(QStringLiteral("WEFT Info")));
    column->addWidget(m_weft->weftTable());
    column->addWidget(row(figure("total_wt", "Total WT")));
    column->addWidget(core::parts::divider());
    column->addWidget(core::parts::heading(QStringLiteral("WEFT Yarn Rates")));
    column->addWidget(m_weft->rateTable());
    column->addWidget(row(input("warp_yarn_rate"), figure("warp_amount", "WARP Amount")));
    column->addWidget(row(input("warping_charges"), figure("warping_charges_amount", "Warping Charges Amt.")));
    column->addWidget(row(input("pick_charges_in_percent"), figure("construction_charges", "Construction Charges")));
    column->addWidget(row(figure("sub_total", "Sub Total")));
    column->addWidget(row(input("expected_profit"), figure("profit_amount", "Profit Amount")));
    column->addWidget(row(figure("sale_rate", "Sale Rate")));
    m_description = new core::parts::DescriptionCell(!edit);
    connect(m_description, &core::parts::DescriptionCell::changed, this, [this] { refresh(); });
    column->addWidget(m_description);
    column->addStretch(1);

    // The loader follows the shared flag and covers the form and the save bar.
    auto *loader = core::CommonWidget::isLoader(frame.body);
    loader->setObjectName(QStringLiteral("loader"));
    loader->followSharedLoader();

    installSaveKeys();
    refresh();
}

MultipleFormulaForm::~MultipleFormulaForm() = default;

MultipleFormulaInputs MultipleFormulaForm::inputs() const
{
    MultipleFormulaInputs in;
    for (const MultipleFormulaInputs::Field &f : MultipleFormulaInputs::fields())
        in.*f.text = text(f.key);
    in.rows = m_weft->rows();
    return in;
}

void MultipleFormulaForm::refresh()
{
    const bool edit = m_variant.edit;
    const MultipleFormulaResult r = MultipleFormulaChain::compute(inputs());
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
    m_weft->showFigures(weights, r.weight_total.text, amounts, r.amount_total.text);
    showFieldStates();
}

void MultipleFormulaForm::sendDataToServer()
{
    if (!maySave() || !m_gate.tryEnter())
        return;

    // One snapshot of the texts: the checks, the figures and the request all come from it.
    const MultipleFormulaInputs in = inputs();
    const MultipleFormulaResult r = MultipleFormulaChain::compute(in);
    if (!passesSave(m_weft, r.nonFiniteFields(), MultipleFormulaResult::weftCause))
        return;
    sendFormula<CreateFormulaMultipleRequestModel, CreateFormulaMultipleResponseModel, EditMultipleFormulaRequestModel,
                EditMultipleFormulaResponseModel>(m_description, in, &EditMultipleFormulaRequestModel::formulaId,
                                                  m_formulaId);
}

void MultipleFormulaForm::callGetMultipleFormulaDetailsApiFunction()
{
    GetMultipleFormulaDetailsRequestModel model;
    model.session = core::Session::fromPreferences();
    model.formulaId = m_formulaId;
    loadStored<GetMultipleFormulaDetailsResponseModel>(model.getMapData(), [this](const GetMultipleFormulaDetailsResponseModel &m) {
        onGetMultipleFormulaDetailsSuccess(m);
    });
}

void MultipleFormulaForm::onGetMultipleFormulaDetailsSuccess(const GetMultipleFormulaDetailsResponseModel &m)
{
    fillStored(m.heads, storedFields, m_description, m.weftRows, m_weft);
}

QWidget *MultipleFormulaForm::input(const char *key)
{
    QWidget *cell = core::FormulaScreen::input(inputRows, key);
    // Name keeps a fifth of the window free under it when it takes the focus, WARP WT END 30 %.
    const QLatin1String k(key);
    if (k == QLatin1String("name") || k == QLatin1String("warp_wt_end"))
        core::parts::setFocusRoom(field(k)->edit(), k == QLatin1String("name") ? 0.20 : 0.30);
    return cell;
}

QWidget *MultipleFormulaForm::figure(const char *key, const char *label)
{
    return core::FormulaScreen::figure(QString::fromLatin1(key), QString::fromLatin1(label));
}

} // namespace formula
