#pragma once

#include "core/api/SaveGate.h"
#include "items/ItemCallbacks.h"
#include "items/ListModels.h"

#include <QWidget>

namespace core::ui {
class ErrorField;
class LoaderOverlay;
} // namespace core::ui

namespace items {

// Adds a shortage value, or changes the one it is given. The button, Enter and Ctrl+S pass through
// one save gate. After a save the service accepted, the list is told to reload and the dialog
// closes with true; the close icon closes it with false.
class AddShortageDialog : public QWidget
{
    Q_OBJECT
public:
    // `row`: the shortage of the list it edits; a row with no id adds one.
    AddShortageDialog(core::ReloadListener listener, const GetShortageArrData &row, QWidget *parent = nullptr);

    void saveItem();
    Q_INVOKABLE void refresh() {}

private:
    void callShortageApiFunction();

    core::ReloadListener m_listener;
    QString m_shortageId;
    bool m_edit;
    core::ui::ErrorField *m_value;
    core::ui::LoaderOverlay *m_loader;
    core::SaveGate m_gate;
};

} // namespace items
