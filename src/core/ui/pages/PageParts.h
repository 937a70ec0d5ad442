#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The parts a page is built of: its white ground and column, the scrolling body, the main
// buttons and fields of a form, cells and boxes of values, and the buttons floating at its foot.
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
// The dark main button of a form, `width` pixels wide; it never takes the focus itself.
QPushButton *mainButton(const QString &text, const QString &name, int width, QWidget *parent);
// A main button that submits the form of `screen`: a click first takes the focus away from the
// field being typed in (onto the screen), then calls `submit`.
QPushButton *submitButton(const QString &text, const QString &name, int width, QWidget *screen,
                          std::function<void()> submit);
// A frameless line edit for a form field, with its object name and hint.
QLineEdit *textField(const QString &name, const QString &hint);
// The page of a pushed screen: the top bar with the back arrow ("back") and the centred
// title, and the scrolling column below it, which is returned. A tap outside the fields does
// what `tap` says.
QVBoxLayout *page(QWidget *screen, const QString &title, PageTap tap = PageTap::TakesFocus);

// A cell of a card: the bold label above the value ("<name>" holds the value), the value in the
// quiet grey, or in the colour `colour` names when it is the Positive, Caution or Error role's.
QWidget *cell(const QString &label, const QString &value, const QString &name, QWidget *parent,
              const QString &colour = QString());

// A labelled read-only value in a shaded box ("<name>"), at the field height of the form it stands in.
QLabel *readOnlyBox(const QString &label, const QString &name, QVBoxLayout *column, QWidget *parent);

// The centred, wrapping text ("permissionText") that a listing shows in place of its rows when
// the user may not see them; it takes the rest of `column`.
QLabel *permissionText(QVBoxLayout *column, QWidget *parent, const QString &text = QString());

// How far a button floating at a page's foot stands in from the page's right and bottom edges.
inline constexpr int kFootMargin = 16;
// The least room a list keeps under its last row for the round add button floating over it:
// the button with a margin above and below.
inline constexpr int kFootRoom = 56 + 2 * kFootMargin;

// Floats `widget` over its parent at the lower right, `margin` in from the right and bottom
// edges, above the children the parent has so far (the list it stands over). It keeps that
// place as the parent resizes and as its own size changes; one whose size is not fixed takes
// its size hint (a pill whose text changes). The list under it ends with room for it
// (PagedListView::setBottomShare), so that it covers none of the last row's controls. With
// `area`, a part of the parent (a body over a bar), at the lower right of that part instead.
// Floating a widget again takes the place of its earlier float.
void floatAtFoot(QWidget *widget, int margin = kFootMargin, QWidget *area = nullptr);
// Floats `widget` over its parent just above `below`, a button floating at a foot inside that
// parent (a choice over its add toggle), their right edges in line and kButtonGap apart; it
// follows `below` as that one moves or changes its size.
void floatAbove(QWidget *widget, QWidget *below);

// The round add button ("addButton") of a listing screen, floating at the foot of `page`: the
// white icon `icon` with its tool tip, on the kit's blue or on `fill`.
QPushButton *roundAddButton(QWidget *page, const QString &icon, const QString &toolTip, const QColor &fill = {});

} // namespace core::ui
