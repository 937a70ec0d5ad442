// Every screen and dialog of the gallery comes up and paints, and none of them asks for a
// picture, icon, font or resource that the client does not have.

#include "Gallery.h"
#include "ShotWidgets.h"

#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/pages/SideDrawer.h"
#include "shell/DashboardActivity.h"
#include "support/AppFixture.h"
#include "support/PointerDrag.h"
#include "support/TestEnv.h"
#include "core/ui/buttons/SingleTap.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QHash>
#include <QMetaMethod>
#include <QPointer>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// What Qt and the client print when a picture or resource is missing.
const QRegularExpression &missingPicture()
{
    static const QRegularExpression re(
        QStringLiteral("null pixmap|null image|Cannot open file|Could not find|Cannot read|No such file"
                       "|Unsupported image format|QSvgRenderer|QIcon|QImage|QPixmap|QFont|resource"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The buttons of the top route that a user cannot make out: no text and no icon, or an icon
// alone without a tool tip; and a sign from the font or an arrow of the style where the theme
// has an icon.
QStringList blindButtons(QWidget *route)
{
    QStringList out;
    for (QAbstractButton *b : route->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(route) || b->inherits("QScrollBar"))
            continue;
        const bool hasText = !b->text().trimmed().isEmpty();
        const bool hasIcon = !b->icon().isNull();
        const auto *tool = qobject_cast<QToolButton *>(b);
        const bool hasArrow = tool && tool->arrowType() != Qt::NoArrow;
        // The button by its name, else by its class in its parent's name.
        const QString name = !b->objectName().isEmpty() ? b->objectName()
                                                        : QString::fromLatin1(b->metaObject()->className()) +
                QStringLiteral(" in ") + (b->parentWidget() ? b->parentWidget()->objectName() : QString());
        // A sign in place of an icon ("+", "!", an arrow or a cross from the font).
        const QString text = b->text().trimmed();
        const bool sign = !text.isEmpty() && text.size() <= 2 &&
            std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
        if (sign)
            out << name + QStringLiteral(" shows the sign \"") + text + QStringLiteral("\" instead of an icon");
        else if (hasArrow)
            out << name + QStringLiteral(" shows the style's arrow instead of the theme's chevron icon");
        else if (!hasText && !hasIcon && !hasArrow && b->inherits("QToolButton"))
            out << name + QStringLiteral(" shows nothing");
        else if (!hasText && (hasIcon || hasArrow) && b->toolTip().isEmpty())
            out << name + QStringLiteral(" has no tool tip");
    }
    return out;
}

// Taken through a class that may ask: the pointer works on every QObject.
struct Probe : QObject
{
    using QObject::isSignalConnected;
};
constexpr auto connected = &Probe::isSignalConnected;

// Whether `signal` of `sender` reaches something that acts: something is connected to it, and
// where it is only passed on as another object's signal (core::ui::passOn), that one reaches
// something in turn.
bool reachesAHandler(const QObject *sender, const QMetaMethod &signal, int depth = 0)
{
    if (!sender || !signal.isValid() || !(sender->*connected)(signal))
        return false;
    const auto [to, forwarded] = core::ui::passedOnTo(sender, signal);
    if (!to || depth > 10)
        return true;
    return reachesAHandler(to, forwarded, depth + 1);
}

// The buttons of the top route that a click cannot reach anything from: shown, enabled, not
// checkable (a check box or a radio keeps its state for the form), and with nothing connected to
// clicked, pressed, released or toggled, or only a frame's signal that nobody answers. A tool
// button connects its own pressed and released and may act through its menu or default action; a
// button of a group answers through the group; a tap filter (core::ui::onTap) is a child named
// "tapFilter".
QStringList deadButtons(QWidget *route)
{
    const auto signal = [](const char *name) {
        const QMetaObject &mo = QAbstractButton::staticMetaObject;
        return mo.method(mo.indexOfSignal(name));
    };
    static const QMetaMethod clicked = signal("clicked(bool)");
    static const QMetaMethod pressed = signal("pressed()");
    static const QMetaMethod released = signal("released()");
    static const QMetaMethod toggled = signal("toggled(bool)");
    QStringList out;
    for (QAbstractButton *b : route->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(route) || !b->isEnabledTo(route) || b->isCheckable() || b->group())
            continue;
        // Parts of Qt's own widgets (a calendar's arrows, a spin box's, a line edit's clear icon).
        const QByteArray cls = b->metaObject()->className();
        if (cls.startsWith('Q') && !cls.contains("::") && b->metaObject() != &QPushButton::staticMetaObject &&
            b->metaObject() != &QToolButton::staticMetaObject)
            continue;
        const auto *tool = qobject_cast<QToolButton *>(b);
        if (tool && (tool->menu() || tool->defaultAction()))
            continue;
        if (reachesAHandler(b, clicked) || (b->*connected)(toggled))
            continue;
        if (!tool && ((b->*connected)(pressed) || (b->*connected)(released)))
            continue;
        if (b->findChild<QObject *>(QStringLiteral("tapFilter"), Qt::FindDirectChildrenOnly))
            continue;
        QWidget *owner = b->parentWidget();
        while (owner && owner->objectName().isEmpty())
            owner = owner->parentWidget();
        out << (b->objectName().isEmpty() ? QString::fromLatin1(b->metaObject()->className()) : b->objectName()) +
                QStringLiteral(" \"") + b->text() + QStringLiteral("\" in ") +
                (owner ? owner->objectName() : QString());
    }
    return out;
}

// The side panels of the top route that a user cannot open: each closed panel of a shown screen
// must open by a drag from its edge of the screen, where that edge shows, or by a shown button
// that opens panels (the quick-actions button, the dashboard's info button).
// How long a panel may take to open after the drag or the tap that opens it (its slide, on a
// loaded machine).
const int kOpenLimitMs = testsupport::timeLimit(1000);

QStringList panelsWithoutOpener(QWidget *route)
{
    QStringList out;
    QWidget *window = route->window();
    QList<core::ui::SideDrawer *> wasOpen;
    for (core::ui::SideDrawer *drawer : route->findChildren<core::ui::SideDrawer *>())
        if (drawer->isOpen())
            wasOpen << drawer;
    for (core::ui::SideDrawer *drawer : route->findChildren<core::ui::SideDrawer *>()) {
        QWidget *screen = drawer->parentWidget();
        if (drawer->isOpen() || !screen || !screen->isVisible())
            continue;
        // A panel open over the screen covers it (the walk leaves the dashboard's menu open).
        bool covered = false;
        for (QWidget *w = screen; w && !covered; w = w->parentWidget()) {
            for (auto *open : w->findChildren<core::ui::SideDrawer *>(Qt::FindDirectChildrenOnly))
                covered = covered || (open->isOpen() && open != drawer);
        }
        if (covered)
            continue;
        // The loader takes the pointer while a request is out: the screen's own first requests
        // may still be on their way on a slow machine.
        (void)QTest::qWaitFor([] { return !core::ui::LoaderController::instance().isLoading(); }, kOpenLimitMs * 3);
        const bool start = drawer->objectName() == u"drawer";
        // The edge shows where a press there, halfway down the part of the screen in the window,
        // lands on the screen or on what it holds (its own cards and lists paint over it).
        const QPoint origin = screen->mapTo(window, QPoint(0, 0));
        const QRect inWindow = QRect(origin, screen->size()) & window->rect();
        const QPoint edge(origin.x() + (start ? 5 : screen->width() - 6), inWindow.center().y());
        QWidget *under = inWindow.isEmpty() ? nullptr : window->childAt(edge);
        bool opened = false;
        if (under && (under == screen || screen->isAncestorOf(under))) {
            testsupport::dragInWindow(window, edge, QPoint(start ? 600 : -600, 0), 6);
            opened = QTest::qWaitFor([drawer] { return drawer->isOpen(); }, kOpenLimitMs);
        }
        for (auto *button : screen->findChildren<QAbstractButton *>()) {
            if (opened)
                break;
            const QString name = button->objectName();
            if ((name == u"quickActionsButton" || name == u"infoButton") && button->isVisible() &&
                button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
                opened = QTest::qWaitFor([drawer] { return drawer->isOpen(); }, kOpenLimitMs);
            }
        }
        if (!opened)
            out << screen->objectName() + u'/' + drawer->objectName();
        // This panel, and any other that a button tried on the way opened.
        for (core::ui::SideDrawer *other : route->findChildren<core::ui::SideDrawer *>()) {
            if (other == drawer || (other->isOpen() && !wasOpen.contains(other)))
                other->close();
        }
        (void)QTest::qWaitFor(
            [&] {
                const auto all = route->findChildren<core::ui::SideDrawer *>();
                return std::none_of(all.begin(), all.end(),
                                    [&](core::ui::SideDrawer *d) { return d->isVisible() && !wasOpen.contains(d); });
            },
            kOpenLimitMs);
    }
    return out;
}

// A page pushed over another shows a visible way back.
bool hasWayBack(QWidget *route)
{
    for (QAbstractButton *b : route->findChildren<QAbstractButton *>()) {
        // An icon named by its tool tip, or a button that says it.
        const QString tip = b->toolTip();
        const QString text = b->text().trimmed();
        const bool icon = (tip == u"Back" || tip == u"Close") && !b->icon().isNull();
        if (b->isVisibleTo(route) && (icon || text == u"Back" || text == u"Close"))
            return true;
    }
    return false;
}

QStringList *caught = nullptr;
QStringList *warnings = nullptr; // every warning of a walk through the window
QtMessageHandler previous = nullptr;

void catchMissing(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (caught && type != QtDebugMsg && type != QtInfoMsg && missingPicture().match(message).hasMatch())
        caught->append(message);
    // The test machine's own environment is no fault of a screen.
    if (warnings && type != QtDebugMsg && type != QtInfoMsg && !message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        warnings->append(message);
    if (previous)
        previous(type, context, message);
}

// The shot that `name` is a variant of ("MultipleCostingActivity" for "MultipleCostingActivity
// addMore"): the longest other shot's name that it begins with, followed by a space; empty for none.
QString baseShot(const QString &name)
{
    QString base;
    for (const gallery::Shot &shot : gallery::shots())
        if (shot.name.size() > base.size() && name.startsWith(shot.name + u' '))
            base = shot.name;
    return base;
}

// The variants that draw their base's picture, each for its reason.
const QHash<QString, const char *> kSameAsBase{
    // The yarn master differs from the item master only in what it asks the service for; the sample
    // replies answer both with the same rows.
    {QStringLiteral("DailyCostingItemListActivity yarn"), "the sample replies hold one item list"},
};

// The pictures taken so far, by shot name: a digest of their pixels.
QHash<QString, QByteArray> &pictureDigests()
{
    static QHash<QString, QByteArray> digests;
    return digests;
}

QByteArray digest(const QImage &image)
{
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(QByteArrayView(img.constBits(), img.sizeInBytes()), QCryptographicHash::Sha1);
}

} // namespace

class tst_Gallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { previous = qInstallMessageHandler(catchMissing); }
    void cleanupTestCase() { qInstallMessageHandler(previous); }

    void everyShot_data() { QVERIFY(shotwidgets::addShotRows()); }

    void everyShot()
    {
        QFETCH(int, index);
        QStringList messages;
        caught = &messages;
        QStringList blind;
        QStringList dead;
        QStringList shut;
        bool pushedWithoutWayBack = false;
        const QImage image = gallery::take(gallery::shots().at(index), [&](gallery::Stage &stage) {
            core::Navigator *nav = stage.fixture().nav();
            QWidget *top = nav->top();
            blind = blindButtons(top);
            dead = deadButtons(top);
            pushedWithoutWayBack = nav->routes().size() > 1 && !nav->isPopup(top) && !hasWayBack(top);
            shut = panelsWithoutOpener(top);
        });
        caught = nullptr;
        QVERIFY2(!image.isNull(), "the screen did not come up");
        QCOMPARE(image.size(), QSize(gallery::kWidth, gallery::kHeight));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        QVERIFY2(blind.isEmpty(), qPrintable(blind.join(u'\n')));
        QVERIFY2(dead.isEmpty(), qPrintable(QStringLiteral("buttons without a handler: ") + dead.join(u'\n')));
        QVERIFY2(!pushedWithoutWayBack, "a pushed page without a visible Back or Close control");
        QVERIFY2(shut.isEmpty(), qPrintable(QStringLiteral("panels that nothing opens: ") + shut.join(u' ')));

        // A variant shows what makes it one: its picture is not its base's, whichever came first.
        const QString name = gallery::shots().at(index).name;
        pictureDigests().insert(name, digest(image));
        for (const gallery::Shot &other : gallery::shots()) {
            const bool related = other.name == baseShot(name) || baseShot(other.name) == name;
            if (related && pictureDigests().value(other.name) == pictureDigests().value(name) &&
                !kSameAsBase.contains(name) && !kSameAsBase.contains(other.name))
                QFAIL(qPrintable(QStringLiteral("\"") + name + QStringLiteral("\" draws the same picture as \"") +
                                 other.name + u'"'));
        }
    }

    // A signed-in run from the splash screen: every entry of the dashboard's menu opens what it
    // opens without a missing picture, and every pushed screen shows a way back.
    void everyMenuEntry_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::newRow("khata 1") << QStringLiteral("1");
        QTest::newRow("khata 3") << QStringLiteral("3");
        QTest::newRow("khata 6") << QStringLiteral("6");
    }

    void everyMenuEntry()
    {
        QFETCH(QString, khata);
        QStringList messages;
        caught = &messages;
        QStringList warned;
        warnings = &warned;
        gallery::Stage stage;
        core::AppPreferences::setLoginSignUp(QStringLiteral("0"));
        core::AppPreferences::setProfileComplete(QStringLiteral("3"));
        core::AppPreferences::setKhataId(khata);
        stage.start();
        auto *dash = qobject_cast<shell::DashboardActivity *>(stage.waitForTop(QStringLiteral("DashboardActivity")));
        QVERIFY(dash);
        core::Navigator *nav = stage.fixture().nav();
        dash->openDrawer();
        stage.settle();
        QStringList entries;
        for (QToolButton *b : dash->drawer()->panel()->findChildren<QToolButton *>()) {
            if (b->objectName().startsWith(QStringLiteral("menu_")) && b->isVisibleTo(dash->drawer()->panel()))
                entries << b->objectName();
        }
        entries.removeAll(QStringLiteral("menu_logout"));
        QVERIFY(entries.size() > 5);
        QStringList placeholders;
        QStringList shut;
        // The walk's own settle, shorter than the stage's: the durations are scaled down, so the
        // requests in flight are all there is to wait for.
        auto settle = [&stage] {
            QTest::qWait(20);
            (void)QTest::qWaitFor([] { return !core::ui::LoaderController::instance().isLoading(); },
                                  testsupport::timeLimit(3000));
            int seen = stage.fixture().fake().count();
            for (int i = 0; i < 10; ++i) {
                QTest::qWait(20);
                const int now = stage.fixture().fake().count();
                if (now == seen && !core::ui::LoaderController::instance().isLoading())
                    break;
                seen = now;
            }
            QCoreApplication::processEvents();
        };
        // Opens what `button` opens, notes a stand-in page in its place, and then, inside the
        // page that came up (or the tab shown), what its add button and its first card open.
        std::function<void(QAbstractButton *, const QString &, int)> walk = [&](QAbstractButton *button,
                                                                                const QString &path, int depth) {
            const int before = nav->depth();
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
            const QPointer<QWidget> shown = nav->depth() > before ? nav->top() : dash->widParentScreen();
            const int keep = nav->depth();
            if (!shown)
                return;
            if (qobject_cast<core::ui::PlaceholderPage *>(shown))
                placeholders << path;
            else
                for (const QString &panel : panelsWithoutOpener(shown))
                    shut << path + u' ' + panel;
            if (!qobject_cast<core::ui::PlaceholderPage *>(shown) && depth < 2) {
                for (const char *inner : {"addButton", "card_0"}) {
                    if (!shown)
                        break;
                    QWidget *w = shown->findChild<QWidget *>(QLatin1String(inner));
                    auto *b = qobject_cast<QAbstractButton *>(w);
                    if (b && b->isVisibleTo(shown) && b->isEnabledTo(shown))
                        walk(b, path + u'/' + QLatin1String(inner), depth + 1);
                    else if (w && w->isVisibleTo(shown)) { // a card takes a tap on itself
                        const int at = nav->depth();
                        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
                        settle();
                        if (nav->depth() > at && qobject_cast<core::ui::PlaceholderPage *>(nav->top()))
                            placeholders << path + u'/' + QLatin1String(inner);
                    }
                    while (nav->depth() > keep)
                        nav->pop();
                    settle();
                }
            }
            while (nav->depth() > before)
                nav->pop();
            settle();
        };
        // The tabs of the bar; on the formula hub, each of its pages.
        for (QToolButton *tab :
             dash->findChild<QWidget *>(QStringLiteral("bottomBar"))->findChildren<QToolButton *>()) {
            if (!tab->isVisibleTo(dash))
                continue;
            walk(tab, tab->objectName(), 0);
            if (QWidget *hub = dash->widParentScreen(); hub && hub->objectName() == u"MainListingActivity") {
                // The hub's own quick actions: there, "Warping" only closes the panel.
                auto *quick = hub->findChild<QToolButton *>(QStringLiteral("quickActionsButton"));
                QVERIFY(quick);
                QTest::mouseClick(quick, Qt::LeftButton);
                settle();
                auto *warping = hub->findChild<QToolButton *>(QStringLiteral("quick_warping"));
                QVERIFY(warping && warping->isVisible());
                const int at = nav->depth();
                QTest::mouseClick(warping, Qt::LeftButton);
                settle();
                QCOMPARE(nav->depth(), at);
                QVERIFY(!hub->findChild<QToolButton *>(QStringLiteral("quick_warping")) ||
                        !hub->findChild<QToolButton *>(QStringLiteral("quick_warping"))->isVisible());
                for (int i = 0; i < 4; ++i) {
                    if (auto *page = hub->findChild<QPushButton *>(QStringLiteral("tab_%1").arg(i))) {
                        QTest::mouseClick(page, Qt::LeftButton);
                        settle();
                        for (auto *add : hub->findChildren<QPushButton *>(QStringLiteral("addButton"))) {
                            if (add->isVisibleTo(hub))
                                walk(add, tab->objectName() + QStringLiteral("/tab_%1/addButton").arg(i), 1);
                        }
                    }
                }
            }
        }
        QVERIFY(dash->widParentScreen());
        // The home tab again, then every tile of the quick actions.
        walk(dash->findChild<QToolButton *>(QStringLiteral("tab_HomeFragment")), QStringLiteral("tab_HomeFragment"), 2);
        dash->openEndDrawer();
        settle();
        QStringList tiles;
        for (QToolButton *b : dash->endDrawer()->panel()->findChildren<QToolButton *>()) {
            if (b->objectName().startsWith(QStringLiteral("quick_")) && b->isVisibleTo(dash->endDrawer()->panel()))
                tiles << b->objectName();
        }
        QVERIFY(tiles.size() > 5);
        for (const QString &tile : std::as_const(tiles)) {
            dash = qobject_cast<shell::DashboardActivity *>(nav->routes().first());
            QVERIFY(dash);
            dash->openEndDrawer();
            settle();
            auto *b = dash->endDrawer()->panel()->findChild<QToolButton *>(tile);
            QVERIFY2(b, qPrintable(tile));
            walk(b, tile, 1);
            // A tile may replace the dashboard by a fresh one.
            dash = qobject_cast<shell::DashboardActivity *>(nav->routes().first());
            QVERIFY(dash);
            dash->endDrawer()->close();
            settle();
        }
        QStringList withoutWayBack;
        for (const QString &entry : std::as_const(entries)) {
            dash->openDrawer();
            stage.settle();
            auto *button = dash->drawer()->panel()->findChild<QToolButton *>(entry);
            QVERIFY2(button, qPrintable(entry));
            QTest::mouseClick(button, Qt::LeftButton);
            stage.settle();
            QWidget *top = nav->top();
            if (nav->depth() > 1 && !nav->isPopup(top) && !hasWayBack(top))
                withoutWayBack << entry;
            if (qobject_cast<core::ui::PlaceholderPage *>(top))
                placeholders << entry;
            else if (auto *add = top->findChild<QAbstractButton *>(QStringLiteral("addButton"));
                     nav->depth() > 1 && add && add->isVisibleTo(top) && add->isEnabledTo(top))
                walk(add, entry + QStringLiteral("/addButton"), 1);
            while (nav->depth() > 1)
                nav->pop();
            stage.settle();
        }
        caught = nullptr;
        warnings = nullptr;
        QVERIFY2(placeholders.isEmpty(),
                 qPrintable(QStringLiteral("opens a stand-in page: ") + placeholders.join(u' ')));
        QVERIFY2(shut.isEmpty(), qPrintable(QStringLiteral("panels that nothing opens: ") + shut.join(u' ')));
        QVERIFY2(warned.isEmpty(), qPrintable(warned.join(u'\n')));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        QVERIFY2(withoutWayBack.isEmpty(), qPrintable(withoutWayBack.join(u' ')));
    }
};

QTEST_MAIN(tst_Gallery)
#include "tst_Gallery.moc"
