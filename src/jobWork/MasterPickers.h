#pragma once

#include "core/ui/lists/PagedList.h"
#include "jobWork/JobWorkModels.h"

#include <QWidget>
#include <functional>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace jobWork {

// The opener's callback of a master picker: the chosen record's name, then its id
// (backToSetVendorName, backToSetJobWorkTypeName, backToSetIssue).
using MasterChosen = std::function<void(const QString &name, const QString &id)>;

// What differs between the three pickers.
struct VendorPickerTraits
{
    using Row = GetVendorListingArrData;
    using Reply = GetVendorListingResponseModel;
    static constexpr const char *screen = "ChooseVendorActivity";
    static constexpr bool rights = true;
    static QString title() { return QStringLiteral("Choose Vendor"); }
    static MasterListRequestModel request(const QString &text) { return MasterListRequestModel::vendors(text); }
    static constexpr QString Row::*name = &Row::partyCompanyName;
    static constexpr QString Row::*detail = &Row::contactPersonName; // the line under the name
    static constexpr QString Row::*id = &Row::id;
    // The add page, or the edit page of `row`.
    static QWidget *addPage(const std::function<void()> &saved, const Row *row);
};

struct JobWorkTypePickerTraits
{
    using Row = GetJobWorkTypeListingArrData;
    using Reply = GetJobWorkTypeListingResponseModel;
    static constexpr const char *screen = "JobWorkTypeListing";
    static constexpr bool rights = false;
    static QString title() { return QStringLiteral("Choose Job Work Type"); }
    static MasterListRequestModel request(const QString &text) { return MasterListRequestModel::jobWorkTypes(text); }
    static constexpr QString Row::*name = &Row::name;
    static constexpr QString Row::*detail = nullptr;
    static constexpr QString Row::*id = &Row::jobWorkTypeId;
    static QWidget *addPage(const std::function<void()> &saved, const Row *row);
};

struct IssueTypePickerTraits
{
    using Row = GetIssueTypeListingArrData;
    using Reply = GetIssueTypeListingResponseModel;
    static constexpr const char *screen = "IssueListingActivity";
    static constexpr bool rights = false;
    static QString title() { return QStringLiteral("Choose Issue"); }
    static MasterListRequestModel request(const QString &text) { return MasterListRequestModel::issueTypes(text); }
    static constexpr QString Row::*name = &Row::name;
    static constexpr QString Row::*detail = nullptr;
    static constexpr QString Row::*id = &Row::receiveIssueTypeId;
    static QWidget *addPage(const std::function<void()> &saved, const Row *row);
};

// The pickers of the job work masters: the whole list in one request, searched by the service
// (a reply to an older search is dropped), a tap on a row hands it to the opener and closes the
// picker, and Add (button or Ctrl+I) opens the master's add page. `Traits` holds what differs.
// A type row's edit icon, shown on every row, opens the empty add page as Add does.
template <class Traits>
class MasterPicker : public QWidget
{
public:
    using Row = typename Traits::Row;

    explicit MasterPicker(MasterChosen opener, QWidget *parent = nullptr);

    // Loads the list for `searchText`, with or without the loader.
    void load(bool showLoader, const QString &searchText);
    void createParty();
    // The add page saved: the vendor list reloads whole; a type list with its search, and the
    // add page on top of the picker closes.
    void afterSave();

    const QList<Row> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

private:
    void choose(int index);

    MasterChosen m_opener;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<Row> m_list;
};

// Defined and instantiated for the three traits in MasterPickers.cpp.
extern template class MasterPicker<VendorPickerTraits>;
extern template class MasterPicker<JobWorkTypePickerTraits>;
extern template class MasterPicker<IssueTypePickerTraits>;

// "Choose Vendor": the vendors, with the user's rights (edit opens the vendor page).
class ChooseVendorActivity : public MasterPicker<VendorPickerTraits>
{
public:
    using MasterPicker::MasterPicker;
};

// "Choose Job Work Type".
class JobWorkTypeListing : public MasterPicker<JobWorkTypePickerTraits>
{
public:
    using MasterPicker::MasterPicker;
};

// "Choose Issue".
class IssueListingActivity : public MasterPicker<IssueTypePickerTraits>
{
public:
    using MasterPicker::MasterPicker;
};

} // namespace jobWork
