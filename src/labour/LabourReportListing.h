#pragma once

#include "core/ui/lists/PagedListView.h"
#include "labour/ReportModels.h"

#include <QWidget>
#include <memory>

class QLabel;

namespace labour {

// A whole labour report of the unit as a bordered table under a fixed header row; pulling the
// list down asks again. The rows show when the view right allows, the stored permission message
// when it is denied. The filter icon only redraws.
class LabourReportListing : public QWidget
{
    Q_OBJECT
public:
    struct Column
    {
        const char *header;
        QString LabourReportRow::*cell;
        int share; // percent of the width
        bool khataThreeOnly;
    };
    struct Kind
    {
        const char *objectName;
        const char *title;
        QList<Column> columns;
        // The shares when the khata type is not "3" (the columns shown in every unit).
        QList<int> otherShares;
        bool loaderOnOpen;   // the shared loader covers the first request (never a refresh)
        bool oneLineMessage; // the no-data text is held to one line
        bool wastage;        // getWastageReport, else getLabourWiseMeterProductionReport
    };

    const QList<LabourReportRow> &rows() const { return m_listing->rows(); }
    QString viewFlag() const { return m_rights.row.viewPermission; }
    // The header texts shown, left to right.
    QStringList headers() const;

protected:
    LabourReportListing(Kind kind, QWidget *parent);

private:
    using Request = core::ui::PagedList<LabourReportRow>::Request;
    template <class M, class RequestModel>
    void send(const Request &request);
    QList<Column> shownColumns() const;
    QList<int> shownShares() const;
    QWidget *tableRow(const QStringList &cells, bool header, const QString &name);
    void updateView();

    Kind m_kind;
    QString m_khataType;
    core::Permissions m_rights;
    bool m_hasRows = false; // the last report held rows
    QWidget *m_header = nullptr;
    QLabel *m_permission;
    core::ui::PagedListView *m_view;
    std::unique_ptr<core::ui::PagedListing<LabourReportRow>> m_listing;
};

// "Labour Wise Production Report": serial number, labour name and meter production, with the
// saree and waste in units of khata type "3".
class LabourWiseReportListing : public LabourReportListing
{
    Q_OBJECT
public:
    explicit LabourWiseReportListing(QWidget *parent = nullptr);
};

// "Wastage Report": serial number, item name, saree and wastage.
class WastageReportListing : public LabourReportListing
{
    Q_OBJECT
public:
    explicit WastageReportListing(QWidget *parent = nullptr);
};

} // namespace labour
