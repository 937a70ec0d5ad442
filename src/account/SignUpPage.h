#pragma once

#include "core/api/SaveGate.h"
#include "core/ui/pages/LoaderOverlay.h"

#include <QWidget>
class QLineEdit;

namespace account {

class FormField;

// Registers a new user: mobile number, first and last name, posted as the sign-up form; a reply
// that accepts them opens the one-time-password screen of the sign-up.
class SignUpPage : public QWidget
{
    Q_OBJECT
public:
    explicit SignUpPage(QWidget *parent = nullptr);

    // The sign-up step: the "Sign up" button and Enter.
    void callSignUpApi();

    bool isLoading() const { return !m_loader->isHidden(); }

private:
    QWidget *getAddEmailLayout();
    QWidget *getAddFirstNameLayout();
    QWidget *getAddLastNameLayout();
    QWidget *getAddTermsAndPrivacyTextLayout();
    QWidget *getAddSignUpButtonLayout();
    QWidget *getAlreadyAccount();

    QLineEdit *m_mobile = nullptr;
    QLineEdit *m_firstName = nullptr;
    QLineEdit *m_lastName = nullptr;
    FormField *m_mobileField = nullptr;
    FormField *m_firstNameField = nullptr;
    FormField *m_lastNameField = nullptr;
    core::ui::LoaderOverlay *m_loader = nullptr;
    core::SaveGate m_gate;
};

} // namespace account
