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

constexpr int descriptionLimit = 5000;

enum class Rule { Name, Number, Percent };
enum class Check { Name, NotEmpty, Complete }; // Complete: not empty and no trailing point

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

const QString inputStyle = QStringLiteral(
    "QLineEdit { background: white; border: 1px solid #b0bec5; border-radius: 6px; padding: 6px; }");
const QString figureStyle = QStringLiteral(
    "QLineEdit { background: #eceff1; color: #616161; border: 1px solid #cfd8dc; border-radius: 6px; padding: 6px; }");
const QString teal = QStringLiteral("#00545c");

QLabel *label(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("QLabel { color: #37474f; }"));
    return l;
}

// The column of a form cell: the label `text`, and under it what the caller adds.
QVBoxLayout *labelledColumn(QWidget *cell, const QString &text)
{
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(label(text, cell));
    return column;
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
    : QWidget(parent)
    , m_variant(variant)
    , m_formulaId(std::move(formulaId))
    , m_editPermission(std::move(editPermission))
{
    setObjectName(QString::fromLatin1(variant.screen));
    m_fields.reserve(std::size(inputRows));
    core::SizeConfig::init(this);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    QWidget *titleBar = buildTitleBar();
    page->addWidget(titleBar, 12);

    // The loader covers the form and the save bar, not the title bar.
    auto *body = new QWidget(this);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    QWidget *form = buildForm();
    form->setParent(body);
    // Without the right to save, the edit screen has no save bar; a denied right ("1") gives
    // its room to the form.
    const bool denied = variant.edit && m_editPermission == QLatin1String("1");
    bodyColumn->addWidget(form, denied ? 88 : 78);
    if (maySave())
        bodyColumn->addWidget(buildSaveBar(), 10);
    else if (!denied)
        bodyColumn->addStretch(10);
    page->addWidget(body, 88);
    if (variant.ownLoader) {
        m_loader = core::CommonWidget::isLoader(body);
        m_loader->setObjectName(QStringLiteral("loader"));
    }

    // Ctrl+S through the screen's guard; Enter straight to the save.
    auto &keys = core::ScreenShortcutHandler::forScreen(variant.screen);
    keys.attach(this);
    keys.bind(variant.saveAction, this, [this] { save(); });
    core::bindIntents(this, variant.screen, [this] { callSaveApi(); });

    // A field taking the focus is scrolled into view with room below it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_scroll->widget()->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now, 0, window()->height() / 4);
    });
    QMetaObject::invokeMethod(
        this, [this] { field(QStringLiteral("name"))->edit->setFocus(); }, Qt::QueuedConnection);
    refresh();
}

GeneralFormulaForm::~GeneralFormulaForm() = default;

bool GeneralFormulaForm::maySave() const
{
    return !m_variant.edit || m_editPermission == QLatin1String("0");
}

GeneralFormulaForm::Field *GeneralFormulaForm::field(const QString &key)
{
    for (Field &f : m_fields) {
        if (f.key == key)
            return &f;
    }
    return nullptr;
}

QString GeneralFormulaForm::text(const QString &key) const
{
    for (const Field &f : m_fields) {
        if (f.key == key)
            return f.edit->text().trimmed();
    }
    return {};
}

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
    const std::pair<const char *, const Figure *> shown[] = {
        {"mpd_pick", &r.mpd_pick},
        {"per_day_mt_production", &r.per_day_mt_production},
        {"output_production", &r.output_production},
        {"warp_wt", &r.warp_wt},
        {"weft_wt", &r.weft_wt},
        {"total_wt", &r.total_wt},
        {"warp_amount", &r.warp_amount},
        {"weft_amount", &r.weft_amount},
        {"warping_charges_amount", &r.warping_charges_amount},
        {"construction_charges", &r.construction_charges},
        {"efficiency_with_construction_charges", &r.efficiency_with_construction_charges},
        {"sub_total", &r.sub_total},
        {"profit_amount", &r.profit_amount},
        {"sale_rate", &r.sale_rate},
    };
    for (const auto &[key, figure] : shown) {
        if (QLineEdit *box = m_figures.value(QLatin1String(key))) {
            box->setText(figure->text);
            box->setCursorPosition(0);
        }
    }
    m_weftPick->setText(field(QStringLiteral("pick_on_machine"))->edit->text());

    for (Field &f : m_fields) {
        f.icon->setVisible(f.iconFlag);
        core::CommonWidget::setShowError(f.tag, f.textFlag,
                                         f.edit->text().isEmpty() ? f.emptyMessage : f.invalidMessage);
    }
    m_descriptionCount->setText(QStringLiteral("%1 / %2").arg(m_description->toPlainText().size()).arg(descriptionLimit));
}

