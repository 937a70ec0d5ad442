#pragma once

#include "core/api/SaveGate.h"

#include <QString>
#include <QWidget>

class QRadioButton;
class QToolButton;

namespace account {

// The settings of the unit: the job card type, item wise ("1") or standalone ("2"). The service
// reports "0" while the type is open; it can then be chosen once, after which the options no
// longer react.
class SettingsActivity : public QWidget
{
    Q_OBJECT
public:
    static const QString itemWise;   // "Item Wise"
    static const QString standalone; // "Standalone"

    explicit SettingsActivity(QWidget *parent = nullptr);

    void callGetSettingsApi();
    void callUpdateSettingsApi(const QString &jobCardType);
    // A tap on an option's row or its radio.
    void chooseOption(const QString &name);
    // After the no-internet dialog: the settings are read again.
    Q_INVOKABLE void refresh() { callGetSettingsApi(); }

    const QString &jobCardType() const { return m_jobCardType; }

private:
    QWidget *getAddTopBarLayout();
    QWidget *getAddJobCardLayout();
    QWidget *getOptionLayout(const QString &name, const QString &description, const QString &objectName);
    void showMarking();

    QToolButton *m_section = nullptr;
    QWidget *m_options = nullptr;
    QRadioButton *m_itemWiseRadio = nullptr;
    QRadioButton *m_standaloneRadio = nullptr;
    // No option until a reply or a tap marks one.
    QString m_markedOption;
    // The last type the service reported; empty until the first reply.
    QString m_jobCardType;
    core::SaveGate m_gate;
};

} // namespace account
