#pragma once

#include "beamStock/BeamStockModels.h"
#include "core/ui/dialogs/OneFieldDialog.h"
#include "core/ui/lists/PagedList.h"

#include <QWidget>
#include <functional>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace beamStock {

// The two pickers of this area and their add dialogs.
enum class EntryKind { Lot, WarpOther };

// backToChooseLotNumber / backToChooseWarpNumber: the chosen entry's name and id.
using ChooseEntryInterface = std::function<void(const QString &name, const QString &id)>;

// "Choose Lot Number" (ChooseLotNumberActivity) and "Choose Warp/Other" (ChooseWarpListing): the
// lots or warp/other entries of the unit, ten a page, searched by name; Add (and Ctrl+I) opens
// the add dialog. A tapped row goes to the listener and the picker closes with {name, lotId} or
// {name, warpOtherId}.
//
// The lot list follows the rights of its replies (rows and Add with the view right, Add with the
// add right, the stored permission message when viewing is denied); the warp/other list shows
// its rows always and Add when the opener's edit or add flag is "0". A search starts again at
// page 0 and later pages carry it and are appended; a pull to refresh and the reload after an
// add keep the search the field shows; a reply to an older request is dropped.
class ChooseEntryListing : public QWidget
{
    Q_OBJECT
public:
    ChooseEntryListing(EntryKind kind, ChooseEntryInterface listener, const QString &editPermission = QString(),
                       const QString &addPermission = QString(), QWidget *parent = nullptr);

    EntryKind kind() const { return m_kind; }
    const QList<PickerEntry> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }
    // Add: the add dialog, while the Add button shows.
    void chooseAdd();
    // The add dialog added an entry (refreshBackToLotNumberCheck / refreshBackToWarpCheck).
    void refreshBack();

private:
    using Request = core::ui::PagedList<PickerEntry>::Request;
    void load(const Request &request, bool showLoader);
    void pick(int index);

    EntryKind m_kind;
    ChooseEntryInterface m_listener;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<PickerEntry> m_list;
};

// The pickers by the names their openers know them by. `bookMasterId` is only printed.
ChooseEntryListing *ChooseLotNumberActivity(ChooseEntryInterface listener, const QString &bookMasterId);
ChooseEntryListing *ChooseWarpListing(ChooseEntryInterface listener, const QString &editPermission,
                                      const QString &addPermission);

// "Add Lot Number" (CreateLotNumberDialog) and "Add Warp/Other" (CreateWarpDialog): one name
// field with its error pair and the submit button. The button, Enter and Ctrl+S pass through one
// save gate that every end of the request releases; an empty name (blanks count as empty) shows
// the error and sends nothing. A name the service accepted makes the picker reload and closes the
// dialog with true; a refusal shows the service's message and leaves the dialog open with its
// text; the close icon closes it with no value.
class CreateEntryDialog : public core::ui::OneFieldDialog
{
    Q_OBJECT
public:
    CreateEntryDialog(EntryKind kind, std::function<void()> added, QWidget *parent = nullptr);

    core::ui::ErrorField *field() const { return m_field; }

private:
    void send(const QString &name) override;

    EntryKind m_kind;
    std::function<void()> m_added;
};

} // namespace beamStock
