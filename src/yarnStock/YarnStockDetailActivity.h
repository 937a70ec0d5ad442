#pragma once

#include "core/api/Permissions.h"
#include "yarnStock/YarnStockConfirmations.h"
#include "yarnStock/YarnStockModels.h"

#include <QPointer>
#include <QWidget>

namespace yarnStock {

// One yarn stock entry as the listing loaded it: the entry card, who made and who last changed
// it, the edit form and the edit history. Its menu deletes the entry after the listing's
// confirmation; a delete the service accepted, and a saved edit, close the screen with true.
// Entries made by daily costing are neither edited nor deleted here.
class YarnStockDetailActivity : public QWidget, public yarnStock::MenuYarnStockListingDeleteDialogInterface
{
    Q_OBJECT
public:
    // Entry `index` of `rows` (its id and whether daily costing made it are the row's), shown on
    // `entryDate` at `entryTime`, with the listing's rights.
    YarnStockDetailActivity(const QList<GetAllYarnStocksArrData> &rows, int index, const QString &entryDate,
                            const QString &entryTime, const core::Permissions &rights, QWidget *parent = nullptr);

    // The menu's "Delete Entry": the confirmation first.
    void openDelete();
    void deleteRecord(const QString &id) override;
    // After a saved edit: closes with the entry's row as saved (the listing reloads).
    void backToYarnScreen(const GetAllYarnStocksArrData &saved);

private:
    QList<GetAllYarnStocksArrData> m_rows;
    int m_index;
    QString m_entryDate;
    QString m_entryTime;
    QPointer<QWidget> m_confirm;
};

} // namespace yarnStock
