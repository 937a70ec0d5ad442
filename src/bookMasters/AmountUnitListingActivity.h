#pragma once

#include "bookMasters/BookMasterCallbacks.h"
#include "bookMasters/BookMasterModels.h"
#include "core/ui/lists/PagedList.h"

#include <QWidget>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace bookMasters {

// "Choose Unit": the amount units of a book, searched on the service; Add opens the add dialog.
// A tapped unit goes to the listener's backToCashInForAmountUnit and the picker closes with
// {name, unitId}. Every reload keeps the search the field shows.
class AmountUnitListingActivity : public QWidget
{
    Q_OBJECT
public:
    AmountUnitListingActivity(ChooseTagInterface listener, const QString &bookMasterId, QWidget *parent = nullptr);

    void callGetAmountUnitListApi(bool showLoader, const QString &searchText);
    // The add dialog added a unit.
    void refreshBackToAmountUnitListing();

    const QList<GetAmountUnitsArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

private:
    void pick(int index);
    QString searchText() const;

    ChooseTagInterface m_listener;
    QString m_bookMasterId;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetAmountUnitsArrData> m_list;
};

} // namespace bookMasters
