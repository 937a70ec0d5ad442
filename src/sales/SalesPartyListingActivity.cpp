/*
 * Shows a paged, searchable list of parties and hands the tapped party's name and id to the
 * callback it was built with. The frame reports what the user does as signals. Searches, further
 * pages, deletions and form returns all end in load(), which sends a request that m_list has made.
 * The add and edit forms share openPartyForm(), where two flags keep to one form at a time and one
 * reload per return. A deletion goes from the row's icon to a dialog and comes back through
 * deleteRecord().
 */
#include "sales/SalesPartyListingActivity.h"

#include "core/api/Constant.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatter.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "sales/SalesAddPartyDialog.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>
#include "core/ui/dialogs/SafeDialog.h"

namespace sales {

namespace {
constexpr int kPageSize = 10;
constexpr int kSearchPause = 300;
constexpr int kMaxSearch = 50;
} // namespace

SalesPartyListingActivity::SalesPartyListingActivity(Chosen opener, QWidget *parent)
    : QWidget(parent)
    , m_opener(std::move(opener))
    , m_list(kPageSize)
{
    setObjectName(QStringLiteral("SalesPartyListingActivity"));
    core::ui::PickerScreen::Options options;
    options.title = QStringLiteral("Choose Party");
    options.noDataOneLine = true;
    options.searchDelayMs = kSearchPause;
    options.requests = {true, QString(), true, core::ui::PickerScreen::Options::ClearFocus::Stays, QString()};
    // The list and Add show unless their right is denied; the icons need theirs granted.
    options.rights.view = core::Gate::NotDenied;
    options.rights.add = core::Gate::NotDenied;
    // Add has its own right here: a user who is denied the list can still be offered the button.
    options.rights.addNeedsView = false;
    options.rights.noDataNeedsView = false;
    m_frame = new core::ui::PickerScreen(options, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_frame);
    core::ui::addQuickActions(this, QString());

    QLineEdit *search = m_frame->searchField()->edit();
    // Only ASCII letters, digits, underscores and whitespace get through, 50 characters at most;
    // the "&" of "Ram & Co" is refused.
    core::LineEditFilter::install(search, core::InputFormatter::deny(QStringLiteral("[^A-Za-z0-9_\\s]")),
                                  core::InputFormatter::lengthLimit(kMaxSearch));
    // Enter only gives up the focus; the search itself arrives through listWanted.
    connect(search, &QLineEdit::returnPressed, search, [search] { search->clearFocus(); });

    connect(m_frame, &core::ui::PickerScreen::backTapped, this, [this] {
        if (auto *nav = core::Navigator::of(this))
            nav->close(this);
    });
    connect(m_frame, &core::ui::PickerScreen::listWanted, this,
            [this](bool showLoader, const QString &text) { load(m_list.reload(text), showLoader); });
    // nextPage() may hand back no request, and then nothing is sent. Both end-of-list signals can
    // therefore share this handler.
    auto next = [this] {
        if (auto request = m_list.nextPage())
            load(*request, true);
    };
    connect(m_frame, &core::ui::PickerScreen::endReached, this, next);
    connect(m_frame, &core::ui::PickerScreen::scrolledToEnd, this, next);
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &SalesPartyListingActivity::choose);
    connect(m_frame, &core::ui::PickerScreen::editTapped, this, &SalesPartyListingActivity::openEdit);
    m_frame->setAdd(core::ui::PickerScreen::plainAddCaption(), [this] { openAdd(); });
    // One delete dialog at a time. m_deleteDialog is a QPointer, so it also turns null by itself
    // when a dismissed dialog is destroyed, and the next tap works again.
    connect(m_frame, &core::ui::PickerScreen::deleteTapped, this, [this](int index) {
        if (m_deleteDialog || index < 0 || index >= rows().size())
            return;
        auto *dialog = core::ui::DeleteItemNameDialog(this, rows().at(index).partyId, index);
        m_deleteDialog = dialog;
        core::ui::showSafeDialog(this, dialog, false);
    });
    // The first load comes last because it reads the search field and sends through the frame,
    // both set up above.
    reload();
}

void SalesPartyListingActivity::reload(bool showLoader)
{
    load(m_list.reload(m_frame->searchField()->text()), showLoader);
}

void SalesPartyListingActivity::load(const core::ui::PagedList<SalesPartyListingArrData>::Request &request,
                                     bool showLoader)
{
    // The session is read again for each request, so a long-lived list doesn't send one captured
    // when it opened.
    SalesPartyListingRequestModel model{core::Session::fromPreferences(), QString::number(request.page),
                                        request.search};
    m_frame->requestPage<SalesPartyListingResponseModel, SalesPartyListingArrData>(
        this, m_list, request, model.getMapData(), showLoader, &SalesPartyListingArrData::partyName);
}

void SalesPartyListingActivity::choose(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    // A copy, not a reference: the callback runs foreign code, and a reference into the rows would
    // dangle if that led to a reload.
    const SalesPartyListingArrData row = rows().at(index);
    if (m_opener)
        m_opener(row.partyName, row.partyId);
    if (auto *nav = core::Navigator::of(this))
        nav->close(this);
}

void SalesPartyListingActivity::refreshBackToList()
{
    // The form closes right after: its return reloads once.
    m_calledBack = true;
}

// Takes over the form. If there is no navigator or a form is already open, the form is deleted
// here, so callers can pass a fresh one without checking.
void SalesPartyListingActivity::openPartyForm(QWidget *form)
{
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav || m_formOpen) {
        delete form;
        return;
    }
    m_formOpen = true;
    nav->push(form, core::guarded(this, [this](const QVariant &v) {
                  m_formOpen = false;
                  // The exchange must stay on the left of the "||". It then clears the flag on
                  // every return; behind v.toBool() it would be skipped when the form returns
                  // true, and the next cancelled form would reload for nothing.
                  if (std::exchange(m_calledBack, false) || v.toBool())
                      reload();
              }));
}

// The form holds this callback and may call it after the listing is gone; the QPointer then reads
// null and the call does nothing.
static SalesAddPartyDialog::RefreshBack refreshOf(SalesPartyListingActivity *listing)
{
    return [self = QPointer<SalesPartyListingActivity>(listing)] {
        if (self)
            self->refreshBackToList();
    };
}

void SalesPartyListingActivity::openAdd()
{
    openPartyForm(new SalesAddPartyDialog(refreshOf(this), QString(), {}));
}

void SalesPartyListingActivity::openEdit(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    openPartyForm(new SalesAddPartyDialog(refreshOf(this), QStringLiteral("edit"), rows().at(index)));
}

// The index is ignored: the id alone names the party, so rows that moved while the dialog was open
// can't redirect the deletion.
void SalesPartyListingActivity::deleteRecord(int, const QString &partyId)
{
    if (auto *dialog = qobject_cast<core::ui::ConfirmationDialog *>(m_deleteDialog.data()))
        dialog->closeConfirmed();
    // Cleared by hand so that another deletion can start even if the closed dialog object still
    // exists for a moment.
    m_deleteDialog = nullptr;
    DeleteSalesPartyAccountRequestModel model{core::Session::fromPreferences(), partyId};
    core::Road<DeleteSalesPartyResponseModel> road;
    // The row leaves the list only through this reload, so a deletion that fails leaves the rows
    // as they are.
    road.onSuccess = [this](const DeleteSalesPartyResponseModel &) { reload(); };
    core::send<DeleteSalesPartyResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

} // namespace sales
