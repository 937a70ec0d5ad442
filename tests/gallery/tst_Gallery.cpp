// Every screen and dialog of the gallery comes up and paints, and none of them asks for a
// picture, icon, font or resource that the client does not have.

#include "Gallery.h"

#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/SideDrawer.h"
#include "shell/DashboardActivity.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QStringList>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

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
// alone without a tool tip.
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
        const QString name = !b->objectName().isEmpty()
            ? b->objectName()
            : QString::fromLatin1(b->metaObject()->className()) + QStringLiteral(" in ")
                + (b->parentWidget() ? b->parentWidget()->objectName() : QString());
        // A sign in place of an icon ("+", "!", an arrow or a cross from the font).
        const QString text = b->text().trimmed();
        const bool sign = !text.isEmpty() && text.size() <= 2
            && std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
        if (sign)
            out << name + QStringLiteral(" shows the sign \"") + text + QStringLiteral("\" instead of an icon");
        else if (!hasText && !hasIcon && !hasArrow && b->inherits("QToolButton"))
            out << name + QStringLiteral(" shows nothing");
        else if (!hasText && (hasIcon || hasArrow) && b->toolTip().isEmpty())
            out << name + QStringLiteral(" has no tool tip");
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
QtMessageHandler previous = nullptr;

void catchMissing(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (caught && type != QtDebugMsg && type != QtInfoMsg && missingPicture().match(message).hasMatch())
        caught->append(message);
    if (previous)
        previous(type, context, message);
}

} // namespace

class tst_Gallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { previous = qInstallMessageHandler(catchMissing); }
    void cleanupTestCase() { qInstallMessageHandler(previous); }

    void everyShot_data()
    {
        QTest::addColumn<int>("index");
        const QList<gallery::Shot> &shots = gallery::shots();
        QVERIFY(!shots.isEmpty());
        for (int i = 0; i < shots.size(); ++i)
            QTest::newRow(qPrintable(QString(shots[i].area + u' ' + shots[i].name))) << i;
    }

    void everyShot()
    {
        QFETCH(int, index);
        QStringList messages;
        caught = &messages;
        QStringList blind;
        bool pushedWithoutWayBack = false;
        const QImage image = gallery::take(gallery::shots().at(index), [&](gallery::Stage &stage) {
            core::Navigator *nav = stage.fixture().nav();
            QWidget *top = nav->top();
            blind = blindButtons(top);
            pushedWithoutWayBack = nav->routes().size() > 1 && !nav->isPopup(top) && !hasWayBack(top);
        });
        caught = nullptr;
        QVERIFY2(!image.isNull(), "the screen did not come up");
        QCOMPARE(image.size(), QSize(gallery::kWidth, gallery::kHeight));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        QVERIFY2(blind.isEmpty(), qPrintable(blind.join(u'\n')));
        QVERIFY2(!pushedWithoutWayBack, "a pushed page without a visible Back or Close control");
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
            while (nav->depth() > 1)
                nav->pop();
            stage.settle();
        }
        caught = nullptr;
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        QVERIFY2(withoutWayBack.isEmpty(), qPrintable(withoutWayBack.join(u' ')));
    }
};

QTEST_MAIN(tst_Gallery)
#include "tst_Gallery.moc"
