// The screen gallery: opens every screen and dialog of the client offscreen against the sample
// replies and writes a PNG of each, with an index.html that shows them all.
//
//   vorna-gallery [--scheme light|dark] OUT_DIR [NAME_FILTER]
//
// The dark set has the same file names as the light one: write it into a folder of its own.
// Run it with QT_QPA_PLATFORM=offscreen (it sets that itself when nothing else is asked for).

#include "Gallery.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

QString fileName(const gallery::Shot &shot)
{
    QString name = shot.area + u'_' + shot.name;
    for (QChar &c : name) {
        if (!c.isLetterOrNumber() && c != u'_' && c != u'-')
            c = u'_';
    }
    return name + QStringLiteral(".png");
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The scheme is chosen the way a user forces one, before anything is dressed.
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--scheme") == 0)
            qputenv("VORNA_COLOR_SCHEME", argv[i + 1]);
    }
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--scheme")); at > 0 && at + 1 < args.size()) {
        const QString scheme = args[at + 1];
        args.remove(at, 2);
        if (scheme != QLatin1String("light") && scheme != QLatin1String("dark"))
            args.clear();
    }
    if (args.size() < 2 || args[1].startsWith(u'-')) {
        QTextStream(stderr) << "usage: vorna-gallery [--scheme light|dark] OUT_DIR [NAME_FILTER]\n";
        return 2;
    }
    QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "vorna-gallery: cannot make " << QDir::toNativeSeparators(out.path()) << '\n';
        return 1;
    }
    const QString filter = args.value(2);

    QString html;
    QTextStream page(&html);
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Vorna screens</title>\n"
            "<style>body{font-family:sans-serif;background:#eee;margin:16px}"
            "figure{display:inline-block;margin:8px;background:#fff;padding:8px;vertical-align:top}"
            "img{width:480px;border:1px solid #ccc}figcaption{font-size:13px;margin-top:4px}</style>"
            "</head><body>\n<h1>Vorna screens</h1>\n";
    int failed = 0;
    int written = 0;
    QString area;
    for (const gallery::Shot &shot : gallery::shots()) {
        if (!filter.isEmpty() && !QString(shot.area + u' ' + shot.name).contains(filter, Qt::CaseInsensitive))
            continue;
        const QImage image = gallery::take(shot);
        const QString file = fileName(shot);
        if (image.isNull() || !image.save(out.filePath(file))) {
            QTextStream(stderr) << "vorna-gallery: no picture of " << shot.area << ' ' << shot.name << '\n';
            ++failed;
            continue;
        }
        if (shot.area != area) {
            area = shot.area;
            page << "<h2>" << escaped(area) << "</h2>\n";
        }
        page << "<figure><a href=\"" << file << "\"><img src=\"" << file << "\" alt=\"" << escaped(shot.name)
             << "\"></a><figcaption>" << escaped(shot.name) << "</figcaption></figure>\n";
        ++written;
    }
    page << "</body></html>\n";
    page.flush();

    QSaveFile index(out.filePath(QStringLiteral("index.html")));
    if (!index.open(QIODevice::WriteOnly) || index.write(html.toUtf8()) < 0 || !index.commit()) {
        QTextStream(stderr) << "vorna-gallery: cannot write index.html\n";
        return 1;
    }
    QTextStream(stdout) << written << " pictures in " << QDir::toNativeSeparators(out.absolutePath()) << '\n';
    return failed ? 1 : 0;
}
