/*
 * Builds two full-page pickers on one shared frame: one for warping orders, one for yarns. Each
 * constructor sets up the frame, connects its signals and queues the first request, so loading
 * starts only after construction. The reply's rows land in the page's own m_list, which the pick
 * methods read by the tapped index. A pick closes the page through the Navigator with a map of the
 * row's values, while the back arrow closes it with none.
 */
#include "warping/WarpingPickers.h"

#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/WindowShare.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QVariantMap>

namespace warping {

namespace {

// The whole list comes in one reply; the page size only decides nothing here.
constexpr int kWholeList = 1 << 20;

// Makes a picker that can only be read and tapped: no search, no edit or delete icons. It also
// gives the screen its layout, so it may run only once per screen. The screen owns the returned
// frame through Qt's parent tree, and callers must not delete it.
core::ui::PickerScreen *frame(QWidget *screen, const QString &title, bool avatar, const core::RightsRule &rights = {},
                              bool singleTaps = false,
                              std::function<QWidget *(int index, QWidget *parent)> rowContent = {},
                              bool semiBoldNames = false)
{
    core::ui::PickerScreen::Options options;
    options.semiBoldNames = semiBoldNames;
    options.rowContent = std::move(rowContent);
    options.singleTaps = singleTaps;
    options.rights = rights;
    options.title = title;
    options.noDataOneLine = true;
    options.showSearch = false;
    options.showAvatar = avatar;
    options.editIcons = false;
    options.deleteIcons = false;
    auto *f = new core::ui::PickerScreen(options, screen);
    auto *column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(f);
    return f;
}

// The back arrow closes the page without a value.
void closeOnBack(core::ui::PickerScreen *f, QWidget *screen, bool singleTap)
{
    // The lambda holds only the screen, which is also the context object of both connections
    // below, so Qt drops them when the screen is destroyed. Without a Navigator the tap does
    // nothing.
    auto close = [screen] {
        if (core::Navigator *nav = core::Navigator::of(screen))
            nav->close(screen);
    };
    if (singleTap)
        QObject::connect(f, &core::ui::PickerScreen::backTapped, screen, core::ui::singleTaps(screen, screen, close));
    else
        QObject::connect(f, &core::ui::PickerScreen::backTapped, screen, close);
}

} // namespace

WarpingOrderListingActivity::WarpingOrderListingActivity(QWidget *parent)
    : QWidget(parent)
    , m_list(kWholeList)
{
    setObjectName(QStringLiteral("WarpingOrderListingActivity"));
    // Each order number on a white card with curved corners, 5.5 % of the window high.
    m_frame = frame(this, QStringLiteral("Warping Orders"), false, {}, false, [this](int index, QWidget *parent) {
        auto *card = new core::ui::RoundedFrame(core::ui::Colour::Surface, core::ui::Colour::TileBorder,
                                                core::ui::metric::kFieldRadius, parent);
        // The height is a share of the window: 800 pixels high gives 0.055 * 800 = 44 pixels.
        core::ui::followWindowShare(card, 0, 0.055, core::ui::ShareFit::AtLeast);
        auto *line = new QHBoxLayout(card);
        line->setContentsMargins(12, 0, 12, 0);
        // value() yields an empty record for an index outside the list, so the label is then
        // blank; at() would assert.
        auto *number = new core::ui::ElidedLabel(rows().value(index).order_no, card);
        // Gives each label a name of its own, for example rowName_3 for index 3.
        number->setObjectName(QStringLiteral("rowName_%1").arg(index));
        // font() returns a const reference, so the weight is changed on a copy that is then set
        // back.
        QFont semiBold = number->font();
        semiBold.setWeight(QFont::DemiBold);
        number->setFont(semiBold);
        line->addWidget(number, 1);
        return card;
    });
    // Only the back arrow waits out a double tap; a row picks at once.
    closeOnBack(m_frame, this, true);
    m_frame->setPermissionMessage(core::AppPreferences::getPermissionMsg());
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &WarpingOrderListingActivity::pick);
    // A pull-down refresh passes false for the loader, while the first load and the end of the
    // list pass true.
    connect(m_frame, &core::ui::PickerScreen::refreshRequested, this, [this] { callWarpingOrdersListingApi(false); });
    connect(m_frame, &core::ui::PickerScreen::scrolledToEnd, this, [this] { callWarpingOrdersListingApi(true); });
    // Queued, so the request starts from the event loop once the constructor has returned. If the
    // page is destroyed before that, Qt discards the call.
    QMetaObject::invokeMethod(
        this, [this] { callWarpingOrdersListingApi(true); }, Qt::QueuedConnection);
}

