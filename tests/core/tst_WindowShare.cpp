/*
 * Puts one label in a column layout, takes the window through two sizes and compares the label's
 * size with figures worked out from the window's. followWindowShare() is called before the label
 * enters the layout and before the window is shown. A width share of 0 leaves the width to the
 * layout, and the fit decides whether a tall text may pass the height share.
 */
#include "core/ui/theme/WindowShare.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using core::ui::ShareFit;

// Widgets that keep a share of their window's size, through the window's resizes.
class tst_WindowShare : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheWindow_data()
    {
        QTest::addColumn<double>("widthShare");
        QTest::addColumn<double>("heightShare");
        QTest::addColumn<ShareFit>("fit");
        QTest::addColumn<QString>("text");
        // After the window is shown at 1000 x 600, then after it grows to 1200 x 800; a width of -1
        // is the column's whole width, a height of -1 taller than the share.
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("second");
        const QString wraps = QStringLiteral("word ").repeated(400);
        // 1000 x 0.85 = 850 and 600 x 0.065 = 39; at the second size 1200 x 0.85 = 1020 and 800 x
        // 0.065 = 52.
        QTest::newRow("both sides exactly")
            << 0.85 << 0.065 << ShareFit::Exactly << QStringLiteral("All Entries") << QSize(850, 39) << QSize(1020, 52);
        QTest::newRow("height only, the width the layout's")
            << 0.0 << 0.05 << ShareFit::Exactly << QStringLiteral("1") << QSize(-1, 30) << QSize(-1, 40);
        QTest::newRow("exactly, a text that wraps")
            << 0.0 << 0.05 << ShareFit::Exactly << wraps << QSize(-1, 30) << QSize(-1, 40);
        QTest::newRow("at least, a short text")
            << 0.0 << 0.05 << ShareFit::AtLeast << QStringLiteral("1") << QSize(-1, 30) << QSize(-1, 40);
        QTest::newRow("at least, a text that wraps")
            << 0.0 << 0.05 << ShareFit::AtLeast << wraps << QSize(-1, -1) << QSize(-1, -1);
    }
    void followsTheWindow()
    {
        QFETCH(double, widthShare);
        QFETCH(double, heightShare);
        QFETCH(ShareFit, fit);
        QFETCH(QString, text);
        QFETCH(QSize, first);
        QFETCH(QSize, second);

        auto window = std::make_unique<QWidget>();
        auto *column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(text, window.get());
        label->setWordWrap(true);
        core::ui::followWindowShare(label, widthShare, heightShare, fit);
        // Without an alignment the layout stretches the label over the column; with a width share
        // it is centred, so the column can be wider than the label.
        column->addWidget(label, 0, widthShare > 0 ? Qt::AlignHCenter : Qt::Alignment());
        column->addStretch(1);
        window->resize(1000, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        const QSize sizes[] = {QSize(1000, 600), QSize(1200, 800)};
        const QSize expected[] = {first, second};
        for (int step = 0; step < 2; ++step) {
            window->resize(sizes[step]);
            // Resizes and layout passes reach the widgets through events, so sizes are polled
            // rather than read once.
            QTRY_COMPARE(window->size(), sizes[step]);
            const QSize want = expected[step];
            QTRY_COMPARE(label->width(), want.width() < 0 ? window->width() : want.width());
            // The share is rounded to a whole pixel: 600 x 0.05 gives 30, so the wrapped text has
            // to be at least 31 high.
            if (want.height() < 0)
                QTRY_VERIFY(label->height() > int(sizes[step].height() * heightShare + 0.5));
            else
                QTRY_COMPARE(label->height(), want.height());
        }
    }
};

QTEST_MAIN(tst_WindowShare)
#include "tst_WindowShare.moc"
