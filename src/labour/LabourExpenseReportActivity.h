#pragma once

#include "core/ui/lists/PagedListView.h"
#include "labour/ExpenseReportModels.h"

#include <QWidget>
#include <memory>

class QLabel;

namespace core::ui {
class SearchField;
} // namespace core::ui

namespace labour {

// "Labour Expense Report": month by month, each labour's attendance day by day with the month's
// total attendance, monthly salary, salary per day and payable salary, as the service computes
// them. The search icon shows the search row (300 ms after the last edit), the filter icon the
// labour and month filter, the export icon the CSV and PDF screen with the month on show: the
// filtered month, else the first. A refresh keeps the search the field shows; the last reply to
// arrive wins. Object names: "searchIcon", "filter", "export", "month_<i>", "monthHeading_<i>",
// "monthTable_<i>", "noLabourText_<i>", "permissionMessage".
class LabourExpenseReportActivity : public QWidget
{
    Q_OBJECT
public:
    explicit LabourExpenseReportActivity(QWidget *parent = nullptr);

    const QList<GetAttendanceMainArrData> &months() const { return m_listing->rows(); }
    QString viewFlag() const { return m_rights.row.viewPermission; }
    QString labourId() const { return m_labourId; }
    QString labourName() const { return m_labourName; }
    QString month() const { return m_month; }
    core::ui::SearchField *searchField() const { return m_search; }

    void toggleSearch();
    void openFilter();
    void openExport();
    // The filter's choice (LabourExpenseFilterInterface).
    void saveFilter(const QString &labourId, const QString &labourName, const QString &month);
    // The month the export writes: its labours and the first labour's days.
    GetAttendanceMainArrData exportedMonth() const;

private:
    using Request = core::ui::PagedList<GetAttendanceMainArrData>::Request;
    void callGetAttendanceReportApi(const Request &request);
    QWidget *monthSection(const GetAttendanceMainArrData &month, int index);
    void updateView();

    QString m_labourId;
    QString m_labourName;
    QString m_month;
    core::Permissions m_rights;
    bool m_searchShown = false;
    core::ui::SearchField *m_search;
    QLabel *m_permission;
    core::ui::PagedListView *m_view;
    std::unique_ptr<core::ui::PagedListing<GetAttendanceMainArrData>> m_listing;
};

} // namespace labour
