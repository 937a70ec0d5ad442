#include "beamStock/BeamLoadParentPageActivity.h"

#include "beamStock/BeamLoadPage.h"
#include "beamStock/BeamStockUi.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/ui/PageSwipe.h"
#include "core/ui/SideDrawer.h"
#include "core/ui/TopBar.h"
#include "reports/ReportModels.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace beamStock {

namespace {
const char *const kScreen = "BeamLoadParentPageActivity";
const QString kShown = QStringLiteral("QPushButton { background: #3f51b5; color: white; border: 1px solid #3f51b5;"
                                      " border-radius: 6px; padding: 8px; font-weight: bold; }");
const QString kOther = QStringLiteral("QPushButton { background: white; color: #3f51b5; border: 1px solid #3f51b5;"
                                      " border-radius: 6px; padding: 8px; font-weight: bold; }");
} // namespace

BeamLoadParentPageActivity::BeamLoadParentPageActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(kScreen));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = ui::topBar(column, this, QStringLiteral("Beam Load"), &back);
    connect(back, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this); });
    QToolButton *pdf = core::iconToolButton(QStringLiteral("picture_as_pdf"), QStringLiteral("Report"),
                                            QStringLiteral("pdfButton"), this, Qt::white);
    auto *menu = new QMenu(pdf);
    menu->setObjectName(QStringLiteral("reportMenu"));
    menu->addAction(QStringLiteral("Under Production"), this, [this] { openReport(1); });
    menu->addAction(QStringLiteral("Bhiran"), this, [this] { openReport(2); });
    connect(pdf, &QToolButton::clicked, pdf, [pdf, menu] { menu->popup(pdf->mapToGlobal(QPoint(0, pdf->height()))); });
    bar->addWidget(pdf);
    core::addQuickActionsButton(this, bar, QStringLiteral("Beam_load"));

    auto *tabs = new QHBoxLayout;
    tabs->setContentsMargins(12, 10, 12, 6);
    m_underProduction = new QPushButton(QStringLiteral("Under Production"), this);
    m_underProduction->setObjectName(QStringLiteral("underProductionTab"));
    m_bhiran = new QPushButton(QStringLiteral("Bhiran"), this);
    m_bhiran->setObjectName(QStringLiteral("bhiranTab"));
    tabs->addWidget(m_underProduction, 1);
    tabs->addWidget(m_bhiran, 1);
    column->addLayout(tabs);
    auto *pageArea = new QWidget(this);
    pageArea->setObjectName(QStringLiteral("pageArea"));
    m_pageHolder = new QVBoxLayout(pageArea);
    m_pageHolder->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pageArea, 1);
    m_swipe = new core::PageSwipe(pageArea, 2, [this] { return m_index; }, [this](int index) { showPage(index); });
    connect(m_underProduction, &QPushButton::clicked, this, &BeamLoadParentPageActivity::navigateToUnderProduction);
    connect(m_bhiran, &QPushButton::clicked, this, &BeamLoadParentPageActivity::navigateToBhiran);

    // Ctrl+B here shows the Bhiran page: the dashboard's Ctrl+B (beam stock) waits on the home
    // guard, which stays busy while this screen is open over the home tab.
    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("navigateToUnderProduction", this, [this] { navigateToUnderProduction(); });
    keys.bind("navigateToBhiran", this, [this] { navigateToBhiran(); });
    showPage(0);
}

void BeamLoadParentPageActivity::changePage(int index)
{
    m_swipe->slideTo(index);
}

void BeamLoadParentPageActivity::showPage(int index)
{
    if (index == m_index)
        return;
    if (m_page)
        m_page->deleteLater();
    m_page = index == 0 ? BeamLoadInProgressPage() : BeamLoadListing();
    m_pageHolder->addWidget(m_page);
    onPageChanged(index);
}

void BeamLoadParentPageActivity::onPageChanged(int index)
{
    m_index = index;
    m_underProduction->setStyleSheet(index == 0 ? kShown : kOther);
    m_bhiran->setStyleSheet(index == 0 ? kOther : kShown);
}

void BeamLoadParentPageActivity::openReport(int value)
{
    core::Navigator::of(this)->push(core::ScreenRegistry::build(
        QStringLiteral("GenerateReportActivity"), QStringLiteral("Report"),
        reports::GenerateReportArgs{.kind = QStringLiteral("beam_load"),
                                    .beamLoadType = value == 1 ? QStringLiteral("1") : QStringLiteral("2")}));
}

} // namespace beamStock
