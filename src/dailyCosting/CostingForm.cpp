/*
 * Builds and runs the form for a day's costing, in a create variant that saves new rows and an
 * edit variant that shows a saved day and deletes its rows. m_rows holds the data: rebuildRows()
 * replaces the row widgets from it, while typing writes into it and refreshes the figures alone.
 * Replies from the server land in m_rows and m_totals, from which the two panels are filled.
 * build() has to run before anything that refreshes, since it creates the labels and the loader. A
 * save passes the pending-totals check, a gate and validateAllFields() before its request goes
 * out.
 */
#include "dailyCosting/CostingForm.h"

#include "core/ui/theme/BoldFont.h"
#include "core/text/Characters.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/FormulaFrame.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/text/InputFormatter.h"
#include "core/text/LineEditFilter.h"
#include "core/text/NumberText.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/lists/ClearLayout.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/lists/SwipeActionRow.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/fields/NameCell.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/fields/FigureBox.h"
#include "core/ui/theme/WindowShare.h"
#include "dailyCosting/DailyCostingUi.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "dailyCosting/DailyCostingConfirmations.h"
#include "core/ui/dialogs/ChoiceAlert.h"
#include "core/nav/OpenPicker.h"
#include "core/ui/pages/FormPage.h"
#include "items/ItemModels.h"
#include "screens/ItemScreens.h"
#include "screens/MenuScreens.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantMap>

#include <cmath>
#include <iterator>

namespace dailyCosting {

namespace A = DailyCostingArithmetic;
namespace N = core::NumberText;

namespace {

const QString kRequiredMessage = QStringLiteral("*Please fill all the required fields.");

// Shares of the window: the Date, Item, Labour and Rate boxes (create form, edit form), the gap
// between two boxes side by side, and the height of SAVE.
constexpr double kBoxShare = 0.30;
constexpr double kEditBoxShare = 0.40;
constexpr double kBoxGapShare = 0.10;
constexpr double kSaveHeightShare = 0.06;
constexpr int kSaveWidth = 160;
// Given to formBody() as the side margins and subtracted again in fitToWindow(); the two uses have
// to agree or the boxes are sized for the wrong room.
constexpr int kPageMargin = 24;

// The labels of the totals panel and the day's panel, in the order showDayFigures() fills them.
const char *const kFigureNames[] = {"totalExpenses",   "perDayExpense",    "perDayExpenseTillNow", "meterProduction",
                                    "serverTotalPick", "perDayPickTotal",  "perPickExpense",       "totalExpense",
                                    "totalPick",       "perPickExpenseAvg"};

// A null figure is passed over: m_rowTotalLabels holds nullptr for a row until rowWidget() has
// filled its place, and value() returns nullptr beyond the list's end.
void showText(core::ui::FigureBox *figure, const QString &text)
{
    if (figure)
        figure->setText(text);
}

// The name is the create form's object name. Only that form attaches itself and binds the save
// action; the edit form has no part in these keys.
core::ScreenShortcutHandler &saveKeys()
{
    return core::ScreenShortcutHandler::forScreen("MultipleCostingActivity");
}

// Infinity and NaN become "0", so that neither goes out as text in the save request.
QString shortestOrZero(double v)
{
    return std::isfinite(v) ? N::toShortest(v) : QStringLiteral("0");
}

// The production fields take 0 to 10 digits and nothing else.
void digitsOnly(QLineEdit *edit, int maxLength = -1)
{
    // Static, so the expression is compiled once although every rebuild of the rows makes new
    // fields. It also matches the empty text, which lets a field be cleared.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,10}$"));
    QList<core::InputFormatter> chain{
        core::InputFormatter::accepting([](const QString &t) { return digits.match(t).hasMatch(); })};
    // With -1 the ten digits of the expression are the only limit; the 8 of the meter field is
    // tighter and cuts in before it.
    if (maxLength > 0)
        chain.append(core::InputFormatter::lengthLimit(maxLength));
    core::LineEditFilter::install(edit, chain);
}

// The labour rate: a leading point gets a zero in front, at most two decimals, digits and one
// point, five characters.
core::TextEditValue rateFormat(const core::TextEditValue &old, const core::TextEditValue &edited)
{
    static const QRegularExpression number(QStringLiteral("^\\d*\\.?\\d*$"));
    QString t = edited.text;
    // The zero goes in before the checks below, so they judge the text that will stand in the
    // field: ".5" is checked as "0.5".
    if (t.startsWith(u'.'))
        t.prepend(u'0');
    const qsizetype dot = t.indexOf(u'.');
    // Counts what follows the first point: "12.345" has 6 - 2 - 1 = 3 characters there, so the old
    // value stays, while "12.34" has 2 and goes on.
    if (dot >= 0 && t.size() - dot - 1 > 2)
        return old;
    // Catches what the count lets through: "1.2." has only two characters after its first point,
    // but the second point does not match.
    if (!number.match(t).hasMatch())
        return old;
    return core::TextEditValue::atEnd(t);
}

QLineEdit *fieldEdit(const QString &name, const QString &hint, const QString &text, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setPlaceholderText(hint);
    e->setAlignment(Qt::AlignCenter);
    e->setMinimumHeight(28);
    core::ui::setCellKind(e);
    // The text goes in before the caller installs a filter or connects a handler, so filling a
    // cell from its row is not taken for an edit of that row.
    e->setText(text);
    return e;
}

// A cell that opens a picker; its text is a name from data, shown as it is ("&" is no shortcut).
QPushButton *cellButton(const QString &name, const QString &text, bool placeholder, QWidget *parent)
{
    auto *b = new QPushButton(core::buttonText(text), parent);
    b->setObjectName(name);
    b->setFlat(true);
    b->setMinimumHeight(28);
    core::ui::setCellKind(b);
    core::ui::setPlaceholderShown(b, placeholder);
    return b;
}

// A box or cell that shows a saved value the edit form does not change (the kit's read-only cell).
QWidget *savedValue(const QString &name, QWidget *parent)
{
    // The cell starts empty; showInBox() gives it its text, as it does for the boxes of the create
    // form.
    auto *cell = core::ui::readOnlyCell(QString(), 1, parent);
    cell->setObjectName(name);
    return cell;
}

// Shows `text`, or `placeholder` in the hint's colour while it is empty, in a box or a cell of the
// form: a name cell or a box that opens a picker, or a read-only cell.
void showInBox(QWidget *box, const QString &text, const QString &placeholder)
{
    // This cast has to come first: a NameCell is a QPushButton too, so the last branch would also
    // accept it and set a plain text instead of calling showName().
    if (auto *cell = dynamic_cast<core::ui::NameCell *>(box)) {
        cell->showName(text, placeholder);
    } else if (auto *label = dynamic_cast<core::ui::ElidedLabel *>(box)) {
        label->setFullText(text.isEmpty() ? placeholder : text);
        // With no placeholder an empty text leaves the cell blank in its normal ink.
        // refreshFigures() uses this for a loaded row that has no item name.
        core::ui::setPlaceholderShown(label, text.isEmpty() && !placeholder.isEmpty());
    } else if (auto *button = qobject_cast<QPushButton *>(box)) {
        // Only a name from data goes through buttonText(); the placeholders are fixed texts of
        // this form and hold no "&".
        button->setText(text.isEmpty() ? placeholder : core::buttonText(text));
    }
}

} // namespace

// The create form starts with one empty row, made by addMoreFunction() after build() has set up
// the layouts it fills. removeLast() and clearAllRecords() also leave at least one row, so a
// picked item has a row to land in. The totals are asked for last, which shows the loader and
// disables SAVE until the request ends.
CostingForm::CostingForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MultipleCostingActivity"));
    m_openedAt = QDate::currentDate();
    m_selectedDate = m_openedAt;
    // Read once, as the form is made. It chooses the set of columns, the fields a save requires
    // and the way a row's total is worked out, so rows and header have to be built under the same
    // value.
    m_rapier = core::AppPreferences::getKhataId() == QLatin1String("3");
    build();
    saveKeys().attach(this);
    saveKeys().bind("addDailyCosting", this, [this] { addDailyCosting(); });
    addMoreFunction();
    callGetCostingTotal();
}

