#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/buttons/FloatingButtons.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using core::ui::ButtonKind;

// Buttons float over a page at its lower right, above the list they stand over, wherever the
// page's size and their own take them.
class tst_FloatAtFoot : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> page;
    QListWidget *list = nullptr;

    // A page of 400 x 300 whose layout holds a list. The button is made before the list, so that
    // it would stand under it if floating did not lift it.
    QPushButton *pageWith(ButtonKind kind, const QString &text)
    {
        page = std::make_unique<QWidget>();
        page->resize(400, 300);
        auto *button = core::ui::kindButton(kind, text, QStringLiteral("addButton"), page.get());
        auto *column = new QVBoxLayout(page.get());
        column->setContentsMargins(0, 0, 0, 0);
        list = new QListWidget(page.get());
        column->addWidget(list);
        return button;
    }
    bool show()
    {
        page->show();
        return QTest::qWaitForWindowExposed(page.get());
    }
    static void settle() { QApplication::processEvents(); }
    // Where a button `margin` in from the page's lower right corner ends.
    QPoint corner(int margin = core::ui::kFootMargin) const
    {
        return page->rect().bottomRight() - QPoint(margin, margin);
    }

private Q_SLOTS:
    void cleanup()
    {
        page.reset();
        list = nullptr;
    }

    void staysAtTheCornerAboveTheList_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("margin");
        QTest::newRow("round add") << int(ButtonKind::RoundAdd) << QString() << core::ui::kFootMargin;
        QTest::newRow("pill") << int(ButtonKind::Pill) << QStringLiteral("+ Add Entry") << core::ui::kFootMargin;
        QTest::newRow("pill, its own margin") << int(ButtonKind::Pill) << QStringLiteral("+ Add Stock") << 24;
    }
    void staysAtTheCornerAboveTheList()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, margin);
        QPushButton *button = pageWith(ButtonKind(kind), text);
        core::ui::floatAtFoot(button, margin);
        QVERIFY(show());
        for (const QSize size : {QSize(400, 300), QSize(640, 480), QSize(320, 600), QSize(900, 250)}) {
            page->resize(size);
            settle();
            QCOMPARE(button->geometry().bottomRight(), corner(margin));
            QCOMPARE(button->size(),
                     button->sizeHint().expandedTo(button->minimumSize()).boundedTo(button->maximumSize()));
            // Above the list: a click on the button lands on it, not on the list.
            QCOMPARE(page->childAt(button->geometry().center()), button);
            QVERIFY(list->geometry().contains(button->geometry()));
        }
    }

    // A pill whose text changes takes its new size and keeps its corner, shown or hidden then.
    void followsItsOwnSize_data()
    {
        QTest::addColumn<bool>("hiddenMeanwhile");
        QTest::newRow("shown") << false;
        QTest::newRow("hidden while the text changes") << true;
    }
    void followsItsOwnSize()
    {
        QFETCH(bool, hiddenMeanwhile);
        QPushButton *button = pageWith(ButtonKind::Pill, QStringLiteral("Add"));
        core::ui::floatAtFoot(button);
        QVERIFY(show());
        settle();
        const int narrow = button->width();
        if (hiddenMeanwhile)
            button->hide();
        button->setText(QStringLiteral("Close the choice of machines"));
        settle();
        button->show();
        settle();
        QVERIFY2(button->width() > narrow, qPrintable(QString::number(button->width())));
        QCOMPARE(button->width(), button->sizeHint().width());
        QCOMPARE(button->geometry().bottomRight(), corner());
    }

    // A button over another one at the corner, within a frame of the page (a choice over the
    // frame's add toggle): right edges in line, the gap between them, as the lower one moves
    // and grows.
    void standsAboveAnother()
    {
        page = std::make_unique<QWidget>();
        page->resize(400, 300);
        auto *column = new QVBoxLayout(page.get());
        column->setContentsMargins(0, 0, 0, 0);
        auto *frame = new QWidget(page.get());
        column->addWidget(frame);
        auto *toggle =
            core::ui::kindButton(ButtonKind::Pill, QStringLiteral("Add"), QStringLiteral("addButton"), frame);
        core::ui::floatAtFoot(toggle);
        auto *lower =
            core::ui::kindButton(ButtonKind::Pill, QStringLiteral("Multiple"), QStringLiteral("multiple"), page.get());
        auto *upper =
            core::ui::kindButton(ButtonKind::Pill, QStringLiteral("Single"), QStringLiteral("single"), page.get());
        core::ui::floatAbove(lower, toggle);
        core::ui::floatAbove(upper, lower);
        QVERIFY(show());
        const auto inLine = [&] {
            const QRect t(toggle->mapTo(page.get(), QPoint(0, 0)), toggle->size());
            QCOMPARE(lower->geometry().right(), t.right());
            QCOMPARE(lower->geometry().bottom() + 1 + core::ui::kButtonGap, t.top());
            QCOMPARE(upper->geometry().right(), t.right());
            QCOMPARE(upper->geometry().bottom() + 1 + core::ui::kButtonGap, lower->geometry().top());
        };
        settle();
        inLine();
        page->resize(600, 500);
        settle();
        inLine();
        toggle->setText(QStringLiteral("Close the choice"));
        lower->setText(QStringLiteral("Many machines at once"));
        settle();
        inLine();
        QCOMPARE(page->childAt(upper->geometry().center()), upper);
    }

    // A button floating over a part of its page (a body over a bar): at that part's lower right,
    // then above a button that comes into the part, then at the part's foot again; each float
    // takes the place of the one before, also as the page resizes.
    void floatsAgainOverAPartOfThePage()
    {
        page = std::make_unique<QWidget>();
        page->resize(400, 300);
        auto *column = new QVBoxLayout(page.get());
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto *body = new QWidget(page.get());
        column->addWidget(body, 1);
        auto *bar = new QWidget(page.get());
        bar->setFixedHeight(60);
        column->addWidget(bar);
        auto *info = core::ui::kindButton(ButtonKind::RoundAdd, QString(), QStringLiteral("info"), page.get());
        core::ui::floatAtFoot(info, core::ui::kFootMargin, body);
        QVERIFY(show());
        const auto atBodyFoot = [&] {
            QCOMPARE(info->geometry().bottomRight(),
                     body->geometry().bottomRight() - QPoint(core::ui::kFootMargin, core::ui::kFootMargin));
        };
        settle();
        atBodyFoot();

        auto *add = core::ui::kindButton(ButtonKind::RoundAdd, QString(), QStringLiteral("addButton"), body);
        core::ui::floatAtFoot(add);
        add->show();
        core::ui::floatAbove(info, add);
        for (const QSize size : {QSize(500, 400), QSize(400, 300)}) {
            page->resize(size);
            settle();
            const QRect a(add->mapTo(page.get(), QPoint(0, 0)), add->size());
            QCOMPARE(info->geometry().right(), a.right());
            QCOMPARE(info->geometry().bottom() + 1 + core::ui::kButtonGap, a.top());
        }

        core::ui::floatAtFoot(info, core::ui::kFootMargin, body);
        page->resize(600, 450);
        settle();
        atBodyFoot();
        QCOMPARE(page->childAt(info->geometry().center()), info);
    }
};

QTEST_MAIN(tst_FloatAtFoot)
#include "tst_FloatAtFoot.moc"
