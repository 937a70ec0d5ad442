#pragma once

#include "formula/FormulaListing.h"

#include <QString>

class QWidget;

namespace formula {

// The rapier row of the formula listing table: getRapiers, deleteRapier and generateRapierPDF,
// the cards (name, Machine RPM, Sale Rate and Expected Profit with 6 decimals, Total Saree), the
// create and edit screens and "Rapier.pdf".
const FormulaListingKind &rapierListingKind();

// A card's line of a number with 6 decimals; "-" for a text that is not a number.
QString sixDecimals(const QString &text);

// The Rapier page of the formula hub: a formula listing of the rapier row. `searchText` is the
// hub's search in force when the page comes into view.
FormulaListing *RapierListingActivity(const QString &searchText = QString(), QWidget *parent = nullptr);

} // namespace formula
