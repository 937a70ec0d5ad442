#include "core/ui/theme/FieldLook.h"

#include "core/ui/fields/StyledGround.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/theme/Theme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace core::ui {

void setFieldLook(QLineEdit *edit)
{
    edit->setProperty("fieldBox", true);
    // A typed field repaints at every key: its box comes from a picture. A read-only one (a figure
    // a form works out) has the style draw its box, or draws it itself (FigureEdit).
    if (!edit->isReadOnly())
        StyledGround::drawBoxUnder(edit);
    repolish(edit);
    edit->setFixedHeight(metric::kFieldHeight);
}

void setFieldBoxLook(QWidget *box, bool oneLine)
{
    box->setProperty("fieldBox", true);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setProperty("wrappedBox", !oneLine);
    repolish(box);
    // Its ground repaints under every key typed into it, and under every figure it shows.
    StyledGround::takeOver(box);
    if (oneLine)
        box->setFixedHeight(metric::kFieldHeight);
}

void setReadOnlyFieldBoxLook(QWidget *box)
{
    if (!box->property("fieldBox").toBool())
        setFieldBoxLook(box);
    box->setProperty("greyed", true);
    repolish(box);
}

void setFieldButtonLook(QPushButton *button)
{
    button->setProperty("fieldBox", true);
    repolish(button);
    button->setFixedHeight(metric::kFieldHeight);
}

void setInnerFieldLook(QLineEdit *edit)
{
    edit->setFrame(false);
    edit->setProperty("innerField", true);
    repolish(edit);
    // Its box's ground stands under it: a key repaints the edit alone.
    StyledGround::standOnParent(edit);
}

} // namespace core::ui
