// Every screen and dialog of the gallery comes up and paints, and none of them asks for a
// picture, icon, font or resource that the client does not have.

#include "Gallery.h"

#include "core/nav/Navigator.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QStringList>
#include <QToolButton>
#include <QtTest>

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
        if (!hasText && !hasIcon && !hasArrow && b->inherits("QToolButton"))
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
        const QString tip = b->toolTip();
        if (b->isVisibleTo(route) && (tip == u"Back" || tip == u"Close") && !b->icon().isNull())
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
};

QTEST_MAIN(tst_Gallery)
#include "tst_Gallery.moc"
