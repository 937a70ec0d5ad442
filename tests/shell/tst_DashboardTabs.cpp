// The dashboard's tabs with their real screens, opened as the gallery opens them from the sample
// replies: each tab's round add button takes a click at its centre (nothing of the shell lies
// over it), and switching the tabs over and over leaves nothing behind.

#include "Gallery.h"
#include "shell/SingleTap.h"

#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/SideDrawer.h"
#include "shell/DashboardActivity.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace {

// The objects of the window and of the application, leaving out the tab on show, whose content
// depends on how far its list has come: the widgets, and every object below one of them.
struct Census
{
    qsizetype widgets = 0;
    qsizetype objects = 0;
    bool operator==(const Census &o) const { return widgets == o.widgets && objects == o.objects; }
};

char *toString(const Census &c)
{
    return QTest::toString(QStringLiteral("%1 widgets, %2 objects").arg(c.widgets).arg(c.objects));
}

Census census(const QWidget *shown)
{
    Census c;
    const auto inShown = [shown](const QObject *o) {
        for (; o; o = o->parent())
            if (o == shown)
                return true;
        return false;
    };
    QObjectList all = qApp->findChildren<QObject *>();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        all << w;
        all << w->findChildren<QObject *>();
    }
    for (const QObject *o : std::as_const(all)) {
        if (inShown(o))
            continue;
        ++c.objects;
        if (o->isWidgetType())
            ++c.widgets;
    }
    return c;
}

// The visible round add button of the tab on screen.
QAbstractButton *shownAdd(QWidget *tab)
{
    for (QAbstractButton *b : tab->findChildren<QAbstractButton *>(QStringLiteral("addButton")))
        if (b->isVisibleTo(tab))
            return b;
    return nullptr;
}

} // namespace

class tst_DashboardTabs : public QObject
{
    Q_OBJECT

    std::unique_ptr<gallery::Stage> stage;
    shell::DashboardActivity *dash = nullptr;

    bool open(const QString &khata)
    {
        stage = std::make_unique<gallery::Stage>();
        core::AppPreferences::setKhataId(khata);
        dash = new shell::DashboardActivity;
        stage->page(dash);
        return stage->fixture().top() == dash;
    }
    QWidget *tab(const QString &name) const { return dash->findChild<QToolButton *>(QStringLiteral("tab_") + name); }
    bool switchTo(const QString &name) { return singleTap(tab(name)) && dash->currentScreen() == name; }
    // Waits until no request is out and the tab's loader is down.
    bool settled()
    {
        return QTest::qWaitFor([] { return !core::ui::LoaderController::instance().isLoading(); }) &&
            QTest::qWaitFor([this] { return !dash->isShowLoader(); });
    }

private Q_SLOTS:
    void cleanup()
    {
        stage.reset();
        dash = nullptr;
    }

