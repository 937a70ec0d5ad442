/*
 * Shows the labourers' attendance for one day, lets the user raise or lower each value and saves
 * the whole day at once. The day changes through setDay(), which empties the rows before it asks
 * for the new ones, while a pull asks for the same day again. Replies carry a request number so
 * that a late one cannot fill the wrong day. The plus and minus buttons change m_rows directly,
 * and a save sends these rows with the selected date. updateView() then brings the date line,
 * list, messages and Save button in line with the rights and the loading state.
 */
#include "labour/AttendanceListActivity.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/ChoiceAlert.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/lists/PermissionText.h"
#include "core/ui/pages/TopBar.h"
#include "labour/LabourUi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace labour {

namespace {
// Names the widget and also looks up its shortcut handler, so the key bindings and the save guard
// must use this same text.
const char *const kScreen = "AttendanceListActivity";
// Viewing counts as granted until a reply denies it; Save (and its keys) with the add or the edit right,
// whatever the view right.
constexpr core::RightsRule kRights{.view = core::Gate::NotDenied, .addNeedsView = false};

// The current day at 00:00, read from the clock at each call, so a page left open past midnight
// compares with the new day.
QDateTime todayMidnight()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}
} // namespace

// m_openedAt copies m_selectedDate, so m_selectedDate must be initialised first. Both start with
// the present time of day, whereas days picked in the calendar start at 00:00.
AttendanceListActivity::AttendanceListActivity(QWidget *parent)
    : QWidget(parent)
    , m_selectedDate(QDateTime::currentDateTime())
    , m_openedAt(m_selectedDate)
    , m_permissionMessage(core::AppPreferences::getPermissionMsg())
{
    setObjectName(QString::fromLatin1(kScreen));
    QVBoxLayout *column = nullptr;
    QHBoxLayout *bar = screenFrame(this, QStringLiteral("Attendance"), &column);
    core::ui::addQuickActionsButton(this, bar, QString());

    // The day.
    m_dateRow = new QWidget(this);
    auto *dateColumn = new QVBoxLayout(m_dateRow);
    dateColumn->setContentsMargins(16, 12, 16, 4);
    dateColumn->addWidget(new QLabel(QStringLiteral("Select Date"), m_dateRow));
    auto *dateLine = new QHBoxLayout;
    auto *previous = core::ui::iconToolButton(QStringLiteral("arrow_back"), QStringLiteral("Previous day"),
                                              QStringLiteral("previousDay"), m_dateRow);
    connect(previous, &QToolButton::clicked, this, &AttendanceListActivity::previousDay);
    auto *dateBox = new core::ui::TapRow([this] { openCalendar(); }, m_dateRow);
    dateBox->setObjectName(QStringLiteral("dateBox"));
    dateBox->setCursor(Qt::PointingHandCursor);
    auto *boxLine = new QHBoxLayout(dateBox);
    boxLine->setContentsMargins(8, 4, 8, 4);
    auto *calendar = new QLabel(dateBox);
    core::ui::setIconLabel(calendar, QStringLiteral("calendar_today"), core::ui::colour(core::ui::Colour::Band), 20);
    m_dateText = new QLabel(dateBox);
    m_dateText->setObjectName(QStringLiteral("dateText"));
    boxLine->addWidget(calendar);
    boxLine->addWidget(m_dateText);
    m_forward = new QToolButton(m_dateRow);
    m_forward->setObjectName(QStringLiteral("nextDay"));
    m_forward->setAutoRaise(true);
    m_forward->setIconSize(QSize(24, 24));
    connect(m_forward, &QToolButton::clicked, this, &AttendanceListActivity::nextDay);
    dateLine->addWidget(previous);
    dateLine->addStretch(1);
    dateLine->addWidget(dateBox);
    dateLine->addStretch(1);
    dateLine->addWidget(m_forward);
    dateColumn->addLayout(dateLine);
    column->addWidget(m_dateRow);

    // The rows, in a list that can always be pulled down to load them again (without the loader).
    m_view = new core::ui::PagedListView(this);
    column->addWidget(m_view, 1);
    connect(m_view, &core::ui::PagedListView::refreshRequested, this, [this] { callGetAllLaboursApi(false); });
    // The empty day's message: one line, cut with an ellipsis.
    m_noData = new core::ui::ElidedLabel(this);
    m_noData->setObjectName(QStringLiteral("noDataText"));
    m_noData->setAlignment(Qt::AlignCenter);
    column->addWidget(m_noData);
    m_permission = core::ui::permissionText(column, this);

    m_save = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Save"), QStringLiteral("save"), this);
    connect(m_save, &QPushButton::clicked, this, &AttendanceListActivity::saveAttendance);
    auto *foot = core::ui::buttonRow(QMargins(16, 8, 16, 8));
    foot->addWidget(m_save);
    column->addLayout(foot);
    core::ui::loaderOver(this)->followSharedLoader();

    // The bound key and the save intent call saveAttendance() directly, so they do not depend on
    // whether the button is visible or enabled.
    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind(1, this, [this] { saveAttendance(); });
    core::bindIntent(this, core::Intent::SaveIntent, [this] { saveAttendance(); });

    // Shows the date and the button's state before the first reply arrives.
    updateView();
    callGetAllLaboursApi(true);
}

