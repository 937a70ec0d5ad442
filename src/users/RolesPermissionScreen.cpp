/*
 * Shows a role's rights as a grid of tick boxes and sends them back as one block. The table object
 * holds the state and the boxes only mirror it: a click writes to m_table, and showFlags then
 * copies the whole table back into the boxes, since one change can alter others. The header row is
 * built once with the page, while the module rows are built when the reply has been loaded into
 * the table. Boxes are found again by object name, so the names made in the builders and in
 * showFlags must agree.
 */
#include "users/RolesPermissionScreen.h"

#include "core/ui/theme/LookKinds.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/lists/ScrollAreas.h"
#include "users/UserWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace users {

namespace {
// The order must match PermissionTable::Flag, because the index into this array is cast to a Flag.
// The texts also make the object names, as in "header_View" and "view_3"; a swapped pair would
// show and change the wrong right.
const char *const kFlagNames[PermissionTable::flagCount] = {"Add", "Edit", "Delete", "View"};
} // namespace

RolesPermissionScreen::RolesPermissionScreen(const QString &roleId, const QString &roleName, QWidget *parent)
    : QWidget(parent)
    , m_roleId(roleId)
{
    setObjectName(QStringLiteral("RolesPermissionScreen"));
    core::ui::setGround(this, core::ui::Ground::Surface);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    users::topBar(this, page, roleName, [this] { core::Navigator::of(this)->close(this); });
    // Creates m_grid, which box and buildRows need, so it has to happen before the modules can
    // arrive.
    page->addWidget(getAddMainLayout(), 1);
    QPushButton *submitButton =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Submit"), QStringLiteral("submit"), this);
    QHBoxLayout *foot = core::ui::buttonRow(QMargins(24, 8, 24, 8));
    foot->addWidget(submitButton);
    page->addLayout(foot);
    // The button acts on a single tap only; Enter at once. Both pass the same gate.
    core::ui::onSingleTap(submitButton, this, [this] { submit(); });
    core::bindIntent(this, core::Intent::SaveIntent, [this] { submit(); });
    core::ui::loaderOver(this)->followSharedLoader();
    // Posted to the event loop, so the request starts when the constructor has finished.
    QTimer::singleShot(0, this, &RolesPermissionScreen::callGetAllModulesRolesPermissionsApi);
}

// Puts a tick box in a ruled cell at the given grid place and returns the box, not the cell.
// Callers reach the cell as the box's parentWidget(): the header adds its caption there, and
// buildRows notes it for removal. m_grid must exist already.
QCheckBox *RolesPermissionScreen::box(const QString &name, int row, int column)
{
    auto *cell = new QWidget;
    core::ui::setCellKind(cell, core::ui::CellKind::Ruled);
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *check = new QCheckBox(cell);
    check->setObjectName(name);
    layout->addWidget(check, 0, Qt::AlignCenter);
    m_grid->addWidget(cell, row, column);
    return check;
}

QWidget *RolesPermissionScreen::getAddMainLayout()
{
    auto *scroll = core::ui::plainScrollArea(this);
    auto *tableBox = new QWidget;
    auto *outer = new QVBoxLayout(tableBox);
    outer->setContentsMargins(16, 12, 16, 12);
    m_grid = new QGridLayout;
    m_grid->setSpacing(0);
    m_grid->setColumnMinimumWidth(0, 120);
    // Column 0 holds the module names with a minimum width and no stretch; columns 1 to 4 share
    // the spare width equally.
    for (int c = 1; c <= PermissionTable::flagCount; ++c)
        m_grid->setColumnStretch(c, 1);
    outer->addLayout(m_grid);
    // Keeps the grid at the top when the modules do not fill the page.
    outer->addStretch(1);
    scroll->setWidget(tableBox);

    // The header row: select-all over "Details", a column box over each right.
    const auto header = [this](QCheckBox *check, const QString &text) {
        auto *caption = new QLabel(text);
        caption->setAlignment(Qt::AlignCenter);
        core::ui::setTextKind(caption, core::ui::TextKind::Strong);
        check->parentWidget()->layout()->addWidget(caption);
    };
    QCheckBox *all = box(QStringLiteral("selectAll"), 0, 0);
    header(all, QStringLiteral("Details"));
    // clicked comes only from the user, never from setChecked, so showFlags can set boxes without
    // coming back here.
    connect(all, &QCheckBox::clicked, this, [this](bool ticked) {
        m_table.setSelectAll(ticked);
        showFlags();
    });
    for (int f = 0; f < PermissionTable::flagCount; ++f) {
        // Right f sits in column f + 1, because column 0 belongs to the names: View, flag 3, is in
        // column 4.
        QCheckBox *check = box(QStringLiteral("header_%1").arg(QLatin1String(kFlagNames[f])), 0, f + 1);
        header(check, QLatin1String(kFlagNames[f]));
        connect(check, &QCheckBox::clicked, this, [this, f](bool ticked) {
            m_table.setHeader(PermissionTable::Flag(f), ticked);
            showFlags();
        });
    }
    return scroll;
}

