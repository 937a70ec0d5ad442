/*
 * Shows the company's expenses as date groups, loaded page by page, with search, a date filter,
 * adding, editing, deleting and bill upload. reload() hands the search text and the filter date to
 * the listing, which asks for pages through callGetAllExpensesListingApi(); the groups that arrive
 * are drawn by layoutGroups() and groupWidget(). The rights come with the answers and decide what
 * is visible. Changes are not applied to the loaded rows: each successful one ends in a new
 * reload. m_deleteDialog and m_editOpen keep a double click from opening a second dialog or form.
 */
#include "expenses/GetAllExpenses.h"

#include "core/text/LineEditFilter.h"
#include "core/ui/lists/ListHeader.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/app/Durations.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/TutorialOverlay.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "expenses/ExpenseForm.h"
#include "core/ui/buttons/TabLeftButton.h"
#include "core/nav/UnitWarpingFormulaListingInterface.h"
#include "core/ui/pages/PageFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace expenses {

namespace {

// With this source the page puts up its own overlay that follows the shared loader, and its
// requests do not switch the host's loader.
const QString kQuick = QStringLiteral("Quick");
// Add goes by the add right alone; search goes with the rows. A pull and the list after a delete
// come without the loader. The list says its own empty text, and a fifth of the window is free
// under the last month, so that the add button covers none of it.
constexpr core::ui::ListingRow kRow{.rights = {.addNeedsView = false, .searchNeedsView = true},
                                    .loader = {.deleted = false},
                                    .emptyFromReply = false,
                                    .bottomShare = 0.20};
constexpr core::ui::ListingSearch kSearch{};
// This delay and the next pass through core::Durations::ms() where they are used.
constexpr int kTutorialDelayMs = 1000;
constexpr int kJumpToTopMs = 1000;

// A cell of the expense table: its text wrapped in the ink colour, bold in a heading or a total.
QLabel *cell(const QString &text, const QString &objectName, QWidget *parent, bool bold = false,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setAlignment(align);
    l->setWordWrap(true);
    l->setMinimumHeight(26);
    l->setContentsMargins(4, 2, 4, 2);
    core::ui::setTone(l, core::ui::Tone::Ink);
    if (bold) {
        core::ui::setBoldFont(l);
    }
    return l;
}

// The bindings and the guard calls all reach the handler through this one screen name.
core::ScreenShortcutHandler &keys()
{
    return core::ScreenShortcutHandler::forScreen("GetAllExpenses");
}

} // namespace

