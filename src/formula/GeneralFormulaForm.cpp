#include "formula/GeneralFormulaForm.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/text/Util.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/FormulaParts.h"
#include "core/ui/LoaderOverlay.h"
#include "core/ui/SizeConfig.h"
#include "formula/GeneralFormulaChain.h"
#include "formula/GeneralFormulaModels.h"
#include "formula/GetHomeArrData.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSizePolicy>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace formula {

namespace {

enum class Rule { Name, Number, Percent };
using core::parts::Check;

// The typed fields, in the order of the form.
struct InputRow
{
    const char *key;
    const char *label;
    const char *editLabel; // null: as on the create screen
    Rule rule;
    Check check;
    const char *emptyMessage;
    const char *invalidMessage;
    const char *editInvalidMessage; // null: as on the create screen
};

constexpr InputRow inputRows[] = {
    {"name", "Name", nullptr, Rule::Name, Check::Name, "Enter name", "Enter valid name", nullptr},
    {"machine_rpm", "Machine RPM", nullptr, Rule::Number, Check::Complete, "Enter machine RPM",
     "Enter valid machine RPM", nullptr},
    {"running_rpm", "Running RPM", nullptr, Rule::Number, Check::Complete, "Enter running RPM",
     "Enter valid running RPM", nullptr},
    {"pick_on_machine", "Pick On Machine", nullptr, Rule::Number, Check::Complete, "Enter pick on machine",
     "Enter valid pick on machine ", "Enter valid pick on machine"},
    {"efficiency", "Efficiency", nullptr, Rule::Percent, Check::NotEmpty, "Enter efficiency",
     "Enter valid efficiency", nullptr},
    {"warp_wt_end", "WARP WT END", nullptr, Rule::Number, Check::Complete, "Enter warp wt end",
     "Enter valid warp wt end", nullptr},
    {"warp_wt_denier", "WARP WT DENIER", nullptr, Rule::Number, Check::Complete, "Enter warp wt denier",
     "Enter valid warp wt denier", nullptr},
    {"warp_wastage", "WARP WASTAGE %", "WARP Wastage %", Rule::Percent, Check::Complete, "Enter warp wastage",
     "Enter valid warp wastage", nullptr},
    {"weft_wt_denier", "WEFT WT Denier", "WEFT WT DENIER", Rule::Number, Check::Complete, "Enter weft wt denier",
     "Enter valid weft wt denier", nullptr},
    {"weft_wt_width", "WEFT WT Width", nullptr, Rule::Number, Check::Complete, "Enter weft wt width",
     "Enter valid weft wt width", nullptr},
    {"weft_wastage", "WEFT Wastage %", nullptr, Rule::Percent, Check::Complete, "Enter weft wastage",
     "Enter valid weft wastage", "Enter valid Weft Wastage"},
    {"warp_yarn_rate", "WARP Yarn Rate", "Warp Yarn Rate", Rule::Number, Check::Complete, "Enter warp yarn rate",
     "Enter valid warp yarn rate", nullptr},
    {"weft_yarn_rate", "WEFT YARN RATE", "WEFT Yarn Rate", Rule::Number, Check::Complete, "Enter weft yarn rate",
     "Enter valid weft yarn rate", nullptr},
    {"warping_charges", "Warping Charges", nullptr, Rule::Number, Check::Complete, "Enter costing charges",
     "Enter valid costing charges", nullptr},
    {"pick_charges_in_percent", "Pick Chg 100%", nullptr, Rule::Percent, Check::Complete, "Enter pick charges",
     "Enter valid pick charges", nullptr},
    {"expected_profit", "Expected Profit", nullptr, Rule::Number, Check::Complete, "Enter expected profit",
     "Enter valid expected profit", nullptr},
};

const InputRow &inputRow(const QString &key)
{
    for (const InputRow &s : inputRows) {
        if (key == QLatin1String(s.key))
            return s;
    }
    qFatal("no input %s", qPrintable(key));
}

} // namespace

const GeneralFormulaVariant &GeneralFormulaVariant::create()
{
    static const GeneralFormulaVariant v{false, "CreateFormulaActivity", "saveGeneral", "General Machine", "SAVE",
                                         "0.00000", false, true, true, false};
    return v;
}

const GeneralFormulaVariant &GeneralFormulaVariant::update()
{
    static const GeneralFormulaVariant v{true, "UpdateFormulaActivity", "update", "Edit General Machine", "Update",
                                         "Enter Value", true, false, false, true};
    return v;
}

