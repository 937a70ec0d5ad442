#include "core/ui/theme/Icons.h"
#include "core/ui/theme/SharedPictures.h"
#include "core/ui/theme/Theme.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmapCache>
#include <QThread>

#include <optional>
#include <utility>

namespace core::ui {

namespace {

const QString kPicturePrefix = QStringLiteral("assets/images/");

QString setPath(const QString &icon)
{
    return QStringLiteral(":/icons/") + icon + QStringLiteral(".svg");
}

const QHash<QString, QString> &table()
{
    static const QHash<QString, QString> paths = [] {
        QHash<QString, QString> out;
        int count = 0;
        const pictures::Row *rows = pictures::rows(&count);
        for (int i = 0; i < count; ++i) {
            const QString target = QString::fromLatin1(rows[i].icon);
            out.insert(QString::fromLatin1(rows[i].picture), target.startsWith(u':') ? target : setPath(target));
        }
        return out;
    }();
    return paths;
}

// The theme's role an icon drawn in `color` stands for, and the role it is drawn in: the colour of a
// family on the page is its ink, so that the icon reads in either scheme. None for a colour of
// no role: the icon keeps it.
std::optional<ui::Colour> roleOfTint(const QColor &color)
{
    using ui::Colour;
    static constexpr std::pair<Colour, Colour> kTints[] = {
        {Colour::Ink, Colour::Ink},           {Colour::OnDark, Colour::OnDark}, {Colour::Icon, Colour::Icon},
        {Colour::Hint, Colour::Hint},         {Colour::Quiet, Colour::Quiet},   {Colour::Unmarked, Colour::Unmarked},
        {Colour::Disabled, Colour::Disabled}, {Colour::Error, Colour::Error},   {Colour::Positive, Colour::Positive},
        {Colour::Caution, Colour::Caution},   {Colour::Pink, Colour::Pink},     {Colour::Action, Colour::ActionInk},
        {Colour::Band, Colour::BandInk},      {Colour::Teal, Colour::TealInk},
    };
    for (const auto &[given, drawn] : kTints)
        if (ui::colour(given) == color)
            return drawn;
    return std::nullopt;
}

// An icon of the set: the SVG drawn at the size asked for, in one colour: its role's in the scheme
// in force when it is drawn, so that it follows the window into the other scheme.
class TintedSvgEngine : public QIconEngine
{
public:
    TintedSvgEngine(QString path, QColor color)
        : m_path(std::move(path))
        , m_color(std::move(color))
        , m_role(roleOfTint(m_color))
    {}

