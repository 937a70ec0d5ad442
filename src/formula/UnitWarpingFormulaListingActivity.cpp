/*
 * Shows a warping formula listing under a header of its own and joins the two. Search text that
 * has settled in the header goes to the listing, and cancelling the search asks the listing for
 * the unfiltered list. A change of the listing's permissions comes back to the header, which is
 * refreshed by whether the user may view.
 */
#include "formula/UnitWarpingFormulaListingActivity.h"

#include "core/api/Logger.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/pages/SideDrawer.h"
#include "formula/FormulaListing.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace formula {

UnitWarpingFormulaListingActivity::UnitWarpingFormulaListingActivity(const QString &originMark, QWidget *parent)
    : QWidget(parent)
    , m_listing(nullptr)
{
    setObjectName(QStringLiteral("UnitWarpingFormulaListingActivity"));
    setAutoFillBackground(true);
    auto *column = core::ui::pageColumn(this);
    m_header =
        ListingHeader::build(this, QStringLiteral("Warping"), originMark == QLatin1String("Quick"), searchDelayMs);
    column->addWidget(m_header.frame);

    // Made after the header, since the listing starts with the text of the header's search field.
    m_listing = new FormulaListing(FormulaKind::UnitWarping, m_header.search->edit()->text(), this);
    column->addWidget(m_listing, 1);

    connect(m_header.searchButton, &QToolButton::clicked, this, &UnitWarpingFormulaListingActivity::showSearch);
    connect(m_header.cancel, &QPushButton::clicked, this, &UnitWarpingFormulaListingActivity::cancelSearch);
    connect(m_header.search, &core::ui::SearchField::searchSettled, this, [this](const QString &text) {
        if (!text.isEmpty())
            core::Log::print(QStringLiteral("Searching for: ") + text);
        m_listing->search(text);
    });
    connect(m_listing, &FormulaListing::permissionsChanged, this, &UnitWarpingFormulaListingActivity::refreshHeader);
    // A signal sent before the connect above reaches nobody, so the header is brought up to date
    // once by hand.
    refreshHeader();
    // The frame carries the quick actions with no caller tag; nothing here opens them.
    core::ui::addQuickActions(this, QString());
}

void UnitWarpingFormulaListingActivity::refreshHeader()
{
    m_header.refresh(m_listing->permissions().canView());
}

void UnitWarpingFormulaListingActivity::showSearch()
{
    // Shown before it is focused, because a hidden field cannot take the keyboard focus.
    m_header.search->show();
    m_header.search->edit()->setFocus(Qt::ShortcutFocusReason);
    refreshHeader();
}

void UnitWarpingFormulaListingActivity::cancelSearch()
{
    // The waiting search is dropped first; otherwise the old text could still settle within the
    // 300 ms delay and filter the list again after the empty search below.
    m_header.search->cancelPending();
    m_header.search->hide();
    m_header.search->clearText();
    m_header.search->edit()->clearFocus();
    m_listing->search(QString());
    refreshHeader();
}

} // namespace formula
