#include "account/AccountUi.h"

#include "account/FullViewImageActivity.h"
#include "core/ui/ScreenParts.h"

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

namespace account::ui {

void whitePage(QWidget *page)
{
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, Qt::white);
    page->setPalette(pal);
    page->setFocusPolicy(Qt::ClickFocus);
}

QVBoxLayout *pageColumn(QWidget *page)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QScrollArea *scrollArea(QWidget *body, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    whitePage(body);
    scroll->setWidget(body);
    return scroll;
}

QVBoxLayout *scrollingColumn(QVBoxLayout *pageColumn, QWidget *parent)
{
    auto *body = new QWidget;
    pageColumn->addWidget(scrollArea(body, parent), 1);
    return new QVBoxLayout(body);
}

QPushButton *mainButton(const QString &text, const QString &name, int width, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(width);
    button->setMinimumHeight(44);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background: #1f3a5f; color: white; border: none; border-radius: 10px; font-weight: bold; }"
        "QPushButton:disabled { background: #b0b6bd; color: #f0f0f0; }"));
    return button;
}

QPushButton *submitButton(const QString &text, const QString &name, int width, QWidget *screen,
                          std::function<void()> submit)
{
    auto *button = mainButton(text, name, width, nullptr);
    QObject::connect(button, &QPushButton::clicked, screen, [screen, submit = std::move(submit)] {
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

void setPicture(QLabel *label, const QString &resource, int side)
{
    side = std::max(side, 24);
    label->setFixedSize(side, side);
    label->setPixmap(QPixmap(resource).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel *logo(int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("logo"));
    label->setAlignment(Qt::AlignCenter);
    setPicture(label, QStringLiteral(":/images/vorna_logo.png"), side);
    return label;
}

void fitLogo(QLabel *logo, int pageHeight)
{
    setPicture(logo, QStringLiteral(":/images/vorna_logo.png"), int(pageHeight * 0.2));
}

QWidget *titleHeader(const QString &name, const QString &title, const QString &titleName, QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(name);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#%1 { background: #1f3a5f; } QLabel { color: white; }").arg(name));
    auto *row = new QVBoxLayout(header);
    auto *label = core::ui::boldLabel(title, header);
    label->setObjectName(titleName);
    row->addWidget(label);
    return header;
}

QFrame *topBar(const QString &title, QWidget *screen, bool centred, const QString &name)
{
    auto *bar = new QFrame(screen);
    bar->setObjectName(name);
    bar->setStyleSheet(QStringLiteral("#%1 { background: #1f3a5f; } #%1 QLabel, #%1 QToolButton"
                                      " { color: white; font-weight: bold; }").arg(name));
    auto *row = new QHBoxLayout(bar);
    row->addWidget(FullViewImageActivity::backArrow(screen, bar));
    auto *label = new QLabel(title, bar);
    label->setObjectName(QStringLiteral("title"));
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    row->addWidget(label, 1);
    return bar;
}

QHBoxLayout *topBarRow(QFrame *bar)
{
    return qobject_cast<QHBoxLayout *>(bar->layout());
}

} // namespace account::ui
