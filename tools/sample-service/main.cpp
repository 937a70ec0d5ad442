// A local stand-in for the hosted service, so the client can be used without it.
// Every request is answered from a JSON file: <data>/<endpoint>/<option>.json
// (a form without an option, such as the sign-up form, reads <data>/<endpoint>/_.json;
// page N > 0 of a listing reads <data>/<endpoint>/<option>_pageN.json when there is one).

#include "support/FormBody.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaEnum>
#include <QTextStream>

namespace {

// Sent through the same path as a sample reply, so the client gets well-formed JSON with status 0
// and not an HTTP error.
const QByteArray notAvailable = R"({"status":0,"message":"This operation is not available in the sample service."})";

QTextStream &out()
{
    // One stream, made at first use, serves both main and the request handler, so their lines
    // share a single buffer and keep their order.
    static QTextStream stream(stdout);
    return stream;
}

// Endpoint and operation names become folder and file names: letters, digits and '_' only,
// so no request can reach outside the data folder.
bool isPlainName(const QString &name)
{
    // An empty name is refused, so a form without an option has to be given its "_" name before
    // the check, as answer() does.
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        // The range test is needed because isLetterOrNumber also accepts letters outside ASCII.
        // "getUsers_2" passes; "a/b" and ".." fail at their first '/' or '.'.
        if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == u'_'))
            return false;
    }
    return true;
}

// Turns a request into a file of the data folder and sends its contents back. A request first
// tries the picture and PDF paths; otherwise its form fields give an option and a page,
// pagedName() picks the file name and answer() reads it. listen() must come before any reply,
// since it sets the base address that replies are filled in with.
class SampleService
{
public:
    SampleService(const QString &dataDir)
        : m_data(dataDir)
    {
        // No routes: every request, whatever its path, comes to one handler.
        m_server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            handle(request, std::move(responder));
        });
    }

    // Returns the port in use, or 0 when listening failed, which main() tests.
    quint16 listen(quint16 port)
    {
        const quint16 bound = m_server.listen(QHostAddress::LocalHost, port);
        // The trailing slash lets a sample write "${BASE}files/a.pdf" with no slash of its own.
        m_base = QStringLiteral("http://127.0.0.1:%1/").arg(bound);
        return bound;
    }

    QString baseUrl() const { return m_base; }

