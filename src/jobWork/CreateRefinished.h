#pragma once

#include "core/api/SaveGate.h"

#include <QWidget>

namespace core {
class ErrorField;
}

namespace jobWork {

// "Add Re-Finished (RF)" / "Edit Re-Finished (RF)" (mode "Edit"): a quantity and a remark
// against one receipt. One save at a time; closes with true once the service saved it.
class CreateRefinished : public QWidget
{
    Q_OBJECT
public:
    CreateRefinished(const QString &bootaCuttingId, const QString &bootaCuttingReceivedId, const QString &refinishedId,
                     const QString &mode, const QString &qty, const QString &reason, QWidget *parent = nullptr);

    void submit();
    Q_INVOKABLE void refresh() {}

private:
    QString m_bootaCuttingId;
    QString m_bootaCuttingReceivedId;
    QString m_refinishedId;
    bool m_edit;
    core::ErrorField *m_quantity;
    core::ErrorField *m_remark;
    core::SaveGate m_gate;
};

} // namespace jobWork
