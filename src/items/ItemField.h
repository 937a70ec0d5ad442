#pragma once

// The inputs of the item form that a check or a figure can point at.
namespace items {

enum class ItemField {
    Name,
    Ends,
    Denier, // the yarn form's denier
    ActualDenier,
    WarpingCharges,
    Cut,
    Prefix,
    WarpYarnDenier, // brought by the warp yarn choice
    WarpYarnRate,   // brought by the warp yarn choice
    Shortage,       // the item's one shortage factor
    PerPickExpense, // the opener's per-pick expense, which has no field of its own
    Pick,           // weft row cells, with a row index
    WeftDenier,
    Width,
    WeftRate,
};

// One input of the form: a field, and for a weft cell the row it is in (-1 otherwise).
struct FieldRef
{
    ItemField field = ItemField::Name;
    int row = -1;

    friend bool operator==(const FieldRef &, const FieldRef &) = default;
};

} // namespace items
