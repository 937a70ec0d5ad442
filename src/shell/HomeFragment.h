#pragma once

#include "shell/HomeModels.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QScrollArea;
class QToolButton;

namespace shell {

class BarGraph;
class HomeCarousel;
class HomePanel;

// The home tab: the dashboard's first body. The month's counts, the stock, beam and order panels
// and the efficiency table in a carousel, the quick-action tiles, and the six-month chart, for
// the whole time or for the date range of the home filter. It loads the figures at its start,
// on a pull-down refresh, after the filter changed and when a screen it opened closes with true;
// while it is shown, the global shortcuts Ctrl+Y, Ctrl+B, Ctrl+L, Ctrl+E, Ctrl+F and F1 run its
// actions. A reply to a load made for another filter, or older than the figures shown, is dropped.
// It drives the shared loading flag (core::ui::LoaderController).
//
// Object names: "menuButton", "filterButton", "homeScroll", "refreshIndicator", "carousel",
// "countsPage", "countLabel_<i>", "countValue_<i>", "efficiencyTable", "efficiency_<row>_<col>",
// "viewAll", "yarnStockTile", "beamStockTile", "beamLoadTile", "efficiencyTile", "chartTitle",
// "dateRange", "rangeStart", "rangeEnd", "BarGraph" and the panels' names.
class HomeFragment : public QWidget
{
    Q_OBJECT
public:
    explicit HomeFragment(QWidget *parent = nullptr);
    ~HomeFragment() override;

    // One load of the figures for the filter in force, sending `isFilter` as "isFilter".
    void callGetHomeCountsAPI(bool showLoader, const QString &isFilter);
    // From the filter dialog: two empty texts clear the filter, anything else sets it; then reload.
    void saveFilter(const QString &startDate, const QString &endDate);
    // The pull-down refresh: after the refresh pause, a load without the loader.
    void refreshList();

    void openDrawer();
    void navigateToFilter();
    void navigateToYarnStock();
    void navigateToBeamStock();
    void navigateToBeamLoad();
    void navigateToEfficiency();

    // What the last applied `home` reply put on the home tab.
    const HomeResponseModel &data() const { return m_data; }
    const HomeFilter &filter() const { return m_filter; }
    bool isDataLoaded() const { return m_isDataLoaded; }
    HomeCarousel *carousel() const { return m_carousel; }
    BarGraph *graph() const { return m_graph; }
    // The panel of that name; null where this unit's carousel has no such panel.
    HomePanel *panel(const QString &objectName) const;

Q_SIGNALS:
    // F1 or the menu icon: the dashboard opens its drawer menu.
    void openDrawerRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *getTopBar();
    QWidget *getGrid();
    QWidget *getAddEfficiency();
    QWidget *getAddAllModulesLayout();
    QWidget *getAddDateLayout();
    QToolButton *tile(const QString &name, const QString &label, int icon);
    void redraw();
    void applySizes();
    void initializeData();
    void startTutorial();
    void guardedPage(const QString &action, const QString &className, const QString &title);
    void openOrders();

    HomeResponseModel m_data;
    HomeFilter m_filter;
    QString m_khataType;
    bool m_isDataLoaded = false;
    bool m_tutorialPending = false;
    bool m_refreshPending = false;
    quint64 m_filterGeneration = 0;
    quint64 m_loadSerial = 0;
    quint64 m_appliedSerial = 0;

    QToolButton *m_menuButton = nullptr;
    QToolButton *m_filterButton = nullptr;
    QScrollArea *m_scroll = nullptr;
    QProgressBar *m_refreshIndicator = nullptr;
    HomeCarousel *m_carousel = nullptr;
    QList<QLabel *> m_countValues;
    QList<QList<QLabel *>> m_efficiencyCells;
    QList<HomePanel *> m_panels;
    QLabel *m_chartTitle = nullptr;
    QWidget *m_dateRange = nullptr;
    QLabel *m_rangeStart = nullptr;
    QLabel *m_rangeEnd = nullptr;
    BarGraph *m_graph = nullptr;
};

} // namespace shell
