/*
 * Builds the filter popup of the daily costing listing and the searchable name picker it opens.
 * The popup edits its own copy of the filter: a toggle, a date or a picked name changes that copy,
 * and refreshView then redraws the controls from it. Saving completes and checks a second copy in
 * handBack, gives it to the listener and closes; resetting gives the listener a fresh filter
 * instead. The picker asks the service for its rows once when built and again for a settled
 * search, and a running serial number drops replies that a newer search has overtaken. A tap on a
 * name calls the opener's callback first and closes the picker after it.
 */
#include "dailyCosting/FilterDialog.h"

#include "core/text/Characters.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/PopupFrame.h"
#include "core/text/DateText.h"
#include "core/text/InputFormatter.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/theme/SizeConfig.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/theme/WindowShare.h"
#include "dailyCosting/DailyCostingModels.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace dailyCosting {

namespace {

// The constructor's key bindings and the guard used by saveFilter and resetFilter all go through
// this one lookup, so they depend on the same screen name.
core::ScreenShortcutHandler &filterKeys()
{
    return core::ScreenShortcutHandler::forScreen("FilterDialog");
}

// Turns a stored date into its display text. An empty date and one that does not read both give an
// invalid QDate, and both come out as `empty`, so the caller decides what a missing date looks
// like.
QString shown(const QString &serviceDate, const QString &empty)
{
    const QDate d = core::DateText::readServiceDate(serviceDate);
    return d.isValid() ? d.toString(QLatin1String(core::DateText::displayPattern)) : empty;
}

// A box that opens a calendar or a picker: the kit's field that opens a picker.
QPushButton *box(const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    core::ui::setFieldButtonLook(b);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    core::ui::setTextKind(l, core::ui::TextKind::Strong);
    return l;
}

// The shares of the window the dialog's parts take: the card half its width, the upper panel
// half its height over a bar of 8 %, the bar's buttons 20 % by 5.5 % and the mode toggles 15 % by 4 %.
constexpr double kCardWidth = 0.50;
constexpr double kPanelHeight = 0.50;
constexpr double kBarHeight = 0.08;
// In a window of 1000 by 800 pixels a bar button is 200 by 44 and a mode toggle 150 by 32.
constexpr QSizeF kBarButton{0.20, 0.055};
constexpr QSizeF kToggle{0.15, 0.04};

} // namespace

// Creates the dialog without a parent, hands it to showSafeDialog to be shown over `context`, and
// returns it to the caller.
FilterDialog *FilterDialog::open(QWidget *context, const CostingFilter &filter, Listener listener)
{
    auto *dialog = new FilterDialog(filter, std::move(listener));
    core::ui::showSafeDialog(context, dialog, false);
    // Keys go to the focused widget, so the dialog takes the focus itself and Enter arrives in
    // keyPressEvent.
    dialog->setFocus();
    return dialog;
}

