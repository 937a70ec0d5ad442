#pragma once

#include "items/ItemField.h"
#include "items/ItemModels.h"

#include <QList>
#include <QString>
#include <optional>

namespace items {

// What the form is: an item (a fabric quality with warp and weft) or a yarn.
enum class ItemKind { Item, Yarn };
// Creating a new record or editing a stored one.
enum class FormMode { Create, Edit };

// The opener's texts: kind "" or "yarn", mode "create" or "Edit".
ItemKind itemKindFromText(const QString &kind);
FormMode formModeFromText(const QString &mode);

// One weft row of the form: every cell of the row together, so the cells cannot fall out of step.
struct WeftRow
{
    QString feeder;
    QString yarnName;
    QString yarnId; // "" until a yarn is chosen for the row
    QString pick;
    QString denier; // the chosen yarn's denier
    QString width;
    QString rate; // the chosen yarn's average rate
    // The row as it was loaded; none for a row added in the form.
    std::optional<GetItemDetailsArrDataSet> stored;
    // A row added in place of a loaded row that Remove Last took off: the service record it
    // takes over (its id is sent), so that record is updated instead of deleted.
    std::optional<GetItemDetailsArrDataSet> takenOver;

    static WeftRow fromStored(const GetItemDetailsArrDataSet &row);
    // The stored row's id, or "" for a row added in the form.
    QString savedId() const;
};

// The outcome of the checks made before a save.
struct SaveCheck
{
    // A weft row lacks its pick or width, or the item has no usable shortage:
    // "*Please fill all the required fields."
    bool weftIncomplete = false;
    // A weft pick or width ends with a point: a passing notice, not a failure.
    bool weftTrailingPoint = false;
    // No shortage chosen: the save stops without a mark of its own.
    bool shortageMissing = false;
    // Fields whose two error flags the save sets, in the order they are checked.
    QList<ItemField> invalidFields;
    // An input that drives a figure to infinity or NaN, which is never sent.
    std::optional<FieldRef> nonFinite;

    bool passed() const;
};

// The state of the item (quality) and yarn form: its inputs as texts, the weft rows, the choices
// made with pickers, and the figures worked out from them. Figures are never stored: every call
// works them out from the texts as they stand.
struct ItemFormState
{
    ItemKind kind = ItemKind::Item;
    FormMode mode = FormMode::Create;
    QString khataId;        // the unit's khata type; "3" works with cuts and feeders
    QString perPickExpense; // from the opener's item list; "" until it has loaded
    QString moduleId;       // sent as "module_id"
    QString itemId;         // the item being edited; "" when creating

    // Header, warp and charges fields.
    QString itemName;
    QString ends;
    QString denier; // the yarn form's denier
    QString actualDenier;
    QString warpingCharges;
    QString cut;
    QString itemPrefix;

    // The warp yarn, as the yarn picker returns it.
    QString warpYarnName;
    QString warpYarnId;
    QString warpYarnRate;
    QString warpYarnDenier;

    // The item's one shortage: its factor (a number as text) and its id.
    QString shortageName;
    QString shortageId;

    QString colourId;
    QString colourName;
    QString shadeId;
    QString shadeName;

    QList<WeftRow> weftRows;
    // Stored rows taken off the end of the table with Remove Last, in the order they were loaded;
    // the next save sends them as deleted, unless a row added again takes its place (and its id).
    QList<GetItemDetailsArrDataSet> removedRows;

    bool isYarn() const { return kind == ItemKind::Yarn; }
    bool isEdit() const { return mode == FormMode::Edit; }
    bool worksWithCut() const { return khataId == QLatin1String("3"); }

    // Rows. In edit mode a row added where Remove Last took a loaded row off takes over that
    // row's record.
    void addMoreFunction();
    bool canRemoveLastRow() const { return weftRows.size() >= 2; }
    // Remove Last: drops the last row (never the only one); a stored row is then sent as deleted.
    bool removeLastRow();
    // Drops one row, as when the service has deleted it; every other row keeps its cells.
    bool removeRowAt(int index);
    int indexOfStoredRow(const QString &itemWeftDataId) const;
    // The service has deleted this stored row: it leaves the table, or the rows waiting to be sent
    // as deleted, and nothing else changes.
    bool dropStoredRow(const QString &itemWeftDataId);

    // Picker answers and clear controls.
    void setWarpYarn(const QString &name, const QString &id, const QString &rate, const QString &yarnDenier);
    void clearWarpYarn();
    bool setWeftYarn(int row, const QString &name, const QString &id, const QString &rate, const QString &yarnDenier);
    void setShortage(const QString &name, const QString &id);
    void clearShortage();
    void setColour(const QString &name, const QString &id);
    void clearColour();
    void setShade(const QString &name, const QString &id);
    void clearShade();

    // Fills the form from the item's details; the loaded rows replace every row.
    void fillFromDetails(const QList<GetItemDetailsArrData> &items, const QList<GetItemDetailsArrDataSet> &rows);

    // Figures (see ItemArithmetic for the formulas). A row index out of range gives 0.
    double calculateWeight(int row) const;
    double calculateDCV(int row) const;
    double calculateValue() const;       // weft DCV: the rows' DCVs added in row order
    double calculateWeightValue() const; // warp weight
    double calculateDCVValue() const;    // warp DCV
    double calculateWarpingAmount() const;
    double calculateTotalPickValue() const;
    double calculateJobCharges() const;
    double calculateFinalDCV() const;

    // The first figure that is not finite, traced to the input of largest magnitude among those it
    // reads (the one that overflows it); none when every figure is finite.
    std::optional<FieldRef> nonFiniteInput() const;

    // The weft rows as the JSON text sent with a save ("jsonData"); "" for a yarn.
    QString toJson() const;

    // The weft table check: pick and width given in every row and a usable shortage id.
    SaveCheck validateAllFields() const;
    // Every check made before a save, for an item or a yarn.
    SaveCheck checkForSave() const;
};

} // namespace items
