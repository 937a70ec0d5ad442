#include "account/AccountUi.h"

#include "account/FullViewImageActivity.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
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
    setPicture(label, QStringLiteral(":/images/vorna_logo.jpeg"), side);
    return label;
}

QFrame *topBar(const QString &title, QWidget *screen, bool centred)
{
    auto *bar = new QFrame(screen);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setStyleSheet(QStringLiteral("#topBar { background: #1f3a5f; } #topBar QLabel, #topBar QToolButton"
                                      " { color: white; font-weight: bold; }"));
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