void GeneralFormulaForm::setError(Field &f, bool on)
{
    f.iconFlag = on;
    f.textFlag = on;
}

void GeneralFormulaForm::onTextChanged(Field &f)
{
    f.echoCaret = f.edit->cursorPosition();
    f.echoPending = true;
    const QString t = f.edit->text();
    // A field that holds something again loses its error; a number typed with a trailing
    // point is marked at once.
    if (!t.trimmed().isEmpty())
        setError(f, false);
    if (!m_filling && f.pointCheck)
        setError(f, !t.isEmpty() && t.endsWith(u'.'));
    refresh();
}

void GeneralFormulaForm::onCaretMoved(Field &f, int caret)
{
    // The caret signal that follows a text change belongs to that change.
    const bool echo = f.echoPending && caret == f.echoCaret;
    f.echoPending = false;
    if (echo || f.edit->text().trimmed().isEmpty())
        return;
    if (f.iconFlag || f.textFlag) {
        setError(f, false);
        refresh();
    }
}

void GeneralFormulaForm::onDescriptionChanged()
{
    const QString t = m_description->toPlainText();
    // The create screen's description is one line of at most 5000 characters; the edit
    // screen's only keeps the length. An edit the filter would change is refused as a whole.
    static const core::InputFormatter oneLine = core::CustomTextFormatter();
    static const core::InputFormatter limited = core::InputFormatter::lengthLimit(descriptionLimit);
    const core::InputFormatter &rule = m_variant.descriptionOneLine ? oneLine : limited;
    const bool refused = !m_filling
        && rule.formatEditUpdate(core::TextEditValue::atEnd(m_descriptionText), core::TextEditValue::atEnd(t)).text != t;
    if (refused) {
        // The edit is undone as a whole; the caret goes back to where the edit began.
        const int caret = qMin(m_description->textCursor().position(), int(m_descriptionText.size()));
        QSignalBlocker block(m_description);
        m_description->setPlainText(m_descriptionText);
        QTextCursor c = m_description->textCursor();
        c.setPosition(qMin(caret, int(m_descriptionText.size())));
        m_description->setTextCursor(c);
    } else {
        m_descriptionText = t;
    }
    refresh();
}

bool GeneralFormulaForm::check(const Field &f, const QString &trimmed) const
{
    switch (inputRow(f.key).check) {
    case Check::Name:
        return core::Util::isFullNameValid(trimmed);
    case Check::NotEmpty:
        return !trimmed.isEmpty();
    case Check::Complete:
        return !trimmed.isEmpty() && !trimmed.endsWith(u'.');
    }
    return false;
}

void GeneralFormulaForm::save()
{
    if (!maySave())
        return;
    core::ScreenShortcutHandler::forScreen(m_variant.screen)
        .guard()
        .runAtOnce(QString::fromLatin1(m_variant.saveAction), [this] { callSaveApi(); });
}

