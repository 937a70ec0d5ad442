/*
 * Drives a SwipeActionRow with made-up mouse, key and context menu events and checks when its
 * action shows, when it fires and which widget holds the focus. Every test builds its own Row,
 * which puts the row in a shown, active host window and counts actionTriggered in triggered. Drags
 * and taps are sent straight to a chosen cell, so the row has to notice events addressed to its
 * children. The last test installs the theme for the whole application, so the tests before it run
 * without it.
 */
#include "core/ui/lists/SwipeActionRow.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace core;

namespace {
// Holds the host window, the row, its two cells and the counter for one test. The signal's lambda
// keeps this, so a Row has to stay where it was built; the QWidget member already rules out
// copying.
struct Row
{
    QWidget host;
    QLineEdit *field;
    QLabel *label;
    ui::SwipeActionRow *row;
    int triggered = 0;
    Row()
    {
        auto *cells = new QWidget;
        auto *line = new QHBoxLayout(cells);
        label = new QLabel("Quality 1", cells);
        field = new QLineEdit("12.5", cells);
        line->addWidget(label);
        line->addWidget(field);
        row = new ui::SwipeActionRow(cells, &host);
        // The width of 400 is what dragReveals counts on: half of it gives the action's 200.
        row->setGeometry(0, 0, 400, 40);
        QObject::connect(row, &ui::SwipeActionRow::actionTriggered, [this] { ++triggered; });
        host.resize(400, 40);
        host.show();
        // The keyboard's focus is the active window's.
        host.activateWindow();
        (void)QTest::qWaitForWindowActive(&host);
    }
    // Global positions stay where the mouse is, while the row's content moves under it.
    static void send(QWidget *to, QEvent::Type type, const QPoint &at, const QPoint &global, Qt::MouseButton button,
                     Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), QPointF(global), button, held, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    }
    // For events whose global position is simply the widget's present place. drag() can't use it,
    // since a cell that moves with the content would shift its own reference point.
    static void send(QWidget *to, QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        send(to, type, at, to->mapToGlobal(at), button, held);
    }
    // Presses in the middle of the widget, moves in ten steps and releases dx pixels away. The
    // local point stays the same and only the global one travels: a dx of -120 gives offsets of
    // -12, -24 and so on down to -120.
    void drag(QWidget *from, int dx)
    {
        const QPoint start(from->width() / 2, from->height() / 2);
        const QPoint g = from->mapToGlobal(start);
        send(from, QEvent::MouseButtonPress, start, g, Qt::LeftButton, Qt::LeftButton);
        // Multiplying before dividing makes the last step land on exactly dx, even when dx is no
        // multiple of ten.
        for (int step = 1; step <= 10; ++step)
            send(from, QEvent::MouseMove, start, g + QPoint(dx * step / 10, 0), Qt::NoButton, Qt::LeftButton);
        send(from, QEvent::MouseButtonRelease, start, g + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
    }
    void tap(QWidget *on)
    {
        const QPoint at(on->width() / 2, on->height() / 2);
        send(on, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(on, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
};
} // namespace

// A list row with an action revealed by a drag, or reached from the context menu or Delete.
class tst_SwipeActionRow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With an action 200 pixels wide, -120 is past its half and stays open, while -40 falls back.
    void dragReveals_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<bool>("revealed");
        QTest::newRow("far left") << -300 << true;
        QTest::newRow("half the action") << -120 << true;
        QTest::newRow("a little") << -40 << false;
        QTest::newRow("to the right") << 200 << false;
    }
    void dragReveals()
    {
        QFETCH(int, dx);
        QFETCH(bool, revealed);
        Row r;
        r.drag(r.label, dx);
        QCOMPARE(r.row->isRevealed(), revealed);
        QPushButton *action = r.row->findChild<QPushButton *>("swipeAction");
        QCOMPARE(action->isVisible(), revealed);
        QCOMPARE(r.triggered, 0);
        if (!revealed)
            return;
        QCOMPARE(action->text(), QStringLiteral("Delete"));
        QCOMPARE(action->width(), 200); // half the row
        QCOMPARE(r.row->content()->x(), -200);
        // A click on the action fires it once and closes the row as well.
        QTest::mouseClick(action, Qt::LeftButton);
        QCOMPARE(r.triggered, 1);
        QVERIFY(!r.row->isRevealed());
    }

    // The drag starts on the line edit, which handles the mouse itself, and still has to open the
    // row. The tap on the label then only closes it.
    void tapBesideClosesAgain()
    {
        Row r;
        r.drag(r.field, -300);
        QVERIFY(r.row->isRevealed());
        r.tap(r.label);
        QVERIFY(!r.row->isRevealed());
        QCOMPARE(r.triggered, 0);
    }

    void deleteKeyOutsideTextFields()
    {
        Row r;
        r.field->setFocus();
        // End and Left put the cursor before the 5 of 12.5, so Delete takes the 5 and leaves
        // "12.".
        QTest::keyClick(r.field, Qt::Key_End);
        QTest::keyClick(r.field, Qt::Key_Left);
        QTest::keyClick(r.field, Qt::Key_Delete);
        QCOMPARE(r.field->text(), QStringLiteral("12."));
        QCOMPARE(r.triggered, 0);
        // Delete at the end of the text is the field's too, though the field lets it pass.
        QTest::keyClick(r.field, Qt::Key_End);
        QTest::keyClick(r.field, Qt::Key_Delete);
        QCOMPARE(r.triggered, 0);
        // The row itself, reached by Tab.
        for (int i = 0; i < 4 && !r.row->hasFocus(); ++i) {
            // Each Tab goes to whatever holds the focus by then. The limit of four makes a row
            // outside the tab order fail below instead of looping forever.
            QTest::keyClick(r.host.focusWidget(), Qt::Key_Tab);
        }
        QVERIFY2(r.row->hasFocus(), "Tab never reaches the row");
        QTest::keyClick(r.row, Qt::Key_Delete);
        QCOMPARE(r.triggered, 1);
    }

    // A press on a cell never hands the focus to the row: on one that takes no focus (a label,
    // the row's own ground) the field being typed in keeps it, so what is typed next still goes
    // there and Delete removes nothing; on a control that takes it (a button) the control has it.
    void pressOnACellLeavesTheRowUnfocused_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::newRow("a label") << "label";
        QTest::newRow("the row's ground") << "ground";
        QTest::newRow("a button") << "button";
    }
    void pressOnACellLeavesTheRowUnfocused()
    {
        QFETCH(QString, cell);
        Row r;
        auto *button = new QPushButton("Pick", r.row->content());
        r.row->content()->layout()->addWidget(button);
        button->show();
        r.host.resize(400, 40);
        // Places the new button at once, because the click points below come from the cells'
        // geometry.
        r.row->content()->layout()->activate();
        r.field->setFocus();
        // With the cursor at the end of 12.5, a typed 7 gives 12.57 and Delete finds nothing to
        // remove.
        r.field->setCursorPosition(r.field->text().size());
        QWidget *on = cell == u"label" ? static_cast<QWidget *>(r.label)
            : cell == u"button"        ? button
                                       : r.row->content();
        // The point (1, 1) is meant to fall in the layout's margin. The check after it confirms
        // that no child covers the chosen point.
        const QPoint at = cell == u"ground" ? QPoint(1, 1) : on->rect().center();
        QVERIFY(on->childAt(at) == nullptr);
        QTest::mouseClick(on, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY2(!r.row->hasFocus(), "the press gave the row the focus");
        QWidget *focused = r.host.focusWidget();
        QCOMPARE(focused, cell == u"button" ? static_cast<QWidget *>(button) : r.field);
        QTest::keyClicks(focused, "7");
        QTest::keyClick(focused, Qt::Key_Delete);
        QCOMPARE(r.triggered, 0);
        QCOMPARE(r.field->text(), cell == u"button" ? QStringLiteral("12.5") : QStringLiteral("12.57"));
    }

    void contextMenuOffersTheAction()
    {
        Row r;
        r.row->setActionText("Remove");
        // Queued before the event is sent, because sendEvent() returns only once the menu has
        // closed. The timer fires inside the menu's own event loop.
        QTimer::singleShot(0, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("Remove"));
            menu->actions().first()->trigger();
            // trigger() runs the action but leaves the menu open; closing it lets sendEvent()
            // return.
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), r.row->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(r.row, &event);
        QCOMPARE(r.triggered, 1);
    }

    // Tries a drag, Delete on the focused row and a direct trigger(); none may fire the action
    // while swiping is off.
    void switchedOff()
    {
        Row r;
        r.row->setSwipeEnabled(false);
        r.drag(r.label, -300);
        QVERIFY(!r.row->isRevealed());
        r.row->setFocus();
        QTest::keyClick(r.row, Qt::Key_Delete);
        r.row->trigger();
        QCOMPARE(r.triggered, 0);
    }

    // Last: the theme stays on the application once installed.
    void actionDrawnAsRemoval()
    {
        core::ui::installTheme();
        Row r;
        QPushButton *action = r.row->actionButton();
        // No drag has revealed the button, so it gets a size by hand before grab() draws it.
        action->resize(80, 40);
        QCOMPARE(action->grab().toImage().pixelColor(2, 2), QColor("#b71c1c"));
    }
};

QTEST_MAIN(tst_SwipeActionRow)
#include "tst_SwipeActionRow.moc"
