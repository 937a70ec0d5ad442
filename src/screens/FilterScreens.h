#pragma once

#include "screens/Screens.h"

// The filter screen of the book entries, yarn stock, beam stock and efficiency lists.
namespace screens {

// The list a filter is for; text() is the kind its filter json and its requests name
// ("" for a book's entries).
enum class FilterKind { Books, Stock, Beam, Efficiency };
QString text(FilterKind kind);

// The book (for a book's entries) and the list.
struct FilterArgs
{
    QString bookMasterId{};
    FilterKind kind = FilterKind::Books;
};
inline constexpr core::Screen<FilterArgs> FilterActivity{"FilterActivity"};

} // namespace screens