// The rows of a saved day come from the server. rebuildRows() first draws the header over an empty
// list, and the reply to callGetDailyCostingDetailsApi() fills it. No shortcut is attached here,
// and addDailyCosting() returns at once on this form.
CostingForm::CostingForm(const EditDay &day, QWidget *parent)
    : QWidget(parent)
    , m_editForm(true)
    , m_day(day)
{
    setObjectName(QStringLiteral("EditMultipleCostingActivity"));
    m_openedAt = QDate::currentDate();
    const QDate d = core::DateText::readServiceDate(day.dailyCostingDate);
    // A date that cannot be read falls back to today for the date box and its picker. The requests
    // are not touched by this, as they send the text of m_day as it came.
    m_selectedDate = d.isValid() ? d : m_openedAt;
    m_rapier = core::AppPreferences::getKhataId() == QLatin1String("3");
    build();
    rebuildRows();
    callGetDailyCostingDetailsApi();
    callGetCostingTotal();
}

// Creates the widgets of both variants once, from top to bottom. m_labourClear and m_save are made
// on the create form alone, which is why the other methods test them before use; the row buttons
// and the required message exist on both, in a line the edit form hides.
void CostingForm::build()
{
    QVBoxLayout *outer = core::ui::pageColumn(this);
    // The create form's bar is a tenth of the window's height, the edit form's 12 %.
    core::ui::TopBarLook look;
    look.heightShare = m_editForm ? 0.12 : 0.10;
    QHBoxLayout *bar = core::ui::topBar(
        outer, this, m_editForm ? QStringLiteral("Edit Daily Costing") : QStringLiteral("Daily Costing"), nullptr,
        look);
    auto *close = core::ui::iconToolButton(QStringLiteral("close"), QStringLiteral("Close"), QStringLiteral("close"),
                                           this, core::ui::colour(core::ui::Colour::OnDark));
    core::ui::addQuickActionsButton(this, bar, QString());
    bar->addWidget(close);
    connect(close, &QToolButton::clicked, this, [this] {
        // The edit form hands true to whoever opened it, whether or not a row was deleted; the
        // create form closed by this button hands over an empty value.
        if (core::Navigator *nav = core::Navigator::of(this))
            nav->close(this, m_editForm ? QVariant(true) : QVariant());
    });

    QScrollArea *scroll = nullptr;
    QVBoxLayout *column = core::ui::formBody(outer, this, {kPageMargin, 16, kPageMargin, 24}, 12, &scroll);
    scroll->setObjectName(QStringLiteral("formScroll"));
    // The widget inside the scroll area. The form's parts take it as their parent so that they
    // scroll together, and the figure labels are searched for in it at the end of build().
    QWidget *page = column->parentWidget();
    // A field taking the focus keeps a fifth of the window free under it.
    core::ui::parts::keepFocusInView(scroll, 0.20);

    // The object names given here and to the day's panel have to match kFigureNames, because the
    // labels are found again by name.
    column->addWidget(ui::figuresPanel({QStringLiteral("Total Expenses: "), QStringLiteral("Per Day Expense: "),
                                        QStringLiteral("Per Day Expense Till Now: "),
                                        QStringLiteral("Meter Production: "), QStringLiteral("Total Pick: ")},
                                       {QStringLiteral("totalExpenses"), QStringLiteral("perDayExpense"),
                                        QStringLiteral("perDayExpenseTillNow"), QStringLiteral("meterProduction"),
                                        QStringLiteral("serverTotalPick")},
                                       QStringLiteral("totalsPanel"), ui::Figures::Totals, page));

    // Date and item.
    auto *dateColumn = new QVBoxLayout;
    dateColumn->addWidget(core::ui::boldCaption(QStringLiteral("Date"), page));
    m_dateBox = cellButton(QStringLiteral("dateBox"), QString(), false, page);
    m_dateBox->setIcon(core::ui::icon(QStringLiteral("calendar_today")));
    m_dateBox->setToolTip(QStringLiteral("Date"));
    dateColumn->addWidget(m_dateBox);
    auto *itemColumn = new QVBoxLayout;
    itemColumn->addWidget(core::ui::boldCaption(QStringLiteral("Item"), page));
    // The item of an edited day cannot be changed: it stands in a read-only cell.
    m_itemBox = m_editForm ? savedValue(QStringLiteral("itemBox"), page)
                           : cellButton(QStringLiteral("itemBox"), QString(), false, page);
    itemColumn->addWidget(m_itemBox);
    column->addLayout(boxPair(dateColumn, itemColumn));
    // Both forms pick the date; the item of an edited day cannot be changed.
    core::ui::onSingleTap(m_dateBox, this, [this] {
        core::ui::DatePickerDialog::openAround(this, m_selectedDate, m_openedAt,
                                               [this](const QDate &d) { setDate(d); });
    });
    // On the edit form the box is a read-only cell and the cast gives null, so only the create
    // form gets this tap.
    if (auto *itemBox = qobject_cast<QPushButton *>(m_itemBox)) {
        core::ui::onSingleTap(itemBox, this, [this] {
            // With an item already chosen the tap asks first, because changing it drops every row
            // through clearAllRecords(). Answer 1 is "Ok"; any other leaves the form as it is.
            // After "Ok" the item's name is empty, so the next tap goes on to the picker.
            if (!m_itemName.isEmpty()) {
                // A tap beside it closes it as Cancel does.
                core::ui::ChoiceAlert::open(
                    this, m_totals.itemChangeMessage, {QStringLiteral("Cancel"), QStringLiteral("Ok")}, 1,
                    [self = QPointer<CostingForm>(this)](int i) {
                        if (self && i == 1)
                            self->clearAllRecords();
                    },
                    {}, true);
                return;
            }
            core::openPicker(this, screens::AddItemsActivity, QStringLiteral("Item Names"),
                             screens::AddItemsArgs{screens::ItemPickerCaller::DailyCosting, 0},
                             [this](const QVariantMap &m) { addItemsList(items::PickedItem::fromChoice(m)); });
        });
    }

    // Labour and rate, under the date and the item.
    auto *labourColumn = new QVBoxLayout;
    labourColumn->addWidget(core::ui::boldCaption(QStringLiteral("Labour"), page));
    if (m_editForm) {
        // The edited day's labour, as saved.
        m_labourBox = savedValue(QStringLiteral("labourBox"), page);
    } else {
        auto *labourBox = cellButton(QStringLiteral("labourBox"), QString(), false, page);
        m_labourBox = labourBox;
        // The icon sits inside the box at its right end; the name keeps clear of it.
        core::ui::setCellKind(labourBox, core::ui::CellKind::IconRoom);
        m_labourClear = core::ui::iconToolButton(QStringLiteral("arrow_drop_down"), QStringLiteral("Choose labour"),
                                                 QStringLiteral("labourClear"), labourBox);
        // A layout on the button itself keeps the icon at the right end whatever width
        // fitToWindow() gives the box.
        auto *inBox = new QHBoxLayout(labourBox);
        inBox->setContentsMargins(0, 0, 2, 0);
        inBox->addStretch(1);
        inBox->addWidget(m_labourClear, 0, Qt::AlignVCenter);
    }
    labourColumn->addWidget(m_labourBox);
    labourColumn->addStretch(1);
    auto *rateColumn = new QVBoxLayout;
    rateColumn->addWidget(core::ui::boldCaption(QStringLiteral("Rate"), page));
    m_rate = fieldEdit(QStringLiteral("rateField"), QStringLiteral("Enter Rate"), QString(), page);
    // The error icon sits inside the box at its right end; the centred text keeps clear of it.
    m_rate->setTextMargins(28, 0, 28, 0);
    m_rateErrorIcon =
        core::ui::iconToolButton(QStringLiteral("error"), QStringLiteral("Please add valid rate"),
                                 QStringLiteral("rateErrorIcon"), m_rate, core::ui::colour(core::ui::Colour::Error));
    m_rateErrorIcon->hide();
    auto *inRate = new QHBoxLayout(m_rate);
    inRate->setContentsMargins(0, 0, 2, 0);
    inRate->addStretch(1);
    inRate->addWidget(m_rateErrorIcon, 0, Qt::AlignVCenter);
    rateColumn->addWidget(m_rate);
    m_rateError = new QLabel(QStringLiteral("Please add valid rate"), page);
    m_rateError->setObjectName(QStringLiteral("rateError"));
    core::ui::setTone(m_rateError, core::ui::Tone::Error);
    m_rateError->hide();
    rateColumn->addWidget(m_rateError);
    rateColumn->addStretch(1);
    column->addLayout(boxPair(labourColumn, rateColumn));
    if (m_editForm) {
        // Read-only stops typing but not setText(), through which the reply of
        // callGetDailyCostingDetailsApi() puts the saved rate here.
        m_rate->setReadOnly(true);
        m_rate->setFocusPolicy(Qt::NoFocus);
    } else {
        core::LineEditFilter::install(m_rate, core::InputFormatter(&rateFormat), core::InputFormatter::lengthLimit(5));
        connect(m_rate, &QLineEdit::textChanged, this, [this](const QString &t) {
            // rateFormat() has to let a trailing point through, or no decimals could be typed, yet
            // such a text is not a finished rate: "12." shows the error and "12.5" hides it again.
            const bool bad = !t.isEmpty() && t.endsWith(u'.');
            m_rateErrorIcon->setVisible(bad);
            m_rateError->setVisible(bad);
        });
        // A click on the icon hides the message or brings it back; the next change of the text
        // sets icon and message together again.
        connect(m_rateErrorIcon, &QToolButton::clicked, this,
                [this] { m_rateError->setVisible(!m_rateError->isVisible()); });
        core::ui::onSingleTap(qobject_cast<QPushButton *>(m_labourBox), this, [this] {
            if (core::Navigator *nav = core::Navigator::of(this))
                nav->push(
                    core::ScreenRegistry::build(screens::LaboursListingForPaymentTrack, QStringLiteral("Labours")),
                    [form = QPointer<CostingForm>(this)](const QVariant &value) {
                        // The picker closes with {labourId, fullName, salary}, or nothing.
                        const QVariantMap choice = value.toMap();
                        // The form may be gone by the time the picker closes, and a picker closed
                        // without a choice gives an empty map. In both cases the labour stays as
                        // it was.
                        if (form && !choice.isEmpty())
                            form->selectLabour(choice.value(QStringLiteral("labourId")).toString(),
                                               choice.value(QStringLiteral("fullName")).toString(),
                                               choice.value(QStringLiteral("salary")).toString());
                    });
        });
        connect(m_labourClear, &QToolButton::clicked, this, [this] {
            if (m_labourName.isEmpty())
                return;
            // Name and id are cleared together: the name is what the box shows, the id is what the
            // save sends.
            m_labourName.clear();
            m_labourId.clear();
            refreshFigures();
        });
    }

    // Rows.
    m_headerSlot = new QWidget(page);
    // The header and the rows each have a box of their own, so rebuildRows() can empty both
    // layouts without touching the total line, the buttons and the panels around them.
    m_headerLayout = new QVBoxLayout(m_headerSlot);
    m_headerLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_headerSlot);
    auto *rowsBox = new QWidget(page);
    m_rowsLayout = new QVBoxLayout(rowsBox);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(2);
    column->addWidget(rowsBox);

    auto *totalLine = new QHBoxLayout;
    // The stretches 72 and 21 come close to the column shares: in either set of columns those
    // before "Total Pick" add up to 725 and that column has 205. The sum therefore stands roughly
    // under the column it adds up.
    totalLine->addWidget(ui::cell(QStringLiteral("Total Amount"), QStringLiteral("totalAmountLabel"), page, true), 72);
    m_totalAmount = ui::figureCell(QStringLiteral("totalAmount"), page, true);
    totalLine->addWidget(m_totalAmount, 21);
    column->addLayout(totalLine);

    auto *actionsLine = new QWidget(page);
    actionsLine->setObjectName(QStringLiteral("rowActions"));
    auto *actions = new QHBoxLayout(actionsLine);
    actions->setContentsMargins(0, 0, 0, 0);
    m_removeLast = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Remove Last"),
                                        QStringLiteral("removeLast"), actionsLine);
    // With a single row the place of "Remove Last" stays empty.
    QSizePolicy keepPlace = m_removeLast->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_removeLast->setSizePolicy(keepPlace);
    m_required = new QLabel(kRequiredMessage, actionsLine);
    m_required->setObjectName(QStringLiteral("requiredMessage"));
    core::ui::setTone(m_required, core::ui::Tone::Error);
    m_required->hide();
    m_addMore = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Add More"),
                                     QStringLiteral("addMore"), actionsLine);
    actions->addWidget(m_removeLast);
    actions->addStretch(1);
    actions->addWidget(m_required);
    actions->addStretch(1);
    actions->addWidget(m_addMore);
    column->addWidget(actionsLine);
    if (m_editForm) {
        // A saved day changes only by deleting its rows.
        actionsLine->hide();
    } else {
        core::ui::onSingleTap(m_addMore, this, [this] { addMoreFunction(); });
        core::ui::onSingleTap(m_removeLast, this, [this] { removeLast(); });
    }

    column->addWidget(ui::figuresPanel(
        {QStringLiteral("Per Day Pick Total"), QStringLiteral("Per Pick Expense"), QStringLiteral("Total Expense"),
         QStringLiteral("Total Pick"), QStringLiteral("Per Pick Expense (Avg)")},
        {QStringLiteral("perDayPickTotal"), QStringLiteral("perPickExpense"), QStringLiteral("totalExpense"),
         QStringLiteral("totalPick"), QStringLiteral("perPickExpenseAvg")},
        QStringLiteral("dayPanel"), ui::Figures::Day, page));

    if (!m_editForm) {
        m_save =
            core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("SAVE"), QStringLiteral("saveButton"), page);
        m_save->setIcon(
            core::ui::icon(QStringLiteral("assets/images/arrow_left.png"), core::ui::colour(core::ui::Colour::OnDark)));
        m_save->setMinimumWidth(kSaveWidth);
        auto *saveRow = new QHBoxLayout;
        saveRow->addStretch(1);
        saveRow->addWidget(m_save);
        saveRow->addStretch(1);
        column->addLayout(saveRow);
        core::ui::onSingleTap(m_save, this, [this] { addDailyCosting(); });
    }
    column->addStretch(1);

    // Walking the names in this order gives m_figures the order in which showDayFigures() writes
    // its texts. A name missing from the panels would make findChild() return null here.
    for (const char *name : kFigureNames)
        m_figures.append(core::ui::FigureBox::holding(page->findChild<QLabel *>(QLatin1String(name))));

    m_loader = core::ui::loaderOver(this);
    m_loader->setLoading(false);
    // Has to stay behind the creation of the boxes: when the form already stands in a sized
    // window, fitToWindow() runs at once and uses the date, item, labour and rate boxes without
    // testing them.
    core::ui::followWindowSize(this, [this](const QSize &window) { fitToWindow(window); });
}

