/*
 * Supplies the parts that a book's screens share, so that they look alike and carry the same
 * object names and properties. The bar and the scrolling column are thin layers over the general
 * topBar and formBody: they fix the colour, margins and spacing and leave the rest to those
 * helpers. The two icons are painted in code and fetched through sharedIcon under a text key. The
 * functions keep no state of their own; what a toggle shows is held in the button's properties.
 */
#include "core/ui/pages/EntryScreen.h"

#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/FormPage.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/SharedPictures.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::ui::entry {

namespace {

QIcon drawMoreIcon()
{
    QPixmap pix(24, 24);
    pix.fill(Qt::transparent);
    {
        // The painter lives only in this block, so painting has ended before the icon takes the
        // pixmap.
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(core::ui::colour(core::ui::Colour::Icon));
        // Centres 7 pixels apart with a radius of 2.2 cover y from 2.8 to 21.2, which leaves the
        // same 2.8 pixels free above and below in the 24 pixel picture.
        for (int y : {5, 12, 19})
            p.drawEllipse(QPointF(12, y), 2.2, 2.2);
    }
    return QIcon(pix);
}

QIcon drawMicIcon()
{
    QPixmap pix(48, 48);
    pix.fill(Qt::transparent);
    {
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(core::ui::colour(core::ui::Colour::OnDark));
        // The corner radius is half of the 12 pixel width, so both ends of the capsule are full
        // half circles.
        p.drawRoundedRect(QRectF(18, 6, 12, 22), 6, 6);
        QPen pen(core::ui::colour(core::ui::Colour::OnDark), 3);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Angles count in sixteenths of a degree, counterclockwise from the right: 200 to 340
        // degrees is the lower curve of the ellipse. Its lowest point is y = 12 + 22 = 34, where
        // the stem starts.
        p.drawArc(QRectF(12, 12, 24, 22), 200 * 16, 140 * 16);
        p.drawLine(QPointF(24, 34), QPointF(24, 41));
        p.drawLine(QPointF(18, 41), QPointF(30, 41));
    }
    return QIcon(pix);
}

} // namespace

// Drawn once and shared: every card's menu button holds the same icon.
QIcon moreIcon()
{
    return core::ui::sharedIcon(QStringLiteral("entry:more"), drawMoreIcon);
}

QIcon micIcon()
{
    return core::ui::sharedIcon(QStringLiteral("entry:mic"), drawMicIcon);
}

QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **back)
{
    QToolButton *arrow = nullptr;
    // The name is qualified because a plain topBar would find this namespace's own function.
    QHBoxLayout *row =
        core::ui::topBar(column, screen, title, &arrow, {core::ui::colour(core::ui::Colour::Teal), false});
    core::ui::setUpBackArrow(arrow);
    // A book's title is the user's text: shown as it was typed.
    if (auto *t = row->parentWidget()->findChild<QLabel *>(QStringLiteral("title")))
        t->setTextFormat(Qt::PlainText);
    // A caller with no use for the arrow may pass null.
    if (back)
        *back = arrow;
    return row;
}

QVBoxLayout *scrollColumn(QVBoxLayout *column, QWidget *screen, int side)
{
    // The margins run left, top, right, bottom: a `side` of 16 gives 16 pixels at the left and
    // right and 12 above and below.
    return formBody(column, screen, {side, 12, side, 12}, 10);
}

// `dot` is written without a check, so it must point to a variable.
QToolButton *filterButton(QWidget *parent, QLabel **dot)
{
    auto *filter = new QToolButton(parent);
    filter->setObjectName(QStringLiteral("filterButton"));
    core::ui::setIconButton(filter, QStringLiteral("assets/images/filter_icon.png"),
                            core::ui::colour(core::ui::Colour::Teal), QStringLiteral("Filter"), 20);
    filter->setProperty("formPart", QStringLiteral("filter"));
    auto *mark = new QLabel(filter);
    mark->setObjectName(QStringLiteral("filterDot"));
    mark->setFixedSize(8, 8);
    mark->setProperty("formPart", QStringLiteral("filterDot"));
    // The dot is in no layout. It sits at a fixed place in the button's own coordinates, covering
    // x 22 to 30, and does not move when the button's size changes.
    mark->move(22, 0);
    // An explicit hide keeps the dot out of sight when the button itself is shown; the caller
    // shows it through `dot`.
    mark->hide();
    *dot = mark;
    return filter;
}

QPushButton *boxButton(const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    core::ui::setFieldButtonLook(b);
    return b;
}

void styleToggle(QPushButton *button, bool selected, bool in)
{
    // The theme fills the chosen toggle in its side's colour: in, or out.
    const QString side = in ? QStringLiteral("in") : QStringLiteral("out");
    // Before the first call the property is unset and reads as an empty string, which matches
    // neither side, so that call writes it. Later calls write only when the side changes.
    if (button->property("entryToggle").toString() != side)
        button->setProperty("entryToggle", side);
    ui::setMarked(button, selected);
}

} // namespace core::ui::entry
