#pragma once

#include <QString>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace core::ui {

// What a tap on a page outside its fields does with the focus: the page takes it (the field
// being typed in lets it go), or the focus stays where it is.
enum class PageTap { TakesFocus, KeepsFocus };

// A white page; a tap outside its fields does what `tap` says.
void whitePage(QWidget *page, PageTap tap = PageTap::TakesFocus);

// The page's own column: no margins, no spacing; the parts of the page are stacked in it.
QVBoxLayout *pageColumn(QWidget *page);

// The scrolling part of a page: `body` made a white page (`tap` as in whitePage) inside a
// frameless scroll area that never takes the focus itself. The caller lays out `body`.
QScrollArea *scrollArea(QWidget *body, QWidget *parent, PageTap tap = PageTap::TakesFocus);

// The scrolling body below a page's fixed parts: a new body in a scroll area that takes the rest
// of `pageColumn`. Returns the body's column.
QVBoxLayout *scrollingColumn(QVBoxLayout *pageColumn, QWidget *parent, PageTap tap = PageTap::TakesFocus);

// The page of a pushed screen: the top bar with the back arrow ("back") and the centred
// title, and the scrolling column below it, which is returned. A tap outside the fields does
// what `tap` says.
QVBoxLayout *page(QWidget *screen, const QString &title, PageTap tap = PageTap::TakesFocus);

} // namespace core::ui
