/*
 * Cuts a text to its first grapheme and escapes ampersands, each time in a new string.
 */
#include "core/text/Characters.h"

#include <QTextBoundaryFinder>

namespace core {

QString firstCharacter(const QString &text)
{
    if (text.isEmpty())
        return QString();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = graphemes.toNextBoundary();
    // Without a boundary ahead the finder gives -1, and the whole text is kept.
    return text.left(end > 0 ? end : text.size());
}

QString buttonText(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&&"));
    return out;
}

} // namespace core
