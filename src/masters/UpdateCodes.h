#pragma once

#include "core/api/SaveGate.h"
#include "masters/MasterModels.h"

#include <QWidget>

class QLineEdit;

namespace core::ui {
class LoaderOverlay;
} // namespace core::ui

namespace masters {

// "Update": the prefix, the running code ("Receipt No") and the suffix of one code series.
// Only the Update button saves, one save at a time; a reply the service accepts closes it with
// true, the close icon with false. As a page it shows the same card centred.
class UpdateCodes : public QWidget
{
    Q_OBJECT
public:
    // `row`: the code series of the listing it edits.
    explicit UpdateCodes(const GetCodeSeriesListingArrData &row, bool asPage = false, QWidget *parent = nullptr);

    void callUpdateCodeSeriesApiFunction();
    bool saving() const { return m_gate.busy(); }

private:
    QString m_moduleId;
    QString m_codeId;
    QLineEdit *m_prefix;
    QLineEdit *m_code;
    QLineEdit *m_sufix;
    core::ui::LoaderOverlay *m_loader;
    core::SaveGate m_gate;
};

} // namespace masters
