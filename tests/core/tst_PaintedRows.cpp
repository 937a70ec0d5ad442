#include "core/ui/pages/EntryCards.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/buttons/TapCard.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace core;

Q_DECLARE_METATYPE(core::ui::entry::LabelLook)

// The pieces list rows are built from paint their own frames and fills: what each shows, and
// the tap card's tap.
class tst_PaintedRows : public QObject
{
    Q_OBJECT

    static QColor pixel(QWidget *w, const QPoint &at) { return w->grab().toImage().pixelColor(at); }

private Q_SLOTS:
    // A label's tone is a rule of the window's style sheet.
    void initTestCase()
    {
        core::ui::setScheme(core::ui::Scheme::Light);
        core::ui::installTheme();
    }

    void fillsAndBorders_data()
    {
        QTest::addColumn<std::function<QWidget *()>>("make");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("border");

        const QColor entryBorder(0xe0, 0xe0, 0xe0); // the theme's card border
        QTest::newRow("tap card") << std::function<QWidget *()>([] { return new ui::TapCard("card_0"); })
                                  << QSize(200, 60) << QPoint(100, 30) << QColor(0xf5, 0xf7, 0xf8)
                                  << QColor(0xd0, 0xd5, 0xdd);
        // A card that was given other colours shows them: an entry's cash-in and cash-out tints.
        QTest::newRow("cash in entry") << std::function<QWidget *()>(
                                              [] { return ui::entry::tapCard("entry_0", ui::Colour::CashInTint); })
                                       << QSize(200, 60) << QPoint(100, 30) << QColor(0xe6, 0xf4, 0xf1) << entryBorder;
        QTest::newRow("cash out entry") << std::function<QWidget *()>(
                                               [] { return ui::entry::tapCard("entry_1", ui::Colour::CashOutTint); })
                                        << QSize(200, 60) << QPoint(100, 30) << QColor(0xfb, 0xea, 0xea) << entryBorder;
        QTest::newRow("icon button") << std::function<QWidget *()>([] {
            auto *b = new ui::RoundedIconButton(QColor(0x0f, 0x34, 0x43), 6, 31);
            ui::setIconButton(b, "delete", Qt::white, "Delete", 20);
            return b;
        }) << QSize(31, 31) << QPoint(3, 15)
                                     << QColor(0x0f, 0x34, 0x43) << QColor();
        QTest::newRow("letter badge") << std::function<QWidget *()>([] {
            return new ui::RoundBadge("A", QColor(0x0f, 0x4c, 0x5c), QColor(Qt::white), 32);
        }) << QSize(32, 32) << QPoint(16, 3)
                                      << QColor(0x0f, 0x4c, 0x5c) << QColor();
    }

    void fillsAndBorders()
    {
        QFETCH(std::function<QWidget *()>, make);
        QFETCH(QSize, size);
        QFETCH(QPoint, inside);
        QFETCH(QColor, fill);
        QFETCH(QColor, border);
        std::unique_ptr<QWidget> w(make());
        w->resize(size);
        QCOMPARE(w->size(), size);
        QCOMPARE(pixel(w.get(), inside), fill);
        if (border.isValid()) {
            // The one-pixel border along the top edge, away from the rounded corners.
            QCOMPARE(pixel(w.get(), QPoint(size.width() / 2, 0)), border);
            // As a style sheet's border does, it takes one pixel of the contents on every side.
            QCOMPARE(w->contentsRect(), QRect(QPoint(1, 1), size - QSize(2, 2)));
        }
    }

    void iconButtonKeepsItsSide()
    {
        ui::RoundedIconButton b(QColor(Qt::black), 6, 31);
        ui::setIconButton(&b, "delete", Qt::white, "Delete", 20);
        QCOMPARE(b.sizeHint(), QSize(31, 31));
        QCOMPARE(b.minimumSizeHint(), QSize(31, 31));
    }

