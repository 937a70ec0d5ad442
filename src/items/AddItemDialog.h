#pragma once

#include "core/api/SaveGate.h"
#include "items/ItemCallbacks.h"
#include "items/ItemFormState.h"

#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace core::ui {
class ErrorField;
class ChoiceField;
} // namespace core::ui

namespace items {

// A yarn as the yarn picker hands it back.
struct YarnChoice
{
    QString yarnName;
    QString yarnId;
    QString avgRate;
    QString denier;
    QString lotNumber;
    QString lotName;
};

// The pickers the form opens that belong to other areas open by class name (core::ScreenRegistry),
// with the row index as their one argument, and answer by closing with a QVariantMap:
//   "ChooseYarnNameActivity": "yarnName", "yarnId", "avgRate", "denier", "lotNumber", "lotName", "row";
//   "ColourListingActivity", "ShadeListingActivity": "name", "id", "row".
// A picker closed without a choice (no map) changes nothing.

// The item (quality) form and the yarn form: one class, the kind chooses the fields (see the
// table of texts in the source). An item is a page with its warp fields, weft rows and charges;
// a yarn is a card opened as a dialog. The save button, Enter and Ctrl+S pass through one save
// gate, so one user action sends one save. After a save the service accepted, the opener is told
// to reload and the form closes with true.
// What the form opens on: its kind, the module it saves under, the stored item it edits (none: it
// adds one) and the per-pick expense of the opener's list ("" until that list has loaded).
struct ItemFormOpening
{
    ItemKind kind = ItemKind::Item;
    QString moduleId{};
    QString itemId{};
    QString perPickExpense{};
};

class AddItemDialog : public QWidget
{
    Q_OBJECT
public:
    AddItemDialog(core::ReloadListener listener, const ItemFormOpening &opening, QWidget *parent = nullptr);

    bool isYarnCard() const { return m_state.isYarn(); }
    const ItemFormState &state() const { return m_state; }

    void saveItem();
    void callGetItemDetails();

    // Picker answers.
    void backToSetYarnName(const YarnChoice &yarn, int row);
    void backToDailyCosting(const QString &name, const QString &shortageId);

    // The choosers.
    // The weft row's yarn, or with -1 the warp's.
    void openWeftYarnPicker(int row);
    void openShortagePicker();
    void openColourPicker();
    void openShadePicker();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enterInCell(QWidget *cell, const QString &kind);
    void buildItemForm(QWidget *body);
    void buildYarnForm(QWidget *body);
    void rebuildWeftTable();
    // The table as tall as its rows.
    void fitWeftTable();
    void refreshFigures();
    void fillWidgets();
    void setWeftError(bool on);
    void showFieldErrors(const SaveCheck &check);
    void deleteWeftRow(int row);
    void callDeleteItems(const QString &weftRowId);
    void restoreSaveButton();
    core::ui::ErrorField *fieldFor(ItemField field) const;
    core::ui::ErrorField *addField(QWidget *parent, const QString &name, const QString &label, const QString &hint,
                                   const QString &message, QString ItemFormState::*member, bool trailingPointRule);

    core::ReloadListener m_listener;
    ItemFormState m_state;
    core::SaveGate m_gate;
    bool m_weftYarnPick = false;
    bool m_weftError = false;

    core::ui::ErrorField *m_name = nullptr;
    core::ui::ErrorField *m_denier = nullptr;
    core::ui::ErrorField *m_actualDenier = nullptr;
    core::ui::ErrorField *m_ends = nullptr;
    core::ui::ErrorField *m_warpingCharges = nullptr;
    core::ui::ErrorField *m_prefix = nullptr;
    core::ui::ErrorField *m_cut = nullptr;
    core::ui::ChoiceField *m_warpYarn = nullptr;
    core::ui::ChoiceField *m_shortage = nullptr;
    core::ui::ChoiceField *m_colour = nullptr;
    core::ui::ChoiceField *m_shade = nullptr;
    QLabel *m_warpDenier = nullptr;
    QLabel *m_warpRate = nullptr;
    QLabel *m_warpAmount = nullptr;
    QLabel *m_weight = nullptr;
    QLabel *m_jobCharges = nullptr;
    QLabel *m_warpingAmount = nullptr;
    QLabel *m_finalDcv = nullptr;
    QLabel *m_weftErrorLabel = nullptr;
    QLabel *m_weftNotice = nullptr;
    QPushButton *m_removeLast = nullptr;
    QPushButton *m_save = nullptr;
    QScrollArea *m_tableScroll = nullptr;
    QWidget *m_table = nullptr;
    QGridLayout *m_grid = nullptr;
};

} // namespace items
