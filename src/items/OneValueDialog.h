#pragma once

#include "core/ui/dialogs/OneFieldDialog.h"
#include "items/ItemCallbacks.h"

namespace items {

// The card of the machine and shortage dialogs. After a save the service accepted, the opener is
// told to reload and the dialog closes with true.
class OneValueDialog : public core::ui::OneFieldDialog
{
    Q_OBJECT
protected:
    OneValueDialog(core::ReloadListener listener, bool edit, const Options &options, QWidget *parent)
        : OneFieldDialog(options, parent)
        , m_listener(std::move(listener))
        , m_edit(edit)
    {}

    core::ReloadListener m_listener;
    bool m_edit;
};

} // namespace items
