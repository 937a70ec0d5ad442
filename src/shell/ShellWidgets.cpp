#include "shell/ShellWidgets.h"

#include "core/app/Durations.h"
#include "core/ui/Icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace shell {

void onSingleTap(QAbstractButton *button, std::function<void()> fn)
{
    auto *timer = new QTimer(button);
    timer->setSingleShot(true);
    auto taps = std::make_shared<int>(0);
    QObject::connect(button, &QAbstractButton::clicked, timer, [timer, taps] {
        ++*taps;
        timer->start(core::Durations::ms(QApplication::doubleClickInterval()));
    });
    QObject::connect(timer, &QTimer::timeout, button, [taps, fn = std::move(fn)] {
        const int n = std::exchange(*taps, 0);
        if (n == 1 && fn)
            fn();
    });
}

QIcon assetIcon(const QString &asset, const QColor &tint)
{
    return core::icon(asset, tint);
}

void setAssetIcon(QAbstractButton *button, const QString &asset, const QColor &tint)
{
    button->setIcon(assetIcon(asset, tint));
    button->setProperty("iconAsset", asset);
}

} // namespace shell

namespace shell {

QLabel *titleLabel(const QString &text, const QString &objectName, QWidget *parent, double scale)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * scale);
    label->setFont(f);
    return label;
}

} // namespace shell
