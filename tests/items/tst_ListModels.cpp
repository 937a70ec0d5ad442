/*
 * Checks the request and reply models of the item, machine and shortage lists as plain values,
 * without a service or widgets. On the request side, form() fills a model and the resulting map is
 * compared pair by pair, in order, or by its refusal text. On the reply side, hand-made JSON goes
 * through fromMap() and the fields are compared, including number-to-text conversion, trimming and
 * missing keys. A reply whose row list has the wrong type must throw.
 */
#include "ItemSamples.h"
#include "core/api/JsonReaders.h"
#include "items/ListModels.h"

#include <QJsonArray>
#include <QtTest>

using namespace items;

namespace {

// The form of request model M for the sample session and `id` (its search text or the id it
// names, by `field`).
template <class M>
core::FormMap form(QString M::*field, const QString &id)
{
    // Only the session and one field are set, so whatever else appears in the map, such as
    // item_belongs_to=1, comes from the model itself.
    M m;
    m.session = sampleSession();
    // The pointer to member lets one template fill searchText, itemId, machineId or shortageId,
    // whichever the model has.
    m.*field = id;
    return m.getMapData();
}

} // namespace

class tst_ListModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each list and delete operation sends its keys in its own order; the search text may be
    // empty, an id may not.
    void forms_data()
    {
        // A row holds either the expected "key=value" pairs with an empty refusal, or a refusal
        // with an empty list. The maps are built here, while the table is filled, and forms() just
        // compares them.
        QTest::addColumn<core::FormMap>("map");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("refusal");

        // An empty search text is still sent, as "searchText="; the key must not be left out.
        QTest::newRow("getItemNames") << form(&GetItemNamesListingRequestModel::searchText, QString())
                                      << QStringList{"option=getItemNames", "deviceType=4",      "deviceId=dev-1",
                                                     "userId=42",           "sessionToken=tok",  "company_id=5",
                                                     "searchText=",         "item_belongs_to=1", "unit_id=9"}
                                      << QString();
        QTest::newRow("deleteItem") << form(&DeleteItemNameRequestModel::itemId, QStringLiteral("7"))
                                    << QStringList{"option=deleteItem", "deviceType=4",     "deviceId=dev-1",
                                                   "userId=42",         "sessionToken=tok", "appVersion=1.0.0",
                                                   "company_id=5",      "itemId=7",         "unit_id=9"}
                                    << QString();
        // A missing id yields a map that carries a refusal instead of an exception. The empty pair
        // list is a placeholder that forms() does not compare.
        QTest::newRow("deleteItem without id")
            << form(&DeleteItemNameRequestModel::itemId, QString()) << QStringList{} << "itemId can't be null";
        // The position of appVersion differs between operations: here it follows company_id, in
        // the delete requests it precedes it, and getItemNames and getShortage do not send it.
        QTest::newRow("getMachines") << form(&GetMachineListingRequestModel::searchText, QStringLiteral("L 1"))
                                     << QStringList{"option=getMachines", "deviceType=4",     "deviceId=dev-1",
                                                    "userId=42",          "sessionToken=tok", "company_id=5",
                                                    "appVersion=1.0.0",   "searchText=L 1",   "unit_id=9"}
                                     << QString();
        QTest::newRow("deleteMachine")
            << form(&DeleteMachineRequestModel::machineId, QStringLiteral("11"))
            << QStringList{"option=deleteMachine", "deviceType=4", "deviceId=dev-1", "userId=42", "sessionToken=tok",
                           "appVersion=1.0.0",     "company_id=5", "machine_id=11",  "unit_id=9"}
            << QString();
        // The refusal names the key as it is sent, machine_id, and not the member machineId.
        QTest::newRow("deleteMachine without id")
            << form(&DeleteMachineRequestModel::machineId, QString()) << QStringList{} << "machine_id can't be null";
        // This operation puts userId directly after option, ahead of the device keys, unlike the
        // others in this table.
        QTest::newRow("getMachineMeterProductionData")
            << form(&GetMachineMeterProdDataRequestModel::machineId, QStringLiteral("11"))
            << QStringList{"option=getMachineMeterProductionData",
                           "userId=42",
                           "deviceType=4",
                           "deviceId=dev-1",
                           "sessionToken=tok",
                           "company_id=5",
                           "appVersion=1.0.0",
                           "machine_id=11",
                           "unit_id=9"}
            << QString();
        QTest::newRow("getMachineMeterProductionData without id")
            << form(&GetMachineMeterProdDataRequestModel::machineId, QString()) << QStringList{}
            << "machine_id can't be null";
        // A search text of one blank is sent as it is; the model does not trim it.
        QTest::newRow("getShortage") << form(&GetShortageRequestModel::searchText, QStringLiteral(" "))
                                     << QStringList{"option=getShortage", "deviceType=4", "deviceId=dev-1", "userId=42",
                                                    "sessionToken=tok",   "company_id=5", "searchText= ",   "unit_id=9"}
                                     << QString();
        QTest::newRow("deleteShortage")
            << form(&DeleteShortageRequestModel::shortageId, QStringLiteral("3"))
            << QStringList{"option=deleteShortage", "deviceType=4", "deviceId=dev-1", "userId=42", "sessionToken=tok",
                           "appVersion=1.0.0",      "company_id=5", "shortageId=3",   "unit_id=9"}
            << QString();
        QTest::newRow("deleteShortage without id")
            << form(&DeleteShortageRequestModel::shortageId, QString()) << QStringList{} << "shortageId can't be null";
    }

    void forms()
    {
        QFETCH(core::FormMap, map);
        QFETCH(QStringList, expected);
        QFETCH(QString, refusal);
        QCOMPARE(map.refusal(), refusal);
        // The refusal is compared for every row, the pairs only when none is expected, because a
        // refused map has no order worth checking.
        if (refusal.isEmpty())
            QCOMPARE(pairs(map), expected);
    }

    // The list replies read their rows from "arrData" in order, with the envelope around them.
    void listReplies()
    {
        const QJsonObject permission{
            {"add_permission", "0"}, {"edit_permission", "1"}, {"delete_permission", "0"}, {"view_permission", "0"}};
        // Wraps rows in the envelope that the three replies share. The message says "No Data
        // Found" even though rows are present, which shows that it is passed on without regard to
        // them.
        const auto reply = [&permission](const QJsonArray &rows) {
            return QJsonObject{{"status", 1},
                               {"message", "No Data Found"},
                               {"arrData", rows},
                               {"arrPermissions", QJsonArray{permission}}};
        };

        // Machine ids arrive as a number or as text and both end up as text. Names are trimmed at
        // the ends only, so " L 1 " becomes "L 1". The second row has no name; it is kept with an
        // empty one instead of being dropped.
        GetMachinesListingResponseModel machines;
        machines.fromMap(
            reply({QJsonObject{{"machine_id", 11}, {"name", " L 1 "}}, QJsonObject{{"machine_id", "12"}}}));
        QCOMPARE(machines.status, 1);
        QCOMPARE(machines.message, QStringLiteral("No Data Found"));
        QCOMPARE(machines.rows.size(), 2);
        QCOMPARE(machines.rows.at(0).machineId, QStringLiteral("11"));
        QCOMPARE(machines.rows.at(0).name, QStringLiteral("L 1"));
        QCOMPARE(machines.rows.at(1).machineId, QStringLiteral("12"));
        QCOMPARE(machines.rows.at(1).name, QString());
        QCOMPARE(machines.arrPermissions.size(), 1);
        // A permission of "1" means denied, so edit_permission "1" makes canEdit() false.
        QVERIFY(!machines.arrPermissions.at(0).canEdit());

        GetShortageResponseModel shortages;
        // A name sent as a JSON number becomes text without gaining or losing digits: 1.05 reads
        // "1.05".
        shortages.fromMap(reply({QJsonObject{{"shortageId", "3"}, {"name", 1.05}}}));
        QCOMPARE(shortages.rows.size(), 1);
        QCOMPARE(shortages.rows.at(0).shortageId, QStringLiteral("3"));
        QCOMPARE(shortages.rows.at(0).name, QStringLiteral("1.05"));

        // One pick is text and the other a number, and both count: 40 + 20.5 = 60.5, which
        // totalPick() gives as "61".
        QJsonObject items =
            reply({QJsonObject{{"itemId", "7"},
                               {"item_name", "Georgette"},
                               {"weftData", QJsonArray{QJsonObject{{"pick", "40"}}, QJsonObject{{"pick", 20.5}}}}}});
        // These two keys stand beside arrData in the envelope, so they belong to the reply as a
        // whole and not to a row.
        items.insert("strItemNotAvailableInBhidan", "Not in beam load");
        items.insert("perPickExpenseTillNow", 0.12);
        GetItemNamesListingResponseModel names;
        names.fromMap(items);
        QCOMPARE(names.status, 1);
        QCOMPARE(names.rows.size(), 1);
        QCOMPARE(names.rows.at(0).itemName, QStringLiteral("Georgette"));
        QCOMPARE(names.rows.at(0).totalPick(), QStringLiteral("61"));
        QCOMPARE(names.strItemNotAvailableInBhidan, QStringLiteral("Not in beam load"));
        QCOMPARE(names.perPickExpenseTillNow, QStringLiteral("0.12"));
        QCOMPARE(names.arrPermissions.size(), 1);
    }

    // A row list of the wrong kind is the reply's decode failure, not an empty list.
    void rowsThatAreNoListFail()
    {
        GetItemNamesListingResponseModel names;
        // The fault lies one level down: arrData is a proper array, but the row's weftData is
        // text. A single bad row makes the whole reply fail.
        const QJsonObject weftNotAList{{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"weftData", "40"}}}}};
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError, names.fromMap(weftNotAList));
        GetShortageResponseModel shortages;
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError,
                                 shortages.fromMap(QJsonObject{{"status", 1}, {"arrData", "none"}}));
    }
};

// The tests only build and decode values, so no application object or event loop is created.
QTEST_APPLESS_MAIN(tst_ListModels)
#include "tst_ListModels.moc"
