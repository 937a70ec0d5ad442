#pragma once

#include "core/ui/lists/PagedList.h"
#include "core/ui/lists/PickerScreen.h"
#include "labour/LabourModels.h"

#include <QString>
#include <functional>

class QWidget;

namespace labour {

// How a labour picker hands back its choice: the labour's id, full name and salary, as the row
// holds them.
using LaboursListingForPaymentInterface =
    std::function<void(const QString &labourId, const QString &fullName, const QString &salary)>;

using LabourList = core::ui::PagedList<GetAllLaboursDataArrData>;

// The labour query of every labour list: the whole register (narrowed by `searchText`) replaces
// the rows of `list`, a reply to an older query is dropped, and the frame shows the rows by name.
// The register comes whole, so the end of the list asks for nothing more.
void callGetAllLaboursDataApiFunction(QWidget *screen, core::ui::PickerScreen *frame, LabourList &list, bool showLoader,
                                      const QString &searchText,
                                      std::function<void(const GetAllLaboursDataResponseModel &)> onApplied = {});

// What every labour list is drawn with: titled "Labours", the search behind its icon settling
// after 300 ms and shown with the rows, the rows without edit or delete icons and asked for on
// every want, the empty text on one line; Enter leaves the focus where it is.
core::ui::PickerScreen::Options labourPickerOptions();

// A labour picker's list: the register now, then again whenever the frame wants it. The settled
// search and the clear icon ask with their text; the refresh keeps the field's.
void listLabours(QWidget *screen, core::ui::PickerScreen *frame, LabourList &list);

} // namespace labour