// Either right is enough, since one save both adds marks and changes them.
bool AttendanceListActivity::mayMark() const
{
    const core::Shown shown = m_rights.shown(kRights);
    return shown.add || shown.edit;
}

// Tested again at the save itself, because the keys can get there while the button is hidden or
// disabled.
bool AttendanceListActivity::canSave() const
{
    // Only the rows of the day shown are sent: a day whose rows have not come yet is not saved.
    return mayMark() && m_dayLoaded;
}

void AttendanceListActivity::callGetAllLaboursApi(bool showLoader)
{
    // Numbers the requests so that only the latest one counts. If request 4 asks for Monday and
    // request 5 for Tuesday, Monday's late reply finds 4 against 5 and is dropped, whichever kind
    // of reply it is.
    const int asked = ++m_dayRequest;
    GetAllLaboursRequestModel model{core::Session::fromPreferences(),
                                    m_selectedDate.date().toString(QStringLiteral("yyyy-MM-dd"))};
    core::Road<GetAllLaboursResponseModel> road;
    if (!showLoader)
        road.setLoading = core::ui::withoutLoader();
    auto current = [this, asked] { return asked == m_dayRequest; };
    road.onSuccess = [this, current](const GetAllLaboursResponseModel &m) {
        if (!current())
            return;
        // m_loaded says that the service has answered at all, m_dayLoaded that the rows of the
        // selected day are here. Only a success sets the second, so a refusal does not make Save
        // available.
        m_loaded = true;
        m_dayLoaded = true;
        m_view->setFailed(false);
        m_replyMessage = m.message;
        m_rights.apply(m.arrPermissions);
        // The rows are replaced before the rebuild, as the list items refer to them by index.
        // Values changed but not saved are lost here, after a pull as well.
        m_rows = m.rows;
        rebuildRows();
        updateView();
    };
    road.onRefused = [this, current](const GetAllLaboursResponseModel &m) {
        if (!current())
            return;
        m_loaded = true;
        updateView();
        core::road::showMessage(this, m.message);
    };
    road.onOtherStatus = [this, current](const GetAllLaboursResponseModel &) {
        if (current()) {
            m_loaded = true;
            updateView();
        }
    };
    // A day that did not come can be asked for again: TRY AGAIN in the list, a pull, or the
    // no-internet dialog's retry.
    road.onError = [this, current](const core::FetchDataException &) {
        if (!current())
            return;
        // The failed state is for an empty list. When a pull fails with rows on show, they stay in
        // place.
        m_view->setFailed(m_rows.isEmpty());
        core::road::showErrorScreen(this);
    };
    road.onOffline = [this, current] {
        if (!current())
            return;
        m_view->setFailed(m_rows.isEmpty());
        // The retry can be pressed after the page is gone, hence the QPointer. It asks for the day
        // selected at that moment, which need not be the one that failed.
        core::ui::noInternetDialogNew(this, [self = QPointer<AttendanceListActivity>(this)] {
            if (self)
                self->callGetAllLaboursApi(true);
        });
    };
    core::send<GetAllLaboursResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// The one way to change the day, used by both arrows and the calendar. The request comes last and
// raises the request number, so replies still under way for the former day are ignored.
void AttendanceListActivity::setDay(const QDateTime &day)
{
    m_selectedDate = day;
    // Rows of another day are neither shown nor saved under this one.
    m_rows.clear();
    m_dayLoaded = false;
    rebuildRows();
    updateView();
    callGetAllLaboursApi(true);
}

void AttendanceListActivity::previousDay()
{
    // addDays() keeps the time of day, so a page opened at 15:00 steps back to 15:00 on the day
    // before.
    setDay(m_selectedDate.addDays(-1));
}

void AttendanceListActivity::nextDay()
{
    // The comparison includes the time of day. The current day picked in the calendar is 00:00 and
    // returns silently. The current day at 15:00, as after opening the page, is neither equal nor
    // earlier, so it reaches the message. Yesterday at 15:00 is earlier and moves on by one day.
    if (m_selectedDate == todayMidnight())
        return;
    if (m_selectedDate < todayMidnight())
        setDay(m_selectedDate.addDays(1));
    else
        showInvalidSelection(this);
}

// Takes the widget to show over, so the message can appear above the page or above the open
// calendar.
void AttendanceListActivity::showInvalidSelection(QWidget *context)
{
    core::ui::ChoiceAlert::inform(context, QStringLiteral("Invalid Selection"),
                                  QStringLiteral("You cannot select a future date."));
}

// The focus is cleared first, so no field of the page keeps it while the calendar is open.
void AttendanceListActivity::openCalendar()
{
    if (QWidget *f = focusWidget())
        f->clearFocus();
    auto *dialog = core::ui::DatePickerDialog::openAround(
        this, m_selectedDate.date(), m_openedAt.date(), [this](const QDate &d) { setDay(QDateTime(d, QTime(0, 0))); },
        core::ui::DatePickerDialog::doneCancel(QStringLiteral("Selected Date")));
    dialog->setAccept([dialog](const QDate &d) {
        // The picked day counts from 00:00, so the current day passes at any hour and the next one
        // is refused. The clock is read at the moment of accepting, not when the page was opened.
        if (QDateTime(d, QTime(0, 0)) <= QDateTime::currentDateTime())
            return true;
        showInvalidSelection(dialog);
        return false;
    });
}

void AttendanceListActivity::incrementValue(int index)
{
    // Protects the list access from an index that no longer has a row, for example after the day's
    // rows were cleared.
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows[index].incrementValue();
    showValue(index);
}

// Changes the row first and the label second, because showValue() reads the text back from the
// row.
void AttendanceListActivity::decrementValue(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows[index].decrementValue();
    showValue(index);
}

// The button, the key and the save intent all meet here, so they share one guard under the name
// "save".
void AttendanceListActivity::saveAttendance()
{
    core::ScreenShortcutHandler::forScreen(kScreen).guard().runAtOnce(QStringLiteral("save"),
                                                                      [this] { sendDataToServer(); });
}

void AttendanceListActivity::sendDataToServer()
{
    // The right and the loaded day are tested before the gate is entered. In the other order, a
    // save that is not allowed would close the gate with no request to open it again.
    if (!canSave() || !m_gate.tryEnter())
        return;
    // The rows are turned into text now, so changes made while the save is under way are not part
    // of it.
    const QString json = attendanceJson(m_rows, m_selectedDate.date());
    MarkAttendanceRequestModel model{core::Session::fromPreferences(), json};
    core::Road<MarkAttendanceResponseModel> road;
    // The gate travels with the request, as nothing in this method opens it again.
    road.gate = &m_gate;
    // No loader for a save: the gate alone holds a second one back.
    road.setLoading = core::ui::withoutLoader();
    road.onSuccess = [this](const MarkAttendanceResponseModel &) {
        core::ui::showInformationDialog(this, QStringLiteral("Labour attendance has been marked successfully."));
    };
    core::send<MarkAttendanceResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// Must follow any replacement or clearing of m_rows. The items hold a function and an index
// instead of a finished widget, so a row is built from the data present when the list asks for it.
void AttendanceListActivity::rebuildRows()
{
    QList<core::ui::ListItem> items;
    items.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i)
        items.append({[this, i] { return rowWidget(i); }, QString(), i});
    m_view->setItems(std::move(items), core::ui::PagedListView::Keep::Nothing);
}

// Returns a widget without a parent for the list to place. The index in the object names lets
// showValue() find the label again.
QWidget *AttendanceListActivity::rowWidget(int i)
{
    const GetAllLaboursArrData &row = m_rows.at(i);
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("row_%1").arg(i));
    auto *h = new QHBoxLayout(line);
    h->setContentsMargins(16, 4, 16, 4);
    QLabel *name = elidedLine(row.fullName, QStringLiteral("rowName_%1").arg(i), line);
    auto *minus = core::ui::iconToolButton(QStringLiteral("remove_circle_outline"), QStringLiteral("Half a day less"),
                                           QStringLiteral("minus_%1").arg(i), line);
    auto *value = new QLabel(row.shownValue(), line);
    value->setObjectName(QStringLiteral("value_%1").arg(i));
    value->setMinimumWidth(32);
    value->setAlignment(Qt::AlignCenter);
    auto *plus = core::ui::iconToolButton(QStringLiteral("add"), QStringLiteral("Half a day more"),
                                          QStringLiteral("plus_%1").arg(i), line);
    // The buttons hold the index, not the row, so they act on the current content of m_rows. This
    // stays correct because the list is rebuilt whenever the set of rows changes.
    connect(minus, &QToolButton::clicked, this, [this, i] { decrementValue(i); });
    connect(plus, &QToolButton::clicked, this, [this, i] { incrementValue(i); });
    h->addWidget(name, 1);
    h->addWidget(minus);
    h->addWidget(value);
    h->addWidget(plus);
    return line;
}