// The spacer starts with no width and is remembered in m_boxGaps, since the gap is a share of a
// window not known yet; fitToWindow() sets it. Equal stretches at both ends keep the pair centred.
QHBoxLayout *CostingForm::boxPair(QLayout *left, QLayout *right)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    line->addStretch(1);
    line->addLayout(left);
    auto *gap = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    line->addSpacerItem(gap);
    m_boxGaps.append(gap);
    line->addLayout(right);
    line->addStretch(1);
    return line;
}

void CostingForm::fitToWindow(const QSize &window)
{
    // Two boxes and their gap never ask for more than the page has beside its margins.
    const int width = window.width();
    // For a window 1000 wide and a scroll bar of 16 the room is 1000 - 48 - 16 = 936, the gap 100
    // and the edit form's box 400. At 400 wide the room is 336 and the gap 40, so the box is held
    // to (336 - 40) / 2 = 148 instead of its share of 160. The lower bound of 0 keeps a very
    // narrow window from giving negative widths.
    const int room = std::max(0, width - 2 * kPageMargin - style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const int gap = std::min(int(width * kBoxGapShare), room / 3);
    const int box = std::min(int(width * (m_editForm ? kEditBoxShare : kBoxShare)), (room - gap) / 2);
    const QList<QWidget *> boxes{m_dateBox, m_itemBox, m_labourBox, m_rate};
    for (QWidget *w : boxes)
        w->setFixedWidth(box);
    for (QSpacerItem *s : std::as_const(m_boxGaps))
        s->changeSize(gap, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // SAVE grows with the window but does not go below 44 pixels: a height of 1000 gives 60, while
    // 600 would give 36 and is raised to 44.
    if (m_save)
        m_save->setFixedHeight(std::max(44, int(window.height() * kSaveHeightShare)));
    // changeSize() does not tell the layout that a spacer has changed. Without this call the old
    // gap could stay until something else makes the page lay itself out again.
    if (QLayout *l = m_dateBox->parentWidget()->layout())
        l->invalidate();
}

// The numbers beside the titles are stretch shares and have to equal those rowWidget() gives to
// its cells, or the titles drift off their columns. Either set adds up to 930, so a share changed
// here needs the same change there and a look at the total line's stretches.
QWidget *CostingForm::headerRow()
{
    auto *row = new QWidget(m_headerSlot);
    row->setObjectName(QStringLiteral("rowHeader"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    const QList<std::pair<QString, int>> cells = m_rapier
        ? QList<std::pair<QString, int>>{{"Sr. No", 100}, {"M No.", 150}, {"Saree", 120},     {"Waste", 120},
                                         {"Cut", 115},    {"Pick", 120},  {"Total Pick", 205}}
        : QList<std::pair<QString, int>>{
              {"Sr. No", 185}, {"M No.", 185}, {"Pick", 150}, {"Meter Prod.", 205}, {"Total Pick", 205}};
    int i = 0;
    for (const auto &[text, share] : cells)
        line->addWidget(ui::cell(text, QStringLiteral("columnTitle_%1").arg(i++), row, true), share);
    return row;
}

// Throws away the header and every row widget and makes them again from m_rows. It serves changes
// in the number of rows and values set by code. Typing must not come through here, as the field in
// use would be replaced and lose its focus and caret; rowEdited() is the way for that.
void CostingForm::rebuildRows()
{
    core::ui::clearLayout(m_headerLayout);
    m_headerLayout->addWidget(headerRow());
    // The rows taken off leave the rows' box at once: every repaint of a cell walks the box's
    // children, hidden ones too. They are deleted once the event loop runs again (a tap on one of
    // their cells may be what rebuilds the rows), all of them in one holder.
    if (!m_droppedRows) {
        m_droppedRows = new QWidget(this);
        m_droppedRows->hide();
        m_droppedRows->deleteLater();
    }
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            // The dropped cells remain descendants of the form until they are deleted. With their
            // names left on, a search such as the one for "serial_0" in addMoreFunction() could
            // find an old cell instead of the new one.
            w->setObjectName(QString());
            for (QObject *c : w->findChildren<QObject *>())
                c->setObjectName(QString());
            w->setParent(m_droppedRows);
        }
        // takeAt() hands the layout item over to the caller, so it is deleted here; deleting it
        // does not delete the widget it held.
        delete item;
    }
    // The list gets its full length before the loop because rowWidget() writes each total's box by
    // index. refreshFigures() then fills these boxes.
    m_rowTotalLabels = QList<core::ui::FigureBox *>(m_rows.size(), nullptr);
    for (int i = 0; i < m_rows.size(); ++i)
        m_rowsLayout->addWidget(rowWidget(i));
    refreshFigures();
}

// The create form's serial number opens its dialog once an item is chosen; the machine, its picker.
void CostingForm::wireRowCells(QPushButton *serial, QPushButton *machine, int index)
{
    core::ui::onSingleTap(serial, this, [this, index] {
        if (!m_itemName.isEmpty())
            openSerialDialog(index);
    });
    // The row's index goes out with the picker's arguments and comes back as "rowIndex". The rows
    // may have changed in the meantime, so backFromMachineListing() checks it again.
    core::ui::onSingleTap(machine, this, [this, index] {
        core::openPicker(this, screens::DailyMachineListingActivity, QStringLiteral("Machines"),
                         screens::DailyMachineListingArgs{index, screens::MachinePickerCaller::DailyCosting},
                         [this](const QVariantMap &m) {
                             backFromMachineListing(m.value(QStringLiteral("name")).toString(),
                                                    m.value(QStringLiteral("machineId")).toString(),
                                                    m.value(QStringLiteral("rowIndex")).toInt());
                         });
    });
}

// Returns a widget without a parent, which rebuildRows() hands over by adding it to the layout.
// `row` refers into m_rows and holds only while the widget is being built; the handlers therefore
// keep the index, or a copied id, and look the row up when they run.
QWidget *CostingForm::rowWidget(int index)
{
    const CostingRow &row = m_rows.at(index);
    const QString n = QString::number(index);
    auto *content = new QWidget;
    auto *line = new QHBoxLayout(content);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);

    // Every cell takes its column's share of the row, whatever it holds, so that it stands under
    // its title.
    const auto put = [line](QWidget *cell, int share) {
        cell->setSizePolicy(QSizePolicy::Ignored, cell->sizePolicy().verticalPolicy());
        line->addWidget(cell, share);
    };
    // A saved day changes only by deleting its rows: on the edit form the serial number and the
    // machine are read-only cells that take no taps, as its fields take no typing. The machine's
    // name is cut with an ellipsis on two lines (create form) or one (edit form).
    QWidget *serial;
    QWidget *machine;
    if (m_editForm) {
        serial = savedValue(QStringLiteral("serial_") + n, content);
        machine = savedValue(QStringLiteral("machine_") + n, content);
    } else {
        auto *serialCell = new core::ui::NameCell(1, content);
        auto *machineCell = new core::ui::NameCell(2, content);
        serialCell->setObjectName(QStringLiteral("serial_") + n);
        machineCell->setObjectName(QStringLiteral("machine_") + n);
        wireRowCells(serialCell, machineCell, index);
        serial = serialCell;
        machine = machineCell;
    }
    showInBox(serial, row.serialNo, QStringLiteral("Enter S.No."));
    showInBox(machine, row.machineName, QStringLiteral("Select"));
    put(serial, m_rapier ? 100 : 185);
    put(machine, m_rapier ? 150 : 185);

    // Builds one typed column. `member` names the field of CostingRow that fills the cell and that
    // typing writes back to, so the two cannot come apart. A column that is not editable gets
    // neither a filter nor a handler.
    auto field = [&](QString CostingRow::*member, const QString &name, const QString &hint, int share, int maxLength,
                     bool editable) {
        auto *e = fieldEdit(name + n, hint, row.*member, content);
        put(e, share);
        if (m_editForm || !editable) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            return e;
        }
        digitsOnly(e, maxLength);
        // textEdited is sent for the user's typing and not for setText(). The handler outlives
        // this call, so it takes index and member by value and not through the references of the
        // enclosing function.
        connect(e, &QLineEdit::textEdited, this, [this, index, member](const QString &t) {
            // A field taken off by rebuildRows() lives on until the event loop deletes it, so its
            // index may lie beyond the rows there are now.
            if (index >= m_rows.size())
                return;
            m_rows[index].*member = t;
            setShowRequired(false);
            rowEdited(index);
            // Only this column is compared with a machine's pending quantity. The check comes
            // after the row and the figures are up to date, since it reads the new value from
            // m_rows.
            if (member == &CostingRow::meterProduction)
                checkPendingMeter(index);
        });
        return e;
    };
    if (m_rapier) {
        field(&CostingRow::saree, QStringLiteral("saree_"),
              m_editForm ? QStringLiteral("Saree..") : QStringLiteral("Enter Saree"), 120, 10, true);
        field(&CostingRow::wastage, QStringLiteral("wastage_"), QStringLiteral("Enter"), 120, -1, true);
        // The cut is not typed on either form: it comes with the chosen item, and
        // addMoreFunction() carries it on to a new row.
        field(&CostingRow::cut, QStringLiteral("cut_"),
              m_editForm ? QStringLiteral("Cut..") : QStringLiteral("Enter Cut"), 115, 10, false);
        field(&CostingRow::pick, QStringLiteral("pick_"), QStringLiteral("Pick"), 120, -1, true);
    } else {
        field(&CostingRow::pick, QStringLiteral("pick_"), QStringLiteral("Pick"), 150, -1, true);
        field(&CostingRow::meterProduction, QStringLiteral("meter_"), QStringLiteral("Enter MP"), 205, 8, true);
    }
    auto *total = ui::figureCell(QStringLiteral("totalPick_") + n, content);
    put(total, 205);
    m_rowTotalLabels[index] = total;

    if (!m_editForm)
        return content;
    // Tested ahead of the swipe row below, so a sold row gets no delete action even when it is
    // complete and the day allows deleting.
    if (row.sold) {
        auto *wrap = new QWidget;
        wrap->setObjectName(QStringLiteral("soldRow_") + n);
        core::ui::setGround(wrap, core::ui::Ground::ReadOnly);
        auto *l = new QHBoxLayout(wrap);
        l->setContentsMargins(16, 0, 16, 0);
        l->addWidget(content);
        auto *dim = new QGraphicsOpacityEffect(wrap);
        dim->setOpacity(0.7);
        wrap->setGraphicsEffect(dim);
        // Its values keep their ink under the dimming; no press reaches its cells.
        wrap->setAttribute(Qt::WA_TransparentForMouseEvents);
        return wrap;
    }
    // A row can be swiped open only when it is saved, has all the values isComplete() asks for,
    // and belongs to a day whose deletePermission is "0", the value that permits it here. Any
    // other row is returned plain.
    if (row.isSaved() && isComplete(row) && m_day.deletePermission == QLatin1String("0")) {
        auto *swipe = new core::ui::SwipeActionRow(content);
        swipe->setObjectName(QStringLiteral("swipeRow_") + n);
        // Copied, because a reload replaces m_rows while the handler may still be waiting for its
        // swipe.
        const QString id = row.dailyCostingId;
        connect(swipe, &core::ui::SwipeActionRow::actionTriggered, this, [this, id, index] {
            // One confirmation at a time: a second swipe is passed over until deleteRecord() has
            // reset the pointer or the dialog is gone.
            if (m_deleteDialog)
                return;
            if (QWidget *f = focusWidget())
                f->clearFocus();
            auto *dialog = dailyCosting::CostingEditDailyCostingDeleteDialog(this, id, index);
            m_deleteDialog = dialog;
            core::ui::showSafeDialog(this, dialog, false);
        });
        return swipe;
    }
    return content;
}

