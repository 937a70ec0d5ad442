#include "labour/LabourUi.h"

#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/ui/ButtonKinds.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/ElidedLabel.h"
#include "core/ui/Icons.h"
#include "core/ui/TopBar.h"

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
    core::setIconButton(button, QStringLiteral("arrow_forward"), color, toolTip);
}

QHBoxLayout *screenFrame(QWidget *screen, const QString &title, QVBoxLayout **column)
{
    screen->setAttribute(Qt::WA_StyledBackground);
    screen->setStyleSheet(QStringLiteral("#%1 { background: white; }").arg(screen->objectName()));
    auto *c = new QVBoxLayout(screen);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(0);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = core::topBar(c, screen, title, &back);
    core::backArrowCloses(back, screen);
    if (column)
        *column = c;
    return bar;
}

QToolButton *addReportButton(QHBoxLayout *bar, QWidget *screen)
{
    auto *pdf = core::iconToolButton(QStringLiteral("picture_as_pdf"), QStringLiteral("Payments report"),
                                     QStringLiteral("report"), screen, Qt::white);
    bar->addWidget(pdf);
    return pdf;
}

void paintCard(QWidget *card, qreal radius)
{
    QPainter p(card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card->rect(), radius, radius);
}

QLabel *permissionLine(const QString &text, QWidget *parent)
{
    QLabel *line = textLine(text, QStringLiteral("permissionMessage"), parent);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    return line;
}

QLabel *textLine(const QString &text, const QString &name, QWidget *parent, const QString &style)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

QLabel *elidedLine(const QString &text, const QString &name, QWidget *parent, const QString &style)
{
    auto *l = new core::ElidedLabel(text, parent);
    l->setObjectName(name);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

TitledAlert::TitledAlert(const QString &title, const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("titledAlert"));
    setFixedWidth(360);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 12);
    auto *head = new QLabel(title, this);
    head->setObjectName(QStringLiteral("title"));
    head->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    auto *body = new QLabel(text, this);
    body->setObjectName(QStringLiteral("alertText"));
    body->setWordWrap(true);
    auto *ok = core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("OK"), QStringLiteral("alertOk"), this);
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
    paintCard(this, 8);
}

} // namespace labour
