#pragma once

#include "labour/LabourRegister.h"

#include <QWidget>
#include <functional>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace labour {

// How the labour name dialog hands back the tapped labour.
using LabourNameDialogInterface = std::function<void(const QString &labourName, const QString &labourId)>;

// The unit's labours by name, searched (at most 50 characters, 300 ms after the last edit). A
// tapped name goes to the listener and the dialog closes; "Close" closes it with no choice. The
// whole register matching the search is shown; a reply to an older search is dropped, and the
// refresh asks with the text the field shows. Object names: those of core::ui::PickerScreen,
// "closeButton".
class LabourNameDialog : public QWidget
{
    Q_OBJECT
public:
    explicit LabourNameDialog(LabourNameDialogInterface listener, QWidget *parent = nullptr);
    static LabourNameDialog *open(QWidget *context, LabourNameDialogInterface listener);

    const QList<GetAllLaboursDataArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

private:
    void pick(int index);

    LabourNameDialogInterface m_listener;
    core::ui::PickerScreen *m_frame;
    LabourList m_list;
};

} // namespace labour
