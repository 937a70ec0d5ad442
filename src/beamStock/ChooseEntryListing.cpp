/*
 * Builds the two name pickers, for lots and for warp/other entries, and the dialog that adds to
 * them, from one table row per kind. The constructor sets up the frame and then requests the first
 * page; searches, the end of the list and the reload after an add also go through load(), which
 * picks the request and reply models by kind. Tapping a row calls the listener and closes the
 * picker with the same name and id. The dialog's send() posts the typed name, and its callback
 * leads back to refreshBack(), which reloads with the search still in the field.
 */
#include "beamStock/ChooseEntryListing.h"

#include "core/ui/lists/PickerFrame.h"
#include "core/api/Logger.h"
#include "core/api/SaveRoad.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"

#include <QLineEdit>
#include <QPointer>
#include <QVariantMap>

namespace beamStock {

namespace {

// What tells the two pickers and their dialogs apart.
struct Row
{
    // The pointers refer to string literals, so a Row owns nothing and can sit in a constexpr
    // table.
    const char *screen;
    const char *title;
    const char *addMethod; // the Ctrl+I binding of the keyboard table
    const char *idKey;     // the id's key in the map the picker closes with
    const char *dialog;
    const char *dialogTitle;
    const char *field;
    const char *label;
    const char *hint;
    const char *error;
    const char *saveMethod; // the Ctrl+S binding
    int maxLength;
    bool loader;        // the dialog shows its own loader
    bool tapTakesFocus; // a tap in the dialog outside a control takes the focus off the field
};

// Rows are found by position, lots at 0 and warp/other at 1. Swapping them still compiles but
// gives each picker the other's titles, id key and keyboard bindings.
constexpr Row kRows[] = {
    {"ChooseLotNumberActivity", "Choose Lot Number", "chooseLotAdd", "lotId", "CreateLotNumberDialog", "Add Lot Number",
     "lotNumber", "Lot Number", "Enter Lot Number", "Please enter lot number", "addLotNumber", 10, true, false},
    {"ChooseWarpListing", "Choose Warp/Other", "chooseWarpOther", "warpOtherId", "CreateWarpDialog", "Add Warp/Other",
     "warpOther", "Warp/Other", "Enter Warp/Other", "Please enter warp/other", "addWarpOther", 25, false, true},
};

const Row &rowOf(EntryKind kind)
{
    // Whatever is not Lot gets row 1, so a third EntryKind would silently take the warp/other
    // texts until it had a case and a row of its own.
    return kRows[kind == EntryKind::Lot ? 0 : 1];
}

QString text(const char *s)
{
    return QString::fromUtf8(s);
}

core::InputFormatter nameFilter(EntryKind kind)
{
    // Each kind has its own formatter type; both convert to InputFormatter on return. The length
    // limit travels separately, as the row's maxLength.
    if (kind == EntryKind::Lot)
        return core::SingleDotFormatter(core::SingleDotFormatter::Variant::TwentyLettersDigitsTwoDecimals);
    return core::AlphaNumericFormatter();
}

core::ui::OneFieldDialog::Options dialogOptions(EntryKind kind)
{
    using Check = core::ui::OneFieldDialog::Check;
    const Row &row = rowOf(kind);
    // The values are matched to the Options fields by position. The row's two flags go in here in
    // the reverse of their order in Row: a lot passes false, then true, and warp/other passes
    // true, then false. Both are bool, so a swap would compile unnoticed.
    return {row.dialog,
            text(row.dialogTitle),
            QString(),
            text(row.field),
            text(row.label),
            text(row.hint),
            text(row.error),
            QString(),
            {nameFilter(kind)},
            row.maxLength,
            Check::Filled,
            0,
            false,
            false,
            false,
            row.tapTakesFocus,
            row.loader,
            row.saveMethod,
            QVariant(),
            QStringLiteral("Close")};
}

} // namespace

// ---- the pickers ----

ChooseEntryListing::ChooseEntryListing(EntryKind kind, ChooseEntryInterface listener, const QString &editPermission,
                                       const QString &addPermission, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_listener(std::move(listener))
    , m_list(kPageSize)
{
    const Row &row = rowOf(kind);
    core::ui::PickerScreen::Options options = core::ui::pickerFrame::pickerOptions(text(row.title));
    options.editIcons = false;
    options.deleteIcons = false;
    const bool lot = kind == EntryKind::Lot;
    // The lot branch replaces the whole rights rule that pickerOptions() set up; the other branch
    // keeps it and changes just its add gate.
    if (lot) {
        // Rows, search and Add only once the reply granted viewing (and adding).
        options.rights = core::RightsRule{};
        options.rights.searchNeedsView = true;
    } else {
        // The reply carries no rights: Add goes by the opener's edit and add flags.
        if (editPermission != QLatin1String("0") && addPermission != QLatin1String("0"))
            options.rights.add = core::Gate::Granted;
        options.tapEndsSearch = true;
    }
    m_frame = core::ui::pickerFrame::build(this, row.screen, options, lot);
    // This filter belongs to the search field alone. The name field of the add dialog gets its own
    // from nameFilter(), so a change to one does not reach the other.
    core::LineEditFilter::install(
        m_frame->searchField()->edit(),
        core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces));
    core::ui::pickerFrame::bindAdd(
        this, m_frame, row.screen, row.addMethod, [this] { chooseAdd(); }, text(row.dialogTitle));
    // The clear icon leaves the search field without the focus.
    core::ui::pickerFrame::followSearch(
        this, m_frame, [this](bool showLoader) { load(m_list.reload(m_frame->searchField()->text()), showLoader); },
        true);
    connect(m_frame, &core::ui::PickerScreen::endReached, this, [this] {
        // nextPage() may hand back no request, and then reaching the end of the list sends
        // nothing.
        if (const auto next = m_list.nextPage())
            load(*next, true);
    });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &ChooseEntryListing::pick);
    // The quick actions with no caller tag; no control of the picker opens them.
    core::ui::addQuickActions(this, QString());
    // The first request has to come after build(), because load() works through m_frame, which has
    // no value before that.
    load(m_list.reload(), true);
}

