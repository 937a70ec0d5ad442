/*
 * Builds and runs the form for a new job card, in one of two shapes fixed at construction. Its
 * fields fill from typing, from picker answers and from the number the service gives out. The
 * table below them shows either the weft rows fetched for the chosen design or feeder rows edited
 * in place. The row lists hold the data: a change goes into the list first, and the table is then
 * rebuilt from it. Saving collects the fields into a request, flags the failing ones in a single
 * pass and enters the save gate once nothing failed.
 */
#include "jobCards/JobCardMakingForm.h"

#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/lists/ClearLayout.h"
#include "jobCards/JobCardWidgets.h"
#include "jobCards/MasterListing.h"
#include "core/ui/pages/PageFrame.h"
#include "core/prefs/AppPreferences.h"
#include "core/nav/OpenPicker.h"
#include "items/ItemModels.h"
#include "screens/ItemScreens.h"
#include "screens/StockScreens.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace jobCards {

namespace {

// Shows the error of a text field that has two: the "valid" one while it holds only blanks.
void flagText(core::ui::ErrorField *field, const QString &empty, const QString &blanks)
{
    // The callers have already found the trimmed text empty, so text that is not empty here can
    // only be blanks: no text gives the first message, two spaces give the second.
    field->setMessage(field->text().isEmpty() ? empty : blanks);
    field->setError(true);
}

// Puts two widgets side by side in equal halves. With no right widget, a stretch of the same
// factor takes its place, so the left one keeps to its half instead of growing over the full
// width.
QHBoxLayout *pair(QVBoxLayout *column, QWidget *left, QWidget *right)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(left, 1, Qt::AlignTop);
    if (right)
        row->addWidget(right, 1, Qt::AlignTop);
    else
        row->addStretch(1);
    column->addLayout(row);
    return row;
}

QLabel *headCell(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setContentsMargins(4, 4, 4, 4);
    core::ui::setCellKind(l, core::ui::CellKind::Heading);
    core::ui::setGround(l, core::ui::Ground::ReadOnly);
    return l;
}

QLabel *textCell(const QString &text, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setContentsMargins(4, 4, 4, 4);
    core::ui::setCellKind(l);
    return l;
}

} // namespace

