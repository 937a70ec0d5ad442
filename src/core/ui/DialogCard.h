#pragma once

#include "core/nav/BoundCallback.h"

#include <QString>

class QToolButton;
class QVBoxLayout;
class QWidget;

namespace core {

// The frame of the small add and edit dialogs (machine number, shortage): a light card with
// rounded corners and a title row of a close icon ("close") and the title ("title"). Returns the
// close icon; the dialog's content goes into `column` below the title row.
QToolButton *buildDialogCard(QWidget *dialog, QVBoxLayout *column, const QString &title);

// After a save the service accepted: the opener reloads its list and the form closes with true.
void closeSaved(QWidget *form, const ReloadListener &listener);

} // namespace core
