#pragma once

#include "account/UnitModels.h"

#include <QWidget>

namespace account {

class UnitForm;

// The first unit of a newly registered company (the route "/unit"): the user names the unit and
// picks its khata type, "saveUnit" goes out with "fromSignUp" "1", and once the service has saved
// it the unit becomes the current one, the profile is complete ("profileComplete" "3") and the
// dashboard replaces every route.
class SelectUnitKhataActivity : public QWidget
{
    Q_OBJECT
public:
    explicit SelectUnitKhataActivity(QWidget *parent = nullptr);

    // The save step of the "Select" button.
    void callSaveUnitsApiCall();
    UnitForm *form() const { return m_form; }

private:
    QWidget *getAddTopBarLayout();
    QWidget *getAddLoginButtonLayout();

    UnitForm *m_form = nullptr;
};

} // namespace account
