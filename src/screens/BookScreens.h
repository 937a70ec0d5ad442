#pragma once

#include "screens/Screens.h"

// The books hub and the book master pickers (each picker closes with its choice as a map).
namespace screens {

// The books hub: the Books tab, or the quick actions' page.
struct BookListingArgs
{
    OpenedFrom source = OpenedFrom::Tab;
};
inline constexpr core::Screen<BookListingArgs> BookListingFragment{"BookListingFragment"};

// Which parties the party picker lists: every one, or the yarn stock form's ("1").
enum class PartyFlag { All, YarnStock };
QString text(PartyFlag flag);
// The party picker: the book and the opener's flag.
struct ChoosePartyArgs
{
    QString bookMasterId{};
    PartyFlag isFlag = PartyFlag::All;
};
inline constexpr core::Screen<ChoosePartyArgs> ChoosePartyActivity{"ChoosePartyActivity"};

// The amount unit picker: the book.
struct AmountUnitListingArgs
{
    QString bookMasterId{};
};
inline constexpr core::Screen<AmountUnitListingArgs> AmountUnitListingActivity{"AmountUnitListingActivity"};

// The category and payment mode pickers: the id chosen so far and the book.
struct ChooseTagArgs
{
    QString selectedId{};
    QString bookMasterId{};
};
inline constexpr core::Screen<ChooseTagArgs> ChooseCategoryActivity{"ChooseCategoryActivity"};
inline constexpr core::Screen<ChooseTagArgs> ChoosePaymentModesActivity{"ChoosePaymentModesActivity"};
inline constexpr core::Screen<> ChooseSerialNumberActivity{"ChooseSerialNumberActivity"};

} // namespace screens