// Works out every row's total again and writes the texts around the rows: figures, date, item,
// labour and the state of the buttons. It makes no widgets and does not rewrite the typed cells,
// so a value changed in m_rows by code needs rebuildRows(), which ends by calling this.
void CostingForm::refreshFigures()
{
    m_rowTotalPicks.resize(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rowTotalPicks[i] = A::rowTotalPick(m_rows.at(i), m_rapier);
        showText(m_rowTotalLabels.value(i), N::toShortest(m_rowTotalPicks.at(i)));
    }
    showDayFigures();

    m_dateBox->setText(m_selectedDate.toString(QLatin1String(core::DateText::displayPattern)));
    // m_itemName is set by the create form's picker. The edit form shows the item of its last
    // loaded row instead, and nothing chosen while no rows have arrived.
    QString item = m_itemName;
    if (m_editForm)
        item = m_rows.isEmpty() ? QString() : m_rows.last().itemName;
    // The edit form shows a loaded row's item as it is, also when it is empty.
    showInBox(m_itemBox, item, !m_editForm || m_rows.isEmpty() ? QStringLiteral("Select Item") : QString());
    showInBox(m_labourBox, m_labourName, QStringLiteral("Select Labour"));
    if (m_labourClear)
        core::ui::setIconButton(
            m_labourClear, m_labourName.isEmpty() ? QStringLiteral("arrow_drop_down") : QStringLiteral("close"),
            core::ui::colour(core::ui::Colour::Ink),
            m_labourName.isEmpty() ? QStringLiteral("Choose labour") : QStringLiteral("Clear labour"));
    if (!m_editForm)
        m_removeLast->setVisible(m_rows.size() >= 2);
    m_required->setVisible(m_showRequired);
    // A save sends figures out of m_totals, so SAVE waits until the request for them has ended.
    if (m_save)
        m_save->setEnabled(!m_totalsPending);
}

