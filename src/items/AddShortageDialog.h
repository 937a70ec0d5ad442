#pragma once

#include "items/ListModels.h"
#include "items/OneValueDialog.h"

namespace items {

// Adds a shortage value, or changes the one it is given; its own loader shows while a save is out.
class AddShortageDialog : public OneValueDialog
{
    Q_OBJECT
public:
    // `row`: the shortage of the list it edits; a row with no id adds one.
    AddShortageDialog(core::ReloadListener listener, const GetShortageArrData &row, QWidget *parent = nullptr);

private:
    void send(const QString &value) override;

    QString m_shortageId;
};

} // namespace items
