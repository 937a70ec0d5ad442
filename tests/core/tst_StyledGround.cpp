#include "core/ui/fields/FigureBox.h"
#include "core/ui/fields/FigureEdit.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/theme/Theme.h"
#include "support/PictureSteps.h"

#include <QHBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>
#include <memory>

using core::ui::FigureBox;
using core::ui::FigureEdit;
using core::ui::Scheme;

using testsupport::firstDifference;
using testsupport::pixelsOf;

namespace {

using Dress = std::function<void(QWidget *)>;

const QString kLong = QStringLiteral("1234567890123456789012345678901234567890.00");
// A field box's rounded corner, with its antialiased edge.
constexpr int kCorner = 8;

// A greyed field box by its properties alone, as the style sheet reads them.
void greyedFieldBox(QWidget *w)
{
    w->setProperty("fieldBox", true);
    w->setProperty("greyed", true);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setFixedHeight(core::ui::metric::kFieldHeight);
}

} // namespace

// A figure shown from its ground's picture looks as the style draws the same widget, but for two
// steps of a rounded box's antialiased corner pixels: a figure box's label beside a plain label, a figure
// field beside a plain line edit, each with the same look and figures, side by side on one page, in
// both schemes; and after a new look, the new ground.
class tst_StyledGround : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;

    // The two parts side by side on the window's page, or on a page that fills its own ground
    // inside the window (a scroll area's form), with a container between.
    bool open(QWidget *figure, QWidget *plain, bool onPage = false)
    {
        window = std::make_unique<QWidget>();
        window->resize(640, 120);
        core::ui::setGround(window.get(), core::ui::Ground::Page);
        QWidget *ground = window.get();
        if (onPage) {
            auto *page = new QWidget(window.get());
            page->setAutoFillBackground(true);
            page->setBackgroundRole(QPalette::Base);
            (new QHBoxLayout(window.get()))->addWidget(page);
            ground = new QWidget(page);
            (new QHBoxLayout(page))->addWidget(ground);
        }
        auto *row = new QHBoxLayout(ground);
        row->addWidget(figure);
        row->addWidget(plain);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    // The two parts' pixels, after the window has painted what changed.
    QString compare(const QWidget *figure, const QWidget *plain, int corner = 0)
    {
        QApplication::processEvents();
        const QImage shot = window->grab().toImage();
        return firstDifference(pixelsOf(shot, figure), pixelsOf(shot, plain), corner);
    }

    // The same, as the window shows them: only what each repaint painted, not a new picture of the
    // whole window.
    QString compareShown(const QWidget *figure, const QWidget *plain, int corner = 0)
    {
        QApplication::processEvents();
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        return firstDifference(pixelsOf(shown, figure), pixelsOf(shown, plain), corner);
    }

private Q_SLOTS:
    void initTestCase() { core::ui::installTheme(); }
    void cleanup()
    {
        window.reset();
        core::ui::setScheme(Scheme::Light);
    }

    // Each look twice: as the forms give it (the kit's setter) and by its properties alone, which
    // the style draws at every paint.
    void labelsLook_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Dress>("kit");
        QTest::addColumn<Dress>("plain");
        QTest::addColumn<Dress>("arrange");
        const Dress cell = [](QWidget *l) { core::ui::setCellKind(l, core::ui::CellKind::Ruled); };
        const Dress value = [](QWidget *l) {
            l->setProperty("readOnlyValue", true);
            l->setFixedHeight(core::ui::metric::kFieldHeight);
        };
        const Dress none = [](QWidget *) {};
        const QList<std::tuple<const char *, Dress, Dress>> looks{
            {"a greyed field box",
             [](QWidget *l) {
                 l->setProperty("valueBox", true);
                 core::ui::setReadOnlyFieldBoxLook(l);
             },
             [](QWidget *l) {
                 l->setProperty("valueBox", true);
                 greyedFieldBox(l);
             }},
            {"a ruled cell", cell, cell},
            {"a read-only value", value, value},
            {"no ground", none, none},
        };
        // Where the text stands in the label, and how: each as QLabel's own paint places and inks it.
        const QList<std::pair<const char *, Dress>> places{
            {"", none},
            {", right with an indent",
             [](QWidget *w) {
                 auto *l = static_cast<QLabel *>(w);
                 l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                 l->setIndent(9);
             }},
            {", centred with a margin",
             [](QWidget *w) {
                 auto *l = static_cast<QLabel *>(w);
                 l->setAlignment(Qt::AlignCenter);
                 l->setMargin(3);
             }},
            {", at the top", [](QWidget *w) { static_cast<QLabel *>(w)->setAlignment(Qt::AlignLeft | Qt::AlignTop); }},
            {", disabled", [](QWidget *w) { w->setEnabled(false); }},
        };
        for (bool dark : {false, true})
            for (const auto &[name, kit, plain] : looks)
                for (const auto &[place, arrange] : places)
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1%3, %2")
                                       .arg(QLatin1String(name), dark ? "dark" : "light", QLatin1String(place))))
                        << dark << kit << plain << arrange;
    }
    void labelsLook()
    {
        QFETCH(bool, dark);
        QFETCH(Dress, kit);
        QFETCH(Dress, plain);
        QFETCH(Dress, arrange);
        core::ui::setScheme(dark ? Scheme::Dark : Scheme::Light);
        auto *label = new QLabel;
        kit(label);
        arrange(label);
        auto *box = new FigureBox(label);
        auto *twin = new QLabel;
        plain(twin);
        arrange(twin);
        QVERIFY(open(box, twin));
        QTRY_COMPARE(twin->size(), label->size());
        for (const QString &text : {QStringLiteral("12.50"), QStringLiteral("7"), QString(), QStringLiteral("0.00"),
                                    QStringLiteral("1,234.5 (gjpqy) \u00c5\u00e7")}) {
            box->setText(text);
            twin->setText(text);
            QCOMPARE(compare(label, twin, kCorner), QString());
        }
        // A new look: the next figure shows the new ground.
        for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(twin)})
            core::ui::setLookProperty(w, "greyed", false);
        box->setText(QStringLiteral("3.25"));
        twin->setText(QStringLiteral("3.25"));
        QCOMPARE(compare(label, twin, kCorner), QString());
    }

    // A typed field's box, around the line edit the keys go to. On a page that fills its ground the
    // edit stands on the box's picture and a key repaints it alone: what the window shows of it is
    // what it shows of a twin edit the window paints under.
    void typedFieldsLook_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("onPage");
        for (bool dark : {false, true})
            for (bool onPage : {false, true})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1%2").arg(dark ? "dark" : "light", onPage ? ", on a filled page" : "")))
                    << dark << onPage;
    }
    void typedFieldsLook()
    {
        QFETCH(bool, dark);
        QFETCH(bool, onPage);
        core::ui::setScheme(dark ? Scheme::Dark : Scheme::Light);
        QLineEdit *edits[2] = {};
        QFrame *boxes[2] = {};
        for (int i = 0; i < 2; ++i) {
            boxes[i] = new QFrame;
            if (i == 0) {
                core::ui::setFieldBoxLook(boxes[i]);
            } else {
                boxes[i]->setProperty("fieldBox", true);
                boxes[i]->setProperty("wrappedBox", false);
                boxes[i]->setAttribute(Qt::WA_StyledBackground);
                boxes[i]->setFixedHeight(core::ui::metric::kFieldHeight);
            }
            auto *row = new QHBoxLayout(boxes[i]);
            row->setContentsMargins(6, 2, 6, 2);
            edits[i] = new QLineEdit(boxes[i]);
            edits[i]->setFocusPolicy(Qt::NoFocus); // no cursor in one and not the other
            if (i == 0) {
                core::ui::setInnerFieldLook(edits[i]);
            } else {
                edits[i]->setFrame(false);
                edits[i]->setProperty("innerField", true);
            }
            row->addWidget(edits[i]);
        }
        QVERIFY(open(boxes[0], boxes[1], onPage));
        QTRY_COMPARE(boxes[1]->size(), boxes[0]->size());
        const auto bothShow = [&](const QString &text) {
            for (QLineEdit *e : edits)
                e->setText(text);
            QCOMPARE(compareShown(boxes[0], boxes[1], kCorner), QString());
            QCOMPARE(compare(boxes[0], boxes[1], kCorner), QString());
        };
        for (const QString &text : {QStringLiteral("4"), QStringLiteral("40"), QStringLiteral("40.5"), QString()})
            bothShow(text);
        QCOMPARE(edits[0]->testAttribute(Qt::WA_OpaquePaintEvent), onPage);
        // A new look of the box, and the other scheme: the edit shows the new ground.
        for (QFrame *b : boxes)
            core::ui::setLookProperty(b, "greyed", true);
        bothShow(QStringLiteral("7"));
        bothShow(QStringLiteral("75"));
        core::ui::setScheme(dark ? Scheme::Light : Scheme::Dark);
        bothShow(QStringLiteral("7.5"));
        // The box moves the edit within it: the edit's ground is the box's where it stands now.
        for (QFrame *b : boxes)
            b->layout()->setContentsMargins(14, 2, 6, 2);
        bothShow(QStringLiteral("7.25"));
    }

    // A new figure repaints the room of its text only: what the window shows is the new figure
    // whole and nothing of the one before, whether shorter or longer, at each alignment, as a plain
    // twin repainted whole shows it.
    void newFiguresShown_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("field"); // a figure field, or a figure box's label
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("onPage"); // on a page that fills its ground: the ground kept under the picture
        for (bool dark : {false, true}) {
            const char *scheme = dark ? "dark" : "light";
            for (bool onPage : {false, true}) {
                const QLatin1String where(onPage ? ", on a filled page" : "");
                QTest::newRow(qPrintable(QStringLiteral("field, %1%2").arg(QLatin1String(scheme), where)))
                    << dark << true << int(Qt::AlignLeft | Qt::AlignVCenter) << onPage;
                for (const auto &[name, alignment] :
                     {std::pair{"left", Qt::AlignLeft}, std::pair{"right", Qt::AlignRight},
                      std::pair{"centred", Qt::AlignHCenter}})
                    QTest::newRow(qPrintable(
                        QStringLiteral("label %1, %2%3").arg(QLatin1String(name), QLatin1String(scheme), where)))
                        << dark << false << int(alignment | Qt::AlignVCenter) << onPage;
            }
        }
    }
    void newFiguresShown()
    {
        QFETCH(bool, dark);
        QFETCH(bool, field);
        QFETCH(int, alignment);
        QFETCH(bool, onPage);
        core::ui::setScheme(dark ? Scheme::Dark : Scheme::Light);
        std::function<void(const QString &)> show;
        QWidget *figure = nullptr, *twin = nullptr;
        if (field) {
            auto *edit = new FigureEdit;
            auto *plain = new QLineEdit;
            for (QLineEdit *e : {static_cast<QLineEdit *>(edit), plain}) {
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
                e->setProperty("figureBox", QStringLiteral("quiet"));
                core::ui::setFieldLook(e);
                core::ui::setReadOnlyFieldBoxLook(e);
            }
            show = [edit, plain](const QString &text) {
                edit->showFigure(text);
                plain->setText(text);
                plain->setCursorPosition(0);
            };
            figure = edit;
            twin = plain;
            QVERIFY(open(edit, plain, onPage));
        } else {
            auto *label = new QLabel;
            auto *plain = new QLabel;
            for (QLabel *l : {label, plain}) {
                l->setAlignment(Qt::Alignment(alignment));
                l->setProperty("valueBox", true);
            }
            core::ui::setReadOnlyFieldBoxLook(label);
            greyedFieldBox(plain);
            auto *box = new FigureBox(label);
            show = [box, plain](const QString &text) {
                box->setText(text);
                plain->setText(text);
            };
            figure = label;
            twin = plain;
            // Neither follows its text: the window is not laid out again at a new one.
            box->setFixedWidth(300);
            plain->setFixedWidth(300);
            QVERIFY(open(box, plain, onPage));
        }
        QTRY_COMPARE(twin->size(), figure->size());
        QCOMPARE(compareShown(figure, twin, kCorner), QString());
        for (const QString &text :
             {QStringLiteral("123456.789"), QStringLiteral("7"), QStringLiteral("0.00"), QString(),
              QStringLiteral("WWW.88"), field ? kLong : QStringLiteral("1234567890.12345"), QStringLiteral("1.5"),
              QStringLiteral("1.5"), QStringLiteral("-1,234.50 (gjpqy)"), QStringLiteral("1.5"),
              QStringLiteral("\u00c5\u00e7 12,5"), QStringLiteral("1.5")}) {
            show(text);
            QCOMPARE(compareShown(figure, twin, kCorner), QString());
        }
        // The page takes the other scheme's ground: the box stands on the new one.
        core::ui::setScheme(dark ? Scheme::Light : Scheme::Dark);
        show(QStringLiteral("42.5"));
        QCOMPARE(compareShown(figure, twin, kCorner), QString());
        QCOMPARE(compare(figure, twin, kCorner), QString());
    }

    void fieldsLook_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("ink");
        for (bool dark : {false, true})
            for (const char *ink : {"quiet", "ink"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(ink), dark ? "dark" : "light")))
                    << dark << QString::fromLatin1(ink);
    }
    void fieldsLook()
    {
        QFETCH(bool, dark);
        QFETCH(QString, ink);
        core::ui::setScheme(dark ? Scheme::Dark : Scheme::Light);
        auto *figure = new FigureEdit;
        auto *plain = new QLineEdit;
        for (QLineEdit *e : {static_cast<QLineEdit *>(figure), plain}) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            e->setProperty("figureBox", ink);
            core::ui::setFieldLook(e);
            core::ui::setReadOnlyFieldBoxLook(e);
        }
        QVERIFY(open(figure, plain));
        QTRY_COMPARE(plain->size(), figure->size());
        const auto show = [&](const QString &text) {
            for (QLineEdit *e : {static_cast<QLineEdit *>(figure), plain}) {
                e->setText(text);
                e->setCursorPosition(0);
            }
        };
        // Every ASCII character, in parts that fit the box: the figure's line stands where the line
        // edit's does for each.
        QStringList texts{QStringLiteral("12.50"), kLong, QString(), QStringLiteral("0.00")};
        for (char16_t c = 0x20; c < 0x7f; c += 16) {
            QString part;
            for (char16_t d = c; d < std::min<char16_t>(c + 16, 0x7f); ++d)
                part += QChar(d);
            texts.append(part);
        }
        for (const QString &text : texts) {
            show(text);
            QCOMPARE(compare(figure, plain, kCorner), QString());
        }
        // A new look (the other ink, the white box), and a cursor left at the end (the line edit's
        // own paint).
        const QString other = ink == QLatin1String("ink") ? QStringLiteral("quiet") : QStringLiteral("ink");
        for (QLineEdit *e : {static_cast<QLineEdit *>(figure), plain}) {
            core::ui::setLookProperty(e, "figureBox", other);
            core::ui::setLookProperty(e, "greyed", false);
        }
        show(QStringLiteral("3.25"));
        QCOMPARE(compare(figure, plain, kCorner), QString());
        for (QLineEdit *e : {static_cast<QLineEdit *>(figure), plain})
            e->setText(kLong);
        QCOMPARE(compare(figure, plain, kCorner), QString());
        show(QStringLiteral("9"));
        QCOMPARE(compare(figure, plain, kCorner), QString());
    }
};

QTEST_MAIN(tst_StyledGround)
#include "tst_StyledGround.moc"