void WarpingOrderListingActivity::callWarpingOrdersListingApi(bool showLoader)
{
    // The session is read anew on every call, so a refresh uses what the preferences hold at that
    // moment. The member pointer at the end tells the frame which field names a row.
    m_frame->requestList<WarpingOrdersListingResponseModel>(
        this, m_list, WarpingOrdersListingRequestModel{core::Session::fromPreferences()}.getMapData(), QString(),
        showLoader, &WarpingOrdersListingArrData::order_no);
}

void WarpingOrderListingActivity::pick(int index)
{
    // An index outside the current rows is ignored and the page stays open.
    if (index < 0 || index >= rows().size())
        return;
    const WarpingOrdersListingArrData row = rows().at(index);
    // The opener looks the values up by these keys, so renaming one here means changing it there
    // too.
    core::Navigator::of(this)->close(this,
                                     QVariantMap{{QStringLiteral("orderNo"), row.order_no},
                                                 {QStringLiteral("orderId"), row.orderId},
                                                 {QStringLiteral("pipeQty"), row.pipe_qty}});
}

ChooseYarnNameActivity::ChooseYarnNameActivity(int row, QWidget *parent)
    : QWidget(parent)
    , m_row(row)
    , m_list(kWholeList)
{
    setObjectName(QStringLiteral("ChooseYarnNameActivity"));
    // The yarn list carries no rights: it is always shown.
    m_frame = frame(this, QStringLiteral("Choose Yarn Name"), true, core::kWithoutRights, true, {}, true);
    closeOnBack(m_frame, this, false); // the frame's back arrow waits out a double tap itself
    // A tap that no control takes moves the focus off whatever holds it.
    core::ui::tapTakesFocusAway(this);
    connect(m_frame, &core::ui::PickerScreen::rowTapped, this, &ChooseYarnNameActivity::pick);
    // Unlike the orders page, scrolledToEnd is not connected: only the first load and a refresh
    // ask for the list.
    connect(m_frame, &core::ui::PickerScreen::refreshRequested, this, [this] { callGetAllYarnStockForDDApi(false); });
    core::ui::addQuickActions(this, QString());
    QMetaObject::invokeMethod(
        this, [this] { callGetAllYarnStockForDDApi(true); }, Qt::QueuedConnection);
}

void ChooseYarnNameActivity::callGetAllYarnStockForDDApi(bool showLoader)
{
    m_frame->requestList<GetAllYarnStockForDDResponseModel>(
        this, m_list, GetAllYarnStocksForDDRequestModel{core::Session::fromPreferences()}.getMapData(), QString(),
        showLoader, &GetAllYarnStocksForDDArrData::yarn_name);
}

void ChooseYarnNameActivity::pick(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    const GetAllYarnStocksForDDArrData y = rows().at(index);
    // Two keys differ from their fields: avgRates goes out as "avgRate" and lotname as "lotName".
    // m_row is passed back unchanged so that the opener knows which of its lines the yarn is for.
    core::Navigator::of(this)->close(this,
                                     QVariantMap{{QStringLiteral("yarnName"), y.yarn_name},
                                                 {QStringLiteral("yarnId"), y.yarn_id},
                                                 {QStringLiteral("avgRate"), y.avgRates},
                                                 {QStringLiteral("denier"), y.denier},
                                                 {QStringLiteral("lotNumber"), y.lot_number},
                                                 {QStringLiteral("lotName"), y.lotname},
                                                 {QStringLiteral("row"), m_row}});
}

} // namespace warping
