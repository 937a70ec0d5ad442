#pragma once

#include "core/api/SaveGate.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace core::ui {
class ErrorField;
class LoaderOverlay;
} // namespace core::ui

namespace masters {

struct SaveMultipleMachineResponseModel;

// "Add Machine Number": several machine names typed on one page and saved with one request. A
// save the service takes closes the page with true; names the unit already has are listed in a
// dialog and the page stays. Save is inert while a save is under way.
class MachineNumberScreen : public QWidget
{
    Q_OBJECT
public:
    explicit MachineNumberScreen(QWidget *parent = nullptr);

    void addNewField();
    void removeField(int index);
    void sendDataToServer();

    int rowCount() const { return int(m_rows.size()); }
    core::ui::ErrorField *row(int index) const { return m_rows.value(index); }

private:
    void renumber();
    void callSaveMachineApiFunction(const QString &jsonData);
    void showDuplicates(const SaveMultipleMachineResponseModel &reply);

    QList<core::ui::ErrorField *> m_rows;
    QVBoxLayout *m_rowsLayout;
    core::ui::LoaderOverlay *m_loader;
    core::SaveGate m_gate;
};

} // namespace masters
