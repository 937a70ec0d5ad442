/*
 * Holds the beam load screen together: a top bar with a report menu, two tabs and an area that
 * holds one page at a time. Tabs and shortcut keys go through changePage to the swipe, which was
 * given showPage as its way to change the page. showPage replaces the page and onPageChanged then
 * records the index and marks the tab. m_index is the one record of what is shown, and the swipe
 * reads it through a callback.
 */
#include "beamStock/BeamLoadParentPageActivity.h"
#include "core/ui/theme/Theme.h"

#include "core/ui/pages/FormPage.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/PageSwipe.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/TopBar.h"
#include "screens/ReportScreens.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace beamStock {

namespace {
const char *const kScreen = "BeamLoadParentPageActivity";
} // namespace

BeamLoadParentPageActivity::BeamLoadParentPageActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(kScreen));
    QVBoxLayout *column = nullptr;
    QHBoxLayout *bar = core::ui::bandTop(this, QStringLiteral("Beam Load"), &column);
    QToolButton *pdf =
        core::ui::iconToolButton(QStringLiteral("picture_as_pdf"), QStringLiteral("Report"),
                                 QStringLiteral("pdfButton"), this, core::ui::colour(core::ui::Colour::OnDark));
    auto *menu = new QMenu(pdf);
    menu->setObjectName(QStringLiteral("reportMenu"));
    menu->addAction(QStringLiteral("Under Production"), this, [this] { openReport(1); });
    menu->addAction(QStringLiteral("Bhiran"), this, [this] { openReport(2); });
    // The point (0, height) of the button is its lower left corner, so the menu opens right below
    // it.
    connect(pdf, &QToolButton::clicked, pdf, [pdf, menu] { menu->popup(pdf->mapToGlobal(QPoint(0, pdf->height()))); });
    bar->addWidget(pdf);
    core::ui::addQuickActionsButton(this, bar, QStringLiteral("Beam_load"));

    auto *tabs = new QHBoxLayout;
    tabs->setContentsMargins(12, 10, 12, 6);
    // The two pages' tabs, in the band's colour: the shown one filled.
    m_underProduction = core::ui::kindButton(core::ui::ButtonKind::PageTab, QStringLiteral("Under Production"),
                                             QStringLiteral("underProductionTab"), this);
    m_bhiran = core::ui::kindButton(core::ui::ButtonKind::PageTab, QStringLiteral("Bhiran"),
                                    QStringLiteral("bhiranTab"), this);
    tabs->addWidget(m_underProduction, 1);
    tabs->addWidget(m_bhiran, 1);
    column->addLayout(tabs);
    auto *pageArea = new QWidget(this);
    pageArea->setObjectName(QStringLiteral("pageArea"));
    m_pageHolder = new QVBoxLayout(pageArea);
    m_pageHolder->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pageArea, 1);
    // The swipe works on the page area, not on a page, so it outlives the pages that showPage
    // swaps.
    m_swipe = new core::ui::PageSwipe(
        pageArea, 2, [this] { return m_index; }, [this](int index) { showPage(index); });
    connect(m_underProduction, &QPushButton::clicked, this, &BeamLoadParentPageActivity::navigateToUnderProduction);
    connect(m_bhiran, &QPushButton::clicked, this, &BeamLoadParentPageActivity::navigateToBhiran);

    // Ctrl+B here shows the Bhiran page: the dashboard's Ctrl+B (beam stock) waits on the home
    // guard, which stays busy while this screen is open over the home tab.
    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("navigateToUnderProduction", this, [this] { navigateToUnderProduction(); });
    keys.bind("navigateToBhiran", this, [this] { navigateToBhiran(); });
    // This comes last because showPage needs the holder layout and both tabs. m_index starts at
    // -1, so index 0 counts as a change and the first page is built.
    showPage(0);
}

void BeamLoadParentPageActivity::changePage(int index)
{
    m_swipe->slideTo(index);
}

void BeamLoadParentPageActivity::showPage(int index)
{
    // Asking for the page already shown leaves it alone, with its loaded rows.
    if (index == m_index)
        return;
    // The old page is deleted once control is back in the event loop, so a call that started in
    // one of its own handlers can still finish.
    if (m_page)
        m_page->deleteLater();
    // Index 0 is the page under production; any other index gives the Bhiran page, and
    // onPageChanged marks the tabs by the same rule.
    m_page = index == 0 ? BeamLoadInProgressPage() : BeamLoadListing();
    m_pageHolder->addWidget(m_page);
    onPageChanged(index);
}

void BeamLoadParentPageActivity::onPageChanged(int index)
{
    m_index = index;
    core::ui::setMarked(m_underProduction, index == 0);
    core::ui::setMarked(m_bhiran, index != 0);
}

void BeamLoadParentPageActivity::openReport(int value)
{
    // The value 1 asks for the report under production and any other value for Bhiran, so the
    // menu's 2 takes the second branch.
    core::Navigator::of(this)->push(core::ScreenRegistry::build(
        screens::GenerateReportActivity, QStringLiteral("Report"),
        screens::GenerateReportArgs{.kind = screens::ReportKind::BeamLoad,
                                    .beamLoadType = value == 1 ? screens::BeamLoadType::UnderProduction
                                                               : screens::BeamLoadType::Bhiran}));
}

} // namespace beamStock
