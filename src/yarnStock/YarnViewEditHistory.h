#pragma once

#include "core/ui/pages/EditHistoryPage.h"
#include "yarnStock/YarnStockModels.h"

namespace yarnStock {

// The history of one yarn stock entry: the entries' history page with the stock fields (quality,
// lot number, rates) and the yarn entry as it was created.
class YarnViewEditHistory : public core::ui::EditHistoryPage
{
    Q_OBJECT
public:
    explicit YarnViewEditHistory(const QString &yarnStockId, QWidget *parent = nullptr);

    // The card of the entry as created ("<name>", "<name>Type", "<name>When", ...).
    static QWidget *createdCard(const GetYarnStockInitialDataArrData &row, const QString &name);

private:
    void callGetEditHistory(bool showLoader) override;

    QString m_yarnStockId;
};

} // namespace yarnStock
