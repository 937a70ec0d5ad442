#include "labour/LabourRegister.h"

#include "core/ui/fields/SearchField.h"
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

void listLabours(QWidget *screen, core::ui::PickerScreen *frame, LabourList &list)
{
    QObject::connect(frame, &core::ui::PickerScreen::listWanted, screen,
                     [screen, frame, &list](bool showLoader, const QString &text) {
                         callGetAllLaboursDataApiFunction(screen, frame, list, showLoader,
                                                          showLoader ? text : frame->searchField()->text());
                     });
    callGetAllLaboursDataApiFunction(screen, frame, list, true, QString());
}

} // namespace labour
