#pragma once

#include "core/api/SaveGate.h"
#include "core/nav/StatePicker.h"
#include "jobWork/JobWorkModels.h"

#include <QWidget>
#include <functional>

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace jobWork {

// "Add Vendor" / "Edit Vendor" (mode "Edit"): a page of the vendor's eight fields. After a save
// the service accepted, the picker reloads (refreshListItem) and the page closes with true. One
// save at a time; every other end of a save makes the button work again.
class AddVendorDialog : public QWidget, public core::MasterDataCountryStateDialogInterface
{
    Q_OBJECT
public:
    AddVendorDialog(std::function<void()> refreshListItem, const QString &mode, const GetVendorListingArrData &vendor,
                    QWidget *parent = nullptr);

    void save();
    void selectedValues(const QString &name, const QString &stateId) override;

private:
    bool checkNames();
    bool eventFilter(QObject *watched, QEvent *event) override;

    std::function<void()> m_refreshListItem;
    bool m_edit;
    QString m_vendorId;
    QString m_stateId;
    core::ui::ErrorField *m_companyName;
    core::ui::ErrorField *m_contactPerson;
    core::ui::ErrorField *m_email;
    core::ui::ErrorField *m_mobile;
    core::ui::ErrorField *m_address;
    core::ui::ErrorField *m_city;
    core::ui::ErrorField *m_state;
    core::ui::ErrorField *m_pinCode;
    core::SaveGate m_gate;
};

} // namespace jobWork
