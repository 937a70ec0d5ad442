#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <functional>

class QWidget;

class QAbstractButton;
class QLabel;

namespace shell {

// The icon standing for the picture `asset` ("assets/images/home_active.png"), from the picture
// table (core::icon), tinted; the button keeps the asset name in its "iconAsset" property.
QIcon assetIcon(const QString &asset, const QColor &tint);
void setAssetIcon(QAbstractButton *button, const QString &asset, const QColor &tint);

// A bold title, `scale` times the usual size.
QLabel *titleLabel(const QString &text, const QString &objectName, QWidget *parent, double scale = 1.0);

} // namespace shell