// The widgets are created from top to bottom because the body stacks them in the order they are
// added. The connections follow, and the number is requested last, when the field that receives it
// exists.
JobCardForm::JobCardForm(bool standalone, QWidget *parent)
    : QWidget(parent)
    , m_standalone(standalone)
    , m_opened(QDateTime::currentDateTime())
{
    setObjectName(standalone ? QStringLiteral("JobCardMakingFormStandalone") : QStringLiteral("JobCardMakingForm"));
    // A tap outside the text fields leaves the focus where it is.
    QVBoxLayout *body = core::ui::page(this, QStringLiteral("Job Card"), core::ui::PageTap::KeepsFocus);

    m_number = new core::ui::ErrorField(QStringLiteral("jobCardNo"), QStringLiteral("Job Card No"),
                                        QStringLiteral("Job Card No"), QStringLiteral("Enter job card number"), this);
    // The number is the service's to give, so the user can neither type in the field nor move the
    // focus to it.
    m_number->edit()->setReadOnly(true);
    m_number->edit()->setFocusPolicy(Qt::NoFocus);
    m_number->edit()->setAlignment(Qt::AlignCenter);
    pair(body, m_number, nullptr);

    auto *dateBox = new QWidget(this);
    auto *dateColumn = new QVBoxLayout(dateBox);
    dateColumn->setContentsMargins(0, 0, 0, 0);
    dateColumn->addWidget(new QLabel(QStringLiteral("Date"), dateBox));
    m_date = new ui::DayField(QStringLiteral("date"), dateBox);
    dateColumn->addWidget(m_date);
    m_lot = new core::ui::ChoiceField(QStringLiteral("lotNumber"), QStringLiteral("Lot Number"),
                                      QStringLiteral("Lot Number"), QStringLiteral("Select lot number"), this);
    pair(body, dateBox, m_lot);
    m_design =
        new core::ui::ChoiceField(QStringLiteral("design"), QStringLiteral("Design No"), QStringLiteral("Design No"),
                                  QStringLiteral("Enter valid design number"), this);
    m_machine =
        new core::ui::ChoiceField(QStringLiteral("machine"), QStringLiteral("Machine No"),
                                  QStringLiteral("Machine Number"), QStringLiteral("Select machine number"), this);
    pair(body, m_design, m_machine);
    m_pick = new core::ui::ErrorField(QStringLiteral("pick"), QStringLiteral("Pick"), QStringLiteral("Enter Pick"),
                                      QStringLiteral("Enter pick"), this);
    m_borderHeater = new ui::BorderHeaterField(this);
    pair(body, m_pick, m_borderHeater);
    m_repeat = new core::ui::ErrorField(QStringLiteral("repeat"), QStringLiteral("Repeat"), QStringLiteral("Repeat"),
                                        QStringLiteral("Enter repeat number"), this);
    pair(body, m_repeat, nullptr);
    // Whole numbers: a desktop keyboard ignores the digits hint, so the filter keeps to digits.
    for (core::ui::ErrorField *f : {m_pick, m_repeat}) {
        f->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
        core::LineEditFilter::install(f->edit(),
                                      core::SingleDigitFormatter(core::SingleDigitFormatter::Variant::TenDigits));
    }
    // A typed point is refused with the field's message, never dropped from among the digits.
    m_pick->setPointMessage(QStringLiteral("Enter valid pick"));
    m_repeat->setPointMessage(QStringLiteral("Enter valid repeat number"));

    // One table widget and one grid serve both shapes of the form. They live as long as the form;
    // the rebuild methods only empty and refill the grid.
    m_table = new QWidget(this);
    m_table->setObjectName(QStringLiteral("rowsTable"));
    m_tableGrid = new QGridLayout(m_table);
    m_tableGrid->setContentsMargins(0, 0, 0, 0);
    m_tableGrid->setSpacing(0);
    body->addWidget(m_table);
    if (m_standalone) {
        auto *buttons = new QHBoxLayout;
        // Has to exist before rebuildRows() runs below, since that call decides whether the button
        // shows. In the item-wise form the pointer stays null.
        m_remove = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Remove Item"),
                                        QStringLiteral("removeItem"), this);
        auto *more = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Add More"),
                                          QStringLiteral("addMore"), this);
        buttons->addWidget(m_remove);
        buttons->addStretch(1);
        buttons->addWidget(more);
        body->addLayout(buttons);
        connect(m_remove, &QPushButton::clicked, this, &JobCardForm::removeItem);
        connect(more, &QPushButton::clicked, this, &JobCardForm::addMoreFunction);
        // Builds the list with that many blank rows: a count of 3 gives three rows without feeder,
        // colour or shade.
        m_rows = QList<text::FeederRow>(text::storedRowCount(core::AppPreferences::getJobRowCount()));
        rebuildRows();
    } else {
        // No design is chosen yet and the weft list is empty, so this hides the table.
        rebuildWeft();
    }
    auto *save = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("SAVE"), QStringLiteral("save"), this);
    body->addWidget(save);
    body->addStretch(1);

    // A non-blank text takes a field's error away.
    for (core::ui::ErrorField *f : {m_number, m_pick, m_repeat})
        connect(f->edit(), &QLineEdit::textChanged, this, [f](const QString &t) {
            // The signal also fires when code sets the text, not just on typing, so the number
            // arriving from the service clears an error on its field too.
            if (!t.trimmed().isEmpty())
                f->setError(false);
        });
    // The text stays empty until the user picks a day, which lets the save tell a picked day from
    // an untouched field.
    connect(m_date, &ui::DayField::picked, this,
            [this](const QDate &d) { m_pickedDay = d.toString(QStringLiteral("yyyy-MM-dd")); });
    connect(m_lot, &core::ui::ChoiceField::opened, this, [this] {
        clearFocusedField();
        // A key absent from the answer reads as an empty text. The method it is passed to then
        // stores an empty choice and leaves a shown error in place.
        core::openPicker(this, screens::ChooseLotNumberActivity, QStringLiteral("Lot Number"),
                         screens::ChooseLotNumberArgs{}, [this](const QVariantMap &m) {
                             backToChooseLotNumber(m.value(QStringLiteral("name")).toString(),
                                                   m.value(QStringLiteral("lotId")).toString());
                         });
    });
    connect(m_design, &core::ui::ChoiceField::opened, this, [this] {
        clearFocusedField();
        core::openPicker(this, screens::AddItemsActivity, QStringLiteral("Item Names"), screens::AddItemsArgs{},
                         [this](const QVariantMap &m) {
                             // The answer's map is turned into a picked item first, so the key
                             // names of the items picker are not spelt out here.
                             const auto item = items::PickedItem::fromChoice(m);
                             addItemsList(item.itemName, item.itemId);
                         });
    });
    connect(m_machine, &core::ui::ChoiceField::opened, this, [this] {
        clearFocusedField();
        core::openPicker(this, screens::DailyMachineListingActivity, QStringLiteral("Machines"),
                         screens::DailyMachineListingArgs{}, [this](const QVariantMap &m) {
                             backFromMachineListing(m.value(QStringLiteral("name")).toString(),
                                                    m.value(QStringLiteral("machineId")).toString());
                         });
    });
    connect(save, &QPushButton::clicked, this, &JobCardForm::sendDataToServer);
    callGetJobCardNoApi();
}

