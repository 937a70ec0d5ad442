#pragma once

#include <QWidget>

class QVBoxLayout;

namespace labour {

// "Reports": the labour reports that suit the unit's khata type, one row each ("Labour Expense
// Reports" always, "Wastage Report" for khata type "3", "Labour Wise Production Report" unless
// the khata type is "6"); a row opens its report. The quick actions are its end drawer.
class LabourReportsListActivity : public QWidget
{
    Q_OBJECT
public:
    explicit LabourReportsListActivity(QWidget *parent = nullptr);

    QString khataType() const { return m_khataType; }
    // The texts of the rows shown, top to bottom.
    QStringList entries() const;
    // The screens the rows open by name, for every khata type.
    static QStringList screens();

private:
    void getLocal();
    void build();

    QString m_khataType;
    QVBoxLayout *m_rows;
};

} // namespace labour
