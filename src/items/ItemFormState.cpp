/*
 * Holds the texts and choices of the item and yarn form, works out its weights and charges, checks
 * it and writes its weft rows as JSON. Loading replaces the rows with copies of the stored
 * records; adding and removing rows then moves records between weftRows and removedRows, which
 * decides the ids and delete marks that toJson sends. The figures build on one another up to the
 * final DCV, and nonFiniteInput walks the same chain to find the input to blame. Kind, mode and
 * khataId steer these steps, so they must be set before loading or saving.
 */
#include "items/ItemFormState.h"

#include "core/api/OrderedJson.h"

#include "core/text/NumberText.h"
#include "items/ItemArithmetic.h"

#include <QRegularExpression>
#include <cmath>

namespace items {

namespace A = ItemArithmetic;

// The match is exact and case-sensitive: "Yarn" or an empty text gives Item.
ItemKind itemKindFromText(const QString &kind)
{
    return kind == QLatin1String("yarn") ? ItemKind::Yarn : ItemKind::Item;
}

// Anything but the exact text "Edit" gives Create, so "edit" in small letters would start a new
// record.
FormMode formModeFromText(const QString &mode)
{
    return mode == QLatin1String("Edit") ? FormMode::Edit : FormMode::Create;
}

WeftRow WeftRow::fromStored(const GetItemDetailsArrDataSet &row)
{
    WeftRow r;
    r.feeder = row.feeder;
    r.yarnName = row.yarnName;
    r.yarnId = row.yarnId;
    r.pick = row.pick;
    r.denier = row.denier;
    r.width = row.width;
    r.rate = row.rate;
    // The whole record is kept beside the cells because toJson needs parts the cells lack: its id,
    // its own shortage, and its dcv and weight if the row is later removed.
    r.stored = row;
    return r;
}

QString WeftRow::savedId() const
{
    return stored ? stored->itemWeftDataId : QString();
}

bool SaveCheck::passed() const
{
    // weftTrailingPoint is left out on purpose, since it is a notice. A default SaveCheck
    // therefore passes.
    return !weftIncomplete && !shortageMissing && invalidFields.isEmpty() && !nonFinite;
}

// ---- rows ----

void ItemFormState::addMoreFunction()
{
    WeftRow row;
    // The feeder continues from the last row; an empty table has no last row to read, so it starts
    // with the first feeder.
    row.feeder = weftRows.isEmpty() ? A::firstFeeder() : A::nextFeeder(weftRows.constLast().feeder);
    // The row stands where the first of the removed rows stood.
    if (isEdit() && !removedRows.isEmpty())
        row.takenOver = removedRows.takeFirst();
    weftRows.append(row);
}

// Puts the row's service record, loaded or taken over, back at the front of removedRows. With
// loaded rows A, B, C, two calls leave A in the table and B, C in removedRows, so the next row
// added in edit mode takes over B. Edits made to the removed cells are lost, as the record is kept
// as it was loaded.
bool ItemFormState::removeLastRow()
{
    if (!canRemoveLastRow())
        return false;
    // The row stood before every row removed so far: the list stays in the loaded order.
    const WeftRow row = weftRows.takeLast();
    if (row.stored)
        removedRows.prepend(*row.stored);
    else if (row.takenOver)
        removedRows.prepend(*row.takenOver);
    return true;
}

// Leaves removedRows alone, so the dropped record is not sent as deleted. Unlike removeLastRow, it
// may empty the table.
bool ItemFormState::removeRowAt(int index)
{
    if (index < 0 || index >= weftRows.size())
        return false;
    weftRows.removeAt(index);
    return true;
}

int ItemFormState::indexOfStoredRow(const QString &itemWeftDataId) const
{
    // Rows added in the form have an empty savedId, so an empty id would match the first of them.
    if (itemWeftDataId.isEmpty())
        return -1;
    for (int i = 0; i < weftRows.size(); ++i) {
        if (weftRows.at(i).savedId() == itemWeftDataId)
            return i;
    }
    return -1;
}

bool ItemFormState::dropStoredRow(const QString &itemWeftDataId)
{
    // An id not found in the table comes back as -1, which removeRowAt refuses; the search then
    // goes on in removedRows.
    if (removeRowAt(indexOfStoredRow(itemWeftDataId)))
        return true;
    if (itemWeftDataId.isEmpty())
        return false;
    return removedRows.removeIf([&](const GetItemDetailsArrDataSet &r) { return r.itemWeftDataId == itemWeftDataId; }) >
        0;
}

// ---- choices ----

void ItemFormState::setWarpYarn(const QString &name, const QString &id, const QString &rate, const QString &yarnDenier)
{
    // The warp choice is the warp's alone: the weft rows keep the yarns chosen for them.
    warpYarnName = name;
    warpYarnId = id;
    warpYarnRate = rate;
    warpYarnDenier = yarnDenier;
}

void ItemFormState::clearWarpYarn()
{
    setWarpYarn({}, {}, {}, {});
}

// Replaces the four yarn cells together, so that rate and denier belong to the same yarn; the
// row's pick, width and feeder stay. An index outside the table changes nothing and returns false.
bool ItemFormState::setWeftYarn(int row, const QString &name, const QString &id, const QString &rate,
                                const QString &yarnDenier)
{
    if (row < 0 || row >= weftRows.size())
        return false;
    WeftRow &r = weftRows[row];
    r.yarnName = name;
    r.yarnId = id;
    r.rate = rate;
    r.denier = yarnDenier;
    return true;
}

void ItemFormState::setShortage(const QString &name, const QString &id)
{
    shortageName = name;
    shortageId = id;
}

void ItemFormState::clearShortage()
{
    setShortage({}, {});
}

void ItemFormState::setColour(const QString &name, const QString &id)
{
    colourName = name;
    colourId = id;
}

void ItemFormState::clearColour()
{
    setColour({}, {});
}

void ItemFormState::setShade(const QString &name, const QString &id)
{
    shadeName = name;
    shadeId = id;
}

void ItemFormState::clearShade()
{
    setShade({}, {});
}

// ---- loading ----

void ItemFormState::fillFromDetails(const QList<GetItemDetailsArrData> &items,
                                    const QList<GetItemDetailsArrDataSet> &rows)
{
    // With several items the last one wins. With none, the header texts stay as they were, while
    // the rows below are still replaced.
    for (const GetItemDetailsArrData &item : items) {
        itemName = item.itemName;
        ends = item.ends;
        // worksWithCut reads khataId, so that must be set before the details are filled in;
        // otherwise the stored cut is not taken over.
        if (worksWithCut())
            cut = item.cut;
        shortageName = item.shortageName;
        shortageId = item.shortage;
        warpYarnName = item.yarnName;
        // The one stored denier serves both kinds: the yarn form edits it in this field, while the
        // item's warp figures read warpYarnDenier.
        denier = item.denier;
        warpYarnDenier = item.denier;
        warpingCharges = item.warpingCharges;
        warpYarnId = item.yarnId;
        warpYarnRate = item.rate;
        itemPrefix = item.itemPrefix;
        shadeId = item.shadeId;
        shadeName = item.shadeName;
        colourId = item.colourId;
        colourName = item.colourName;
        actualDenier = item.actualDenier;
    }
    weftRows.clear();
    for (const GetItemDetailsArrDataSet &row : rows)
        weftRows.append(WeftRow::fromStored(row));
    // Records left from an earlier load would otherwise be sent as deleted with the next save.
    removedRows.clear();
}

// ---- figures ----

double ItemFormState::calculateWeight(int row) const
{
    if (row < 0 || row >= weftRows.size())
        return 0.0;
    const WeftRow &r = weftRows.at(row);
    // shortageName goes into the formula because it holds the factor; shortageId is just the
    // reference that is sent.
    return A::rowWeight(r.pick, r.denier, r.width, shortageName);
}

double ItemFormState::calculateDCV(int row) const
{
    if (row < 0 || row >= weftRows.size())
        return 0.0;
    const WeftRow &r = weftRows.at(row);
    return A::rowDcv(r.pick, r.denier, r.width, shortageName, r.rate);
}

double ItemFormState::calculateValue() const
{
    double sum = 0.0;
    for (int i = 0; i < weftRows.size(); ++i)
        sum += calculateDCV(i);
    return sum;
}

double ItemFormState::calculateWeightValue() const
{
    return A::warpWeight(ends, warpYarnDenier, shortageName);
}

double ItemFormState::calculateDCVValue() const
{
    return A::warpDcv(ends, warpYarnDenier, shortageName, warpYarnRate);
}

double ItemFormState::calculateWarpingAmount() const
{
    return A::warpingAmount(calculateWeightValue(), warpingCharges);
}

double ItemFormState::calculateTotalPickValue() const
{
    QStringList picks;
    picks.reserve(weftRows.size());
    for (const WeftRow &r : weftRows)
        picks.append(r.pick);
    return A::totalPick(picks);
}

double ItemFormState::calculateJobCharges() const
{
    return A::jobCharges(calculateTotalPickValue(), perPickExpense);
}

double ItemFormState::calculateFinalDCV() const
{
    return A::finalDcv(calculateDCVValue(), calculateValue(), calculateJobCharges(), calculateWarpingAmount(),
                       worksWithCut(), cut.trimmed());
}

namespace {

struct Input
{
    // Points at a text inside the form state, so an Input must not outlive the call that builds
    // it.
    FieldRef ref;
    const QString *text;
};

// The input that overflows a figure: the one of largest magnitude (the first of equals).
FieldRef largest(const QList<Input> &inputs)
{
    FieldRef best = inputs.constFirst().ref;
    // Starting below zero lets an input of 0 win over nothing. For 0, 5, -7 and 7 the result is
    // the field holding -7: its magnitude 7 beats 5, and the later 7 is not larger. The list must
    // not be empty, as its first entry is the fallback.
    double bestMagnitude = -1.0;
    for (const Input &in : inputs) {
        const double m = std::fabs(core::NumberText::parse(*in.text));
        if (m > bestMagnitude) {
            bestMagnitude = m;
            best = in.ref;
        }
    }
    return best;
}

} // namespace

// Checks the figures in the order they are derived, so that a failure is blamed on the inputs of
// the earliest figure it shows in and not on inputs that join later.
std::optional<FieldRef> ItemFormState::nonFiniteInput() const
{
    const Input shortage{{ItemField::Shortage}, &shortageName};
    const QList<Input> warpWeightInputs{
        {{ItemField::Ends}, &ends}, {{ItemField::WarpYarnDenier}, &warpYarnDenier}, shortage};
    QList<Input> warpDcvInputs = warpWeightInputs;
    warpDcvInputs.append({{ItemField::WarpYarnRate}, &warpYarnRate});

    // Weight comes before DCV: if the weight itself overflows, the yarn rate has no part in it and
    // must not be marked.
    if (!std::isfinite(calculateWeightValue()))
        return largest(warpWeightInputs);
    if (!std::isfinite(calculateDCVValue()))
        return largest(warpDcvInputs);
    QList<Input> warpingInputs = warpWeightInputs;
    warpingInputs.append({{ItemField::WarpingCharges}, &warpingCharges});
    if (!std::isfinite(calculateWarpingAmount()))
        return largest(warpingInputs);

    // Gathers the inputs of all rows for the sum below, which can overflow even when each row's
    // DCV is finite. The shortage is repeated with each row, which is harmless because the first
    // of equals is kept.
    QList<Input> allRows{shortage};
    QList<Input> picks;
    for (int i = 0; i < weftRows.size(); ++i) {
        const WeftRow &r = weftRows.at(i);
        const QList<Input> weightInputs{{{ItemField::Pick, i}, &r.pick},
                                        {{ItemField::WeftDenier, i}, &r.denier},
                                        {{ItemField::Width, i}, &r.width},
                                        shortage};
        if (!std::isfinite(calculateWeight(i)))
            return largest(weightInputs);
        QList<Input> dcvInputs = weightInputs;
        dcvInputs.append({{ItemField::WeftRate, i}, &r.rate});
        if (!std::isfinite(calculateDCV(i)))
            return largest(dcvInputs);
        allRows.append(dcvInputs);
        // The pick is the first entry of weightInputs; changing that order would put another cell
        // among the inputs of the job charges.
        picks.append(weightInputs.constFirst());
    }
    if (!std::isfinite(calculateValue()))
        return largest(allRows);

    QList<Input> jobInputs = picks;
    // This entry also keeps the list from being empty when there are no weft rows.
    jobInputs.append({{ItemField::PerPickExpense}, &perPickExpense});
    if (!std::isfinite(calculateJobCharges()))
        return largest(jobInputs);

    // Reached when the parts are finite and their combination is not, so the inputs of every part
    // are candidates, and the cut too where it is used.
    if (!std::isfinite(calculateFinalDCV())) {
        QList<Input> all = warpingInputs;
        all.append({{ItemField::WarpYarnRate}, &warpYarnRate});
        all.append(allRows);
        all.append(jobInputs);
        if (worksWithCut())
            all.append({{ItemField::Cut}, &cut});
        return largest(all);
    }
    return std::nullopt;
}

// ---- weft JSON ----

namespace {

using core::JsonRow;

// Replaces an empty text alone; a text of blanks is passed on unchanged.
QString orZero(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

QString ItemFormState::toJson() const
{
    if (isYarn())
        return {};
    using core::NumberText::toFixed;
    QStringList rows;
    for (int i = 0; i < weftRows.size(); ++i) {
        const WeftRow &r = weftRows.at(i);
        JsonRow row;
        // A new item's rows carry the item's shortage. An edited item's rows keep the shortage
        // the service stored with each of them; a row added in the form has none.
        const QString id = r.stored ? r.savedId() : r.takenOver ? r.takenOver->itemWeftDataId : QString();
        // In edit mode a loaded row sends its own id, a row that took over a record sends that
        // record's id, and a wholly new row sends "0". When creating, every row sends "0".
        row.add(QLatin1String("id"), isEdit() ? orZero(id) : QStringLiteral("0"));
        row.add(QLatin1String("yarn_id"), orZero(r.yarnId));
        if (worksWithCut())
            row.add(QLatin1String("feeder"), r.feeder);
        row.add(QLatin1String("pick"), r.pick)
            .add(QLatin1String("denier"), r.denier)
            .add(QLatin1String("width"), r.width)
            .add(QLatin1String("shortage"),
                 !isEdit()      ? shortageId
                     : r.stored ? r.stored->shortage
                                : QString())
            .add(QLatin1String("rate"), r.rate)
            .add(QLatin1String("dcv"), toFixed(calculateDCV(i), A::Decimals::Sent))
            .add(QLatin1String("weight"), toFixed(calculateWeight(i), A::Decimals::Sent))
            .add(QLatin1String("isDeleted"), QStringLiteral("0"));
        rows.append(row.text());
    }
    if (isEdit()) {
        // Removed records go after the live rows with their values as loaded, dcv and weight
        // included; nothing is recalculated for them. When creating, removedRows is not sent.
        for (const GetItemDetailsArrDataSet &s : removedRows) {
            JsonRow row;
            row.add(QLatin1String("id"), s.itemWeftDataId);
            if (worksWithCut())
                row.add(QLatin1String("feeder"), s.feeder);
            row.add(QLatin1String("yarn_id"), s.yarnId)
                .add(QLatin1String("pick"), s.pick)
                .add(QLatin1String("denier"), s.denier)
                .add(QLatin1String("width"), s.width)
                .add(QLatin1String("shortage"), s.shortage)
                .add(QLatin1String("rate"), s.rate)
                .add(QLatin1String("dcv"), s.dcv)
                .add(QLatin1String("weight"), s.weight)
                .add(QLatin1String("isDeleted"), QStringLiteral("1"));
            rows.append(row.text());
        }
    }
    // Without rows the text is still a complete object, {"items":[]}.
    return QLatin1String("{\"items\":[") + rows.join(u',') + QLatin1String("]}");
}

// ---- checks ----

namespace {

// True for "", "  " and "12.", false for "12" and "12.5": a number that ends in its point counts
// as half typed.
bool emptyOrTrailingPoint(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t.endsWith(u'.');
}

} // namespace

SaveCheck ItemFormState::validateAllFields() const
{
    SaveCheck check;
    // The id is tested as a number, so "0" counts as no shortage here, although shortageMissing in
    // checkForSave looks for an empty text alone.
    const bool shortageUsable = core::NumberText::parse(shortageId) != 0.0;
    for (const WeftRow &r : weftRows) {
        if (r.pick.trimmed().isEmpty() || r.width.trimmed().isEmpty() || !shortageUsable)
            check.weftIncomplete = true;
        if (r.pick.endsWith(u'.') || r.width.endsWith(u'.'))
            check.weftTrailingPoint = true;
    }
    return check;
}

SaveCheck ItemFormState::checkForSave() const
{
    SaveCheck check;
    if (isYarn()) {
        if (itemName.trimmed().isEmpty())
            check.invalidFields.append(ItemField::Name);
        // Refuses "0" and "000" as a yarn's denier.
        static const QRegularExpression onlyZeros(QStringLiteral("^0+$"));
        const QString d = denier.trimmed();
        if (emptyOrTrailingPoint(d) || onlyZeros.match(d).hasMatch())
            check.invalidFields.append(ItemField::Denier);
    } else {
        // This assignment replaces the whole result, so it must come before any field is appended
        // to check.
        check = validateAllFields();
        if (itemName.trimmed().isEmpty())
            check.invalidFields.append(ItemField::Name);
        if (emptyOrTrailingPoint(ends))
            check.invalidFields.append(ItemField::Ends);
        check.shortageMissing = shortageId.trimmed().isEmpty();
        if (emptyOrTrailingPoint(warpingCharges))
            check.invalidFields.append(ItemField::WarpingCharges);
        if (worksWithCut() && emptyOrTrailingPoint(cut))
            check.invalidFields.append(ItemField::Cut);
        if (emptyOrTrailingPoint(itemPrefix))
            check.invalidFields.append(ItemField::Prefix);
    }
    // Runs for yarns as well as items, because a save works out the warp figures for both kinds.
    check.nonFinite = nonFiniteInput();
    return check;
}

} // namespace items
