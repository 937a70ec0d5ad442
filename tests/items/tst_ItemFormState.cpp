/*
 * Checks the item form's state class by calling it directly, with no window or service. Small
 * builders supply a loaded item with three stored rows or a new item ready to save; each test
 * changes one of these, or an empty state, and compares what comes out. The central path runs from
 * loading details, through adding, removing and editing weft rows, to the JSON built for saving.
 * Stored rows matter throughout, because their ids decide whether a save updates, reuses or
 * deletes a record. The remaining tests cover feeder numbering, the calculated totals, the checks
 * before a save and the texts that select kind and mode.
 */
#include "items/ItemArithmetic.h"
#include "items/ItemFormState.h"

#include <QtTest>

using namespace items;

namespace {

// Only the id, feeder and pick vary, so every row carries the same dcv and weight whatever its
// pick. Those two figures fit a pick of 60 with a shortage factor of 1.05: weight 0.0525 times
// rate 180 gives 9.45. For picks of 40 and 20 they differ from a fresh calculation, which lets the
// JSON tests tell stored figures from recalculated ones.
GetItemDetailsArrDataSet storedRow(const QString &id, const QString &feeder, const QString &pick)
{
    GetItemDetailsArrDataSet r;
    r.itemWeftDataId = id;
    r.yarnId = QStringLiteral("7");
    r.yarnName = QStringLiteral("Viscose 150");
    r.feeder = feeder;
    r.pick = pick;
    r.denier = QStringLiteral("150");
    r.width = QStringLiteral("50");
    r.shortage = QStringLiteral("3");
    r.rate = QStringLiteral("180");
    r.dcv = QStringLiteral("9.45000000");
    r.weight = QStringLiteral("0.05250000");
    return r;
}

GetItemDetailsArrData sampleDetails()
{
    GetItemDetailsArrData item;
    item.itemName = QStringLiteral("Georgette 60");
    item.ends = QStringLiteral("4000");
    item.cut = QStringLiteral("6");
    // The shortage name is itself the factor used in the weight calculation, while the field below
    // holds its id. The tests expect 1.05 in shortageName and 3 in shortageId after loading.
    item.shortageName = QStringLiteral("1.05");
    item.shortage = QStringLiteral("3");
    item.yarnName = QStringLiteral("Polyester 75");
    item.denier = QStringLiteral("75");
    item.warpingCharges = QStringLiteral("5");
    item.yarnId = QStringLiteral("11");
    item.rate = QStringLiteral("250");
    item.itemPrefix = QStringLiteral("GT");
    return item;
}

// An item being edited whose three stored rows have been loaded.
ItemFormState editedItem(const QString &khata = QString())
{
    ItemFormState s;
    s.mode = FormMode::Edit;
    // Must be set before the details are filled in, because the fill looks at the khata to decide
    // whether to take the item's cut.
    s.khataId = khata;
    s.fillFromDetails({sampleDetails()},
                      {storedRow(QStringLiteral("101"), QStringLiteral("1"), QStringLiteral("60")),
                       storedRow(QStringLiteral("102"), QStringLiteral("2"), QStringLiteral("40")),
                       storedRow(QStringLiteral("103"), QStringLiteral("3"), QStringLiteral("20"))});
    return s;
}

// A new item with every field a save needs.
ItemFormState completeItem()
{
    ItemFormState s;
    s.itemName = QStringLiteral("Georgette 60");
    s.ends = QStringLiteral("4000");
    s.setShortage(QStringLiteral("1.05"), QStringLiteral("3"));
    s.warpingCharges = QStringLiteral("5");
    s.itemPrefix = QStringLiteral("GT");
    // Adds the first weft row; the state starts without one, so indexing row 0 before this call
    // would be out of range. The row gets no yarn, which the save check accepts, as the "complete"
    // case shows.
    s.addMoreFunction();
    s.weftRows[0].pick = QStringLiteral("60");
    s.weftRows[0].width = QStringLiteral("50");
    return s;
}

// Collects the texts in row order, so a single list comparison checks the number of rows, their
// order and their values.
QStringList picks(const ItemFormState &s)
{
    QStringList out;
    for (const WeftRow &r : s.weftRows)
        out.append(r.pick);
    return out;
}

QStringList feeders(const ItemFormState &s)
{
    QStringList out;
    for (const WeftRow &r : s.weftRows)
        out.append(r.feeder);
    return out;
}

// Joins the fields in the order reported, so the expected texts fix the order as well as the
// content. A field without a name of its own becomes "other", so an unexpected one makes the
// comparison fail instead of vanishing.
QString fieldNames(const QList<ItemField> &fields)
{
    QStringList names;
    for (ItemField f : fields) {
        switch (f) {
        case ItemField::Name:
            names << QStringLiteral("name");
            break;
        case ItemField::Ends:
            names << QStringLiteral("ends");
            break;
        case ItemField::Denier:
            names << QStringLiteral("denier");
            break;
        case ItemField::WarpingCharges:
            names << QStringLiteral("warping");
            break;
        case ItemField::Cut:
            names << QStringLiteral("cut");
            break;
        case ItemField::Prefix:
            names << QStringLiteral("prefix");
            break;
        default:
            names << QStringLiteral("other");
            break;
        }
    }
    return names.join(u',');
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. There are no member fields, so every test builds its own state and none
// depends on another having run.
class tst_ItemFormState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nextFeeder_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("next");
        QTest::newRow("number") << "1"
                                << "2";
        QTest::newRow("carry") << "99"
                               << "100";
        // Letters in front of the digits are accepted but not carried over: F3 gives 4, not F4.
        // When the text doesn't end in a plain whole number, as with 2.5, 3A or AB, the next
        // feeder repeats it unchanged.
        QTest::newRow("letters before the number dropped") << "F3"
                                                           << "4";
        QTest::newRow("leading zeros") << "007"
                                       << "8";
        QTest::newRow("decimal repeated") << "2.5"
                                          << "2.5";
        QTest::newRow("text after the number repeated") << "3A"
                                                        << "3A";
        QTest::newRow("no digit repeated") << "AB"
                                           << "AB";
        QTest::newRow("empty repeated") << ""
                                        << "";
        // This is the highest value an unsigned 64-bit integer can hold. Adding one would wrap
        // round to 0, so the text is repeated instead. The next case has a number that doesn't fit
        // in 64 bits at all and is treated the same way.
        QTest::newRow("largest number repeated") << "18446744073709551615"
                                                 << "18446744073709551615";
        QTest::newRow("too long repeated") << "99999999999999999999"
                                           << "99999999999999999999";
    }
    void nextFeeder()
    {
        QFETCH(QString, last);
        QTEST(ItemArithmetic::nextFeeder(last), "next");
    }

