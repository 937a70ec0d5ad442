/*
 * Builds a scrolling panel of circular tiles from the section tables and keeps it in step with the
 * user's rights. The constructor lays out a widget for each id and records it by id and by row; it
 * then applies the rights once and sends for the reply that applies them again. A tap is looked up
 * by id, sorted by the caller's tag into closing, opening or both, and ends in a push on a
 * navigator. Closing works out by itself whether the panel is a page or part of one.
 */
#include "shell/QuickActionsActivity.h"
#include "core/ui/pages/PageFrame.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/HardwareKeyboard.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/lists/ScrollAreas.h"
#include "shell/MenuModels.h"
#include "shell/ShellWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSizePolicy>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {

using core::Navigator;

namespace {
constexpr int kTileDiameter = 56;
} // namespace

// The khata type is read once here, so the layout and the later choice of a tile's target rest on
// the same value even if the preference changes meanwhile.
QuickActionsActivity::QuickActionsActivity(const QString &callerTag, QWidget *parent)
    : QWidget(parent)
    , m_callerTag(callerTag)
    , m_khataType(core::AppPreferences::getKhataId())
{
    setObjectName(QStringLiteral("QuickActionsActivity"));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    auto *column = core::ui::pageColumn(this);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("quickTopBar"));
    core::ui::followWindowHeight(bar, 0.12);
    core::ui::setBarKind(bar, core::ui::BarKind::Pushed);
    auto *barRow = new QHBoxLayout(bar);
    auto *back = new QToolButton(bar);
    back->setAutoRaise(true);
    core::ui::setUpBackArrow(back);
    core::ui::onSingleTap(back, this, [this] { closePanel(); });
    barRow->addWidget(back);
    auto *title = new QLabel(QStringLiteral("Quick Actions"), bar);
    title->setObjectName(QStringLiteral("title"));
    barRow->addWidget(title, 1);
    column->addWidget(bar);

    auto *scroll = core::ui::plainScrollArea(this);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scroll, 1);
    auto *body = new QWidget(scroll);
    scroll->setWidget(body);
    auto *sections = new QVBoxLayout(body);
    sections->setContentsMargins(12, 8, 12, 16);

    for (const QuickSection &section : quickSections(m_khataType)) {
        sections->addSpacing(8);
        auto *heading = new QLabel(section.heading, body);
        heading->setObjectName(QStringLiteral("section_") + section.heading);
        core::ui::setTextKind(heading, core::ui::TextKind::Heading);
        sections->addWidget(heading);
        for (const QStringList &row : section.rows) {
            // A row whose tiles are all hidden by rights is hidden with them and takes no room.
            auto *rowWidget = new QWidget(body);
            auto *line = new QHBoxLayout(rowWidget);
            line->setContentsMargins(0, 0, 0, 0);
            QList<QWidget *> slotsOfRow;
            for (const QString &id : row) {
                const QuickTile *tile = quickTile(id);
                // An id without a tile, such as the "" that pads a row, gets a blank widget that
                // holds its column. It is recorded as null, so it never counts as a shown tile.
                QWidget *slot = tile ? buildTile(*tile, body) : new QWidget(body);
                line->addWidget(slot, 1);
                slotsOfRow << (tile ? slot : nullptr);
            }
            m_slots << slotsOfRow;
            m_rowWidgets << rowWidget;
            sections->addWidget(rowWidget);
        }
    }
    sections->addStretch(1);

    // Escape closes the panel (the drawer, or the page the home tab pushed).
    core::HardwareKeyboard::setRawKeyListener(this, [this](const core::KeyEvent &e) {
        // Only the press of Escape is taken; its release and other keys return false.
        if (!e.isDown() || e.key != Qt::Key_Escape)
            return false;
        closePanel();
        return true;
    });

    // The rights are applied before the request is sent, so the rows already have a settled state
    // while the reply is on its way.
    applyRights();
    callRights();
}