void JobCardForm::clearFocusedField()
{
    // The focus widget is null when no child of the form has taken the focus, hence the test.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

// Asks the service for the next card's number. Just a successful reply fills the read-only field;
// until then sendDataToServer() finds it empty and refuses the save.
void JobCardForm::callGetJobCardNoApi()
{
    JobCardNumberRequestModel model{core::Session::fromPreferences()};
    core::Road<JobCardNumberResponseModel> road;
    road.onSuccess = [this](const JobCardNumberResponseModel &m) { m_number->setText(m.jobCardNo); };
    core::send<JobCardNumberResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// Takes the picked design. The standalone form just stores it. The item-wise form also drops the
// old weft rows before it asks for new ones, so rows of the earlier design do not stand under the
// new name while the reply is on its way. An empty id ends there, with the table hidden.
void JobCardForm::addItemsList(const QString &name, const QString &itemId)
{
    m_design->setChoice(name, itemId);
    m_design->setError(false);
    if (m_standalone)
        return;
    m_weft.clear();
    rebuildWeft();
    if (!itemId.isEmpty())
        callGetItemWeftData(itemId);
}

void JobCardForm::callGetItemWeftData(const QString &itemId)
{
    GetItemWeftDataForJobCardRequestModel model{core::Session::fromPreferences(), itemId};
    core::Road<GetItemWeftDataForJobCardResponseModel> road;
    // The id asked for is copied into the callback. If the user picks design A and then B before
    // A's reply is in, that reply finds B chosen and is dropped, whichever of the two replies
    // comes first.
    road.onSuccess = [this, itemId](const GetItemWeftDataForJobCardResponseModel &m) {
        // Only the rows of the design chosen now.
        if (m_design->chosenId() != itemId)
            return;
        m_weft = m.rows;
        rebuildWeft();
    };
    core::send<GetItemWeftDataForJobCardResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void JobCardForm::backToChooseLotNumber(const QString &name, const QString &lotId)
{
    // The choice is stored even when it is empty, which is how a lot gets cleared. The error goes
    // away just for a full answer with both name and id.
    m_lot->setChoice(name, lotId);
    if (!name.isEmpty() && !lotId.isEmpty())
        m_lot->setError(false);
}

void JobCardForm::backFromMachineListing(const QString &name, const QString &machineId)
{
    // Handled like the lot: an answer lacking its name or id is stored but does not take the error
    // away, as the save needs the id.
    m_machine->setChoice(name, machineId);
    if (!name.isEmpty() && !machineId.isEmpty())
        m_machine->setError(false);
}

void JobCardForm::setCell(Column column, int row, const QString &name, const QString &id)
{
    // The row number travels out with the picker and comes back with its answer, so it is checked
    // against the list as it stands now: with 3 rows, 0 to 2 pass and 3 is ignored.
    if (row < 0 || row >= m_rows.size())
        return;
    text::FeederRow &r = m_rows[row];
    switch (column) {
    case Column::Feeder:
        r.feederName = name;
        r.feederId = id;
        break;
    case Column::Colour:
        r.colourName = name;
        r.colourId = id;
        break;
    case Column::Shade:
        r.shadeName = name;
        r.shadeId = id;
        break;
    }
    // The cell widgets hold no data of their own to update; they are replaced by new ones that
    // show the changed row.
    rebuildRows();
}

void JobCardForm::addMoreFunction()
{
    m_rows.append(text::FeederRow());
    rebuildRows();
}

void JobCardForm::removeItem()
{
    // One row has to stay: with two rows the last one goes, with one nothing happens. The button
    // is hidden below two rows as well, but this method is public and can be called without it.
    if (m_rows.size() < 2)
        return;
    m_rows.removeLast();
    rebuildRows();
}

// Rebuilds the whole table from m_rows after a change to it. The cells' handlers capture their row
// number, so building them anew keeps those numbers in step with the list.
void JobCardForm::rebuildRows()
{
    // This can run from inside a cell's own cleared signal, by way of setCell(), so the sending
    // cell is still on the call stack while the grid is emptied. Deleting it on the spot would
    // return into a dead object.
    core::ui::clearLayout(m_tableGrid, core::ui::Going::LetGo);
    const QStringList heads{QStringLiteral("Feeder"), QStringLiteral("Colour"), QStringLiteral("Shade No")};
    for (int c = 0; c < heads.size(); ++c) {
        m_tableGrid->addWidget(headCell(heads.at(c), m_table), 0, c);
        m_tableGrid->setColumnStretch(c, 1);
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        const text::FeederRow &r = m_rows.at(i);
        const QString n = QString::number(i);
        // The heads, these pairs and the name prefixes below are read with the same index, so the
        // three must keep the same order. A new column has to be added to each of them and to the
        // loop's bound.
        const std::pair<Column, QString> cells[] = {
            {Column::Feeder, r.feederName}, {Column::Colour, r.colourName}, {Column::Shade, r.shadeName}};
        const char *names[] = {"feeder_", "colour_", "shade_"};
        for (int c = 0; c < 3; ++c) {
            auto *cell = new ui::RowCell(QLatin1String(names[c]) + n, cells[c].second, m_table);
            // Copied out of the array so that the handlers hold the value itself; the array is
            // gone by the time a signal comes.
            const Column column = cells[c].first;
            connect(cell, &ui::RowCell::opened, this, [this, column, i] { openCellPicker(column, i); });
            connect(cell, &ui::RowCell::cleared, this, [this, column, i] { setCell(column, i, QString(), QString()); });
            // Grid row 0 holds the heads, so list row 0 goes into grid row 1.
            m_tableGrid->addWidget(cell, i + 1, c);
        }
    }
    // Null in the item-wise form, which has no such button. One row is the least the form keeps,
    // so the button shows from two rows on.
    if (m_remove)
        m_remove->setVisible(m_rows.size() >= 2);
    showCells();
}

void JobCardForm::showCells()
{
    // Widgets added to a shown table show at once, not on the next turn of the event loop.
    for (int i = 0; i < m_tableGrid->count(); ++i)
        if (QWidget *w = m_tableGrid->itemAt(i)->widget())
            w->show();
}

// Shows the fetched weft rows as plain text, with no cells to tap. The old cells are cleared
// before the test for an empty list, so they go even when nothing replaces them.
void JobCardForm::rebuildWeft()
{
    core::ui::clearLayout(m_tableGrid, core::ui::Going::LetGo);
    // Without rows the whole table hides, heads included.
    m_table->setVisible(!m_weft.isEmpty());
    if (m_weft.isEmpty())
        return;
    const QStringList heads{QStringLiteral("Feeder"), QStringLiteral("Item Name"), QStringLiteral("Colour"),
                            QStringLiteral("Shade No")};
    // Shares of the width, nine in all: the item name gets three of them, the other columns two
    // each.
    const int stretch[] = {2, 3, 2, 2};
    for (int c = 0; c < heads.size(); ++c) {
        m_tableGrid->addWidget(headCell(heads.at(c), m_table), 0, c);
        m_tableGrid->setColumnStretch(c, stretch[c]);
    }
    for (int i = 0; i < m_weft.size(); ++i) {
        const GetItemWeftDataForJobCardArrData &w = m_weft.at(i);
        const QString n = QString::number(i);
        m_tableGrid->addWidget(textCell(w.feeder, QStringLiteral("weftFeeder_") + n, m_table), i + 1, 0);
        m_tableGrid->addWidget(textCell(w.yarnName, QStringLiteral("weftYarn_") + n, m_table), i + 1, 1);
        m_tableGrid->addWidget(textCell(w.colourName, QStringLiteral("weftColour_") + n, m_table), i + 1, 2);
        m_tableGrid->addWidget(textCell(w.shadeName, QStringLiteral("weftShade_") + n, m_table), i + 1, 3);
    }
    showCells();
}

// Opens the master that fits the column. The picker is given the row and returns it in its answer,
// while the column is not in the answer and is therefore captured here.
void JobCardForm::openCellPicker(Column column, int row)
{
    clearFocusedField();
    QWidget *picker = column == Column::Feeder ? static_cast<QWidget *>(new FeederListingActivity(row))
        : column == Column::Colour             ? static_cast<QWidget *>(new ColourListingActivity(row))
                                               : static_cast<QWidget *>(new ShadeListingActivity(row));
    // The form may be gone when the picker answers, which the guarded pointer detects. A picker
    // left without a choice gives an empty map, and the cell keeps what it had.
    core::Navigator::of(this)->push(picker, [self = QPointer<JobCardForm>(this), column](const QVariant &v) {
        const QVariantMap m = v.toMap();
        if (self && !m.isEmpty())
            self->setCell(column, m.value(QStringLiteral("row")).toInt(), m.value(QStringLiteral("name")).toString(),
                          m.value(QStringLiteral("id")).toString());
    });
}

void JobCardForm::sendDataToServer()
{
    // A save under way ends the call before any field is read or flagged.
    if (m_gate.busy())
        return;
    CreateJobCardRequestModel model;
    model.session = core::Session::fromPreferences();
    // Typed texts are trimmed first, so a field of blanks alone counts as empty in the checks
    // below.
    model.jobCardNo = m_number->text().trimmed();
    model.pick = m_pick->text().trimmed();
    model.repeats = m_repeat->text().trimmed();
    // The picked day is empty if the user chose none, so the helper is also given the time the
    // form was opened and the present time.
    model.jobDate = text::jobDateToSend(m_pickedDay, m_opened, QDateTime::currentDateTime());
    model.lotNumberId = m_lot->chosenId();
    model.itemId = m_design->chosenId();
    model.machineId = m_machine->chosenId();
    model.borderHeater = m_borderHeater->value();
    // The item-wise form passes an empty list: its weft rows are for display and are not sent
    // back.
    model.jsonData = text::rowsJson(m_standalone ? m_rows : QList<text::FeederRow>());

    // A flag rather than an early return, so that one press marks all the failing fields. With
    // both pick and lot missing, both show their errors.
    bool ok = true;
    if (model.jobCardNo.isEmpty()) {
        flagText(m_number, QStringLiteral("Enter job card number"), QStringLiteral("Enter valid job card number"));
        ok = false;
    }
    if (m_design->chosenName().isEmpty()) {
        m_design->setError(true);
        ok = false;
    }
    if (model.pick.isEmpty()) {
        flagText(m_pick, QStringLiteral("Enter pick"), QStringLiteral("Enter valid pick"));
        ok = false;
    }
    if (model.repeats.isEmpty()) {
        flagText(m_repeat, QStringLiteral("Enter repeat number"), QStringLiteral("Enter valid repeat number"));
        ok = false;
    }
    // The lot and the machine are judged by their ids, since those are what is sent; a name alone
    // does not pass.
    if (model.lotNumberId.isEmpty()) {
        m_lot->setError(true);
        ok = false;
    }
    if (model.machineId.isEmpty()) {
        m_machine->setError(true);
        ok = false;
    }
    if (m_borderHeater->text().isEmpty()) {
        m_borderHeater->setError(true);
        ok = false;
    }
    // The gate is tried after the checks and just when they passed, so a form with errors never
    // takes it and the user can correct the fields and press again.
    if (!ok || !m_gate.tryEnter())
        return;
    core::sendSave<CreateJobCardResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(),
                                               core::closing(this));
}

} // namespace jobCards