void RolesPermissionScreen::buildRows()
{
    for (QWidget *w : std::as_const(m_rowWidgets)) {
        // deleteLater takes effect only back in the event loop, so hiding clears the row from view
        // at once. The header cells are not in m_rowWidgets and stay.
        w->hide();
        w->deleteLater();
    }
    // The pointers must go now, as their widgets are about to be deleted.
    m_rowWidgets.clear();
    const QList<GetAllModulesRolesArrData> &rows = m_table.rows();
    for (int i = 0; i < rows.size(); ++i) {
        auto *name = new QLabel(rows.at(i).moduleName);
        name->setObjectName(QStringLiteral("module_%1").arg(i));
        name->setWordWrap(true);
        name->setContentsMargins(6, 6, 6, 6);
        core::ui::setCellKind(name, core::ui::CellKind::Ruled);
        // Grid row 0 is the header, so module i goes in row i + 1. For module 2 the Delete box,
        // flag 2, is named "delete_2" and sits in row 3, column 3.
        m_grid->addWidget(name, i + 1, 0);
        m_rowWidgets.append(name);
        // Clicks are tied to the module's id and not to its row, since the rights are kept by id;
        // rows with the same id therefore change together.
        const QString moduleId = rows.at(i).moduleId;
        for (int f = 0; f < PermissionTable::flagCount; ++f) {
            QCheckBox *check =
                box(QStringLiteral("%1_%2").arg(QString::fromLatin1(kFlagNames[f]).toLower()).arg(i), i + 1, f + 1);
            // The cell is noted rather than the box, because deleting the cell deletes the box
            // inside it.
            m_rowWidgets.append(check->parentWidget());
            connect(check, &QCheckBox::clicked, this, [this, moduleId, f](bool ticked) {
                m_table.setModuleFlag(moduleId, PermissionTable::Flag(f), ticked);
                showFlags();
            });
        }
    }
    showFlags();
}

// Sets every box from the table, not just the clicked one: ticking Add for a module also ticks its
// View and may change the headers and select-all. A name with no box is skipped.
void RolesPermissionScreen::showFlags()
{
    const auto set = [this](const QString &name, bool ticked) {
        if (auto *check = findChild<QCheckBox *>(name)) {
            // setChecked would emit toggled; blocking it keeps this copying from passing for
            // input.
            const QSignalBlocker quiet(check);
            check->setChecked(ticked);
        }
    };
    set(QStringLiteral("selectAll"), m_table.selectAll());
    for (int f = 0; f < PermissionTable::flagCount; ++f) {
        set(QStringLiteral("header_%1").arg(QLatin1String(kFlagNames[f])), m_table.header(PermissionTable::Flag(f)));
        const QString lower = QString::fromLatin1(kFlagNames[f]).toLower();
        for (int i = 0; i < m_table.rows().size(); ++i)
            set(QStringLiteral("%1_%2").arg(lower).arg(i),
                m_table.flag(m_table.rows().at(i).moduleId, PermissionTable::Flag(f)));
    }
}

void RolesPermissionScreen::callGetAllModulesRolesPermissionsApi()
{
    GetAllModulesPermissionsRequestModel model{core::Session::fromPreferences(), m_roleId};
    core::Road<GetAllModulesRolesPermissionsResponseModel> road;
    road.setLoading = [](bool) {}; // the modules load without the loader
    road.onSuccess = [this](const GetAllModulesRolesPermissionsResponseModel &m) {
        // Loading comes before building, since buildRows takes both the rows and their ticks from
        // the table. Until then submit does nothing.
        m_table.load(m.rows);
        buildRows();
    };
    core::send<GetAllModulesRolesPermissionsResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(),
                                                           road);
}

// tryEnter must stay the last condition: it takes the gate, and a return after taking it would
// leave the gate held with no request out to free it.
void RolesPermissionScreen::submit()
{
    // Before the modules have loaded the table is not the role's: sending it would take every
    // right away. One send at a time; the screen closes once the service has taken the rights.
    if (m_submitted || !m_table.loaded() || !m_gate.tryEnter())
        return;
    // The whole table is sent, including rows the user has not touched.
    UpdateRolesPermissionsRequestModel model{core::Session::fromPreferences(), m_roleId, m_table.json()};
    core::sendSave<UpdateRolesPermissionResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(),
                                                       [this] {
                                                           // The rights are taken: a tap still waiting sends nothing
                                                           // more.
                                                           m_submitted = true;
                                                           core::closeSaved(this, {}, QVariant());
                                                       });
}

} // namespace users
