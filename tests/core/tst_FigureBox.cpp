#include "core/ui/fields/FigureBox.h"
#include "core/ui/theme/Faces.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using core::ui::FigureBox;

namespace {

// Counts the layout passes asked of the widgets it watches.
class LayoutRequests : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

const QString kShort = QStringLiteral("12.50");
const QString kLong = QStringLiteral("1234567890123456789012345678901234567890.00");

} // namespace

// A worked-out figure in a box whose size never follows its text.
class tst_FigureBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    QWidget *form = nullptr; // what lays the box out, under the window's own layout
    FigureBox *box = nullptr;
    LayoutRequests requests;

    // A form's column, 300 px wide: a line edit over the figure, in the bundled font. The label is
    // given its height first, as the forms dress theirs.
    bool open(int fixedHeight = 0)
    {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        auto *outer = new QVBoxLayout(window.get());
        form = new QWidget(window.get());
        outer->addWidget(form);
        outer->addStretch(1);
        auto *column = new QVBoxLayout(form);
        auto *above = new QLineEdit(form);
        column->addWidget(above);
        auto *label = new QLabel(kShort);
        label->setObjectName(QStringLiteral("weight"));
        label->setFont(core::ui::font(core::ui::Face::RobotoRegular, 16));
        if (fixedHeight > 0)
            label->setFixedHeight(fixedHeight);
        box = new FigureBox(label, form);
        column->addWidget(box);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        QApplication::processEvents();
        requests.count = 0;
        form->installEventFilter(&requests);
        window->installEventFilter(&requests);
        return true;
    }

private Q_SLOTS:
    void cleanup()
    {
        window.reset();
        requests.count = 0;
    }

    // The label shows each new figure, and the form is laid out again for none of them: the box
    // and the label keep their sizes.
    void showsANewFigureWithoutALayoutPass_data()
    {
        QTest::addColumn<int>("fixedHeight");
        QTest::newRow("a field's box (fixed height)") << 40;
        QTest::newRow("a cell (its line's height)") << 0;
    }
    void showsANewFigureWithoutALayoutPass()
    {
        QFETCH(int, fixedHeight);
        QVERIFY(open(fixedHeight));
        const QRect boxAt = box->geometry();
        const QSize hint = box->sizeHint();
        QCOMPARE(box->label()->size(), boxAt.size());
        if (fixedHeight > 0)
            QCOMPARE(boxAt.height(), fixedHeight);
        for (const QString &text : {QStringLiteral("7"), QStringLiteral("25.00"), kLong, QString(), kShort}) {
            box->setText(text);
            QApplication::processEvents();
            QCOMPARE(box->text(), text);
            QCOMPARE(box->geometry(), boxAt);
            QCOMPARE(box->label()->size(), boxAt.size());
            QCOMPARE(box->sizeHint(), hint);
        }
        QCOMPARE(box->label()->text(), kShort);
        QCOMPARE(requests.count, 0);
    }

    // A figure longer than its box is cut with an ellipsis; as the box widens it shows more of it,
    // and all of it once it fits.
    void cutsALongFigure()
    {
        QVERIFY(open(40));
        box->setText(kLong);
        QApplication::processEvents();
        const QString cut = box->label()->text();
        QVERIFY2(cut.endsWith(QChar(0x2026)) && cut.size() < kLong.size(), qPrintable(cut));
        QVERIFY(kLong.startsWith(cut.chopped(1)));
        QVERIFY(box->label()->fontMetrics().horizontalAdvance(cut) <= box->label()->contentsRect().width());
        QCOMPARE(box->text(), kLong);

        window->resize(1000, 200);
        QTRY_COMPARE(box->label()->text(), kLong);
    }

    // The box is as tall as its label asks: a larger font makes it taller, through its layout.
    void followsItsLabelsHeight()
    {
        QVERIFY(open());
        const int before = box->height();
        box->label()->setFont(core::ui::font(core::ui::Face::RobotoRegular, 32));
        QTRY_VERIFY(box->height() > before);
        QCOMPARE(box->label()->size(), box->size());
        QCOMPARE(box->height(), box->label()->sizeHint().height());
    }

    void findsTheBoxOfItsLabel()
    {
        QVERIFY(open());
        QCOMPARE(FigureBox::holding(window->findChild<QLabel *>(QStringLiteral("weight"))), box);
        QLabel loose;
        QCOMPARE(FigureBox::holding(&loose), nullptr);
        QCOMPARE(FigureBox::holding(nullptr), nullptr);
    }
};

QTEST_MAIN(tst_FigureBox)
#include "tst_FigureBox.moc"
