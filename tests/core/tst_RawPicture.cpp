#include "core/app/RawPicture.h"

#include <QImageReader>
#include <QtTest>

class tst_RawPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The splash screen's logo compiled in as its pixels is the PNG it is made from, as the image
    // reader decodes it: the same size, format and every pixel; and again once the first image over
    // those bytes is gone and its pages were let go.
    void splashLogoIsItsPicture()
    {
        QImageReader reader(QStringLiteral(":/images/vorna_logo_256.png"), "png");
        const QImage png = reader.read();
        QVERIFY2(!png.isNull(), qPrintable(reader.errorString()));
        for (int round = 0; round < 2; ++round) {
            const QImage raw = core::rawPicture(QStringLiteral(":/splash/vorna_logo_256.pixels"));
            QVERIFY(!raw.isNull());
            QCOMPARE(raw.size(), png.size());
            QCOMPARE(raw.format(), png.format());
            QVERIFY(raw == png);
        }
    }

    // The copy scaled at build time for the box of an 800 x 600 window is what the splash screen
    // made of the 256-pixel copy at run time before: the same size, format and every pixel.
    void scaledLogoIsTheRunTimeScaling()
    {
        const QImage full = core::rawPicture(QStringLiteral(":/splash/vorna_logo_256.pixels"));
        QVERIFY(!full.isNull());
        const QImage scaled = full.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage raw = core::rawPicture(QStringLiteral(":/splash/vorna_logo_200.pixels"));
        QVERIFY(!raw.isNull());
        QCOMPARE(raw.size(), QSize(200, 200));
        QCOMPARE(raw.format(), scaled.format());
        QVERIFY(raw == scaled);
    }

    void notAPictureOfPixels_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("no such resource") << QStringLiteral(":/splash/no_such.pixels");
        QTest::newRow("a PNG") << QStringLiteral(":/images/vorna_logo_256.png");
        QTest::newRow("a folder") << QStringLiteral(":/splash");
    }
    void notAPictureOfPixels()
    {
        QFETCH(QString, resource);
        QVERIFY(core::rawPicture(resource).isNull());
    }
};

QTEST_MAIN(tst_RawPicture)
#include "tst_RawPicture.moc"