// Builds the page from top to bottom, then shows the initial rights and asks for the first page.
// m_reference is the day handed to each filter picker, fixed when the page opens.
GetAllExpenses::GetAllExpenses(const QString &source, QWidget *parent)
    : QWidget(parent)
    , m_source(source)
    , m_reference(QDateTime::currentDateTime())
{
    setObjectName(QStringLiteral("GetAllExpenses"));

    auto *column = core::ui::pageColumn(this);
    QToolButton *left = nullptr;
    QHBoxLayout *bar = core::ui::topBar(column, this, QStringLiteral("Company Expenses"), &left);
    core::ui::setUpTabLeftButton(left, this, m_source == kQuick, true);
    m_filterButton =
        core::ui::iconToolButton(QStringLiteral("assets/images/filter_icon.png"), QStringLiteral("Filter"),
                                 QStringLiteral("filter"), this, core::ui::colour(core::ui::Colour::OnDark));
    // The button keeps its room while hidden, so the rest of the bar does not shift when the
    // rights show or hide it.
    QSizePolicy keep = m_filterButton->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_filterButton->setSizePolicy(keep);
    connect(m_filterButton, &QToolButton::clicked, this, &GetAllExpenses::openFilter);
    bar->addWidget(m_filterButton);
    core::ui::addQuickActionsButton(this, bar, QStringLiteral("Expenses"));

    auto *searchRow = new QWidget(this);
    auto *searchLine = new QVBoxLayout(searchRow);
    searchLine->setContentsMargins(0, 0, 0, 0);
    // The callback goes through reload(), which uses m_listing. That is created further down, so
    // nothing before it may start a search.
    m_search = core::ui::listingSearch(searchRow, kSearch, [this] { reload(); });
    core::LineEditFilter::setMaxLength(m_search->edit(), 50);
    m_search->takeSingleTapsOnly();
    searchLine->addWidget(m_search);
    column->addWidget(searchRow);
    connect(m_search->edit(), &QLineEdit::returnPressed, m_search->edit(), [e = m_search->edit()] { e->clearFocus(); });

    // The stretches 3, 4, 3 and the 32 pixels at the end repeat those of the rows in
    // groupWidget(); change both together or the headings leave their columns.
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("header"));
    auto *headerLine = new QHBoxLayout(m_header);
    headerLine->setContentsMargins(12, 4, 12, 4);
    headerLine->setSpacing(0);
    headerLine->addWidget(cell(QStringLiteral("Date"), QStringLiteral("headerDate"), m_header, true), 3);
    headerLine->addWidget(cell(QStringLiteral("Remarks"), QStringLiteral("headerRemarks"), m_header, true), 4);
    headerLine->addWidget(cell(QStringLiteral("Amount"), QStringLiteral("headerAmount"), m_header, true,
                               Qt::AlignRight | Qt::AlignVCenter),
                          3);
    m_deleteHeader = new QLabel(m_header);
    m_deleteHeader->setFixedWidth(32);
    headerLine->addWidget(m_deleteHeader);
    column->addWidget(m_header);

    // Made before the add button, which floats over it.
    m_placeholder = new QWidget(this);
    const core::ui::ListingAdd add{QStringLiteral("assets/images/add_icon.png"), QStringLiteral("Add Expense")};
    // The builder passed here makes only blank widgets. The groups are drawn by the layout set on
    // paging() below, since a group's month total depends on the group after it.
    m_listing = std::make_unique<Listing>(
        this, kRow, &add, [](const GetAllExpensesArrData &, int) { return new QWidget; },
        [this](const Listing::Request &request) { callGetAllExpensesListingApi(request); });
    m_listing->list->setEmptyText(QStringLiteral("No Record Found"));
    m_listing->place(column);
    core::ui::keepOverRows(m_header, m_listing->list->scrollArea());
    column->addWidget(m_placeholder, 1);
    // Assigned before showRights() is called below, so the first state also reaches these widgets.
    // The header needs loaded rows as well as the right to see them, and the placeholder fills the
    // column while neither rows nor the permission message show.
    m_listing->alsoShows = [this, searchRow](const core::Shown &shown) {
        searchRow->setVisible(shown.search);
        m_header->setVisible(shown.rows && !m_listing->rows().isEmpty());
        m_deleteHeader->setVisible(shown.del);
        m_placeholder->setVisible(!shown.rows && !shown.permissionMessage);
        m_filterButton->setVisible(shown.rows);
    };
    connect(m_listing->add, &QPushButton::clicked, this, &GetAllExpenses::addExpense);

    // The counterpart of the tests in the two request methods, which set no loader callback for
    // this source.
    if (m_source == kQuick)
        core::ui::loaderOver(this)->followSharedLoader();

    m_listing->paging().setLayout([this](const QList<GetAllExpensesArrData> &groups) { return layoutGroups(groups); });

    // Conventions: a shortcut acts only where its button shows.
    keys().attach(this);
    keys().bind("addExpense", this, [this] {
        if (m_listing->shown().add)
            addExpense();
    });
    // isVisibleTo() asks about the button relative to this page, so the answer does not depend on
    // whether the page itself is on screen.
    keys().bind("openFilter", this, [this] {
        if (m_filterButton->isVisibleTo(this))
            openFilter();
    });

    m_listing->showRights();
    // The flag is cleared before the timer starts, so the tutorial is tried once even if
    // startTutorial() then skips it.
    if (core::AppPreferences::getIsShowTutorialForExpenses()) {
        core::AppPreferences::setIsShowTutorialForForExpense(false);
        QTimer::singleShot(core::Durations::ms(kTutorialDelayMs), this, &GetAllExpenses::startTutorial);
    }
    // Nothing is typed or filtered yet, so the listing is asked directly, without a search text or
    // date.
    m_listing->reload();
}

