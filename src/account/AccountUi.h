#pragma once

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

// Building blocks shared by the account screens.
namespace account::ui {

// A white page that takes the focus when it is tapped outside its fields.
void whitePage(QWidget *page);
// The page's own column: no margins, no spacing; the parts of the page are stacked in it.
QVBoxLayout *pageColumn(QWidget *page);
// The scrolling part of a page: `body` made a white page inside a frameless scroll area that
// never takes the focus itself. The caller lays out `body`.
QScrollArea *scrollArea(QWidget *body, QWidget *parent);
// The scrolling body below a page's fixed parts: a new body in a scroll area that takes the rest
// of `pageColumn`. Returns the body's column.
QVBoxLayout *scrollingColumn(QVBoxLayout *pageColumn, QWidget *parent);
// The dark main button of a form, `width` pixels wide; it never takes the focus itself.
QPushButton *mainButton(const QString &text, const QString &name, int width, QWidget *parent);
// A main button that submits the form of `screen`: a click first takes the focus away from the
// field being typed in (onto the screen), then calls `submit`.
QPushButton *submitButton(const QString &text, const QString &name, int width, QWidget *screen,
                          std::function<void()> submit);
// A frameless line edit for a form field, with its object name and hint.
QLineEdit *textField(const QString &name, const QString &hint);
// The client's logo in a square of `side` pixels.
QLabel *logo(int side, QWidget *parent);
void setPicture(QLabel *label, const QString &resource, int side);
// The logo made a fifth of the page's height.
void fitLogo(QLabel *logo, int pageHeight);
// The dark header of a screen that cannot be left: only its bold title, `titleName`.
QWidget *titleHeader(const QString &name, const QString &title, const QString &titleName, QWidget *parent);
// The top bar of a pushed screen: the back arrow "back", which closes `screen`, and the title
// "title" (centred, or after the arrow). Further buttons go at the end of the bar's row.
QFrame *topBar(const QString &title, QWidget *screen, bool centred,
               const QString &name = QStringLiteral("topBar"));
QHBoxLayout *topBarRow(QFrame *bar);

} // namespace account::ui
