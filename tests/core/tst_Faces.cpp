#include "core/ui/theme/Faces.h"
#include "core/ui/theme/Theme.h"

#include <QApplication>
#include <QDirIterator>
#include <QResource>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

using core::ui::Face;

Q_DECLARE_METATYPE(Face)

namespace {

QStringList warnings;
QtMessageHandler previous = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
    previous(type, context, message);
}

// The families a text is drawn in, one per run in no set order, in `font`; "missing" for a run
// with a glyph its face does not have.
QStringList drawnFamilies(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList out;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        out << (glyphs.contains(0) ? QStringLiteral("missing") : run.rawFont().familyName());
    }
    return out;
}

} // namespace

// The window's type is the faces compiled into the client, whatever fonts the machine has: each
// name a screen gives its type finds its face, the window's own font is Roboto, and Devanagari
// names are drawn in a face that has them.
class tst_Faces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        previous = qInstallMessageHandler(keepWarnings);
        core::ui::installTheme();
    }
    void cleanupTestCase() { qInstallMessageHandler(previous); }
    void init() { warnings.clear(); }

    void eachNameFindsItsFace_data()
    {
        QTest::addColumn<Face>("face");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::newRow("Roboto_Regular_Font") << Face::RobotoRegular << QStringLiteral("Roboto") << int(QFont::Normal);
        QTest::newRow("Roboto_Medium_Font") << Face::RobotoMedium << QStringLiteral("Roboto") << int(QFont::Medium);
        QTest::newRow("Roboto_Bold_Font") << Face::RobotoBold << QStringLiteral("Roboto") << int(QFont::Bold);
        QTest::newRow("Montserrat_Bold") << Face::MontserratBold << QStringLiteral("Montserrat") << int(QFont::Bold);
        QTest::newRow("Inter_Regular") << Face::InterRegular << QStringLiteral("Inter") << int(QFont::Normal);
        QTest::newRow("Inter_Medium_Font") << Face::InterMedium << QStringLiteral("Inter") << int(QFont::Medium);
        // No package ships Avenir: the nearest bundled face stands for it.
        QTest::newRow("Avenir_Light") << Face::AvenirLight << QStringLiteral("Inter") << int(QFont::Normal);
    }
    // The face found is the bundled one of that family and weight, at the size asked for, and it
    // draws Latin text with its own glyphs.
    void eachNameFindsItsFace()
    {
        QFETCH(Face, face);
        QFETCH(QString, family);
        QFETCH(int, weight);
        const QFont font = core::ui::font(face, 17);
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.weight(), weight);
        QCOMPARE(info.pixelSize(), 17);
        QCOMPARE(drawnFamilies(QStringLiteral("Shah Weaving 42"), font), QStringList{family});
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Every bundled face is compiled in uncompressed, so that the font database reads it where it
    // lies; a compressed one would be read whole into the heap, and again for each face drawn.
    void facesAreCompiledInUncompressed()
    {
        QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
        int faces = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            ++faces;
            QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
        }
        QCOMPARE(faces, 7);
    }

    // A label with no font of its own is drawn in Roboto, its bold in Roboto's bold face.
    void windowTypeIsRoboto()
    {
        QLabel label(QStringLiteral("Total Meter"));
        label.ensurePolished();
        QCOMPARE(QFontInfo(label.font()).family(), QStringLiteral("Roboto"));
        QCOMPARE(QFontInfo(label.font()).weight(), int(QFont::Normal));
        QFont bold = label.font();
        bold.setBold(true);
        QCOMPARE(QFontInfo(bold).family(), QStringLiteral("Roboto"));
        QCOMPARE(QFontInfo(bold).weight(), int(QFont::Bold));
        // Installing the theme again keeps a size the application chose since.
        QFont larger = QApplication::font();
        larger.setPointSizeF(larger.pointSizeF() * 1.1);
        QApplication::setFont(larger);
        core::ui::installTheme();
        QCOMPARE(QApplication::font().pointSizeF(), larger.pointSizeF());
    }

    void devanagariHasItsFace_data()
    {
        QTest::addColumn<Face>("face");
        QTest::newRow("window") << Face::RobotoRegular;
        QTest::newRow("bold") << Face::RobotoBold;
        QTest::newRow("Inter") << Face::InterRegular;
    }
    // A Devanagari name between Latin words is drawn in the bundled Devanagari face, the Latin in
    // the face asked for, every glyph found, and nothing on the console.
    void devanagariHasItsFace()
    {
        QFETCH(Face, face);
        const QFont font = core::ui::font(face, 16);
        const QString name = QStringLiteral("Lot \u0930\u093e\u092e\u0947\u0936\u094d\u0935\u0930 7");
        const QString latin = QFontInfo(font).family();
        QStringList drawn = drawnFamilies(name, font);
        drawn.sort();
        QStringList expected{latin, QStringLiteral("Lohit Devanagari")};
        expected.sort();
        QCOMPARE(drawn, expected);
        QLabel label(name);
        label.setFont(font);
        QImage picture(label.sizeHint(), QImage::Format_ARGB32);
        label.render(&picture);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

QTEST_MAIN(tst_Faces)
#include "tst_Faces.moc"
