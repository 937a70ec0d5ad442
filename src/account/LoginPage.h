#pragma once

#include "core/api/SaveGate.h"
#include "core/ui/pages/LoaderOverlay.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace account {

class FormField;

// The login screen: the registered mobile number, posted as the operation "login"; a reply
// that accepts it opens the one-time-password screen.
class LoginPage : public QWidget
{
    Q_OBJECT
public:
    explicit LoginPage(QWidget *parent = nullptr);

    // The login step: the "Login" button and Enter.
    void callLoginApi();

    bool isLoading() const { return !m_loader->isHidden(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *getAddMobileLayout();
    QWidget *getAddLoginButtonLayout();
    QWidget *getAlreadyAccount();

    QLineEdit *m_mobile = nullptr;
    FormField *m_mobileField = nullptr;
    QWidget *m_upper = nullptr;
    QLabel *m_logo = nullptr;
    core::ui::LoaderOverlay *m_loader = nullptr;
    core::SaveGate m_gate;
};

} // namespace account
