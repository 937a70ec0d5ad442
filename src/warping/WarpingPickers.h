#pragma once

#include "core/ui/lists/PagedList.h"
#include "warping/WarpingModels.h"

#include <QWidget>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace warping {

// "Warping Orders": the unit's warping order numbers (getWarpingOrderNos), shown by the view
// right. A tapped row closes the page with {orderNo, orderId, pipeQty}; the end of the list and
// the pull-down refresh ask for the whole list again.
class WarpingOrderListingActivity : public QWidget
{
    Q_OBJECT
public:
    explicit WarpingOrderListingActivity(QWidget *parent = nullptr);

    void callWarpingOrdersListingApi(bool showLoader);
    const QList<WarpingOrdersListingArrData> &rows() const { return m_list.rows(); }

private:
    void pick(int index);

    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<WarpingOrdersListingArrData> m_list;
};

// "Choose Yarn Name": the yarns of the unit's yarn stock (getYarnStocksForDD). A tapped row
// closes the page with {yarnName, yarnId, avgRate, denier, lotNumber, lotName, row}, `row` being
// the index the opener gave.
class ChooseYarnNameActivity : public QWidget
{
    Q_OBJECT
public:
    explicit ChooseYarnNameActivity(int row, QWidget *parent = nullptr);

    void callGetAllYarnStockForDDApi(bool showLoader);
    const QList<GetAllYarnStocksForDDArrData> &rows() const { return m_list.rows(); }

private:
    void pick(int index);

    const int m_row;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetAllYarnStocksForDDArrData> m_list;
};

} // namespace warping
