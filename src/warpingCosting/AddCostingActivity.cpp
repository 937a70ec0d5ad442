/*
 * Builds the form that adds or edits a warping costing, recalculates its figures while the user
 * types, and posts the result. The texts live in the fields of m_fields; any change of one runs
 * refresh, which passes them all through CostingChain::work and writes the figures into
 * m_displays. The item is kept apart, as a name and an id that the picker sets and the clear icon
 * empties. Sending checks the item and the inputs first, then the figures, and only then enters
 * m_gate, which holds off a second save. A successful reply closes the page with the value true.
 */
#include "warpingCosting/AddCostingActivity.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/fields/FigureBox.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TopBar.h"
#include "core/nav/OpenPicker.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/lists/ScrollAreas.h"
#include "items/ItemModels.h"
#include "screens/ItemScreens.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace warpingCosting {

namespace {

// The hint in every input; the constant after it is the error text of every input but the split
// majuri one, which has its own.
const QString kEnterValue = QStringLiteral("Enter value");
const QString kPleaseEnter = QStringLiteral("Please enter value");
// The inputs in screen order (also the order the required-field check and the errors go by).
const QStringList kInputs{"tar",        "meter",       "denier",         "jobCharge",
                          "tempaBhadu", "splitMajuri", "motherYarnRate", "saleRate"};

// Opens the item picker on a click anywhere on the item box.
class TapFilter : public QObject
{
public:
    // The parent owns the filter, so it lives as long as the item box it watches.
    TapFilter(QObject *parent, std::function<void()> onTap)
        : QObject(parent)
        , m_onTap(std::move(onTap))
    {}

protected:
    // Acts on the release of the left button and swallows that event, so the line edit never sees
    // it. Everything else, the press included, passes through.
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The type is tested first because the cast to QMouseEvent is valid only for mouse events.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            m_onTap();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

// Only the exact text "Edit" turns on edit mode; any other mode adds. The rows and the index serve
// just to prefill an edit and are not kept, while the costing id is stored for the request.
AddCostingActivity::AddCostingActivity(const QString &mode, const QList<GetWarpingCostingListingArrData> &rows,
                                       int index, const QString &costingId, QWidget *parent)
    : QWidget(parent)
    , m_edit(mode == QLatin1String("Edit"))
    , m_costingId(costingId)
{
    setObjectName(QStringLiteral("AddCostingActivity"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Filled in by topBar, which takes its address; it can be used only after that call.
    QToolButton *back = nullptr;
    // The title stands beside the back arrow.
    core::ui::TopBarLook look;
    look.centred = false;
    core::ui::topBar(column, this, m_edit ? QStringLiteral("Edit Costing") : QStringLiteral("Add Costing"), &back,
                     look);
    core::ui::setIconButton(back, QStringLiteral("assets/images/back.png"), core::ui::colour(core::ui::Colour::OnDark),
                            QStringLiteral("Back"), 24);
    back->setObjectName(QStringLiteral("backButton"));
    // Every control of the form acts on a single tap only; a double tap does nothing.
    core::ui::onSingleTap(back, this, [this] {
        if (core::Navigator *nav = core::Navigator::of(this))
            nav->close(this);
    });

    auto *scroll = core::ui::plainScrollArea(this);
    auto *body = new QWidget(scroll);
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(24, 16, 24, 16);
    // Keeps the body at least as large as the grid's minimum size, so a small window scrolls the
    // form instead of squeezing its rows.
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    // The item: a box that opens the picker, with the clear icon or the drop-down arrow.
    m_item =
        new core::ui::ErrorField(QStringLiteral("item"), QStringLiteral("Quality / Item Name"),
                                 QStringLiteral("Select Item Name"), QStringLiteral("Please select item name"), body);
    m_item->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The box is never typed into: its text comes from showItem alone. Without focus it shows no
    // text cursor, and a tap reaches the filter installed below.
    m_item->edit()->setReadOnly(true);
    m_item->edit()->setFocusPolicy(Qt::NoFocus);
    m_item->edit()->setCursor(Qt::PointingHandCursor);
    m_item->edit()->installEventFilter(
        new TapFilter(m_item, core::ui::singleTaps(m_item, this, [this] { openItemPicker(); })));
    m_item->takeSingleTapsOnly();
    // A child of the line edit, so it sits inside the box and takes its own taps; they do not
    // reach the filter that opens the picker.
    m_itemButton = new QToolButton(m_item->edit());
    m_itemButton->setObjectName(QStringLiteral("itemButton"));
    m_itemButton->setAutoRaise(true);
    // One button does two jobs, chosen at the moment of the tap by whether an item is set.
    // showItem picks the icon by the same test, so the two have to change together.
    core::ui::onSingleTap(m_itemButton, this, [this] {
        if (m_itemName.isEmpty())
            openItemPicker();
        else
            clearItem();
    });
    // The stretch pushes the button to the right end of the box.
    auto *itemRow = new QHBoxLayout(m_item->edit());
    itemRow->setContentsMargins(0, 0, 0, 0);
    itemRow->addStretch(1);
    itemRow->addWidget(m_itemButton);
    grid->addWidget(m_item, 0, 0, 1, 2);

    // addField and addDisplay return widgets without a parent; adding them to the grid makes them
    // children of the body. Each also registers its widget under the key given here, by which the
    // rest of the form finds it.
    auto *tar = addField(QStringLiteral("tar"), QStringLiteral("Tar"), kPleaseEnter);
    auto *meter = addField(QStringLiteral("meter"), QStringLiteral("Meter"), kPleaseEnter);
    grid->addWidget(tar, 1, 0);
    grid->addWidget(meter, 1, 1);
    auto *denier = addField(QStringLiteral("denier"), QStringLiteral("Denier"), kPleaseEnter);
    grid->addWidget(denier, 2, 0);
    grid->addWidget(addDisplay(QStringLiteral("weight"), QStringLiteral("Weight")), 2, 1);
    auto *jobCharge = addField(QStringLiteral("jobCharge"), QStringLiteral("Job Charge"), kPleaseEnter);
    grid->addWidget(jobCharge, 3, 0);
    grid->addWidget(addField(QStringLiteral("tempaBhadu"), QStringLiteral("Tempa Bhadu"), kPleaseEnter), 3, 1);
    grid->addWidget(addDisplay(QStringLiteral("tempaBhaduPerKg"), QStringLiteral("Tempa Bhadu Per Kg")), 4, 0, 1, 2);
    grid->addWidget(addDisplay(QStringLiteral("jobChargePerMeter"), QStringLiteral("Job Charge Per Meter")), 5, 0, 1,
                    2);
    grid->addWidget(addDisplay(QStringLiteral("jobChargePerKg"), QStringLiteral("Job Charge Per Kg")), 6, 0, 1, 2);
    grid->addWidget(addField(QStringLiteral("splitMajuri"), QStringLiteral("Split Majuri Per Kg"),
                             QStringLiteral("Please Enter Split Majuri Per Kg")),
                    7, 0, 1, 2);
    // The heading has a row of its own over both columns, so the input and the figure below it are
    // made with empty labels.
    grid->addWidget(new QLabel(QStringLiteral("Mother Yarn Rate"), body), 8, 0, 1, 2);
    grid->addWidget(addField(QStringLiteral("motherYarnRate"), QString(), kPleaseEnter), 9, 0);
    grid->addWidget(addDisplay(QStringLiteral("motherYarnGst"), QString()), 9, 1, Qt::AlignBottom);
    grid->addWidget(new QLabel(QStringLiteral("Sale Rate"), body), 10, 0, 1, 2);
    grid->addWidget(addField(QStringLiteral("saleRate"), QString(), kPleaseEnter), 11, 0);
    grid->addWidget(addDisplay(QStringLiteral("saleGst"), QString()), 11, 1, Qt::AlignBottom);
    grid->addWidget(addDisplay(QStringLiteral("total"), QStringLiteral("Total")), 12, 0, 1, 2);
    grid->addWidget(addDisplay(QStringLiteral("gstPayable"), QStringLiteral("GST Payable")), 13, 0);
    grid->addWidget(addDisplay(QStringLiteral("padtarAfterGst"), QStringLiteral("Padtar After GST")), 13, 1);
    grid->addWidget(addDisplay(QStringLiteral("netProfit"), QStringLiteral("Net Profile For Yarn")), 14, 0, 1, 2);

    QPushButton *button =
        core::ui::kindButton(core::ui::ButtonKind::Bar, m_edit ? QStringLiteral("Update") : QStringLiteral("ADD"),
                             QStringLiteral("sendButton"), body);
    core::ui::onSingleTap(button, this, [this] { send(); });
    grid->addWidget(button, 15, 0, 1, 2);
    // Row 16 holds nothing and takes all spare height, so the rows above stay packed at the top of
    // a tall window.
    grid->setRowStretch(16, 1);

    // Enter moves from Meter to Denier and from Denier to Job Charge; elsewhere the focus stays.
    connect(meter->edit(), &QLineEdit::returnPressed, denier->edit(), qOverload<>(&QWidget::setFocus));
    connect(denier->edit(), &QLineEdit::returnPressed, jobCharge->edit(), qOverload<>(&QWidget::setFocus));

    // Runs after all fields and displays exist, since each setText below fires refresh, which
    // reads every input and writes every figure. An index outside the rows leaves the inputs
    // empty.
    if (m_edit && index >= 0 && index < rows.size()) {
        const GetWarpingCostingListingArrData &r = rows.at(index);
        m_itemId = r.itemId;
        m_itemName = r.itemName;
        // The order has to match kInputs entry by entry, because the loop pairs them by position:
        // index 3 puts jobChargePerMeter into "jobCharge", index 4 puts logisticExpense into
        // "tempaBhadu". The loop runs to the size of kInputs, so a key added there without a value
        // here would read past the end of this array.
        const QString stored[]{r.tarEnds,
                               r.meter,
                               r.denier,
                               r.jobChargePerMeter,
                               r.logisticExpense,
                               r.splitMajuriPerKg,
                               r.motherYarnRateInput,
                               r.saleRateInput};
        for (int i = 0; i < kInputs.size(); ++i)
            m_fields.value(kInputs.at(i))->setText(stored[i]);
    }
    core::ui::loaderOver(this)->followSharedLoader();
    // Sets the icon of the item button, which has none until now. The refresh after it fills the
    // figures of a new costing, where no text was set and so no change signal has fired.
    showItem();
    refresh();
}

// Makes one numeric input. The error marks follow the typing: "12." turns them on, and "12.5" or
// an emptied field turns them off again.
core::ui::ErrorField *AddCostingActivity::addField(const QString &key, const QString &label, const QString &message)
{
    auto *f = new core::ui::ErrorField(key, label, kEnterValue, message);
    f->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Numbers only: digits with at most one point.
    core::LineEditFilter::install(f->edit(), core::SingleDotInputFormatter(QStringLiteral("^\\d*\\.?\\d*$")));
    // Only a hint for on-screen keyboards; the filter above is what restricts the text.
    f->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // After each edit the input's marks are on exactly when its text ends in a point.
    connect(f->edit(), &QLineEdit::textEdited, this,
            [f](const QString &t) { f->setError(!t.isEmpty() && t.endsWith(u'.')); });
    // textChanged also fires for text set by code, so prefilled values recalculate the figures as
    // well. The error marks hang on textEdited, which setText does not emit, so prefilling leaves
    // them alone.
    connect(f->edit(), &QLineEdit::textChanged, this, &AddCostingActivity::refresh);
    f->takeSingleTapsOnly();
    // Lookups use value(), which gives a null pointer for an unknown key, and their results are
    // used unchecked. Every key in kInputs therefore needs a field made here.
    m_fields.insert(key, f);
    return f;
}

// Makes one calculated figure. The returned box holds the optional label and the value, while
// m_displays keeps only the inner FigureBox that refresh writes to.
QWidget *AddCostingActivity::addDisplay(const QString &key, const QString &label)
{
    auto *box = new QWidget;
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (!label.isEmpty())
        column->addWidget(new QLabel(label, box));
    auto *value = new QLabel(box);
    value->setObjectName(key);
    // A figure the form works out: in a field's box, greyed, as tall as the inputs beside it, its
    // value in the paler type of a figure the user does not type.
    value->setProperty("valueBox", true);
    core::ui::setReadOnlyFieldBoxLook(value);
    auto *figure = new core::ui::FigureBox(value, box);
    column->addWidget(figure);
    m_displays.insert(key, figure);
    return box;
}

// Collects the texts as they stand, untrimmed. The values are matched to the members of
// CostingInputs by position, so their order here must follow that struct's declaration.
CostingInputs AddCostingActivity::inputs() const
{
    auto t = [this](const char *key) { return m_fields.value(QLatin1String(key))->text(); };
    return {t("tar"),        t("meter"),       t("denier"),         t("jobCharge"),
            t("tempaBhadu"), t("splitMajuri"), t("motherYarnRate"), t("saleRate")};
}

bool AddCostingActivity::itemErrorShown() const
{
    return m_item->iconShown();
}

void AddCostingActivity::refresh()
{
    using CostingChain::Display;
    // All figures come from one pass over one set of inputs, so those on screen agree with each
    // other.
    const CostingFigures f = CostingChain::work(inputs());
    // The keys must be the ones given to addDisplay, since an unknown key would yield a null
    // display. The second value selects how a figure is written; three figures have a kind of
    // their own and the rest share Other.
    const std::pair<const char *, std::pair<double, Display>> shown[]{
        {"weight", {f.weight, Display::Weight}},
        {"tempaBhaduPerKg", {f.tempaBhaduPerKg, Display::TempaBhaduPerKg}},
        {"jobChargePerMeter", {f.jobChargePerMeter, Display::JobChargePerMeter}},
        {"jobChargePerKg", {f.jobChargePerKg, Display::Other}},
        {"motherYarnGst", {f.motherYarnGst, Display::Other}},
        {"total", {f.total, Display::Other}},
        {"saleGst", {f.saleGst, Display::Other}},
        {"gstPayable", {f.gstPayable, Display::Other}},
        {"padtarAfterGst", {f.padtarAfterGst, Display::Other}},
        {"netProfit", {f.netProfit, Display::Other}},
    };
    for (const auto &[key, figure] : shown)
        m_displays.value(QLatin1String(key))->setText(CostingChain::shown(figure.first, figure.second));
}

void AddCostingActivity::showItem()
{
    m_item->setText(m_itemName);
    // The name alone decides whether an item counts as chosen, here as in requiredFieldsPresent;
    // an id without a name shows as no item.
    const bool chosen = !m_itemName.isEmpty();
    core::ui::setIconButton(m_itemButton, chosen ? QStringLiteral("close") : QStringLiteral("arrow_drop_down"),
                            core::ui::colour(core::ui::Colour::Icon),
                            chosen ? QStringLiteral("Clear the item") : QStringLiteral("Select Item Name"), 20);
}

void AddCostingActivity::openItemPicker()
{
    // No input keeps the focus while the picker is open.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    // The choice arrives in the callback as a map, which PickedItem turns into a name and an id.
    core::openPicker(this, screens::AddItemsActivity, QStringLiteral("Item Names"), screens::AddItemsArgs{},
                     [this](const QVariantMap &m) {
                         const auto item = items::PickedItem::fromChoice(m);
                         addItemsList(item.itemName, item.itemId);
                     });
}

// Takes over the picked item. Name and id are replaced together, so the id that is sent belongs to
// the name on screen. The error goes off here because the box is never typed into and so cannot
// clear it that way.
void AddCostingActivity::addItemsList(const QString &itemName, const QString &itemId)
{
    m_itemName = itemName;
    m_itemId = itemId;
    m_item->setError(false);
    showItem();
    refresh();
}

void AddCostingActivity::clearItem()
{
    // Both parts are emptied so that no id outlives its name. The error is not turned on here; it
    // appears when the user next tries to send.
    m_itemName.clear();
    m_itemId.clear();
    showItem();
    refresh();
}

// Goes through every input without stopping at the first gap, so one tap on the button marks all
// that is still empty. It only turns marks on; typing or picking an item turns them off.
bool AddCostingActivity::requiredFieldsPresent()
{
    bool ok = true;
    if (m_itemName.isEmpty()) {
        m_item->setError(true);
        ok = false;
    }
    for (const QString &key : kInputs) {
        core::ui::ErrorField *f = m_fields.value(key);
        if (f->text().trimmed().isEmpty()) {
            f->setError(true);
            ok = false;
        }
    }
    return ok;
}

void AddCostingActivity::send()
{
    // Nothing once a save was taken: a tap still waiting may come before the form is gone.
    if (m_gate.busy() || !requiredFieldsPresent())
        return;
    // The same snapshot feeds the calculation and the texts sent below, so the posted figures
    // match the posted inputs.
    const CostingInputs in = inputs();
    const CostingFigures f = CostingChain::work(in);
    // A figure that is not finite is never sent: the warp inputs behind the weight of 0 show their error.
    const QStringList causes = CostingChain::causes(in, f);
    if (!causes.isEmpty()) {
        // Each cause is used as a key of m_fields, so causes() may return only names that kInputs
        // holds.
        for (const QString &key : causes)
            m_fields.value(key)->setError(true);
        return;
    }
    // The gate is entered only after all checks have passed. A form turned away above therefore
    // leaves it open, and the user can correct the input and send again.
    if (!m_gate.tryEnter())
        return;
    using CostingChain::sent;
    // Typed values go out trimmed but otherwise as entered; calculated ones go through sent().
    WarpingCostingValues v;
    v.itemId = m_itemId;
    v.tarEnds = in.tar.trimmed();
    v.meter = in.meter.trimmed();
    v.denier = in.denier.trimmed();
    v.weight = sent(f.weight);
    // Takes the typed job charge, although the name reads like a result; the calculated figure
    // goes into jobChargePerMeters with an s. Editing fills the "jobCharge" input from this field,
    // so swapping the two would bring the result back as an input.
    v.jobChargePerMeter = in.jobCharge.trimmed();
    v.logisticExpense = in.tempaBhadu.trimmed();
    v.logisticExpensePerKg = sent(f.tempaBhaduPerKg);
    v.jobChargePerMeters = sent(f.jobChargePerMeter);
    v.jobChargePerKg = sent(f.jobChargePerKg);
    v.splitMajuriPerKg = in.splitMajuri.trimmed();
    // The calculated GST figure goes here and the typed rate into motherYarnRateInput. The sale
    // rate is split the same way, and editing reads back the two Input fields.
    v.motherYarnRate = sent(f.motherYarnGst);
    v.motherYarnRateInput = in.motherYarnRate.trimmed();
    v.total = sent(f.total);
    v.gstPayable = sent(f.gstPayable);
    v.padtarAfterGst = sent(f.padtarAfterGst);
    v.saleRate = sent(f.saleGst);
    v.netProfitYarn = sent(f.netProfit);
    v.saleRateInput = in.saleRate.trimmed();
    const core::Session session = core::Session::fromPreferences();
    // Both branches send the same values; an edit adds the id of the stored costing. The reply
    // type is named explicitly because post cannot deduce it from the form.
    if (m_edit)
        post<EditWarpingCostingResponseModel>(EditWarpingCostingRequestModel{session, v, m_costingId}.getMapData());
    else
        post<SaveWarpingCostingResponseModel>(SaveWarpingCostingRequestModel{session, v}.getMapData());
}

// Being a template, it can be defined here because its only two uses, in send, are in the same
// source file.
template <class M>
void AddCostingActivity::post(const core::FormMap &form)
{
    core::Road<M> road;
    // Hands the request the gate that send has just entered, so post must not be called without
    // passing tryEnter first.
    road.gate = &m_gate;
    // Marks the gate finished before closing, so a tap that is still waiting finds it busy and
    // sends nothing. The value true tells the opener that something was saved; the back arrow
    // closes without a value.
    road.onSuccess = [this](const M &) {
        m_gate.finish();
        if (core::Navigator *nav = core::Navigator::of(this))
            nav->close(this, true);
    };
    core::send<M>(this, core::Constant::usersEndpoint(), form, std::move(road));
}

} // namespace warpingCosting
