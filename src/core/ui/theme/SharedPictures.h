#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>

class QAbstractButton;

namespace core::ui {

// A picture the client draws itself, made by `draw` the first time `key` is asked for and shared by
// every later call, so that rows showing the same picture hold one copy of it (equal cacheKey) and
// its pixmaps are drawn and cached once however many rows there are. `key` names everything the
// drawing depends on (what, colour, size). Pictures are kept until the application ends; a call off
// the GUI thread draws a copy of its own.
//
// core::ui::icon() shares its icons this way, by name and colour.
QIcon sharedIcon(const QString &key, const std::function<QIcon()> &draw);
QPixmap sharedPixmap(const QString &key, const std::function<QPixmap()> &draw);

// `icon` on `button`, unless it shows that icon already: a shared icon given again would cost the
// button's window a layout pass and the icon a draw afresh. setIconButton and the chevrons
// (ButtonKinds.h) give their icons through it; so does setIconLabel its pixmaps, by what it shows.
void setButtonIcon(QAbstractButton *button, const QIcon &icon);

} // namespace core::ui
