/*
 * Small helpers without state that turn service values into display text and styled widgets.
 */
#include "beamStock/BeamStockUi.h"

#include "core/text/DateText.h"
#include "core/ui/buttons/TapCard.h"
#include "core/ui/theme/Theme.h"

#include <QLabel>

namespace beamStock::ui {

QString formatDate(const QString &text, const QString &pattern)
{
    // Without this early exit, a "0" that fails to parse would be displayed literally.
    if (text.isEmpty() || text == QLatin1String("0"))
        return QString();
    const QDate date = core::DateText::readServiceDate(text);
    if (!date.isValid())
        return text;
    return core::DateText::toDisplayText(date, pattern);
}

core::ui::TapCard *listCard(const QString &name)
{
    // Created without a parent, so the caller must place it in a layout or parent that takes
    // ownership.
    auto *card = new core::ui::TapCard(name);
    card->setLook(core::ui::Colour::Surface, core::ui::Colour::TileBorder, core::ui::metric::kCardRadius);
    return card;
}

QLabel *line(const QString &caption, const QString &value, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(caption + value, parent);
    label->setObjectName(name);
    return label;
}

} // namespace beamStock::ui