void ChooseEntryListing::load(const Request &request, bool showLoader)
{
    const core::Session session = core::Session::fromPreferences();
    // The reply and request models are template arguments and types, fixed at compile time, so the
    // kind is chosen by a branch here and not through the row table.
    if (m_kind == EntryKind::Lot) {
        m_frame->requestPage<GetYarnLotListingResponseModel, PickerEntry>(
            this, m_list, request, GetYarnLotListingRequestModel{session, request.page, request.search}.getMapData(),
            showLoader, &PickerEntry::name);
    } else {
        m_frame->requestPage<GetWarpListingResponseModel, PickerEntry>(
            this, m_list, request, GetWarpListingRequestModel{session, request.page, request.search}.getMapData(),
            showLoader, &PickerEntry::name);
    }
}

void ChooseEntryListing::refreshBack()
{
    load(m_list.reload(m_frame->searchField()->text()), true);
}

void ChooseEntryListing::chooseAdd()
{
    const Row &row = rowOf(m_kind);
    m_frame->runAdd(row.screen, text(row.addMethod), [this] {
        // The dialog can outlive the picker, so its callback holds a QPointer. That turns null
        // when the picker is destroyed, and the reload is then skipped.
        auto *dialog = new CreateEntryDialog(m_kind, [self = QPointer<ChooseEntryListing>(this)] {
            if (self)
                self->refreshBack();
        });
        core::ui::showSafeDialog(this, dialog);
    });
}

void ChooseEntryListing::pick(int index)
{
    // With three rows the indexes 0 to 2 pass; -1 and 3 are ignored.
    if (index < 0 || index >= rows().size())
        return;
    // rows() returns a reference into the list, so the entry is copied first: the listener is
    // foreign code, and the name and id are needed again after it returns.
    const PickerEntry entry = rows().at(index);
    if (m_listener)
        m_listener(entry.name, entry.id);
    // The same choice goes out a second time as a map, for openers that read the closing value.
    // The id's key depends on the kind, "lotId" or "warpOtherId".
    core::Navigator::of(this)->close(
        this, QVariantMap{{QStringLiteral("name"), entry.name}, {text(rowOf(m_kind).idKey), entry.id}});
}

ChooseEntryListing *ChooseLotNumberActivity(ChooseEntryInterface listener, const QString &bookMasterId)
{
    core::Log::print(QStringLiteral("bookMasterId  ") + bookMasterId);
    // No parent is passed, so the new widget belongs to the caller until it is given one.
    return new ChooseEntryListing(EntryKind::Lot, std::move(listener));
}

ChooseEntryListing *ChooseWarpListing(ChooseEntryInterface listener, const QString &editPermission,
                                      const QString &addPermission)
{
    return new ChooseEntryListing(EntryKind::WarpOther, std::move(listener), editPermission, addPermission);
}

// ---- the add dialogs ----

CreateEntryDialog::CreateEntryDialog(EntryKind kind, std::function<void()> added, QWidget *parent)
    : OneFieldDialog(dialogOptions(kind), parent)
    , m_kind(kind)
    , m_added(std::move(added))
{}

void CreateEntryDialog::send(const QString &name)
{
    // The reply argument is passed for its type alone: decltype(reply) selects the model
    // sendSave() reads the answer into, which lets both kinds share one call.
    const auto post = [this](auto reply, const core::FormMap &form) {
        core::sendSave<decltype(reply)>(this, form, m_gate,
                                        m_loader ? core::SaveLook::own(m_loader) : core::SaveLook::shared(),
                                        core::closing(this, m_added));
    };
    // The session is read at each send, not kept from when the dialog was opened.
    const core::Session session = core::Session::fromPreferences();
    if (m_kind == EntryKind::Lot)
        post(AddYarnLotResponseModel(), AddYarnLotRequestModel(session, name).getMapData());
    else
        post(AddWarpResponseModel(), AddWarpRequestModel(session, name).getMapData());
}

} // namespace beamStock
