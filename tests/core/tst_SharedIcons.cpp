#include "core/ui/pages/EntryScreen.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/SharedPictures.h"
#include "core/ui/theme/Pictures.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using MakeIcon = std::function<QIcon()>;
Q_DECLARE_METATYPE(MakeIcon)

namespace {

// Counts the layout passes a window is asked for and the tool tip changes of a part of it.
class Refreshes : public QObject
{
public:
    Refreshes(QWidget *window, QWidget *part)
    {
        window->installEventFilter(this);
        part->installEventFilter(this);
    }
    int layouts = 0;
    int toolTips = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        layouts += event->type() == QEvent::LayoutRequest;
        toolTips += event->type() == QEvent::ToolTipChange;
        return false;
    }
};

} // namespace

// The pictures rows ask for are made once and shared: however many rows are built, each holds the
// same icon, and its pixmaps are drawn and cached once.
class tst_SharedIcons : public QObject
{
    Q_OBJECT

    static constexpr int kRows = 500;

private Q_SLOTS:
    void sameIconEveryCall_data()
    {
        QTest::addColumn<MakeIcon>("make");
        QTest::addColumn<int>("side");
        QTest::newRow("row menu dots") << MakeIcon([] { return core::ui::entry::moreIcon(); }) << 24;
        QTest::newRow("speech button") << MakeIcon([] { return core::ui::entry::micIcon(); }) << 48;
        QTest::newRow("icon of the set") << MakeIcon([] {
            return core::ui::icon(QStringLiteral("edit"), QColor(0x0f, 0x4c, 0x5c));
        }) << 24;
        QTest::newRow("picture of our own")
            << MakeIcon([] { return core::ui::icon(QStringLiteral("assets/images/no_internet.png")); }) << 64;
    }
    void sameIconEveryCall()
    {
        QFETCH(MakeIcon, make);
        QFETCH(int, side);
        const QIcon first = make();
        QVERIFY(!first.isNull());
        const qint64 pixmapKey = first.pixmap(side, side).cacheKey();
        for (int i = 0; i < kRows; ++i) {
            const QIcon again = make();
            QCOMPARE(again.cacheKey(), first.cacheKey());
            QCOMPARE(again.pixmap(side, side).cacheKey(), pixmapKey);
        }
    }

    // An icon of the set is its SVG drawn at the size asked for, kept square and centred in a box
    // of another shape, in the one colour asked for: pixel for pixel as Qt Svg's renderer draws it.
    void drawnAsItsSvg_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("24") << "edit" << QSize(24, 24);
        QTest::newRow("16") << "arrow_back" << QSize(16, 16);
        QTest::newRow("48") << "home_outlined" << QSize(48, 48);
        QTest::newRow("taller box") << "home_outlined" << QSize(32, 42);
        QTest::newRow("wider box") << "edit" << QSize(40, 24);
    }
    void drawnAsItsSvg()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QColor colour(0x12, 0x34, 0x56);
        const QImage drawn =
            core::ui::icon(name, colour).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            QSvgRenderer svg(core::ui::iconPath(name));
            QVERIFY(svg.isValid());
            const int side = std::min(size.width(), size.height());
            svg.render(&p, QRectF((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side));
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(expected.rect(), colour);
        }
        QCOMPARE(drawn.size(), size);
        QVERIFY(drawn == expected);
        int inked = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                inked += qAlpha(drawn.pixel(x, y)) > 0;
        QVERIFY(inked > size.width());
    }

    // Sharing never hands one colour's icon to another, and a picture of our own keeps its
    // colours whatever colour is asked for.
    void keyedByColour()
    {
        const QIcon dark = core::ui::icon(QStringLiteral("edit"), Qt::black);
        const QIcon light = core::ui::icon(QStringLiteral("edit"), Qt::white);
        QVERIFY(dark.cacheKey() != light.cacheKey());
        const QImage darkImage = dark.pixmap(24, 24).toImage();
        const QImage lightImage = light.pixmap(24, 24).toImage();
        bool differ = false;
        for (int y = 0; y < 24 && !differ; ++y)
            for (int x = 0; x < 24 && !differ; ++x)
                differ = darkImage.pixelColor(x, y).alpha() > 0 && darkImage.pixel(x, y) != lightImage.pixel(x, y);
        QVERIFY(differ);

        const QString picture = QStringLiteral("assets/images/no_internet.png");
        QCOMPARE(core::ui::icon(picture, Qt::red).cacheKey(), core::ui::icon(picture, Qt::blue).cacheKey());
    }

    void givenAgainChangesNothing_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("icon button") << true;
        QTest::newRow("icon label") << false;
    }
    // A form gives its icons again at every refresh: the icon it shows already asks for no layout
    // pass of the window (nor a new tool tip); another icon does.
    void givenAgainChangesNothing()
    {
        QFETCH(bool, button);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *iconButton = new QToolButton(&window);
        auto *iconLabel = new QLabel(&window);
        column->addWidget(iconButton);
        column->addWidget(iconLabel);
        const auto give = [&](const char *name) {
            if (button)
                core::ui::setIconButton(iconButton, QString::fromLatin1(name), QColor(0x0f, 0x4c, 0x5c),
                                        QStringLiteral("Clear"), 20);
            else
                core::ui::setIconLabel(iconLabel, QString::fromLatin1(name), QColor(0x0f, 0x4c, 0x5c), 20);
        };
        give("close");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        Refreshes refreshes(&window, iconButton);
        give("close");
        QCoreApplication::processEvents();
        QCOMPARE(refreshes.layouts, 0);
        QCOMPARE(refreshes.toolTips, 0);
        give("arrow_drop_down");
        QCoreApplication::processEvents();
        QVERIFY(refreshes.layouts > 0);
        const QIcon shown = iconButton->icon();
        if (button)
            QCOMPARE(shown.cacheKey(),
                     core::ui::icon(QStringLiteral("arrow_drop_down"), QColor(0x0f, 0x4c, 0x5c)).cacheKey());
        else
            QCOMPARE(iconLabel->pixmap().size(), QSize(20, 20));
    }

    void placeholderPerSize()
    {
        const QPixmap first = core::ui::personPlaceholder(40);
        for (int i = 0; i < kRows; ++i)
            QCOMPARE(core::ui::personPlaceholder(40).cacheKey(), first.cacheKey());
        const QPixmap larger = core::ui::personPlaceholder(64);
        QCOMPARE(larger.size(), QSize(64, 64));
        QVERIFY(larger.cacheKey() != first.cacheKey());
    }
};

QTEST_MAIN(tst_SharedIcons)
#include "tst_SharedIcons.moc"