// The path of a typed character: only this row's total is worked out again, and the day's figures
// are made from the cached totals of all rows. When the cache does not have one entry per row,
// everything is refreshed instead, which also brings it back to the right length.
void CostingForm::rowEdited(int index)
{
    if (m_rowTotalPicks.size() != m_rows.size()) {
        refreshFigures();
        return;
    }
    m_rowTotalPicks[index] = A::rowTotalPick(m_rows.at(index), m_rapier);
    showText(m_rowTotalLabels.value(index), N::toShortest(m_rowTotalPicks.at(index)));
    showDayFigures();
}

// Fills both panels from m_totals and the cached row totals. The month's expenses are shown as the
// text the server sent, the other figures are formatted here. The day's pick total appears twice,
// without decimals in the panel and with one decimal under the rows.
void CostingForm::showDayFigures()
{
    const A::DayFigures f = A::dayFigures(A::dayPickTotal(m_rowTotalPicks), m_totals, m_editForm);
    const QString texts[] = {m_totals.monthyExpenses,
                             N::toFixed(m_totals.perDayExpense, 2),
                             N::toFixed(m_totals.perDayExpenseTillNow, 2),
                             N::toFixed(m_totals.serverMeterProduction, 2),
                             N::toFixed(m_totals.serverTotalPick, 2),
                             N::toFixed(f.dayPickTotal, 0),
                             A::finiteText(f.perPickExpense),
                             N::toFixed(m_totals.perDayExpenseTillNow, m_editForm ? 2 : 0),
                             N::toFixed(f.totalPick, 0),
                             A::finiteText(f.perPickExpenseAvg)};
    // Catches a text added without its name or the reverse. It cannot see a changed order, so both
    // lists have to be edited at the same position.
    static_assert(std::size(texts) == std::size(kFigureNames));
    for (int i = 0; i < m_figures.size(); ++i)
        showText(m_figures.at(i), texts[i]);
    showText(m_totalAmount, N::toFixed(f.dayPickTotal, 1));
}

