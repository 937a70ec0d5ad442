#include "jobWork/MasterPickers.h"

#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/lists/ListScreen.h"
#include "jobWork/AddTypeDialog.h"
#include "jobWork/AddVendorDialog.h"

#include <QPointer>
#include <limits>
#include <type_traits>

namespace jobWork {

QWidget *VendorPickerTraits::addPage(const std::function<void()> &saved, const Row *row)
{
    return row ? new AddVendorDialog(saved, QStringLiteral("Edit"), *row) : new AddVendorDialog(saved, QString(), {});
}

QWidget *JobWorkTypePickerTraits::addPage(const std::function<void()> &saved, const Row *)
{
    return new AddJobWorkTypeDialog(saved);
}

QWidget *IssueTypePickerTraits::addPage(const std::function<void()> &saved, const Row *)
{
    return new AddIssueTypeDialog(saved);
}

namespace {
constexpr int kSearchPause = 300;
const QString kCreateParty = QStringLiteral("createParty");
} // namespace

template <class Traits>
MasterPicker<Traits>::MasterPicker(MasterChosen opener, QWidget *parent)
    : QWidget(parent)
    , m_opener(std::move(opener))
    , m_list(std::numeric_limits<int>::max())
{
    core::ui::PickerScreen::Options options;
    options.title = Traits::title();
    options.searchDelayMs = kSearchPause;
    options.singleTaps = true;
    // The clear icon gives the search field the focus.
    options.requests = {true, QString(), true, core::ui::PickerScreen::Options::ClearFocus::InField, QString()};
    // The type lists' replies carry no rights; their rows carry the edit icon all the same.
    if (!Traits::rights) {
        options.rights = core::kWithoutRights;
        options.rights.edit = core::Gate::Always;
    }
    options.noDataOneLine = true;
    // Enter starts nothing and leaves the focus in the search field.
    options.enterKeepsFocus = true;
    // No row offers a delete: the client has no operation that deletes a vendor (whatever the
    // delete right says) and the type pickers have no delete icon.
    options.deleteIcons = false;
    m_frame = core::ui::listScreen::build(
        this, {Traits::screen, "createParty", options, core::CustomTextInputFormatter()}, [this] { createParty(); });
    QObject::connect(m_frame, &core::ui::PickerScreen::listWanted, this,
                     [this](bool showLoader, const QString &text) { load(showLoader, text); });
    QObject::connect(m_frame, &core::ui::PickerScreen::rowTapped, this, [this](int i) { choose(i); });
    QObject::connect(m_frame, &core::ui::PickerScreen::editTapped, this, [this](int i) {
        // The service has no operation that changes a type: a type row's edit icon adds one, as
        // Add does.
        if constexpr (!Traits::rights) {
            createParty();
        } else {
            core::ui::listScreen::withRow(rows(), i, [this](const Row &row) {
                core::Navigator::of(this)->push(Traits::addPage(
                    [self = QPointer<QWidget>(this), this] {
                        if (self)
                            afterSave();
                    },
                    &row));
            });
        }
    });
    // The vendor picker carries the quick actions with no caller tag; no control opens them.
    if constexpr (std::is_same_v<Traits, VendorPickerTraits>)
        core::ui::addQuickActions(this, QString());
    load(true, m_frame->searchField()->text());
}

template <class Traits>
void MasterPicker<Traits>::load(bool showLoader, const QString &searchText)
{
    m_frame->requestPage<typename Traits::Reply, Row>(this, m_list, m_list.reload(searchText),
                                                      Traits::request(searchText).getMapData(), showLoader,
                                                      Traits::name, Traits::detail);
}

template <class Traits>
void MasterPicker<Traits>::createParty()
{
    m_frame->runAdd(Traits::screen, kCreateParty, [this] {
        core::Navigator::of(this)->push(Traits::addPage(
            [self = QPointer<QWidget>(this), this] {
                if (self)
                    afterSave();
            },
            nullptr));
    });
}

template <class Traits>
void MasterPicker<Traits>::afterSave()
{
    if constexpr (Traits::rights) {
        load(true, QString());
    } else {
        load(true, m_frame->searchField()->text());
        core::Navigator *nav = core::Navigator::of(this);
        if (nav && nav->top() != this)
            nav->pop(true);
    }
}

template <class Traits>
void MasterPicker<Traits>::choose(int index)
{
    core::ui::listScreen::withRow(rows(), index, [this](const Row &row) {
        const QString name = row.*Traits::name;
        const QString id = row.*Traits::id;
        if (m_opener)
            m_opener(name, id);
        core::Navigator::of(this)->close(this, true);
    });
}

template class MasterPicker<VendorPickerTraits>;
template class MasterPicker<JobWorkTypePickerTraits>;
template class MasterPicker<IssueTypePickerTraits>;

} // namespace jobWork
