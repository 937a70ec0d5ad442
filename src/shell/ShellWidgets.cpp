#include "shell/ShellWidgets.h"

#include "core/ui/Icons.h"

#include <QAbstractButton>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QWidget>

namespace shell {

QIcon assetIcon(const QString &asset, const QColor &tint)
{
    return core::icon(asset, tint);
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
