// A scroll area read by an assistive tool: the children it counts are the ones it gives, also once
// it is hidden after the tool asked for the count; and the classes with an interface of their own
// keep it.

#include "core/ui/lists/AccessibleScrollArea.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(std::function<QAbstractScrollArea *()>)

class tst_AccessibleScrollArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { core::ui::installAccessibleInterfaces(); }

    // A reader asks the count while both scroll bars show; the area is hidden (a page pushed over
    // its screen) before it asks for the children.
    void hiddenBarsGiveNoChild_data()
    {
        using Make = std::function<QAbstractScrollArea *()>;
        QTest::addColumn<Make>("make");
        QTest::newRow("scroll area") << Make([] {
            auto *area = new QScrollArea;
            auto *content = new QLabel(QStringLiteral("rows"));
            content->setFixedSize(2000, 2000);
            area->setWidget(content);
            return area;
        });
        QTest::newRow("bare scroll area") << Make([] {
            auto *area = new QAbstractScrollArea;
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            return area;
        });
    }
    void hiddenBarsGiveNoChild()
    {
        QFETCH(std::function<QAbstractScrollArea *()>, make);
        QWidget window;
        window.resize(300, 200);
        auto *layout = new QVBoxLayout(&window);
        QAbstractScrollArea *area = make();
        layout->addWidget(area);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(area->verticalScrollBar()->isVisible() && area->horizontalScrollBar()->isVisible());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(area);
        QVERIFY(iface);
        QCOMPARE(iface->childCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(iface->indexOfChild(iface->child(i)), i);
        QCOMPARE(iface->child(0)->object(), area->viewport());

        window.hide();
        QCOMPARE(iface->childCount(), 1);
        QCOMPARE(iface->child(0)->object(), area->viewport());
        QCOMPARE(iface->child(1), nullptr);
        QCOMPARE(iface->child(2), nullptr);
        QCOMPARE(iface->child(-1), nullptr);
        QCOMPARE(iface->indexOfChild(QAccessible::queryAccessibleInterface(area->verticalScrollBar()->parentWidget())),
                 -1);
        QCOMPARE(QAccessible::queryAccessibleInterface(area->viewport())->parent(), iface);
    }

    // A table and a text box are scroll areas too, and answer with Qt's own interfaces.
    void viewsKeepTheirOwnInterfaces()
    {
        QTableWidget table(2, 2);
        QPlainTextEdit edit;
        QVERIFY(QAccessible::queryAccessibleInterface(&table)->tableInterface());
        QVERIFY(QAccessible::queryAccessibleInterface(&edit)->textInterface());
    }
};

QTEST_MAIN(tst_AccessibleScrollArea)
#include "tst_AccessibleScrollArea.moc"