    void addMoreNumbersFeeders()
    {
        ItemFormState s;
        s.addMoreFunction();
        // With no earlier row to count from, numbering starts at 1. Later rows take the number
        // after the last row's feeder, so three more calls give 2, 3 and 4.
        QCOMPARE(feeders(s), QStringList({"1"}));
        for (int i = 0; i < 3; ++i)
            s.addMoreFunction();
        QCOMPARE(feeders(s), QStringList({"1", "2", "3", "4"}));
        QVERIFY(s.weftRows.constLast().pick.isEmpty());
        QVERIFY(!s.weftRows.constLast().stored);

        // Numbering follows the last row's current text, not the row count: the fifth row gets 8
        // after F7, where counting rows would have given 5.
        s.weftRows.last().feeder = QStringLiteral("F7");
        s.addMoreFunction();
        QCOMPARE(s.weftRows.constLast().feeder, QStringLiteral("8"));
    }

    void removeLastKeepsOtherRows()
    {
        ItemFormState s = completeItem();
        s.addMoreFunction();
        s.weftRows[1].pick = QStringLiteral("40");
        // Uses a separate one-row item, since s already has two rows and may lose one.
        QVERIFY(!ItemFormState(completeItem()).canRemoveLastRow());
        QVERIFY(s.removeLastRow());
        QCOMPARE(picks(s), QStringList({"60"}));
        QCOMPARE(s.weftRows[0].width, QStringLiteral("50"));
        QCOMPARE(s.calculateTotalPickValue(), 60.0);
        // The only row stays.
        QVERIFY(!s.removeLastRow());
        QCOMPARE(s.weftRows.size(), 1);
        QVERIFY(s.removedRows.isEmpty()); // rows made in the form are not stored anywhere
    }

