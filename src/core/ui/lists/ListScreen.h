#pragma once

#include "core/api/Constant.h"
#include "core/api/FormMap.h"
#include "core/api/Road.h"
#include "core/text/InputFormatters.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/dialogs/ChoiceAlert.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

// What the item, machine and shortage lists wire alike around their picker frame: the frame
// filling the screen, the back arrow, the Add button and its shortcut, and the delete of a row
// after its confirmation. Each list keeps its own requests, dialogs and what a tap on a row does.
namespace core::ui::listScreen {

struct Frame
{
    const char *screen;    // the screen's object name and its row of the keyboard table
    const char *addMethod; // the binding that runs Add
    core::ui::PickerScreen::Options options;
    core::InputFormatter searchFilter;
    QVariant backValue = {}; // what the back arrow closes the screen with
};

// Fills `screen` with the picker frame: the permission message, the search bar's filter, the
// back arrow closing the screen, and Add (the button and the shortcut) running `add`.
core::ui::PickerScreen *build(QWidget *screen, const Frame &frame, const std::function<void()> &add);

// `fn` with row `index` of `rows`; a tap on a row that has gone does nothing.
template <class Row, class Fn>
void withRow(const QList<Row> &rows, int index, Fn fn)
{
    if (index >= 0 && index < rows.size())
        fn(rows.at(index));
}

// The delete icon of row `index`: after the confirmation, a Request naming the row's `rowId` in
// its `requestId` goes out with the session as it is then, and a reply the service accepts runs
// `onDeleted` with that id.
template <class Request, class Reply, class Row>
void confirmDelete(QWidget *screen, const QList<Row> &rows, int index, QString Row::*rowId, QString Request::*requestId,
                   std::function<void(const QString &id)> onDeleted)
{
    withRow(rows, index, [&](const Row &row) {
        const QString id = row.*rowId;
        core::ui::confirmDelete(screen, [screen, id, requestId, onDeleted = std::move(onDeleted)] {
            Request model;
            model.session = core::Session::fromPreferences();
            model.*requestId = id;
            core::Road<Reply> road;
            road.onSuccess = [id, onDeleted](const Reply &) { onDeleted(id); };
            core::send<Reply>(screen, core::Constant::usersEndpoint(), model.getMapData(), road);
        });
    });
}

} // namespace core::ui::listScreen
