#pragma once

#include "formula/ListingHeader.h"

#include <QWidget>

namespace formula {

class FormulaListing;

// The whole Formula tab of a warping unit: the warping formulas with the order number on each
// card, under a header of its own (the title "Warping" and its own search). Its loader is its
// host's (the dashboard's isLoaderShow); opened as a page of its own it shows none.
// `originMark` "Quick": a back arrow that leaves a fresh dashboard; else a menu icon that opens
// the dashboard's drawer.
// Object names: "UnitWarpingFormulaListingActivity", "menuButton" or "backButton", "title",
// "searchButton", "cancelSearch", "searchField", and the listing's.
class UnitWarpingFormulaListingActivity : public QWidget
{
    Q_OBJECT
public:
    static constexpr int searchDelayMs = 300;

    explicit UnitWarpingFormulaListingActivity(const QString &originMark = QString(), QWidget *parent = nullptr);

    FormulaListing *listing() const { return m_listing; }
    void showSearch();
    void cancelSearch();

private:
    void refreshHeader();

    ListingHeader m_header;
    FormulaListing *m_listing;
};

} // namespace formula