    // The round add button of each tab, and of each page of the formula hub, takes a click at its
    // centre: the shell's info button stands above it, never over it.
    void addButtonTakesAClickAtItsCentre_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("page"); // a page of the tab's own row of tabs, or none
        QTest::newRow("orders") << "6"
                                << "OrdersFragment"
                                << "";
        QTest::newRow("warping formulas") << "6"
                                          << "FormulaFragment"
                                          << "";
        QTest::newRow("costing") << "6"
                                 << "CostingFragment"
                                 << "";
        QTest::newRow("general machine formulas") << "1"
                                                  << "FormulaFragment"
                                                  << "tab_0";
        QTest::newRow("multiple yarn formulas") << "1"
                                                << "FormulaFragment"
                                                << "tab_1";
        QTest::newRow("rapier formulas") << "1"
                                         << "FormulaFragment"
                                         << "tab_2";
        QTest::newRow("warping formulas of the hub") << "1"
                                                     << "FormulaFragment"
                                                     << "tab_3";
        QTest::newRow("general machine formulas, back from another page") << "1"
                                                                          << "FormulaFragment"
                                                                          << "tab_1 tab_0";
        QTest::newRow("books") << "1"
                               << "YarnStockFragment"
                               << "";
        QTest::newRow("personal books") << "1"
                                        << "YarnStockFragment"
                                        << "personalTab";
        QTest::newRow("group books, back from the personal ones") << "1"
                                                                  << "YarnStockFragment"
                                                                  << "personalTab groupsTab";
        QTest::newRow("expenses") << "1"
                                  << "ExpensesFragment"
                                  << "";
        QTest::newRow("daily costing") << "1"
                                       << "Daily Costing"
                                       << "";
    }
    void addButtonTakesAClickAtItsCentre()
    {
        QFETCH(QString, khata);
        QFETCH(QString, tab);
        QFETCH(QString, page);
        QVERIFY(open(khata));
        QVERIFY(switchTo(tab));
        QVERIFY(settled());
        for (const QString &name : page.split(u' ', Qt::SkipEmptyParts)) {
            auto *pageTab = dash->widParentScreen()->findChild<QAbstractButton *>(name);
            QVERIFY2(pageTab, qPrintable(name));
            QTest::mouseClick(pageTab, Qt::LeftButton);
            QVERIFY(settled());
        }
        QAbstractButton *add = nullptr;
        QTRY_VERIFY2((add = shownAdd(dash->widParentScreen())), "the tab shows no add button");
        QWidget *window = dash->window();
        const QPoint centre = add->mapTo(window, add->rect().center());
        // What the pointer meets there, once the floating buttons have found their places.
        QTRY_COMPARE(window->childAt(centre), add);
        QWidget *info = dash->findChild<QWidget *>(QStringLiteral("infoButton"));
        QVERIFY(info->isVisible());
        QVERIFY2(!info->geometry().intersects(QRect(add->mapTo(dash, QPoint(0, 0)), add->size())),
                 "the info button overlaps the add button");
        core::Navigator *nav = stage->fixture().nav();
        QTest::mouseClick(window->childAt(centre), Qt::LeftButton, {}, add->mapFrom(window, centre));
        QTRY_COMPARE(nav->depth(), 2);
        QVERIFY(!dash->endDrawer()->isOpen());
    }

    // Each switch of tabs builds the new tab's screen and lets the old one go with all it holds;
    // the bar's icons are drawn once, so that no switch leaves pictures behind in the pixmap cache.
    void switchingTabsKeepsNothing_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::newRow("warping") << "6";
        QTest::newRow("other") << "1";
    }
    void switchingTabsKeepsNothing()
    {
        QFETCH(QString, khata);
        QVERIFY(open(khata));
        const QStringList tabs = dash->shownTabs();
        QList<QPointer<QWidget>> left; // the screens of the tabs left, until they have gone
        const auto round = [&] {
            for (const QString &name : tabs) {
                left << dash->widParentScreen();
                if (!switchTo(name))
                    return false;
            }
            return settled();
        };
        const auto allGone = [&left] {
            return std::all_of(left.cbegin(), left.cend(), [](const QPointer<QWidget> &w) { return w.isNull(); });
        };
        // The first rounds build what lives as long as the process (caches, shared services).
        QVERIFY(round());
        QVERIFY(round());
        QTRY_VERIFY(allGone());
        const Census before = census(dash->widParentScreen());
        QSet<qint64> pictures;
        for (const QString &name : tabs) {
            auto *b = static_cast<QToolButton *>(tab(name));
            pictures << b->icon().pixmap(b->iconSize()).cacheKey();
        }
        const int rounds = 300 / int(tabs.size());
        for (int i = 0; i < rounds; ++i) {
            QVERIFY2(round(), qPrintable(QStringLiteral("round %1").arg(i)));
            for (const QString &name : tabs) {
                auto *b = static_cast<QToolButton *>(tab(name));
                pictures << b->icon().pixmap(b->iconSize()).cacheKey();
            }
        }
        // Two pictures per tab at most: its icon as the current tab and as another.
        QVERIFY2(pictures.size() <= 2 * tabs.size(), qPrintable(QString::number(pictures.size())));
        QTRY_VERIFY(allGone());
        QTRY_COMPARE(census(dash->widParentScreen()), before);
    }
};

QTEST_MAIN(tst_DashboardTabs)
#include "tst_DashboardTabs.moc"
