/*
 * Shows a picker screen on a navigator and checks which of its parts appear when a list reply
 * carries permission rows. A small test screen wraps the picker frame and loads names from the
 * loopback service, either as a whole list or as a page, under the rights rule it was built with.
 * One test goes through the service, the other hands the rows to the frame directly; both then
 * look up the row and message widgets by name. The service has to be running and its address set
 * before a screen loads.
 */
#include "core/api/Constant.h"
#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/lists/PagedList.h"
#include "core/ui/lists/PickerScreen.h"
#include "support/FakeService.h"
#include "support/ShownRows.h"
#include "support/TestEnv.h"

#include <QJsonArray>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

struct NameRow
{
    QString name;
    static NameRow fromMap(const QJsonObject &o) { return core::readTextRow<NameRow>(o, {{"name", &NameRow::name}}); }
};
// A named array, because a string literal cannot be a template argument.
inline constexpr char kNamesReply[] = "NamesResponseModel";
using NamesReply = core::NamedRowsResponse<NameRow, kNamesReply>;

// A screen holding one picker frame with `rule`, whose whole list is one request.
class NamesPicker : public QWidget
{
public:
    explicit NamesPicker(const core::RightsRule &rule)
        : m_list(1000)
    {
        setObjectName(QStringLiteral("NamesPicker"));
        core::ui::PickerScreen::Options options;
        options.title = QStringLiteral("Choose Name");
        options.rights = rule;
        auto *column = new QVBoxLayout(this);
        frame = new core::ui::PickerScreen(options, this);
        frame->setPermissionMessage(QStringLiteral("You have no permission"));
        column->addWidget(frame);
    }
    // Both ways send the same form and show the same member as the row's text. The page request is
    // also given what reload() returns for an empty search text, so the two differ only in how the
    // list is asked for.
    void load(bool whole)
    {
        const core::FormMap form = core::buildForm(QStringLiteral("GetNamesRequestModel"),
                                                   {{QStringLiteral("option"), QStringLiteral("getNames")}});
        if (whole)
            frame->requestList<NamesReply, NameRow>(this, m_list, form, QString(), false, &NameRow::name);
        else
            frame->requestPage<NamesReply, NameRow>(this, m_list, m_list.reload(QString()), form, false,
                                                    &NameRow::name);
    }
    // Public so that the tests can apply a list to it and read what it shows. It is built with
    // this screen as its parent and is not deleted here.
    core::ui::PickerScreen *frame = nullptr;

private:
    // A member and not a local of load(), since the reply comes after load() has returned.
    core::ui::PagedList<NameRow> m_list;
};

// Add, edit and delete are granted in each row and only viewing varies, "0" granting and "1"
// denying. Whether edit is shown therefore tells if the rights were read at all.
QJsonObject permissionRow(const QString &view)
{
    return QJsonObject{
        {"add_permission", "0"}, {"edit_permission", "0"}, {"delete_permission", "0"}, {"view_permission", view}};
}

} // namespace

// The picker frame against the loopback service: what a list reply's permission rows change,
// by the list's rule.
class tst_PickerScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestEnv> env;
    std::unique_ptr<testsupport::FakeService> fake;
    std::unique_ptr<QWidget> window;
    // Set anew by init() for each run and of no use once cleanup() has reset the window it is
    // built on.
    core::Navigator *nav = nullptr;

    // Looks among the child widgets first and then inside the list rows. A widget that does not
    // exist counts as not shown, so a false result does not tell the two apart. isVisibleTo() asks
    // about the state within the screen, so it does not matter whether the window itself is
    // visible.
    bool shown(QWidget *screen, const QString &name) const
    {
        auto *w = screen->findChild<QWidget *>(name);
        if (!w)
            w = testsupport::rowChild<QWidget>(screen, name);
        return w && w->isVisibleTo(screen);
    }

