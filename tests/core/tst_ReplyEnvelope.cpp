/*
 * Checks, without a server, how reply bodies become models, how forms refuse missing values, how
 * the log hides secrets and how a grid divides its width. Replies are built by hand and go through
 * APIService::decode(), which fills either the model or the FetchDataException. Masking is tried
 * on bare text first and then on lines that forms and replies really print. The logging rules and
 * the message handler belong to the whole process, so a test that changes them has to put them
 * back.
 */
#include "core/api/APIService.h"
#include "core/api/FormMap.h"
#include "core/api/Logger.h"
#include "core/api/ResponseEnvelope.h"
#include "core/ui/theme/SizeConfig.h"
#include "support/ConsoleLines.h"

#include <QJsonDocument>
#include <QtTest>

using namespace core;

namespace {
// The smallest model that decode() can fill: readEnvelope() takes the fields shared by replies,
// and pdfURL goes through json::readText() so the table can check text conversion on a field other
// than message.
struct ProbeResponseModel : ResponseEnvelope
{
    static constexpr const char *modelName = "ProbeResponseModel";
    QString pdfURL;
    void fromMap(const QJsonObject &o)
    {
        readEnvelope(o);
        pdfURL = json::readText(o, "pdfURL");
    }
};

// Builds a reply as if it had come from the network. The status can be overridden, so despite its
// name this also makes the 404 and 502 replies.
RawReply ok(const QByteArray &body, int status = 200)
{
    RawReply r;
    r.httpStatus = status;
    r.body = body;
    return r;
}
} // namespace