// Lays out the panel and the bar, ties each control to a change of m_filter, and draws the first
// state last. The day is read once into m_openedAt, so the boxes and the calendars keep one
// "today" even when the dialog stays open past midnight; handBack reads the current day afresh.
FilterDialog::FilterDialog(const CostingFilter &filter, Listener listener, QWidget *parent)
    : QWidget(parent)
    , m_filter(filter)
    , m_listener(std::move(listener))
    , m_openedAt(QDate::currentDate())
{
    setObjectName(QStringLiteral("FilterDialog"));
    core::ui::setDialogKind(this, core::ui::DialogKind::Filter);
    core::PopupFrame::setWindowShare(this, kCardWidth, 0);
    // StrongFocus lets a click on the dialog's own area, as well as Tab, bring the focus back to
    // it.
    setFocusPolicy(Qt::StrongFocus);
    // Empty names are replaced by the prompt texts, which refreshView compares against to draw a
    // box as a placeholder. They stay in m_filter, so a save without a pick hands the prompt text
    // itself to the listener.
    if (m_filter.itemName.isEmpty())
        m_filter.itemName = kSelectItemName;
    if (m_filter.machineNo.isEmpty())
        m_filter.machineNo = kSelectMachineNo;

    auto *card = new QVBoxLayout(this);
    // Without margins or spacing the panel and the bar meet edge to edge and together take 0.50 +
    // 0.08 = 58 % of the window's height.
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(0);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    core::ui::followWindowShare(panel, 0, kPanelHeight);
    card->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(10);
    // The title row heads the upper panel, the white card's part above the bar: "Filter" at the
    // left, the cross at the right.
    QToolButton *close = core::ui::dialogHeader(panel, column, QStringLiteral("Filter"), core::ui::DialogKind::Filter);
    connect(close, &QToolButton::clicked, this, &FilterDialog::closeDialog);

    auto *modes = new QHBoxLayout;
    modes->setSpacing(0);
    m_single = core::ui::kindButton(core::ui::ButtonKind::PageTab, QStringLiteral("Single Date"),
                                    QStringLiteral("singleDate"), this);
    m_range = core::ui::kindButton(core::ui::ButtonKind::PageTab, QStringLiteral("Date Range"),
                                   QStringLiteral("dateRange"), this);
    for (QPushButton *b : {m_single, m_range}) {
        core::ui::setFamily(b, core::ui::Colour::Action);
        // A minimum height left on the button would win over its share in a low window: 4 % of 600
        // pixels is just 24.
        b->setMinimumHeight(0);
        core::ui::followWindowShare(b, kToggle.width(), kToggle.height());
    }
    modes->addWidget(m_single);
    modes->addWidget(m_range);
    modes->addStretch(1);
    // The toggles were created as children of the dialog; adding their layout to the panel's
    // column makes them children of the panel, as Qt does for widgets in a layout.
    column->addLayout(modes);
    connect(m_single, &QPushButton::clicked, this, [this] {
        // Just the mode changes here. Both dates stay in m_filter, so switching to the other mode
        // and back shows them again.
        m_filter.isSingleDate = true;
        refreshView();
    });
    connect(m_range, &QPushButton::clicked, this, [this] {
        m_filter.isSingleDate = false;
        refreshView();
    });

    m_singleBox = new QWidget(this);
    auto *single = new QVBoxLayout(m_singleBox);
    single->setContentsMargins(0, 0, 0, 0);
    single->addWidget(caption(QStringLiteral("Select Date"), m_singleBox));
    m_date = box(QStringLiteral("dateBox"), m_singleBox);
    single->addWidget(m_date);
    column->addWidget(m_singleBox);
    m_rangeBox = new QWidget(this);
    auto *range = new QHBoxLayout(m_rangeBox);
    range->setContentsMargins(0, 0, 0, 0);
    auto *fromColumn = new QVBoxLayout;
    fromColumn->addWidget(caption(QStringLiteral("From Date"), m_rangeBox));
    m_from = box(QStringLiteral("fromDate"), m_rangeBox);
    fromColumn->addWidget(m_from);
    auto *toColumn = new QVBoxLayout;
    toColumn->addWidget(caption(QStringLiteral("To Date"), m_rangeBox));
    m_to = box(QStringLiteral("toDate"), m_rangeBox);
    toColumn->addWidget(m_to);
    range->addLayout(fromColumn);
    range->addLayout(toColumn);
    column->addWidget(m_rangeBox);
    for (QPushButton *b : {m_date, m_from, m_to})
        b->setIcon(core::ui::icon(QStringLiteral("calendar_today")));
    // The single date and the start of a range are one value, m_filter.fromDate, so both boxes
    // open the same pick. A day chosen as a single date is also the From Date after switching to
    // the range.
    connect(m_date, &QPushButton::clicked, this, [this] { pickDate(false); });
    connect(m_from, &QPushButton::clicked, this, [this] { pickDate(false); });
    connect(m_to, &QPushButton::clicked, this, [this] { pickDate(true); });

    column->addWidget(caption(QStringLiteral("Item Name"), this));
    m_item = box(QStringLiteral("itemNameBox"), this);
    column->addWidget(m_item);
    column->addWidget(caption(QStringLiteral("Machine No"), this));
    m_machine = box(QStringLiteral("machineNoBox"), this);
    column->addWidget(m_machine);
    for (QPushButton *b : {m_item, m_machine}) {
        // The drop-down arrow at the box's right end.
        b->setIcon(core::ui::icon(QStringLiteral("arrow_drop_down")));
        // A push button draws its icon ahead of its text in the layout direction, so the reversed
        // direction moves the arrow behind the text.
        b->setLayoutDirection(Qt::RightToLeft);
    }
    connect(m_item, &QPushButton::clicked, this, [this] {
        // Moves the focus from the box to the dialog, so the box is not left as the focused widget
        // behind the picker.
        setFocus();
        core::ui::showSafeDialog(
            this, ItemNameDialog([self = QPointer<FilterDialog>(this)](const QString &id, const QString &name) {
                // The picker may still be there when this dialog is gone. The QPointer is null
                // then, and the pick is dropped instead of reaching a deleted dialog.
                if (self)
                    self->addItemValue(id, name);
            }));
    });
    connect(m_machine, &QPushButton::clicked, this, [this] {
        setFocus();
        core::ui::showSafeDialog(
            this, MachineNumberDialog([self = QPointer<FilterDialog>(this)](const QString &no, const QString &id) {
                // The order differs from the item picker's: the machine number, which is also the
                // text shown, comes first and the id second.
                if (self)
                    self->addMachineNoValue(no, id);
            }));
    });

    column->addStretch(1);

    // The bar under the panel: Reset at the left, SAVE at the right.
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("buttonBar"));
    core::ui::setGround(bar, core::ui::Ground::FootBar);
    core::ui::followWindowShare(bar, 0, kBarHeight);
    card->addWidget(bar);
    auto *buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(24, 0, 24, 0);
    auto *reset =
        core::ui::kindButton(core::ui::ButtonKind::Grey, QStringLiteral("Reset"), QStringLiteral("reset"), bar);
    auto *save = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("SAVE"), QStringLiteral("save"), bar);
    for (QPushButton *b : {reset, save}) {
        b->setMinimumHeight(0);
        core::ui::followWindowShare(b, kBarButton.width(), kBarButton.height());
    }
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(save);
    connect(reset, &QPushButton::clicked, this, &FilterDialog::resetFilter);
    connect(save, &QPushButton::clicked, this, &FilterDialog::saveFilter);

    filterKeys().attach(this);
    // The shortcuts call the same methods as the buttons, so both ways pass through the same
    // guard.
    filterKeys().bind("saveFilter", this, [this] { saveFilter(); });
    filterKeys().bind("resetFilter", this, [this] { resetFilter(); });
    // Comes last because refreshView writes to the toggles, date boxes and name boxes without null
    // checks; all of them must exist by now.
    refreshView();
}