void GeneralFormulaForm::callSaveApi()
{
    if (!maySave() || !m_gate.tryEnter())
        return;

    // One snapshot of the texts: the checks, the figures and the request all come from it.
    const GeneralFormulaInputs in = inputs();
    const GeneralFormulaResult r = GeneralFormulaChain::compute(in);
    bool ok = true;
    for (Field &f : m_fields) {
        if (!check(f, f.edit->text().trimmed())) {
            setError(f, true);
            ok = false;
        }
    }
    // A figure that is not finite is never sent: the input behind it shows its error.
    for (const QString &key : r.nonFiniteFields()) {
        if (Field *f = field(key)) {
            setError(*f, true);
            ok = false;
        }
    }
    refresh();
    if (!ok) {
        m_gate.release();
        return;
    }

    GeneralFormulaRequestFields fields;
    fields.session = core::Session::fromPreferences();
    fields.name = text(QStringLiteral("name"));
    fields.description = m_description->toPlainText().trimmed();
    fields.inputs = in;

    QPointer<GeneralFormulaForm> self(this);
    auto done = [self](const auto &) {
        if (self)
            core::Navigator::of(self)->close(self, true);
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
    m_filling = true;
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
        field(QLatin1String(key))->edit->setText(*value);
    m_description->setPlainText(row.description);
    m_filling = false;
    refresh();
}

// ---- layout

QWidget *GeneralFormulaForm::buildTitleBar()
{
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("titleBar"));
    bar->setStyleSheet(QStringLiteral("QFrame#titleBar { background: %1; border-bottom-left-radius: 18px;"
                                      " border-bottom-right-radius: 18px; }")
                           .arg(teal));
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    bar->setMinimumHeight(48);
    auto *row = new QHBoxLayout(bar);
    auto *placeholder = new QWidget(bar);
    placeholder->setFixedSize(32, 32);
    auto *title = new QLabel(QString::fromLatin1(m_variant.title), bar);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; font-size: 16pt; }"));
    auto *close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("close"));
    close->setText(QStringLiteral("\u2715"));
    close->setFixedSize(32, 32);
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    close->setStyleSheet(QStringLiteral("QToolButton { color: white; font-size: 16pt; border: none; }"));
    connect(close, &QToolButton::clicked, this, [this] {
        if (core::Navigator *nav = core::Navigator::of(this))
            nav->close(this);
    });
    row->addWidget(placeholder);
    row->addWidget(title, 1);
    row->addWidget(close);
    return bar;
}

