#pragma once

#include "core/ui/lists/Listing.h"
#include "expenses/ExpenseConfirmations.h"
#include "expenses/ExpenseModels.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QToolButton;

namespace core::ui {
class SearchField;
} // namespace core::ui

namespace expenses {

// "Company Expenses": the company's expenses in date groups, ten groups a page,
// each group's rows, its total and, after the last group of a month, the month's total. Opened as
// the dashboard tab (source "") or pushed from the quick actions (source "Quick"). Searches on
// the server as the user types, narrows to one date through the filter (Ctrl+F), adds (Ctrl+I),
// edits (row tap) and deletes (row's delete icon) as the rights allow, and uploads the bill of a
// newly added expense.
//
// Paging: every reload asks page 0 with the search and the date together, and
// later pages carry both; an older reply is dropped; paging is re-armed by every reload; months
// are told apart by year and month; the upload goes on the common road (HTTP status and failures
// are not silent there: a failure shows the error screen).
//
// Object names: "search", "filter", "addButton", "header", "permissionText", "group_<i>",
// "row_<i>_<r>", "delete_<i>_<r>", "groupTotal_<i>", "monthTotal_<i>".
class GetAllExpenses : public QWidget, public expenses::ExpensesListingDeleteDialogInterface
{
    Q_OBJECT
public:
    explicit GetAllExpenses(const QString &source = QString(), QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetAllExpensesArrData>;
    const QList<GetAllExpensesArrData> &groups() const { return m_listing->rows(); }
    const core::PermissionArrData &rights() const { return m_listing->rights.row; }

    void addExpense();
    void openFilter();
    // The date filter's choice ("" resets it): page 0 with the search in force.
    void setFilterDate(const QString &date);
    // ExpensesListingDeleteDialogInterface: the confirmed delete of a row.
    void deleteRecord(int index, const QString &expenseId) override;
    void callDeleteExpensesApi(const QString &expenseId);
    // The add form hands the new expense's id and its bill image.
    void uploadImageToExpensePage(const QString &expenseId, const QString &image);
    // Sends `image` as the bill of the expense `expenseId` on the road of `owner`, without the
    // loader; its status 1 calls `uploaded`. The listing uploads for itself; a bill whose entry was
    // saved after its form closed goes up for the window, which outlives the listing's tab.
    static void uploadBill(QWidget *owner, const QString &expenseId, const QString &image,
                           std::function<void()> uploaded);

private:
    void callGetAllExpensesListingApi(const Listing::Request &request);
    QList<core::ui::ListItem> layoutGroups(const QList<GetAllExpensesArrData> &groups);
    QWidget *groupWidget(const QList<GetAllExpensesArrData> &groups, int index);
    void openEdit(const GetExpenseDataArrList &row);
    void reload(core::ui::PageOrigin origin = core::ui::PageOrigin::Search);
    void startTutorial();

    QString m_source;
    QString m_filterDate;
    QDateTime m_reference;
    core::ui::SearchField *m_search = nullptr;
    QToolButton *m_filterButton = nullptr;
    QWidget *m_header = nullptr;
    QLabel *m_deleteHeader = nullptr;
    std::unique_ptr<Listing> m_listing;
    QPointer<QWidget> m_deleteDialog;
    QWidget *m_placeholder = nullptr;
    bool m_editOpen = false;
};

} // namespace expenses