void CostingForm::setShowRequired(bool show)
{
    m_showRequired = show;
    m_required->setVisible(show);
}

// Counts the running requests, since several can overlap: two starts make 2, the first end makes 1
// and the loader stays, the second makes 0 and it goes. The bound at 0 keeps a surplus end from
// cancelling out the next start.
void CostingForm::setLoading(bool on)
{
    m_loading = std::max(0, m_loading + (on ? 1 : -1));
    m_loader->setLoading(m_loading > 0);
}

// ---- rows ----

void CostingForm::addMoreFunction()
{
    CostingRow row;
    // The new row carries on the item and the serial number of the last one. Machine, meter
    // production, saree and wastage start empty, as they belong to a single row.
    if (!m_rows.isEmpty()) {
        const CostingRow &last = m_rows.last();
        row.itemId = last.itemId;
        row.itemPick = last.itemPick;
        row.itemCut = last.itemCut;
        row.serialNo = A::nextSerialNumber(last.serialNo);
    }
    // Taken from the item's own pick, not from the last row's field, so a pick the user typed over
    // in the row above is not carried on.
    row.pick = row.itemPick;
    row.cut = row.itemCut;
    row.itemName = m_itemName;
    m_rows.append(row);
    rebuildRows();
    const int last = int(m_rows.size()) - 1;
    // Left to the event loop, by when the rebuilt row is in place. The cell is searched for by
    // name at that time, so if the row has been removed again nothing is found and the focus stays
    // where it is.
    QTimer::singleShot(0, this, [this, last] {
        if (auto *w = findChild<QWidget *>(QStringLiteral("serial_%1").arg(last)))
            w->setFocus();
    });
}

void CostingForm::removeLast()
{
    if (m_rows.size() < 2)
        return;
    if (QWidget *f = focusWidget())
        f->clearFocus();
    m_rows.removeLast();
    // Setting the flag is enough here, because rebuildRows() ends in refreshFigures(), which shows
    // or hides the message by it.
    m_showRequired = false;
    rebuildRows();
}

// Rows and name have to be emptied before addMoreFunction(), which would otherwise copy the old
// item into the new row. Date, labour, rate and the serial numbers remembered per item are kept.
void CostingForm::clearAllRecords()
{
    m_rows.clear();
    m_itemName.clear();
    addMoreFunction();
}

// Takes the picked item for the whole form. Its name goes to every row, while id, pick and cut go
// to the picked row and to rows still without an item. An index that fits no row changes nothing.
void CostingForm::addItemsList(const items::PickedItem &item)
{
    const int r = item.rowIndex;
    if (r < 0 || r >= m_rows.size())
        return;
    m_showRequired = false;
    m_itemName = item.itemName;
    for (int i = 0; i < m_rows.size(); ++i) {
        CostingRow &row = m_rows[i];
        row.itemName = item.itemName;
        // The picked row takes the item; so does every row that has none yet.
        if (i != r && !row.itemId.isEmpty())
            continue;
        row.itemId = item.itemId;
        row.itemPick = item.totalPick;
        row.itemCut = item.cut;
        // The picked row takes the item's pick in any case; another row keeps one that was typed
        // before the item was chosen.
        if (i == r || row.pick.isEmpty())
            row.pick = item.totalPick;
        row.cut = item.cut;
    }
    // Only the picked row gets a new serial number. The number is remembered by item id, so the
    // next pick of the same item is worked out with it, also after clearAllRecords().
    const qint64 n = A::itemSerialNumber(item.serialNo, item.itemId, m_lastSerialNoByItem, m_rows, r);
    m_rows[r].serialNo = item.itemPrefix + QString::number(n);
    m_lastSerialNoByItem.insert(item.itemId, n);
    rebuildRows();
}

void CostingForm::backFromMachineListing(const QString &machineName, const QString &machineId, int rowIndex)
{
    // A pick for a row that has gone since changes no other row; a saved day takes none.
    if (m_editForm || rowIndex < 0 || rowIndex >= m_rows.size())
        return;
    CostingRow &row = m_rows[rowIndex];
    row.machineName = machineName;
    row.machineId = machineId;
    // Both values belong to the former machine. While they are empty checkPendingMeter() stays
    // quiet, so typing before the reply arrives is not measured against the wrong quantity.
    row.pendingMeterProduction.clear();
    row.isBhidan.clear();
    m_showRequired = false;
    rebuildRows();
    // Sent after the row has its new machineId, because the reply is accepted only if the row
    // still holds the id it was asked for.
    callGetMachineMeterProdData(rowIndex, machineId);
}

void CostingForm::selectLabour(const QString &labourId, const QString &fullName, const QString &)
{
    m_labourName = fullName;
    if (!m_editForm)
        m_labourId = labourId;
    refreshFigures();
}

// An invalid date changes nothing. A valid one is shown at once by refreshFigures(), and the
// totals are then asked for again, with the old ones standing until the reply.
void CostingForm::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_selectedDate = date;
    refreshFigures();
    callGetCostingTotal();
}

// ---- requests ----

