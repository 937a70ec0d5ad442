#pragma once

#include "core/nav/UnitWarpingFormulaListingInterface.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace core::ui {
class LoaderController;
class LoaderOverlay;
class SideDrawer;
} // namespace core::ui

namespace shell {

// The main window after login, the route "/dashboard": a body showing one tab screen at a time
// (the home tab first), the bottom bar of icon tabs by khata type, the drawer menu on the left,
// the quick actions on the right, a floating info button that opens them, and one loading overlay
// over the tab's body: the requests of the tab screen count on the body's own loader, so the
// bottom bar, the drawers and the info button stay usable while a tab waits. A tab that is left
// takes its loader with it. The back key never closes it.
//
// Object names: "body", "bottomBar", the tabs "tab_<screen name>" ("tab_HomeFragment",
// "tab_OrdersFragment", "tab_FormulaFragment", "tab_CostingFragment", "tab_YarnStockFragment",
// "tab_ExpensesFragment", "tab_Daily Costing"), "infoButton", "drawer", "endDrawer", "loader".
class DashboardActivity : public QWidget, public core::UnitWarpingFormulaListingInterface, public core::DrawerHost
{
    Q_OBJECT
public:
    explicit DashboardActivity(QWidget *parent = nullptr);

    // The tab screen in the body, and its name.
    QWidget *widParentScreen() const { return m_widParentScreen; }
    const QString &currentScreen() const { return m_currentScreen; }
    bool isShowLoader() const { return m_isShowLoader; }
    // The screen names of the tabs shown, in order.
    QStringList shownTabs() const;

    core::ui::SideDrawer *drawer() const { return m_drawer; }
    core::ui::SideDrawer *endDrawer() const { return m_endDrawer; }

    // The tab table, for a khata type: screen names in order.
    static QStringList tabsFor(const QString &khataType);

public Q_SLOTS:
    // The tab screens switch the body's overlay on and off; the last call wins.
    void isLoaderShow(bool show) override;
    // The drawer menu (the home tab's menu icon, F1, a tab screen's menu icon) and the quick actions.
    void openDrawer() override;
    void openEndDrawer();

private:
    struct Tab
    {
        QString name;
        QString activeIcon;
        QString inactiveIcon;
        // Drawn once: an icon made afresh at each switch would leave its scaled pictures behind
        // in the pixmap cache.
        QIcon active;
        QIcon inactive;
        QToolButton *button = nullptr;
        QWidget *dot = nullptr;
    };

    void validateAuthData();
    void getBottomBar();
    void tapTab(const QString &name);
    // Puts `build()` into the body under `name`; a screen of the same name keeps running.
    void addNewScreen(const QString &name, const std::function<QWidget *()> &build);
    QWidget *newHome();
    void refreshBar();
    void placeInfoButton();
    void leaveRoomForInfo();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_widParentScreen;
    QString m_currentScreen;
    bool m_isShowLoader = false;
    QString m_khataType;

    QWidget *m_body = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
    QWidget *m_bar = nullptr;
    QList<Tab> m_tabs;
    QToolButton *m_info = nullptr;
    enum class InfoFloat { None, AtFoot, AboveAdd };
    InfoFloat m_infoFloat = InfoFloat::None;
    QPointer<QWidget> m_infoBelow; // the tab's add button the info button floats above
    bool m_lookPending = false;    // a new look at the tab's add buttons is on its way
    core::ui::SideDrawer *m_drawer = nullptr;
    core::ui::SideDrawer *m_endDrawer = nullptr;
    core::ui::LoaderOverlay *m_loader = nullptr;
    core::ui::LoaderController *m_bodyLoader = nullptr;
};

} // namespace shell
