#pragma once

#include <QSize>
#include <functional>

class QWidget;

namespace core::ui {

// Runs `fit` with the size of `widget`'s window whenever that window is first shown with it or is
// resized, and at once when the widget already stands in a sized window: for sizes given as a
// share of the window, which a widget built before it is placed cannot know.
void followWindowSize(QWidget *widget, std::function<void(const QSize &window)> fit);

// How a widget of followWindowShare() takes its share.
enum class ShareFit {
    Exactly, // the widget is as large as its share
    AtLeast, // the widget is at least as large as its share, larger where its content needs it
};

// Keeps `widget` at a share of its window's size: `widthShare` of the window's width and
// `heightShare` of its height, each a fraction (0.85 for 85 %); 0 leaves that side to the layout.
// The sizes are taken when the widget shows in a window and again whenever that window is
// resized.
void followWindowShare(QWidget *widget, double widthShare, double heightShare, ShareFit fit = ShareFit::Exactly);

} // namespace core::ui
