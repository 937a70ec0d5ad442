// What an assistive tool reads of the window stays whole while the screens change under it. A
// screen reader asks an element how many children it has and then, in later calls, for each child
// by its index; a picker pushed over a form, a dialog closing or a list's page coming in may
// change the screen in between. Every index it was given must then give no child or the child
// that stands at that index, never a part that has gone.

#include "Gallery.h"
#include "ShotWidgets.h"

#include "core/nav/Navigator.h"
#include "core/ui/lists/PagedListView.h"
#include "support/AppFixture.h"

#include <QAccessible>
#include <QHash>
#include <QSet>
#include <QtTest>

namespace {

// A reader's notes: every element of the tree it walked, with the number of children it was told.
class Reader
{
public:
    void walk(QWidget *window)
    {
        m_counts.clear();
        QList<QAccessibleInterface *> next{QAccessible::queryAccessibleInterface(window)};
        QSet<QAccessible::Id> seen;
        while (!next.isEmpty() && seen.size() < kMostElements) {
            QAccessibleInterface *iface = next.takeLast();
            if (!iface || !iface->isValid())
                continue;
            const QAccessible::Id id = QAccessible::uniqueId(iface);
            if (seen.contains(id))
                continue;
            seen.insert(id);
            const int count = iface->childCount();
            m_counts.insert(id, count);
            for (int i = 0; i < count; ++i)
                next << iface->child(i);
        }
    }

    // Asks every element walked for each child by the indexes it was told; what does not stand at
    // its index, one line each.
    QStringList faults(const QString &change) const
    {
        QStringList out;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
            QAccessibleInterface *iface = QAccessible::accessibleInterface(it.key());
            if (!iface || !iface->isValid())
                continue;
            for (int i = 0; i < it.value(); ++i) {
                QAccessibleInterface *child = iface->child(i);
                // Offscreen no reader is active, so a widget that goes does not take its interface
                // out of Qt's cache (with a reader it does); a new widget at the same address then
                // gets the stale interface, whose object is gone. That one is no part of the tree.
                const bool stale = child && !child->isValid();
                const int at = child && !stale ? iface->indexOfChild(child) : i;
                if (at != i)
                    out << QStringLiteral("%1: child %2 of %3 (told %4 children, now %5) is %6, which stands at %7")
                               .arg(change, QString::number(i), describe(iface), QString::number(it.value()),
                                    QString::number(iface->childCount()), describe(child), QString::number(at));
            }
        }
        return out;
    }

private:
    static constexpr int kMostElements = 50000;

    static QString describe(QAccessibleInterface *iface)
    {
        const QObject *o = iface ? iface->object() : nullptr;
        if (!o)
            return QStringLiteral("an element");
        auto *w = qobject_cast<const QWidget *>(o);
        return w ? shotwidgets::nameOf(w) : QString::fromLatin1(o->metaObject()->className());
    }

    QHash<QAccessible::Id, int> m_counts;
};

// The window's screens change as a user changes them, the reader's notes taken before each change
// and checked after it: a page pushed over the top route (as a picker is), that page closed, and
// the first page of the top route's lists asked for again and shown.
QStringList faultsOverChanges(gallery::Stage &stage)
{
    core::Navigator *nav = stage.fixture().nav();
    QWidget *window = nav->window();
    QStringList out;
    Reader reader;
    reader.walk(window);
    auto *cover = new QWidget;
    cover->setObjectName(QStringLiteral("cover"));
    const int depth = nav->depth();
    nav->push(cover);
    QCoreApplication::processEvents();
    out << reader.faults(QStringLiteral("covered"));
    reader.walk(window);
    while (nav->depth() > depth)
        nav->pop();
    QCoreApplication::processEvents();
    out << reader.faults(QStringLiteral("uncovered"));
    if (QWidget *top = nav->top()) {
        const QList<core::ui::PagedListView *> lists = top->findChildren<core::ui::PagedListView *>();
        if (!lists.isEmpty()) {
            reader.walk(window);
            for (core::ui::PagedListView *list : lists)
                list->pullToRefresh();
            stage.settle();
            out << reader.faults(QStringLiteral("first page again"));
        }
    }
    return out;
}

} // namespace

class tst_AccessibleTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The offscreen platform has no accessibility bridge to switch on: the elements are built
        // as a bridge would ask for them, through the interfaces the application installs.
        QAccessible::setActive(true);
    }

    // Every shot of the gallery, covered, uncovered and with its lists' first page again.
    void everyShotStaysWhole_data() { QVERIFY(shotwidgets::addShotRows()); }
    void everyShotStaysWhole()
    {
        QFETCH(int, index);
        const gallery::Shot &shot = gallery::shots().at(index);
        QStringList found;
        bool shown = false;
        gallery::take(shot, [&](gallery::Stage &stage) {
            shown = stage.fixture().top();
            if (shown)
                found = faultsOverChanges(stage);
        });
        QVERIFY2(shown, "the screen did not come up");
        QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));
    }

    // A form's box that opens a picker: the reader walked the form before the tap.
    void pickerOverItsForm_data()
    {
        QTest::addColumn<QString>("shot");
        QTest::addColumn<QString>("box");
        QTest::newRow("warping order, yarn name") << "CreateWarpingActivity"
                                                  << "yarnName";
    }
    void pickerOverItsForm()
    {
        QFETCH(QString, shot);
        QFETCH(QString, box);
        const QList<gallery::Shot> &shots = gallery::shots();
        const auto it =
            std::find_if(shots.begin(), shots.end(), [&](const gallery::Shot &s) { return s.name == shot; });
        QVERIFY2(it != shots.end(), "no such shot");
        QStringList found;
        int depthAfterTap = -1, depthBefore = -1;
        gallery::take(*it, [&](gallery::Stage &stage) {
            core::Navigator *nav = stage.fixture().nav();
            Reader reader;
            reader.walk(nav->window());
            depthBefore = nav->depth();
            stage.tap(box);
            depthAfterTap = nav->depth();
            found = reader.faults(QStringLiteral("picker open"));
        });
        QCOMPARE(depthAfterTap, depthBefore + 1);
        QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));
    }
};

QTEST_MAIN(tst_AccessibleTree)
#include "tst_AccessibleTree.moc"
