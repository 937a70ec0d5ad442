#pragma once

#include "core/text/InputFormatter.h"

// The item form's own input rule for the cut; the other fields use the shared filters.
namespace items::FieldFilters {

// The cut: digits with at most one point and at most 2 digits after it, at most 10 characters; a
// leading point gets a "0" in front. An accepted text takes the caret at its end; any other edit
// is refused. Digits are the ASCII digits.
core::InputFormatter cut();

} // namespace items::FieldFilters
