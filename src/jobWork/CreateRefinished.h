#pragma once

#include "core/api/SaveGate.h"
#include "jobWork/JobWorkModels.h"

#include <QWidget>

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace jobWork {

// "Add Re-Finished (RF)" / "Edit Re-Finished (RF)": a quantity and a remark against one receipt.
// Given the listing's row it edits it; a row with no re-finished id (only the receipt's ids) adds. One save at a time;
// closes with true once the service saved it.
class CreateRefinished : public QWidget
{
    Q_OBJECT
public:
    explicit CreateRefinished(const GetRefinishedListingArrData &row, QWidget *parent = nullptr);

    void submit();

private:
    QString m_bootaCuttingId;
    QString m_bootaCuttingReceivedId;
    QString m_refinishedId;
    bool m_edit;
    core::ui::ErrorField *m_quantity;
    core::ui::ErrorField *m_remark;
    core::SaveGate m_gate;
};

} // namespace jobWork
