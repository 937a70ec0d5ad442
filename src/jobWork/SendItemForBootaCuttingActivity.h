#pragma once

#include "core/api/SaveGate.h"
#include "core/text/InputFormatter.h"
#include "jobWork/JobWorkModels.h"
#include "core/ui/fields/ChoiceField.h"
#include "core/ui/fields/DateRow.h"

#include <QDateTime>
#include <QWidget>

class QLabel;

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace jobWork {

// "Send Item": a send entry to create, or one to change (mode "Edit", from its listing row).
// The cost follows the quantity and the rate. Send, Enter on a field and a second press pass
// through one save gate; nothing goes out without a challan number, a number quantity and rate.
class SendItemForBootaCuttingActivity : public QWidget
{
    Q_OBJECT
public:
    SendItemForBootaCuttingActivity(const GetBootaCuttingListingArrData &entry, const QString &mode,
                                    QWidget *parent = nullptr);

    void send();
    // The pickers' answers.
    void backToSetJobWorkTypeName(const QString &name, const QString &id);
    void backToSetVendorName(const QString &name, const QString &id);

    // The rate's filter: "0" before a leading point, at most two decimals, digits and one point.
    static core::InputFormatter rateFilter();

private:
    void callGetChallanNumber();
    bool check();
    void updateCost();

    GetBootaCuttingListingArrData m_entry;
    bool m_edit;
    QDateTime m_opened;
    QString m_challanNo;
    core::ui::DateRow *m_date;
    QLabel *m_challan;
    core::ui::ChoiceField *m_type;
    core::ui::ChoiceField *m_vendor;
    core::ui::ChoiceField *m_item;
    core::ui::ErrorField *m_serial;
    core::ui::ErrorField *m_quantity;
    core::ui::ErrorField *m_rate;
    QLabel *m_cost;
    core::SaveGate m_gate;
};

} // namespace jobWork
