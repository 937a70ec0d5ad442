#pragma once

#include "core/ui/lists/PagedList.h"
#include "jobCards/JobCardModels.h"

#include <QWidget>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace jobCards {

class MasterListing;
struct MasterDialogKind;

// What differs between the colour, shade and feeder masters.
struct MasterKind
{
    const char *screen; // object name, registered name and row of the keyboard table
    QString title;
    const MasterOperations *ops;
    const MasterDialogKind *dialog;
    bool feederSearch; // the search takes letters, digits and spaces only, at most 50
    // Sends the list request `form` with the master's own reply model.
    void (*request)(MasterListing &listing, const core::FormMap &form, bool showLoader, const QString &searchText);

    static const MasterKind &colour();
    static const MasterKind &shade();
    static const MasterKind &feeder();
};

// A master of job card numbers ("Colour Number", "Shade Number", "Feeder Number"), always opened
// as a picker: the whole list in one request, searched by the service (a reply to an older
// search is dropped; the pull-down refresh keeps the search the field shows), records added
// (the Add button or Ctrl+I, by the rights), renamed and deleted. A tap on a record closes the
// picker with the map {"name", "id", "row"}, "row" being the row index it was opened with.
class MasterListing : public QWidget
{
    Q_OBJECT
public:
    MasterListing(const MasterKind &kind, int rowIndex, QWidget *parent = nullptr);

    void load(bool showLoader, const QString &searchText);
    // The guarded opening of the add dialog.
    void addMachineDailyCosting();
    // The add or edit dialog saved: the list again, with the search in force, and the dialog closes.
    void backToMachine();

    const QList<MasterArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }
    core::ui::PagedList<MasterArrData> &list() { return m_list; }

private:
    void pick(int index);
    void openDialog(const QString &id, const QString &name, const QString &mode);
    void deleteRow(int index);
    QString searchText() const;

    const MasterKind &m_kind;
    int m_rowIndex;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<MasterArrData> m_list;
};

class ColourListingActivity : public MasterListing
{
    Q_OBJECT
public:
    explicit ColourListingActivity(int rowIndex, QWidget *parent = nullptr);
};

class ShadeListingActivity : public MasterListing
{
    Q_OBJECT
public:
    explicit ShadeListingActivity(int rowIndex, QWidget *parent = nullptr);
};

class FeederListingActivity : public MasterListing
{
    Q_OBJECT
public:
    explicit FeederListingActivity(int rowIndex, QWidget *parent = nullptr);
};

} // namespace jobCards
