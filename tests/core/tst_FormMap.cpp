/*
 * Checks how core::form turns a field list, a session and own values into the ordered pairs a
 * request sends, or into a refusal. Rows of forms built up front go through one test that compares
 * the refusal first and the pairs afterwards. The same grammar is then checked in printed output
 * and in a builder that takes several lists in turn.
 */
#include "core/api/FormMap.h"
#include "support/FormCompare.h"

#include <QtTest>

using core::FormMap;

// An operation's form from its field list: keys in the order listed, the option and the session
// fields filled by name, own fields by key, and the refusal of the first empty required field.
class tst_FormMap : public QObject
{
    Q_OBJECT

    static QStringList texts(const FormMap &f)
    {
        // Joins each pair as key=value in stored order and keeps repeats, so one list comparison
        // catches a wrong order, a lost duplicate or a swapped value.
        QStringList out;
        for (const auto &[key, value] : f.fields())
            out << key + u'=' + value;
        return out;
    }

private Q_SLOTS:
    void fields_data()
    {
        QTest::addColumn<FormMap>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("refusal");
        // The session's fields hold different values (dev2, usr3, un7 and so on), so a value
        // filled under the wrong key shows up. The copies below blank one field each, leaving the
        // rest valid.
        const core::Session s = testsupport::distinctSession();
        core::Session noUnit = s;
        noUnit.unitId.clear();
        core::Session noVersion = s;
        noVersion.appVersion.clear();

        QTest::newRow("session fields by name, in the order listed")
            << core::form("M", "getThings", s,
                          "option deviceType deviceId userId sessionToken company_id searchText unit_id",
                          {{"searchText", "cotton"}})
            << QStringList{"option=getThings",  "deviceType=dt1", "deviceId=dev2",     "userId=usr3",
                           "sessionToken=tok4", "company_id=co6", "searchText=cotton", "unit_id=un7"}
            << QString();
        QTest::newRow("another order, the version")
            << core::form("M", "x", s, "unit_id userId option appVersion")
            << QStringList{"unit_id=un7", "userId=usr3", "option=x", "appVersion=ver5"} << QString();
        // Own values win over the session: unit_id sends 11 instead of un7, while company_id,
        // which has no own value, still comes from the session.
        QTest::newRow("an own field named like a session field sends the own value")
            << core::form("M", "x", s, "option unit_id company_id", {{"unit_id", "11"}})
            << QStringList{"option=x", "unit_id=11", "company_id=co6"} << QString();
        // One own value serves both places where the list names its key.
        QTest::newRow("an own key sent twice") << core::form("M", "x", s, "page option page", {{"page", "3"}})
                                               << QStringList{"page=3", "option=x", "page=3"} << QString();
        // The ? after a key lifts the check for emptiness; the key is still sent, with nothing
        // after the equals sign.
        QTest::newRow("an empty optional own field is sent empty")
            << core::form("M", "x", s, "option searchText? page", {{"searchText", ""}, {"page", "0"}})
            << QStringList{"option=x", "searchText=", "page=0"} << QString();
        QTest::newRow("an empty optional session field is sent empty")
            << core::form("M", "x", noUnit, "option unit_id? userId")
            << QStringList{"option=x", "unit_id=", "userId=usr3"} << QString();
        QTest::newRow("an empty required own field refuses")
            << core::form("M", "x", s, "option name userId", {{"name", ""}}) << QStringList{} << "name can't be null";
        QTest::newRow("an empty required session field refuses")
            << core::form("M", "x", noUnit, "option userId unit_id") << QStringList{} << "unit_id can't be null";
        QTest::newRow("an empty option refuses")
            << core::form("M", "", s, "option userId") << QStringList{} << "option can't be null";
        // Here a holds 1 and passes, unit_id is empty and b is empty too; the refusal names
        // unit_id because it comes first in the list.
        QTest::newRow("the first empty required field in the list refuses")
            << core::form("M", "x", noUnit, "option a unit_id b", {{"a", "1"}, {"b", ""}}) << QStringList{}
            << "unit_id can't be null";
        // The name in brackets replaces the key in the refusal text alone.
        QTest::newRow("a refusal under another name")
            << core::form("M", "x", noVersion, "option appVersion(_appVersion) unit_id") << QStringList{}
            << "_appVersion can't be null";
        QTest::newRow("a field with a refusal name sends its key")
            << core::form("M", "x", s, "option appVersion(_appVersion)") << QStringList{"option=x", "appVersion=ver5"}
            << QString();
        QTest::newRow("spaces around the keys")
            << core::form("M", "x", s, "  option   userId ") << QStringList{"option=x", "userId=usr3"} << QString();
    }
    void fields()
    {
        QFETCH(FormMap, form);
        QFETCH(QStringList, fields);
        QFETCH(QString, refusal);
        QCOMPARE(form.refusal(), refusal);
        QCOMPARE(form.ok(), refusal.isEmpty());
        // The pairs of a refused form are not compared, so the empty lists in the refusing rows
        // are placeholders.
        if (form.ok())
            QCOMPARE(texts(form), fields);
    }

    void print()
    {
        const core::Session s = testsupport::distinctSession();
        const QStringList prints = testsupport::printsOf([&s] {
            return core::form("GetThingsRequestModel  ", "getThings", s, "option sessionToken searchText?",
                              {{"searchText", "a"}});
        });
        // The name keeps its trailing blanks, and the token's value is masked while the other
        // values print in clear.
        QCOMPARE(prints,
                 QStringList{"GetThingsRequestModel     {option: getThings, sessionToken: ***, searchText: a}"});
        core::Session noToken = s;
        noToken.sessionToken.clear();
        // A refused form prints its refusal in place of the name and the fields.
        QCOMPARE(testsupport::printsOf([&noToken] { return core::form("M", "x", noToken, "option sessionToken"); }),
                 QStringList{"sessionToken can't be null"});
    }

    void appendsToABuilder()
    {
        const core::Session s = testsupport::distinctSession();
        core::FormBuilder b(QStringLiteral("M"));
        // Calls append in order. The second list does not name option, so passing x again adds no
        // second option pair.
        const FormMap f = b.fields("x", s, "option userId").add("extra", "1").fields("x", s, "unit_id").build();
        QCOMPARE(texts(f), (QStringList{"option=x", "userId=usr3", "extra=1", "unit_id=un7"}));
    }
};

QTEST_GUILESS_MAIN(tst_FormMap)
#include "tst_FormMap.moc"