    // A label's look, given as a tone, weight, size and padding, draws as the same label did
    // with the style sheet it replaces, in the tone's colour of the scheme in force.
    void labelLookDrawsAsItsStyleSheet_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<ui::entry::LabelLook>("look");
        const auto ink = [](ui::Colour role) { return ui::colour(role).name(); };
        QTest::newRow("day header") << "color: " + ink(ui::Colour::Quiet) + "; padding: 8px 12px 2px 12px;"
                                    << ui::entry::LabelLook{.tone = ui::Tone::Quiet, .padding = QMargins(12, 8, 12, 2)};
        QTest::newRow("amount") << "font-size: 16px; font-weight: bold; color: " + ink(ui::Colour::CashIn) +
                ";" << ui::entry::LabelLook{.tone = ui::Tone::CashIn, .weight = QFont::Bold, .pixelSize = 16};
        QTest::newRow("entry by") << "color: " + ink(ui::Colour::Hint) + "; font-size: 12px;"
                                  << ui::entry::LabelLook{.tone = ui::Tone::Hint, .pixelSize = 12};
        QTest::newRow("bold") << "font-weight: bold;" << ui::entry::LabelLook{.weight = QFont::Bold};
        QTest::newRow("medium") << "font-weight: 500;" << ui::entry::LabelLook{.weight = QFont::Medium};
        QTest::newRow("heading") << "font-weight: bold; color: " + ink(ui::Colour::BandInk) + ";"
                                 << ui::entry::LabelLook{.tone = ui::Tone::BandInk, .weight = QFont::Bold};
    }

    void labelLookDrawsAsItsStyleSheet()
    {
        QFETCH(QString, style);
        QFETCH(ui::entry::LabelLook, look);
        std::unique_ptr<QLabel> sheet(ui::entry::label("14 December 2026", "sheet", nullptr));
        sheet->setStyleSheet(style);
        std::unique_ptr<QLabel> painted(ui::entry::label("14 December 2026", "painted", nullptr, look));
        // A padded sheet also widens the label's size hint; rows stretch their labels across.
        QCOMPARE(painted->sizeHint().height(), sheet->sizeHint().height());
        if (look.padding.isNull())
            QCOMPARE(painted->sizeHint(), sheet->sizeHint());
        sheet->resize(sheet->sizeHint());
        painted->resize(sheet->sizeHint());
        QCOMPARE(painted->grab().toImage(), sheet->grab().toImage());
    }

    // A tap is a press and a release on the card; a release alone (a drag that ended on it) or a
    // release outside it is none.
    void tapCardTaps()
    {
        ui::TapCard card("card_0");
        card.resize(200, 60);
        card.show();
        QSignalSpy tapped(&card, &ui::TapCard::tapped);
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(100, 30));
        QCOMPARE(tapped.count(), 1);
        QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(100, 30));
        QCOMPARE(tapped.count(), 1);
        QTest::mousePress(&card, Qt::LeftButton, {}, QPoint(100, 30));
        QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(300, 30));
        QCOMPARE(tapped.count(), 1);
    }

    // A press and release is a tap only while the pointer stayed within the drag distance: a card,
    // a row and a control made tappable alike.
    void aDragIsNoTap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("moves"); // sideways, from the press, one per move; the release at the last
        QTest::addColumn<bool>("tap");
        const int near = QApplication::startDragDistance() - 1;
        const int far = QApplication::startDragDistance() + 1;
        for (const char *kind : {"card", "row", "onTap"}) {
            const QByteArray k(kind);
            QTest::newRow(QByteArray(k + ", still").constData()) << QString(kind) << QList<int>{0} << true;
            QTest::newRow(QByteArray(k + ", within the drag distance").constData())
                << QString(kind) << QList<int>{near} << true;
            QTest::newRow(QByteArray(k + ", dragged").constData())
                << QString(kind) << QList<int>{far, 3 * far} << false;
            QTest::newRow(QByteArray(k + ", dragged and back").constData())
                << QString(kind) << QList<int>{3 * far, 0} << false;
        }
    }
    void aDragIsNoTap()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, moves);
        int taps = 0;
        std::unique_ptr<QWidget> w;
        if (kind == QLatin1String("card")) {
            auto *c = new ui::TapCard("card_0");
            connect(c, &ui::TapCard::tapped, [&taps] { ++taps; });
            w.reset(c);
        } else if (kind == QLatin1String("row")) {
            w = std::make_unique<ui::TapRow>([&taps] { ++taps; });
        } else {
            w = std::make_unique<QLabel>("Box");
            ui::onTap(w.get(), [&taps] { ++taps; });
        }
        w->resize(300, 60);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QPoint start(100, 30);
        QTest::mousePress(w.get(), Qt::LeftButton, {}, start);
        for (int dx : moves)
            QTest::mouseMove(w.get(), start + QPoint(dx, 0));
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, start + QPoint(moves.last(), 0));
        QTEST(taps == 1, "tap");
    }

    // A tap on any label of a card reaches the card, whatever the label shows.
    void labelsPassTheTap_data()
    {
        QTest::addColumn<bool>("row"); // a core::ui::TapRow, else a ui::TapCard
        QTest::addColumn<std::function<void(QLabel *)>>("look");
        const std::function<void(QLabel *)> plain = [](QLabel *) {};
        const std::function<void(QLabel *)> rich = [](QLabel *l) {
            l->setText("<b>Remarks: </b>Advance");
            l->setTextFormat(Qt::RichText);
        };
        const std::function<void(QLabel *)> guessed = [](QLabel *l) { l->setText("<b>Remarks: </b>Advance"); };
        const std::function<void(QLabel *)> selectable = [](QLabel *l) {
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        };
        const std::function<void(QLabel *)> wrapped = [](QLabel *l) { l->setWordWrap(true); };
        for (bool row : {true, false}) {
            const char *kind = row ? "row, " : "card, ";
            QTest::newRow(QByteArray(kind).append("plain text").constData()) << row << plain;
            QTest::newRow(QByteArray(kind).append("rich text").constData()) << row << rich;
            QTest::newRow(QByteArray(kind).append("text that looks rich").constData()) << row << guessed;
            QTest::newRow(QByteArray(kind).append("selectable text").constData()) << row << selectable;
            QTest::newRow(QByteArray(kind).append("wrapped text").constData()) << row << wrapped;
        }
    }
    void labelsPassTheTap()
    {
        QFETCH(bool, row);
        QFETCH(std::function<void(QLabel *)>, look);
        int taps = 0;
        std::unique_ptr<QWidget> card;
        if (row) {
            card = std::make_unique<ui::TapRow>([&taps] { ++taps; });
        } else {
            auto *c = new ui::TapCard("card_0");
            connect(c, &ui::TapCard::tapped, [&taps] { ++taps; });
            card.reset(c);
        }
        // Deeper than a direct child, as a card's lines often are.
        auto *inner = new QWidget(card.get());
        auto *label = new QLabel("Remarks: Advance", inner);
        look(label);
        inner->setGeometry(10, 10, 180, 40);
        label->setGeometry(0, 0, 180, 40);
        card->resize(200, 60);
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card.get()));
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(taps, 1);
    }
};

QTEST_MAIN(tst_PaintedRows)
#include "tst_PaintedRows.moc"
