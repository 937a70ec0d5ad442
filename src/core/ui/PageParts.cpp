/*
 * Builds the common parts of pages and forms: white pages, scrolling bodies, buttons, fields and
 * captioned values. The larger helpers are made of the smaller ones: page() joins whitePage,
 * pageColumn and scrollingColumn and returns the layout that the screen fills. Some helpers add
 * their widgets to the column passed in, while others return a widget that the caller still has to
 * place. Object names are set here so that the parts can be looked up by name.
 */
#include "core/ui/PageParts.h"

#include "core/ui/ButtonKinds.h"
#include "core/ui/Icons.h"
#include "core/ui/TopBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace core::ui {

void whitePage(QWidget *page, PageTap tap)
{
    // A child widget does not paint its own palette background unless this is on.
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, Qt::white);
    page->setPalette(pal);
    // With ClickFocus a tap on a bare part of the page takes the focus away from the field being
    // edited.
    page->setFocusPolicy(tap == PageTap::TakesFocus ? Qt::ClickFocus : Qt::NoFocus);
}

QVBoxLayout *pageColumn(QWidget *page)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QScrollArea *scrollArea(QWidget *body, QWidget *parent, PageTap tap)
{
    auto *scroll = new QScrollArea(parent);
    // Lets the body follow the size of the viewport instead of keeping its own size hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    whitePage(body, tap);
    // The scroll area takes ownership of the body, which is why scrollingColumn can create it
    // without a parent.
    scroll->setWidget(body);
    return scroll;
}

QVBoxLayout *scrollingColumn(QVBoxLayout *pageColumn, QWidget *parent, PageTap tap)
{
    auto *body = new QWidget;
    // Stretch 1 gives the scroll area all the height that the fixed parts of the page leave.
    pageColumn->addWidget(scrollArea(body, parent, tap), 1);
    return new QVBoxLayout(body);
}

QPushButton *mainButton(const QString &text, const QString &name, int width, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(width);
    setButtonKind(button, ButtonKind::Bar);
    return button;
}

// The button comes back without a parent, so the caller has to add it to a layout. `submit` is
// called unchecked and must not be empty. With `screen` as the context, the connection ends when
// the screen is destroyed, so the captured pointer is not used after that.
QPushButton *submitButton(const QString &text, const QString &name, int width, QWidget *screen,
                          std::function<void()> submit)
{
    auto *button = mainButton(text, name, width, nullptr);
    QObject::connect(button, &QPushButton::clicked, screen, [screen, submit = std::move(submit)] {
        // The button itself takes no focus on a click, so the focus is moved by hand. A field
        // being edited thus loses it, and emits editingFinished, before submit() runs.
        screen->setFocus(Qt::OtherFocusReason);
        submit();
    });
    return button;
}

QLineEdit *textField(const QString &name, const QString &hint)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setFrame(false);
    return edit;
}

// The top bar goes into the outer column and stays put, and only the body under it scrolls. `tap`
// is given to both the screen and the body, because the body covers the screen below the bar.
QVBoxLayout *page(QWidget *screen, const QString &title, PageTap tap)
{
    whitePage(screen, tap);
    QVBoxLayout *column = pageColumn(screen);
    column->addWidget(core::topBar(title, screen, true));
    QVBoxLayout *body = scrollingColumn(column, screen, tap);
    body->setContentsMargins(16, 12, 16, 12);
    body->setSpacing(10);
    return body;
}

QWidget *cell(const QString &label, const QString &value, const QString &name, QWidget *parent, const QString &colour)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *caption = new QLabel(label, box);
    // The name "total" gives the caption "totalLabel" and the value "total".
    caption->setObjectName(name + QStringLiteral("Label"));
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    column->addWidget(caption);
    auto *text = new QLabel(value, box);
    text->setObjectName(name);
    text->setWordWrap(true);
    // `colour` goes into the style sheet as it is, so it must be written as a style sheet colour;
    // an empty one falls back to grey.
    text->setStyleSheet(QStringLiteral("color: %1;").arg(colour.isEmpty() ? QStringLiteral("#616161") : colour));
    column->addWidget(text);
    return box;
}

QLabel *readOnlyBox(const QString &label, const QString &name, QVBoxLayout *column, QWidget *parent)
{
    auto *caption = new QLabel(label, parent);
    caption->setObjectName(name + QStringLiteral("Label"));
    column->addWidget(caption);
    auto *value = new QLabel(parent);
    value->setObjectName(name);
    value->setStyleSheet(QStringLiteral("background: #eceff1; border-radius: 6px; padding: 6px;"));
    // Keeps the box at a steady height while the value is still empty.
    value->setMinimumHeight(30);
    column->addWidget(value);
    return value;
}

QPushButton *addButton(QVBoxLayout *column, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    // The stretch before the button pushes it to the far end of the row.
    row->addStretch(1);
    auto *add = new QPushButton(parent);
    add->setObjectName(QStringLiteral("addButton"));
    core::setIconButton(add, QStringLiteral("add"), Qt::white, QStringLiteral("Add"), 28);
    setButtonKind(add, ButtonKind::RoundAdd, QColor(0x1f, 0x3a, 0x5f));
    row->addWidget(add);
    column->addLayout(row);
    return add;
}

QLabel *permissionText(QVBoxLayout *column, QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("permissionText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Stretch 1 lets the label take the free height, so its text stands in the middle of it.
    column->addWidget(label, 1);
    return label;
}

QPushButton *roundAddButton(QVBoxLayout *column, QWidget *parent, const QString &icon, const QString &toolTip)
{
    auto *add = new QPushButton(parent);
    add->setObjectName(QStringLiteral("addButton"));
    core::setIconButton(add, icon, Qt::white, toolTip, 28);
    // Unlike addButton, no colour is passed, so the button kind's default applies.
    setButtonKind(add, ButtonKind::RoundAdd);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 8, 16, 16);
    row->addStretch(1);
    row->addWidget(add);
    column->addLayout(row);
    return add;
}

} // namespace core::ui
