#pragma once

#include "core/api/SaveGate.h"
#include "core/nav/StatePicker.h"
#include "sales/SalesModels.h"

#include <QWidget>
#include <functional>

class QScrollArea;

namespace core::ui {
class ErrorField;
class LoaderOverlay;
} // namespace core::ui

namespace sales {

// "Add Party" / "Edit Party": a sales party's name, address, PIN code, state, city, landline,
// mobile, e-mail and GST number, each tested on Save by its rule. Opened by the party picker in
// the mode "edit" with a row's values, or with any other mode to add. Save and Enter pass one
// SaveGate, released at every end of the attempt (a failed test, offline, a refused form, any
// reply or failure); status 1 calls the picker back and closes with true.
//
// Object names: "partyNameBox", "addressBox", "pinCodeBox", "stateBox", "cityBox",
// "landlineBox", "mobileBox", "emailBox", "gstBox" (edits without "Box"), "save", "back".
class SalesAddPartyDialog : public QWidget, public core::MasterDataCountryStateDialogInterface
{
    Q_OBJECT
public:
    using RefreshBack = std::function<void()>;
    SalesAddPartyDialog(RefreshBack opener, const QString &mode, const SalesPartyListingArrData &values,
                        QWidget *parent = nullptr);

    bool saving() const { return m_gate.busy(); }

    void save();
    // MasterDataCountryStateDialogInterface.
    void selectedValues(const QString &name, const QString &stateId) override;

private:
    void updateMessages();

    RefreshBack m_opener;
    bool m_edit;
    QString m_partyId;
    QString m_stateId;
    core::SaveGate m_gate;
    QScrollArea *m_scroll = nullptr;
    core::ui::ErrorField *m_name = nullptr;
    core::ui::ErrorField *m_address = nullptr;
    core::ui::ErrorField *m_pin = nullptr;
    core::ui::ErrorField *m_state = nullptr;
    core::ui::ErrorField *m_city = nullptr;
    core::ui::ErrorField *m_landline = nullptr;
    core::ui::ErrorField *m_mobile = nullptr;
    core::ui::ErrorField *m_email = nullptr;
    core::ui::ErrorField *m_gst = nullptr;
    core::ui::LoaderOverlay *m_loader = nullptr;
};

} // namespace sales
