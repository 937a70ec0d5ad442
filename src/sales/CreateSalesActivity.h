#pragma once

#include "core/api/SaveGate.h"
#include "sales/SalesModels.h"

#include <QDate>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace core::ui {
class ErrorField;
class LoaderOverlay;
class ChoiceField;
} // namespace core::ui

namespace sales {

// "Add Sales": one sale of an item to a sales party at a rate on a day. Khata type "3" sells a
// typed quantity of the item's available stock; every other khata type sells ticked stock
// entries, each with its whole stock. Opened by the sales listing with its edit flag; only "0"
// saves.
//
// Save, Enter and Ctrl+S pass one SaveGate released at the reply. A quantity above the
// available stock or ending in "." is refused at Save with its error. Picking an item drops the
// entries and stock of the one before; Save does nothing while the new item's entries are out.
//
// Object names: "dateBox", "partyBox", "itemBox" (the ErrorFields of choice fields over read-only
// edits "party", "item"), "partyClear", "itemClear" (inside their boxes), "rateBox" (edit "rate"), "stockArea",
// "availableStock", "quantityBox" (edit "quantity"), "entry_<i>", "entryCheck_<i>", "save", "back".
class CreateSalesActivity : public QWidget
{
    Q_OBJECT
public:
    explicit CreateSalesActivity(const QString &permissionFlag, QWidget *parent = nullptr);

    bool canSave() const { return m_permission == QLatin1String("0"); }
    bool byQuantity() const { return m_khata == QLatin1String("3"); }
    const QList<GetStockItemEntriesArrData> &entries() const { return m_entries; }
    QString availableStock() const { return m_available; }
    bool saving() const { return m_gate.busy(); }
    bool entriesPending() const { return m_entriesOut; }

    // The pickers' answers.
    void backToSetPartyName(const QString &partyName, const QString &partyId);
    void addItemsList(const QString &itemName, const QString &itemId);
    void pickDate(const QDate &day);
    void setEntrySelected(int index, bool selected);
    // Save, Enter and Ctrl+S.
    void saveSales();

private:
    void callGetStockItemEntriesApiFunction(const QString &itemId);
    void showStockArea();
    void checkQuantity();
    bool quantityRefused() const;
    void openPartyPicker();
    void openItemPicker();
    void openDatePicker();

    QString m_permission;
    QString m_khata;
    QString m_partyName, m_partyId, m_itemName, m_itemId;
    QDate m_shownDate;
    QDate m_reference;
    QString m_available;
    QString m_quantityMessage = QStringLiteral("Enter valid quantity to sale");
    QList<GetStockItemEntriesArrData> m_entries;
    quint64 m_entriesSerial = 0;
    bool m_entriesOut = false; // the newest item's entries are still on their way
    core::SaveGate m_gate;
    bool m_pickerOpen = false;

    QLabel *m_date = nullptr;
    core::ui::ChoiceField *m_party = nullptr;
    core::ui::ErrorField *m_rate = nullptr;
    core::ui::ChoiceField *m_item = nullptr;
    QWidget *m_stockArea = nullptr;
    QLabel *m_availableLabel = nullptr;
    core::ui::ErrorField *m_quantity = nullptr;
    QWidget *m_entryRows = nullptr;
    QVBoxLayout *m_entryLines = nullptr;
    core::ui::LoaderOverlay *m_loader = nullptr;
};

} // namespace sales