GeneralFormulaForm::GeneralFormulaForm(const GeneralFormulaVariant &variant, QString formulaId,
                                       QString editPermission, QWidget *parent)
    : FormulaScreen(variant.screen, variant.saveAction, variant.edit, std::move(editPermission), parent)
    , m_variant(variant)
    , m_formulaId(std::move(formulaId))
{
    const core::parts::ScreenFrame frame =
        buildFrame(QString::fromLatin1(variant.title), QString::fromLatin1(variant.saveLabel),
                   {.close = true, .save = true});
    buildForm(frame.column);
    if (variant.ownLoader) {
        m_loader = core::CommonWidget::isLoader(frame.body);
        m_loader->setObjectName(QStringLiteral("loader"));
    }

    installSaveKeys();
    refresh();
}

GeneralFormulaForm::~GeneralFormulaForm() = default;

GeneralFormulaInputs GeneralFormulaForm::inputs() const
{
    GeneralFormulaInputs in;
    for (const GeneralFormulaInputs::Field &f : GeneralFormulaInputs::fields())
        in.*f.text = text(f.key);
    return in;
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
    m_weftPick->setText(field(QStringLiteral("pick_on_machine"))->edit()->text());
    showFieldStates();
}

void GeneralFormulaForm::sendDataToServer()
{
    if (!maySave() || !m_gate.tryEnter())
        return;

    // One snapshot of the texts: the checks, the figures and the request all come from it.
    const GeneralFormulaInputs in = inputs();
    const GeneralFormulaResult r = GeneralFormulaChain::compute(in);
    // Every cause of a figure that is not finite is a field of the form.
    const bool ok = markFailures(r.nonFiniteFields(), QString(), nullptr);
    refresh();
    if (!ok) {
        m_gate.release();
        return;
    }

    GeneralFormulaRequestFields fields;
    fields.session = core::Session::fromPreferences();
    fields.name = text(QStringLiteral("name"));
    fields.description = m_description->text().trimmed();
    fields.inputs = in;

    QPointer<GeneralFormulaForm> self(this);
    auto done = [self](const auto &) {
        if (self)
            self->saved();
    };
    auto loading = [self](bool on) {
        if (self && self->m_loader)
            self->m_loader->setLoading(on);
    };
    if (m_variant.edit) {
        EditFormulaRequestModel model;
        static_cast<GeneralFormulaRequestFields &>(model) = fields;
        model.formulaId = m_formulaId;
        core::Road<EditFormulaResponseModel> road;
        road.gate = &m_gate;
        road.onSuccess = done;
        road.setLoading = loading;
        // A failed edit opens the error screen, as a failed create does; the entries stay.
        core::send(this, core::Constant::getUser(), model.getMapData(), road);
    } else {
        CreateFormulaRequestModel model;
        static_cast<GeneralFormulaRequestFields &>(model) = fields;
        core::Road<CreateFormulaResponseModel> road;
        road.gate = &m_gate;
        road.onSuccess = done;
        core::send(this, core::Constant::getUser(), model.getMapData(), road);
    }
}

void GeneralFormulaForm::fill(const GetHomeArrData &row)
{
    const std::pair<const char *, const QString *> stored[] = {
        {"name", &row.name},
        {"machine_rpm", &row.machine_rpm},
        {"running_rpm", &row.running_rpm},
        {"pick_on_machine", &row.pick_on_machine},
        {"efficiency", &row.efficiency},
        {"warp_wt_end", &row.warp_wt_end},
        {"warp_wt_denier", &row.warp_wt_denier},
        {"warp_wastage", &row.warp_wastage},
        {"pick_on_machine", &row.weft_pick}, // one text for both: the weft pick wins
        {"weft_wt_denier", &row.weft_wt_denier},
        {"weft_wt_width", &row.weft_wt_width},
        {"weft_wastage", &row.weft_wastage},
        {"weft_yarn_rate", &row.weft_yarn_rate},
        {"warping_charges", &row.warping_charges},
        {"pick_charges_in_percent", &row.pick_charges_in_percent},
        {"expected_profit", &row.expected_profit},
        {"warp_yarn_rate", &row.warp_yarn_rate},
    };
    for (const auto &[key, value] : stored)
        field(QLatin1String(key))->fill(*value);
    m_description->fill(row.description);
    refresh();
}

// ---- layout

