#pragma once

#include "core/api/SaveGate.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace account {

class FormField;

// Makes a user whose information is incomplete give a first name (the last name is optional)
// before the dashboard: the operation "updateUserLoginData". It is the only route while shown.
class UpdateInformationActivity : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateInformationActivity(QWidget *parent = nullptr);

    // The save step: the "Save" button only.
    void callUpdateInformationApi();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *getAddTopBarLayout();
    QWidget *getAddImageLayout();
    QWidget *getAddUpdateSubTextLayout();
    QWidget *getAddNameFieldLayout();
    QWidget *getAddLastFieldLayout();
    QWidget *getAddCreateButtonLayout();

    QLabel *m_logo = nullptr;
    QLineEdit *m_firstName = nullptr;
    QLineEdit *m_lastName = nullptr;
    FormField *m_firstNameField = nullptr;
    core::SaveGate m_gate;
};

} // namespace account
