#include "core/ui/ButtonKinds.h"

#include <QImage>
#include <QPushButton>
#include <QtTest>

using core::ui::ButtonKind;

Q_DECLARE_METATYPE(ButtonKind)

// A tab shows its mark as soon as it is set, and loses it as soon as it is taken away.
class tst_ButtonKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markRedrawsTheTab_data()
    {
        QTest::addColumn<ButtonKind>("kind");
        QTest::newRow("tab of a strip") << ButtonKind::Tab;
        QTest::newRow("tab over a page view") << ButtonKind::PageTab;
    }
    void markRedrawsTheTab()
    {
        QFETCH(ButtonKind, kind);
        QPushButton tab(QStringLiteral("Units"));
        core::ui::setButtonKind(&tab, kind);
        tab.resize(120, 36);
        const QImage unmarked = tab.grab().toImage();
        core::ui::setMarked(&tab, true);
        QVERIFY(tab.property("marked").toBool());
        QVERIFY(tab.grab().toImage() != unmarked);
        core::ui::setMarked(&tab, false);
        QCOMPARE(tab.grab().toImage(), unmarked);
    }
};

QTEST_MAIN(tst_ButtonKinds)
#include "tst_ButtonKinds.moc"
