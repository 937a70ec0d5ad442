#pragma once

class QWidget;

namespace core::ui {

// Window measures in the percentage units every layout uses; refreshed by init at each build.
struct SizeConfig
{
    static inline double screenWidth = 0;
    static inline double screenHeight = 0;
    static inline double blockSizeHorizontal = 0;
    static inline double blockSizeVertical = 0;

    static void init(const QWidget *context);
};

// A grid whose tiles keep a fixed height whatever the width.
struct SliverGridDelegateWithFixedCrossAxisCountAndFixedHeight
{
    int crossAxisCount = 1;
    double mainAxisSpacing = 0;
    double crossAxisSpacing = 0;
    double height = 0;

    struct Layout
    {
        double tileWidth;
        double tileHeight;
        double mainAxisStride;
        double crossAxisStride;
    };
    // `crossAxisExtent`: the width to fill.
    Layout getLayout(double crossAxisExtent) const;
};

} // namespace core::ui
