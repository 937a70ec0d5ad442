#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace labour {

// How the filter hands back its choice: labour id, labour name and month ("yyyy-MM").
using LabourExpenseFilterInterface =
    std::function<void(const QString &labourId, const QString &labourName, const QString &month)>;

// "Filter" of the labour expense report: the labour (picked in the labour name dialog) and the
// month (the month-year picker; the current month when the dialog opens). "SAVE" and Enter hand
// both on, "Clear" hands on nothing chosen; both close the dialog. The cross closes it with no
// effect. Object names: "close", "labourBox", "labourName", "monthBox", "monthText", "clear",
// "save".
class LabourExpenseFilterDialog : public QWidget
{
    Q_OBJECT
public:
    LabourExpenseFilterDialog(LabourExpenseFilterInterface listener, const QString &labourName, const QString &labourId,
                              QWidget *parent = nullptr);
    static LabourExpenseFilterDialog *open(QWidget *context, LabourExpenseFilterInterface listener,
                                           const QString &labourName, const QString &labourId);

    QString labourName() const { return m_labourName; }
    QString labourId() const { return m_labourId; }
    QDate month() const { return m_month; }

    void openLabourNames();
    void showMonthYearPicker();
    // The labour name dialog's choice.
    void addLabourValue(const QString &labourName, const QString &labourId);
    void save();
    void clear();

private:
    void finish(const QString &labourId, const QString &labourName, const QString &month);
    void updateView();

    LabourExpenseFilterInterface m_listener;
    QString m_labourName;
    QString m_labourId;
    QDate m_month;
    QLabel *m_nameText;
    QLabel *m_monthText;
};

} // namespace labour
