/*
 * Turns the objects of a list reply into card rows and builds the forms that list, delete and
 * print formulas. formulaRow() keeps the raw object and a pointer to a static layout; texts are
 * read from the object when asked for and matched to labels by position, so a layout and its value
 * reader must keep the same order. The form builders choose the request name, operation and field
 * list by kind.
 */
#include "formula/FormulaListingModels.h"

#include "core/api/JsonReaders.h"

namespace formula {

using core::FormBuilder;
using core::Session;
using core::json::readText;

namespace {

QString t(const QJsonObject &o, const char *key)
{
    return core::json::textOf(o.value(QLatin1StringView(key)));
}

bool isWarping(FormulaKind kind)
{
    return kind == FormulaKind::Warping || kind == FormulaKind::UnitWarping;
}

} // namespace

// Also the index of the first value behind the drawn texts. The warping lines hold 2, 1, 2, 1, 1
// and 1 texts, which gives 8; the unit warping layout adds its heading and gives 9.
qsizetype CardLayout::texts() const
{
    qsizetype n = 0;
    for (const QList<Text> &line : lines)
        n += line.size();
    return n;
}

// Read from the raw object at each call and not cached, so a caller that needs several values
// should keep the list.
QStringList FormulaRow::values() const
{
    return layout && layout->values ? layout->values(raw) : QStringList();
}

// QList::value() gives an empty string past the end, which orderId() and orderNo() rely on for
// kinds without an order.
QString FormulaRow::value(qsizetype at) const
{
    return values().value(at);
}

// The order's id stands right behind the drawn texts: index 8 for Warping, 9 for UnitWarping. A
// general formula has 5 texts and 5 values, so the result is empty.
QString FormulaRow::orderId() const
{
    return layout ? value(layout->texts()) : QString();
}

QString FormulaRow::orderNo() const
{
    return layout ? value(layout->texts() + 1) : QString();
}

QList<QList<CardText>> FormulaRow::lines() const
{
    QList<QList<CardText>> out;
    if (!layout)
        return out;
    out.reserve(layout->lines.size());
    const QStringList all = values();
    // Runs on across the lines without restarting, because the values are one flat list.
    qsizetype at = 0;
    for (const QList<CardLayout::Text> &line : layout->lines) {
        QList<CardText> texts;
        texts.reserve(line.size());
        for (const CardLayout::Text &text : line)
            texts.append({text.label, all.value(at++), text.look});
        out.append(texts);
    }
    return out;
}

namespace {

// A card's texts, in the order of its layout's lines.
QStringList texts(const QJsonObject &o, std::initializer_list<const char *> keys)
{
    QStringList out;
    out.reserve(qsizetype(keys.size()));
    for (const char *key : keys)
        out.append(t(o, key));
    return out;
}

// The first 8 keys follow the texts of the warping layout one by one; the last two are not drawn
// and serve orderId() and orderNo(). A new text needs its key at the matching place before them.
QStringList warpingValues(const QJsonObject &o)
{
    return texts(o,
                 {"warping_date", "serial_number", "party", "party_lot", "weight", "total_balance", "denier",
                  "total_denier", "warping_order_id", "order_no"});
}

QStringList unitWarpingValues(const QJsonObject &o)
{
    // The order number stands twice, first for the heading and last for orderNo(). The shift by
    // one matches the extra heading, so texts() still leads to the order's id.
    QStringList values = warpingValues(o);
    values.prepend(t(o, "order_no"));
    return values;
}

QStringList formulaValues(const QJsonObject &o)
{
    return texts(o, {"name", "machine_rpm", "sale_rate", "expected_profit", "profit_amount"});
}

} // namespace

FormulaRow formulaRow(FormulaKind kind, const QJsonObject &o)
{
    using Look = CardText::Look;
    FormulaRow row;
    row.raw = o;
    if (isWarping(kind)) {
        // Static, because rows hold only a pointer to their layout and must stay valid when
        // copied.
        static const CardLayout warping{{{{QStringLiteral("Date: ")}, {QStringLiteral("Serial Number: ")}},
                                         {{QStringLiteral("Party: ")}},
                                         {{QStringLiteral("Lot Number: ")}, {QStringLiteral("Weight: "), Look::Wraps}},
                                         {{QStringLiteral("Balance Weight: "), Look::Scrolls}},
                                         {{QStringLiteral("Denier: "), Look::Scrolls}},
                                         {{QStringLiteral("Total Denier: "), Look::Wraps}}},
                                        &warpingValues};
        // The warping unit's cards: the order's number heads the same lines.
        static const CardLayout unitWarping = [] {
            CardLayout l = warping;
            // Lines and reader change together: one more text in front, one more value in front.
            l.lines.prepend({{QStringLiteral("Order Number"), Look::Heading}});
            l.values = &unitWarpingValues;
            return l;
        }();
        // deleteForm() and pdfForm() send this id back under the same key.
        row.id = t(o, "warping_formula_id");
        row.layout = kind == FormulaKind::UnitWarping ? &unitWarping : &warping;
        return row;
    }
    static const CardLayout formula{{{{QString(), Look::Title}, {QStringLiteral("Machine RPM: "), Look::Scrolls}},
                                     {{QStringLiteral("Sale Rate: ")}},
                                     {{QStringLiteral("Expected Profit: ")}},
                                     {{QStringLiteral("Profit Amount: ")}}},
                                    &formulaValues};
    row.id = t(o, "formulaId");
    row.layout = &formula;
    return row;
}

void FormulaListResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    // The kind is not in the reply: a row that names a warping formula is a warping row, whose
    // items must be a list of objects. The listing reads each row once, for its own kind.
    for (const QJsonObject &r : std::as_const(arrData)) {
        // Either key marks a warping row. The list read is not kept; the call serves as a check.
        if (r.contains(QLatin1StringView("warping_formula_id")) || r.contains(QLatin1StringView("warpingItems")))
            core::json::readObjects(r, QStringLiteral("warpingItems"));
    }
}

void GenerateGeneralMachinePdfResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    pdfURL = readText(o, QStringLiteral("pdfURL"));
}

core::FormMap listForm(FormulaKind kind, const Session &s, int page, const QString &searchText)
{
    const std::initializer_list<core::FormValue> own{{"page", QString::number(page)}, {"searchText", searchText}};
    // Without a default the compiler can warn when a kind is added and not handled. Both warping
    // kinds leave the switch and share the form below.
    switch (kind) {
    case FormulaKind::General:
        return core::form("GetHomeListingRequestModel", "getFormulaData", s,
                          "option? userId deviceType deviceId page? sessionToken appVersion(_appVersion) company_id "
                          "searchText? unit_id",
                          own);
    case FormulaKind::Multiple:
        return core::form("GetMultipleFormulaRequestModel", "getMultipleFormulaData", s,
                          "option? userId deviceType deviceId sessionToken appVersion(_appVersion) company_id page "
                          "searchText? unit_id",
                          own);
    case FormulaKind::Warping:
    case FormulaKind::UnitWarping:
    case FormulaKind::Rapier: // its own area builds its forms
        break;
    }
    return core::form("GetWarpingFormulaRequestModel", "getWarpingFormulaListing", s,
                      "option? sessionToken deviceType deviceId appVersion userId company_id page searchText? unit_id",
                      own);
}

// The kind selects the operation and the key of the id: "42" goes to deleteFormula as formulaId
// for General, but to deleteWarpingFormula as warping_formula_id for both warping kinds.
core::FormMap deleteForm(FormulaKind kind, const Session &s, const QString &id)
{
    if (kind == FormulaKind::General)
        return core::form("DeleteFormulaRequestModel", "deleteFormula", s,
                          "option? userId deviceType deviceId sessionToken company_id formulaId unit_id",
                          {{"formulaId", id}});
    if (isWarping(kind))
        return core::form("DeleteWarpingFormulaRequestModel", "deleteWarpingFormula", s,
                          "option? userId deviceType deviceId sessionToken appVersion warping_formula_id company_id "
                          "unit_id",
                          {{"warping_formula_id", id}});
    return core::form("DeleteMultipleFormulaRequestModel", "deleteFormulaMultiple", s,
                      "option? userId deviceType deviceId sessionToken appVersion formulaId company_id unit_id",
                      {{"formulaId", id}});
}

core::FormMap pdfForm(FormulaKind kind, const Session &s, const QString &id)
{
    if (isWarping(kind))
        return core::form("GenerateWarpingPdfRequestModel", "generateWarpingPDF", s,
                          "option? userId deviceType deviceId sessionToken appVersion(_appVersion) warping_formula_id "
                          "company_id unit_id",
                          {{"warping_formula_id", id}})
            .asRead(); // a file made for download
    // From here on only the request and operation names differ; the fields are the same.
    const bool multiple = kind == FormulaKind::Multiple;
    return core::form(multiple ? "GenerateMultipleMachinePdfRequestModel" : "GenerateGeneralMachinePdfRequestModel",
                      multiple ? "generateMultipleYarnMachinePDF" : "generateGeneralMachineFomulaPDF", s,
                      "option? userId deviceType deviceId sessionToken appVersion(_appVersion) formulaId company_id "
                      "unit_id",
                      {{"formulaId", id}})
        .asRead();
}

core::FormMap modulePermissionForm(const Session &s, const QString &pushKey)
{
    return core::GetModulePermissionRequestModel{s, pushKey, QStringLiteral("getModulePermissions"),
                                                 "GetModulePermissionRequestModel"}
        .getMapData();
}

} // namespace formula