// Takes the search text and the filter date as they are now, so a reload after an add, edit or
// delete keeps the current selection. The origin tells the listing what caused it.
void GetAllExpenses::reload(core::ui::PageOrigin origin)
{
    m_listing->reload(m_search->text(), m_filterDate, origin);
}

// Runs after a delay, by which time an answer may have changed the rights and hidden one of the
// two anchors.
void GetAllExpenses::startTutorial()
{
    // Both anchors must be on screen; otherwise the tutorial is skipped.
    if (!m_search->isVisible() || !m_listing->add->isVisible())
        return;
    core::ui::TutorialOverlay::start(
        this,
        {{m_search, QStringLiteral("Here, you can easily find items by typing keywords or phrases."),
          core::ui::TutorialStep::Hole::Rectangle},
         {m_listing->add, QStringLiteral("Here, you can easily add new expenses and track your spending."),
          core::ui::TutorialStep::Hole::Oval}});
}

// Sends one page request with the values the listing put into it, not the current contents of the
// search field.
void GetAllExpenses::callGetAllExpensesListingApi(const Listing::Request &request)
{
    // Filled by position: session, push key, filter date, page and search text. The last four are
    // all strings, so a wrong order would still compile.
    GetAllExpensesRequestModel model{core::Session::fromPreferences(), core::AppPreferences::getPushKey(),
                                     request.filter, QString::number(request.page), request.search};
    core::Road<GetAllExpensesResponseModel> road;
    if (m_source != kQuick)
        road.setLoading = [this](bool on) { core::showHostLoader(this, on); };
    road.onSuccess = [this](const GetAllExpensesResponseModel &m) {
        // Rights come with each page's answer, so a change on the server takes hold at the next
        // load.
        m_listing->rights.apply(m.arrPermissions);
        // Once the page's groups are laid out: the header shows with them.
        QTimer::singleShot(0, this, [this] { m_listing->showRights(); });
    };
    // A failed load only ends its loader; the loaded groups stay.
    road.onError = [](const core::FetchDataException &) {};
    core::ui::sendPage<GetAllExpensesResponseModel, GetAllExpensesArrData>(
        m_listing->paging(), this, core::Constant::usersEndpoint(), model.getMapData(), request,
        [](const GetAllExpensesResponseModel &m) { return m.rows; }, road);
}

// Gives each group a drawing function and a key made of what can alter its look. "group_2_1_0" is
// group 2, with delete allowed, not ending its month. When a further page continues the month of
// the last group, that group's key goes from a final 1 to 0, while the groups before it keep
// theirs.
QList<core::ui::ListItem> GetAllExpenses::layoutGroups(const QList<GetAllExpensesArrData> &groups)
{
    QList<core::ui::ListItem> items;
    items.reserve(groups.size());
    // A group shows its rights and whether it ends its month (which the next page may change).
    const bool canDelete = m_listing->shown().del;
    // Captures only the index and reads the listing's rows when the group is drawn, so no copy of
    // all groups is held for each item.
    for (int i = 0; i < groups.size(); ++i)
        items.append({[this, i] { return groupWidget(m_listing->rows(), i); },
                      QStringLiteral("group_%1_%2_%3").arg(i).arg(int(canDelete)).arg(int(showsMonthTotal(groups, i))),
                      i});
    return items;
}

