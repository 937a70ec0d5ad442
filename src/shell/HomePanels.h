#pragma once

#include "core/ui/buttons/SingleTap.h"
#include "shell/HomeModels.h"

#include <QFrame>
#include <QList>
#include <QStringList>

class QLabel;
class QTableView;

namespace shell {

class PanelTableModel;

// One read-only table of the home carousel: a title bar, the column titles, the rows (in a list
// that scrolls on its own and draws only the rows in view), for the stock panels a totals row
// fixed at the bottom, and a centred line in place of the rows when there are none.
// Object names: the panel's (below), "panelTitle", "panelTable", "panelEmpty", "total_<column>".
class HomePanel : public QFrame
{
    Q_OBJECT
public:
    enum class Kind { Bhidan, YarnStock, GreyStock, BeamStock, WarpingOrders };

    explicit HomePanel(Kind kind, QWidget *parent = nullptr);

    QString title() const;
    QStringList headers() const;
    int rowCount() const;
    QString cell(int row, int column) const;
    // The totals row as shown ("Total" first); empty for panels without one.
    QStringList totals() const;
    // The line shown in place of the rows, or the empty text when rows (or nothing) show.
    QString emptyTextShown() const;

    void getAddBhidanListLayout(const QList<ArrBhidanListData> &rows);
    void getAddYarnStockDataLayout(const QList<ArrReportYarnData> &rows);
    void getAddGreyStockDataLayout(const QList<ArrGreyStockData> &rows);
    void getAddBeamStockDataLayout(const QList<ArrBeamStockReportForHome> &rows);
    // The empty line shows only once a home reply has come (`isDataLoaded`).
    void getWarpingOrderLayout(const QList<ArrWarpingOrderListingData> &rows, bool isDataLoaded);

Q_SIGNALS:
    // A tap anywhere on the panel.
    void tapped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void setRows(const QList<QStringList> &rows, bool showEmpty);
    void setTotals(const QStringList &values);

    QLabel *m_title;
    QTableView *m_table;
    PanelTableModel *m_model;
    QLabel *m_empty;
    QList<QLabel *> m_totals;
    // A press and release without a drag, on the panel and on its table.
    core::ui::TapTracker m_taps;
    core::ui::TapTracker m_viewportTaps;
};

} // namespace shell
