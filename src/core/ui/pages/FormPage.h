#pragma once

#include <QMargins>
#include <QString>
#include <QVariant>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace core::ui {

// The top of a screen under the blue band: the screen's column (pageColumn), handed out through
// `column`, starting with the band (topBar) whose back arrow closes `screen`, handing `popValue`
// to its opener (backArrowCloses). Returns the bar's row for controls at the right.
QHBoxLayout *bandTop(QWidget *screen, const QString &title, QVBoxLayout **column, const QVariant &popValue = {});

// The scrolling body of a form below its fixed parts: a page in a plain scroll area
// (plainScrollArea) that takes the rest of `column`. The page keeps the screen's ground and its
// rule for taps; its column has `margins` and `spacing` (the style's when negative) and is
// returned, the scroll area through `scroll` when asked for.
QVBoxLayout *formBody(QVBoxLayout *column, QWidget *screen, const QMargins &margins, int spacing = -1,
                      QScrollArea **scroll = nullptr);

} // namespace core::ui