// Derives all that the dialog shows from m_filter. Code that changes m_filter after construction
// has to call this, or the boxes keep their old texts.
void FilterDialog::refreshView()
{
    core::ui::setMarked(m_single, m_filter.isSingleDate);
    core::ui::setMarked(m_range, !m_filter.isSingleDate);
    m_singleBox->setVisible(m_filter.isSingleDate);
    m_rangeBox->setVisible(!m_filter.isSingleDate);
    const QString today = m_openedAt.toString(QLatin1String(core::DateText::displayPattern));
    // An empty single date stays empty when saved, so its box asks for a choice. The range boxes
    // show today instead, because handBack puts today in for an empty end of a range.
    m_date->setText(shown(m_filter.fromDate, QStringLiteral("Select Date")));
    core::ui::setPlaceholderShown(m_date, m_filter.fromDate.isEmpty());
    m_from->setText(shown(m_filter.fromDate, today));
    m_to->setText(shown(m_filter.toDate, today));
    // A push button reads "&" in its text as a shortcut mark. These names are data and not fixed
    // labels, so they pass through buttonText first.
    m_item->setText(core::buttonText(m_filter.itemName));
    core::ui::setPlaceholderShown(m_item, m_filter.itemName == kSelectItemName);
    m_machine->setText(core::buttonText(m_filter.machineNo));
    core::ui::setPlaceholderShown(m_machine, m_filter.machineNo == kSelectMachineNo);
}

