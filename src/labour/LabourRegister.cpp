#include "labour/LabourRegister.h"

#include "core/ui/lists/PickerScreen.h"

namespace labour {

void callGetAllLaboursDataApiFunction(QWidget *screen, core::ui::PickerScreen *frame, LabourList &list, bool showLoader,
                                      const QString &searchText,
                                      std::function<void(const GetAllLaboursDataResponseModel &)> onApplied)
{
    GetAllLaboursDataRequestModel model{core::Session::fromPreferences(), searchText};
    frame->requestList<GetAllLaboursDataResponseModel>(screen, list, model.getMapData(), searchText, showLoader,
                                                       &GetAllLaboursDataArrData::fullName, std::move(onApplied));
}

} // namespace labour
