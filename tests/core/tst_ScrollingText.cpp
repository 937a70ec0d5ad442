#include "core/ui/theme/Faces.h"
#include "core/ui/fields/ScrollingText.h"
#include "support/PointerDrag.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using core::ui::ScrollingText;

namespace {

// What holds the text: it counts the releases that reach it.
class Holder : public QWidget
{
public:
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        ++releases;
        e->accept();
    }
};

const QString kLong = QStringLiteral("10000097999.99 10000097999.99 10000097999.99 10000097999.99");
const QString kShort = QStringLiteral("12.5");

} // namespace

// One line of text kept whole, which a drag or the wheel scrolls sideways where it does not fit.
class tst_ScrollingText : public QObject
{
    Q_OBJECT

    std::unique_ptr<Holder> window;
    ScrollingText *text = nullptr;

    // The text in a place half as wide as the long text, in the bundled font.
    bool open(const QString &shown, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
    {
        window = std::make_unique<Holder>();
        window->resize(600, 200);
        text = new ScrollingText(shown, window.get());
        text->setFont(core::ui::font(core::ui::Face::RobotoRegular, 16));
        text->setAlignment(alignment);
        text->setGeometry(20, 50, QFontMetrics(text->font()).horizontalAdvance(kLong) / 2, 40);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    QPoint middle() const { return text->geometry().center(); }

private Q_SLOTS:
    void cleanup() { window.reset(); }

    void keepsTheWholeText_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("longer than its place") << kLong << true;
        QTest::newRow("fits") << kShort << false;
    }
    void keepsTheWholeText()
    {
        QFETCH(QString, shown);
        QFETCH(bool, scrolls);
        QVERIFY(open(shown));
        QCOMPARE(text->text(), shown);
        QCOMPARE(text->maxOffset() > 0, scrolls);
        // A layout may make it as narrow as it needs to; it prefers its whole text's width.
        QCOMPARE(text->minimumSizeHint().width(), 0);
        QVERIFY(text->sizeHint().width() >= text->fontMetrics().horizontalAdvance(shown));
    }

    // Where the text ends up after a gesture over it, and whether the gesture's last event (the
    // release, the wheel turn) went on to what holds the text.
    void gestures_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("endsAt"); // "start", "between", "end"
        QTest::addColumn<bool>("passedOn");
        QTest::newRow("tap") << kLong << "tap"
                             << "start" << true;
        QTest::newRow("drag to the left") << kLong << "drag -40"
                                          << "between" << false;
        QTest::newRow("drag far to the left") << kLong << "drag -500"
                                              << "end" << false;
        QTest::newRow("drag to the right at its start") << kLong << "drag 60"
                                                        << "start" << true;
        QTest::newRow("drag up and down") << kLong << "drag up"
                                          << "start" << true;
        QTest::newRow("sideways wheel") << kLong << "wheel sideways"
                                        << "between" << false;
        QTest::newRow("wheel with shift") << kLong << "wheel shift"
                                          << "between" << false;
        QTest::newRow("wheel without shift") << kLong << "wheel down"
                                             << "start" << true;
        QTest::newRow("sideways wheel back at its start") << kLong << "wheel back"
                                                          << "start" << true;
        QTest::newRow("fits: tap") << kShort << "tap"
                                   << "start" << true;
        QTest::newRow("fits: drag to the left") << kShort << "drag -40"
                                                << "start" << true;
        QTest::newRow("fits: sideways wheel") << kShort << "wheel sideways"
                                              << "start" << true;
    }
    void gestures()
    {
        QFETCH(QString, shown);
        QFETCH(QString, gesture);
        QFETCH(QString, endsAt);
        QFETCH(bool, passedOn);
        QVERIFY(open(shown));
        const QStringList g = gesture.split(u' ');
        bool wheelLeft = false;
        if (g[0] == u"tap") {
            QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
        } else if (g[0] == u"drag") {
            const QPoint by = g[1] == u"up" ? QPoint(4, 60) : QPoint(g[1].toInt(), 0);
            testsupport::dragInWindow(window.get(), middle(), by, 10);
        } else {
            const QPoint delta = g[1] == u"sideways" ? QPoint(-120, 0)
                : g[1] == u"back"                    ? QPoint(120, 0)
                                                     : QPoint(0, -120);
            // A turn the text leaves goes on to what holds it: the window system sends it on; a
            // test's turn stops at the text, which leaves it unaccepted.
            const QPointF at = text->rect().center();
            QWheelEvent e(at, text->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                          g[1] == u"shift" ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(text, &e);
            wheelLeft = !e.isAccepted();
        }
        const int offset = text->offset();
        const QString at = offset == 0    ? QStringLiteral("start")
            : offset == text->maxOffset() ? QStringLiteral("end")
                                          : QStringLiteral("between");
        QCOMPARE(at, endsAt);
        QCOMPARE(window->releases > 0 || wheelLeft, passedOn);
        QCOMPARE(text->text(), shown);
    }

    // A drag moves the text with the pointer, and a new text starts from its start.
    void followsThePointerAndStartsAgain()
    {
        QVERIFY(open(kLong, Qt::AlignRight | Qt::AlignVCenter));
        QVERIFY(text->maxOffset() > 100);
        testsupport::dragInWindow(window.get(), middle(), QPoint(-90, 0), 9);
        const int dragged = text->offset();
        // All of the move but the stretch before the drag began.
        QVERIFY2(dragged >= 90 - 2 * QApplication::startDragDistance() && dragged <= 90,
                 qPrintable(QString::number(dragged)));
        testsupport::dragInWindow(window.get(), middle(), QPoint(40, 0), 8);
        QVERIFY(text->offset() < dragged);
        text->setText(kLong + QStringLiteral(" 1"));
        QCOMPARE(text->offset(), 0);
    }
};

QTEST_MAIN(tst_ScrollingText)
#include "tst_ScrollingText.moc"