// Draws one line for each expense of the group, then the group total and, at the end of a month,
// the month total. The widget is returned without a parent, so the caller has to place it.
QWidget *GetAllExpenses::groupWidget(const QList<GetAllExpensesArrData> &groups, int index)
{
    const GetAllExpensesArrData &g = groups.at(index);
    const QString n = QString::number(index);
    auto *group = new QWidget;
    group->setObjectName(QStringLiteral("group_") + n);
    const QDate date = groupDate(g.expenseDate);
    // A group whose date does not read draws nothing.
    if (!date.isValid()) {
        // An empty widget is returned rather than null, so the group still fills its place in the
        // list.
        group->setFixedHeight(0);
        return group;
    }
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(12, 4, 12, 4);
    column->setSpacing(0);
    const bool canDelete = m_listing->shown().del;
    const QList<GetExpenseDataArrList> rows = g.rows();
    for (int r = 0; r < rows.size(); ++r) {
        const GetExpenseDataArrList &e = rows.at(r);
        // Group and row number together keep object names apart: the first row of group 2 is
        // "row_2_0" and its button "delete_2_0".
        const QString id = n + u'_' + QString::number(r);
        // The expense is captured by value, because the local list it comes from is gone once this
        // method returns.
        auto *row = new core::ui::TapRow([this, e] { openEdit(e); }, group);
        row->setObjectName(QStringLiteral("row_") + id);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        line->addWidget(cell(rowDateText(e.expenseDate), QStringLiteral("date_") + id, row), 3);
        line->addWidget(cell(e.name, QStringLiteral("name_") + id, row), 4);
        line->addWidget(cell(e.amount, QStringLiteral("amount_") + id, row, false, Qt::AlignRight | Qt::AlignVCenter),
                        3);
        // Added even without the delete right, so the amounts end at the same place either way.
        auto *slot = new QWidget(row);
        slot->setFixedWidth(32);
        if (canDelete) {
            auto *del = core::ui::iconToolButton(QStringLiteral("delete"), QStringLiteral("Delete"),
                                                 QStringLiteral("delete_") + id, slot,
                                                 core::ui::colour(core::ui::Colour::Error));
            auto *slotLine = new QHBoxLayout(slot);
            slotLine->setContentsMargins(0, 0, 0, 0);
            slotLine->addWidget(del);
            // Copied out for the handler, as e refers to an element of a local list.
            const QString expenseId = e.expenseId;
            connect(del, &QToolButton::clicked, this, [this, expenseId, r] {
                // An open confirmation blocks a second one; deleteRecord() clears the pointer once
                // the user has confirmed.
                if (m_deleteDialog)
                    return;
                auto *dialog = expenses::ExpensesListingDeleteDialog(this, expenseId, r);
                m_deleteDialog = dialog;
                core::ui::showSafeDialog(this, dialog, false);
            });
        }
        line->addWidget(slot);
        column->addWidget(row);
    }
    // The label's stretch of 7 is the date's 3 plus the remarks' 4, and the right margin of 32
    // equals the delete slot, so the total stands under the Amount column.
    auto totalLine = [group, column](const QString &label, const QString &value, const QString &name) {
        auto *line = new QWidget(group);
        line->setObjectName(name + QStringLiteral("Line"));
        auto *l = new QHBoxLayout(line);
        l->setContentsMargins(0, 0, 32, 0);
        l->setSpacing(0);
        l->addWidget(cell(label, name + QStringLiteral("Label"), line, true), 7);
        l->addWidget(cell(value, name, line, true, Qt::AlignRight | Qt::AlignVCenter), 3);
        column->addWidget(line);
    };
    totalLine(QStringLiteral("Total Amount"), g.totalAmount, QStringLiteral("groupTotal_") + n);
    if (showsMonthTotal(groups, index)) {
        // The locale is fixed so that the month matches the English label whatever the system
        // language: a March group gives "Total March Expenses".
        const QString month = QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("MMMM"));
        totalLine(QStringLiteral("Total ") + month + QStringLiteral(" Expenses"), g.totalMonthAmount,
                  QStringLiteral("monthTotal_") + n);
    }
    return group;
}

// The date is stored first because reload() reads it from the member. An empty text removes the
// filter.
void GetAllExpenses::setFilterDate(const QString &date)
{
    m_filterDate = date;
    reload();
}

void GetAllExpenses::openFilter()
{
    keys().guard().runAtOnce(QStringLiteral("filter"), [this] {
        // No filter gives an empty text, which does not read as a date, so the picker then starts
        // at today.
        const QDate current = groupDate(m_filterDate);
        auto *dialog = core::ui::DatePickerDialog::openAround(
            this, current.isValid() ? current : QDate::currentDate(), m_reference.date(),
            [this](const QDate &d) { setFilterDate(d.toString(QStringLiteral("yyyy-MM-dd"))); });
        // Holds the page through a QPointer, so a reset that comes after the page is gone does
        // nothing.
        dialog->setReset([self = QPointer<GetAllExpenses>(this)] {
            if (self)
                self->setFilterDate(QString());
        });
    });
}