// Changes the one label in place, so a press on plus or minus does not rebuild the list.
void AttendanceListActivity::showValue(int index)
{
    // A row out of view shows the value once it is built.
    if (QWidget *line = m_view->rowAt(index))
        if (auto *value = line->findChild<QLabel *>(QStringLiteral("value_%1").arg(index)))
            value->setText(m_rows.at(index).shownValue());
}

// Sets the whole state anew from the members at each call, so it can run in any order with the
// replies. It must be called after the rights, the rows, the day or the loading marks change.
void AttendanceListActivity::updateView()
{
    const core::Shown shown = m_rights.shown(kRights, m_loaded, m_rows.isEmpty());
    const bool view = shown.rows;
    m_dateText->setText(m_selectedDate.date().toString(QStringLiteral("dd/MM/yyyy")));
    // Grey needs an exact match with 00:00 of the current day, the same test that makes nextDay()
    // return silently.
    const bool grey = m_selectedDate == todayMidnight();
    setForwardIcon(m_forward,
                   grey ? core::ui::colour(core::ui::Colour::Disabled) : core::ui::colour(core::ui::Colour::Ink),
                   QStringLiteral("Next day"));
    m_forward->setEnabled(!grey);
    m_dateRow->setVisible(view);
    m_view->setVisible(view);
    m_noData->setFullText(m_replyMessage);
    m_noData->setVisible(shown.noData);
    m_permission->setText(m_permissionMessage);
    m_permission->setVisible(shown.permissionMessage);
    // The rights decide whether Save is shown, the loaded day whether it can be pressed. While
    // another day is loading it stays in place but disabled.
    m_save->setVisible(mayMark());
    m_save->setEnabled(m_dayLoaded);
}

} // namespace labour
