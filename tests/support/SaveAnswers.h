#pragma once

#include "support/AppFixture.h"
#include "support/FakeService.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

#include "core/nav/Navigator.h"
#include "core/ui/pages/LoaderController.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>
#include <functional>

namespace testsupport {

// The answers a form's save must get through: status 0 shows the message and keeps the form and
// its save; status 2 ends the session; offline sends nothing and opens the no-internet dialog.
// The table's columns: status (-1: offline) and the screen then on top.
inline void saveAnswersTable()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("top");
    QTest::newRow("status 0") << 0 << "ShowInformation";
    QTest::newRow("status 2") << 2 << "placeholder:Login";
    QTest::newRow("offline") << -1 << "NoInternetConformationDialog";
}

// One row of saveAnswersTable() for the form saved by `option` (its button "save"):
// `openAndFill` pushes the form (its pop values collected in `closedWith`), types a valid entry
// and returns the form.
inline void checkSaveAnswer(AppFixture &f, const FormDriver &d, const QString &option,
                            const std::function<QWidget *()> &openAndFill, const QList<QVariant> &closedWith)
{
    QFETCH(int, status);
    QFETCH(QString, top);
    f.fake().clearScripts();
    f.fake().reply("users", option, {{"status", status < 0 ? 1 : status}, {"message", "Name already used"}});
    const QPointer<QWidget> form = openAndFill();
    f.env().setOnline(status >= 0);
    d.click("save");
    QVERIFY(f.waitForTop(top));
    QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    QCOMPARE(f.fake().count(option), status >= 0 ? 1 : 0);
    if (status == 2) {
        QCOMPARE(f.routeNames(), QStringList{"placeholder:Login"});
        QVERIFY(!closedWith.contains(QVariant(true))); // removed, not saved
        return;
    }
    if (status == 0)
        QCOMPARE(f.nav()->findChild<QLabel *>("informationMessage")->text(), QString("Name already used"));
    f.env().setOnline(true);
    f.nav()->close(f.nav()->top());
    QTRY_COMPARE(f.nav()->top(), form.data());
    QVERIFY(closedWith.isEmpty());
    d.click("save");
    QVERIFY(f.fake().waitForRequest(option, status >= 0 ? 2 : 1));
}

} // namespace testsupport
