#include "core/ui/theme/Faces.h"

#include "core/ui/theme/Theme.h"

#include <QFontDatabase>
#include <QResource>
#include <QApplication>
#include <QSet>

#include <array>

namespace core::ui {

namespace {

// The bundled families and their files under ":/fonts/". A family's files are added together, so
// that a weight between two faces always finds the same one.
struct FamilyFiles
{
    const char *family;
    std::array<const char *, 3> files; // null past the last
};
constexpr FamilyFiles kFamilies[] = {
    {"Roboto", {"Roboto-Regular.ttf", "Roboto-Medium.ttf", "Roboto-Bold.ttf"}},
    {"Inter", {"Inter-Regular.otf", "Inter-Medium.otf", nullptr}},
    {"Montserrat", {"Montserrat-Bold.ttf", nullptr, nullptr}},
    {"Lohit Devanagari", {"Lohit-Devanagari.ttf", nullptr, nullptr}},
};
constexpr const char *kDevanagari = "Lohit Devanagari";

// Each face: its family and weight, in the order of Face.
struct FaceRow
{
    Face face;
    const char *family;
    QFont::Weight weight;
};
constexpr FaceRow kFaces[] = {
    {Face::RobotoRegular, "Roboto", QFont::Normal}, {Face::RobotoMedium, "Roboto", QFont::Medium},
    {Face::RobotoBold, "Roboto", QFont::Bold},      {Face::MontserratBold, "Montserrat", QFont::Bold},
    {Face::InterRegular, "Inter", QFont::Normal},   {Face::InterMedium, "Inter", QFont::Medium},
    {Face::AvenirLight, "Inter", QFont::Normal},
};

constexpr bool inOrder()
{
    for (int i = 0; i < int(std::size(kFaces)); ++i) {
        if (int(kFaces[i].face) != i)
            return false;
    }
    return true;
}
static_assert(inOrder(), "the faces' rows follow Face");

const FaceRow &rowOf(Face face)
{
    return kFaces[int(face)];
}

// The faces are compiled in uncompressed, and given to the font database as the bytes where they
// lie: the database and FreeType read them there, only the parts they need. Given a file's name
// instead, Qt reads the whole file into the heap for the database, and again for every face it
// draws with (about 2.9 MB at the dashboard).
void addFontFile(const QString &path)
{
    const QResource file(path);
    if (file.isValid() && file.compressionAlgorithm() == QResource::NoCompression)
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()), qsizetype(file.size())));
    else
        QFontDatabase::addApplicationFont(path);
}

// Adds the files of `family` to the application's fonts, once.
void addFamily(const char *family)
{
    static QSet<QByteArray> added;
    if (added.contains(family))
        return;
    added.insert(family);
    for (const FamilyFiles &f : kFamilies) {
        if (qstrcmp(f.family, family) != 0)
            continue;
        for (const char *file : f.files) {
            if (file)
                addFontFile(QStringLiteral(":/fonts/") + QLatin1String(file));
        }
    }
}

} // namespace

QStringList families(Face face)
{
    const FaceRow &row = rowOf(face);
    addFamily(row.family);
    addFamily(kDevanagari);
    return {QLatin1String(row.family), QLatin1String(kDevanagari)};
}

QFont font(Face face, int pixels)
{
    QFont f = QApplication::font();
    f.setFamilies(families(face));
    f.setWeight(rowOf(face).weight);
    f.setPixelSize(pixels);
    return f;
}

QString fontFamily()
{
    return families(Face::RobotoRegular).constFirst();
}

namespace {

QtMessageHandler g_nextHandler = nullptr;

// Qt 6.4 tries the first family of a font for every run of text, and says so on the console when
// a Latin face has no tables for a run in Devanagari, before it draws the run in the Devanagari
// face behind it, as asked. That line, for a bundled Latin face, tells nothing; any other goes on.
void quietFallbackNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg) {
        static const QString note = QStringLiteral("OpenType support missing for \"%1\", script %2");
        const QString text = message.trimmed();
        for (const FamilyFiles &f : kFamilies) {
            if (qstrcmp(f.family, kDevanagari) != 0 &&
                text == note.arg(QLatin1String(f.family)).arg(int(QChar::Script_Devanagari)))
                return;
        }
    }
    if (g_nextHandler)
        g_nextHandler(type, context, message);
}

} // namespace

void installApplicationFont()
{
    static bool quiet = false;
    if (!quiet) {
        quiet = true;
        g_nextHandler = qInstallMessageHandler(quietFallbackNotes);
    }
    QFont f = QApplication::font();
    const QStringList wanted = families(Face::RobotoRegular);
    if (f.families() == wanted)
        return;
    f.setFamilies(wanted);
    QApplication::setFont(f);
}

} // namespace core::ui
