/*
 * Shows how an entry was edited: a page with a top bar and one list, which showHistory fills from
 * groups of changes and from builders of further cards. Each list item holds a closure that
 * returns a widget, so a row is made when its closure is called and not while the items are put
 * together. The closures for changes look up their data in m_groups by index, which ties the
 * stored groups to the items set in the same call. describeChange picks the label and the two
 * texts of a change from the field tables.
 */
#include "core/ui/pages/EditHistoryPage.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/ui/pages/EntryCards.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/pages/EntryScreen.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"
#include "core/text/DateText.h"
#include "core/ui/pages/PageFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::ui {

namespace {

using Change = GetEditHistoryDateWiseArrData;

// Ties a change's fieldName to its label and to the two members holding its old and new text.
// Pointers to members let one lookup serve rows that read different members: party_id, for one,
// shows the party's name.
struct FieldRow
{
    const char *fieldName;
    const char *label;
    QString Change::*from;
    QString Change::*to;
    bool dateOnly = false;
};

// Searched for either kind of history, before kStockFields. The first match ends the search, so a
// key repeated further down would never be reached.
const FieldRow kFields[] = {
    {"payment_mode", "Payment Mode", &Change::oldPaymentModeName, &Change::newPaymentModeName},
    {"category_id", "Category Name", &Change::oldCategoryName, &Change::newCategoryName},
    {"datetime", "Date/Time", &Change::oldValue, &Change::newValue, true},
    {"remarks", "Remarks", &Change::oldValue, &Change::newValue},
    {"entry_type", "Entry Type", &Change::oldEntryType, &Change::newEntryType},
    {"party_type", "Party Type", &Change::oldPartyType, &Change::newPartyType},
    {"party_id", "Party Name", &Change::oldPartyName, &Change::newPartyName},
    {"amount", "Amount", &Change::oldValue, &Change::newValue},
    {"tag_id", "Tag", &Change::oldTag, &Change::newTag},
    {"unit_id", "Unit", &Change::oldUnit, &Change::newUnit},
};

const FieldRow kStockFields[] = {
    {"quality", "Quality", &Change::oldQualityName, &Change::newQualityName},
    {"lot_number", "Lot Number", &Change::oldValue, &Change::newValue},
    {"rates", "Rates", &Change::oldValue, &Change::newValue},
};

// The box has no parent when returned, so the caller has to place or own it. `name` is the stem of
// the labels' object names: change_0_2 gives change_0_2Field, change_0_2To and so on.
QWidget *changeBox(const Change &c, const QString &name, HistoryFields fields)
{
    const HistoryChange shown = describeChange(c, fields);
    auto *box = new QFrame;
    box->setObjectName(name);
    // A white row ruled off from the next.
    ui::setGround(box, ui::Ground::Surface);
    ui::setCellKind(box, ui::CellKind::RuledRow);
    auto *grid = new QVBoxLayout(box);
    auto *top = new QHBoxLayout;
    // The changed field's name in the dark blue of the form's actions.
    top->addWidget(
        core::ui::entry::label(shown.label, name + QStringLiteral("Field"), box,
                               core::ui::entry::LabelLook{.tone = core::ui::Tone::ActionInk, .weight = QFont::Bold}),
        1);
    // The time alone is enough here, as the day stands in the heading over the group.
    top->addWidget(core::ui::entry::label(DateText::timeText(c.datetime), name + QStringLiteral("Time"), box,
                                          core::ui::entry::LabelLook{.tone = core::ui::Tone::Hint}));
    grid->addLayout(top);
    grid->addWidget(core::ui::entry::label(QStringLiteral("To: ") + shown.to, name + QStringLiteral("To"), box));
    grid->addWidget(core::ui::entry::label(QStringLiteral("From: ") + shown.from, name + QStringLiteral("From"), box));
    grid->addWidget(core::ui::entry::label(
        QStringLiteral("Edited By: ") + c.updatedByFirstName + u' ' + c.updatedByLastName, name + QStringLiteral("By"),
        box, core::ui::entry::LabelLook{.tone = core::ui::Tone::Unmarked}));
    return box;
}

// A card of the list with the room a list keeps around its cards at either side, so that no
// card runs from edge to edge of the window.
QWidget *inset(QWidget *card)
{
    return entry::padded(card, {ui::metric::kListCardMargin, 0, ui::metric::kListCardMargin, 0});
}

core::ui::ListItem countLine(int n)
{
    return {[n] {
                return core::ui::entry::countLine(QStringLiteral("Showing ") + QString::number(n) +
                                                      QStringLiteral(" activities"),
                                                  QStringLiteral("countLine"));
            },
            QString()};
}

// A bold heading over a group of rows; a day's in the hint's grey.
core::ui::ListItem heading(const QString &text, const QString &name, bool quiet)
{
    return {[text, name, quiet] {
                // std::optional around the tone gives both branches of the conditional one type; a
                // bare Tone and std::nullopt have none in common.
                return core::ui::entry::label(
                    text, name, nullptr,
                    core::ui::entry::LabelLook{.tone = quiet ? std::optional(core::ui::Tone::Hint) : std::nullopt,
                                               .weight = QFont::Bold,
                                               .padding = QMargins(12, 8, 12, 2)});
            },
            QString()};
}

} // namespace