// Opens the calendar for one end of the range; `toDate` selects the field both for the starting
// day and for the result. The order of the two dates is not checked here, so they can be picked in
// either sequence, and handBack compares them on saving.
void FilterDialog::pickDate(bool toDate)
{
    const QDate current = core::DateText::readServiceDate(toDate ? m_filter.toDate : m_filter.fromDate);
    // Without a readable stored date the calendar starts from the day the dialog was opened.
    core::ui::DatePickerDialog::openAround(
        this, current.isValid() ? current : m_openedAt, m_openedAt, [this, toDate](const QDate &d) {
            (toDate ? m_filter.toDate : m_filter.fromDate) = core::DateText::toServiceText(d);
            // The pick is stored as service text, the form that shown and handBack read back, and
            // not as the display text.
            refreshView();
        });
}

// Completes the choice on a copy, so the dates filled in below never show up in m_filter when the
// range is refused. The caller may close the dialog only on true.
bool FilterDialog::handBack()
{
    CostingFilter out = m_filter;
    if (out.isSingleDate) {
        // An end date left over from the range mode must not travel with a single date.
        out.toDate.clear();
    } else {
        // Read at the moment of saving, so an empty end means the day of the save.
        const QString today = core::DateText::toServiceText(QDate::currentDate());
        if (out.fromDate.isEmpty())
            out.fromDate = today;
        if (out.toDate.isEmpty())
            out.toDate = today;
        // Checked also when an empty date stood for today.
        if (core::DateText::readServiceDate(out.fromDate) > core::DateText::readServiceDate(out.toDate)) {
            // Equal days pass, since only a later start is refused. With From left empty on 10
            // March and To set to 9 March, From becomes 10 March and the range is refused; the
            // dialog stays open for a correction.
            core::ui::showInformationDialog(this, QStringLiteral("You cannot use End Date before Start Date"));
            return false;
        }
    }
    // Without a listener the choice goes nowhere, but the result is still true and the dialog
    // closes.
    if (m_listener)
        m_listener(out);
    return true;
}

// Runs under the name "save" in the guard of the screen's key handler. A refused range leaves the
// dialog open.
void FilterDialog::saveFilter()
{
    filterKeys().guard().runAtOnce(QStringLiteral("save"), [this] {
        if (handBack())
            closeDialog();
    });
}

// Hands back a newly built filter that keeps just the single or range mode. It bypasses handBack,
// so empty range dates are not filled with today, and m_filter itself is left as it was.
void FilterDialog::resetFilter()
{
    filterKeys().guard().runAtOnce(QStringLiteral("reset"), [this] {
        CostingFilter cleared;
        cleared.isSingleDate = m_filter.isSingleDate;
        if (m_listener)
            m_listener(cleared);
        closeDialog();
    });
}

// The filter keeps the item by name, so the id the picker delivers is not used.
void FilterDialog::addItemValue(const QString &, const QString &itemName)
{
    m_filter.itemName = itemName;
    refreshView();
}

// The number comes first here and the id, again unused, second, matching the order in which the
// machine picker calls back.
void FilterDialog::addMachineNoValue(const QString &machineNo, const QString &)
{
    m_filter.machineNo = machineNo;
    refreshView();
}

// Does nothing when no navigator is found for the dialog.
void FilterDialog::closeDialog()
{
    if (core::Navigator *nav = core::Navigator::of(this))
        nav->close(this);
}

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both save. Returning
// early keeps the key from travelling on to the parent, while other keys take the usual way
// through QWidget.
void FilterDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (handBack())
            closeDialog();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- the pickers ----

