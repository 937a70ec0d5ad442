#include "support/ScreenFixture.h"

#include "beamStock/BeamLoadDetailsActivity.h"
#include "core/app/Durations.h"
#include "core/ui/pages/LoaderController.h"
#include "labour/AttendanceListActivity.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>

using testsupport::FakeReply;

// Pages that stay open after their save: a burst of Enter, or Enter held down, that goes on
// after the save's reply and its message saves once; once the key has rested, Enter saves again.
class tst_SaveKeyBursts : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    int m_doubleClick = 0;

    enum Page { BeamLoadDetails, Attendance };

    static QJsonObject beamDetails()
    {
        QJsonArray rows;
        for (int d = 1; d <= 2; ++d)
            rows.append(QJsonObject{{"date", QStringLiteral("2024-03-0%1").arg(d)},
                                    {"production", "1000"},
                                    {"totalProd", "1000"},
                                    {"average", "1000"},
                                    {"noOfDaysRequired", "3"},
                                    {"shortage", "0"},
                                    {"endDate", "2024-03-10"}});
        return QJsonObject{
            {"status", 1},
            {"strBeamLoadBhidanMsg", "Bhiran done?"},
            {"strBhidanLabel", "Bhiran Done"},
            {"strRevertLabel", "Revert"},
            {"strBeamLoadBhidanRevertMsg", "Revert it?"},
            {"arrData", rows},
            {"arrBeamLoadData",
             QJsonArray{QJsonObject{{"machine_name", "M-1"}, {"date", "2024-03-05"}, {"meter_production", "1000"}}}},
            {"arrPermissions", QJsonArray{ScreenFixture::rights("0", "0", "0", "0")}}};
    }

    // Opens the page, waits for its first reply, and answers its save; the save's operation.
    QString open(Page page)
    {
        if (page == BeamLoadDetails) {
            f.fake->reply("users", "getBeamLoadListingForBhidan", beamDetails());
            f.fake->reply("users", "saveBhidanData",
                          QJsonObject{{"status", 1}, {"message", "Saved"}, {"bhidan_date", "2024-05-12 10:30:00"}});
            beamStock::GetBeamLoadArrData row;
            row.machine = "M-1";
            row.itemName = "Silk";
            row.beamLoadId = "3";
            row.beamId = "1";
            row.bhidan = "1";
            row.itemId = "8";
            row.machineId = "4";
            f.nav->push(new beamStock::BeamLoadDetailsActivity(row));
            if (!f.fake->waitForRequest("getBeamLoadListingForBhidan"))
                return {};
            return QStringLiteral("saveBhidanData");
        }
        f.fake->reply(
            "users", "getAllLabors",
            ScreenFixture::listReply(
                {QJsonObject{
                    {"labourId", "31"}, {"full_name", "Ramesh"}, {"attendance_value", "1"}, {"attendance", "1"}}},
                {ScreenFixture::rights("0", "0", "0", "0")}));
        f.fake->reply("users", "markAttendance", QJsonObject{{"status", 1}, {"message", "ok"}});
        auto *screen = new labour::AttendanceListActivity;
        f.nav->push(screen);
        if (!f.fake->waitForRequest("getAllLabors"))
            return {};
        return QStringLiteral("markAttendance");
    }

    // Where the keyboard's keys go: the focused control, else the page on top.
    QWidget *keyTarget() const
    {
        QWidget *focus = f.nav->window()->focusWidget();
        return focus ? focus : f.nav->window();
    }
    void key(QEvent::Type type, bool autoRepeat = false)
    {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), autoRepeat);
        QApplication::sendEvent(keyTarget(), &event);
    }
    // Time for what a key brought on (a dialog, a request and its reply) before the next key.
    void settle()
    {
        f.settle(40);
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.start("1"));
        m_doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    }
    void cleanup()
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_doubleClick);
        f.stop();
    }

    void tenEntersSaveOnce_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("held");
        QTest::newRow("beam load details: ten presses") << int(BeamLoadDetails) << false;
        QTest::newRow("beam load details: held down") << int(BeamLoadDetails) << true;
        QTest::newRow("attendance: ten presses") << int(Attendance) << false;
        QTest::newRow("attendance: held down") << int(Attendance) << true;
    }
    void tenEntersSaveOnce()
    {
        QFETCH(int, page);
        QFETCH(bool, held);
        const QString save = open(Page(page));
        QVERIFY(!save.isEmpty());
        settle();
        // However slowly this machine answers, the presses stay within one double-click time of
        // each other: one burst of the key.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(3'600'000);
        if (held) {
            key(QEvent::KeyPress);
            settle();
            for (int i = 0; i < 9; ++i) {
                key(QEvent::KeyPress, true);
                settle();
            }
            key(QEvent::KeyRelease);
        } else {
            for (int i = 0; i < 10; ++i) {
                key(QEvent::KeyPress);
                key(QEvent::KeyRelease);
                settle();
            }
        }
        QVERIFY(f.fake->waitForRequest(save));
        QVERIFY(f.fake->staysAt(save, 1));
        // The key rests, the message is read and closed: Enter saves again.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_doubleClick);
        QTest::qWait(core::Durations::ms(m_doubleClick) + 20);
        while (f.nav->top() && f.nav->top()->objectName() == QLatin1String("ShowInformation")) {
            f.nav->pop();
            settle();
        }
        for (int presses = page == BeamLoadDetails ? 2 : 1; presses > 0; --presses) {
            QTest::qWait(core::Durations::ms(m_doubleClick) + 20);
            key(QEvent::KeyPress);
            key(QEvent::KeyRelease);
            settle();
        }
        QVERIFY(f.fake->waitForRequest(save, 2));
    }
};

QTEST_MAIN(tst_SaveKeyBursts)
#include "tst_SaveKeyBursts.moc"
