/*
 * Draws the round quick-action tiles and puts tinted pictures on buttons. A tile keeps its caption
 * itself, and lines() splits it at each newline; the size hints and the painting both work from
 * that split, so the height asked for fits the lines drawn. setAssetIcon does not depend on the
 * tile and takes any QAbstractButton.
 */
#include "shell/ShellWidgets.h"
#include "core/ui/theme/Theme.h"

#include "core/ui/theme/Icons.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace shell {

void setAssetIcon(QAbstractButton *button, const QString &asset, const QColor &tint)
{
    button->setIcon(core::ui::icon(asset, tint));
    button->setProperty("iconAsset", asset);
}

namespace {
constexpr int kLabelGap = 6; // between the circle and the label
} // namespace

CircleTile::CircleTile(const QString &label, int diameter, QWidget *parent)
    : QToolButton(parent)
    , m_label(label)
    , m_diameter(diameter)
{
    // The copy is needed because replace() changes the string in place; "Add\nParty" becomes "Add
    // Party" here while m_label keeps its break.
    const QString oneLine = QString(label).replace(QLatin1Char('\n'), QLatin1Char(' '));
    setToolTip(oneLine);
    setAccessibleName(oneLine);
    setAutoRaise(true);
    setIconSize(QSize(diameter / 2, diameter / 2));
    setCursor(Qt::PointingHandCursor);
}

QStringList CircleTile::lines() const
{
    return m_label.split(QLatin1Char('\n'));
}

QSize CircleTile::sizeHint() const
{
    int wide = m_diameter;
    for (const QString &line : lines())
        wide = std::max(wide, fontMetrics().horizontalAdvance(line));
    // The 0 leaves the height to the minimum size, since expandedTo takes the larger value of each
    // dimension.
    return minimumSizeHint().expandedTo(QSize(wide + 8, 0));
}

QSize CircleTile::minimumSizeHint() const
{
    // The text does not widen the minimum, so a squeezed tile elides. A 60 pixel circle with two
    // 15 pixel lines needs 60 + 6 + 30 + 4 = 100.
    return {m_diameter, m_diameter + kLabelGap + int(lines().size()) * fontMetrics().lineSpacing() + 4};
}

void CircleTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle((width() - m_diameter) / 2.0, 0, m_diameter, m_diameter);
    p.setPen(Qt::NoPen);
    p.setBrush(core::ui::colour(isDown() ? core::ui::Colour::HomeTileDown : core::ui::Colour::HomeTile));
    p.drawEllipse(circle);
    if (hasFocus()) {
        p.setPen(QPen(core::ui::colour(core::ui::Colour::Ink), 1.5));
        p.setBrush(Qt::NoBrush);
        // Drawn one pixel inside, as the pen straddles its outline and the circle touches the
        // widget's top edge.
        p.drawEllipse(circle.adjusted(1, 1, -1, -1));
    }
    const QSize side = iconSize();
    const QRect iconRect(
        QPoint(int(circle.center().x()) - side.width() / 2, int(circle.center().y()) - side.height() / 2), side);
    icon().paint(&p, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);

    p.setPen(core::ui::colour(core::ui::Colour::Ink));
    const QFontMetrics fm = fontMetrics();
    int y = m_diameter + kLabelGap;
    for (const QString &line : lines()) {
        p.drawText(QRect(0, y, width(), fm.lineSpacing()), Qt::AlignHCenter | Qt::AlignTop,
                   fm.elidedText(line, Qt::ElideRight, width()));
        y += fm.lineSpacing();
    }
}

} // namespace shell
