#pragma once

#include "core/ui/lists/PagedList.h"
#include "core/ui/lists/PickerScreen.h"
#include "items/ItemCallbacks.h"
#include "items/ListModels.h"

#include <QWidget>

namespace items {

// The shortage list "Shortage List": the shortage master from the menu (screen type "Menu"),
// and the item form's shortage picker (screen type ""), which hands the tapped row back and
// closes.
class ShortageListingActivity : public QWidget
{
    Q_OBJECT
public:
    ShortageListingActivity(ShortageListingActivityInterface listener, const QString &screenType,
                            QWidget *parent = nullptr);

    void callGetShortageApiFunction(bool showLoader, const QString &searchText);
    void addItem();

    const QList<GetShortageArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

private:
    void pick(int index);
    void openDialog(const GetShortageArrData &row);
    void deleteRow(int index);
    QString searchText() const;

    ShortageListingActivityInterface m_listener;
    QString m_screenType;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetShortageArrData> m_list;
};

} // namespace items
