#pragma once

#include "core/ui/lists/PagedList.h"
#include "masters/MasterModels.h"

#include <QWidget>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace masters {

// "Manage Codes": the code series of the warping orders (module "53"), each opening the code
// series editor with the edit right: its edit icon as a dialog, the rest of its card as a page.
class ManageCodesListing : public QWidget
{
    Q_OBJECT
public:
    explicit ManageCodesListing(QWidget *parent = nullptr);

    void callGetCodeSeriesListingApiFunction();

    const QList<GetCodeSeriesListingArrData> &rows() const { return m_list.rows(); }

private:
    QWidget *getAddListingItemsLayout(int index, QWidget *parent);
    void openEditor(int index, bool asPage);

    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetCodeSeriesListingArrData> m_list;
};

} // namespace masters