void CostingForm::callGetCostingTotal()
{
    // The edit form asks by the text its saved day came with, the create form by the date chosen
    // in the box.
    const QString date = m_editForm ? m_day.dailyCostingDate : core::DateText::toServiceText(m_selectedDate);
    GetCostingTotalsRequestModel model{core::Session::fromPreferences(), core::AppPreferences::getPushKey(), date};
    // Only the reply for the form's date counts: an earlier request becomes stale.
    const quint64 serial = ++m_totalsSerial;
    m_totalsPending = true;
    refreshFigures();
    // Ends the waiting only for the newest request. If the date changes twice and the serials are
    // 5 and 6, the end of 5 finds 6 in m_totalsSerial and returns, so SAVE stays disabled until 6
    // has ended.
    auto ended = [this, serial] {
        if (serial != m_totalsSerial)
            return;
        m_totalsPending = false;
        refreshFigures();
    };
    core::Road<GetCostingTotalsResponseModel> road;
    // The loader is told about stale requests too, or its count of starts and ends would not come
    // out even; only `ended` looks at the serial.
    road.setLoading = [this, ended](bool on) {
        setLoading(on);
        if (!on)
            ended();
    };
    // The waiting is ended here as well, so that SAVE does not stay disabled without a connection.
    // A second call for the same request merely sets the same state again.
    road.onOffline = [this, ended] {
        ended();
        core::ui::noInternetDialogNew(this);
    };
    road.onSuccess = [this, serial](const GetCostingTotalsResponseModel &m) {
        if (serial != m_totalsSerial)
            return;
        // A reply whose figures do not all read as numbers changes nothing.
        const auto t =
            A::readTotals(m.monthyExpenses, m.perDayExpense, m.perDayExpenseTillNow, m.meterProduction, m.totalPick,
                          m.todayTotalPick, m_editForm ? m.previousDatePick : m_totals.previousDatePick,
                          m_editForm ? m_totals.itemChangeMessage : m.itemChangeMessage);
        if (!t)
            return;
        // Replaced as a whole, so figures of two replies do not mix. Two fields depend on the
        // form: the edit form takes previousDatePick from the reply and keeps its
        // itemChangeMessage, the create form does the reverse, since it is the one that shows that
        // message before an item is changed.
        m_totals = *t;
        refreshFigures();
    };
    // An error shows no message from here and leaves the figures of the last good reply standing.
    road.onError = [](const core::FetchDataException &) {};
    core::send<GetCostingTotalsResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void CostingForm::callGetMachineMeterProdData(int row, const QString &machineId)
{
    GetMachineMeterProdDataRequestModel model{core::Session::fromPreferences(), machineId};
    core::Road<GetMachineMeterProdDataResponseModel> road;
    road.setLoading = [this](bool on) { setLoading(on); };
    road.onSuccess = [this, row, machineId](const GetMachineMeterProdDataResponseModel &m) {
        // The pair belongs to the row while it still has that machine.
        if (row >= m_rows.size() || m_rows.at(row).machineId != machineId)
            return;
        // No refresh follows, because neither value is shown in the row; checkPendingMeter() reads
        // them at the next typed character.
        m_rows[row].pendingMeterProduction = m.pendingMeterProduction;
        m_rows[row].isBhidan = m.isBhidan;
    };
    core::send<GetMachineMeterProdDataResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// Runs at every character typed into the meter field and warns once the number passes the
// machine's pending quantity. With "120" pending, "12" and "120" are quiet and "121" warns. It
// needs isBhidan to be "1" and both texts to read as numbers; while the machine's reply is
// outstanding they do not, and nothing happens.
void CostingForm::checkPendingMeter(int index)
{
    const CostingRow &row = m_rows.at(index);
    bool ok = false;
    const double typed = N::parse(row.meterProduction, &ok);
    if (!ok || row.isBhidan != QLatin1String("1"))
        return;
    bool pendingOk = false;
    const double pending = N::parse(row.pendingMeterProduction, &pendingOk);
    // The flag keeps further typing from opening a second warning over the first; it is taken back
    // when the dialog closes.
    if (!pendingOk || !(typed > pending) || m_meterWarningShown)
        return;
    m_meterWarningShown = true;
    // However it closes (a button, a tap beside it, Escape), the warning may show again.
    auto *alert = new core::ui::ChoiceAlert(QStringLiteral("Exceeding Pending Meter Production"),
                                            {QStringLiteral("Cancel"), QStringLiteral("Proceed")}, 1);
    alert->setText(QStringLiteral("You are trying to enter more than the pending meter production (") +
                   row.pendingMeterProduction + QStringLiteral("). Proceed?"));
    alert->setObjectName(QStringLiteral("pendingMeterWarning"));
    core::ui::showSafeDialog(this, alert, true, [self = QPointer<CostingForm>(this)](const QVariant &) {
        if (self)
            self->m_meterWarningShown = false;
    });
}

// Compares the full serial number, prefix included. The row itself is left out, so confirming its
// number unchanged is no duplicate.
bool CostingForm::isSerialNumberDuplicate(int row, const QString &serial) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (i != row && m_rows.at(i).serialNo == serial)
            return true;
    return false;
}

// Lets the user change the number of one row. Nothing is written to the row from here: Update
// first looks for a double in the form, then asks the server, and callCheckSerialNumberApi()
// stores the number and closes the dialog.
void CostingForm::openSerialDialog(int row)
{
    if (m_editForm || row < 0 || row >= m_rows.size())
        return;
    // Only the digits go into the field. The prefix is shown in a label and put in front again on
    // Update, so the user cannot change it.
    const auto [prefix, digits] = A::splitSerial(m_rows.at(row).serialNo);
    auto *dialog = new QWidget;
    dialog->setObjectName(QStringLiteral("serialDialog"));
    core::ui::setDialogKind(dialog, core::ui::DialogKind::Alert);
    dialog->setMinimumWidth(360);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 20, 24, 16);
    auto *title = core::ui::boldCaption(QStringLiteral("Update Serial Number"), dialog);
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);
    column->addWidget(new QLabel(QStringLiteral("Serial Number"), dialog));
    // The prefix stands fixed inside the field's box, in front of the typed number.
    auto *box = new QWidget(dialog);
    box->setObjectName(QStringLiteral("serialBox"));
    core::ui::setFieldBoxLook(box);
    auto *fieldRow = new QHBoxLayout(box);
    fieldRow->setContentsMargins(10, 0, 6, 0);
    fieldRow->setSpacing(0);
    auto *prefixLabel = new QLabel(prefix, box);
    prefixLabel->setObjectName(QStringLiteral("serialPrefix"));
    auto *edit = new QLineEdit(digits, box);
    edit->setObjectName(QStringLiteral("serialNumberField"));
    core::ui::setInnerFieldLook(edit);
    core::LineEditFilter::setMaxLength(edit, 10);
    fieldRow->addWidget(prefixLabel);
    fieldRow->addWidget(edit, 1);
    column->addWidget(box);
    auto *counter = new QLabel(dialog);
    counter->setObjectName(QStringLiteral("serialCounter"));
    core::ui::setTone(counter, core::ui::Tone::Hint);
    // Called once by hand for the number already there and then at each change, so the counter is
    // right from the start, "3/10" for three characters.
    const auto count = [counter, edit] {
        counter->setText(QStringLiteral("%1/%2").arg(edit->text().size()).arg(core::LineEditFilter::maxLength(edit)));
    };
    count();
    connect(edit, &QLineEdit::textChanged, counter, count);
    column->addWidget(counter, 0, Qt::AlignRight);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Cancel"),
                                        QStringLiteral("serialCancel"), dialog);
    auto *update = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Update"),
                                        QStringLiteral("serialUpdate"), dialog);
    buttons->addWidget(cancel);
    buttons->addWidget(update);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, dialog, [dialog] {
        if (core::Navigator *nav = core::Navigator::of(dialog))
            nav->close(dialog);
    });
    // The Update handler belongs to the form, not to the dialog, and the server's reply can come
    // after the dialog has closed. The guard turns null then, where a plain pointer would dangle.
    QPointer<QWidget> guard(dialog);
    connect(update, &QPushButton::clicked, this, [this, row, prefix = prefix, edit, guard] {
        const QString number = edit->text();
        // An empty number cannot be checked: nothing is sent.
        if (number.isEmpty() || !guard)
            return;
        // The form's own rows are checked before the server is asked: they have not been saved
        // yet, so the server cannot know of a double among them.
        if (isSerialNumberDuplicate(row, prefix + number)) {
            core::ui::showInformationDialog(this, QStringLiteral("This serial number already exists"));
            return;
        }
        callCheckSerialNumberApi(row, prefix, number, guard);
    });
    core::ui::showSafeDialog(this, dialog, true);
    edit->setFocus();
}