// Looks the field name up in kFields, then, for stock histories, in kStockFields. With
// HistoryFields::Stock, "rates" gives the label "Rates" with newValue and oldValue; without it,
// the same change reaches the last return, which has an empty label and the payment mode names.
HistoryChange describeChange(const GetEditHistoryDateWiseArrData &c, HistoryFields fields)
{
    const auto describe = [&c](const FieldRow &f) -> HistoryChange {
        // Both sides lose their time of day: 5 March 2024, 14:30 reads 05-03-2024.
        if (f.dateOnly)
            return {QString::fromLatin1(f.label), DateText::dateText(c.*f.to, QStringLiteral("dd-MM-yyyy")),
                    DateText::dateText(c.*f.from, QStringLiteral("dd-MM-yyyy"))};
        return {QString::fromLatin1(f.label), c.*f.to, c.*f.from};
    };
    for (const FieldRow &f : kFields)
        if (c.fieldName == QLatin1String(f.fieldName))
            return describe(f);
    if (fields == HistoryFields::Stock)
        for (const FieldRow &f : kStockFields)
            if (c.fieldName == QLatin1String(f.fieldName))
                return describe(f);
    return {QString(), c.newPaymentModeName, c.oldPaymentModeName};
}

// `in` picks both the card's tint and the gain or loss look of the amount, so the two always
// agree. The card is returned without a parent, for the caller to place.
QFrame *createdCardFrame(const QString &name, bool in, const QString &type, const QString &datetime,
                         const QString &amount, bool boldType)
{
    auto *card = new core::ui::RoundedFrame(in ? core::ui::Colour::CashInTint : core::ui::Colour::CashOutTint,
                                            core::ui::Colour::TileBorder, ui::metric::kPlainDialogRadius);
    card->setObjectName(name);
    auto *lines = new QVBoxLayout(card);
    auto *top = new QHBoxLayout;
    top->addWidget(core::ui::entry::label(type, name + QStringLiteral("Type"), card,
                                          core::ui::entry::LabelLook{.weight = boldType ? int(QFont::Bold) : 0}),
                   1);
    top->addWidget(core::ui::entry::label(DateText::dateText(datetime, QStringLiteral("dd MMM yyyy, h:mm AP")),
                                          name + QStringLiteral("When"), card));
    lines->addLayout(top);
    QLabel *sum = core::ui::entry::label(amount, name + QStringLiteral("Amount"), card);
    ui::setTextKind(sum, in ? ui::TextKind::Gain : ui::TextKind::Loss);
    lines->addWidget(sum);
    return card;
}

EditHistoryPage::EditHistoryPage(const QString &name, HistoryFields fields, QWidget *parent)
    : QWidget(parent)
    , m_fields(fields)
{
    setObjectName(name);
    QVBoxLayout *column = pageColumn(this);
    // Filled in by topBar through the pointer, so topBar has to run before backArrowCloses uses
    // it.
    QToolButton *back = nullptr;
    core::ui::entry::topBar(column, this, QStringLiteral("Edit History"), &back);
    core::ui::backArrowCloses(back, this);
    m_list = new core::ui::PagedListView(this);
    column->addWidget(m_list, 1);
    m_list->setItems({countLine(1)}, core::ui::PagedListView::Keep::Nothing);
    connect(m_list, &core::ui::PagedListView::refreshRequested, this, [this] { callGetEditHistory(false); });
}

// Replaces the whole list: the count line, each day's heading with its changes, then a heading and
// a card per builder. Days of 3 and 1 changes with one builder make 1 + 4 + 2 + 2 = 9 items.
void EditHistoryPage::showHistory(const QString &totalRecordCounts, const QList<GetEditHistoryArrData> &groups,
                                  QList<std::function<QWidget *()>> createdCards)
{
    // Stored as a member because the closures below outlive this call and index into it. Changing
    // m_groups without setting new items would leave them with stale indices.
    m_groups = groups;
    QList<core::ui::ListItem> items;
    items.append(countLine(activityCount(totalRecordCounts)));
    for (int g = 0; g < m_groups.size(); ++g) {
        const GetEditHistoryArrData &group = m_groups.at(g);
        items.append(heading(DateText::dateText(group.datetimeGroup, QStringLiteral("dd MMMM yyyy")),
                             QStringLiteral("day_%1").arg(g), true));
        for (int c = 0; c < group.dateWiseData.size(); ++c)
            items.append({[this, g, c] {
                              return inset(changeBox(m_groups.at(g).dateWiseData.at(c),
                                                     QStringLiteral("change_%1_%2").arg(g).arg(c), m_fields));
                          },
                          QString()});
    }
    for (int i = 0; i < createdCards.size(); ++i) {
        items.append(heading(QStringLiteral("Created Entry"), QStringLiteral("createdHeading_%1").arg(i), false));
        // Each builder is moved into its item, which is why createdCards is taken by value; its
        // slot in the list must not be called afterwards.
        items.append({[make = std::move(createdCards[i])] { return inset(make()); }, QString()});
    }
    m_list->setItems(std::move(items), core::ui::PagedListView::Keep::Nothing);
}

} // namespace core::ui
