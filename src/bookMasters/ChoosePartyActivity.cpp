/*
 * Shows the parties of a book page by page, lets the user search or add one, and returns the
 * chosen one. Reloads start in reload(), which has m_list make a new request from the search text;
 * further pages come from nextPage(). Both end in callGetPartyListingApiFunction(), which has the
 * frame send the form and put the reply into m_list. A tap goes to pick(), which calls the
 * listener and then closes the picker.
 */
#include "bookMasters/ChoosePartyActivity.h"

#include "core/ui/lists/PickerFrame.h"
#include "core/ui/pages/SideDrawer.h"
#include "bookMasters/NameDialog.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/theme/WindowShare.h"

#include <QVariantMap>

namespace bookMasters {

namespace {
const char *const kScreen = "ChoosePartyActivity";
// A share of the window's height: a window 750 pixels high gives a search box of 60.
constexpr double kSearchShare = 0.08;
} // namespace

ChoosePartyActivity::ChoosePartyActivity(ChoosePartyInterface listener, const QString &bookMasterId,
                                         const QString &isFlag, QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_bookMasterId(bookMasterId)
    , m_isFlag(isFlag)
    , m_list(core::ui::pickerFrame::kPageSize)
{
    core::ui::PickerScreen::Options options = core::ui::pickerFrame::pickerOptions(QStringLiteral("Choose Party"));
    options.singleTaps = true;
    options.enterKeepsFocus = true;
    m_frame = core::ui::pickerFrame::build(this, kScreen, options);
    // The quick actions with no caller tag; no control of the picker opens them.
    core::ui::addQuickActions(this, QString());
    core::LineEditFilter::install(m_frame->searchField()->edit(), core::CustomTextInputFormatter());
    // The search box is 8 % of the window's height.
    core::ui::followWindowShare(m_frame->searchField(), 0, kSearchShare);
    core::ui::pickerFrame::bindAdd(this, m_frame, kScreen, "createParty", [this] { createParty(); });
    core::ui::pickerFrame::followSearch(this, m_frame, [this](bool showLoader) { reload(showLoader); });
    connect(m_frame, &core::ui::PickerScreen::endReached, this, [this] {
        // Without a next page nothing is requested.
        if (const auto next = m_list.nextPage())
            callGetPartyListingApiFunction(*next, true);
    });
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &ChoosePartyActivity::pick);
    // Has to follow build(), since reload() reads the search field through m_frame.
    reload(true);
}

QString ChoosePartyActivity::searchText() const
{
    return m_frame->searchField()->text();
}

void ChoosePartyActivity::reload(bool showLoader)
{
    callGetPartyListingApiFunction(m_list.reload(searchText()), showLoader);
}

void ChoosePartyActivity::callGetPartyListingApiFunction(const Request &request, bool showLoader)
{
    // Page and search come from the request and not from the field, so a later page continues the
    // search it belongs to even if the text has changed since.
    GetPartyListingRequestModel model{core::Session::fromPreferences(), request.page, request.search, m_bookMasterId,
                                      m_isFlag};
    m_frame->requestPage<GetPartyListingResponseModel>(this, m_list, request, model.getMapData(), showLoader,
                                                       &GetPartyListingArrData::name,
                                                       &GetPartyListingArrData::partyTypeName);
}

void ChoosePartyActivity::refreshBackToList()
{
    reload(true);
}

void ChoosePartyActivity::createParty()
{
    // The add dialog gets the same book id and flag as the listing. Its callback is bound to the
    // picker, so it does nothing once the picker is gone.
    m_frame->runAdd(kScreen, QStringLiteral("createParty"), [this] {
        bookMasters::open(this,
                          AddPartyDialog(boundTo<>(this, std::function<void()>([this] { refreshBackToList(); })),
                                         m_bookMasterId, m_isFlag));
    });
}

void ChoosePartyActivity::pick(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    // Copied, because the row is used again after the listener has run.
    const GetPartyListingArrData row = rows().at(index);
    if (m_listener)
        m_listener(row.name, row.partyId, row.partyType());
    // Carries the same three values as the listener call, with partyType as the code "1" or "2"
    // and not the service's type name.
    core::Navigator::of(this)->close(this,
                                     QVariantMap{{QStringLiteral("name"), row.name},
                                                 {QStringLiteral("partyId"), row.partyId},
                                                 {QStringLiteral("partyType"), row.partyType()}});
}

} // namespace bookMasters
