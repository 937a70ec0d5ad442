/*
 * Writes JSON text directly so that members keep the order in which they are added. JsonRow holds
 * an object that is still open: the add calls extend it and text() supplies the closing brace on a
 * copy, so a row can be extended after it has been read.
 */
#include "core/api/OrderedJson.h"

namespace core {

void appendJsonString(QString &out, const QString &text)
{
    out += u'"';
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\b':
            out += QLatin1String("\\b");
            break;
        case u'\f':
            out += QLatin1String("\\f");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char(u'0'));
            else
                out += c;
        }
    }
    out += u'"';
}

JsonRow &JsonRow::add(QLatin1String key, const QString &value)
{
    // Empty text means no member has been written yet, so the first one opens the object.
    m_text += m_text.isEmpty() ? u'{' : u',';
    appendJsonString(m_text, key);
    m_text += u':';
    appendJsonString(m_text, value);
    return *this;
}

JsonRow &JsonRow::addRaw(QLatin1String key, const QString &json)
{
    m_text += m_text.isEmpty() ? u'{' : u',';
    appendJsonString(m_text, key);
    m_text += u':';
    // The value must be one complete JSON value, as it is neither escaped nor checked.
    m_text += json;
    return *this;
}

QString jsonList(const QStringList &items)
{
    return u'[' + items.join(u',') + u']';
}

} // namespace core