QWidget *GeneralFormulaForm::buildForm()
{
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("form"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto *content = new QWidget(m_scroll);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    m_scroll->setWidget(content);

    const bool edit = m_variant.edit;
    auto figure = [&](const char *key, const char *createLabel, const char *editLabel = nullptr) {
        QLineEdit *box = nullptr;
        QWidget *cell = figureCell(QString::fromLatin1(key),
                                   QString::fromLatin1(edit && editLabel ? editLabel : createLabel), &box);
        return cell;
    };

    column->addWidget(row(inputCell("name")));
    column->addWidget(row(inputCell("machine_rpm"), inputCell("running_rpm")));
    column->addWidget(row(figure("mpd_pick", "MPD Pick", "MPD PICK")));
    column->addWidget(row(inputCell("pick_on_machine"), figure("per_day_mt_production", "Per Day Mt. Prod.")));
    column->addWidget(row(inputCell("efficiency"), figure("output_production", "Output Production")));
    column->addWidget(divider());
    column->addWidget(heading(QStringLiteral("WARP Info")));
    column->addWidget(row(inputCell("warp_wt_end"), inputCell("warp_wt_denier")));
    column->addWidget(row(inputCell("warp_wastage"), figure("warp_wt", "WARP WT")));
    column->addWidget(divider());
    column->addWidget(heading(QStringLiteral("WEFT Info")));
    column->addWidget(row(weftPickCell(), inputCell("weft_wt_denier")));
    column->addWidget(row(inputCell("weft_wt_width"), inputCell("weft_wastage")));
    QWidget *weftWeight = figure("weft_wt", "WEFT WT");
    if (m_variant.showsWeftWeight) {
        column->addWidget(row(weftWeight));
    } else {
        // Still worked out and sent; the edit screen shows it only inside the total.
        weftWeight->hide();
        weftWeight->setParent(content);
    }
    column->addWidget(row(figure("total_wt", "Total WT")));
    column->addWidget(divider());
    column->addWidget(heading(QStringLiteral("WEFT Yarn Rate and Others")));
    column->addWidget(row(inputCell("warp_yarn_rate"), figure("warp_amount", "WARP Amount", "Warp Amount")));
    column->addWidget(row(inputCell("weft_yarn_rate"), figure("weft_amount", "WEFT Amount")));
    column->addWidget(row(inputCell("warping_charges"), figure("warping_charges_amount", "Warping Charges Amt.")));
    column->addWidget(row(inputCell("pick_charges_in_percent"), figure("construction_charges", "Construction Charges")));
    column->addWidget(row(figure("efficiency_with_construction_charges", "Efficiency With Construction Charges",
                                 "Efficiency with Construction Charges")));
    column->addWidget(row(figure("sub_total", "Sub Total")));
    column->addWidget(row(inputCell("expected_profit"), figure("profit_amount", "Profit Amount", "PROFIT AMOUNT: ")));
    column->addWidget(row(figure("sale_rate", "Sale Rate"), nullptr, edit));
    column->addWidget(descriptionCell());
    column->addStretch(1);
    return m_scroll;
}

QWidget *GeneralFormulaForm::buildSaveBar()
{
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("saveBar"));
    bar->setStyleSheet(QStringLiteral("QFrame#saveBar { border-top: 1px solid #cfd8dc; background: white; }"));
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    bar->setMinimumHeight(56);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 8, 16, 8);
    m_saveButton = new QPushButton(QString::fromLatin1(m_variant.saveLabel), bar);
    m_saveButton->setObjectName(QStringLiteral("save"));
    m_saveButton->setFocusPolicy(Qt::NoFocus);
    m_saveButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; font-weight: bold;"
                                               " border-radius: 8px; padding: 10px; }")
                                    .arg(teal));
    connect(m_saveButton, &QPushButton::clicked, this, [this] { save(); });
    row->addWidget(m_saveButton);
    return bar;
}

QWidget *GeneralFormulaForm::row(QWidget *left, QWidget *right, bool halfWidth)
{
    auto *w = new QWidget;
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(left, 1);
    if (right)
        layout->addWidget(right, 1);
    else if (halfWidth)
        layout->addStretch(1);
    return w;
}

QWidget *GeneralFormulaForm::heading(const QString &text)
{
    auto *l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("QLabel { font-weight: 600; color: #263238; }"));
    return l;
}

QWidget *GeneralFormulaForm::divider()
{
    auto *w = new QWidget;
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(12, 10, 12, 0);
    auto *line = new QFrame(w);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
    layout->addWidget(line);
    return w;
}