private Q_SLOTS:
    // Runs before each test and each table row. The service is started before its address is
    // handed on, because the requests are sent to that address.
    void init()
    {
        env = std::make_unique<testsupport::TestEnv>();
        fake = std::make_unique<testsupport::FakeService>();
        QVERIFY(fake->start());
        core::Constant::setBaseUrlForTests(fake->baseUrl());
        core::AppPreferences::setUserId(QStringLiteral("42"));
        core::AppPreferences::setSessionToken(QStringLiteral("tok"));
        core::AppPreferences::setCompanyId(QStringLiteral("5"));
        core::AppPreferences::setUnitId(QStringLiteral("9"));
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        nav = new core::Navigator(window.get());
        nav->resize(800, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // The widgets go first, while the service and the environment they may use still exist.
    void cleanup()
    {
        window.reset();
        // Objects waiting for deleteLater() are deleted here; otherwise they would outlive the
        // service and the environment reset below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fake.reset();
        env.reset();
        // This object is shared by the whole process, so a loader left over from one test would
        // carry into the next.
        core::ui::LoaderController::instance().reset();
    }

    // A list read without rights shows its rows and never the permission message, whatever
    // permission rows its reply carries; a list that reads them shows the message when viewing is
    // denied, and its rows only when it is granted.
    void permissionRowsCountOnlyWhereTheListReadsThem_data()
    {
        // In each row exactly one of rows and message is expected, and only a list that reads
        // rights and is denied viewing gets the message.
        QTest::addColumn<bool>("withRights");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("whole"); // one whole-list request, or a page
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("message");
        QTest::newRow("without rights, viewing denied") << false << "1" << true << true << false;
        QTest::newRow("without rights, viewing denied, a page") << false << "1" << false << true << false;
        QTest::newRow("without rights, viewing granted") << false << "0" << true << true << false;
        QTest::newRow("with rights, viewing denied") << true << "1" << true << false << true;
        QTest::newRow("with rights, viewing granted") << true << "0" << false << true << false;
    }
    void permissionRowsCountOnlyWhereTheListReadsThem()
    {
        QFETCH(bool, withRights);
        QFETCH(QString, view);
        QFETCH(bool, whole);
        QFETCH(bool, rows);
        QFETCH(bool, message);
        fake->reply("users", "getNames",
                    {{"status", 1},
                     {"message", "No Data Found"},
                     {"arrData", QJsonArray{QJsonObject{{"name", "Cutting"}}, QJsonObject{{"name", "Stitching"}}}},
                     {"arrPermissions", QJsonArray{permissionRow(view)}}});
        auto *picker = new NamesPicker(withRights ? core::RightsRule{} : core::kWithoutRights);
        nav->push(picker);
        picker->load(whole);
        QVERIFY(fake->waitForRequest("getNames"));
        // Waits for the widget that should appear. Waiting for the other to be absent would
        // succeed before the reply had come; once this one is there, the remaining checks can be
        // made at once.
        QTRY_VERIFY(rows ? shown(picker, "row_1") : shown(picker, "permissionText"));
        QCOMPARE(shown(picker, "row_0"), rows);
        QCOMPARE(shown(picker, "permissionText"), message);
        // Edit is granted in each reply, so it is shown exactly when the list reads its rights.
        QCOMPARE(picker->frame->shown().edit, withRights);
    }

    // The same for a reply the screen hands over itself.
    void appliedListsReadRightsByTheirRule()
    {
        auto *picker = new NamesPicker(core::kWithoutRights);
        nav->push(picker);
        // The row denies viewing. No request is involved, so the result is checked straight away.
        picker->frame->applyList({"Cutting"}, {core::PermissionArrData::fromMap(permissionRow("1"))}, QString());
        QVERIFY(shown(picker, "row_0"));
        QVERIFY(!shown(picker, "permissionText"));
        // The denying row is not merely ignored for display: the frame's rights still count as not
        // known.
        QVERIFY(!picker->frame->rights().known);
    }
};

QTEST_MAIN(tst_PickerScreen)
#include "tst_PickerScreen.moc"
