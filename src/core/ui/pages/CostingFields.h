#pragma once

#include "core/ui/fields/InputCell.h"

#include <string_view>

namespace core::ui::parts {

// One typed field of a form's table: its key, label, rule, save check and two messages, and
// whether the edit screen's field has the listener of InputCell::Spec. What else differs is
// said by the modifiers: the edit screen's invalid message, no point check on the create screen,
// the share of the window kept free under the field when it takes the focus (setFocusRoom).
struct FieldRow
{
    const char *key;
    const char *label;
    Rule rule;
    Check check;
    const char *emptyMessage;
    const char *invalidMessage;
    bool editListener = true;
    const char *editInvalidMessage = nullptr; // null: as on the create screen
    bool createPointCheck = true;
    double focusRoom = 0.0; // 0: the frame's own share

    constexpr FieldRow invalidOnEdit(const char *message) const { return with(&FieldRow::editInvalidMessage, message); }
    constexpr FieldRow noPointCheckOnCreate() const { return with(&FieldRow::createPointCheck, false); }
    constexpr FieldRow room(double share) const { return with(&FieldRow::focusRoom, share); }
    constexpr FieldRow labelled(const char *text) const { return with(&FieldRow::label, text); }
    constexpr FieldRow checked(Check how) const { return with(&FieldRow::check, how); }
    constexpr FieldRow noEditListener() const { return with(&FieldRow::editListener, false); }

    template <class T>
    constexpr FieldRow with(T FieldRow::*member, T value) const
    {
        FieldRow r = *this;
        r.*member = value;
        return r;
    }
};

// The fields the costing formulas share, as most of them have them.
inline constexpr FieldRow costingFields[] = {
    {"name", "Name", Rule::Name, Check::Name, "Enter name", "Enter valid name"},
    {"machine_rpm", "Machine RPM", Rule::Number, Check::Complete, "Enter machine RPM", "Enter valid machine RPM"},
    {"running_rpm", "Running RPM", Rule::Number, Check::Complete, "Enter running RPM", "Enter valid running RPM"},
    {"efficiency", "Efficiency", Rule::Percent, Check::NotEmpty, "Enter efficiency", "Enter valid efficiency"},
    {"warp_wt_end", "WARP WT END", Rule::Number, Check::Complete, "Enter warp wt end", "Enter valid warp wt end"},
    {"warp_wt_denier", "WARP WT DENIER", Rule::Number, Check::Complete, "Enter warp wt denier",
     "Enter valid warp wt denier"},
    {"warp_wastage", "WARP WASTAGE %", Rule::Percent, Check::Complete, "Enter warp wastage",
     "Enter valid warp wastage"},
    {"warp_yarn_rate", "WARP Yarn Rate", Rule::Number, Check::Complete, "Enter warp yarn rate",
     "Enter valid warp yarn rate"},
    {"warping_charges", "Warping Charges", Rule::Number, Check::Complete, "Enter costing charges",
     "Enter valid costing charges"},
    {"pick_charges_in_percent", "Pick Chg 100%", Rule::Percent, Check::Complete, "Enter pick charges",
     "Enter valid pick charges"},
    {"expected_profit", "Expected Profit", Rule::Number, Check::Complete, "Enter expected profit",
     "Enter valid expected profit"},
};

// The shared field `key` of costingFields (a key it lacks does not compile).
constexpr FieldRow costingField(std::string_view key)
{
    for (const FieldRow &row : costingFields) {
        if (std::string_view(row.key) == key)
            return row;
    }
    throw "no costing field of that key";
}

} // namespace core::ui::parts