// The form is created inside the callback, so none is made unless the guard runs it. A result of
// true means saved without a bill to upload; with a bill the form returns false and the reload
// comes from uploadImageToExpensePage().
void GetAllExpenses::addExpense()
{
    keys().guard().pushAndWait(
        QStringLiteral("personal"), this, [this] { return new AddExpenseActivity(this); },
        [this](const QVariant &v) {
            if (v.toBool())
                reload(core::ui::PageOrigin::Added);
        });
}

// A second tap while the edit form is open is ignored.
void GetAllExpenses::openEdit(const GetExpenseDataArrList &row)
{
    if (m_editOpen)
        return;
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav)
        return;
    // Set only after the navigator is found, since nothing would reset it if no form were pushed.
    m_editOpen = true;
    // The flag is released on any result, saved or not, so the next row can be opened; only true
    // reloads the list.
    nav->push(new EditExpenseActivity({row, m_listing->rights}), core::guarded(this, [this](const QVariant &v) {
                  m_editOpen = false;
                  if (v.toBool())
                      reload(core::ui::PageOrigin::Edited);
              }));
}

// Called by the confirmation once the user agrees. The index is not needed, because the server is
// told the expense id.
void GetAllExpenses::deleteRecord(int, const QString &expenseId)
{
    // qobject_cast returns null for a null pointer, so a call without an open dialog goes straight
    // to the request.
    if (auto *dialog = qobject_cast<core::ui::ConfirmationDialog *>(m_deleteDialog.data()))
        dialog->closeConfirmed();
    m_deleteDialog = nullptr;
    callDeleteExpensesApi(expenseId);
}

// The row stays on screen until the request succeeds and the reload brings a list without it, so a
// refused delete leaves the loaded groups as they are.
void GetAllExpenses::callDeleteExpensesApi(const QString &expenseId)
{
    DeleteExpensesRequestModel model{core::Session::fromPreferences(), core::AppPreferences::getPushKey(), expenseId};
    core::Road<DeleteExpensesResponseModel> road;
    if (m_source != kQuick)
        road.setLoading = [this](bool on) { core::showHostLoader(this, on); };
    road.onSuccess = [this](const DeleteExpensesResponseModel &) { reload(core::ui::PageOrigin::Deleted); };
    core::send<DeleteExpensesResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// Called by the add form just before it closes. The list reloads only once the upload has
// succeeded, so the new expense appears together with its bill.
void GetAllExpenses::uploadImageToExpensePage(const QString &expenseId, const QString &image)
{
    m_listing->permission->setText(core::AppPreferences::getPermissionMsg());
    uploadBill(this, expenseId, image, [this] {
        m_listing->permission->setText(core::AppPreferences::getPermissionMsg());
        reload();
    });
    // Counts from now, not from the end of the upload, so the list may jump to its top before or
    // after the reload. A list that is hidden by then is left alone.
    QTimer::singleShot(core::Durations::ms(kJumpToTopMs), this, [self = QPointer<GetAllExpenses>(this)] {
        if (self && self->m_listing->list->isVisible())
            self->m_listing->list->scrollArea()->verticalScrollBar()->setValue(0);
    });
}

// Uses no state of a listing, so the add form can call it with its window as owner after the
// listing has closed. The owner is what the request is sent for, so it should outlive the upload.
void GetAllExpenses::uploadBill(QWidget *owner, const QString &expenseId, const QString &image,
                                std::function<void()> uploaded)
{
    UploadExpenseBillRequestModel model{core::Session::fromPreferences(), core::AppPreferences::getPushKey(),
                                        expenseId};
    core::Road<UploadExpenseBillResponseModel> road;
    road.uploadFile = image;
    // No loader while the image travels.
    road.setLoading = [](bool) {};
    road.onSuccess = [uploaded = std::move(uploaded)](const UploadExpenseBillResponseModel &) {
        // An empty callback is allowed. It runs on success alone, so after a refusal the caller
        // hears nothing and must not wait for it.
        if (uploaded)
            uploaded();
    };
    // Status 0 and others: nothing is shown, nothing reloads.
    road.onRefused = [](const UploadExpenseBillResponseModel &) {};
    core::send<UploadExpenseBillResponseModel>(owner, core::Constant::usersEndpoint(), model.getMapData(), road);
}

} // namespace expenses
