/*
 * Gives form fields one shared look through style sheets, dynamic properties and a fixed height.
 * The setters can be called on finished widgets and keep no state but the properties they set on
 * them.
 */
#include "core/ui/FieldLook.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace core::ui {

namespace {
// Declarations without a selector, so that each setter can wrap them in its own rule.
const QString kBox = QStringLiteral("background: white; border: 1px solid #b0bec5; border-radius: 8px;");
}

void setFieldLook(QLineEdit *edit)
{
    edit->setStyleSheet(QStringLiteral("QLineEdit { %1 padding: 0 10px; } QLineEdit:focus { border-color: #1f3a5f; }")
                            .arg(kBox));
    edit->setProperty("fieldBox", true);
    edit->setFixedHeight(kFieldHeight);
}

void setFieldBoxLook(QWidget *box, bool oneLine)
{
    // The rule names the box by a property, so that it reaches none of the widgets inside.
    box->setProperty("fieldBox", true);
    box->setAttribute(Qt::WA_StyledBackground);
    // The greyed rule matches two properties and so outranks the white background of the first; it
    // has no effect until `greyed` is set.
    box->setStyleSheet(QStringLiteral("[fieldBox=\"true\"] { %1 } [fieldBox=\"true\"][greyed=\"true\"] { background: #eceff1; }")
                           .arg(kBox));
    box->setProperty("wrappedBox", !oneLine);
    if (oneLine)
        box->setFixedHeight(kFieldHeight);
}

void setReadOnlyFieldBoxLook(QWidget *box)
{
    // A box that already has its look is not set up again, as the default argument would force a
    // box of several lines to kFieldHeight.
    if (!box->property("fieldBox").toBool())
        setFieldBoxLook(box);
    box->setProperty("greyed", true);
    // Qt does not match style sheet rules again when a property changes, so the box is unpolished
    // and polished to pick up the greyed rule.
    box->style()->unpolish(box);
    box->style()->polish(box);
    box->update();
}

void setFieldButtonLook(QPushButton *button)
{
    button->setProperty("fieldBox", true);
    button->setStyleSheet(QStringLiteral("QPushButton { %1 text-align: left; padding: 0 10px; }"
                                         " QPushButton:focus { border-color: #1f3a5f; }")
                              .arg(kBox));
    button->setFixedHeight(kFieldHeight);
}

void setInnerFieldLook(QLineEdit *edit)
{
    edit->setFrame(false);
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; padding: 0 4px; }"));
}

} // namespace core::ui
