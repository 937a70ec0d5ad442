#include "core/ui/EntryParts.h"
#include "core/ui/Icons.h"
#include "core/ui/SharedPictures.h"
#include "core/ui/Pictures.h"

#include <QIcon>
#include <QPixmap>
#include <QtTest>

#include <functional>

using MakeIcon = std::function<QIcon()>;
Q_DECLARE_METATYPE(MakeIcon)

// The pictures rows ask for are made once and shared: however many rows are built, each holds the
// same icon, and its pixmaps are drawn and cached once.
class tst_SharedIcons : public QObject
{
    Q_OBJECT

    static constexpr int kRows = 500;

private Q_SLOTS:
    void sameIconEveryCall_data()
    {
        QTest::addColumn<MakeIcon>("make");
        QTest::addColumn<int>("side");
        QTest::newRow("row menu dots") << MakeIcon([] { return core::entry::moreIcon(); }) << 24;
        QTest::newRow("speech button") << MakeIcon([] { return core::entry::micIcon(); }) << 48;
        QTest::newRow("icon of the set") << MakeIcon([] {
            return core::icon(QStringLiteral("edit"), QColor(0x0f, 0x4c, 0x5c));
        }) << 24;
        QTest::newRow("picture of our own") << MakeIcon([] {
            return core::icon(QStringLiteral("assets/images/no_internet.png"));
        }) << 64;
    }
    void sameIconEveryCall()
    {
        QFETCH(MakeIcon, make);
        QFETCH(int, side);
        const QIcon first = make();
        QVERIFY(!first.isNull());
        const qint64 pixmapKey = first.pixmap(side, side).cacheKey();
        for (int i = 0; i < kRows; ++i) {
            const QIcon again = make();
            QCOMPARE(again.cacheKey(), first.cacheKey());
            QCOMPARE(again.pixmap(side, side).cacheKey(), pixmapKey);
        }
    }

    // Sharing never hands one colour's icon to another, and a picture of our own keeps its
    // colours whatever colour is asked for.
    void keyedByColour()
    {
        const QIcon dark = core::icon(QStringLiteral("edit"), Qt::black);
        const QIcon light = core::icon(QStringLiteral("edit"), Qt::white);
        QVERIFY(dark.cacheKey() != light.cacheKey());
        const QImage darkImage = dark.pixmap(24, 24).toImage();
        const QImage lightImage = light.pixmap(24, 24).toImage();
        bool differ = false;
        for (int y = 0; y < 24 && !differ; ++y)
            for (int x = 0; x < 24 && !differ; ++x)
                differ = darkImage.pixelColor(x, y).alpha() > 0 && darkImage.pixel(x, y) != lightImage.pixel(x, y);
        QVERIFY(differ);

        const QString picture = QStringLiteral("assets/images/no_internet.png");
        QCOMPARE(core::icon(picture, Qt::red).cacheKey(), core::icon(picture, Qt::blue).cacheKey());
    }

    void placeholderPerSize()
    {
        const QPixmap first = core::personPlaceholder(40);
        for (int i = 0; i < kRows; ++i)
            QCOMPARE(core::personPlaceholder(40).cacheKey(), first.cacheKey());
        const QPixmap larger = core::personPlaceholder(64);
        QCOMPARE(larger.size(), QSize(64, 64));
        QVERIFY(larger.cacheKey() != first.cacheKey());
    }
};

QTEST_MAIN(tst_SharedIcons)
#include "tst_SharedIcons.moc"
