#pragma once

#include "core/api/Permissions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <any>
#include <functional>

class QWidget;

// What the drawer menu and the quick actions show and open, as tables.
namespace shell {

// A screen to open by its class name, with the argument struct it is given (empty: none, or the
// screen's defaults; core::ScreenRegistry) and the title of the page that stands for it while it
// is not in the client.
struct ScreenTarget
{
    QString className;
    QString title;
    std::any args;
};

// Builds the target; the account screens are made here, the others through the screen
// registry. Never null. The company profile tells `onProfileImage` of a new picture for as long
// as the screen lives (nothing when it is empty).
QWidget *buildScreen(const ScreenTarget &target, std::function<void(const QString &path)> onProfileImage = {});

// The view rights of the menu details reply that hide an entry or a tile.
enum class Right { None, Roles, UserMgmt };

// An entry or tile that a right guards shows only once its view right is granted.
struct MenuRights
{
    core::Permissions roles;    // the roles module
    core::Permissions userMgmt; // the members module
    bool allows(Right right) const;
};

// ----- Drawer menu -----

enum class MenuAction { Unit, Open, DeleteAccount, Logout };
enum class KhataRule { Any, Only3, Not6 };

struct MenuEntry
{
    QString id;    // object name of the row: "menu_<id>"
    QString label; // the unit entry's label is made by unitLabel()
    QString icon;  // the picture name, or the name of an icon of the set (core::ui::icon)
    KhataRule khata;
    Right right;
    MenuAction action;
    ScreenTarget target;
};

// Every entry, in the order shown.
const QList<MenuEntry> &menuEntries();
bool isShown(const MenuEntry &entry, const QString &khataType, const MenuRights &rights);
// The ids of the entries shown.
QStringList shownMenuIds(const QString &khataType, const MenuRights &rights);
QString unitLabel(const QString &unitName, const QString &khataName);

// ----- Quick actions -----

struct QuickTile
{
    QString id; // object name of the tile: "quick_<id>"
    QString label;
    QString icon;
    QString tag; // empty: the tile opens its screen and leaves the panel open
    Right right;
    bool appNavigator; // pushed through the application-wide navigator
    ScreenTarget target;
    ScreenTarget warpingUnitTarget; // what a warping unit (khata type "6") opens instead, if set
};

struct QuickSection
{
    QString heading;
    QList<QStringList> rows; // tile ids, three per row; an empty id is an empty slot
};

const QList<QuickTile> &quickTiles();
const QuickTile *quickTile(const QString &id);
QList<QuickSection> quickSections(const QString &khataType);
// What the tile opens for a unit of `khataType`.
ScreenTarget quickTarget(const QuickTile &tile, const QString &khataType);

enum class TapResult { CloseOnly, CloseAndOpen, OpenOnly };
TapResult quickTap(const QuickTile &tile, const QString &callerTag);

} // namespace shell
