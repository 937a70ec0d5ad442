/*
 * Tells labels which kinds of container they stand in, as a "within" property of space-separated
 * words. A table holds a set of bits for each container; a change there refreshes the labels below
 * it, and a label gathers the bits of its ancestors by walking up its parents. A label that is
 * added or moved later is not noticed here: it must be passed to one of the take functions.
 */
#include "core/ui/theme/LabelsWithin.h"

#include "core/ui/theme/LookProperty.h"

#include <QHash>
#include <QLabel>
#include <QWidget>

#include <iterator>

namespace core::ui {

namespace {

// The looks each container gives the labels inside it; a container leaves as it is destroyed.
QHash<const QObject *, unsigned> &withinLooks()
{
    static QHash<const QObject *, unsigned> looks;
    return looks;
}

QString withinWords(unsigned looks)
{
    // A name's place is its bit, so the order here must match the values of Within: looks of 9
    // (bits 0 and 3) give "bar figuresPanel".
    static const char *const names[] = {"bar",  "calculatorKey", "calculatorFunction", "figuresPanel",
                                        "card", "notice",        "netBalance"};
    QString words;
    for (int i = 0; i < int(std::size(names)); ++i) {
        if (!(looks & (1u << i)))
            continue;
        if (!words.isEmpty())
            words += QLatin1Char(' ');
        words += QLatin1String(names[i]);
    }
    return words;
}

} // namespace

void setLabelsWithin(QWidget *container, Within look, bool on)
{
    QHash<const QObject *, unsigned> &looks = withinLooks();
    const auto it = looks.constFind(container);
    const unsigned was = it == looks.cend() ? 0u : *it;
    const unsigned now = on ? (was | unsigned(look)) : (was & ~unsigned(look));
    if (now == was)
        return;
    // Removing the entry on destruction keeps a later widget at the same address from inheriting
    // these looks.
    if (it == looks.cend())
        QObject::connect(container, &QObject::destroyed, [container] { withinLooks().remove(container); });
    looks[container] = now; // kept at 0 once known: the destroyed connection stays one
    const QList<QLabel *> labels = container->findChildren<QLabel *>();
    for (QLabel *label : labels)
        takeLabelsWithin(label);
}

void takeLabelsWithin(QLabel *label)
{
    const QHash<const QObject *, unsigned> &looks = withinLooks();
    unsigned within = 0;
    if (!looks.isEmpty()) {
        for (const QWidget *p = label->parentWidget(); p; p = p->parentWidget())
            within |= looks.value(p);
    }
    // A label that had words before goes on even with no bits left, so that its old words are
    // replaced by none.
    if (within == 0 && !label->property("within").isValid())
        return;
    setLookProperty(label, "within", withinWords(within));
}

void takeLabelsWithinTree(QWidget *w)
{
    if (withinLooks().isEmpty())
        return;
    // findChildren leaves out the widget itself, so a label passed in is taken here.
    if (auto *label = qobject_cast<QLabel *>(w))
        takeLabelsWithin(label);
    const QList<QLabel *> labels = w->findChildren<QLabel *>();
    for (QLabel *label : labels)
        takeLabelsWithin(label);
}

} // namespace core::ui