    void removeRowAtKeepsOtherRows()
    {
        ItemFormState s = editedItem(QStringLiteral("3"));
        s.weftRows[0].pick = QStringLiteral("65"); // an edit that must survive
        s.weftRows[2].width = QStringLiteral("55");
        // The row is found by its stored id, as positions shift when rows go. Taking out the
        // middle row must leave the unsaved edits in rows 101 and 103 alone and must not renumber
        // the feeders, which stay 1 and 3.
        QVERIFY(s.removeRowAt(s.indexOfStoredRow(QStringLiteral("102"))));
        QCOMPARE(picks(s), QStringList({"65", "20"}));
        QCOMPARE(feeders(s), QStringList({"1", "3"}));
        QCOMPARE(s.weftRows[1].savedId(), QStringLiteral("103"));
        QCOMPARE(s.weftRows[1].width, QStringLiteral("55"));
        QCOMPARE(s.calculateTotalPickValue(), 85.0);
        // Unlike removeLastRow, removeRowAt doesn't queue the stored row for deletion, so a later
        // save won't list 102 as deleted.
        QVERIFY(s.removedRows.isEmpty());
        // Two rows remain, so index 2 is just past the end; it and -1 are refused with false.
        QVERIFY(!s.removeRowAt(2));
        QVERIFY(!s.removeRowAt(-1));
        QCOMPARE(s.indexOfStoredRow(QStringLiteral("102")), -1);
        // An empty id matches no row. Rows made in the form have no stored record, so an empty id
        // must not be taken to mean one of them.
        QCOMPARE(s.indexOfStoredRow(QString()), -1);
    }

    void dropStoredRowAlsoLeavesRemovedRows()
    {
        ItemFormState s = editedItem();
        // Row 103 leaves the visible rows but waits in removedRows, so that the next save can
        // report it as deleted.
        QVERIFY(s.removeLastRow());
        QCOMPARE(s.removedRows.size(), 1);
        // The service confirms the delete of the row the user had already taken off the end.
        QVERIFY(s.dropStoredRow(QStringLiteral("103")));
        QVERIFY(s.removedRows.isEmpty());
        QCOMPARE(s.weftRows.size(), 2);
        // This id is still among the visible rows, so here the drop shortens the list itself and
        // 102 moves up to index 0. One call therefore handles both places a stored row can be in.
        QVERIFY(s.dropStoredRow(QStringLiteral("101")));
        QCOMPARE(s.weftRows.size(), 1);
        QCOMPARE(s.weftRows[0].savedId(), QStringLiteral("102"));
        QVERIFY(!s.dropStoredRow(QStringLiteral("999")));
        QVERIFY(!s.dropStoredRow(QString()));
    }

    void warpYarnLeavesWeftRows()
    {
        ItemFormState s = editedItem();
        // The arguments are name, id, rate and denier. All four are strings, so swapping two of
        // them would still compile; the checks on separate fields catch that.
        s.setWarpYarn(QStringLiteral("Nylon 40"), QStringLiteral("12"), QStringLiteral("300"), QStringLiteral("40"));
        QCOMPARE(s.warpYarnId, QStringLiteral("12"));
        QCOMPARE(s.warpYarnDenier, QStringLiteral("40"));
        QCOMPARE(s.weftRows[0].rate, QStringLiteral("180"));
        QCOMPARE(s.weftRows[0].denier, QStringLiteral("150"));
        QCOMPARE(s.weftRows[0].yarnId, QStringLiteral("7"));
    }

