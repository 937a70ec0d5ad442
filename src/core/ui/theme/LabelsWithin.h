#pragma once

class QLabel;
class QWidget;

// The labels' look from the containers they stand in, given to each label itself.

namespace core::ui {

// The look a container gives every label inside it, at any depth: the white bold text of a top
// bar (Bar), the sign of a calculator key (CalculatorKey; CalculatorFunction, a function key's
// darker one), the white text of a figures panel (FiguresPanel), a card's labels, which draw no
// border of their own (Card), a notice's white text (Notice) and the white bold text of a net
// balance bar (NetBalance). A label names the looks of the containers it stands in in its property
// "within", words parted by a space ("bar card"), which the style sheet reads; the label itself
// carries them, so that dressing a label never walks its ancestors for a rule.
//
// The containers' setters call setLabelsWithin (setBarKind, setGround, setFiguresPanel,
// setCalculatorKey in LookKinds.h, a notice, the net balance bar): the labels inside the container then take the
// look, and a label added later takes it as it is first dressed or moves to another parent
// (takeLabelsWithin, from the labels' one rule, PlainTextLabels.cpp).
enum class Within : unsigned {
    Bar = 1u << 0,
    CalculatorKey = 1u << 1,
    CalculatorFunction = 1u << 2,
    FiguresPanel = 1u << 3,
    Card = 1u << 4,
    Notice = 1u << 5,
    NetBalance = 1u << 6,
};
// Gives the labels inside `container` the look `look` (`on`) or takes it away.
void setLabelsWithin(QWidget *container, Within look, bool on);
// Sets the property "within" of `label` from the containers it stands in now.
void takeLabelsWithin(QLabel *label);
// The same for `w`, when it is a label, and every label inside it (a part moved to another parent).
void takeLabelsWithinTree(QWidget *w);

} // namespace core::ui
