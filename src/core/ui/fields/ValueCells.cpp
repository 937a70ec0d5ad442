/*
 * Builds the small labelled text widgets of forms and cards from plain Qt widgets. Text kinds and
 * properties set on the labels carry their look, and object names are how the parts are found
 * again. The functions keep no state, but they differ in what the caller must do: a text field
 * comes back without a parent, a card cell comes as a box of its own, and a read-only box goes
 * straight into the caller's column.
 */
#include "core/ui/fields/ValueCells.h"

#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace core::ui {

namespace {

// A card's value in the theme's quiet grey, or in the role `colour` names (the green of a figure
// that is well, the orange of one that asks for a look, the error colour).
void setValueTone(QLabel *text, const QString &colour)
{
    // The role is recognised by comparing text with the theme's own name for it, so a colour
    // spelled in any other way ends as quiet.
    if (colour == ui::colour(Colour::Error).name()) {
        setTextKind(text, TextKind::Error);
        return;
    }
    const QString tone = colour == ui::colour(Colour::Positive).name() ? QStringLiteral("positive")
        : colour == ui::colour(Colour::Caution).name()                 ? QStringLiteral("caution")
                                                                       : QStringLiteral("quiet");
    text->setProperty("tone", tone);
}

} // namespace

QLineEdit *textField(const QString &name, const QString &hint)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setFrame(false);
    return edit;
}

// Only the box is returned: to change the value later, find the label by its name. For "rate" the
// value is "rate" and the caption "rateLabel".
QWidget *cell(const QString &label, const QString &value, const QString &name, QWidget *parent, const QString &colour)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *caption = new QLabel(label, box);
    caption->setObjectName(name + QStringLiteral("Label"));
    setTextKind(caption, TextKind::Strong);
    column->addWidget(caption);
    auto *text = new QLabel(value, box);
    text->setObjectName(name);
    text->setWordWrap(true);
    setValueTone(text, colour);
    column->addWidget(text);
    return box;
}

QLabel *readOnlyBox(const QString &label, const QString &name, QVBoxLayout *column, QWidget *parent)
{
    auto *caption = new QLabel(label, parent);
    caption->setObjectName(name + QStringLiteral("Label"));
    column->addWidget(caption);
    auto *value = new QLabel(parent);
    value->setObjectName(name);
    value->setProperty("readOnlyValue", true);
    value->setFixedHeight(metric::kFieldHeight);
    column->addWidget(value);
    return value;
}

} // namespace core::ui
