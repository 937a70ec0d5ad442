/*
 * Supplies the rapier formulas' entry for the shared formula listing. The entry is a table of
 * function pointers that build the list, delete and PDF requests, read their replies and turn one
 * JSON object into a card row. The page itself is an ordinary FormulaListing made with that table,
 * so nothing here keeps state between calls except constant statics.
 */
#include "formula/RapierListingActivity.h"

#include "core/text/NumberText.h"
#include "rapier/RapierModels.h"

namespace formula {

namespace {

core::FormMap listForm(const core::Session &s, int page, const QString &searchText)
{
    return rapier::GetRapierRequestModel{s, QString::number(page), searchText}.getMapData();
}

core::FormMap deleteForm(const core::Session &s, const QString &id)
{
    return rapier::DeleteRapierRequestModel{s, id}.getMap();
}

core::FormMap pdfForm(const core::Session &s, const QString &id)
{
    return rapier::GenerateRapierPdfRequestModel{s, id}.getMapData();
}

// The five values go by position to the five captions of the layout in rapierRow(), the name first
// under the title's empty caption. Adding or moving one means changing both places alike.
QStringList rapierValues(const QJsonObject &o)
{
    const rapier::GetRapierArrData r = rapier::GetRapierArrData::fromMap(o);
    return {r.name, r.machine_rpm, sixDecimals(r.profit_amount), r.total_saree, sixDecimals(r.expected_profit)};
}

FormulaRow rapierRow(const QJsonObject &o)
{
    FormulaRow row;
    // The row keeps the whole JSON object because rapierValues() takes its texts from such an
    // object, not from the parsed id.
    row.raw = o;
    row.id = rapier::GetRapierArrData::fromMap(o).rapierId;
    using Look = CardText::Look;
    // The row stores only the address of the layout, so the layout must outlive it. One static
    // serves all rapier rows.
    static const CardLayout layout{{{{QString(), Look::Title}, {QStringLiteral("Machine RPM: "), Look::Scrolls}},
                                    {{QStringLiteral("Sale Rate: ")}},
                                    {{QStringLiteral("Total Saree: ")}},
                                    {{QStringLiteral("Expected Profit: ")}}},
                                   &rapierValues};
    row.layout = &layout;
    return row;
}

} // namespace

QString sixDecimals(const QString &text)
{
    bool ok = false;
    const double value = core::NumberText::parse(text, &ok);
    // The ok flag decides, not the value: "0" is a number and gives "0.000000", "12.5" gives
    // "12.500000", and "abc" gives the dash.
    return ok ? core::NumberText::toFixed(value, 6) : QStringLiteral("-");
}

// The initialisers go by position, and the four bools look alike to the compiler. A bool field
// inserted among them in FormulaListingKind would shift their meaning without an error, so check
// this table whenever that struct changes.
const FormulaListingKind &rapierListingKind()
{
    // Only the row goes when a rapier formula is deleted; the listing asks for nothing. Its round
    // add button is not the other formulas' pink.
    static const FormulaListingKind kind{FormulaKind::Rapier,
                                         "RapierListingActivity",
                                         "addRapier",
                                         "RapierCostFormulaActivity",
                                         "EditRapierFormulaActivity",
                                         "Rapier",
                                         false,
                                         &listForm,
                                         &deleteForm,
                                         &listAs<rapier::GetRapierResponseModel>,
                                         &deleteAs<rapier::DeleteRapierResponseModel>,
                                         &pdfForm,
                                         &pdfAs<rapier::GenerateRapierPdfResponseModel>,
                                         &rapierRow,
                                         true,
                                         true,
                                         true};
    return kind;
}

// A function despite its class-like name. The new listing belongs to `parent`; without one the
// caller has to delete it.
FormulaListing *RapierListingActivity(const QString &searchText, QWidget *parent)
{
    return new FormulaListing(rapierListingKind(), searchText, parent);
}

} // namespace formula