    void weftYarnFillsOneRow()
    {
        ItemFormState s = completeItem();
        s.addMoreFunction();
        s.addMoreFunction();
        QVERIFY(s.setWeftYarn(1, QStringLiteral("Nylon 40"), QStringLiteral("12"), QStringLiteral("300"),
                              QStringLiteral("40")));
        QCOMPARE(s.weftRows[1].yarnName, QStringLiteral("Nylon 40"));
        QCOMPARE(s.weftRows[1].yarnId, QStringLiteral("12"));
        QCOMPARE(s.weftRows[1].rate, QStringLiteral("300"));
        QCOMPARE(s.weftRows[1].denier, QStringLiteral("40"));
        QVERIFY(s.weftRows[0].yarnId.isEmpty() && s.weftRows[2].yarnId.isEmpty());
        QVERIFY(s.weftRows[0].rate.isEmpty() && s.weftRows[2].denier.isEmpty());
        // Valid indexes are 0 to 2 here; 3 is refused with false.
        QVERIFY(!s.setWeftYarn(3, QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")));
    }

    void clearingAChooserClearsItsId()
    {
        ItemFormState s = editedItem();
        s.setColour(QStringLiteral("Red"), QStringLiteral("4"));
        s.setShade(QStringLiteral("R-12"), QStringLiteral("9"));
        // Confirms a value above zero first, so that the zeros expected after clearing really come
        // from the clearing.
        QVERIFY(s.calculateDCVValue() > 0);

        s.clearWarpYarn();
        QVERIFY(s.warpYarnName.isEmpty() && s.warpYarnId.isEmpty());
        QVERIFY(s.warpYarnRate.isEmpty() && s.warpYarnDenier.isEmpty());
        // Without a warp denier and rate both totals fall to 0, even though the three weft rows
        // are still loaded.
        QCOMPARE(s.calculateWeightValue(), 0.0);
        QCOMPARE(s.calculateDCVValue(), 0.0);

        s.clearShortage();
        QVERIFY(s.shortageName.isEmpty() && s.shortageId.isEmpty());
        // An empty shortage name leaves no factor to multiply by, so the weight of a row that
        // still has its pick, width and denier becomes 0.
        QCOMPARE(s.calculateWeight(0), 0.0);

        s.clearColour();
        s.clearShade();
        QVERIFY(s.colourName.isEmpty() && s.colourId.isEmpty());
        QVERIFY(s.shadeName.isEmpty() && s.shadeId.isEmpty());
    }

    void fillFromDetails_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QString>("cut");
        // The sample details always hold a cut of 6. Khata 3 works with a cut and takes it over;
        // khata 1 doesn't, so the form's own cut, empty here, stays as it was.
        QTest::newRow("cut unit takes the cut") << "3"
                                                << "6";
        QTest::newRow("other unit keeps its cut") << "1"
                                                  << "";
    }
    void fillFromDetails()
    {
        QFETCH(QString, khata);
        ItemFormState s = editedItem(khata);
        QTEST(s.cut, "cut");
        QCOMPARE(s.itemName, QStringLiteral("Georgette 60"));
        // The loaded denier fills two fields, the warp yarn's and the item's own, and both are
        // checked.
        QCOMPARE(s.warpYarnDenier, QStringLiteral("75"));
        QCOMPARE(s.denier, QStringLiteral("75"));
        QCOMPARE(s.shortageName, QStringLiteral("1.05"));
        QCOMPARE(s.shortageId, QStringLiteral("3"));
        QCOMPARE(feeders(s), QStringList({"1", "2", "3"}));
        QCOMPARE(s.calculateTotalPickValue(), 120.0);

        // Loading again shows each stored row once and forgets rows waiting to be deleted.
        s.removeLastRow();
        s.addMoreFunction();
        s.fillFromDetails({sampleDetails()},
                          {storedRow(QStringLiteral("101"), QStringLiteral("1"), QStringLiteral("60")),
                           storedRow(QStringLiteral("102"), QStringLiteral("2"), QStringLiteral("40"))});
        // The form had three rows again before this load; a result of two shows that loading
        // replaces the list and doesn't append to it.
        QCOMPARE(s.weftRows.size(), 2);
        QCOMPARE(s.weftRows[1].savedId(), QStringLiteral("102"));
        QVERIFY(s.removedRows.isEmpty());
    }

    void toJson_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("json");
        // Begins partway through a JSON object and ends with its closing brace. Each case puts the
        // id, the yarn id and, for a cut unit, the feeder in front, as only cut units send a
        // feeder.
        const QString sampleRow =
            QStringLiteral(R"("pick":"60","denier":"150","width":"50","shortage":"3","rate":"180","dcv":"9.45000000",)"
                           R"("weight":"0.05250000","isDeleted":"0"})");
        QTest::newRow("create") << "create" << QString(R"({"items":[{"id":"0","yarn_id":"21",)" + sampleRow + "]}");
        // The second row shows the defaults: id 0 marks a row with no stored record, a missing
        // yarn is sent as 0, and weight and dcv are zero with eight decimals. On a new item even
        // an empty row sends the chosen shortage id, 3.
        QTest::newRow("create, cut unit, row without yarn")
            << "create cut"
            << QString(R"({"items":[{"id":"0","yarn_id":"21","feeder":"1",)" + sampleRow +
                       R"(,{"id":"0","yarn_id":"0","feeder":"2","pick":"","denier":"","width":"",)"
                       R"("shortage":"3","rate":"","dcv":"0.00000000","weight":"0.00000000","isDeleted":"0"}]})");
        // An edited item's rows keep their own stored shortage (row 102's is 5); a row added in the
        // form sends none.
        const QString row102 =
            QStringLiteral(R"({"id":"102","yarn_id":"7","pick":"40","denier":"150","width":"50","shortage":"5",)"
                           R"("rate":"180","dcv":"6.30000000","weight":"0.03500000","isDeleted":"0"})");
        // A deleted row goes out with its stored figures: 9.45 and 0.0525 despite a pick of 20.
        // The same row, when kept, is recalculated to 3.15 and 0.0175.
        const QString deleted103 =
            QStringLiteral(R"({"id":"103","yarn_id":"7","pick":"20","denier":"150","width":"50","shortage":"3",)"
                           R"("rate":"180","dcv":"9.45000000","weight":"0.05250000","isDeleted":"1"})");
        const QString emptyRow = QStringLiteral(
            R"("pick":"","denier":"","width":"","shortage":"","rate":"","dcv":"0.00000000","weight":"0.00000000","isDeleted":"0"})");
        QTest::newRow("edit, loaded")
            << "edit"
            << QString(R"({"items":[{"id":"101","yarn_id":"7",)" + sampleRow + u',' + row102 +
                       R"(,{"id":"103","yarn_id":"7","pick":"20","denier":"150","width":"50","shortage":"3",)"
                       R"("rate":"180","dcv":"3.15000000","weight":"0.01750000","isDeleted":"0"}]})");
        // Weight grows in proportion to pick: 0.0525 × 65 / 60 = 0.056875, and times the rate of
        // 180 gives 10.2375. The added row has id 0 because no removed record is waiting to be
        // reused.
        QTest::newRow("edit, cell edited, row added")
            << "edit pick add"
            << QString(R"({"items":[{"id":"101","yarn_id":"7","pick":"65","denier":"150","width":"50","shortage":"3",)"
                       R"("rate":"180","dcv":"10.23750000","weight":"0.05687500","isDeleted":"0"},)" +
                       row102 +
                       R"(,{"id":"103","yarn_id":"7","pick":"20","denier":"150","width":"50","shortage":"3",)"
                       R"("rate":"180","dcv":"3.15000000","weight":"0.01750000","isDeleted":"0"})" +
                       R"(,{"id":"0","yarn_id":"0",)" + emptyRow + "]}");
        QTest::newRow("edit, last row removed") << "edit remove"
                                                << QString(R"({"items":[{"id":"101","yarn_id":"7",)" + sampleRow +
                                                           u',' + row102 + u',' + deleted103 + "]}");
        // A row added after a removal takes the removed row's record: no row is deleted.
        QTest::newRow("edit, removed then added, cut unit, new shortage")
            << "edit cut remove add shortage"
            << QString(R"({"items":[{"id":"101","yarn_id":"7","feeder":"1","pick":"60","denier":"150","width":"50",)"
                       R"("shortage":"3","rate":"180","dcv":"8.10000000","weight":"0.04500000","isDeleted":"0"},)"
                       R"({"id":"102","yarn_id":"7","feeder":"2","pick":"40","denier":"150","width":"50",)"
                       R"("shortage":"5","rate":"180","dcv":"5.40000000","weight":"0.03000000","isDeleted":"0"},)"
                       R"({"id":"103","yarn_id":"0","feeder":"3",)" +
                       emptyRow + "]}");
        // Removing the added row gives record 103 back to the deleted list with its stored values,
        // not the blank ones the row showed in between.
        QTest::newRow("edit, removed, added, removed again")
            << "edit remove add remove"
            << QString(R"({"items":[{"id":"101","yarn_id":"7",)" + sampleRow + u',' + row102 + u',' + deleted103 +
                       "]}");
        // Removed rows are listed in the order they were loaded, whatever order they were removed in.
        QTest::newRow("edit, two removed")
            << "edit remove remove"
            << QString(R"({"items":[{"id":"101","yarn_id":"7",)" + sampleRow +
                       R"(,{"id":"102","yarn_id":"7","pick":"40","denier":"150","width":"50","shortage":"5",)"
                       R"("rate":"180","dcv":"9.45000000","weight":"0.05250000","isDeleted":"1"},)" +
                       deleted103 + "]}");
        // Of the two waiting records the added row takes 102, the one removed last, and 103 is
        // still sent as deleted.
        QTest::newRow("edit, two removed, one added")
            << "edit remove remove add"
            << QString(R"({"items":[{"id":"101","yarn_id":"7",)" + sampleRow + R"(,{"id":"102","yarn_id":"0",)" +
                       emptyRow + u',' + deleted103 + "]}");
        QTest::newRow("texts escaped and not trimmed")
            << "escaped"
            << QString("{\"items\":[{\"id\":\"0\",\"yarn_id\":\"a\\\"b\\\\c\",\"pick\":\" 6\\n\","
                       R"("denier":"","width":"","shortage":"","rate":"","dcv":"0.00000000",)"
                       R"("weight":"0.00000000","isDeleted":"0"}]})");
        // A yarn has no weft rows to send, so the text is empty even though the test adds a row.
        QTest::newRow("yarn") << "yarn" << QString();
    }
    void toJson()
    {
        QFETCH(QString, setup);
        ItemFormState s;
        if (setup.startsWith(QLatin1String("create"))) {
            s.khataId = setup.endsWith(QLatin1String("cut")) ? QStringLiteral("3") : QString();
            s.setShortage(QStringLiteral("1.05"), QStringLiteral("3"));
            s.addMoreFunction();
            s.weftRows[0].pick = QStringLiteral("60");
            s.weftRows[0].width = QStringLiteral("50");
            s.setWeftYarn(0, QStringLiteral("Viscose 150"), QStringLiteral("21"), QStringLiteral("180"),
                          QStringLiteral("150"));
            if (s.worksWithCut())
                s.addMoreFunction();
        } else if (setup.startsWith(QLatin1String("edit"))) {
            // The steps, in order: cut (a cut unit), pick (row 0's pick edited), remove (Remove
            // Last), add (Add More), shortage (another shortage chosen).
            const QStringList steps = setup.split(u' ').mid(1);
            // The cut step is applied here, before loading, and the loop below passes over it.
            s = editedItem(steps.contains(QLatin1String("cut")) ? QStringLiteral("3") : QString());
            // Set before any step runs, so that a removal carries the changed value along. With 5
            // here and 3 on the form, the output shows which of the two a row sends.
            s.weftRows[1].stored->shortage = QStringLiteral("5");
            for (const QString &step : steps) {
                if (step == QLatin1String("pick"))
                    s.weftRows[0].pick = QStringLiteral("65");
                else if (step == QLatin1String("remove"))
                    QVERIFY(s.removeLastRow());
                else if (step == QLatin1String("add"))
                    s.addMoreFunction();
                else if (step == QLatin1String("shortage"))
                    s.setShortage(QStringLiteral("0.9"), QStringLiteral("8"));
            }
        } else if (setup == QLatin1String("escaped")) {
            s.addMoreFunction();
            s.weftRows[0].yarnId = QStringLiteral("a\"b\\c");
            s.weftRows[0].pick = QStringLiteral(" 6\n");
        } else if (setup == QLatin1String("yarn")) {
            s.kind = ItemKind::Yarn;
            s.addMoreFunction();
        }
        QTEST(s.toJson(), "json");
    }

