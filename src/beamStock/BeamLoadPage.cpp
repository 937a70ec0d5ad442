/*
 * Shows the beam loads of one flag value as cards in a paged listing and opens the details of a
 * tapped one. The constructor builds the listing and starts its first load; the listing then calls
 * back for the request of a page and for the card of a row. A tap carries only the row's index to
 * openDetails, and details that close with true make the listing load again.
 */
#include "beamStock/BeamLoadPage.h"

#include "beamStock/BeamLoadDetailsActivity.h"
#include "beamStock/BeamStockUi.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/EntryCards.h"
#include "core/ui/buttons/TapCard.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace beamStock {

namespace {
// No button floats over the list: the page stands in a tab of its screen.
constexpr core::ui::ListingRow kRow{.floating = false};
} // namespace

BeamLoadPage::BeamLoadPage(const QString &bhidanFlag, QWidget *parent)
    : QWidget(parent)
    , m_bhidanFlag(bhidanFlag)
{
    // Only the flag "1" gives the name BeamLoadListing; any other value gives the in-progress
    // name.
    setObjectName(bhidanFlag == QLatin1String("1") ? QStringLiteral("BeamLoadListing")
                                                   : QStringLiteral("BeamLoadInProgressPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_listing = std::make_unique<Listing>(
        this, kRow, nullptr, [this](const GetBeamLoadArrData &r, int i) { return card(r, i); },
        [this](const Listing::Request &request) { callGetBeamLoadApi(request); });
    m_listing->place(column);
    m_listing->showRights();
    m_listing->reload();
}

void BeamLoadPage::callGetBeamLoadApi(const Listing::Request &request)
{
    m_listing->send<GetBeamLoadResponseModel>(
        request, GetBeamLoadRequestModel{core::Session::fromPreferences(), request.page, m_bhidanFlag}.getMapData(),
        [](const GetBeamLoadResponseModel &m) { return m.rows; });
}

QString BeamLoadPage::bhiranDate(const GetBeamLoadArrData &row)
{
    // Without a bhidanDate the end date is returned as it came, unformatted. Otherwise the part
    // before the first space is formatted: "2024-05-01 10:30:00" passes on "2024-05-01".
    if (row.bhidanDate.isEmpty())
        return row.bhidanEndDate;
    return ui::formatDate(row.bhidanDate.section(u' ', 0, 0));
}

QWidget *BeamLoadPage::card(const GetBeamLoadArrData &row, int index)
{
    const QString n = QString::number(index);
    core::ui::TapCard *card = ui::listCard(QStringLiteral("beamLoad_") + n);
    QGridLayout *grid = card->grid();
    const auto add = [&](const QString &caption, const QString &value, const QString &name) {
        QLabel *l = ui::line(caption, value, name + n, card);
        // Plain text keeps a value that holds markup characters from being rendered as rich text.
        l->setTextFormat(Qt::PlainText);
        grid->addWidget(l, grid->rowCount(), 0);
    };
    add(QStringLiteral("Date : "), ui::formatDate(row.date), QStringLiteral("date_"));
    add(QStringLiteral("Machine : "), row.machine, QStringLiteral("machine_"));
    add(QStringLiteral("Serial Number : "), row.serialNumber, QStringLiteral("serial_"));
    add(QStringLiteral("Meter Production : "), row.meterProduction, QStringLiteral("meter_"));
    add(QStringLiteral("Bhiran Date : "), bhiranDate(row), QStringLiteral("bhiranDate_"));
    // The card keeps the index, not the row, so the row is looked up at the moment of the tap.
    connect(card, &core::ui::TapCard::tapped, this, [this, index] { openDetails(index); });
    return core::ui::entry::padded(card);
}

void BeamLoadPage::openDetails(int index)
{
    // The rows can have been replaced since the card was made, so the index is checked against the
    // present list.
    if (index < 0 || index >= rows().size())
        return;
    const GetBeamLoadArrData &r = rows().at(index);
    core::Navigator::of(this)->push(new BeamLoadDetailsActivity(r),
                                    [self = QPointer<BeamLoadPage>(this)](const QVariant &v) {
                                        // The page can be deleted while the details are open,
                                        // hence the guarded pointer before the reload.
                                        if (self && v.toBool())
                                            self->m_listing->reload();
                                    });
}

BeamLoadPage *BeamLoadInProgressPage()
{
    return new BeamLoadPage(QStringLiteral("0"));
}

BeamLoadPage *BeamLoadListing()
{
    return new BeamLoadPage(QStringLiteral("1"));
}

} // namespace beamStock
