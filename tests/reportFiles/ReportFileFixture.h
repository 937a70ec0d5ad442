#pragma once

#include "support/ScreenFixture.h"
#include "support/ScreenModes.h"

#include "core/app/Durations.h"
#include "core/ui/dialogs/CsvDownloadDialog.h"
#include "core/ui/pages/PdfViewerPage.h"
#include "reportFiles/ReportFile.h"
#include "reports/GenerateReportActivity.h"
#include "reports/ReportDataModels.h"
#include "support/FakeDesktop.h"

#include <QFile>
#include <QJsonArray>
#include <QPdfDocument>
#include <QPushButton>
#include <QRegularExpression>

// The report screen against the FakeService with the report files installed and a documents
// folder of its own: script the rows, tap Generate, read back the exact file.
//
//   ReportFileFixture r;                       // init(): QVERIFY(r.start()); cleanup(): r.stop();
//   r.f.fake->reply("users", "getAllYarnStocksAllEntries", ReportFileFixture::rows({...}));
//   auto *screen = r.open("stock");
//   r.excel();
//   QCOMPARE(r.csv("Yarn Stock.csv"), expected);   // waits for the file
//   r.pdfPages(r.viewer()->path())                 // pages of the local PDF
struct ReportFileFixture
{
    ScreenFixture f;
    testsupport::FakeDesktop *desktop = nullptr;

    bool start()
    {
        if (!f.start())
            return false;
        desktop = testsupport::FakeDesktop::install();
        reportFiles::installReportFiles();
        core::AppPreferences::setAppVersion(QStringLiteral("2.0"));
        return true;
    }
    void stop()
    {
        reports::setReportDataHandler({});
        f.stop();
        core::Durations::setScale(1.0);
    }

    // The report screen of `kind` (books: the empty kind, titled `title`, book master "7").
    reports::GenerateReportActivity *open(const QString &kind, const QString &title = QStringLiteral("Book"),
                                          const QString &beamLoadType = QStringLiteral("1"),
                                          const QString &paymentsTab = QString(), const QString &labourId = QString())
    {
        using testsupport::modeOf;
        auto *screen = new reports::GenerateReportActivity(
            {title, kind.isEmpty() ? QStringLiteral("7") : QString(), modeOf<reports::ReportKind>(kind),
             modeOf<reports::BeamLoadType>(beamLoadType), modeOf<reports::PaymentsTab>(paymentsTab),
             QStringLiteral("2023"), labourId});
        f.nav->push(screen);
        return screen;
    }

    void tap(const QString &button)
    {
        auto *b = f.find<QPushButton>(button);
        QVERIFY2(b, qPrintable(button));
        b->click();
    }
    void excel() { tap(QStringLiteral("generateExcel")); }
    void pdf() { tap(QStringLiteral("generatePdf")); }

    // A reply of status 1 with `rows` as its "arrData".
    static QJsonObject rows(const QJsonArray &rows)
    {
        return {{"status", 1}, {"message", "Success"}, {"arrData", rows}};
    }

    QString path(const QString &fileName) const { return desktop->documentsFolder() + u'/' + fileName; }
    // The bytes of the document `fileName` once it is there (empty after the wait otherwise).
    QByteArray bytes(const QString &fileName) const
    {
        const QString p = path(fileName);
        if (!QTest::qWaitFor([&] { return QFile::exists(p); }, 5000))
            return {};
        QFile file(p);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The CSV text of `fileName`, exactly as written.
    QString csv(const QString &fileName) const { return QString::fromUtf8(bytes(fileName)); }

    // The export dialog now open, if any.
    core::ui::CSVDownloadDialog *exportDialog() const { return f.nav->findChild<core::ui::CSVDownloadDialog *>(); }
    // The viewer page now open, if any.
    core::ui::PdfViewerPage *viewer() const { return f.nav->findChild<core::ui::PdfViewerPage *>(); }

    static int pdfPages(const QString &path)
    {
        QPdfDocument doc;
        doc.load(path);
        return doc.status() == QPdfDocument::Status::Ready ? doc.pageCount() : -1;
    }
    // The text of every page of the PDF at `path`.
    static QString pdfText(const QString &path)
    {
        QPdfDocument doc;
        doc.load(path);
        QString text;
        for (int i = 0; i < doc.pageCount(); ++i)
            text += doc.getAllText(i).text() + u'\n';
        return text;
    }
    // `text` with every blank and line break removed, so that a cell's text wrapped over lines
    // reads as one word: squeezed(pdfText(path)).contains(squeezed("Stock Other")).
    static QString squeezed(QString text)
    {
        static const QRegularExpression blanks(QStringLiteral("\\s"));
        text.remove(blanks);
        return text;
    }
    // The character maps of the PDF `bytes` (its ToUnicode streams, inflated), which say what
    // text each drawn glyph stands for when the page is copied or searched. A reader may spell a
    // ligature out again (QPdfDocument does), so a glyph that stands for "ﬃ" shows only here.
    static QByteArray unicodeMaps(const QByteArray &bytes)
    {
        static const QRegularExpression stream(QStringLiteral("(?<!end)stream\\r?\\n"));
        QByteArray maps;
        const QString latin = QString::fromLatin1(bytes);
        for (auto it = stream.globalMatch(latin); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype begin = m.capturedEnd();
            const qsizetype end = bytes.indexOf("endstream", begin);
            if (end < 0)
                break;
            const QByteArray data = bytes.mid(begin, end - begin);
            const qsizetype object = bytes.lastIndexOf(" obj", m.capturedStart());
            const bool deflated = bytes.mid(object, m.capturedStart() - object).contains("/FlateDecode");
            // qUncompress reads zlib data after a four-byte size hint; it grows past a short one.
            const QByteArray text = deflated ? qUncompress(QByteArray("\x00\x01\x00\x00", 4) + data) : data;
            if (text.contains("beginbfrange") || text.contains("beginbfchar"))
                maps += text;
        }
        return maps;
    }
    // Whether any glyph of the PDF `bytes` stands for one of the Latin ligatures U+FB00 to U+FB06.
    static bool hasLigatureGlyphs(const QByteArray &bytes)
    {
        const QByteArray maps = unicodeMaps(bytes).toUpper();
        for (const char *ligature : {"<FB00>", "<FB01>", "<FB02>", "<FB03>", "<FB04>", "<FB05>", "<FB06>"})
            if (maps.contains(ligature))
                return true;
        return false;
    }
};
