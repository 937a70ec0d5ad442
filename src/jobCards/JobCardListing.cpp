/*
 * Shows a unit's job cards page by page and opens the screens that add, inspect or print one. The
 * listing helper asks for pages through one callback and builds a widget per row through the
 * other. A successful reply also stores the job card type, which decides whether the add button
 * may show and which of two kinds of screen a click or tap opens. Pushed screens answer with a
 * value, and true reloads the list. The PDF path stands apart: it sends a card's id and hands the
 * returned URL to the downloader.
 */
#include "jobCards/JobCardListing.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/net/PdfDownload.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Icons.h"
#include "jobCards/JobCardDetails.h"
#include "jobCards/JobCardMakingForm.h"
#include "jobCards/JobCardText.h"
#include "core/ui/fields/ValueCells.h"
#include "core/ui/buttons/TapCard.h"
#include "core/ui/pages/TopBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace jobCards {

namespace {
// Compared exactly with the status text in the reply, so "cancelled" in lower case would not
// match.
const QString kCancelled = QStringLiteral("Cancelled");
} // namespace

JobCardListing::JobCardListing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("JobCardListing"));
    QVBoxLayout *column = core::ui::listingPage(this, QStringLiteral("Job Card"));
    core::ui::backOnSingleTap(findChild<QToolButton *>(QStringLiteral("back")), this);
    const core::ui::ListingAdd add = core::ui::pushedListingAdd();
    // The first callback turns one row into a widget, the second sends the request for a page.
    // Neither runs the other, so a change to the card's look does not touch the paging.
    m_listing = std::make_unique<Listing>(
        this, core::ui::kPushedListing, &add,
        [this](const GetJobCardListingArrData &row, int i) { return card(row, i); },
        [this](const Listing::Request &request) { callJobCardListingApi(request); });
    m_listing->place(column);
    // The add button also waits for the job card type, which only a reply gives.
    m_listing->alsoShows = [this](const core::Shown &) {
        // The type starts out empty, so the button stays hidden until a reply fills it. This hook
        // only hides and never shows.
        if (m_jobCardType.isEmpty())
            m_listing->add->hide();
    };
    connect(m_listing->add, &QPushButton::clicked, this, [this] {
        // The type is read at the click, not when the connection is made, so the latest reply
        // decides. The cast is needed because the two forms are sibling classes and the
        // conditional has to yield one pointer type.
        openAndReload(m_jobCardType == QLatin1String("1") ? static_cast<QWidget *>(new JobCardMakingForm)
                                                          : new JobCardMakingFormStandalone);
    });
    // The hook and the connection above are in place before the first page is requested, so they
    // already apply when its reply arrives.
    m_listing->showRights();
    m_listing->reload();
}

void JobCardListing::callJobCardListingApi(const Listing::Request &request)
{
    GetJobCardListingRequestModel model;
    model.session = core::Session::fromPreferences();
    model.page = QString::number(request.page);
    core::Road<GetJobCardListingResponseModel> road;
    // The type belongs to the whole reply and is stored apart from the rows, which the extractor
    // below takes out.
    road.onSuccess = [this](const GetJobCardListingResponseModel &m) { m_jobCardType = m.jobCardType; };
    m_listing->send<GetJobCardListingResponseModel>(
        request, model.getMapData(), [](const GetJobCardListingResponseModel &m) { return m.rows; }, road);
}

QWidget *JobCardListing::card(const GetJobCardListingArrData &row, int index)
{
    // The index goes into each object name to tell the cards apart: index 2 gives "card_2",
    // "pick_2" and "generatePdf_2".
    const QString n = QString::number(index);
    auto *c = new core::ui::TapCard(QStringLiteral("card_") + n);
    QGridLayout *g = c->grid();
    const auto put = [&](int r, int col, const QString &label, const QString &value, const QString &name) {
        g->addWidget(core::ui::cell(label, value, name + u'_' + n, c), r, col);
    };
    put(0, 0, QStringLiteral("Date"), text::showDate(row.jobDate), QStringLiteral("date"));
    put(0, 1, QStringLiteral("Job Card No"), row.jobCardNo, QStringLiteral("jobCardNo"));
    put(1, 0, QStringLiteral("Design No") + QStringLiteral("/Item Name"), row.itemName, QStringLiteral("itemName"));
    put(1, 1, QStringLiteral("Machine No"), row.machineName, QStringLiteral("machineName"));
    put(2, 0, QStringLiteral("Pick"), row.pick, QStringLiteral("pick"));
    put(2, 1, QStringLiteral("Border Heater"), text::listingBorderHeater(row.borderHeater),
        QStringLiteral("borderHeater"));
    put(3, 0, QStringLiteral("Lot Number"), row.lotNumberName, QStringLiteral("lotNumber"));
    put(3, 1, QStringLiteral("Status"), row.jobStatusName, QStringLiteral("status"));
    put(4, 0, QStringLiteral("Start Date"), text::showDateTime(row.startDateTime), QStringLiteral("startDate"));
    put(4, 1, QStringLiteral("End Date"), text::showDateTime(row.endDateTime), QStringLiteral("endDate"));
    put(5, 0, QStringLiteral("Taka No"), row.tankaNo, QStringLiteral("takaNo"));
    // The button takes the free cell beside Taka No, in row 5, column 1.
    auto *pdf = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Generate PDF"),
                                     QStringLiteral("generatePdf_") + n, c);
    g->addWidget(pdf, 5, 1);
    if (row.jobStatusName == kCancelled) {
        auto *mark = new QLabel(c);
        mark->setObjectName(QStringLiteral("cancelledMark_") + n);
        // The error colour, faint, over the card's texts.
        QColor faint = core::ui::colour(core::ui::Colour::Error);
        faint.setAlphaF(0.3);
        mark->setPixmap(core::ui::iconPixmap(QStringLiteral("cancel"), 96, faint));
        // Without this the mark would take the presses that land on it, and that part of the card
        // would not open the details.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Spans rows 0 to 5 and both columns, so the mark sits in the middle of the card. It is
        // created after the cells and so is stacked above them.
        g->addWidget(mark, 0, 0, 6, 2, Qt::AlignCenter);
    }
    // The id is copied, as is the row below: row is a reference to the caller's data, while the
    // click comes long after this call has returned.
    connect(pdf, &QPushButton::clicked, this, [this, id = row.jobCardId] { callGenerateJobCardPDF(id); });
    connect(c, &core::ui::TapCard::tapped, this, [this, row] {
        if (m_jobCardType == QLatin1String("1"))
            openAndReload(new JobCardMakingForDetails(row));
        else
            openAndReload(new JobCardMakingForDetailsStandalone(row));
    });
    return c;
}

void JobCardListing::openAndReload(QWidget *page)
{
    // The guarded pointer turns null if the list is destroyed before the page answers. A page that
    // closes without an answer gives an invalid variant, which reads as false and leaves the list
    // as it is.
    core::Navigator::of(this)->push(page, [self = QPointer<JobCardListing>(this)](const QVariant &v) {
        // A changed job card shows from the first page on.
        if (self && v.toBool())
            self->m_listing->reload();
    });
}

void JobCardListing::callGenerateJobCardPDF(const QString &jobCardId)
{
    GenerateJobCardPdfRequestModel model{core::Session::fromPreferences(), jobCardId};
    core::Road<GenerateJobCardPdfResponseModel> road;
    road.onSuccess = [this](const GenerateJobCardPdfResponseModel &m) {
        core::PdfDownload::downloadAndOpen(this, m.pdfURL, QStringLiteral("Job Card"));
    };
    core::send<GenerateJobCardPdfResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

} // namespace jobCards
