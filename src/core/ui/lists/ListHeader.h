#pragma once

class QScrollArea;
class QWidget;

namespace core::ui {

// A header row drawn above a scrolling list keeps its columns over the rows' columns: while the
// list's vertical scroll bar shows, the header's right margin grows by the bar's width, and by a
// paged list's room for its floating buttons, so both share the same width. The margins `header`
// has when this is called are its own.
void keepOverRows(QWidget *header, QScrollArea *rows);

} // namespace core::ui
