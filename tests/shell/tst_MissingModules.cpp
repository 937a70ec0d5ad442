/*
 * Points the module loader at an empty temporary folder, then calls the network, picture,
 * connectivity and chart entry points to see what each gives back. The folder is set once, before
 * the tests, and they all run against it. The network and chart tests announce the loader's
 * warning ahead of the call that brings it out.
 */
#include "core/api/APIService.h"
#include "core/app/Modules.h"
#include "core/platform/Platform.h"
#include "core/ui/theme/Pictures.h"
#include "shell/BarGraph.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace core;

// A client whose modules are not where it looks: every request still ends, as a transport
// failure, the client counts as online, and the home chart is an empty card.
class tst_MissingModules : public QObject
{
    Q_OBJECT

    QTemporaryDir m_empty;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_empty.isValid());
        setModuleFolder(m_empty.path());
    }

    void requestsEndAsTransportFailures()
    {
        QObject context;
        int finallies = 0;
        QList<RawReply> replies;
        // Has to come before the request: it takes one matching warning off the log, and the test
        // fails if that warning does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The module vorna-net.* could not be loaded: not found"));
        APIService::postForm(
            QStringLiteral("http://127.0.0.1:9/"), FormMap(), &context,
            [&](const RawReply &raw) { replies.append(raw); }, [&] { ++finallies; });
        QCOMPARE(replies.size(), 0); // never from inside the call
        QTRY_COMPARE(replies.size(), 1);
        QCOMPARE(finallies, 1);
        QVERIFY(replies.first().transportFailed);
        QCOMPARE(replies.first().error, QStringLiteral("The client's network module is missing."));

        // A closed screen hears nothing, but its request still ends.
        auto *gone = new QObject;
        APIService::postForm(
            QStringLiteral("http://127.0.0.1:9/"), FormMap(), gone, [&](const RawReply &raw) { replies.append(raw); },
            [&] { ++finallies; });
        // Deleted before the event loop runs again, so the reply finds no receiver: finallies goes
        // from 1 to 2 while replies stays at 1.
        delete gone;
        QTRY_COMPARE(finallies, 2);
        QCOMPARE(replies.size(), 1);
    }

    void pictureComesBackEmpty()
    {
        QObject context;
        bool heard = false;
        // Starts as a real 1x1 picture, so the null image checked below can only have come through
        // the callback.
        QImage image(1, 1, QImage::Format_RGB32);
        ui::fetchPicture(QUrl(QStringLiteral("http://127.0.0.1:9/p.png")), &context, [&](const QImage &i) {
            heard = true;
            image = i;
        });
        QTRY_VERIFY(heard);
        QVERIFY(image.isNull());
    }

    void countsAsOnline() { QVERIFY(platform::connectivity().isOnline()); }

    void chartIsAnEmptyCard()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("The module vorna-charts.* could not be loaded: not found"));
        shell::BarGraph g;
        QVERIFY(!g.chartView());
        shell::GetArrChartsArrData row;
        row.monthName = QStringLiteral("January");
        row.totalExpenseMonthWise = QStringLiteral("150000");
        g.setData({row}, QStringLiteral("0"), QStringLiteral("No data"));
        QCOMPARE(g.plan().months, QStringList{QStringLiteral("Jan")});
        // isVisibleTo asks whether the label would show along with the card. The card itself is
        // not shown here, so isVisible would be false.
        QVERIFY(g.noDataLabel()->isVisibleTo(&g));
    }
};

QTEST_MAIN(tst_MissingModules)
#include "tst_MissingModules.moc"
