#pragma once

#include "core/text/InputFormatters.h"
#include "core/ui/lists/PagedList.h"
#include "core/ui/lists/PickerScreen.h"
#include "items/ListModels.h"

#include <QWidget>

namespace items {

// The item list that the item picker and the item master list share: getItemNames with a search,
// the rights, add and edit through the item form, delete after a confirmation. The two screens
// differ only by the table below and by what a tap on a row does.
class ItemNameListScreen : public QWidget
{
    Q_OBJECT
public:
    struct Config
    {
        const char *screen;    // the keyboard table's screen name
        const char *addMethod; // the Ctrl+I binding, also the guard's action
        QString title;
        QString kind;            // "" items, "yarn" yarns
        QString addModuleId;     // the module id of an added item
        bool backClosesWithTrue; // the back arrow closes with true
        bool focusOutOnTap;      // a tap outside the controls ends the search's editing
        core::AlphanumericWithSpaceFormatter::Variant searchFilter;
        bool noDataOneLine = false; // the no-data text on one line, cut with an ellipsis
    };

    explicit ItemNameListScreen(const Config &config, QWidget *parent = nullptr);

    // The whole list again, as after a save in the item form (backToItemNameList).
    void backToItemNameList();
    void callGetItemNamesListingApiFunction(bool showLoader, const QString &searchText);
    void addItem();

    const QList<GetItemNamesListingArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

protected:
    // A tap on a row of the list.
    virtual void pick(const GetItemNamesListingArrData &row) = 0;
    QString notInBhidanText() const { return m_notInBhidan; }

private:
    void openForm(const QString &moduleId, const QString &itemId);
    void deleteRow(int index);

    Config m_config;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetItemNamesListingArrData> m_list;
    QString m_perPickExpense;
    QString m_notInBhidan;
};

} // namespace items
