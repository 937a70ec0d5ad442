/*
 * Feeds reply bodies whose text field holds a JSON list or object through core::APIService::decode
 * and compares the text that comes out. Each data row names a field by number and carries a raw
 * body; read() turns the number into a reply model and a member pointer, and reader() decodes the
 * body and copies out that member and the status. The test then checks both, so a body that
 * decodes but loses its status still fails.
 */
#include "account/AccountModels.h"
#include "account/NotificationModels.h"
#include "account/SettingsModels.h"
#include "core/api/APIService.h"
#include "dailyCosting/DailyCostingModels.h"
#include "shell/HomeModels.h"

#include <QtTest>
#include <functional>

// A text field of any model that holds a list or an object reads as its text form, and the rest
// of the reply reads with it: the reply decodes, and its status still decides.
class tst_ReplyTextForms : public QObject
{
    Q_OBJECT

    // Decodes `body` as the reply model M and gives the field `field` of it.
    template <class M, class Holder>
    static std::function<bool(const QByteArray &, QString *, int *)> reader(QString Holder::*field)
    {
        // Holder is deduced apart from M because a pointer to an inherited member has the base
        // class's type; m.*field works for M itself or a base of it. On a failed decode the lambda
        // leaves *text and *status untouched.
        return [field](const QByteArray &body, QString *text, int *status) {
            core::RawReply raw;
            raw.httpStatus = 200;
            raw.body = body;
            M m;
            core::FetchDataException failure;
            if (!core::APIService::decode(raw, m, failure))
                return false;
            *text = m.*field;
            *status = m.status;
            return true;
        };
    }

    // Stands in for the member pointers, which differ in type from model to model and so cannot
    // share one data column. The rows store it as a plain int.
    enum Field { SettingsMessage, NotificationsMessage, HomeMessage, ChartTitle, TotalPick, LoginUserId };

    static bool read(Field f, const QByteArray &body, QString *text, int *status)
    {
        switch (f) {
        case SettingsMessage:
            return reader<account::GetSettingsResponseModel>(&account::GetSettingsResponseModel::message)(body, text,
                                                                                                          status);
        case NotificationsMessage:
            return reader<account::GetAllNotificationsResponseModel>(
                &account::GetAllNotificationsResponseModel::message)(body, text, status);
        case HomeMessage:
            return reader<shell::HomeResponseModel>(&shell::HomeResponseModel::message)(body, text, status);
        case ChartTitle:
            return reader<shell::HomeResponseModel>(&shell::HomeResponseModel::chartTitle)(body, text, status);
        case TotalPick:
            return reader<dailyCosting::GetCostingTotalsResponseModel>(
                &dailyCosting::GetCostingTotalsResponseModel::totalPick)(body, text, status);
        case LoginUserId:
            return reader<account::LoginResponseModel>(&account::LoginResponseModel::userId)(body, text, status);
        }
        // Reached only when f is none of the enumerators. With no default above, a compiler that
        // checks switches can point out an enumerator left without a case.
        return false;
    }

private Q_SLOTS:
    void fieldOfAnotherShape_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        // The values must be streamed in the order of the columns: field, body, text.
        const auto row = [](const char *name, Field f, const char *body, const char *text) {
            QTest::newRow(name) << int(f) << QByteArray(body) << QString::fromUtf8(text);
        };
        // Strings lose their quotes but keep their own spaces: "a" and " b " joined by ", " give
        // two spaces before the b and one after it.
        row("settings message a list", SettingsMessage, R"({"status":1,"message":["a"," b "]})", "[a,  b ]");
        // The form nests: the list inside the object is written by the same rule, without quotes
        // on key or value.
        row("settings message an object", SettingsMessage, R"({"status":1,"message":{"e":["x"]}})", "{e: [x]}");
        row("notifications message a list", NotificationsMessage, R"({"status":1,"message":[1,2]})", "[1, 2]");
        row("notifications message an object", NotificationsMessage, R"({"status":1,"message":{"a":null}})",
            "{a: null}");
        row("home message an object", HomeMessage, R"({"status":1,"message":{"k":"v"}})", "{k: v}");
        // Whole numbers stay whole: 2026 is expected without a decimal part, while 12.5 below
        // keeps its fraction.
        row("home chart title a list", ChartTitle, R"({"status":1,"chartTitle":["Dec",2026]})", "[Dec, 2026]");
        row("home chart title an object", ChartTitle, R"({"status":1,"chartTitle":{"m":12}})", "{m: 12}");
        row("costing total a list", TotalPick, R"({"status":1,"totalPick":[12.5]})", "[12.5]");
        // An empty object is expected as its two braces, not as an empty string.
        row("costing total an object", TotalPick, R"({"status":1,"totalPick":{}})", "{}");
        row("login user id a list", LoginUserId, R"({"status":1,"userId":[7]})", "[7]");
        row("login user id an object", LoginUserId, R"({"status":1,"userId":{"id":7}})", "{id: 7}");
    }
    void fieldOfAnotherShape()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, body);
        QString text;
        // Starts at a value that no row expects, so the 1 checked at the end must have come from
        // the decoded body.
        int status = -1;
        QVERIFY2(read(Field(field), body, &text, &status), body.constData());
        QTEST(text, "text");
        QCOMPARE(status, 1);
    }
};

QTEST_GUILESS_MAIN(tst_ReplyTextForms)
#include "tst_ReplyTextForms.moc"
