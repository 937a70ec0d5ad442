#include "core/ui/ButtonKinds.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace core::ui {

namespace {

QString sheet(ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::Bar:
        return QStringLiteral(
            "QAbstractButton { background: #1f3a5f; color: white; border: none; border-radius: 10px; font-weight: bold;"
            " padding: 6px 14px; }"
            "QAbstractButton:disabled { background: #b0b6bd; color: #f0f0f0; }");
    case ButtonKind::Pill:
        return QStringLiteral(
            "QAbstractButton { background: white; color: #1f3a5f; border: none; border-radius: 14px; font-weight: bold;"
            " padding: 4px 14px; }"
            "QAbstractButton:disabled { color: #9e9e9e; }");
    case ButtonKind::RoundAdd:
        return QStringLiteral("QAbstractButton { background: #3f51b5; border: none; border-radius: 28px; }"
                              "QAbstractButton:disabled { background: #b0b6bd; }");
    case ButtonKind::Outlined:
        return QStringLiteral(
            "QAbstractButton { background: white; color: #1f3a5f; border: 1px solid #1f3a5f; border-radius: 10px;"
            " font-weight: bold; padding: 6px 14px; }"
            "QAbstractButton:disabled { color: #9e9e9e; border-color: #b0b6bd; }");
    case ButtonKind::Text:
        return QStringLiteral("QAbstractButton { background: transparent; color: #1f3a5f; border: none; font-weight: bold;"
                              " padding: 6px 10px; }"
                              "QAbstractButton:disabled { color: #9e9e9e; }");
    }
    return {};
}

} // namespace

void setButtonKind(QAbstractButton *button, ButtonKind kind)
{
    button->setStyleSheet(sheet(kind));
    button->setCursor(Qt::PointingHandCursor);
    if (kind == ButtonKind::RoundAdd)
        button->setFixedSize(56, 56);
    else if (kind == ButtonKind::Bar)
        button->setMinimumHeight(44);
}

QPushButton *kindButton(ButtonKind kind, const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    setButtonKind(button, kind);
    return button;
}

QHBoxLayout *buttonRow(const QMargins &margins)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(margins);
    row->setSpacing(kButtonGap);
    return row;
}

} // namespace core::ui
