/*
 * Works out layout measures from the window's size and a grid's spacing.
 */
#include "core/ui/theme/SizeConfig.h"

#include <QWidget>

namespace core::ui {

void SizeConfig::init(const QWidget *context)
{
    const QWidget *w = context ? context->window() : nullptr;
    screenWidth = w ? w->width() : 0;
    screenHeight = w ? w->height() : 0;
    blockSizeHorizontal = screenWidth / 100;
    blockSizeVertical = screenHeight / 100;
}

SliverGridDelegateWithFixedCrossAxisCountAndFixedHeight::Layout
SliverGridDelegateWithFixedCrossAxisCountAndFixedHeight::getLayout(double extent) const
{
    const int n = crossAxisCount < 1 ? 1 : crossAxisCount;
    // Gaps stand only between tiles: 320 wide with 3 columns and spacing 10 gives (320 - 20) / 3 =
    // 100, and a stride of 110.
    const double w = (extent - crossAxisSpacing * (n - 1)) / n;
    return {w, height, height + mainAxisSpacing, w + crossAxisSpacing};
}

} // namespace core::ui
