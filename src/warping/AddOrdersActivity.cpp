/*
 * A form page that adds a warping order or edits a stored one. The constructor builds the fields,
 * then either fills them from the chosen row of the listing or queues a request for the next order
 * number. Changes end in refresh(), which copies the state held in m_orderNumber and m_centerTar
 * to the widgets and decides whether the send button works. save() checks the fields, gathers them
 * into one set of values and sends the create or the edit request, with m_gate holding back a
 * second tap. A successful reply closes the page with the result true.
 */
#include "warping/AddOrdersActivity.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/text/DateText.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/fields/InputCell.h"
#include "core/ui/pages/FormulaCells.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/TopBar.h"
#include "warping/WarpingUi.h"
#include "core/nav/OpenPicker.h"
#include "core/ui/lists/ScrollAreas.h"
#include "items/ItemModels.h"
#include "screens/BookScreens.h"
#include "screens/ItemScreens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantMap>

namespace warping {

namespace {

using core::ui::parts::InputCell;
using core::ui::parts::row;
using core::ui::ChoiceField;

} // namespace

// Any mode other than "Edit" opens the add form, and ordersList and index are then ignored. The
// list is only read during construction, as the values needed later are copied out.
AddOrdersActivity::AddOrdersActivity(const QString &mode, const QList<GetWarpingOrdersListingArrData> &ordersList,
                                     int index, const QString &orderId, QWidget *parent)
    : QWidget(parent)
    , m_edit(mode == QLatin1String("Edit"))
    , m_orderId(orderId)
    , m_opened(QDate::currentDate())
{
    setObjectName(QStringLiteral("AddOrdersActivity"));
    auto *page = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    core::ui::topBar(page, this, m_edit ? QStringLiteral("Edit Orders") : QStringLiteral("Add Orders"), &back);
    core::ui::backArrowCloses(back, this);

    auto *scroll = core::ui::plainScrollArea(this);
    auto *content = new QWidget(scroll);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    scroll->setWidget(content);
    page->addWidget(scroll, 1);

    m_date = new core::ui::DateRow(content);
    m_date->setCentreFixed(true);
    connect(m_date, &core::ui::DateRow::picked, this, [this] { refresh(); });
    column->addWidget(m_date);

    auto *numberCell = new QWidget(content);
    core::ui::parts::labelledColumn(numberCell, QStringLiteral("Order Number"))
        ->addWidget(m_number = new QLineEdit(numberCell));
    // Display only: the number lives in m_orderNumber, and refresh() writes it here.
    m_number->setObjectName(QStringLiteral("orderNumber"));
    m_number->setReadOnly(true);
    m_number->setFocusPolicy(Qt::NoFocus);
    core::ui::setReadOnlyFieldBoxLook(m_number);
    column->addWidget(numberCell);

    m_party = new ChoiceField(QStringLiteral("party"), QStringLiteral("Party"), QStringLiteral("Select Party"),
                              QStringLiteral("Please select party"), content);
    connect(m_party, &ChoiceField::opened, this, [this] {
        // focusWidget() is null when no child of the page has had the focus.
        if (QWidget *f = focusWidget())
            f->clearFocus();
        QWidget *picker = core::ScreenRegistry::build(screens::ChoosePartyActivity, QStringLiteral("Choose Party"),
                                                      screens::ChoosePartyArgs{});
        // The page may be gone by the time the picker answers, hence the guarded pointer. An empty
        // map means nothing was chosen, and the earlier party stays.
        core::Navigator::of(this)->push(picker, [self = QPointer<AddOrdersActivity>(this)](const QVariant &v) {
            const QVariantMap m = v.toMap();
            if (self && !m.isEmpty())
                self->backToSetPartyName(m.value(QStringLiteral("name")).toString(),
                                         m.value(QStringLiteral("partyId")).toString());
        });
    });
    column->addWidget(m_party);
    m_item = new ChoiceField(QStringLiteral("item"), QStringLiteral("Quality / Item Name"),
                             QStringLiteral("Select Item Name"), QStringLiteral("Please select item name"), content);
    connect(m_item, &ChoiceField::opened, this, [this] {
        if (QWidget *f = focusWidget())
            f->clearFocus();
        core::openPicker(this, screens::AddItemsActivity, QStringLiteral("Item Names"), screens::AddItemsArgs{},
                         [this](const QVariantMap &m) {
                             const auto item = items::PickedItem::fromChoice(m);
                             addItemsList(item.itemName, item.itemId);
                         });
    });
    column->addWidget(m_item);

    // C++ does not fix which of the two input() calls runs first, so the order inside m_inputs
    // must not be relied on. Cells are found by key instead.
    column->addWidget(row(input("ends", "Tar/ENDS"), input("panna_width", "Panna/Width")));
    column->addWidget(input("meter_production", "Meter"));
    column->addWidget(row(input("pipe_qty", "Pipe Quantity"), input("pipe_meter_production", "Pipe Meter Production")));

    auto *tarLine = new QHBoxLayout;
    tarLine->addWidget(new QLabel(QStringLiteral("Center Tar Required"), content), 1);
    // Two choices: the chosen one filled in the form's dark colour.
    m_yes = core::ui::kindButton(core::ui::ButtonKind::PageTab, QStringLiteral("Yes"), QStringLiteral("centerTarYes"),
                                 content);
    m_no = core::ui::kindButton(core::ui::ButtonKind::PageTab, QStringLiteral("No"), QStringLiteral("centerTarNo"),
                                content);
    // Without focus of their own, the two buttons leave the cursor in the field being typed in
    // when they are tapped.
    for (QPushButton *b : {m_yes, m_no}) {
        core::ui::setFamily(b, core::ui::Colour::Action);
        b->setFocusPolicy(Qt::NoFocus);
        tarLine->addWidget(b);
    }
    // The stored values run against intuition: "0" is Yes and "1" is No.
    connect(m_yes, &QPushButton::clicked, this, [this] { setCenterTar(QStringLiteral("0")); });
    connect(m_no, &QPushButton::clicked, this, [this] { setCenterTar(QStringLiteral("1")); });
    column->addLayout(tarLine);
    column->addWidget(input("rates", "Rates"));

    m_send = core::ui::kindButton(core::ui::ButtonKind::Bar, m_edit ? QStringLiteral("Update") : QStringLiteral("ADD"),
                                  QStringLiteral("send"), content);
    m_send->setFocusPolicy(Qt::NoFocus);
    core::ui::setFamily(m_send, core::ui::Colour::Teal);
    m_send->setFixedHeight(core::ui::buttonHeight(core::ui::ButtonKind::Bar));
    connect(m_send, &QPushButton::clicked, this, &AddOrdersActivity::save);
    column->addWidget(m_send);
    column->addStretch(1);

    core::ui::loaderOver(this)->followSharedLoader();

    // With a list of three rows, index 3 fails this test. The fields and the order number then
    // stay empty, and refresh() keeps the send button disabled.
    if (m_edit && index >= 0 && index < ordersList.size()) {
        const GetWarpingOrdersListingArrData &o = ordersList.at(index);
        m_orderNumber = o.order_no;
        m_party->setChoice(o.customerName, o.party_customer_id);
        m_item->setChoice(o.item_name, o.quality_item_id);
        // The keys must be spelled as in the input() calls above, since a key that matches no cell
        // is skipped without notice. The pointers refer to the row in ordersList, which outlives
        // this block.
        const std::pair<const char *, const QString *> stored[] = {
            {"ends", &o.ends},
            {"panna_width", &o.panna_width},
            {"meter_production", &o.meter_production},
            {"pipe_qty", &o.pipe_qty},
            {"pipe_meter_production", &o.pipe_meter_production},
            {"rates", &o.rates},
        };
        for (const auto &[key, value] : stored) {
            for (InputCell *c : m_inputs)
                if (c->key() == QLatin1String(key))
                    c->fill(*value);
        }
        // Kept as stored. refresh() shows Yes for "0" alone, so an empty or other text appears as
        // No and is still sent back unchanged.
        m_centerTar = o.center_tar_required;
        m_date->setDate(o.order_date); // sent back as stored unless a day is picked
    }
    // Must come after all widgets exist, because it touches the number, both choice buttons, the
    // send button and the input cells.
    refresh();
    // An edited order keeps its own number, so only a new one asks for it. The queued call runs
    // from the event loop once the constructor has returned, and Qt drops it if the page is
    // destroyed first.
    if (!m_edit)
        QMetaObject::invokeMethod(
            this, [this] { callGetLatestCodeApi(); }, Qt::QueuedConnection);
}

// Makes one figure field and registers it. The pattern lets through "12", "12.5" and ".5" but not
// "1.2.3". It also matches an empty text, which is why emptiness is checked separately.
InputCell *AddOrdersActivity::input(const char *key, const char *label)
{
    InputCell::Spec shape;
    shape.key = QString::fromLatin1(key);
    shape.label = QString::fromLatin1(label);
    shape.hint = QStringLiteral("Enter value");
    shape.emptyMessage = QStringLiteral("Please enter value");
    shape.invalidMessage = shape.emptyMessage;
    shape.check = core::ui::parts::Check::NotEmpty;
    // Digits with one decimal point.
    auto *cell = new InputCell(shape, core::SingleDotInputFormatter(QStringLiteral("^\\d*\\.?\\d*$")));
    // At most ten characters, as every figure field of the item and job card forms.
    core::LineEditFilter::setMaxLength(cell->edit(), 10);
    connect(cell, &InputCell::changed, this, [this] { refresh(); });
    // Enter keeps the focus in the same field.
    connect(cell->edit(), &QLineEdit::returnPressed, cell->edit(), [e = cell->edit()] { e->setFocus(); });
    // Membership in this list is what gets a cell filled on edit, checked in save() and redrawn in
    // refresh(). A cell made any other way would miss all three.
    m_inputs.append(cell);
    return cell;
}

// An unknown key gives an empty text instead of an error, so a misspelled key in save() would send
// an empty value.
QString AddOrdersActivity::text(const char *key) const
{
    for (InputCell *c : m_inputs)
        if (c->key() == QLatin1String(key))
            return c->trimmed();
    return {};
}

void AddOrdersActivity::setCenterTar(const QString &value)
{
    m_centerTar = value;
    refresh();
}

// Brings the widgets in line with the fields. It can be called at any time after construction and
// as often as needed, as it only derives from stored state.
void AddOrdersActivity::refresh()
{
    m_number->setText(m_orderNumber);
    // Shows a long number from its beginning, since setText() leaves the cursor at the end.
    m_number->setCursorPosition(0);
    const bool yes = m_centerTar == QLatin1String("0");
    core::ui::setMarked(m_yes, yes);
    core::ui::setMarked(m_no, !yes);
    // A new order can only go once its number is known.
    m_send->setEnabled(!m_orderNumber.isEmpty());
    // Goes through all the cells, not just the one that changed.
    for (InputCell *c : m_inputs)
        c->showState();
}

// Fetches the number for a new order. Until a reply sets m_orderNumber the send button stays
// disabled, so the request can be repeated through the same method.
void AddOrdersActivity::callGetLatestCodeApi()
{
    // Both the retry and the reply can come after the page has closed, so they hold a guarded
    // pointer and do nothing once it is null.
    QPointer<AddOrdersActivity> self(this);
    auto again = [self] {
        if (self)
            self->callGetLatestCodeApi();
    };
    core::Road<GetLatestSeriesCodeResponseModel> road;
    road.onSuccess = [self](const GetLatestSeriesCodeResponseModel &m) {
        if (!self)
            return;
        self->m_orderNumber = m.code;
        self->refresh();
    };
    // The road has to be complete before core::send() receives it.
    ui::retried(road, this, again);
    core::send<GetLatestSeriesCodeResponseModel>(
        this, core::Constant::usersEndpoint(),
        GetLatestSeriesCodeRequestModel{core::Session::fromPreferences()}.getMapData(), road);
}

void AddOrdersActivity::save()
{
    // The number is tested first, so a call without one returns before the gate is entered and
    // leaves nothing to release.
    if (m_orderNumber.isEmpty() || !m_gate.tryEnter())
        return;
    // Failures are collected instead of returning at the first one. With no party chosen and the
    // rates empty, one tap marks both.
    bool ok = true;
    if (m_party->chosenName().isEmpty()) {
        m_party->setError(true);
        ok = false;
    }
    if (m_item->chosenName().isEmpty()) {
        m_item->setError(true);
        ok = false;
    }
    for (InputCell *c : m_inputs) {
        if (!c->passes()) {
            c->setError(true);
            ok = false;
        }
    }
    // Runs before the test below, so the cells show their new error state even when nothing is
    // sent.
    refresh();
    if (!ok) {
        // Nothing was sent, so no reply will follow. Without this release the next tap would be
        // turned away at the top.
        m_gate.release();
        return;
    }
    // Holds what both requests have in common, so the two branches differ only in the model and
    // the order id.
    WarpingOrderFields f;
    f.session = core::Session::fromPreferences();
    f.partyId = m_party->chosenId();
    f.itemId = m_item->chosenId();
    f.ends = text("ends");
    f.pannaWidth = text("panna_width");
    f.meter = text("meter_production");
    f.pipeQty = text("pipe_qty");
    f.pipeMeter = text("pipe_meter_production");
    f.centerTarRequired = m_centerTar;
    f.rates = text("rates");
    f.orderNo = m_orderNumber;
    // Without a date in the row, the day the page was opened counts, not the day of saving: a page
    // opened on the 31st at 23:58 and saved at 00:05 sends the 31st.
    f.orderDate = m_date->date().isEmpty() ? core::DateText::toServiceText(m_opened) : m_date->date();
    QPointer<AddOrdersActivity> self(this);
    // Shared by both branches. The value true goes back to whoever opened the page.
    auto saved = [self] {
        if (self)
            core::Navigator::of(self)->close(self, true);
    };
    if (m_edit) {
        EditWarpingOrdersRequestModel model;
        // Assigns the common base part only, so the order id has to be set separately.
        static_cast<WarpingOrderFields &>(model) = f;
        model.orderId = m_orderId;
        core::Road<EditWarpingOrdersResponseModel> road;
        // The gate is still entered at this point and goes along with the request, as this method
        // no longer releases it itself.
        road.gate = &m_gate;
        road.onSuccess = [saved](const EditWarpingOrdersResponseModel &) { saved(); };
        core::send<EditWarpingOrdersResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
    } else {
        // A new order has no id to send; orderNo is already among the common fields.
        CreateWarpingOrdersRequestModel model;
        static_cast<WarpingOrderFields &>(model) = f;
        core::Road<CreateWarpingOrdersResponseModel> road;
        road.gate = &m_gate;
        road.onSuccess = [saved](const CreateWarpingOrdersResponseModel &) { saved(); };
        core::send<CreateWarpingOrdersResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
    }
}

// Receives the picker's answer for the party. The name comes first and the id second, both as
// texts, so a swap would go unnoticed by the compiler.
void AddOrdersActivity::backToSetPartyName(const QString &name, const QString &partyId)
{
    ui::choose(m_party, name, partyId);
    refresh();
}

void AddOrdersActivity::addItemsList(const QString &itemName, const QString &itemId)
{
    m_item->setChoice(itemName, itemId);
    // Clears the mark that save() sets when the item is missing, since a choice has now been made.
    m_item->setError(false);
    refresh();
}

} // namespace warping
