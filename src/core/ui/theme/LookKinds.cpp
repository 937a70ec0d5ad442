/*
 * Turns a kind into a widget property that the application's style sheet matches on, written
 * through setLookProperty so that an unchanged value costs no new dressing. The names come from a
 * switch, from arrays indexed by the enum's value or from a two-way choice, and each has to match
 * a selector in Theme.cpp. A calculator key also passes its look on to the labels inside it.
 */
#include "core/ui/theme/LookKinds.h"

#include "core/ui/theme/LabelsWithin.h"
#include "core/ui/theme/LookProperty.h"

#include <QPushButton>
#include <QWidget>

namespace core::ui {

namespace {

const char *textKindName(TextKind kind)
{
    switch (kind) {
    case TextKind::Plain:
        // No rule of the sheet names an empty kind, so Plain drops the look of an earlier kind.
        return "";
    case TextKind::Heading:
        return "heading";
    case TextKind::Strong:
        return "strong";
    case TextKind::Secondary:
        return "secondary";
    case TextKind::Placeholder:
        return "placeholder";
    case TextKind::Error:
        return "error";
    case TextKind::Figure:
        return "figure";
    case TextKind::Gain:
        return "gain";
    case TextKind::Loss:
        return "loss";
    case TextKind::Sum:
        return "sum";
    case TextKind::Title:
        return "title";
    case TextKind::OnDark:
        return "onDark";
    case TextKind::Accented:
        return "accented";
    case TextKind::Tag:
        return "tag";
    case TextKind::ErrorHeading:
        return "errorHeading";
    }
    return "";
}

} // namespace

void setTextKind(QWidget *label, TextKind kind)
{
    setLookProperty(label, "textKind", QString::fromLatin1(textKindName(kind)));
}

void setTone(QWidget *w, Tone tone)
{
    // Indexed by the enum's value, so the order must follow Tone: CashIn is 13 and picks "cashIn".
    static const char *const names[] = {"ink",      "quiet",      "hint",      "unmarked", "error",
                                        "positive", "caution",    "actionInk", "bandInk",  "tealInk",
                                        "divider",  "tileBorder", "onDark",    "cashIn",   "cashOut"};
    setLookProperty(w, "tone", QString::fromLatin1(names[int(tone)]));
}

void setCellKind(QWidget *w, CellKind kind)
{
    static const char *const names[] = {"ruled", "heading", "iconRoom", "bandHeading", "table", "ruledRow", "readOnly"};
    if (kind != CellKind::Table)
        w->setAttribute(Qt::WA_StyledBackground);
    setLookProperty(w, "cellKind", QString::fromLatin1(names[int(kind)]));
}

void setPickCell(QPushButton *cell, PickCell kind)
{
    setLookProperty(cell, "pickCell", kind == PickCell::Month ? "month" : "year");
}

void setPanel(QWidget *w, Panel kind)
{
    w->setAttribute(Qt::WA_StyledBackground);
    setLookProperty(w, "panel", kind == Panel::Shaded ? "shaded" : "calculator");
}

void setCalculatorKey(QPushButton *key, CalculatorKey kind)
{
    const char *const names[] = {"digit", "function", "operator"};
    setLookProperty(key, "calculatorKey", names[int(kind)]);
    setLabelsWithin(key, Within::CalculatorKey, true);
    // Passing false matters too: a key turned from Function to Digit takes the darker sign colour
    // off its labels. A function key's labels carry both looks, the size from the first and the
    // colour from the second.
    setLabelsWithin(key, Within::CalculatorFunction, kind == CalculatorKey::Function);
}

void setMenuRowLook(QWidget *row)
{
    setLookProperty(row, "menuRow", true);
}

} // namespace core::ui
