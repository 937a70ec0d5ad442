#pragma once

class QWidget;

namespace core::ui {

// Window measures in the percentage units every layout uses; refreshed by init at each build.
struct SizeConfig
{
    static inline double screenWidth = 0;
    static inline double screenHeight = 0;
    static inline double bottomPadding = 0;
    static inline double usableHeight = 0;
    static inline double blockSizeHorizontal = 0;
    static inline double blockSizeVertical = 0;
    static inline double horizontalPadding = 0;
    static inline double verticalPadding = 0;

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
        bool reverseCrossAxis;
    };
    // `crossAxisExtent`: the width to fill; `reversed`: the cross axis runs up or left.
    Layout getLayout(double crossAxisExtent, bool reversed = false) const;
};

} // namespace core::ui