private:
    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder)
    {
        QByteArray contentType;
        for (const auto &[name, value] : request.headers()) {
            // HTTP header names are case-insensitive, so any spelling has to match. If the header
            // is repeated, the last one counts.
            if (name.compare("content-type", Qt::CaseInsensitive) == 0)
                contentType = value;
        }
        // Drops the leading slash: "/users" becomes "users", which is also the folder's name.
        const QString endpoint = request.url().path().mid(1);
        // Pictures that replies point at: images/<name>.png from the data folder.
        if (const QStringList parts = endpoint.split(u'/'); parts.size() == 2 && parts[0] == u"images" &&
            parts[1].endsWith(u".png") && isPlainName(parts[1].chopped(4))) {
            // The path is known here to be just "images" and one plain name: for "images/a.png",
            // chopped(4) takes off ".png" and leaves "a" to be checked.
            QFile picture(m_data.filePath(endpoint));
            if (picture.open(QIODevice::ReadOnly))
                responder.write(picture.readAll(), "image/png");
            else
                responder.write(QHttpServerResponder::StatusCode::NotFound);
            // Returns before the form is parsed, so a picture request prints no line.
            return;
        }
        // PDFs that replies point at ("pdfURL": "${BASE}files/<name>.pdf"): files/<name>.pdf.
        if (const QStringList parts = endpoint.split(u'/'); parts.size() == 2 && parts[0] == u"files" &&
            parts[1].endsWith(u".pdf") && isPlainName(parts[1].chopped(4))) {
            QFile document(m_data.filePath(endpoint));
            if (document.open(QIODevice::ReadOnly))
                responder.write(document.readAll(), "application/pdf");
            else
                responder.write(QHttpServerResponder::StatusCode::NotFound);
            return;
        }
        const auto fields = testsupport::FormBody::parse(contentType, request.body()).fields;
        // The option names the reply file within the endpoint's folder; the page can only switch
        // it to a later page's file.
        const QString option = testsupport::FormBody::value(fields, "option");
        const QString page = testsupport::FormBody::value(fields, "page");

        // Names only: form values (session tokens, one-time passwords, identity numbers) are never printed.
        const char *method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
        // valueToKey gives null for a method it has no name for, hence the "?". A path or option
        // that is not a plain name is replaced by fixed words, so text made up by the sender does
        // not reach the output.
        out() << (method ? QString::fromLatin1(method).toUpper() : QStringLiteral("?")) << ' '
              << (isPlainName(endpoint) ? endpoint : QStringLiteral("(unknown path)")) << ' '
              << (option.isEmpty()          ? QStringLiteral("(no option)")
                      : isPlainName(option) ? option
                                            : QStringLiteral("(unknown option)"))
              << Qt::endl;

        // The request's line is printed before this call, so a warning from answer() comes out
        // beneath the request it belongs to.
        responder.write(answer(endpoint, pagedName(endpoint, option, page)), "application/json");
    }

    // A later page of a listing reads <option>_page<N>.json when there is one.
    QString pagedName(const QString &endpoint, const QString &option, const QString &page) const
    {
        bool ok = false;
        const int n = page.toInt(&ok);
        // A missing page or one that is not a number leaves `ok` false, and page 0 is the plain
        // file. Both names are checked before they go into a path; a bad one is passed on
        // unchanged, and answer() refuses it.
        if (!ok || n <= 0 || !isPlainName(endpoint) || !isPlainName(option))
            return option;
        // Built from the number and not from the text sent, so a page of "02" still looks for
        // "_page2".
        const QString name = option + QStringLiteral("_page") + QString::number(n);
        // Without a file for that page the option's own file answers, so page 3 of a listing with
        // no "_page3" file repeats the first reply.
        return m_data.exists(endpoint + u'/' + name + u".json") ? name : option;
    }

    QByteArray answer(const QString &endpoint, const QString &option) const
    {
        const QString fileName = option.isEmpty() ? QStringLiteral("_") : option;
        if (!isPlainName(endpoint) || !isPlainName(fileName))
            return notAvailable;
        const QString path = m_data.filePath(endpoint + u'/' + fileName + u".json");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return notAvailable;
        // The file is read anew for each request, so an edited sample takes effect without a
        // restart.
        QByteArray body = file.readAll();
        // Done before the check below, so that the text checked is the text sent.
        body.replace("${BASE}", m_base.toUtf8());

        QJsonParseError error;
        // Parsed only to find mistakes in a sample. The result is dropped, and the body is sent as
        // it stands even after a warning.
        QJsonDocument::fromJson(body, &error);
        if (error.error != QJsonParseError::NoError)
            out() << "  warning: " << QDir::toNativeSeparators(path) << " is not valid JSON (" << error.errorString()
                  << ')' << Qt::endl;
        return body;
    }

    QHttpServer m_server;
    QDir m_data;
    // Empty until listen() has set it.
    QString m_base;
};

} // namespace

// Returns 2 for a bad argument, 1 when the port cannot be opened, and otherwise the event loop's
// own result.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorna-sample-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Answers the Vorna client from sample JSON files on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (default 8765)."),
                                        QStringLiteral("N"), QStringLiteral("8765"));
    // The default folder is a macro set when the program is built, so the service can be started
    // with no arguments.
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Folder of the sample replies."),
                                        QStringLiteral("DIR"), QStringLiteral(VORNA_SAMPLE_DATA_DIR));
    parser.addOption(portOption);
    parser.addOption(dataOption);
    // process() ends the program itself for --help or an unknown option, so the lines below see
    // only arguments that parsed.
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The port is held in a wider type so that too large a number is noticed: 70000 cast straight
    // to 16 bits would become 4464. 0 is refused because it asks the system for any free port.
    if (!portOk || port == 0 || port > 65535) {
        QTextStream(stderr) << "vorna-sample-service: --port takes a number from 1 to 65535" << Qt::endl;
        return 2;
    }
    // Made absolute so that the messages show the full path and later reads do not depend on the
    // working directory.
    const QString dataDir = QDir(parser.value(dataOption)).absolutePath();
    if (!QDir(dataDir).exists()) {
        QTextStream(stderr) << "vorna-sample-service: no data folder " << QDir::toNativeSeparators(dataDir) << Qt::endl;
        return 2;
    }

    // The request handler holds a pointer to this object, so it has to live as long as the event
    // loop; as a local of main() it outlasts exec().
    SampleService service(dataDir);
    if (service.listen(quint16(port)) == 0) {
        QTextStream(stderr) << "vorna-sample-service: cannot listen on 127.0.0.1:" << port << Qt::endl;
        return 1;
    }
    // Printed after listen(), because baseUrl() has no value before it.
    out() << "Vorna sample service at " << service.baseUrl() << " answering from " << QDir::toNativeSeparators(dataDir)
          << Qt::endl;
    // Requests are answered from this loop; until it runs, the port is open but nothing is
    // handled.
    return app.exec();
}