QWidget *QuickActionsActivity::buildTile(const QuickTile &tile, QWidget *parent)
{
    auto *b = new CircleTile(tile.label, kTileDiameter, parent);
    b->setObjectName(QStringLiteral("quick_") + tile.id);
    // A tile hidden for want of a right keeps its slot, so the columns stay in line.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setRetainSizeWhenHidden(true);
    b->setSizePolicy(policy);
    setAssetIcon(b, tile.icon, core::ui::colour(core::ui::Colour::Ink));
    // The lambda outlives this call, so it keeps a copy of the id and looks the tile up again on
    // the tap.
    const QString id = tile.id;
    core::ui::onSingleTap(b, this, [this, id] {
        if (const QuickTile *t = quickTile(id))
            tapTile(*t);
    });
    m_tiles.insert(tile.id, b);
    return b;
}

void QuickActionsActivity::applyRights()
{
    // The table holds tiles of both layouts, so some have no widget here: "beamLoad" is missing
    // for khata type "6", and the lookup then gives null.
    for (const QuickTile &tile : quickTiles())
        if (QWidget *w = m_tiles.value(tile.id))
            w->setVisible(m_rights.allows(tile.right));
    for (qsizetype r = 0; r < m_slots.size(); ++r) {
        const QList<QWidget *> &row = m_slots.at(r);
        // isHidden() tells a tile's own state, whereas isVisible() is also false while the panel
        // or the row is not on screen, which would hide every row before the first show. In the
        // row "addMember", "", "" the lone tile decides: without its right the whole row goes.
        const bool any = std::any_of(row.begin(), row.end(), [](QWidget *w) { return w && !w->isHidden(); });
        m_rowWidgets.at(r)->setVisible(any);
    }
}

void QuickActionsActivity::callRights()
{
    // The panel shows the tiles of guarded screens only with the rights the drawer menu obeys;
    // the same operation tells them. Nothing of it is shown: no loader, no message, no dialog.
    core::Road<GetMenuDetailsResponseModel> r;
    r.setLoading = [](bool) {};
    r.onOffline = [] {};
    r.onRefused = [](const GetMenuDetailsResponseModel &) {};
    r.onError = [](const core::FetchDataException &) {};
    // Rights change only on success; after a refusal or an error the tiles stay as they were.
    r.onSuccess = [this](const GetMenuDetailsResponseModel &reply) {
        m_rights.roles.apply(reply.rolesPermissions);
        m_rights.userMgmt.apply(reply.userMgmtPermissions);
        applyRights();
    };
    core::send(this, core::Constant::usersEndpoint(), GetMenuDetailsRequestModel::fromPreferences().getMapData(), r);
}

QList<QStringList> QuickActionsActivity::shownRows() const
{
    QList<QStringList> rows;
    for (const QList<QWidget *> &row : m_slots) {
        QStringList ids;
        // The names carry the prefix "quick_", six characters long, so "quick_orders" gives
        // "orders". Hidden tiles and blank slots both give an empty text, which keeps the columns
        // countable.
        for (QWidget *w : row)
            ids << (w && !w->isHidden() ? w->objectName().mid(6) : QString());
        rows << ids;
    }
    return rows;
}

void QuickActionsActivity::tapTile(const QuickTile &tile)
{
    // The navigator is found before any close, while the panel is still in its place in the widget
    // tree.
    Navigator *nav = tile.appNavigator ? Navigator::instance() : Navigator::of(this);
    // Closing comes before the push, so the new screen is not the one that gets closed. A tap
    // closes with the value true, while the back arrow and Escape close with an empty value.
    switch (quickTap(tile, m_callerTag)) {
    case TapResult::CloseOnly:
        closePanel(true);
        return;
    case TapResult::CloseAndOpen:
        closePanel(true);
        break;
    case TapResult::OpenOnly:
        break;
    }
    if (nav)
        nav->push(buildScreen(quickTarget(tile, m_khataType)));
}

void QuickActionsActivity::closePanel(const QVariant &value)
{
    // The panel is a page only when it is itself the widget of its route. Inside another screen's
    // route it is a drawer, so it is just hidden and the value is dropped.
    Navigator *nav = Navigator::of(this);
    if (nav && nav->routeOf(this) == this)
        nav->close(this, value);
    else
        hide();
}

} // namespace shell
