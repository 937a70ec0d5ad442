#pragma once

#include "core/ui/lists/Listing.h"
#include "dailyCosting/DailyCostingModels.h"

#include <QWidget>
#include <memory>

class QToolButton;

namespace dailyCosting {

inline const QString kSelectItemName = QStringLiteral("Select Item Name");
inline const QString kSelectMachineNo = QStringLiteral("Select Machine No.");

// The filter the listing sends with every page: a date or a range, an item and a machine. The
// pickers' place holders (kSelectItemName, kSelectMachineNo) are kept for the dialog but sent
// empty.
struct CostingFilter
{
    QString fromDate;
    QString toDate;
    QString itemName;
    QString machineNo;
    bool isSingleDate = true;

    QString sentItemName() const;
    QString sentMachineNo() const;
    QString key() const;
};

// "Daily Costing": the saved days, newest first, with each day's machine rows, its total and, after
// the last day of a month, the month's total. Opened as a dashboard tab (tag "") or as a page from
// the quick actions (tag "Quick"). The add button and Ctrl+I open the create form; the filter icon
// and Ctrl+F the filter; a row opens the day in the edit form.
class DailyCostingActivity : public QWidget
{
    Q_OBJECT
public:
    explicit DailyCostingActivity(const QString &openedFrom = QString(), QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetAllCostingArrData>;
    const QList<GetAllCostingArrData> &rows() const { return m_listing->rows(); }
    const CostingFilter &filter() const { return m_filter; }

    // The filter dialog's choice: kept, and the list loads again from its first page.
    void saveFilter(const QString &fromDate, const QString &itemName, const QString &machineNo, const QString &toDate,
                    bool isSingleDate);
    void refreshList();
    void openFilter();
    void addDailyCosting();

private:
    void callGetAllDailyCostingApi(const Listing::Request &request);
    QWidget *dayGroup(const GetAllCostingArrData &day, int index);
    QWidget *headerRow();
    void openDay(const GetAllCostingArrData &day, const GetAllDailyCostingArrData &row);
    // The day groups held, newest first over every page: the items of the list.
    QList<core::ui::ListItem> layoutDays(const QList<GetAllCostingArrData> &days);
    // Whether the day group shown at `position` is the last of its month among those held.
    bool endsMonth(int position) const;
    void startTutorial();

    QString m_openedFrom;
    QString m_khataType;
    bool m_isDataLoaded = false;
    // What the filter dialog opens with, and what the pages send (nothing until a filter is saved).
    CostingFilter m_filter;
    CostingFilter m_sent;
    QToolButton *m_filterButton = nullptr;
    QWidget *m_headerSlot = nullptr;
    std::unique_ptr<Listing> m_listing;
    // The rows held in the order shown: position -> index into rows().
    QList<int> m_order;
    bool m_dayOpen = false;
};

} // namespace dailyCosting
