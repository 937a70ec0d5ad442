#pragma once

#include "core/api/SaveGate.h"
#include "core/ui/lists/PagedListView.h"
#include "labour/LabourConfirmations.h"
#include "labour/PaymentModels.h"
#include "labour/ReportModels.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;

namespace core::ui {
class ConfirmationDialog;
} // namespace core::ui

namespace labour {

class YearSelector;

// "Payment History" of one labour: a header with the labour, the total paid and the number of
// payments, the year chips ("All Time" marked at start) and one card per payment. A card edits
// the payment in the payment form; its "Receipt" downloads the receipt PDF and opens it; its bin
// deletes the payment after a confirmation. The PDF icon opens this labour's payments report.
//
// The history always asks for the year the chips mark; a reply to an older request is dropped.
// After an edit the chips' year is asked for again, after a delete all time.
class PaymentHistoryDetailsActivity : public QWidget, public labour::DeleteLabourPaymentInterface
{
    Q_OBJECT
public:
    explicit PaymentHistoryDetailsActivity(const PaymentHistoryArgs &args, QWidget *parent = nullptr);

    const QList<GetLabourPaymentHistoryArrData> &historyRows() const { return m_history->rows(); }
    YearSelector *yearSelector() const { return m_years; }

    void openReport();
    void editPayment(int index);
    void askDelete(int index);
    void callGeneratePaymentReceiptPDF(const QString &paymentId);
    void deleteRecord(const QString &labourId, const QString &paymentId) override;

private:
    using HistoryRequest = core::ui::PagedList<GetLabourPaymentHistoryArrData>::Request;
    // "all", or the year of the selected date.
    QString getFormattedDate(bool allTime = false) const;
    void yearChosen(const QString &chip);
    void callGetLabourPaymentHistoryApi(const QString &year);
    void sendHistory(const HistoryRequest &request);
    void callDeleteLabourPaymentApi(const QString &labourId, const QString &paymentId);
    QWidget *getTransactionRow(const GetLabourPaymentHistoryArrData &row, int index);
    void updateView();

    QString m_labourId;
    QDate m_selectedDate;
    QString m_totalPaid;
    QString m_paymentCount;
    core::Permissions m_rights;
    core::SaveGate m_receiptGate;
    // The hidden holder of the newest receipt's download: a newer receipt deletes it, which drops
    // the older download before it writes "Receipt.pdf".
    QPointer<QWidget> m_receiptDownload;
    QPointer<core::ui::ConfirmationDialog> m_confirm;

    QLabel *m_totalTitle;
    QLabel *m_totalPaidLabel;
    QLabel *m_countLabel;
    YearSelector *m_years;
    core::ui::PagedListView *m_view;
    std::unique_ptr<core::ui::PagedListing<GetLabourPaymentHistoryArrData>> m_history;
};

} // namespace labour
