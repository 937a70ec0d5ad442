#include "beamStock/BeamStockUi.h"

#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/buttons/TapCard.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace beamStock::ui {

QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **back,
                    const core::ui::TopBarLook &look)
{
    QToolButton *left = nullptr;
    QHBoxLayout *bar = core::ui::topBar(column, screen, title, &left, look);
    left->setObjectName(QStringLiteral("back"));
    core::ui::setIconButton(left, QStringLiteral("assets/images/back.png"), core::ui::colour(core::ui::Colour::OnDark),
                            QStringLiteral("Back"));
    if (back)
        *back = left;
    return bar;
}

QString formatDate(const QString &text, const QString &pattern)
{
    if (text.isEmpty() || text == QLatin1String("0"))
        return QString();
    const QDate date = core::DateText::readServiceDate(text);
    if (!date.isValid())
        return text;
    return core::DateText::toDisplayText(date, pattern);
}

QLabel *permissionText(QWidget *screen)
{
    auto *label = new QLabel(core::AppPreferences::getPermissionMsg(), screen);
    label->setObjectName(QStringLiteral("permissionText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

core::ui::TapCard *listCard(const QString &name)
{
    auto *card = new core::ui::TapCard(name);
    card->setLook(core::ui::Colour::Surface, core::ui::Colour::TileBorder, core::ui::metric::kCardRadius);
    return card;
}

QWidget *listRow(QWidget *card)
{
    auto *row = new QWidget;
    auto *pad = new QVBoxLayout(row);
    pad->setContentsMargins(10, 4, 10, 4);
    card->setParent(row);
    pad->addWidget(card);
    return row;
}

QLabel *line(const QString &caption, const QString &value, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(caption + value, parent);
    label->setObjectName(name);
    return label;
}

} // namespace beamStock::ui
