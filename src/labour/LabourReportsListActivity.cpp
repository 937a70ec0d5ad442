/*
 * Lists the labour reports as tappable rows, chosen from one constant table by the unit's khata
 * type. The constructor builds the rows at once with the type still empty, and getLocal reads the
 * stored type when the event loop runs and builds them again. A tap has ScreenRegistry build the
 * entry's screen by name and pushes it on the navigator.
 */
#include "labour/LabourReportsListActivity.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/lists/ClearLayout.h"
#include "labour/LabourUi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace labour {

namespace {
// One row of the menu; `shown` decides from the khata type whether it appears. It is a plain
// function pointer, so the lambdas in the table can capture nothing.
struct Entry
{
    const char *text;
    const char *objectName;
    const char *screen;
    bool (*shown)(const QString &khataType);
};

// The order here is the order on screen. Each `screen` must be a name ScreenRegistry can build.
const Entry kEntries[] = {
    {"Labour Expense Reports", "labourExpenseReport", "LabourExpenseReportActivity",
     [](const QString &) { return true; }},
    {"Wastage Report", "wastageReport", "WastageReportListing",
     [](const QString &k) { return k == QLatin1String("3"); }},
    {"Labour Wise Production Report", "labourWiseReport", "LabourWiseReportListing",
     [](const QString &k) { return k != QLatin1String("6"); }},
};
} // namespace

LabourReportsListActivity::LabourReportsListActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LabourReportsListActivity"));
    QVBoxLayout *column = nullptr;
    screenFrame(this, QStringLiteral("Reports"), &column);
    m_rows = new QVBoxLayout;
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    column->addLayout(m_rows);
    column->addStretch(1);
    core::ui::addQuickActions(this, QStringLiteral("LabourReports"));

    // With the type still empty, the expense and production rows pass their tests and the wastage
    // row does not; getLocal then settles the list.
    build();
    // The stored khata type is read once, after the first frame.
    QTimer::singleShot(0, this, &LabourReportsListActivity::getLocal);
}

void LabourReportsListActivity::getLocal()
{
    m_khataType = core::AppPreferences::getKhataId();
    build();
}

// Uses the same test and order as build, so the texts match the rows drawn for the current type.
QStringList LabourReportsListActivity::entries() const
{
    QStringList texts;
    for (const Entry &e : kEntries) {
        if (e.shown(m_khataType))
            texts << QString::fromLatin1(e.text);
    }
    return texts;
}

QStringList LabourReportsListActivity::screens()
{
    QStringList names;
    for (const Entry &e : kEntries)
        names << QString::fromLatin1(e.screen);
    return names;
}

void LabourReportsListActivity::build()
{
    // The old rows go first, because build runs twice and would otherwise add a second set under
    // the first.
    core::ui::clearLayout(m_rows);
    for (const Entry &e : kEntries) {
        if (!e.shown(m_khataType))
            continue;
        const QString screen = QString::fromLatin1(e.screen);
        const QString text = QString::fromLatin1(e.text);
        // The texts are captured by value, as the tap comes long after this loop has ended. The
        // report screen is built only on the tap.
        auto *row = new core::ui::TapRow(
            [this, screen, text] { core::Navigator::of(this)->push(core::ScreenRegistry::build(screen, text)); }, this);
        row->setObjectName(QString::fromLatin1(e.objectName));
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(52);
        core::ui::setCellKind(row, core::ui::CellKind::RuledRow);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(16, 8, 16, 8);
        auto *label = new QLabel(text, row);
        h->addWidget(label, 1);
        auto *arrow = new QLabel(row);
        core::ui::setIconLabel(arrow, QStringLiteral("chevron_right"), core::ui::colour(core::ui::Colour::Icon), 20);
        h->addWidget(arrow);
        m_rows->addWidget(row);
    }
}

} // namespace labour