class tst_ReplyEnvelope : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // In rows that must not decode, the columns after "decodes" are only fillers, since envelope()
    // returns before it compares them.
    void envelope_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("pdfURL");
        QTest::newRow("status only") << QByteArray(R"({"status":1})") << true << 1 << "" << 0 << "";
        // Only the ends are trimmed: the two blanks inside "Saved  ok" stay. A missing status
        // reads as 0 and does not fail the decode.
        QTest::newRow("no status, trimmed message")
            << QByteArray(R"({"message":"  Saved  ok \n"})") << true << 0 << "Saved  ok" << 0 << "";
        // A null field counts as an absent one, for the list as well as for the number and the
        // text.
        QTest::newRow("null fields") << QByteArray(R"({"status":null,"message":null,"arrData":null})") << true << 0
                                     << "" << 0 << "";
        QTest::newRow("rows") << QByteArray(R"({"status":1,"arrData":[{"a":1},{"b":2}]})") << true << 1 << "" << 2
                              << "";
        QTest::newRow("number as text") << QByteArray(R"({"status":1,"pdfURL":12})") << true << 1 << "" << 0 << "12";
        QTest::newRow("fraction as text")
            << QByteArray(R"({"status":1,"pdfURL":12.5})") << true << 1 << "" << 0 << "12.5";
        // The JSON reader keeps no sign of how a number was written: a whole real reads as a whole number.
        QTest::newRow("whole real as text")
            << QByteArray(R"({"status":1,"pdfURL":185400.0})") << true << 1 << "" << 0 << "185400";
        // Status is strict where text fields are lenient: neither the text "1" nor the fraction
        // 1.5 is converted or rounded, and the whole reply fails.
        QTest::newRow("status as text") << QByteArray(R"({"status":"1"})") << false << 0 << "" << 0 << "";
        QTest::newRow("status fraction") << QByteArray(R"({"status":1.5})") << false << 0 << "" << 0 << "";
        QTest::newRow("arrData not a list")
            << QByteArray(R"({"status":1,"arrData":{"a":1}})") << false << 0 << "" << 0 << "";
        QTest::newRow("permissions not a list")
            << QByteArray(R"({"status":1,"arrPermissions":"x"})") << false << 0 << "" << 0 << "";
        // One row of the wrong shape fails the whole reply; it is not skipped to save the others.
        QTest::newRow("row not an object")
            << QByteArray(R"({"status":1,"arrData":[1]})") << false << 0 << "" << 0 << "";
        QTest::newRow("html page") << QByteArray("<html><body>Bad gateway</body></html>") << false << 0 << "" << 0
                                   << "";
        // Valid JSON, but the top level has to be an object.
        QTest::newRow("json list") << QByteArray("[1,2]") << false << 0 << "" << 0 << "";
        // Lists are written in brackets with ", " between items and no quotes round texts, so
        // ["a",2] reads as [a, 2].
        QTest::newRow("message a list") << QByteArray(R"({"status":0,"message":["a",2]})") << true << 0 << "[a, 2]" << 0
                                        << "";
        QTest::newRow("message an object")
            << QByteArray(R"({"status":0,"message":{"name":["taken"]}})") << true << 0 << "{name: [taken]}" << 0 << "";
        // Any text field of another shape reads as its text form, as the message does.
        QTest::newRow("other text an object") << QByteArray(R"({"status":1,"pdfURL":{"a":1,"b":[true,null]}})") << true
                                              << 1 << "" << 0 << "{a: 1, b: [true, null]}";
        // Blanks inside a list item survive, because the item is not trimmed on its own: " x "
        // keeps both of its blanks in "[ x , 1.5]".
        QTest::newRow("other text a list")
            << QByteArray(R"({"status":1,"pdfURL":[" x ",1.5]})") << true << 1 << "" << 0 << "[ x , 1.5]";
        QTest::newRow("other text an empty list")
            << QByteArray(R"({"status":1,"pdfURL":[]})") << true << 1 << "" << 0 << "[]";
        // A false flag gives the word "false", not an empty text.
        QTest::newRow("other text a flag")
            << QByteArray(R"({"status":1,"pdfURL":false})") << true << 1 << "" << 0 << "false";
    }
    void envelope()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        ProbeResponseModel m;
        FetchDataException failure;
        QCOMPARE(APIService::decode(ok(body), m, failure), decodes);
        if (!decodes) {
            // Only the fixed start and the closing bracket are compared, which leaves the part
            // between them free to vary with the kind of failure.
            QVERIFY2(failure.message().startsWith("An error ocurred : [Status Code : "), qPrintable(failure.message()));
            QVERIFY(failure.message().endsWith(']'));
            return;
        }
        QTEST(m.status, "status");
        QTEST(m.message, "message");
        // QTEST reads the column with the type of its first argument, so the size is cast to the
        // int that "rows" was declared with.
        QTEST(int(m.arrData.size()), "rows");
        QTEST(m.pdfURL, "pdfURL");
    }

    void httpStatusTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 404;
        QTest::newRow("502") << 502;
    }
    void httpStatusTexts()
    {
        QFETCH(int, status);
        ProbeResponseModel m;
        FetchDataException failure;
        // The body alone would decode, as the "status only" row shows, so it is the HTTP status
        // that makes this fail.
        QVERIFY(!APIService::decode(ok(R"({"status":1})", status), m, failure));
        QCOMPARE(failure.toString(), QStringLiteral("Exception: An error occurred : [Status Code : %1]").arg(status));
        // With no message there is no colon either, just the bare word.
        QCOMPARE(FetchDataException().toString(), QStringLiteral("Exception"));
    }

    // In these flags "0" grants and "1" refuses, the reverse of what a reader may expect: add is
    // "0" and canAdd() is true, view is "1" and canView() is false. Values may come as text with
    // blanks or as numbers, and a missing one stays empty.
    void permissionRow()
    {
        const QJsonObject o =
            QJsonDocument::fromJson(R"({"add_permission":" 0 ","view_permission":1,"role_id":"3"})").object();
        const PermissionArrData p = PermissionArrData::fromMap(o);
        QCOMPARE(p.addPermission, QStringLiteral("0"));
        QCOMPARE(p.viewPermission, QStringLiteral("1"));
        QCOMPARE(p.editPermission, QString());
        QVERIFY(p.canAdd());
        QVERIFY(!p.canView());
        Permissions kept;
        // Of several rows the later one counts here: p, with its "0" for add, comes after a row of
        // "1" flags.
        kept.apply({PermissionArrData{"1", "1", "1", "1"}, p});
        QVERIFY(kept.row.canAdd());
        // An empty list must not wipe what is known; the row from the call before stays in force.
        kept.apply({});
        QVERIFY(kept.known && kept.row.canAdd());
    }

    // emptyKey names the one field that is sent empty, and the first row names none. The
    // appVersion row shows that the name in the refusal can differ from the key in the form.
    void refusals_data()
    {
        QTest::addColumn<QString>("emptyKey");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("deviceType") << "deviceType"
                                    << "deviceType can't be null";
        QTest::newRow("sessionToken") << "sessionToken"
                                      << "sessionToken can't be null";
        QTest::newRow("appVersion family") << "appVersion"
                                           << "_appVersion can't be null";
    }
    void refusals()
    {
        QFETCH(QString, emptyKey);
        QFETCH(QString, refusal);
        // Gives an empty value for the field under test and "v" for the others, so a refusal can
        // come from that field alone.
        const auto v = [&](const char *key) {
            return emptyKey == QLatin1String(key) ? QString() : QStringLiteral("v");
        };
        // An empty value is refused only when it is added with required(): pushKey is empty in
        // each row, yet the form is accepted and keeps the key. The third argument of required()
        // replaces the key in the refusal text.
        const FormMap m = FormBuilder("ProbeRequestModel")
                              .add("option", "probe")
                              .required("deviceType", v("deviceType"))
                              .required("sessionToken", v("sessionToken"))
                              .add("pushKey", QString())
                              .required("appVersion", v("appVersion"), "_appVersion")
                              .build();
        QCOMPARE(m.refusal(), refusal);
        QCOMPARE(m.ok(), refusal.isEmpty());
        // Keys keep the order in which they were added. The parentheses round the list stop the
        // macro from splitting it at its commas.
        if (m.ok())
            QCOMPARE(m.keys(), (QStringList{"option", "deviceType", "sessionToken", "pushKey", "appVersion"}));
    }

    // The secrets sit at the top level, in an object within a list and one object deeper, so
    // masking has to walk the whole tree.
    void loggerMasksSecretsAtAnyDepth()
    {
        const QString text = Log::maskedText(
            R"({"status":1,"sessionToken":"abc","arrData":[{"otp":"1234","inner":{"aadhar_car_no":"9999","name":"x"}}],"tempSessionToken":"t"})");
        QVERIFY(!text.contains("abc"));
        QVERIFY(!text.contains("1234"));
        QVERIFY(!text.contains("9999"));
        // Searched with its quotes, because a bare t also occurs in words that stay, such as
        // "status".
        QVERIFY(!text.contains("\"t\""));
        QVERIFY(text.contains("\"name\":\"x\""));
        // Text inside a JSON string value: a form, a print_r dump, an XML reply.
        const QString inner = Log::maskedText(
            R"({"status":0,"message":"sent otp=8765&name=y","debug":["[sessionToken] => tok-d","<otp>2468</otp>"]})");
        QVERIFY2(!inner.contains("8765"), qPrintable(inner));
        QVERIFY2(!inner.contains("tok-d"), qPrintable(inner));
        QVERIFY2(!inner.contains("2468"), qPrintable(inner));
        QVERIFY2(inner.contains("name=y"), qPrintable(inner));
        // Masking inside the strings leaves the other values as they were: status is still a
        // number, without quotes.
        QVERIFY2(inner.contains(R"("status":0)"), qPrintable(inner));
        // The leading tag keeps this from parsing as JSON, so masking must work on the raw text
        // and catch a quoted value and a form value in the same body.
        const QString broken = Log::maskedText(R"(<html>{"sessionToken": "abc", otp=4321&x=1)");
        QVERIFY(!broken.contains("abc"));
        QVERIFY(!broken.contains("4321"));
    }

    // Each row guards both directions: "secret" must be gone from the result, and "kept" must
    // still be there, so masking that swallows too much fails as well.
    void loggerMasksTextThatIsNotJson_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("kept");
        // The closing quote is missing, so the value has to be hidden up to the end of the text.
        QTest::newRow("cut-off JSON") << "{\"status\":1,\"sessionToken\":\"tok-1"
                                      << "tok-1"
                                      << "status";
        QTest::newRow("quoted with blanks") << "<x>{\"sessionToken\": \"tok 1 2\", \"a\":1"
                                            << "tok 1 2"
                                            << R"("a":1)";
        QTest::newRow("form text") << "otp=4321&name=x"
                                   << "4321"
                                   << "name=x";
        QTest::newRow("key: value") << "status: 0\nsessionToken: tok-abc\nname: x"
                                    << "tok-abc"
                                    << "name: x";
        // The value holds a blank, and the next line must come through unchanged.
        QTest::newRow("key: value with a blank") << "sessionToken: tok abc\nname: x"
                                                 << "tok abc"
                                                 << "name: x";
        QTest::newRow("key = value with a blank") << "otp = 43 21\n"
                                                  << "43 21"
                                                  << "otp";
        QTest::newRow("single quotes") << "{'sessionToken': 'tok-q', 'name': 'x'}"
                                       << "tok-q"
                                       << "'name': 'x'";
        QTest::newRow("single quotes, blank") << "{'tempSessionToken':'tok q'}"
                                              << "tok q"
                                              << "tempSessionToken";
        QTest::newRow("unquoted value") << "{sessionToken: tok-u, name: x}"
                                        << "tok-u"
                                        << "name: x";
        QTest::newRow("escaped key") << "<b>{\"session\\u0054oken\":\"tok-e\""
                                     << "tok-e"
                                     << "<b>";
        QTest::newRow("escaped key, lower-case hex") << "{\"sessio\\u006eToken\":\"tok-l\""
                                                     << "tok-l"
                                                     << "{";
        QTest::newRow("escaped key, upper-case hex") << "{\"sessio\\u006EToken\":\"tok-u\""
                                                     << "tok-u"
                                                     << "{";
        // In HTML the key and its value are parted by tags: in neighbouring cells here, round a
        // bold label in the next row, and in two attributes of one tag after that.
        QTest::newRow("HTML table") << "<tr><td>sessionToken</td><td>tok-h</td></tr>"
                                    << "tok-h"
                                    << "<tr>";
        QTest::newRow("HTML bold key") << "<p><b>otp:</b> 9876</p>"
                                       << "9876"
                                       << "<p>";
        QTest::newRow("HTML hidden input") << R"(<input type="hidden" name="aadhar_car_no" value="1234 5678">)"
                                           << "1234 5678"
                                           << "hidden";
        // The secret column holds just one value; the first secret, 1111, is covered by the last
        // check of the test.
        QTest::newRow("two secrets") << "otp=1111&sessionToken=tok-2"
                                     << "tok-2"
                                     << "otp";
        QTest::newRow("print_r") << "Array\n(\n    [status] => 1\n    [sessionToken] => tok-p 1\n    [name] => x\n)"
                                 << "tok-p 1"
                                 << "[name] => x";
        QTest::newRow("print_r, nested") << "[arrData] => Array ( [0] => Array ( [otp] => 4455 ) )"
                                         << "4455"
                                         << "[0]";
        QTest::newRow("PHP array text") << "array ( 'aadhar_car_no' => '1234 5678', 'name' => 'x' )"
                                        << "1234 5678"
                                        << "'name' => 'x'";
        QTest::newRow("key => value") << "tempSessionToken => tok-t"
                                      << "tok-t"
                                      << "tempSessionToken";
        QTest::newRow("XML element") << "<reply><sessionToken>tok-x</sessionToken><name>x</name></reply>"
                                     << "tok-x"
                                     << "</sessionToken><name>x</name>";
        QTest::newRow("XML element, blanks") << "<otp> 98 76 </otp>"
                                             << "98 76"
                                             << "</otp>";
        // otpSent only starts with a secret key's name, so its value must stay. The empty secret
        // tells the test that nothing is to be masked.
        QTest::newRow("longer name kept") << "otpSent: 1111"
                                          << ""
                                          << "otpSent: 1111";
    }
    void loggerMasksTextThatIsNotJson()
    {
        QFETCH(QString, body);
        QFETCH(QString, secret);
        QFETCH(QString, kept);
        const QString text = Log::maskedText(body.toUtf8());
        if (!secret.isEmpty()) {
            QVERIFY2(!text.contains(secret), qPrintable(text));
            // The stars show that masking took place, not merely that the value is missing from
            // the output.
            QVERIFY2(text.contains("***"), qPrintable(text));
        }
        QVERIFY2(text.contains(kept), qPrintable(text));
        // 1111 occurs in two rows: it must go where it is the value of otp, and may stay in the
        // row without a secret, where it belongs to otpSent.
        QVERIFY2(!text.contains("1111") || secret.isEmpty(), qPrintable(text));
    }

    // The default is read first, before the filter rules below override it: API prints are off in
    // builds with QT_NO_DEBUG and on in the others.
    void apiPrintsFollowTheirCategory()
    {
#ifdef QT_NO_DEBUG
        QVERIFY(!Log::apiCategory().isDebugEnabled());
#else
        QVERIFY(Log::apiCategory().isDebugEnabled());
#endif
        // A message handler is a plain function pointer, so the lambda can't capture; the static
        // pointer is its way to the local list.
        static QStringList *sink;
        QStringList lines;
        sink = &lines;
        const auto old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &ctx, const QString &m) {
            sink->append(QString::fromLatin1(ctx.category) + u' ' + m);
        });
        // With the category off, neither the form nor the reply may leave a line.
        QLoggingCategory::setFilterRules(QStringLiteral("vorna.api.debug=false"));
        FormBuilder("LoginRequestModel").add("mobile", "9876543210").build();
        Log::replyBody("LoginResponseModel", R"({"status":1,"sessionToken":"tok"})");
        QCOMPARE(lines.size(), 0);
        QLoggingCategory::setFilterRules(QStringLiteral("vorna.api.debug=true"));
        FormBuilder("LoginRequestModel").add("mobile", "9876543210").build();
        Log::replyBody("LoginResponseModel", R"({"status":1,"sessionToken":"tok"})");
        // The rules are cleared and the old handler is put back before lines goes out of scope, or
        // a later message would be written through a dangling pointer.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(old);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), "vorna.api LoginRequestModel   {mobile: 9876543210}");
        // The reply is printed from its parsed form with the keys sorted, which is why
        // sessionToken comes before status although the body has them the other way round.
        QCOMPARE(lines.at(1), R"(vorna.api LoginResponseModel     {"sessionToken":"***","status":1})");
    }

    void loggerMasksFormPrints()
    {
        QStringList lines;
        {
            // The inner block ends the capture before the checks run, so the lines are copied out
            // while the object still exists.
            const testsupport::ConsoleLines printed;
            FormBuilder("LoginRequestModel")
                .add("mobile", "9876543210")
                .add("otp", "5555")
                .add("sessionToken", "tok-xyz")
                .build();
            Log::keyValue("sessionToken", "tok-xyz");
            lines = printed.lines();
        }
        // One line for the whole form and one for the single key and value.
        QCOMPARE(lines.size(), 2);
        for (const QString &l : lines) {
            QVERIFY(!l.contains("tok-xyz"));
            QVERIFY(!l.contains("5555"));
        }
        // Masking goes by key, so the mobile number stays readable beside the hidden otp and
        // token.
        QVERIFY(lines.first().contains("9876543210"));
    }

    void gridLayout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("extent");
        QTest::addColumn<double>("tile");
        QTest::addColumn<double>("stride");
        QTest::newRow("3 columns no gaps") << 3 << 0.0 << 300.0 << 100.0 << 100.0;
        // The gap comes off the width before it is divided: (210 - 10) / 2 = 100 for a tile, and
        // 100 + 10 = 110 from one tile's start to the next.
        QTest::newRow("2 columns gaps 10") << 2 << 10.0 << 210.0 << 100.0 << 110.0;
    }
    void gridLayout()
    {
        QFETCH(int, count);
        QFETCH(double, spacing);
        QFETCH(double, extent);
        // The same spacing is used in both directions, and 40 is the fixed tile height, which does
        // not follow the width.
        ui::SliverGridDelegateWithFixedCrossAxisCountAndFixedHeight g{count, spacing, spacing, 40};
        const auto l = g.getLayout(extent);
        QTEST(l.tileWidth, "tile");
        QTEST(l.crossAxisStride, "stride");
        QCOMPARE(l.tileHeight, 40.0);
        // Down the grid a step is the height plus one gap: 40 without gaps, 50 with gaps of 10.
        QCOMPARE(l.mainAxisStride, 40.0 + spacing);
    }
};

// Runs without a GUI application, so no test in this class may create a widget.
QTEST_GUILESS_MAIN(tst_ReplyEnvelope)
#include "tst_ReplyEnvelope.moc"
