#pragma once

#include "core/ui/lists/Listing.h"
#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "warpingCosting/WarpingCostingModels.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace core::ui {
class ConfirmationDialog;
} // namespace core::ui

namespace warpingCosting {

// "Costing": the unit's saved warping costings as cards, page by page, with the add button, a tap
// on a card to edit it (edit right) and the delete icon on every card. The costing tab of a
// warping unit (tag "") or a page of the quick actions (tag "Quick"). After a save or a delete
// the list loads again from its first page.
class CostingListingActivity : public QWidget, public core::ui::DeleteAccountsCustomerDialogInterface
{
    Q_OBJECT
public:
    explicit CostingListingActivity(const QString &tag = QString(), QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetWarpingCostingListingArrData>;
    const QList<GetWarpingCostingListingArrData> &rows() const { return m_listing->rows(); }
    Q_INVOKABLE void refresh() { m_listing->reload(); }

    void openForm(int index);
    void askDelete(int index);
    // The delete confirmation's operation.
    void deleteRecord(const QString &id) override;

private:
    void callGetCostingListingApi(const Listing::Request &request);
    QWidget *card(const GetWarpingCostingListingArrData &row, int index);

    QString m_tag;
    std::unique_ptr<Listing> m_listing;
    QPointer<core::ui::ConfirmationDialog> m_confirm;
    bool m_formOpen = false;
};

} // namespace warpingCosting