QWidget *GeneralFormulaForm::inputCell(const char *keyName)
{
    const InputRow &s = inputRow(QLatin1String(keyName));
    const bool edit = m_variant.edit;
    const QString key = QString::fromLatin1(keyName);

    auto *cell = new QWidget;
    auto *column = labelledColumn(cell, QString::fromLatin1(edit && s.editLabel ? s.editLabel : s.label));

    auto *box = new QWidget(cell);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    auto *lineEdit = new QLineEdit(box);
    lineEdit->setObjectName(key);
    lineEdit->setStyleSheet(inputStyle);
    lineEdit->setPlaceholderText(s.rule == Rule::Name ? QStringLiteral("Enter name") : QStringLiteral("Enter Value"));
    switch (s.rule) {
    case Rule::Name:
        core::LineEditFilter::install(lineEdit, core::CustomFormatter());
        break;
    case Rule::Number:
        core::LineEditFilter::install(
            lineEdit, core::SingleDigitFormatter(core::SingleDigitFormatter::Variant::SevenDigitsTwoDecimals));
        break;
    case Rule::Percent:
        core::LineEditFilter::install(lineEdit, core::ThreeDigitFormatter());
        break;
    }
    auto *icon = new QToolButton(box);
    icon->setObjectName(key + QStringLiteral("_errorIcon"));
    icon->setText(QStringLiteral("!"));
    icon->setFocusPolicy(Qt::NoFocus);
    icon->setStyleSheet(QStringLiteral("QToolButton { color: white; background: #d32f2f; border-radius: 10px;"
                                       " font-weight: bold; min-width: 20px; min-height: 20px; }"));
    icon->hide();
    line->addWidget(lineEdit, 1);
    line->addWidget(icon);
    column->addWidget(box);
    QWidget *tag = core::CommonWidget::getShowError(box, key + QStringLiteral("_error"));
    column->addWidget(tag);

    Field f;
    f.key = key;
    f.edit = lineEdit;
    f.icon = icon;
    f.tag = tag;
    f.emptyMessage = QString::fromLatin1(s.emptyMessage);
    f.invalidMessage = QString::fromLatin1(edit && s.editInvalidMessage ? s.editInvalidMessage : s.invalidMessage);
    f.pointCheck = s.rule != Rule::Name && (key != QLatin1String("efficiency") || m_variant.efficiencyPointCheck);
    m_fields.push_back(f);
    const size_t index = m_fields.size() - 1;

    connect(lineEdit, &QLineEdit::textChanged, this, [this, index] { onTextChanged(m_fields[index]); });
    connect(lineEdit, &QLineEdit::cursorPositionChanged, this,
            [this, index](int, int caret) { onCaretMoved(m_fields[index], caret); });
    // The icon shows or hides the message.
    connect(icon, &QToolButton::clicked, this, [this, index] {
        m_fields[index].textFlag = !m_fields[index].textFlag;
        refresh();
    });
    return cell;
}

QWidget *GeneralFormulaForm::figureCell(const QString &key, const QString &text, QLineEdit **out)
{
    auto *cell = new QWidget;
    auto *column = labelledColumn(cell, text);
    auto *box = new QLineEdit(cell);
    box->setObjectName(key);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(figureStyle);
    column->addWidget(box);
    m_figures.insert(key, box);
    *out = box;
    return cell;
}

QWidget *GeneralFormulaForm::weftPickCell()
{
    auto *cell = new QWidget;
    auto *column = labelledColumn(cell, m_variant.edit ? QStringLiteral("WEFT PICK") : QStringLiteral("WEFT Pick"));
    m_weftPick = new QLineEdit(cell);
    m_weftPick->setObjectName(QStringLiteral("weft_pick"));
    m_weftPick->setReadOnly(true);
    m_weftPick->setPlaceholderText(QString::fromLatin1(m_variant.weftPickHint));
    m_weftPick->setStyleSheet(m_variant.edit ? figureStyle : QString(figureStyle).replace(QStringLiteral("#616161"), QStringLiteral("black")));
    column->addWidget(m_weftPick);
    return cell;
}

QWidget *GeneralFormulaForm::descriptionCell()
{
    auto *cell = new QWidget;
    auto *column = labelledColumn(cell, QStringLiteral("Description"));
    m_description = new QPlainTextEdit(cell);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setPlaceholderText(QStringLiteral("Enter description"));
    m_description->setTabChangesFocus(true);
    m_description->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background: white; border: 1px solid #b0bec5; border-radius: 6px; padding: 4px; }"));
    m_description->setMinimumHeight(qMax(80, int(core::SizeConfig::screenHeight * 0.15)));
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] { onDescriptionChanged(); });
    column->addWidget(m_description);
    m_descriptionCount = new QLabel(cell);
    m_descriptionCount->setObjectName(QStringLiteral("description_counter"));
    m_descriptionCount->setAlignment(Qt::AlignRight);
    column->addWidget(m_descriptionCount);
    return cell;
}

} // namespace formula
