/*
 * Builds the small widgets and icons shared by the book screens: cards, labels, the add button,
 * the top bar and painted icons. The functions keep no state, and the caller places what they
 * return; topBar alone adds its bar to the column itself.
 */
#include "books/BookUi.h"

#include "core/ui/Icons.h"
#include "core/ui/LoaderController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace books::ui {

jobWork::ui::TapCard *tapCard(const QString &name, const QString &background)
{
    auto *card = new jobWork::ui::TapCard(name);
    // The rule is tied to the object name, so the border and background stay on the card and do
    // not spread to the labels inside it.
    card->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid #e0e4e7; border-radius: 10px; }")
                            .arg(name, background));
    card->setCursor(Qt::PointingHandCursor);
    card->grid()->setContentsMargins(12, 8, 12, 8);
    return card;
}

QLabel *letterMark(const QString &name, QWidget *parent)
{
    // "rent" gives "R", and an empty name gives a mark without a letter. The radius of 20 is half
    // the side of 40, which makes the square a circle.
    auto *mark = new QLabel(name.left(1).toUpper(), parent);
    mark->setFixedSize(40, 40);
    mark->setAlignment(Qt::AlignCenter);
    mark->setStyleSheet(QStringLiteral("background: #0f4c5c; color: white; border-radius: 20px; font-weight: bold;"
                                       " font-size: 16px; border: none;"));
    return mark;
}

QPushButton *roundAddButton(QWidget *parent)
{
    auto *add = new QPushButton(parent);
    add->setObjectName(QStringLiteral("addButton"));
    core::setIconButton(add, QStringLiteral("add"), Qt::white, QStringLiteral("Create New Book"), 28);
    add->setFixedSize(52, 52);
    add->setStyleSheet(QStringLiteral("QPushButton { background: #0f4c5c; border-radius: 26px; }"));
    return add;
}

QIcon moreIcon()
{
    QPixmap pix(24, 24);
    // A new QPixmap holds undefined pixels, so it is cleared before painting.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x45, 0x55, 0x5e));
    // The dots stand 7 apart, around the middle of the 24 pixel square.
    for (int y : {5, 12, 19})
        p.drawEllipse(QPointF(12, y), 2.2, 2.2);
    return QIcon(pix);
}

QIcon micIcon()
{
    QPixmap pix(48, 48);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(18, 6, 12, 22), 6, 6);
    QPen pen(Qt::white, 3);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: the arc runs
    // from 200 to 340 degrees, through the bottom at 270.
    p.drawArc(QRectF(12, 12, 24, 22), 200 * 16, 140 * 16);
    p.drawLine(QPointF(24, 34), QPointF(24, 41));
    p.drawLine(QPointF(18, 41), QPointF(30, 41));
    return QIcon(pix);
}

QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **back)
{
    auto *bar = new QFrame(screen);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setStyleSheet(QStringLiteral("#topBar { background: #0f4c5c; } QLabel { color: white; }"
                                      " QToolButton { background: transparent; border: none; }"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 8, 8, 8);
    auto *arrow = new QToolButton(bar);
    arrow->setObjectName(QStringLiteral("back"));
    arrow->setAutoRaise(true);
    core::setIconButton(arrow, QStringLiteral("arrow_back"), Qt::white, QStringLiteral("Back"));
    row->addWidget(arrow);
    auto *t = label(title, QStringLiteral("title"), bar, QStringLiteral("font-size: 17px; font-weight: bold;"));
    t->setTextFormat(Qt::PlainText);
    row->addWidget(t, 1);
    column->addWidget(bar);
    // A caller that does not need the arrow may pass null. The row is returned so that more
    // buttons can be added after the title.
    if (back)
        *back = arrow;
    return row;
}

QLabel *label(const QString &text, const QString &name, QWidget *parent, const QString &style)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

// Made for a loading signal: false ends the loader, true is ignored, so this never starts one.
void hideLoaderOnly(bool on)
{
    if (!on)
        core::LoaderController::instance().setLoading(false);
}

} // namespace books::ui
