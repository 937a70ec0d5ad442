#pragma once

#include "core/ui/buttons/SingleTap.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QSlider;
class QStackedLayout;
class QToolButton;

namespace help {

class StreamPlayer;

// Reports which part (0 to 1) of a widget is visible inside its window, after each change of
// layout, scrolling or showing; reports come batched, one per turn of the event loop.
class VisibilityWatcher : public QObject
{
    Q_OBJECT
public:
    explicit VisibilityWatcher(QWidget *target);
    // The visible part of `w` now: its area clipped by every ancestor, 0 when hidden.
    static double visibleFraction(const QWidget *w);
    // Checks again at the next turn of the event loop.
    void schedule();

Q_SIGNALS:
    void fractionChanged(double fraction);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check();

    QPointer<QWidget> m_target;
    double m_fraction = -1;
    bool m_pending = false;
};

// The picture of a stream player with the loading spinner over it and the error sign when the
// video fails; the frame keeps the video's aspect ratio. Object names: "videoView", "spinner",
// "videoError".
class VideoSurface : public QWidget
{
    Q_OBJECT
public:
    VideoSurface(StreamPlayer *player, QWidget *parent);
    StreamPlayer *player() const { return m_player; }

Q_SIGNALS:
    void tapped();
    void doubleTapped(bool rightHalf);

protected:
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void update();

    StreamPlayer *m_player;
    QStackedLayout *m_stack;
    QWidget *m_view;
    QProgressBar *m_spinner;
    QLabel *m_error;
    core::ui::TapTracker m_taps;
};

// The answer's video played in place: a black box with the control bar (slider, play and pause,
// mute, position, full screen) that a tap shows and that hides itself 3 seconds after it was
// shown while the video plays; the large play button in the middle while it does not play.
// The video does not start by itself.
//
// Object names: "videoWidget", "tapLayer" (takes the taps), "controls", "progress", "playPause", "mute", "position",
// "fullScreen", "bigPlay".
class VideoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VideoWidget(const QString &videoUrl, QWidget *parent = nullptr);
    ~VideoWidget() override;

    QString videoUrl() const { return m_videoUrl; }
    StreamPlayer *player() const { return m_player; }
    bool controlsShown() const { return m_showControls; }

    void togglePlayPause();
    void toggleMute();
    void openFullScreen();

private:
    void toggleControls();
    void startHideControlsTimer();
    void refresh();

    QString m_videoUrl;
    StreamPlayer *m_player;
    VideoSurface *m_surface;
    QWidget *m_controls;
    QSlider *m_progress;
    QToolButton *m_playPause;
    QToolButton *m_mute;
    QLabel *m_position;
    QToolButton *m_bigPlay;
    QTimer m_hideControlsTimer;
    bool m_showControls = false;
    bool m_isDragging = false;
    bool m_isMuted = false;
};

// The full-window page of an inline video: its own player of the same address, started at once
// and looping, under an overlay (back, mute, 10 seconds back and forward, play and pause, the
// scrubbing bar, position and duration) that a tap shows or hides.
//
// Object names: "VideoClassFullView", "overlay", "back", "mute", "seekBackward", "playPause",
// "seekForward", "progress", "position", "duration".
class VideoClassFullView : public QWidget
{
    Q_OBJECT
public:
    explicit VideoClassFullView(const QString &videoUrl, QWidget *parent = nullptr);
    ~VideoClassFullView() override;

    StreamPlayer *player() const { return m_player; }
    bool isPlaying() const { return m_isPlaying; }
    bool controlsShown() const { return m_showControls; }

    void togglePlayPause();
    void seekBackward();
    void seekForward();
    void toggleMute();

private:
    void refresh();

    StreamPlayer *m_player;
    QWidget *m_overlay;
    QToolButton *m_playPause;
    QToolButton *m_mute;
    QSlider *m_progress;
    QLabel *m_position;
    QLabel *m_duration;
    bool m_showControls = true;
    bool m_isPlaying = false;
    bool m_isMuted = false;
};

// A white icon button of a player's controls, `side` pixels; `pointing`: the hand over it.
QToolButton *whiteButton(const QString &icon, const QString &tip, const QString &name, QWidget *parent, int side = 24,
                         bool pointing = true);
// A player's seek bar ("progress").
QSlider *progressSlider(QWidget *parent);
// The slider follows the player unless the user holds it.
void followPlayer(QSlider *slider, const StreamPlayer *player);

// How long the controls of a playing video stay after they were shown.
inline constexpr int kControlsHideDelay = 3000;
inline constexpr int kSeekStep = 10000;

} // namespace help
