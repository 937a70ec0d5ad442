#pragma once

#include "core/api/SaveGate.h"
#include "warpingCosting/CostingChain.h"
#include "warpingCosting/WarpingCostingModels.h"

#include <QList>
#include <QMap>
#include <QWidget>

class QToolButton;

namespace core::ui {
class ErrorField;
class FigureBox;
} // namespace core::ui

namespace warpingCosting {

// "Add Costing" / "Edit Costing": works out a warping costing while the user types and saves it
// ("createWarpingCosting") or its change ("editWarpingCosting", mode "Edit"). Closes with true
// after the service took it. One save at a time; a figure that is not finite (a weight of 0) is
// never sent: the warp input that makes it so shows its error.
class AddCostingActivity : public QWidget
{
    Q_OBJECT
public:
    AddCostingActivity(const QString &mode, const QList<GetWarpingCostingListingArrData> &rows, int index,
                       const QString &costingId, QWidget *parent = nullptr);

    bool isEdit() const { return m_edit; }
    CostingInputs inputs() const;
    core::ui::ErrorField *field(const QString &key) const { return m_fields.value(key); }
    QString itemName() const { return m_itemName; }
    QString itemId() const { return m_itemId; }
    bool itemErrorShown() const;

    // The item picker's choice.
    void addItemsList(const QString &itemName, const QString &itemId);
    void clearItem();
    // The send button: the edit operation in edit mode, else the create operation.
    void send();

private:
    core::ui::ErrorField *addField(const QString &key, const QString &label, const QString &message);
    QWidget *addDisplay(const QString &key, const QString &label);
    void openItemPicker();
    bool requiredFieldsPresent();
    // The figures worked out from the inputs, at every edit.
    void refresh();
    // The item's box and its button: the clear icon once an item is chosen, else the drop-down.
    void showItem();
    template <class M>
    void post(const core::FormMap &form);

    bool m_edit;
    QString m_costingId;
    QString m_itemName;
    QString m_itemId;
    QMap<QString, core::ui::ErrorField *> m_fields;
    QMap<QString, core::ui::FigureBox *> m_displays;
    core::ui::ErrorField *m_item = nullptr;
    QToolButton *m_itemButton = nullptr;
    core::SaveGate m_gate;
};

} // namespace warpingCosting