    void checkForSave_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("weftIncomplete");
        QTest::addColumn<bool>("trailingPoint");
        QTest::addColumn<bool>("shortageMissing");
        QTest::addColumn<QString>("invalid");
        QTest::addColumn<bool>("passed");
        QTest::newRow("complete item") << "complete" << false << false << false << "" << true;
        QTest::newRow("empty pick") << "no pick" << true << false << false << "" << false;
        QTest::newRow("empty width in second row") << "no width" << true << false << false << "" << false;
        // A pick of "12." raises its own flag but doesn't block the save, whereas the same text in
        // the ends field makes that field invalid.
        QTest::newRow("pick with trailing point still saves") << "pick point" << false << true << false << "" << true;
        QTest::newRow("no shortage") << "no shortage" << true << false << true << "" << false;
        // An id of 0 counts as no choice for the weft rows, yet shortageMissing stays false; that
        // flag is raised when the shortage has been cleared.
        QTest::newRow("shortage id 0") << "shortage zero" << true << false << false << "" << false;
        QTest::newRow("fields") << "bad fields" << false << false << false << "name,ends,warping,prefix" << false;
        QTest::newRow("cut unit needs a cut") << "cut missing" << false << false << false << "cut" << false;
        QTest::newRow("cut ignored elsewhere") << "cut other unit" << false << false << false << "" << true;
        QTest::newRow("yarn") << "yarn" << false << false << false << "" << true;
        QTest::newRow("yarn denier of zeros") << "yarn zeros" << false << false << false << "denier" << false;
        QTest::newRow("yarn denier with point, no name")
            << "yarn point" << false << false << false << "name,denier" << false;
    }
    void checkForSave()
    {
        QFETCH(QString, setup);
        ItemFormState s = completeItem();
        if (setup == QLatin1String("no pick")) {
            s.weftRows[0].pick.clear();
        } else if (setup == QLatin1String("no width")) {
            s.addMoreFunction();
            // The pick is filled in so that the width is the only thing the second row lacks.
            s.weftRows[1].pick = QStringLiteral("30");
        } else if (setup == QLatin1String("pick point")) {
            s.weftRows[0].pick = QStringLiteral("12.");
        } else if (setup == QLatin1String("no shortage")) {
            s.clearShortage();
        } else if (setup == QLatin1String("shortage zero")) {
            s.shortageId = QStringLiteral("0");
        } else if (setup == QLatin1String("bad fields")) {
            // Each of the four fields fails in its own way: only blanks, a trailing point, nothing
            // at all, and a prefix ending in a point.
            s.itemName = QStringLiteral("  ");
            s.ends = QStringLiteral("12.");
            s.warpingCharges.clear();
            s.itemPrefix = QStringLiteral("A.");
        } else if (setup.startsWith(QLatin1String("cut"))) {
            // completeItem leaves the cut empty, so only the khata decides whether that is an
            // error.
            s.khataId = setup == QLatin1String("cut missing") ? QStringLiteral("3") : QStringLiteral("1");
        } else if (setup.startsWith(QLatin1String("yarn"))) {
            // Starts again from an empty state, so the yarn cases also show that missing weft
            // rows, shortage, ends and prefix don't matter for a yarn.
            s = ItemFormState();
            s.kind = ItemKind::Yarn;
            s.itemName = setup == QLatin1String("yarn point") ? QString() : QStringLiteral("Polyester 75");
            s.denier = setup == QLatin1String("yarn zeros") ? QStringLiteral("000")
                : setup == QLatin1String("yarn point")      ? QStringLiteral("75.")
                                                            : QStringLiteral("75");
        }
        const SaveCheck check = s.checkForSave();
        QTEST(check.weftIncomplete, "weftIncomplete");
        QTEST(check.weftTrailingPoint, "trailingPoint");
        QTEST(check.shortageMissing, "shortageMissing");
        QTEST(fieldNames(check.invalidFields), "invalid");
        QTEST(check.passed(), "passed");
    }

    void openerTexts()
    {
        QCOMPARE(itemKindFromText(QStringLiteral("yarn")), ItemKind::Yarn);
        // An empty text falls back to an ordinary item.
        QCOMPARE(itemKindFromText(QString()), ItemKind::Item);
        QCOMPARE(formModeFromText(QStringLiteral("Edit")), FormMode::Edit);
        QCOMPARE(formModeFromText(QStringLiteral("create")), FormMode::Create);
    }
};

// Runs the tests without creating an application object, which is enough because nothing here
// needs an event loop. The include after it brings in the code moc generates for the Q_OBJECT
// class, needed since that class is defined in a source file, not a header.
QTEST_APPLESS_MAIN(tst_ItemFormState)
#include "tst_ItemFormState.moc"