// Asks whether the number is free for the item. The request carries the number without its prefix;
// the prefix comes along only to build the row's new serial number.
void CostingForm::callCheckSerialNumberApi(int row, const QString &prefix, const QString &number, QWidget *dialog)
{
    // A row without an item of its own is checked under the first row's item. value(0) gives a
    // default row when the list is empty, so this does not reach beyond it.
    const QString itemId =
        row < m_rows.size() && !m_rows.at(row).itemId.isEmpty() ? m_rows.at(row).itemId : m_rows.value(0).itemId;
    CheckSerialNumberRequestModel model{core::Session::fromPreferences(), itemId, number};
    core::Road<CheckSerialNumberResponseModel> road;
    road.setLoading = [this](bool on) { setLoading(on); };
    QPointer<QWidget> d(dialog);
    road.onSuccess = [this, row, prefix, number, d](const CheckSerialNumberResponseModel &m) {
        // One fixed text alone means that the number is free. Any other message is shown as it
        // came, and the dialog stays open for another try.
        if (m.message != QLatin1String(kSerialNumberAvailable)) {
            core::ui::showInformationDialog(this, m.message);
            return;
        }
        // The number is stored only after the server's answer, by when the row may have been
        // removed; the rebuild shows it in the cell.
        if (row < m_rows.size())
            m_rows[row].serialNo = prefix + number;
        rebuildRows();
        if (d)
            if (core::Navigator *nav = core::Navigator::of(d))
                nav->close(d);
    };
    core::send<CheckSerialNumberResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// ---- save ----

bool CostingForm::validateAllFields()
{
    // A save needs an item, and in each row a serial number and a machine, then saree and cut or
    // pick and meter production, depending on the columns. Wastage is not asked for here, while
    // isComplete() does ask for it on the same columns. The loop goes over all rows and one
    // message stands for whatever is empty.
    bool ok = !m_itemName.isEmpty();
    for (const CostingRow &row : std::as_const(m_rows)) {
        if (row.serialNo.isEmpty() || row.machineName.isEmpty())
            ok = false;
        else if (m_rapier ? (row.saree.isEmpty() || row.cut.isEmpty())
                          : (row.pick.isEmpty() || row.meterProduction.isEmpty()))
            ok = false;
    }
    setShowRequired(!ok);
    return ok;
}

// The SAVE button, the bound shortcut and the Return key all end up here, so the pending totals
// are tested again although the button is disabled for them. The gate comes last in the condition:
// a return for an earlier reason has not entered it. From then on it has to be released on every
// way out, by hand after a failed check and otherwise through the save's road.
void CostingForm::addDailyCosting()
{
    if (m_editForm || m_totalsPending || !m_gate.tryEnter())
        return;
    if (!validateAllFields()) {
        m_gate.release();
        return;
    }
    callAddDailyMultipleCosting();
}

void CostingForm::callAddDailyMultipleCosting()
{
    // Worked out afresh from the rows and not from the cached totals, so what is sent does not
    // depend on the last refresh of the screen.
    const A::DayFigures f = A::dayFigures(m_rows, m_rapier, m_totals, false);
    // The braces fill the model by position. Many of the values are plain texts, so two of them
    // swapped would still compile and be sent under each other's names.
    AddDailyCostingMultipleRequestModel model{core::Session::fromPreferences(),
                                              core::DateText::toServiceText(m_selectedDate),
                                              N::toShortest(m_totals.serverMeterProduction),
                                              N::toShortest(m_totals.serverTotalPick),
                                              shortestOrZero(f.dayPickTotal),
                                              shortestOrZero(f.perPickExpense),
                                              m_totals.monthyExpenses,
                                              shortestOrZero(f.totalPick),
                                              shortestOrZero(f.perPickExpenseAvg),
                                              A::rowsJson(m_rows, m_rapier, m_totals),
                                              m_labourId,
                                              m_rate->text().trimmed()};
    // The road takes over the gate that addDailyCosting() has entered; no line here releases it.
    // closing(this) names this form as the screen the save closes.
    auto road =
        core::saveRoad<AddDailyCostingMultipleResponseModel>(m_gate, core::SaveLook::shared(), core::closing(this));
    road.setLoading = [this](bool on) { setLoading(on); };
    core::send<AddDailyCostingMultipleResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// Return on the main keys saves the create form. The keypad's key is left alone: Qt reports it as
// Key_Enter, and the modifier test covers a Return marked as coming from the keypad. A key that a
// child widget has used up does not get here.
void CostingForm::keyPressEvent(QKeyEvent *event)
{
    if (!m_editForm && event->key() == Qt::Key_Return && !(event->modifiers() & Qt::KeypadModifier)) {
        addDailyCosting();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- edit form ----

bool CostingForm::isComplete(const CostingRow &row) const
{
    bool complete =
        !row.machineName.isEmpty() && !row.itemName.isEmpty() && !row.pick.isEmpty() && !row.meterProduction.isEmpty();
    if (m_rapier)
        complete = complete && !row.saree.isEmpty() && !row.cut.isEmpty() && !row.wastage.isEmpty();
    return complete;
}

void CostingForm::callGetDailyCostingDetailsApi()
{
    GetDailyCostingDetailsRequestModel model{core::Session::fromPreferences(), m_day.dailyCostingDate, m_day.itemId};
    core::Road<GetDailyCostingDetailsResponseModel> road;
    road.setLoading = [this](bool on) { setLoading(on); };
    road.onSuccess = [this](const GetDailyCostingDetailsResponseModel &m) {
        // The list is replaced as a whole, so the same handler serves the first load and the
        // reload after a row has been deleted.
        m_rows.clear();
        for (const GetDailyCostingDetailsArrData &d : m.rows) {
            CostingRow row;
            row.dailyCostingId = d.dailyCostingId;
            row.sold = d.sold == QLatin1String("1");
            // The server sends the two parts apart; a row keeps them joined, "AB" and "12" as
            // "AB12".
            row.serialNo = d.itemPrefix + d.serialNumber;
            row.machineName = d.machineNo;
            row.pick = d.pick;
            row.meterProduction = d.meterProduction;
            row.saree = d.saree;
            row.wastage = d.wastage;
            row.cut = d.cut;
            row.itemId = d.itemId;
            row.itemPick = d.pick;
            row.itemCut = d.cut;
            row.itemName = d.itemName;
            m_rows.append(row);
            // The reply repeats labour and rate in every row, and the form has one box for each,
            // so the last row's values stand at the end. A reply without rows leaves the boxes as
            // they were.
            m_labourName = d.labourName;
            m_rate->setText(d.labourRates);
        }
        rebuildRows();
        checkForSoldItemsAndShowDialog();
    };
    core::send<GetDailyCostingDetailsResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void CostingForm::checkForSoldItemsAndShowDialog()
{
    const bool anySold = std::any_of(m_rows.cbegin(), m_rows.cend(), [](const CostingRow &r) { return r.sold; });
    if (!anySold)
        return;
    // Opened from the event loop, once the handler of the reply has finished; with the form as
    // context it is dropped if the form goes first. The notice comes again after each reload that
    // still holds a sold row.
    QTimer::singleShot(0, this, [this] {
        core::ui::ChoiceAlert::open(
            this, QStringLiteral("Sold Items Notice"), {QStringLiteral("OK")}, 0, {},
            QStringLiteral("Some items in this list have been sold. These items are grayed out and "
                           "cannot be modified."),
            true);
    });
}

// Closes the confirmation as confirmed before the request is sent, and resets the pointer so that
// the next swipe can open a new one. If the dialog is already gone the cast gives null and only
// the request remains.
void CostingForm::deleteRecord(const QString &id)
{
    if (auto *dialog = qobject_cast<core::ui::ConfirmationDialog *>(m_deleteDialog.data()))
        dialog->closeConfirmed();
    m_deleteDialog = nullptr;
    callDeleteDailyCostingApiFunction(id);
}

void CostingForm::callDeleteDailyCostingApiFunction(const QString &id)
{
    DeleteDailyCostingRequestModel model{core::Session::fromPreferences(), id};
    core::Road<DeleteDailyCostingResponseModel> road;
    road.setLoading = [this](bool on) { setLoading(on); };
    road.onSuccess = [this](const DeleteDailyCostingResponseModel &) {
        // The row is not taken out of m_rows by hand. Totals and rows are both asked for again, so
        // the form shows what the server holds after the deletion.
        callGetCostingTotal();
        callGetDailyCostingDetailsApi();
    };
    // After an error nothing is reloaded: the row and the figures stay as they are, and no message
    // is shown from here.
    road.onError = [](const core::FetchDataException &) {};
    core::send<DeleteDailyCostingResponseModel>(this, core::Constant::usersEndpoint(), model.getMap(), road);
}

} // namespace dailyCosting
