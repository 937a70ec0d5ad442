/*
 * Shows warping orders as cards in a paged listing and leads from them to the order form and to a
 * delete. The constructor gives the listing two callbacks: one sends the request for a page, the
 * other turns a row into a card. A card's tap goes to openForm(), its delete icon to a
 * confirmation dialog, and deleteRecord() sends the request. A saved form and a successful delete
 * both end in m_listing->refresh(), told what kind of change it was. m_opening and m_deleteDialog
 * keep a second form or dialog from opening over the first.
 */
#include "warping/OrdersListingActivity.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/theme/LookKinds.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/text/DateText.h"
#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/buttons/FloatingButtons.h"
#include "core/ui/buttons/TabLeftButton.h"
#include "core/ui/buttons/TapCard.h"
#include "core/ui/theme/Theme.h"
#include "warping/AddOrdersActivity.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace warping {

namespace {

// Only the no-data text is cut to one line; a tenth of the window free under the last card, and
// never less than the add button takes.
constexpr core::ui::ListingRow kRow{.emptyOneLine = true, .bottomShare = 0.10, .bottomSpace = core::ui::kFootRoom};
const QString kHome = QStringLiteral("Home");
const QString kQuick = QStringLiteral("Quick");

// A bold label over its value.
QWidget *item(QWidget *parent, const QString &label, const QString &value, const QString &name)
{
    auto *w = new QWidget(parent);
    auto *column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *l = core::ui::boldCaption(label, w);
    auto *v = new QLabel(value, w);
    // The value is the service's text, shown as it came, never read as markup.
    v->setTextFormat(Qt::PlainText);
    // The name goes on the value's label and not on the box around it, so a lookup by name finds
    // the text itself.
    v->setObjectName(name);
    v->setWordWrap(true);
    core::ui::setTone(v, core::ui::Tone::Quiet);
    column->addWidget(l);
    column->addWidget(v);
    return w;
}

// The order date as "dd-MM-yyyy"; a date that does not read is shown as it came.
QString shownDate(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Only the first ten characters are read, so a time behind the date does no harm: "2024-05-09
    // 10:30:00" is read as "2024-05-09". When that fails, the whole text is returned and not the
    // cut one.
    const QDate d = core::DateText::readServiceDate(text.left(10));
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : text;
}

} // namespace

OrdersListingActivity::OrdersListingActivity(const QString &openerTag, QWidget *parent)
    : QWidget(parent)
    , m_openerTag(openerTag)
{
    setObjectName(QStringLiteral("OrdersListingActivity"));
    auto *column = core::ui::pageColumn(this);
    QToolButton *left = nullptr;
    // The listing's band: 12 % of the window, curved lower corners.
    core::ui::TopBarLook look;
    look.heightShare = 0.12;
    look.curved = true;
    core::ui::topBar(column, this, QStringLiteral("Orders"), &left, look);
    if (m_openerTag == kHome) {
        core::ui::backArrowCloses(left, this, true, true);
    } else {
        core::ui::setUpTabLeftButton(left, this, m_openerTag == kQuick, true);
    }

    const core::ui::ListingAdd add{QStringLiteral("assets/images/add_icon.png"), QStringLiteral("Add"),
                                   core::ui::colour(core::ui::Colour::Action)};
    // Both callbacks work through m_listing: card() asks it for the rights and the request goes
    // out through its send(). It must therefore be set before the first page is asked for, which
    // is why reload() stands last in the constructor.
    m_listing = std::make_unique<Listing>(
        this, kRow, &add, [this](const GetWarpingOrdersListingArrData &row, int index) { return card(row, index); },
        [this](const Listing::Request &request) { callGetOrdersListingApi(request); });
    m_listing->place(column);
    core::ui::onSingleTap(m_listing->add, this, [this] { openForm(-1); });

    if (!m_openerTag.isEmpty())
        core::ui::loaderOver(this)->followSharedLoader();
    core::ui::addQuickActions(this, QStringLiteral("Orders"));
    m_listing->showRights();
    m_listing->reload();
}

OrdersListingActivity::~OrdersListingActivity() = default;

void OrdersListingActivity::callGetOrdersListingApi(const Listing::Request &request)
{
    // The session is read anew for each page, so a request carries the preferences as they are
    // when it is sent. The lambda tells the listing where the reply keeps its rows.
    GetWarpingOrdersRequestModel model{core::Session::fromPreferences(), QString::number(request.page)};
    m_listing->send<GetWarpingOrdersListingResponseModel>(
        request, model.getMapData(), [](const GetWarpingOrdersListingResponseModel &m) { return m.rows; });
}

