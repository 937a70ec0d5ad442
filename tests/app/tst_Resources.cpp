// Every picture the client names by its resource path (":/...") is in the client, and draws; every
// font it names loads.

#include "core/app/RawPicture.h"
#include "core/ui/theme/Icons.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The resource paths written out whole in the client's sources: a file name with its extension
// (not the folder prefixes, paths made with arguments, nor ":/images/..." in a comment).
QStringList namedInSources(const QRegularExpression &literal)
{
    QSet<QString> paths;
    QDirIterator it(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto &m : literal.globalMatch(text))
            paths.insert(m.captured(1));
    }
    QStringList sorted(paths.begin(), paths.end());
    sorted.sort();
    return sorted;
}

QStringList namedPaths()
{
    static const QRegularExpression literal(QStringLiteral("\"(:/[^\"%.]*\\.[A-Za-z0-9]+)\""));
    return namedInSources(literal);
}

// The picture names ("assets/images/....png") written out whole in the client's sources.
QStringList namedPictures()
{
    static const QRegularExpression literal(QStringLiteral("\"(assets/images/[^\"%.]*\\.[A-Za-z0-9]+)\""));
    return namedInSources(literal);
}

} // namespace

class tst_Resources : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namedPicturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList paths = namedPaths();
        QVERIFY2(!paths.isEmpty(), "no resource path found in the sources");
        for (const QString &path : paths)
            QTest::newRow(qPrintable(path)) << path;
    }

    void namedPicturesLoad()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is not in the resources")));
        if (path.startsWith(QStringLiteral(":/fonts/"))) {
            const int id = QFontDatabase::addApplicationFont(path);
            QVERIFY2(id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty(), qPrintable(path));
            return;
        }
        if (path.endsWith(QStringLiteral(".pixels"))) { // a picture compiled in as its pixels
            QVERIFY2(!core::rawPicture(path).isNull(), qPrintable(path));
            return;
        }
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
    }

    // Every file compiled in draws (a stray or broken file is found before a screen asks for it).
    void everyResourceLoads()
    {
        QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(QStringLiteral(":/qt-project.org")))
                continue; // Qt's own
            if (!path.startsWith(QStringLiteral(":/images/")) && !path.startsWith(QStringLiteral(":/icons/")))
                continue;
            ++count;
            QImageReader reader(path);
            QVERIFY2(!reader.read().isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
        }
        QVERIFY(count > 0);
    }

    // Every picture name of the table stands for a picture that draws.
    void pictureTable_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = core::ui::pictureNames();
        QVERIFY(!names.isEmpty());
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    void pictureTable()
    {
        QFETCH(QString, name);
        QVERIFY2(core::ui::hasIcon(name), qPrintable(name + QStringLiteral(" -> ") + core::ui::iconPath(name)));
        const QImage image = core::ui::iconPixmap(name, 32, Qt::red).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        QVERIFY2(drawn, qPrintable(name + QStringLiteral(" draws nothing")));
    }

    // Every picture name a screen asks for has a row in the table.
    void namedPictureNamesAreInTheTable_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = namedPictures();
        QVERIFY2(!names.isEmpty(), "no picture name found in the sources");
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    void namedPictureNamesAreInTheTable()
    {
        QFETCH(QString, name);
        QVERIFY2(core::ui::hasIcon(name), qPrintable(name + QStringLiteral(" has no row in the picture table")));
    }

    // An icon of the set is drawn in the colour of its place, faded when disabled.
    void iconTakesItsColour()
    {
        const QIcon icon = core::ui::icon(QStringLiteral("home"), QColor(0x12, 0x34, 0x56));
        const QImage normal = icon.pixmap(48, 48).toImage();
        const QImage disabled = icon.pixmap(QSize(48, 48), QIcon::Disabled).toImage();
        int solid = 0;
        for (int y = 0; y < normal.height(); ++y) {
            for (int x = 0; x < normal.width(); ++x) {
                const QColor c = normal.pixelColor(x, y);
                if (c.alpha() == 255) {
                    ++solid;
                    QCOMPARE(c.rgb(), QColor(0x12, 0x34, 0x56).rgb());
                    QVERIFY(disabled.pixelColor(x, y).alpha() < 255);
                }
            }
        }
        QVERIFY(solid > 100);
    }

    void unknownNamesAreRefusedAloud_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no such icon") << QStringLiteral("no_such_icon");
        QTest::newRow("no such picture") << QStringLiteral("assets/images/no_such.png");
        QTest::newRow("a path") << QStringLiteral("../images/otp");
        QTest::newRow("empty") << QString();
    }

    void unknownNamesAreRefusedAloud()
    {
        QFETCH(QString, name);
        QVERIFY(!core::ui::hasIcon(name));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not find icon")));
        QVERIFY(core::ui::icon(name).isNull());
    }
};

QTEST_MAIN(tst_Resources)
#include "tst_Resources.moc"
