#pragma once

#include "core/api/SaveGate.h"
#include "labour/LabourModels.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;

namespace core::ui {
class ErrorField;
class LoaderOverlay;
class Switch;
} // namespace core::ui

namespace labour {

class LabourManagementListActivity;

// What the list hands the labour form: a row's texts (all empty for a new labour) and the list's
// edit right.
struct LabourFormValues
{
    QString labourId;
    QString fullName;
    QString mobile;
    QString fullAddress;
    QString joinDate;
    QString releavingDate;
    QString isActive;
    QString labourType;
    QString salary;
    QString editPermission;
    QString aadharCarNo;

    static LabourFormValues of(const GetAllLaboursDataArrData &row, const QString &editPermission);
};

// The field rules of the labour form, evaluated all together.
struct LabourChecks
{
    bool nameFails = false;
    bool salaryFails = false;
    QString salaryMessage; // "Enter salary" or, for zeros only, "Enter valid salary"
    bool mobileFails = false;
    bool ok() const { return !nameFails && !salaryFails && !mobileFails; }

    static LabourChecks of(const QString &name, const QString &salary, const QString &mobile);
};

// A stored date as the form shows it: an ISO date as "dd-MM-yyyy", a "dd-MM-yyyy" text as it is,
// anything else "Invalid date".
QString formatDisplayDate(const QString &text);
// The calendar's first date for a stored join date: "dd-MM-yyyy" or an ISO date; today when it
// does not read; `held` when the text is not three parts joined by "-".
QDate joinCalendarDate(const QString &text, const QDate &held);

// "Add Labour" / "Edit Labour": name, salary, labour type, Aadhaar number, mobile number, area,
// join and relieving dates and the active switch. Save (or Update), Ctrl+S and Enter act only
// with the list's edit right, one request at a time; a saved labour reloads the list and closes
// the form with true. A relieving date before the join date is refused with the calendar left
// open.
class CreateLabourActivity : public QWidget
{
    Q_OBJECT
public:
    CreateLabourActivity(LabourManagementListActivity *list, const QString &mode, const LabourFormValues &values,
                         QWidget *parent = nullptr);

    bool isEdit() const { return m_edit; }
    bool canSave() const { return m_values.editPermission == QLatin1String("0"); }
    void saveLabour();
    void openJoinDate();
    void openRelievingDate();
    QString joinDateText() const { return m_joinDate; }
    QString relievingDateText() const { return m_releavingDate; }

private:
    void save();
    void setLabourType(const QString &type);
    void updateDates();
    bool acceptRelieving(const QDate &date);

    QPointer<LabourManagementListActivity> m_list;
    bool m_edit;
    LabourFormValues m_values;
    QDate m_now;
    QDate m_joinInitial;
    QString m_joinDate;
    QString m_releavingDate;
    QString m_labourType = QStringLiteral("1");
    core::SaveGate m_gate;

    core::ui::ErrorField *m_name;
    core::ui::ErrorField *m_salary;
    core::ui::ErrorField *m_aadhaar;
    core::ui::ErrorField *m_mobile;
    core::ui::ErrorField *m_area;
    QRadioButton *m_daily;
    QRadioButton *m_monthly;
    QLabel *m_joinBox;
    QLabel *m_relievingBox;
    core::ui::Switch *m_active;
    QPushButton *m_save = nullptr;
    core::ui::LoaderOverlay *m_loader;
};

} // namespace labour
