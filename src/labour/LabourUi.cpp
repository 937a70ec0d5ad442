#include "labour/LabourUi.h"

#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

namespace labour {

void setForwardIcon(QToolButton *button, const QColor &color, const QString &toolTip)
{
    const QPixmap back = core::icon(QStringLiteral("arrow_back"), color).pixmap(48, 48);
    button->setIcon(QIcon(back.transformed(QTransform().scale(-1, 1))));
    button->setToolTip(toolTip);
}

TitledAlert::TitledAlert(const QString &title, const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("titledAlert"));
    setFixedWidth(360);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 12);
    auto *head = new QLabel(title, this);
    head->setObjectName(QStringLiteral("alertTitle"));
    head->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    auto *body = new QLabel(text, this);
    body->setObjectName(QStringLiteral("alertText"));
    body->setWordWrap(true);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("alertOk"));
    ok->setFlat(true);
    column->addWidget(head);
    column->addWidget(body);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    column->addLayout(buttons);
    auto close = [this] {
        if (auto *nav = core::Navigator::of(this))
            nav->close(this);
    };
    connect(ok, &QPushButton::clicked, this, close);
    core::bindIntent(this, core::Intent::SaveIntent, close);
    setFocusPolicy(Qt::StrongFocus);
}

TitledAlert *TitledAlert::open(QWidget *context, const QString &title, const QString &text)
{
    auto *alert = new TitledAlert(title, text);
    core::showSafeDialog(context, alert, false);
    alert->setFocus();
    return alert;
}

void TitledAlert::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::Base));
    p.drawRoundedRect(rect(), 8, 8);
}

} // namespace labour
