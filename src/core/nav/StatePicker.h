#pragma once

#include <QString>

class QWidget;

namespace core {

// The opener of the state picker: given the chosen state's name and id.
class MasterDataCountryStateDialogInterface
{
public:
    virtual ~MasterDataCountryStateDialogInterface() = default;
    virtual void selectedValues(const QString &name, const QString &stateId) = 0;
};

// The state picker as its opener sees it when it built the picker by name: it is given its
// opener after it was built.
class MasterDataCountryStateDialogSource
{
public:
    virtual ~MasterDataCountryStateDialogSource() = default;
    virtual void setStateListener(MasterDataCountryStateDialogInterface *opener) = 0;
};

// Opens `content`, the state picker as the registry built it by its name, over `context`, a tap
// beside it not closing it; the chosen state goes to `opener`, only while it exists (when it is a
// QObject).
void openStatePicker(QWidget *context, QWidget *content, MasterDataCountryStateDialogInterface *opener);

} // namespace core
