#pragma once

#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "jobWork/JobWorkModels.h"
#include "core/ui/lists/Listing.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace core::ui {
class ConfirmationDialog;
} // namespace core::ui

namespace jobWork {

// "Re-Finished (RF)": the re-finished entries of one receipt. Add and a tap on a card open the
// form; the delete icon asks first and deletes once per confirmation. The back arrow closes the
// list with true, so the receipts reload.
class RefinishedListing : public QWidget, public core::ui::DeleteItemNameDialogInterface
{
    Q_OBJECT
public:
    RefinishedListing(const QString &bootaCuttingId, const QString &bootaCuttingReceivedId, QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetRefinishedListingArrData>;
    const QList<GetRefinishedListingArrData> &rows() const { return m_listing->rows(); }
    // The delete was confirmed: the confirmation closes, and the entry is deleted once.
    void deleteRecord(int index, const QString &id) override;

private:
    void callGetRefinishedListingApiFunction(const Listing::Request &request);
    void callDeleteRefinished(const QString &refinishedId);
    QWidget *card(const GetRefinishedListingArrData &row, int index);
    void openForm(QWidget *form);

    QString m_bootaCuttingId;
    QString m_bootaCuttingReceivedId;
    std::unique_ptr<Listing> m_listing;
    QPointer<core::ui::ConfirmationDialog> m_confirm;
};

} // namespace jobWork
