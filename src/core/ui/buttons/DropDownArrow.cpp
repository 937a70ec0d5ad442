/*
 * Puts an arrow label on a box as its child, at most one per box, and shows or hides it on later
 * calls. The label filters its box's events to stay at the right end as the box resizes. For a
 * line edit the right text margin is switched together with the arrow.
 */
#include "core/ui/buttons/DropDownArrow.h"

#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace core::ui {

namespace {

constexpr int kSide = 24;
constexpr int kMargin = 4;

// The arrow follows its box's size; mouse events go through it to the box.
class Arrow : public QLabel
{
public:
    explicit Arrow(QWidget *box)
        : QLabel(box)
    {
        // The name is taken once, so the box needs its own object name before its arrow is first
        // shown.
        setObjectName(box->objectName() + QStringLiteral("Arrow"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(kSide, kSide);
        setPixmap(
            core::ui::iconPixmap(QStringLiteral("arrow_drop_down"), kSide, core::ui::colour(core::ui::Colour::Icon)));
        box->installEventFilter(this);
        // The box may already have its final size, in which case no Resize would come to place the
        // arrow.
        place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            place();
        return false;
    }

private:
    void place()
    {
        const QWidget *box = parentWidget();
        // In a box of 200 by 40 the arrow goes to x = 200 - 24 - 4 = 172 and y = (40 - 24) / 2 =
        // 8.
        move(box->width() - kSide - kMargin, (box->height() - kSide) / 2);
    }
};

} // namespace

void showDropDownArrow(QWidget *box, bool shown)
{
    Arrow *arrow = nullptr;
    for (QObject *child : box->children()) {
        // Arrow has no Q_OBJECT macro, so qobject_cast cannot tell it from another QLabel;
        // dynamic_cast can.
        if ((arrow = dynamic_cast<Arrow *>(child)))
            break;
    }
    if (!arrow) {
        if (!shown)
            return;
        arrow = new Arrow(box);
    }
    arrow->setVisible(shown);
    if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        QMargins margins = edit->textMargins();
        // Shown, the text ends 24 + 4 = 28 px before the edge; hidden, the right margin goes back
        // to 0, whatever it was before. The other three margins are kept.
        margins.setRight(shown ? kSide + kMargin : 0);
        edit->setTextMargins(margins);
    }
}

} // namespace core::ui
