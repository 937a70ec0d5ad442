#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QToolButton>
#include <functional>

class QWidget;

class QAbstractButton;

namespace shell {

// The icon standing for the picture `asset` ("assets/images/home_active.png"), from the picture
// table (core::ui::icon), tinted, on `button`, which keeps the asset name in its "iconAsset" property.
void setAssetIcon(QAbstractButton *button, const QString &asset, const QColor &tint);

// A tile of the quick actions: a filled circle `diameter` pixels across with the button's icon in
// its middle and, under it, the tile's label, centred, each of its lines cut with an ellipsis
// where the tile is too narrow. The label is the tile's caption (and its accessible name and
// tool tip); the button's own text stays empty, as the tile draws all of itself.
class CircleTile : public QToolButton
{
public:
    CircleTile(const QString &label, int diameter, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList lines() const;

    QString m_label;
    int m_diameter;
};

} // namespace shell
