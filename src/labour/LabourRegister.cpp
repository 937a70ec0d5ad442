/*
 * Sends the labour query for the pickers and has the reply fill the caller's list and frame. A
 * screen calls listLabours once, after its frame exists; that ties the frame's wants to the query
 * and sends the first one itself.
 */
#include "labour/LabourRegister.h"

#include "core/ui/fields/SearchField.h"
#include "core/ui/lists/PickerScreen.h"

namespace labour {

void callGetAllLaboursDataApiFunction(QWidget *screen, core::ui::PickerScreen *frame, LabourList &list, bool showLoader,
                                      const QString &searchText,
                                      std::function<void(const GetAllLaboursDataResponseModel &)> onApplied)
{
    // The session is read from the preferences for each query, so a stored change counts from the
    // next one on.
    GetAllLaboursDataRequestModel model{core::Session::fromPreferences(), searchText};
    frame->requestList<GetAllLaboursDataResponseModel>(screen, list, model.getMapData(), searchText, showLoader,
                                                       &GetAllLaboursDataArrData::fullName, std::move(onApplied));
}

core::ui::PickerScreen::Options labourPickerOptions()
{
    core::ui::PickerScreen::Options options;
    options.title = QStringLiteral("Labours");
    options.noDataOneLine = true;
    options.enterKeepsFocus = true;
    options.searchDelayMs = 300;
    options.editIcons = false;
    options.deleteIcons = false;
    options.requests.enabled = true;
    options.searchBehindIcon = true;
    options.rights.searchNeedsView = true;
    return options;
}

void listLabours(QWidget *screen, core::ui::PickerScreen *frame, LabourList &list)
{
    // `list` is captured by reference, so it must live as long as `screen`, whose end also ends
    // this connection.
    QObject::connect(frame, &core::ui::PickerScreen::listWanted, screen,
                     [screen, frame, &list](bool showLoader, const QString &text) {
                         // A want without the loader is the refresh: it ignores the signal's text
                         // and reads the field at that moment.
                         callGetAllLaboursDataApiFunction(screen, frame, list, showLoader,
                                                          showLoader ? text : frame->searchField()->text());
                     });
    callGetAllLaboursDataApiFunction(screen, frame, list, true, QString());
}

} // namespace labour
