// How a listing's empty text and the names in its rows take a long text: on one line, cut with an
// ellipsis to the width they have, or wrapped whole. Each listing opens as the gallery opens it,
// in a narrow window; for the empty texts, every sample reply is first emptied of its rows and
// given a long message.

#include "Gallery.h"

#include "core/ui/fields/ElidedLabel.h"
#include "support/AppFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace {

const QString kLong =
    QStringLiteral("No records were found for this unit in the chosen period. ").repeated(4).trimmed();

struct Row
{
    const char *shot;
    const char *label; // object name of the text
    bool oneLine;
};

const Row kEmptyTexts[] = {
    {"EfficiencyMainActivity", "emptyText", true},
    {"SalesListingActivity", "emptyText", true},
    {"SalesPartyListingActivity", "noDataText", true},
    {"StockListingActivity", "emptyText", true},
    {"GreyStockDetailsPage", "emptyText", true},
    {"ChooseVendorActivity", "noDataText", true},
    {"JobWorkTypeListing", "noDataText", true},
    {"IssueListingActivity", "noDataText", true},
    {"CostingListingActivity", "emptyText", true},
    {"LabourManagementListActivity", "noDataText", true},
    {"LaboursListingForPaymentTrack", "noDataText", true},
    {"MachineMasterMainActivity", "noDataText", true},
    {"ItemMasterMainActivity", "noDataText", true},
    {"ManageCodesListing", "noDataText", true},
    {"BootaCuttingListing", "emptyText", true},
    {"ReceiveBootaCuttingListing", "emptyText", false},
};

const Row kNames[] = {
    {"AttendanceListActivity", "rowName_0", true},
    {"GetAllPaidPayments", "name_0", true},
    {"GetAllPaidPayments history", "paymentName_0", true},
};

const gallery::Shot *shotNamed(const QString &name)
{
    for (const gallery::Shot &shot : gallery::shots()) {
        if (shot.name == name)
            return &shot;
    }
    return nullptr;
}

// A reply with no rows and a long message.
QJsonObject emptied(const QJsonObject &body)
{
    QJsonObject out = body;
    if (out.contains(QStringLiteral("arrData")))
        out.insert(QStringLiteral("arrData"), QJsonArray());
    out.insert(QStringLiteral("message"), kLong);
    return out;
}

// `label` of the listing shot `shot` in a window of 420 pixels; its whole text, when it wraps.
void check(const QString &shot, const QString &name, bool oneLine, const QString &whole,
           const gallery::Stage::Revise &revise)
{
    const gallery::Shot *s = shotNamed(shot);
    QVERIFY2(s, "no such shot");
    gallery::Stage stage(revise);
    s->open(stage);
    QWidget *top = stage.fixture().top();
    QVERIFY2(top, "the listing did not come up");
    top->window()->resize(420, gallery::kHeight);
    stage.settle();
    auto *label = top->findChild<QLabel *>(name);
    QVERIFY2(label && label->isVisibleTo(top), "the text does not show");
    auto *elided = dynamic_cast<core::ui::ElidedLabel *>(label);
    const QString full = elided ? elided->fullText() : label->text();
    if (!whole.isEmpty())
        QCOMPARE(full, whole);
    QVERIFY2(label->fontMetrics().horizontalAdvance(full) > label->width(), "the text fits: the case shows nothing");
    if (oneLine) {
        QVERIFY(elided && elided->oneLine());
        QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
        QVERIFY(full.startsWith(label->text().chopped(1)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    } else {
        QVERIFY(label->wordWrap());
        QCOMPARE(label->text(), full);
    }
}

} // namespace

class tst_EmptyTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyText_data();
    void emptyText();
    void namesInRows_data();
    void namesInRows();
};

void tst_EmptyTexts::emptyText_data()
{
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("oneLine");
    for (const Row &row : kEmptyTexts)
        QTest::addRow("%s", row.shot) << QString::fromLatin1(row.shot) << QString::fromLatin1(row.label) << row.oneLine;
}

void tst_EmptyTexts::emptyText()
{
    QFETCH(QString, shot);
    QFETCH(QString, label);
    QFETCH(bool, oneLine);
    check(shot, label, oneLine, kLong, emptied);
}

void tst_EmptyTexts::namesInRows_data()
{
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("oneLine");
    for (const Row &row : kNames)
        QTest::addRow("%s", row.shot) << QString::fromLatin1(row.shot) << QString::fromLatin1(row.label) << row.oneLine;
}

void tst_EmptyTexts::namesInRows()
{
    QFETCH(QString, shot);
    QFETCH(QString, label);
    QFETCH(bool, oneLine);
    // Every name of the sample replies made long.
    const auto longNames = [](const QJsonObject &body) {
        QJsonObject out = body;
        QJsonArray rows = out.value(QStringLiteral("arrData")).toArray();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            QJsonObject row = it->toObject();
            for (const char *key : {"full_name", "labour_name", "labourName", "fullName"}) {
                if (row.contains(QLatin1String(key)))
                    row.insert(QLatin1String(key), kLong);
            }
            *it = row;
        }
        if (!rows.isEmpty())
            out.insert(QStringLiteral("arrData"), rows);
        return out;
    };
    check(shot, label, oneLine, QString(), longNames);
}

QTEST_MAIN(tst_EmptyTexts)
#include "tst_EmptyTexts.moc"
