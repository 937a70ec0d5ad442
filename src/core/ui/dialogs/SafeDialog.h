#pragma once

#include "core/nav/Navigator.h"

class QWidget;

namespace core::ui {

// Opens `content` as a modal pop-up while telling the back-key handler that a dialog is open.
// `onClosed` gets the value the dialog was closed with.
void showSafeDialog(QWidget *context, QWidget *content, bool barrierDismissible = false,
                    Navigator::PopHandler onClosed = {});

// The dialogs opened through showSafeDialog that are open now.
int safeDialogsOpen();

} // namespace core::ui
