#pragma once

#include "shell/ShellTables.h"

#include <QHash>
#include <QWidget>

namespace shell {

// The "Quick Actions" panel: circular tiles, one per feature screen, under "Operational" and
// "Masters", by the unit's khata type. A screen carries it as its end drawer with the tag that
// names it (the tile of that tag only closes the panel); the home tab pushes it as a page.
// Closing hides the panel in a drawer (which closes the drawer) and pops it as a page.
// The tiles "Roles" and "Add Member" show only when the menu details give their view right,
// as in the drawer menu.
//
// Object names: "back", "title", "section_Operational", "section_Masters", tiles "quick_<id>".
class QuickActionsActivity : public QWidget
{
    Q_OBJECT
public:
    explicit QuickActionsActivity(const QString &callerTag = QString(), QWidget *parent = nullptr);

    const QString &callerTag() const { return m_callerTag; }
    // The tiles shown, row by row; an empty text is an empty slot.
    QList<QStringList> shownRows() const;

    void tapTile(const QuickTile &tile);
    // Closes the drawer or the page; `value` is the page's pop value.
    void closePanel(const QVariant &value = {});

private:
    void callRights();
    void applyRights();
    QWidget *buildTile(const QuickTile &tile, QWidget *parent);

    QString m_callerTag;
    QString m_khataType;
    MenuRights m_rights;
    QHash<QString, QWidget *> m_tiles;
    QList<QList<QWidget *>> m_slots;
    // The widget of each row of m_slots, hidden while none of its tiles is shown.
    QList<QWidget *> m_rowWidgets;
};

} // namespace shell