void GeneralFormulaForm::buildForm(QVBoxLayout *column)
{
    QWidget *content = column->parentWidget();
    const bool edit = m_variant.edit;
    auto figure = [&](const char *key, const char *createLabel, const char *editLabel = nullptr) {
        return FormulaScreen::figure(QString::fromLatin1(key),
                                     QString::fromLatin1(edit && editLabel ? editLabel : createLabel));
    };

    column->addWidget(core::parts::row(inputCell("name")));
    column->addWidget(core::parts::row(inputCell("machine_rpm"), inputCell("running_rpm")));
    column->addWidget(core::parts::row(figure("mpd_pick", "MPD Pick", "MPD PICK")));
    column->addWidget(core::parts::row(inputCell("pick_on_machine"), figure("per_day_mt_production", "Per Day Mt. Prod.")));
    column->addWidget(core::parts::row(inputCell("efficiency"), figure("output_production", "Output Production")));
    column->addWidget(core::parts::divider());
    column->addWidget(core::parts::heading(QStringLiteral("WARP Info")));
    column->addWidget(core::parts::row(inputCell("warp_wt_end"), inputCell("warp_wt_denier")));
    column->addWidget(core::parts::row(inputCell("warp_wastage"), figure("warp_wt", "WARP WT")));
    column->addWidget(core::parts::divider());
    column->addWidget(core::parts::heading(QStringLiteral("WEFT Info")));
    column->addWidget(core::parts::row(weftPickCell(), inputCell("weft_wt_denier")));
    column->addWidget(core::parts::row(inputCell("weft_wt_width"), inputCell("weft_wastage")));
    QWidget *weftWeight = figure("weft_wt", "WEFT WT");
    if (m_variant.showsWeftWeight) {
        column->addWidget(core::parts::row(weftWeight));
    } else {
        // Still worked out and sent; the edit screen shows it only inside the total.
        weftWeight->hide();
        weftWeight->setParent(content);
    }
    column->addWidget(core::parts::row(figure("total_wt", "Total WT")));
    column->addWidget(core::parts::divider());
    column->addWidget(core::parts::heading(QStringLiteral("WEFT Yarn Rate and Others")));
    column->addWidget(core::parts::row(inputCell("warp_yarn_rate"), figure("warp_amount", "WARP Amount", "Warp Amount")));
    column->addWidget(core::parts::row(inputCell("weft_yarn_rate"), figure("weft_amount", "WEFT Amount")));
    column->addWidget(core::parts::row(inputCell("warping_charges"), figure("warping_charges_amount", "Warping Charges Amt.")));
    column->addWidget(core::parts::row(inputCell("pick_charges_in_percent"), figure("construction_charges", "Construction Charges")));
    column->addWidget(core::parts::row(figure("efficiency_with_construction_charges", "Efficiency With Construction Charges",
                                 "Efficiency with Construction Charges")));
    column->addWidget(core::parts::row(figure("sub_total", "Sub Total")));
    column->addWidget(core::parts::row(inputCell("expected_profit"), figure("profit_amount", "Profit Amount", "PROFIT AMOUNT: ")));
    column->addWidget(core::parts::row(figure("sale_rate", "Sale Rate"), nullptr, edit));
    column->addWidget(descriptionCell());
    column->addStretch(1);
}

QWidget *GeneralFormulaForm::inputCell(const char *keyName)
{
    const InputRow &s = inputRow(QLatin1String(keyName));
    const bool edit = m_variant.edit;
    const QString key = QString::fromLatin1(keyName);

    core::parts::InputCell::Spec shape;
    shape.key = key;
    shape.label = QString::fromLatin1(edit && s.editLabel ? s.editLabel : s.label);
    shape.hint = s.rule == Rule::Name ? QStringLiteral("Enter name") : QStringLiteral("Enter Value");
    shape.emptyMessage = QString::fromLatin1(s.emptyMessage);
    shape.invalidMessage = QString::fromLatin1(edit && s.editInvalidMessage ? s.editInvalidMessage : s.invalidMessage);
    shape.check = s.check;
    shape.pointCheck = s.rule != Rule::Name && (key != QLatin1String("efficiency") || m_variant.efficiencyPointCheck);
    auto filter = [&]() -> core::InputFormatter {
        switch (s.rule) {
        case Rule::Name:
            return core::CustomFormatter();
        case Rule::Number:
            return core::SingleDigitFormatter(core::SingleDigitFormatter::Variant::SevenDigitsTwoDecimals);
        case Rule::Percent:
            break;
        }
        return core::ThreeDigitFormatter();
    };
    QWidget *cell = input(shape, filter());
    // Name keeps a fifth of the window free under it when it takes the focus, WARP WT END 30 %.
    if (key == QLatin1String("name") || key == QLatin1String("warp_wt_end"))
        core::parts::setFocusRoom(field(key)->edit(), key == QLatin1String("name") ? 0.20 : 0.30);
    return cell;
}

QWidget *GeneralFormulaForm::weftPickCell()
{
    QWidget *cell = core::parts::figureCell(QStringLiteral("weft_pick"),
                                      m_variant.edit ? QStringLiteral("WEFT PICK") : QStringLiteral("WEFT Pick"),
                                      &m_weftPick);
    m_weftPick->setPlaceholderText(QString::fromLatin1(m_variant.weftPickHint));
    // The create screen writes its copy of the pick in full black.
    if (!m_variant.edit)
        core::parts::setFigureInk(m_weftPick);
    return cell;
}

QWidget *GeneralFormulaForm::descriptionCell()
{
    m_description = new core::parts::DescriptionCell(m_variant.descriptionOneLine);
    connect(m_description, &core::parts::DescriptionCell::changed, this, [this] { refresh(); });
    return m_description;
}

} // namespace formula
