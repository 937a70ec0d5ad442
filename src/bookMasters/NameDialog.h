#pragma once

#include "bookMasters/BookMasterModels.h"
#include "core/api/FormMap.h"
#include "core/api/SaveGate.h"
#include "core/nav/BoundCallback.h"

#include <QWidget>

class QPushButton;

namespace core::ui {
class ErrorField;
class LoaderOverlay;
} // namespace core::ui

namespace bookMasters {

// What a one-name dialog adds: a party (with its type), an amount unit, a category, a payment
// mode, or a serial number (added or edited).
enum class NameKind { Party, AmountUnit, Category, PaymentMode, SerialNumber, EditSerialNumber };

// The add dialog of a book master: a card with a close icon, the title, one labelled name field
// with its error pair and the submit button (the party dialog adds its Customer/Supplier choice).
// The button, Enter and the Ctrl+S of the party dialog pass through one save gate that every end
// of the request releases. A name the service accepted makes the opener reload its list
// (`listener`) and closes the dialog with true; the close icon closes it with no value.
class NameDialog : public QWidget
{
    Q_OBJECT
public:
    struct Context
    {
        QString bookMasterId;
        QString isFlag;         // the party dialog's
        QString serialNumberId; // the serial number edited
        QString name;           // the name the field starts with
    };

    NameDialog(NameKind kind, core::ReloadListener listener, Context context, QWidget *parent = nullptr);

    // The submission of the button, Enter and Ctrl+S.
    void save();
    NameKind kind() const { return m_kind; }
    // The party type chosen: "Customer" or "Supplier".
    QString partyType() const { return m_partyType; }

private:
    core::FormMap form(const QString &name) const;
    template <class M>
    void post(const core::FormMap &form);
    bool refused(const QString &text) const;
    void choosePartyType(const QString &type);

    NameKind m_kind;
    core::ReloadListener m_listener;
    Context m_context;
    QString m_partyType = QStringLiteral("Customer");
    core::ui::ErrorField *m_field;
    QPushButton *m_customer = nullptr;
    QPushButton *m_supplier = nullptr;
    core::ui::LoaderOverlay *m_loader;
    core::SaveGate m_gate;
};

// The dialogs by the names their openers know them by. Each is shown over its opener through
// open() below.
NameDialog *AddPartyDialog(core::ReloadListener listener, const QString &bookMasterId, const QString &isFlag);
NameDialog *CreateAmountUnitDialog(core::ReloadListener listener, const QString &bookMasterId);
NameDialog *AddNewCategoryDialog(core::ReloadListener listener, const QString &bookMasterId);
NameDialog *AddNewPaymentModeDialog(core::ReloadListener listener, const QString &bookMasterId);
// `row`: the serial number of the list it edits; a row with no id adds one.
NameDialog *AddSerialNumberDialog(core::ReloadListener listener, const GetSerialNumberListingArrData &row);

// Shows `dialog` over `opener`: a tap beside the party dialog closes it; the others stay open.
void open(QWidget *opener, NameDialog *dialog);

} // namespace bookMasters