QWidget *OrdersListingActivity::card(const GetWarpingOrdersListingArrData &row, int index)
{
    const QString n = QString::number(index);
    auto *outer = new QWidget;
    auto *outerLine = new QVBoxLayout(outer);
    outerLine->setContentsMargins(12, 6, 12, 6);
    auto *card = new core::ui::TapCard(QStringLiteral("order_") + n, outer);
    card->setLook(core::ui::Colour::Surface, core::ui::Colour::TileBorder, core::ui::metric::kFieldRadius);
    // The card's lines start at its very edge, under the border.
    card->setContentsMargins(0, 0, 0, 0);
    card->setCursor(Qt::PointingHandCursor);
    connect(card, &core::ui::TapCard::tapped, this, [this, index] {
        // The edit right is looked up at the tap, while the delete right is looked up when the
        // card is built, so a later change of that right needs new cards.
        if (m_listing->shown().edit)
            openForm(index);
    });
    QGridLayout *grid = card->grid();
    grid->setContentsMargins(12, 8, 12, 10);
    grid->setVerticalSpacing(-1);
    auto *number = item(card, QStringLiteral("Order Number"), row.order_no, QStringLiteral("orderNo_") + n);
    // The number spans both columns to stand in the middle of the card; the delete icon shares
    // this grid row and sits at its right edge.
    grid->addWidget(number, 0, 0, 1, 2, Qt::AlignHCenter);
    if (m_listing->shown().del) {
        auto *del = core::ui::iconToolButton(QStringLiteral("delete"), QStringLiteral("Delete"),
                                             QStringLiteral("delete_") + n, card);
        // The id is copied because the click comes long after this call, when the reference to the
        // row may no longer hold.
        const QString id = row.orderId;
        connect(del, &QToolButton::clicked, this, [this, id, index] {
            // m_deleteDialog is a QPointer and turns null when the dialog is destroyed, so the
            // icon works again afterwards without a reset here.
            if (m_deleteDialog)
                return;
            m_deleteDialog = core::ui::DeleteAccountsCustomerDialog(
                this, id, index, QStringLiteral("Are you sure you want to delete this record?"));
            m_deleteDialog->openOver(this);
        });
        grid->addWidget(del, 0, 1, Qt::AlignRight | Qt::AlignTop);
    }
    const QList<std::pair<QString, QString>> lines{
        {QStringLiteral("Party"), row.customerName},
        {QStringLiteral("Item Name"), row.item_name},
        {QStringLiteral("Tar"), row.ends},
        {QStringLiteral("Panna/Width"), row.panna_width},
        {QStringLiteral("Meter"), row.meter_production},
        {QStringLiteral("Pipe Quantity"), row.pipe_qty},
        {QStringLiteral("Pipe Meter Prod."), row.pipe_meter_production},
        {QStringLiteral("Center Tar Required"),
         row.center_tar_required == QLatin1String("0") ? QStringLiteral("Yes") : QStringLiteral("No")},
        {QStringLiteral("Rate"), row.rates},
        {QStringLiteral("Order Date"), shownDate(row.order_date)},
    };
    // These names are matched to the lines above by position, so an entry added, removed or moved
    // in one list must be changed in the other too.
    static const char *const names[] = {"party",   "itemName",  "tar",       "panna", "meter",
                                        "pipeQty", "pipeMeter", "centerTar", "rate",  "orderDate"};
    // Two items a row, below the order number in row 0: i = 3 goes to row 2, right column, and the
    // last, i = 9, to row 5, right column.
    for (int i = 0; i < lines.size(); ++i)
        grid->addWidget(item(card, lines.at(i).first, lines.at(i).second, QString::fromLatin1(names[i]) + u'_' + n),
                        1 + i / 2, i % 2);
    outerLine->addWidget(card);
    return outer;
}

// A negative index opens an empty form for a new order, any other one the form for that row. An
// index past the end is ignored, as the rows may have changed since the card was built.
void OrdersListingActivity::openForm(int index)
{
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav || m_opening || index >= rows().size())
        return;
    AddOrdersActivity *form = index < 0
        ? new AddOrdersActivity(QString(), {}, 0, QString())
        : new AddOrdersActivity(QStringLiteral("Edit"), rows(), index, rows().at(index).orderId);
    m_opening = true;
    const core::ui::PageOrigin saved = index < 0 ? core::ui::PageOrigin::Added : core::ui::PageOrigin::Edited;
    nav->push(form, core::guarded(this, [this, saved](const QVariant &v) {
                  // The flag is cleared whatever the form returns, or no form could be opened
                  // again from this page. The listing is refreshed only when the form closed with
                  // true.
                  m_opening = false;
                  if (v.toBool())
                      m_listing->refresh(saved);
              }));
}

void OrdersListingActivity::deleteRecord(const QString &orderId)
{
    // One delete per confirmation: the dialog closes as the request goes.
    if (m_deleteDialog)
        m_deleteDialog->closeConfirmed();
    DeleteWarpingOrdersRequestModel model{core::Session::fromPreferences(), orderId};
    core::Road<DeleteWarpingOrdersResponseModel> road;
    // The delete leaves the loader alone, so its loading callback does nothing.
    road.setLoading = [](bool) {};
    // The listing changes only once the service has confirmed the delete; the card is not taken
    // away beforehand.
    road.onSuccess = [this](const DeleteWarpingOrdersResponseModel &) {
        m_listing->refresh(core::ui::PageOrigin::Deleted);
    };
    core::send<DeleteWarpingOrdersResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

} // namespace warping