NamePickerDialog *ItemNameDialog(NamePickerDialog::Picked addItemValue)
{
    // Has no parent yet; the filter passes the new picker straight to showSafeDialog. The callback
    // receives the id first and the name second.
    return new NamePickerDialog(NamePickerDialog::Kind::ItemNames, std::move(addItemValue));
}

// The callback receives the machine number first and its id second.
NamePickerDialog *MachineNumberDialog(NamePickerDialog::Picked addMachineNoValue)
{
    return new NamePickerDialog(NamePickerDialog::Kind::MachineNumbers, std::move(addMachineNoValue));
}

// Builds the search field, the list, the text for an empty result and the Close bar, then starts
// the first search. The kind decides the object name here, the request in callApi, and the text
// and its size in showRows.
NamePickerDialog::NamePickerDialog(Kind kind, Picked picked, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_picked(std::move(picked))
{
    const bool items = kind == Kind::ItemNames;
    setObjectName(items ? QStringLiteral("ItemNameDialog") : QStringLiteral("MachineNumberDialog"));
    core::ui::setDialogKind(this, core::ui::DialogKind::Picker);
    core::PopupFrame::setWindowShare(this, 0.40, 0.50);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    // A search settles 300 ms after the last key; latin letters, digits and spaces, 50 at most. The
    // clear icon empties the field and gives it the focus. The field is unnamed, its edit named.
    constexpr core::ui::ListingSearch kSearch{
        .name = "", .delayMs = 300, .afterClear = core::ui::ListingSearch::AfterClear::Takes};
    // The callback reads m_search when it runs, and m_search is set on the next line, so no search
    // may fire before that.
    auto *search = core::ui::listingSearch(this, kSearch, [this] { callApi(m_search->text()); });
    m_search = search->edit();
    m_search->setObjectName(QStringLiteral("searchField"));
    // The pattern covers the whole text and allows length 0, so the field can be emptied. A text
    // with a hyphen or with 51 characters does not match. Being static, it is compiled once for
    // all pickers.
    static const QRegularExpression allowed(QStringLiteral("^[a-zA-Z0-9 ]{0,50}$"));
    core::LineEditFilter::install(
        m_search, core::InputFormatter::accepting([](const QString &t) { return allowed.match(t).hasMatch(); }));
    column->addWidget(search);

    m_rows = new core::ui::PagedListView(this);
    // The list has no pull to refresh.
    m_rows->setPullEnabled(false);
    // The stretch of 1 gives the list the height that the search field and the Close bar leave
    // over.
    column->addWidget(m_rows, 1);
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("noDataText"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->hide();
    column->addWidget(m_empty);

    // The Close bar: closes the picker, handing nothing back.
    auto *close =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Close"), QStringLiteral("close"), this);
    close->setMinimumHeight(40);
    connect(close, &QPushButton::clicked, this, [this] {
        if (core::Navigator *nav = core::Navigator::of(this))
            nav->close(this, false);
    });
    column->addWidget(close);
    // A tap on the picker outside a control takes the focus from the search field.
    core::ui::tapTakesFocusAway(this);
    // An empty search fetches the first rows. It is sent last because the reply writes into m_rows
    // and m_empty.
    callApi(QString());
}

// Counts the rows of the last result shown: 0 before the first reply, and the earlier number while
// a new search is under way.
int NamePickerDialog::rowCount() const
{
    return m_count;
}

// Starts one search and returns at once; the rows arrive later through showRows. The session is
// read anew for each request.
void NamePickerDialog::callApi(const QString &searchText)
{
    const core::Session s = core::Session::fromPreferences();
    // Only the reply to the latest search counts.
    const quint64 serial = ++m_serial;
    if (m_kind == Kind::ItemNames) {
        // Just success is given a handler, so after another outcome the rows already shown stay in
        // place.
        core::Road<GetItemNamesResponseModel> road;
        road.onSuccess = [this, serial](const GetItemNamesResponseModel &m) {
            // If "a" was sent as search 2 and "ab" as search 3, m_serial is 3 and a late reply to
            // 2 is dropped, so old rows cannot replace newer ones.
            if (serial != m_serial)
                return;
            QList<std::pair<QString, QString>> rows;
            for (const GetItemNamesArrData &r : m.rows)
                rows.append({r.itemId, r.itemName});
            // The message is set on each reply, but showRows makes it visible only when there are
            // no rows.
            m_empty->setText(m.message);
            showRows(rows);
        };
        core::send<GetItemNamesResponseModel>(this, core::Constant::usersEndpoint(),
                                              NameSearchRequestModel::itemNames(s, searchText).getMapData(), road);
    } else {
        core::Road<GetMachineNumbersResponseModel> road;
        road.onSuccess = [this, serial](const GetMachineNumbersResponseModel &m) {
            if (serial != m_serial)
                return;
            QList<std::pair<QString, QString>> rows;
            // The number takes the first place of the pair here, where items have their id;
            // showRows and the callbacks rely on these orders.
            for (const GetMachineNoArrData &r : m.rows)
                rows.append({r.machineNo, r.machineId});
            m_empty->setText(m.message);
            showRows(rows);
        };
        core::send<GetMachineNumbersResponseModel>(this, core::Constant::usersEndpoint(),
                                                   NameSearchRequestModel::machineNumbers(s, searchText).getMapData(),
                                                   road);
    }
}

// Gives the list one builder per row instead of finished widgets. A builder holds copies of what
// it needs, since `rows` may be gone when it runs.
void NamePickerDialog::showRows(const QList<std::pair<QString, QString>> &rows)
{
    const bool items = m_kind == Kind::ItemNames;
    // The names are drawn at a share of the window's width: item names a little larger.
    core::ui::SizeConfig::init(this);
    // Never below 12 pixels: a block of 20 gives 24 for items and 22 for machines, a block of 8
    // gives 12 for both.
    const int textSize = std::max(12, qRound(core::ui::SizeConfig::blockSizeHorizontal * (items ? 1.2 : 1.1)));
    QList<core::ui::ListItem> shown;
    shown.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const auto [first, second] = rows.at(i);
        // The named captures copy the two texts out of the structured binding, which would
        // otherwise refer to this loop turn's local pair.
        shown.append({[this, i, items, textSize, first = first, second = second] {
                          // Only the name takes the tap; the rest of the row does nothing.
                          auto *row = new QWidget;
                          row->setObjectName(QStringLiteral("row_%1").arg(i));
                          auto *line = new QHBoxLayout(row);
                          line->setContentsMargins(8, 8, 8, 8);
                          auto *tap = new core::ui::TapRow(
                              [this, first, second] {
                                  // The pick is handed over before the picker closes, so the
                                  // filter already shows the new name when it comes back into
                                  // view.
                                  if (m_picked)
                                      m_picked(first, second);
                                  if (core::Navigator *nav = core::Navigator::of(this))
                                      nav->close(this);
                              },
                              row);
                          tap->setObjectName(QStringLiteral("rowName_%1").arg(i));
                          auto *text = new QHBoxLayout(tap);
                          text->setContentsMargins(0, 0, 0, 0);
                          auto *name = new core::ui::ElidedLabel(tap);
                          name->setObjectName(QStringLiteral("rowText_%1").arg(i));
                          QFont font = name->font();
                          font.setPixelSize(textSize);
                          name->setFont(font);
                          // Shows the name for items and the number for machines; the id is
                          // carried along for the callback alone.
                          name->setFullText(items ? second : first);
                          text->addWidget(name);
                          line->addWidget(tap);
                          // The stretch takes the rest of the row's width, which keeps the tap
                          // area down to the name.
                          line->addStretch(1);
                          return row;
                      },
                      QString(), i});
    }
    m_rows->setItems(std::move(shown), core::ui::PagedListView::Keep::Nothing);
    // Counted from `rows`, because `shown` has just been moved from.
    m_count = int(rows.size());
    m_empty->setVisible(rows.isEmpty());
}

} // namespace dailyCosting
