#include "shell/DashboardActivity.h"
#include "shell/MenuModels.h"
#include "shell/ShellTables.h"
#include "shell/RecordedScreen.h"

#include <QtTest>

using namespace shell;

namespace {
// A permission row that brings only a view right.
core::PermissionArrData viewRow(const QString &view)
{
    core::PermissionArrData row;
    row.viewPermission = view;
    return row;
}
} // namespace

// The tables behind the bottom bar, the drawer menu and the quick actions, and the menu's models.
class tst_ShellTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tabs_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QStringList>("tabs");
        // Only the exact text "6" gives the first set. Anything else, including an empty value and
        // "6 " with a blank, falls through to the second, so the khata is compared as it stands
        // and not trimmed.
        const QStringList warping{"HomeFragment", "OrdersFragment", "FormulaFragment", "CostingFragment"};
        const QStringList other{"HomeFragment", "FormulaFragment", "YarnStockFragment", "ExpensesFragment",
                                "Daily Costing"};
        QTest::newRow("warping unit") << "6" << warping;
        QTest::newRow("cut and saree") << "3" << other;
        QTest::newRow("never stored") << "123" << other;
        QTest::newRow("empty") << "" << other;
        QTest::newRow("6 with a blank is another type") << "6 " << other;
    }
    void tabs()
    {
        QFETCH(QString, khata);
        QTEST(DashboardActivity::tabsFor(khata), "tabs");
    }

    // The expected list is the whole menu in order, so an entry that moves fails as surely as one
    // that is missing. The parts shared by the rows are named first, and each row spells out what
    // lies between them.
    void menuEntries_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QString>("roles");
        QTest::addColumn<QString>("members");
        QTest::addColumn<QStringList>("shown");
        const QStringList head{"unit", "companyProfile"};
        const QStringList tail{"itemMaster", "yarnMaster", "shortage"};
        const QStringList end{"payments", "support", "deleteAccount", "logout"};
        // The longest menu of these rows: 2 entries at the head, 13 between, 3 masters,
        // machineMaster and 4 at the end, 23 in all.
        QTest::newRow("khata 3, all rights") << "3"
                                             << "0"
                                             << "0"
                                             << head + QStringList{"settings",   "notifications", "formulaCalculations",
                                                                   "calculator", "attendance",    "labourManagement",
                                                                   "greyStock",  "jobWork",       "jobCard",
                                                                   "sales",      "reports",       "roles",
                                                                   "addMember"} +
                tail + QStringList{"machineMaster"} + end;
        // The count in the name is 2 + 6 + 3 + 4 = 15, reached with both rights granted. This
        // khata has no machineMaster.
        QTest::newRow("warping unit: fifteen at most")
            << "6"
            << "0"
            << "0"
            << head + QStringList{"notifications", "attendance", "labourManagement", "reports", "roles", "addMember"} +
                tail + end;
        // Five entries fewer than khata 3, so 18. roles and addMember are missing because an empty
        // right does not grant, while settings, jobWork and jobCard are missing because of the
        // khata.
        QTest::newRow("default khata, no rights yet")
            << "123"
            << ""
            << ""
            << head + QStringList{"notifications",    "formulaCalculations", "calculator", "attendance",
                                  "labourManagement", "greyStock",           "sales",      "reports"} +
                tail + QStringList{"machineMaster"} + end;
        // Each right governs its own entry: the first hides roles while the second still shows
        // addMember, which leaves 14.
        QTest::newRow("roles denied, members allowed") << "6"
                                                       << "1"
                                                       << "0"
                                                       << head +
                QStringList{"notifications", "attendance", "labourManagement", "reports", "addMember"} + tail + end;
        // The right must be exactly "0" once it is in a permission row. " 0" hides here because
        // viewRow stores the text as given; blanks in a real reply are removed when it is decoded,
        // as menuDetailsReply shows.
        QTest::newRow("a right other than 0 hides")
            << "6"
            << "yes"
            << " 0" << head + QStringList{"notifications", "attendance", "labourManagement", "reports"} + tail + end;
    }
    void menuEntries()
    {
        QFETCH(QString, khata);
        QFETCH(QString, roles);
        QFETCH(QString, members);
        // Each right as one permission row brings it.
        MenuRights rights;
        rights.roles.apply({viewRow(roles)});
        rights.userMgmt.apply({viewRow(members)});
        QTEST(shownMenuIds(khata, rights), "shown");
    }

    // The names go into the label only when both are there. With either one empty the label is
    // plain "Unit", not a half-filled bracket.
    void unitLabel_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QString>("label");
        QTest::newRow("both") << "Unit A"
                              << "Warping"
                              << "Unit (Unit A - Warping)";
        QTest::newRow("no unit name") << ""
                                      << "Warping"
                                      << "Unit";
        QTest::newRow("no khata name") << "Unit A"
                                       << ""
                                       << "Unit";
    }
    void unitLabel()
    {
        QFETCH(QString, unit);
        QFETCH(QString, khata);
        // The shell:: prefix is needed: inside this class the plain name means the test slot
        // itself.
        QTEST(shell::unitLabel(unit, khata), "label");
    }

    // Every tile of the panel opens its screen with the arguments the menu gives for the same
    // screen, and the warping tile depends on the unit.
    void quickTargets_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("opened"); // the stand-in's object name: "<class>|<arguments>"
        // The one tile here whose class changes with the khata: 6 opens the warping listing
        // directly, while another unit gets the general listing with two arguments, Menu and
        // Quick.
        QTest::newRow("warping, warping unit") << "warping"
                                               << "6"
                                               << "UnitWarpingFormulaListingActivity"
                                               << "UnitWarpingFormulaListingActivity|Quick";
        QTest::newRow("warping, other unit") << "warping"
                                             << "1"
                                             << "MainListingActivity"
                                             << "MainListingActivity|Menu,Quick";
        QTest::newRow("formula is the calculators hub") << "formula"
                                                        << "1"
                                                        << "GSMCalculationActivity"
                                                        << "GSMCalculationActivity|";
        QTest::newRow("report is the labour reports") << "report"
                                                      << "1"
                                                      << "LabourReportsListActivity"
                                                      << "LabourReportsListActivity|";
        QTest::newRow("expenses") << "expenses"
                                  << "1"
                                  << "GetAllExpenses"
                                  << "GetAllExpenses|Quick";
        QTest::newRow("daily costing") << "dailyCosting"
                                       << "1"
                                       << "DailyCostingActivity"
                                       << "DailyCostingActivity|Quick";
        QTest::newRow("beam stock") << "beamStock"
                                    << "6"
                                    << "BeamStockMainActivity"
                                    << "BeamStockMainActivity|";
        QTest::newRow("item master") << "itemMaster"
                                     << "1"
                                     << "ItemMasterMainActivity"
                                     << "ItemMasterMainActivity|";
        QTest::newRow("yarn master") << "yarnMaster"
                                     << "1"
                                     << "YarnMasterMainActivity"
                                     << "YarnMasterMainActivity|";
        // The argument is Menu and not Quick, although a tile opens it: the target has to match
        // what the menu passes for this screen.
        QTest::newRow("shortage") << "shortage"
                                  << "1"
                                  << "ShortageListingActivity"
                                  << "ShortageListingActivity|Menu";
    }
    void quickTargets()
    {
        QFETCH(QString, tile);
        QFETCH(QString, khata);
        // An id that is not in the table gives null, so the pointer is checked before it is used.
        const QuickTile *t = quickTile(tile);
        QVERIFY(t);
        const ScreenTarget target = quickTarget(*t, khata);
        QTEST(target.className, "className");
        // Built through the registry with stand-ins that take the real screens' argument types.
        auto opened = [](const ScreenTarget &target) {
            addRecordedScreen(target.className);
            std::unique_ptr<QWidget> screen(buildScreen(target));
            return screen->objectName();
        };
        QTEST(opened(target), "opened");
        // Compares the built names, so a difference in arguments fails even when the class is the
        // same. A tile whose class is not in the menu finds no match and is held only to its own
        // row above. The prefix is needed here too, as a slot of this class has the same name.
        for (const MenuEntry &e : shell::menuEntries())
            if (e.target.className == target.className)
                QCOMPARE(opened(e.target), opened(target));
    }

    // operationalRows leaves out the two rows of masters, so khata 6 gives 5 here and 7 for the
    // panel as a whole. The absent list names tiles that must not appear for that khata; it is not
    // the full layout.
    void quickRows_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<int>("operationalRows");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("warping unit") << "6" << 5 << QStringList{"efficiency", "beamLoad",     "formula",
                                                                 "calculator", "dailyCosting", "books",
                                                                 "expenses",   "greyStock",    "sales"};
        QTest::newRow("other unit") << "1" << 7 << QStringList{"orders", "costing", "manageCodes", "roles"};
        QTest::newRow("never stored") << "123" << 7 << QStringList{"orders", "costing", "manageCodes", "roles"};
    }
    void quickRows()
    {
        QFETCH(QString, khata);
        QFETCH(QStringList, absent);
        const QList<QuickSection> sections = quickSections(khata);
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections[0].heading, QStringLiteral("Operational"));
        // The column is an int and QTEST compares values of one type, hence the cast.
        QTEST(int(sections[0].rows.size()), "operationalRows");
        // The masters are the same for each khata. The second row has one tile and is filled up
        // with empty ids.
        QCOMPARE(sections[1].rows,
                 (QList<QStringList>{{"yarnMaster", "machineMaster", "itemMaster"}, {"shortage", "", ""}}));
        QStringList present;
        for (const QuickSection &s : sections)
            for (const QStringList &row : s.rows) {
                // Three slots in each row, filled or not, are what lets the panel keep its tiles
                // in columns.
                QCOMPARE(row.size(), 3);
                present += row;
            }
        for (const QString &id : absent)
            QVERIFY2(!present.contains(id), qPrintable(id));
        // Empty ids are padding and are skipped. Any other id must be in the tile table, or the
        // panel would have a slot with nothing to open.
        for (const QString &id : present)
            QVERIFY2(id.isEmpty() || quickTile(id), qPrintable(id));
    }

    // An empty refusal means the form is accepted and its fields are compared as well. The last
    // name may be empty, while an empty first name or token refuses the form, and the message
    // names the key.
    void menuDetailsForm_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("complete") << "Ravi"
                                  << "Patel"
                                  << "t"
                                  << "";
        QTest::newRow("empty last name is sent") << "Ravi"
                                                 << ""
                                                 << "t"
                                                 << "";
        QTest::newRow("empty first name") << ""
                                          << "Patel"
                                          << "t"
                                          << "firstName can't be null";
        QTest::newRow("empty token") << "Ravi"
                                     << "Patel"
                                     << ""
                                     << "sessionToken can't be null";
    }
    void menuDetailsForm()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QString, token);
        QFETCH(QString, refusal);
        // The session is filled by position: device type, device id, user id, token, app version,
        // company and unit. The app version, "9.9", does not appear among the expected fields
        // because this form does not send it.
        GetMenuDetailsRequestModel m{{"4", "dev", "77", token, "9.9", "12", "5"}, firstName, lastName};
        const core::FormMap form = m.getMapData();
        QCOMPARE(form.refusal(), refusal);
        // For a refused form the message is the whole result; its fields are not looked at.
        if (!refusal.isEmpty())
            return;
        // A list of pairs and not a map, so the order counts too: the names stand between
        // company_id and unit_id.
        QCOMPARE(form.fields(),
                 (QList<QPair<QString, QString>>{{"option", "getMenuDetails"},
                                                 {"deviceType", "4"},
                                                 {"deviceId", "dev"},
                                                 {"userId", "77"},
                                                 {"sessionToken", token},
                                                 {"company_id", "12"},
                                                 {"firstName", firstName},
                                                 {"lastName", lastName},
                                                 {"unit_id", "5"}}));
    }

    // Decodes one reply with three kinds of row: complete, with blanks and an empty picture, and
    // with most keys missing. Its permission lists cover a list of two rows and an explicit null.
    void menuDetailsReply()
    {
        GetMenuDetailsResponseModel m;
        const QJsonArray rows{
            QJsonObject{{"firstName", "A"}, {"lastName", "B"}, {"profilePic", "p/1.png"}, {"role_name", "Owner"}},
            QJsonObject{{"firstName", " Ravi "}, {"lastName", "Patel"}, {"profilePic", ""}, {"role_name", "Manager"}},
            QJsonObject{{"firstName", "C"}}};
        m.fromMap({{"status", 1},
                   {"serverUrl", "http://s/"},
                   {"arrData", rows},
                   {"arrPermissionsRoles",
                    QJsonArray{QJsonObject{{"view_permission", "1"}}, QJsonObject{{"view_permission", " 0 "}}}},
                   {"arrPermissionsUserMgmt", QJsonValue::Null}});
        QCOMPARE(m.status, 1);
        QCOMPARE(m.rows.size(), 3);
        QCOMPARE(m.rows[0].profilePic, QStringLiteral("http://s/p/1.png"));
        QCOMPARE(m.rows[1].firstName, QStringLiteral("Ravi"));
        QCOMPARE(m.rows[1].profilePic, QStringLiteral("http://s/")); // present but empty: the address alone
        QCOMPARE(m.rows[2].profilePic, QString());                   // absent: no picture
        // The last row wins; a missing list keeps the right held.
        MenuRights rights;
        // Granted beforehand so that the null list has something to leave alone; starting from an
        // empty right, a lost grant would not be noticed.
        rights.userMgmt.apply({viewRow("0")});
        // The two rows carry "1" and then " 0 ". Trimmed, the second is "0" and overrides the
        // first, so the right ends up granted.
        rights.roles.apply(m.rolesPermissions);
        rights.userMgmt.apply(m.userMgmtPermissions);
        QVERIFY(rights.allows(Right::Roles));
        QVERIFY(rights.allows(Right::UserMgmt));
        QVERIFY(m.userMgmtPermissions.isEmpty());
        // A key the reply does not bring leaves its field empty and is no error.
        QCOMPARE(m.jobFeederRowsDefault, QString());

        // A null list is read as empty, but a text where a list belongs is a broken reply and
        // throws, so it cannot pass for missing rights.
        GetMenuDetailsResponseModel bad;
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError,
                                 bad.fromMap(QJsonObject{{"status", 1}, {"arrPermissionsRoles", "none"}}));
    }

    void deleteAccountForm()
    {
        DeleteAccountRequestModel m;
        // By position again, and here the fifth value, the app version, is sent. The expected list
        // starts with the user id, unlike the menu-details form, where the device type comes
        // first.
        m.session = {"4", "dev", "77", "tok", "2.0.1", "12", "5"};
        QCOMPARE(m.getMap().fields(),
                 (QList<QPair<QString, QString>>{{"option", "deleteAccount"},
                                                 {"userId", "77"},
                                                 {"deviceType", "4"},
                                                 {"deviceId", "dev"},
                                                 {"sessionToken", "tok"},
                                                 {"appVersion", "2.0.1"},
                                                 {"company_id", "12"},
                                                 {"unit_id", "5"}}));
        // The map is built from the model's current values on each call, so emptying the token of
        // the same model is enough to turn the accepted form into a refused one.
        m.session.sessionToken.clear();
        QCOMPARE(m.getMap().refusal(), QStringLiteral("sessionToken can't be null"));
    }
};

QTEST_MAIN(tst_ShellTables)
#include "tst_ShellTables.moc"
