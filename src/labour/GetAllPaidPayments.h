#pragma once

#include "core/ui/lists/PagedListView.h"
#include "labour/PaymentModels.h"

#include <QDate>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace core::ui {
class PageSwipe;
} // namespace core::ui

namespace labour {

class YearSelector;

// "Payments": two tabs. "Active Workers" lists the unit's labours of the selected month, 50 a
// page, each card with the salary so far, the payments and the balance; a card opens that
// labour's payment history. "Payment History" lists the payments of the year the chips mark
// ("All Time" or a year). The month button opens the month-year picker, the PDF icon the
// payments report, the add button and Ctrl+I (by the add and view rights) the payment form;
// Ctrl+A and Ctrl+P switch the tabs, and so does a swipe over the pages.
//
// A tab change asks for its tab once. The history always asks for the year the chips mark; a
// reply to an older request of a list is dropped.
class GetAllPaidPayments : public QWidget
{
    Q_OBJECT
public:
    explicit GetAllPaidPayments(QWidget *parent = nullptr);

    int currentTab() const { return m_tab; }
    QDate selectedMonth() const { return m_selectedMonth; }
    const QList<GetAllPaidPaymentsArrData> &monthRows() const { return m_month->rows(); }
    const QList<GetLabourPaymentHistoryArrData> &historyRows() const { return m_history->rows(); }
    YearSelector *yearSelector() const { return m_years; }

    void switchToActive();
    void switchToHistory();
    void addPayment();
    void openReport();
    void showMonthYearPicker();
    void setSelectedMonth(const QDate &month);

private:
    using MonthRequest = core::ui::PagedList<GetAllPaidPaymentsArrData>::Request;
    using HistoryRequest = core::ui::PagedList<GetLabourPaymentHistoryArrData>::Request;
    // The tab shown is asked for again; another slides in (as a swipe brings it) and is asked for.
    void showTab(int tab);
    void openTab(int tab);
    void loadHistory();
    QString historyYear() const;
    void callGetAllPaidPaymentsApiFunction(const MonthRequest &request);
    void callGetLabourPaymentHistoryApi(const HistoryRequest &request);
    QWidget *getCardDesign(const GetAllPaidPaymentsArrData &row, int index);
    QWidget *getTransactionRow(const GetLabourPaymentHistoryArrData &row, int index);
    void openHistory(int index);
    void updateView();

    QDate m_selectedMonth;
    int m_tab = 0;
    core::Permissions m_monthRights;
    core::Permissions m_historyRights;
    QString m_totalSalary;

    QLabel *m_monthLabel;
    QPushButton *m_tabButtons[2];
    QStackedWidget *m_pages;
    core::ui::PageSwipe *m_swipe;
    core::ui::PagedListView *m_monthView;
    core::ui::PagedListView *m_historyView;
    YearSelector *m_years;
    QPushButton *m_add;
    std::unique_ptr<core::ui::PagedListing<GetAllPaidPaymentsArrData>> m_month;
    std::unique_ptr<core::ui::PagedListing<GetLabourPaymentHistoryArrData>> m_history;
};

} // namespace labour