    QIconEngine *clone() const override
    {
        auto *copy = new TintedSvgEngine(m_path, m_color);
        copy->m_role = m_role;
        return copy;
    }
    QString key() const override { return QStringLiteral("VornaTintedSvg"); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = scaledPixmap(rect.size(), mode, state, dpr);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QSize px = size * scale;
        if (px.isEmpty())
            return QPixmap();
        QColor color = m_role ? ui::colour(*m_role) : m_color;
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.38);
        const QString cacheKey = QStringLiteral("vorna-icon:%1:%2:%3x%4")
                                     .arg(m_path, color.name(QColor::HexArgb))
                                     .arg(px.width())
                                     .arg(px.height());
        QPixmap pm;
        if (QPixmapCache::find(cacheKey, &pm))
            return pm;
        QImage image = drawing(px);
        {
            QPainter p(&image);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(image.rect(), color);
        }
        pm = QPixmap::fromImage(std::move(image));
        pm.setDevicePixelRatio(scale);
        QPixmapCache::insert(cacheKey, pm);
        return pm;
    }

private:
    // The SVG drawn in black into a transparent image of `px`. Square icons: the drawing is kept
    // square and centred in a box of another shape. Drawn by Qt's image reader for SVG, the svg
    // image format plugin, so that Qt Svg is loaded with it at the first icon drawn and not at
    // start: the splash screen draws none.
    QImage drawing(const QSize &px) const
    {
        const int side = std::min(px.width(), px.height());
        QImageReader reader(m_path, "svg");
        reader.setAutoDetectImageFormat(false);
        reader.setScaledSize(QSize(side, side));
        // The box's margins as a clip of the drawing's scaled size: its own pixels, placed.
        reader.setScaledClipRect(QRect(-(px.width() - side) / 2, -(px.height() - side) / 2, px.width(), px.height()));
        QImage image = reader.read();
        if (image.size() != px || image.format() != QImage::Format_ARGB32_Premultiplied) {
            image = QImage(px, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        return image;
    }

    QString m_path;
    QColor m_color;
    std::optional<ui::Colour> m_role;
};

// The shared pictures, emptied when the application ends (their pixmaps belong to it).
struct SharedPictures
{
    QHash<QString, QIcon> icons;
    QHash<QString, QPixmap> pixmaps;
};

SharedPictures &shared()
{
    static SharedPictures store;
    return store;
}

void clearShared()
{
    shared().icons.clear();
    shared().pixmaps.clear();
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

template <class Picture>
Picture sharedPicture(QHash<QString, Picture> &store, const QString &key, const std::function<Picture()> &draw)
{
    if (!onGuiThread())
        return draw();
    if (const auto it = store.constFind(key); it != store.constEnd())
        return it.value();
    // The first picture since the application started: empty the store at its end.
    if (shared().icons.isEmpty() && shared().pixmaps.isEmpty())
        qAddPostRoutine(clearShared);
    Picture picture = draw();
    store.insert(key, picture);
    return picture;
}

} // namespace

QIcon sharedIcon(const QString &key, const std::function<QIcon()> &draw)
{
    return sharedPicture(shared().icons, key, draw);
}

QPixmap sharedPixmap(const QString &key, const std::function<QPixmap()> &draw)
{
    return sharedPicture(shared().pixmaps, key, draw);
}

QString iconPath(const QString &name)
{
    QString path;
    if (name.startsWith(kPicturePrefix))
        path = table().value(name);
    else if (!name.isEmpty() && !name.contains(u'/'))
        path = setPath(name);
    return !path.isEmpty() && QFile::exists(path) ? path : QString();
}

bool hasIcon(const QString &name)
{
    return !iconPath(name).isEmpty();
}

QIcon icon(const QString &name, const QColor &given)
{
    const QColor color = given.isValid() ? given : ui::colour(ui::Colour::Ink);
    const QString path = iconPath(name);
    if (path.isEmpty()) {
        qWarning("Could not find icon \"%s\"", qPrintable(name));
        return QIcon();
    }
    // Pictures of our own keep their colours: one icon per picture, whatever colour is asked for.
    if (path.startsWith(QStringLiteral(":/images/")))
        return sharedIcon(path, [&path] { return QIcon(path); });
    return sharedIcon(path + u'|' + color.name(QColor::HexArgb),
                      [&path, &color] { return QIcon(new TintedSvgEngine(path, color)); });
}

QPixmap iconPixmap(const QString &name, int side, const QColor &color)
{
    return icon(name, color).pixmap(side, side);
}

void setButtonIcon(QAbstractButton *button, const QIcon &icon)
{
    // The icons are shared: the same icon has the same key. A new one costs the button a layout
    // pass of its window and a draw of the icon afresh.
    if (button->icon().cacheKey() != icon.cacheKey() || button->icon().isNull() != icon.isNull())
        button->setIcon(icon);
}

void setIconButton(QAbstractButton *button, const QString &name, const QColor &color, const QString &toolTip, int side)
{
    button->setText(QString());
    setButtonIcon(button, icon(name, color));
    button->setIconSize(QSize(side, side));
    // Each tells the accessibility and tool tip machinery again, changed or not.
    if (button->toolTip() != toolTip)
        button->setToolTip(toolTip);
    if (button->accessibleName() != toolTip)
        button->setAccessibleName(toolTip);
}

void setIconLabel(QLabel *label, const QString &name, const QColor &color, int side)
{
    // The label keeps what it shows under "iconLabel": the same icon again draws nothing anew.
    const QString shown = name + u'|' + (color.isValid() ? color.name(QColor::HexArgb) : QString()) + u'|' +
        QString::number(side) + u'|' + QString::number(int(ui::scheme()));
    if (!label->pixmap().isNull() && label->property("iconLabel").toString() == shown)
        return;
    label->setPixmap(iconPixmap(name, side, color));
    label->setProperty("iconLabel", shown);
}

QStringList pictureNames()
{
    QStringList names = table().keys();
    names.sort();
    return names;
}

} // namespace core::ui
