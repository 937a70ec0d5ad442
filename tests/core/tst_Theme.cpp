#include "core/nav/PopupFrame.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/theme/Theme.h"
#include "support/Contrast.h"

#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QHash>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using core::ui::SearchField;

Q_DECLARE_METATYPE(SearchField::Ground)
Q_DECLARE_METATYPE(core::ui::DialogKind)

namespace {

using testsupport::contrast;

// The window's own style under the theme's sheet, counting how often each widget is dressed: the
// sheet's style dresses a widget by its own base style first.
class CountingStyle : public QProxyStyle
{
public:
    CountingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {}
    void polish(QWidget *w) override
    {
        ++polishes[w];
        QProxyStyle::polish(w);
    }
    using QProxyStyle::polish;
    QHash<const QWidget *, int> polishes;
};

} // namespace

// The theme's kinds: one search field look per ground whose hint reads against its box, one
// dialog header whatever the card's kind, and a look property that dresses a widget only when
// there is something to dress again.
class tst_Theme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_style = new CountingStyle;
        QApplication::setStyle(m_style);
        core::ui::installTheme();
    }

    void lookPropertyDressesOnlyWhatIsDressed_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("dressedBySetting");
        // Not shown yet: the first show dresses it, once, with the kind it has by then.
        QTest::newRow("not dressed yet") << false << QString() << 0;
        QTest::newRow("dressed, new kind") << true << QStringLiteral("secondary") << 1;
        QTest::newRow("dressed, same kind") << true << QStringLiteral("error") << 0;
    }
    void lookPropertyDressesOnlyWhatIsDressed()
    {
        QFETCH(bool, shown);
        QFETCH(QString, before);
        QFETCH(int, dressedBySetting);
        m_style->polishes.clear();
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *label = new QLabel(QStringLiteral("Rs 120"), &window);
        column->addWidget(label);
        if (!before.isEmpty())
            core::ui::setLookProperty(label, "textKind", before);
        if (shown) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        const int dressed = m_style->polishes.value(label);
        QCOMPARE(core::ui::setLookProperty(label, "textKind", QStringLiteral("error")),
                 before != QStringLiteral("error"));
        QCOMPARE(m_style->polishes.value(label) - dressed, dressedBySetting);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(m_style->polishes.value(label), shown ? dressed + dressedBySetting : 1);
        QCOMPARE(label->palette().color(QPalette::WindowText).name(), core::ui::colour(core::ui::Colour::Error).name());
    }

    void searchFieldReadsOnItsGround_data()
    {
        QTest::addColumn<SearchField::Ground>("ground");
        QTest::addColumn<bool>("inBar");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("box");
        QTest::newRow("light") << SearchField::Ground::Light << false << QStringLiteral("light")
                               << core::ui::colour(core::ui::Colour::Surface);
        QTest::newRow("dark") << SearchField::Ground::Dark << false << QStringLiteral("dark")
                              << core::ui::colour(core::ui::Colour::SearchOnDark);
        // Placed in a bar, it takes the bar's look by itself.
        QTest::newRow("in a bar") << SearchField::Ground::Light << true << QStringLiteral("dark")
                                  << core::ui::colour(core::ui::Colour::SearchOnDark);
    }
    // The box is drawn in its ground's colour, and the hint stands at least 3:1 against it.
    void searchFieldReadsOnItsGround()
    {
        QFETCH(SearchField::Ground, ground);
        QFETCH(bool, inBar);
        QFETCH(QString, name);
        QFETCH(QColor, box);
        QWidget bar;
        if (inBar)
            bar.setProperty("barKind", QStringLiteral("band"));
        auto *column = new QVBoxLayout(&bar);
        auto *field = new SearchField(0, &bar);
        column->addWidget(field);
        if (!inBar)
            field->setGround(ground);
        bar.resize(400, 60);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(field->property("ground").toString(), name);
        QCOMPARE(field->contentsRect().height(), core::ui::metric::kSearchHeight);
        const QImage shot = field->grab().toImage();
        // Right of the hint, clear of the rounded ends.
        const QColor drawn = shot.pixelColor(shot.width() - 60, shot.height() / 2);
        QCOMPARE(drawn.name(), box.name());
        const QColor hint = field->edit()->palette().color(QPalette::PlaceholderText);
        QVERIFY2(contrast(hint, drawn) >= 3.0, qPrintable(QString::number(contrast(hint, drawn))));
    }

    void searchFieldKeepsItsRoom_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("room");
        const int page = core::ui::metric::kSearchMargin;
        QTest::newRow("on a page") << QStringLiteral("page") << page;
        QTest::newRow("in a bar") << QStringLiteral("bar") << 0;
        QTest::newRow("in a dialog's card") << QStringLiteral("dialog") << 0;
    }
    // On a page the field keeps its room around its box, whatever its layout gives it; a bar or a
    // dialog's card places its box itself. Read from the drawn picture: the holder's ground up to
    // the box's border on the middle row and column.
    void searchFieldKeepsItsRoom()
    {
        QFETCH(QString, holder);
        QFETCH(int, room);
        QWidget page;
        page.setAutoFillBackground(true);
        auto *content = new QWidget;
        content->setAutoFillBackground(true);
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        auto *field = new SearchField(0);
        column->addWidget(field);
        column->addStretch(1);
        if (holder == u"bar")
            content->setProperty("barKind", QStringLiteral("band"));
        QWidget *shown = content;
        if (holder == u"dialog")
            shown = new core::PopupFrame(content, core::Navigator::PopupOptions{false, false, false, 0}, &page);
        else
            content->setParent(&page);
        page.resize(400, 120);
        shown->resize(400, 120);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QApplication::processEvents();
        QCOMPARE(field->contentsRect().height(), core::ui::metric::kSearchHeight);
        // The field as its holder draws it, and the holder's ground under it.
        const QImage holderPicture = content->grab().toImage();
        const QImage picture = holderPicture.copy(QRect(field->mapTo(content, QPoint(0, 0)), field->size()));
        const QColor ground = holderPicture.pixelColor(4, holderPicture.height() - 4);
        int left = 0;
        while (left < picture.width() && picture.pixelColor(left, picture.height() / 2) == ground)
            ++left;
        int top = 0;
        while (top < picture.height() && picture.pixelColor(picture.width() / 2, top) == ground)
            ++top;
        // The box's blended edge may read as the ground for a pixel.
        QVERIFY2(std::abs(left - room) <= 1, qPrintable(QStringLiteral("left %1").arg(left)));
        QVERIFY2(std::abs(top - room) <= 1, qPrintable(QStringLiteral("top %1").arg(top)));
    }

    void dialogHeaderIsOneLook_data()
    {
        QTest::addColumn<core::ui::DialogKind>("kind");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<bool>("crossFirst"); // the cross before the title, else at the row's end
        QTest::newRow("card") << core::ui::DialogKind::Card << core::ui::colour(core::ui::Colour::DialogGround) << true;
        QTest::newRow("sheet") << core::ui::DialogKind::Sheet << core::ui::colour(core::ui::Colour::Surface) << true;
        QTest::newRow("filter") << core::ui::DialogKind::Filter << core::ui::colour(core::ui::Colour::Surface) << false;
    }
    // Every kind's title is the theme's dialog title, bold; the kind gives the card's ground and
    // the side of its cross.
    void dialogHeaderIsOneLook()
    {
        QFETCH(core::ui::DialogKind, kind);
        QFETCH(QColor, ground);
        QFETCH(bool, crossFirst);
        QWidget dialog;
        auto *column = new QVBoxLayout(&dialog);
        QToolButton *cross = core::ui::dialogHeader(&dialog, column, QStringLiteral("Add Payment"), kind);
        QVERIFY(cross);
        column->addStretch(1);
        dialog.resize(380, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *title = dialog.findChild<QLabel *>(QStringLiteral("title"));
        QVERIFY(title);
        QCOMPARE(QFontInfo(title->font()).pixelSize(), core::ui::metric::kDialogTitle);
        QVERIFY(title->font().bold());
        const QImage shot = dialog.grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() - 40).name(), ground.name());
        QCOMPARE(cross->geometry().center().x() < title->geometry().left(), crossFirst);
        QCOMPARE(cross->geometry().center().x() > dialog.width() / 2, !crossFirst);
    }

private:
    CountingStyle *m_style = nullptr;
};

QTEST_MAIN(tst_Theme)
#include "tst_Theme.moc"
