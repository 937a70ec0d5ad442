/*
 * Shows the amount units of one book, lets the user search or add to them, and returns the tapped
 * one. The first load, each search and the reload after an add go through
 * callGetAmountUnitListApi(), which sends the search text and book id and has the frame fill
 * m_list from the reply. A tap ends in pick(), which informs the listener and closes the picker.
 */
#include "bookMasters/AmountUnitListingActivity.h"

#include "core/ui/lists/PickerFrame.h"
#include "bookMasters/NameDialog.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"

#include <QVariantMap>
#include <limits>

namespace bookMasters {

namespace {
const char *const kScreen = "AmountUnitListingActivity";
} // namespace

// The request has no page field, so the list's page size is set to the largest int: the reply
// counts as one single page, however long it is.
AmountUnitListingActivity::AmountUnitListingActivity(ChooseTagInterface listener, const QString &bookMasterId,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_listener(std::move(listener))
    , m_bookMasterId(bookMasterId)
    , m_list(std::numeric_limits<int>::max())
{
    core::ui::PickerScreen::Options options = core::ui::pickerFrame::pickerOptions(QStringLiteral("Choose Unit"));
    options.singleTaps = true;
    m_frame = core::ui::pickerFrame::build(this, kScreen, options);
    core::ui::pickerFrame::bindAdd(this, m_frame, kScreen, nullptr, [this] {
        // The reload is bound to this picker through boundTo, so an add that finishes after the
        // picker has closed does nothing.
        bookMasters::open(
            this,
            CreateAmountUnitDialog(boundTo<>(this, std::function<void()>([this] { refreshBackToAmountUnitListing(); })),
                                   m_bookMasterId));
    });
    core::ui::pickerFrame::followSearch(
        this, m_frame, [this](bool showLoader) { callGetAmountUnitListApi(showLoader, searchText()); });
    // One reply holds the whole list: the end of the list asks for nothing more.
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &AmountUnitListingActivity::pick);
    callGetAmountUnitListApi(true, QString());
}

QString AmountUnitListingActivity::searchText() const
{
    return m_frame->searchField()->text();
}

void AmountUnitListingActivity::callGetAmountUnitListApi(bool showLoader, const QString &text)
{
    // Filled by position: after the session come three QStrings, push key, search text and book
    // id, which the compiler cannot tell apart if they are swapped.
    GetAmountUnitsRequestModel model{core::Session::fromPreferences(), core::AppPreferences::getPushKey(), text,
                                     m_bookMasterId};
    m_frame->requestList<GetAmountUnitsResponseModel>(this, m_list, model.getMapData(), text, showLoader,
                                                      &GetAmountUnitsArrData::name);
}

void AmountUnitListingActivity::refreshBackToAmountUnitListing()
{
    callGetAmountUnitListApi(true, searchText());
}

void AmountUnitListingActivity::pick(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    // A copy, because rows() is a reference and the listener runs before the values are used again
    // for closing.
    const GetAmountUnitsArrData row = rows().at(index);
    // The listener is a struct of separate callbacks, and calling an empty std::function would
    // throw.
    if (m_listener.backToCashInForAmountUnit)
        m_listener.backToCashInForAmountUnit(row.name, row.unitId);
    core::Navigator::of(this)->close(
        this, QVariantMap{{QStringLiteral("name"), row.name}, {QStringLiteral("unitId"), row.unitId}});
}

} // namespace bookMasters
