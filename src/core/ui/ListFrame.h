#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace core {
class PagedListView;
struct Permissions;
struct Shown;
}

namespace core::ui {

// The frame of a list screen: the top bar, an optional strip above the list, the list, the
// permission message ("permissionText") and the add button. By the rights held: the list (and
// the strip) with the view right, the message when viewing is denied, nothing before rights
// came; the add button with the add and view rights.
struct ListFrame
{
    QWidget *strip = nullptr;
    core::PagedListView *list = nullptr;
    QLabel *permission = nullptr;
    QPushButton *add = nullptr;

    void showRights(const core::Permissions &rights) const;
    // What the list shows by `rights`: its controls and the row actions ask here.
    static core::Shown shown(const core::Permissions &rights);
};

ListFrame listPage(QWidget *screen, const QString &title, bool withStrip = false);

} // namespace core::ui
