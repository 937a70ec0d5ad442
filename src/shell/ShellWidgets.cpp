#include "shell/ShellWidgets.h"

#include "shell/HomeIcons.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QWidget>

namespace shell {

QIcon assetIcon(const QString &asset, const QColor &tint)
{
    QString name = QFileInfo(asset).completeBaseName();
    name.remove(QStringLiteral("_active")).remove(QStringLiteral("_inactive"));
    // The stock, beam and efficiency pictures are those of the home tab's tiles.
    static const QHash<QString, HomeIcons::Kind> drawn{
        {QStringLiteral("yarn_stock"), HomeIcons::Kind::YarnStock},
        {QStringLiteral("beam_stock"), HomeIcons::Kind::BeamStock},
        {QStringLiteral("beam_load"), HomeIcons::Kind::BeamLoad},
        {QStringLiteral("efficiency"), HomeIcons::Kind::Efficiency},
    };
    if (const auto kind = drawn.constFind(name); kind != drawn.constEnd())
        return HomeIcons::icon(*kind, tint, 48);
    // Any other: a rounded badge with the first letter of the picture's name (home, order, ...).
    const QString letter = name.isEmpty() ? QStringLiteral("•") : name.left(1).toUpper();
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(tint, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, 40, 40), 10, 10);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.drawText(QRectF(4, 4, 40, 40), Qt::AlignCenter, letter);
    p.end();
    return QIcon(pm);
}

void setAssetIcon(QAbstractButton *button, const QString &asset, const QColor &tint)
{
    button->setIcon(assetIcon(asset, tint));
    button->setProperty("iconAsset", asset);
}

} // namespace shell

namespace shell {

QLabel *titleLabel(const QString &text, const QString &objectName, QWidget *parent, double scale)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * scale);
    label->setFont(f);
    return label;
}

} // namespace shell
