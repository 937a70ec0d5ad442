/*
 * Turns the raw body of a posted form into name and value pairs, with the content type choosing
 * the parser. FormBody::parse hands URL-encoded bodies to parseUrlEncoded and walks multipart
 * bodies from delimiter to delimiter, passing the bytes between two delimiters to parsePart.
 * headerParameters splits both the content type, to find the boundary, and a part's disposition
 * line, to find its name and file name. The functions share no state, and malformed input is
 * reported through wellFormed, not by an exception.
 */
#include "FormBody.h"

namespace testsupport {

namespace {

QByteArray mediaType(const QByteArray &contentType)
{
    const qsizetype semicolon = contentType.indexOf(';');
    return (semicolon < 0 ? contentType : contentType.left(semicolon)).trimmed().toLower();
}

// Parameters of a header value such as `form-data; name="a"; filename="C:\x\y.png"`.
// Names are lowered. Inside quotes a backslash escapes only a double quote, so Windows paths
// (sent unescaped by every common client) keep their backslashes.
QList<QPair<QByteArray, QByteArray>> headerParameters(const QByteArray &value)
{
    QList<QPair<QByteArray, QByteArray>> params;
    qsizetype i = value.indexOf(';');
    if (i < 0)
        return params;
    const qsizetype n = value.size();
    // At the top of each round i stands on a ';', since the code below stops only there or at the
    // end of the value.
    while (i < n) {
        ++i; // past ';'
        while (i < n && (value[i] == ' ' || value[i] == '\t'))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && value[i] != '=' && value[i] != ';')
            ++i;
        const QByteArray name = value.mid(nameStart, i - nameStart).trimmed().toLower();
        QByteArray paramValue;
        if (i < n && value[i] == '=') {
            ++i;
            while (i < n && (value[i] == ' ' || value[i] == '\t'))
                ++i;
            if (i < n && value[i] == '"') {
                ++i;
                // A ';' inside quotes belongs to the value: name="a;b" gives a;b.
                while (i < n && value[i] != '"') {
                    if (value[i] == '\\' && i + 1 < n && value[i + 1] == '"')
                        ++i;
                    paramValue += value[i++];
                }
                ++i; // closing quote
                while (i < n && value[i] != ';')
                    ++i;
            } else {
                const qsizetype valueStart = i;
                while (i < n && value[i] != ';')
                    ++i;
                paramValue = value.mid(valueStart, i - valueStart).trimmed();
            }
        }
        if (!name.isEmpty())
            params.append({name, paramValue});
    }
    return params;
}

// Splits one part at its first blank line into headers and data, and succeeds only when a
// Content-Disposition of form-data was found. A part that starts with the blank line has no
// headers, so it gets its data but still returns false.
bool parsePart(const QByteArray &raw, MultipartPart &part)
{
    qsizetype dataStart;
    QByteArray headerBlock;
    if (raw.startsWith("\r\n")) {
        dataStart = 2; // a part without headers
    } else {
        const qsizetype end = raw.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        headerBlock = raw.left(end);
        dataStart = end + 4;
    }
    part.data = raw.mid(dataStart);
    bool formData = false;
    for (const QByteArray &line : headerBlock.split('\n')) {
        const QByteArray header = line.endsWith('\r') ? line.chopped(1) : line;
        const qsizetype colon = header.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = header.left(colon).trimmed().toLower();
        const QByteArray value = header.mid(colon + 1).trimmed();
        if (name == "content-type") {
            part.contentType = value;
        } else if (name == "content-disposition") {
            formData = mediaType(value) == "form-data";
            for (const auto &[key, paramValue] : headerParameters(value)) {
                if (key == "name") {
                    part.name = QString::fromUtf8(paramValue);
                } else if (key == "filename") {
                    part.fileName = QString::fromUtf8(paramValue);
                    part.hasFileName = true;
                }
            }
        }
    }
    return formData;
}

} // namespace

QList<QPair<QString, QString>> FormBody::parseUrlEncoded(const QByteArray &body)
{
    QList<QPair<QString, QString>> fields;
    for (QByteArray pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // Has to come before percent-decoding, or an encoded plus would turn into a space too:
        // a%2Bb+c becomes "a+b c".
        pair.replace('+', ' ');
        // Only the first '=' separates, so a=b=c gives key a and value b=c; without one the whole
        // pair is the key.
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        fields.append({QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                       QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return fields;
}

QByteArray FormBody::boundaryOf(const QByteArray &contentType)
{
    for (const auto &[key, value] : headerParameters(contentType)) {
        if (key == "boundary")
            return value;
    }
    return {};
}

QString FormBody::value(const QList<QPair<QString, QString>> &fields, const QString &key)
{
    for (const auto &[name, value] : fields) {
        if (name == key)
            return value;
    }
    return {};
}

FormBody FormBody::parse(const QByteArray &contentType, const QByteArray &body)
{
    FormBody form;
    const QByteArray type = mediaType(contentType);
    if (type == "application/x-www-form-urlencoded") {
        form.fields = parseUrlEncoded(body);
        return form;
    }
    if (type != "multipart/form-data") {
        // A type with no parser here counts as well formed only when nothing was sent.
        form.wellFormed = body.isEmpty();
        return form;
    }

    const QByteArray boundary = boundaryOf(contentType);
    const QByteArray delimiter = "--" + boundary;
    // The line break before a delimiter belongs to the delimiter, so it does not end up in the
    // data of the part before it.
    const QByteArray innerDelimiter = "\r\n" + delimiter;
    // Stays false until the closing delimiter is met, so each early return below reports a
    // malformed body; parts read before that point are kept.
    form.wellFormed = false;
    if (boundary.isEmpty())
        return form;

    qsizetype pos = body.startsWith(delimiter) ? 0 : body.indexOf(innerDelimiter);
    if (pos < 0)
        return form;
    if (pos > 0)
        pos += 2; // a preamble before the first delimiter
    while (true) {
        qsizetype p = pos + delimiter.size();
        if (body.mid(p, 2) == "--") {
            form.wellFormed = true; // closing delimiter; an epilogue after it is ignored
            return form;
        }
        while (p < body.size() && (body[p] == ' ' || body[p] == '\t'))
            ++p; // transport padding
        if (body.mid(p, 2) != "\r\n")
            return form;
        p += 2;
        const qsizetype next = body.indexOf(innerDelimiter, p);
        if (next < 0)
            return form; // unterminated part
        MultipartPart part;
        if (!parsePart(body.mid(p, next - p), part))
            return form;
        // File parts are listed in parts only; a filename parameter marks a file even when it is
        // empty.
        if (!part.hasFileName)
            form.fields.append({part.name, QString::fromUtf8(part.data)});
        form.parts.append(part);
        // next is at the line break, so two bytes on is the delimiter's first dash, where the next
        // round expects pos.
        pos = next + 2;
    }
}

} // namespace testsupport
