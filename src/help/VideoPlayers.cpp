/*
 * Plays a video from an address in two forms, VideoWidget inside a page and VideoClassFullView as
 * a page of its own, and measures how much of a widget can be seen. Each form makes its own
 * StreamPlayer, draws it through a VideoSurface and lays its controls over that in a stack.
 * Buttons and slider call the player; the player's changed and initialized signals come back to
 * refresh(), which rewrites the controls from the player and the form's own flags. The signals are
 * connected before open(), so an early one is not lost. followPlayer() moves the slider silently,
 * which keeps this loop from seeking by itself.
 */
#include "help/VideoPlayers.h"

#include "help/HelpModels.h"
#include "help/StreamPlayer.h"

#include "core/app/Durations.h"
#include "core/nav/Navigator.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace help {

// Icon, tip and size given here are only the first state for the play and mute buttons: the
// refresh() methods call setIconButton() again whenever playing or muting changes.
QToolButton *whiteButton(const QString &icon, const QString &tip, const QString &name, QWidget *parent, int side,
                         bool pointing)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAutoRaise(true);
    core::ui::setPlayerPart(b, core::ui::PlayerPart::Icon);
    if (pointing)
        b->setCursor(Qt::PointingHandCursor);
    core::ui::setIconButton(b, icon, core::ui::colour(core::ui::Colour::OnDark), tip, side);
    return b;
}

// Comes without a useful range and without connections: followPlayer() sets the range from the
// player's duration, and the caller connects valueChanged to seek().
QSlider *progressSlider(QWidget *parent)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QStringLiteral("progress"));
    s->setToolTip(QStringLiteral("Position"));
    core::ui::setPlayerPart(s, core::ui::PlayerPart::Seek);
    return s;
}

namespace {

// The text stays at 00:00 until the first refresh() writes the real time.
QLabel *whiteText(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(QStringLiteral("00:00"), parent);
    l->setObjectName(name);
    core::ui::setPlayerPart(l, core::ui::PlayerPart::Text);
    return l;
}

} // namespace

void followPlayer(QSlider *slider, const StreamPlayer *player)
{
    // While the user drags, the player's own progress must not pull the handle away from under the
    // pointer.
    if (slider->isSliderDown())
        return;
    // Both setRange() and setValue() can emit valueChanged, which the players connect to seek().
    // Without the block every position report would make the player seek to where it already is.
    const QSignalBlocker block(slider);
    // The range comes before the value because setValue() cuts to the current range: on a new
    // slider, 0 to 99, a position of 5000 would end up as 99. The player counts in 64 bits and the
    // slider in int, so both numbers stop at INT_MAX, about 24.8 days in milliseconds.
    slider->setRange(0, int(qMin<qint64>(player->duration(), INT_MAX)));
    slider->setValue(int(qMin<qint64>(player->position(), INT_MAX)));
}

// ---- VisibilityWatcher ----

VisibilityWatcher::VisibilityWatcher(QWidget *target)
    : QObject(target)
    , m_target(target)
{
    // Filters events on the target and on all its ancestors up to the top, since moving or
    // resizing any of them can change what is visible. The chain is read once, here, so the target
    // should already sit under its final parents when the watcher is made.
    for (QWidget *w = target; w; w = w->parentWidget()) {
        w->installEventFilter(this);
        if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
            connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &VisibilityWatcher::schedule);
            connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, &VisibilityWatcher::schedule);
        }
    }
    // Queued, so the first report comes after the caller has had the chance to connect to
    // fractionChanged.
    schedule();
}

double VisibilityWatcher::visibleFraction(const QWidget *w)
{
    // isVisible() is also false when an ancestor is hidden. The size test keeps the division at
    // the end from dividing by zero.
    if (!w || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
        return 0;
    QRect visible = w->rect();
    QPoint offset;
    // `offset` is the position of `w` inside the parent reached so far; shifting that parent's
    // rectangle by its negative brings it into the coordinates of `w`, where it can be
    // intersected. Example: `w` is 100 x 200 at (0, 150) in a parent of 100 x 200. The parent
    // becomes (0, -150) in those coordinates, 100 x 50 remains, and the result is 5000 / 20000 =
    // 0.25.
    for (const QWidget *p = w; p->parentWidget(); p = p->parentWidget()) {
        offset += p->pos();
        visible &= p->parentWidget()->rect().translated(-offset);
        if (visible.isEmpty())
            return 0;
    }
    // Computed in double, so that large areas do not overflow int and the division keeps its
    // fraction.
    return double(visible.width()) * visible.height() / (double(w->width()) * w->height());
}

// One layout pass can send many move and resize events; m_pending folds them into a single
// check(), which runs once control is back in the event loop.
void VisibilityWatcher::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &VisibilityWatcher::check, Qt::QueuedConnection);
}

bool VisibilityWatcher::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        schedule();
        break;
    default:
        break;
    }
    // The filter only watches: returning true would keep the event from the widget it was meant
    // for.
    return false;
}

void VisibilityWatcher::check()
{
    // Cleared before the signal goes out, so that a slot which changes the layout can schedule
    // another check.
    m_pending = false;
    if (!m_target)
        return;
    const double f = visibleFraction(m_target);
    // Only changes are reported. m_fraction starts at -1, which no real fraction equals, so the
    // first check reports even a 0.
    if (f == m_fraction)
        return;
    m_fraction = f;
    Q_EMIT fractionChanged(f);
}

// ---- VideoSurface ----

VideoSurface::VideoSurface(StreamPlayer *player, QWidget *parent)
    : QWidget(parent)
    , m_player(player)
{
    core::ui::setPlayerPart(this, core::ui::PlayerPart::Screen);
    m_stack = new QStackedLayout(this);
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_view = player->createView(this);
    m_view->setObjectName(QStringLiteral("videoView"));
    // The view, the spinner, its box and the error mark all let the mouse through, so that presses
    // reach this widget, where event() and mouseDoubleClickEvent() handle them.
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_spinner = new QProgressBar(this);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    // A range of 0 to 0 makes the bar a busy indicator without a percentage.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setMaximumWidth(120);
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The box fills the stacked layout's area and keeps the small bar centred in it.
    auto *spinnerBox = new QWidget(this);
    spinnerBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *centre = new QHBoxLayout(spinnerBox);
    centre->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("videoError"));
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_error->setToolTip(QStringLiteral("The video could not be played"));
    core::ui::setIconLabel(m_error, QStringLiteral("error"), core::ui::colour(core::ui::Colour::OnDark), 40);
    m_stack->addWidget(m_view);
    m_stack->addWidget(spinnerBox);
    m_stack->addWidget(m_error);
    m_stack->setCurrentWidget(m_error);
    connect(player, &StreamPlayer::changed, this, &VideoSurface::update);
    connect(player, &StreamPlayer::initialized, this, &VideoSurface::update);
    update();
}

// Hides QWidget::update(): inside this class, update() chooses which layer is shown and does not
// ask for a repaint.
void VideoSurface::update()
{
    // The picture may be a window of its own above its siblings: it is shown only once there is
    // a video, so that the spinner and the error mark are not hidden under it.
    m_view->setVisible(m_player->isReady());
    // The box is switched together with the bar inside it. Loading means neither ready nor failed,
    // so a failure takes the spinner away and puts the error mark in its place.
    m_spinner->parentWidget()->setVisible(!m_player->isReady() && !m_player->hasFailed());
    m_error->setVisible(m_player->hasFailed());
}

// The tap tracker sees each event first, but the event still goes on to QWidget, so painting,
// layout and the double click handler work as usual.
bool VideoSurface::event(QEvent *event)
{
    if (m_taps.track(event, this))
        Q_EMIT tapped();
    return QWidget::event(event);
}

void VideoSurface::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The middle belongs to the right half: at a width of 400, x = 200 gives true and x = 199
    // gives false.
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleTapped(event->position().x() >= width() / 2.0);
}

// ---- VideoWidget ----

VideoWidget::VideoWidget(const QString &videoUrl, QWidget *parent)
    : QWidget(parent)
    , m_videoUrl(videoUrl)
    , m_player(makeStreamPlayer(this))
{
    setObjectName(QStringLiteral("videoWidget"));
    setFixedHeight(250);
    core::ui::setPlayerPart(this, core::ui::PlayerPart::Screen);

    auto *stack = new QStackedLayout(this);
    stack->setStackingMode(QStackedLayout::StackAll);
    m_surface = new VideoSurface(m_player, this);
    connect(m_surface, &VideoSurface::tapped, this, &VideoWidget::toggleControls);

    // The control bar along the bottom edge, over a shade that darkens downwards.
    auto *layer = new core::ui::TapRow([this] { toggleControls(); }, this);
    layer->setObjectName(QStringLiteral("tapLayer"));
    auto *layerColumn = new QVBoxLayout(layer);
    layerColumn->setContentsMargins(0, 0, 0, 0);
    m_bigPlay = whiteButton(QStringLiteral("play_arrow"), QStringLiteral("Play"), QStringLiteral("bigPlay"), layer, 50);
    connect(m_bigPlay, &QToolButton::clicked, this, &VideoWidget::togglePlayPause);
    layerColumn->addStretch(1);
    layerColumn->addWidget(m_bigPlay, 0, Qt::AlignCenter);
    layerColumn->addStretch(1);
    m_controls = new QWidget(layer);
    m_controls->setObjectName(QStringLiteral("controls"));
    core::ui::setPlayerPart(m_controls, core::ui::PlayerPart::Shade);
    auto *bar = new QVBoxLayout(m_controls);
    bar->setContentsMargins(8, 4, 8, 4);
    m_progress = progressSlider(m_controls);
    bar->addWidget(m_progress);
    auto *line = new QHBoxLayout;
    m_playPause =
        whiteButton(QStringLiteral("play_arrow"), QStringLiteral("Play"), QStringLiteral("playPause"), m_controls);
    m_mute = whiteButton(QStringLiteral("volume_up"), QStringLiteral("Mute"), QStringLiteral("mute"), m_controls);
    m_position = whiteText(QStringLiteral("position"), m_controls);
    auto *full = whiteButton(QStringLiteral("fullscreen"), QStringLiteral("Full screen"), QStringLiteral("fullScreen"),
                             m_controls);
    line->addWidget(m_playPause);
    line->addWidget(m_mute);
    line->addWidget(m_position);
    line->addStretch(1);
    line->addWidget(full);
    bar->addLayout(line);
    layerColumn->addWidget(m_controls);

    stack->addWidget(m_surface);
    stack->addWidget(layer);
    stack->setCurrentWidget(layer); // on top; with StackAll the picture stays visible under it

    connect(m_playPause, &QToolButton::clicked, this, &VideoWidget::togglePlayPause);
    connect(m_mute, &QToolButton::clicked, this, &VideoWidget::toggleMute);
    connect(full, &QToolButton::clicked, this, &VideoWidget::openFullScreen);
    // Holding the slider stops the countdown, so the bar cannot vanish during a drag; letting go
    // starts a full delay again.
    connect(m_progress, &QSlider::sliderPressed, this, [this] {
        m_isDragging = true;
        m_hideControlsTimer.stop();
    });
    // Only moves made by the user arrive here, by drag, click or key, because followPlayer()
    // blocks the slider's signals.
    connect(m_progress, &QSlider::valueChanged, this, [this](int v) { m_player->seek(v); });
    connect(m_progress, &QSlider::sliderReleased, this, [this] {
        m_isDragging = false;
        startHideControlsTimer();
    });

    m_hideControlsTimer.setSingleShot(true);
    connect(&m_hideControlsTimer, &QTimer::timeout, this, [this] {
        m_showControls = false;
        refresh();
    });
    connect(m_player, &StreamPlayer::changed, this, &VideoWidget::refresh);
    // Once the media is ready only looping is set; playback waits for a play button, unlike in
    // VideoClassFullView.
    connect(m_player, &StreamPlayer::initialized, this, [this] {
        m_player->setLooping(true);
        refresh();
    });
    m_player->open(videoUrl);
    refresh();
}

VideoWidget::~VideoWidget()
{
    m_hideControlsTimer.stop();
    // Player signals during the rest of the teardown would otherwise reach refresh() or the lambda
    // when members such as the timer are already gone.
    disconnect(m_player, nullptr, this, nullptr);
}

// Brings every control in line with the player and the flags, so whoever changes a flag calls this
// afterwards. The big play button shows only when the video is not playing and the bar, which has
// a play button too, is hidden.
void VideoWidget::refresh()
{
    const bool playing = m_player->isPlaying();
    m_controls->setVisible(m_showControls);
    m_bigPlay->setVisible(!playing && !m_showControls);
    core::ui::setIconButton(m_playPause, playing ? QStringLiteral("pause") : QStringLiteral("play_arrow"),
                            core::ui::colour(core::ui::Colour::OnDark),
                            playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    core::ui::setIconButton(m_mute, m_isMuted ? QStringLiteral("volume_off") : QStringLiteral("volume_up"),
                            core::ui::colour(core::ui::Colour::OnDark),
                            m_isMuted ? QStringLiteral("Unmute") : QStringLiteral("Mute"));
    m_position->setText(formatDuration(m_player->position()));
    followPlayer(m_progress, m_player);
}

void VideoWidget::toggleControls()
{
    m_showControls = !m_showControls;
    if (m_showControls)
        startHideControlsTimer();
    refresh();
}

// Every call begins the delay anew: with the controls shown at 0 s and the slider released at 2 s,
// a delay of 3 s ends at 5 s. While the video is paused or the slider is held, no countdown
// starts.
void VideoWidget::startHideControlsTimer()
{
    m_hideControlsTimer.stop();
    if (m_showControls && !m_isDragging && m_player->isPlaying())
        m_hideControlsTimer.start(core::Durations::ms(kControlsHideDelay));
}

void VideoWidget::togglePlayPause()
{
    if (m_player->isPlaying()) {
        m_player->pause();
    } else {
        // play() goes first because startHideControlsTimer() asks the player whether it is
        // playing.
        m_player->play();
        startHideControlsTimer();
    }
    refresh();
}

void VideoWidget::toggleMute()
{
    m_isMuted = !m_isMuted;
    m_player->setVolume(m_isMuted ? 0.0 : 1.0);
    refresh();
}

void VideoWidget::openFullScreen()
{
    // Pausing first keeps the two players from sounding together. The new page receives only the
    // address, so it has its own position and mute state, and nothing here resumes the inline
    // video afterwards.
    m_player->pause();
    refresh();
    if (auto *nav = core::Navigator::of(this))
        nav->push(new VideoClassFullView(m_videoUrl));
}

// ---- VideoClassFullView ----

VideoClassFullView::VideoClassFullView(const QString &videoUrl, QWidget *parent)
    : QWidget(parent)
    , m_player(makeStreamPlayer(this))
{
    setObjectName(QStringLiteral("VideoClassFullView"));
    core::ui::setPlayerPart(this, core::ui::PlayerPart::Screen);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *box = new QWidget(this);
    auto *stack = new QStackedLayout(box);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto *surface = new VideoSurface(m_player, box);
    // This brings the overlay back: while it is shown it lies on top of the surface and takes the
    // taps itself.
    connect(surface, &VideoSurface::tapped, this, [this] {
        m_showControls = !m_showControls;
        refresh();
    });

    // A tap on the shade (not on a button) hides the overlay again.
    m_overlay = new core::ui::TapRow(
        [this] {
            m_showControls = false;
            refresh();
        },
        box);
    m_overlay->setObjectName(QStringLiteral("overlay"));
    core::ui::setPlayerPart(m_overlay, core::ui::PlayerPart::Dim);
    auto *layer = new QVBoxLayout(m_overlay);
    layer->setContentsMargins(12, 12, 12, 12);
    auto *top = new QHBoxLayout;
    auto *back = whiteButton(QStringLiteral("arrow_back"), QStringLiteral("Back"), QStringLiteral("back"), m_overlay);
    m_mute = whiteButton(QStringLiteral("volume_up"), QStringLiteral("Mute"), QStringLiteral("mute"), m_overlay);
    top->addWidget(back);
    top->addStretch(1);
    top->addWidget(m_mute);
    layer->addLayout(top);
    layer->addStretch(1);
    auto *middle = new QHBoxLayout;
    auto *backward = whiteButton(QStringLiteral("replay_10"), QStringLiteral("Back 10 seconds"),
                                 QStringLiteral("seekBackward"), m_overlay, 40);
    m_playPause =
        whiteButton(QStringLiteral("pause"), QStringLiteral("Pause"), QStringLiteral("playPause"), m_overlay, 50);
    auto *forward = whiteButton(QStringLiteral("forward_10"), QStringLiteral("Forward 10 seconds"),
                                QStringLiteral("seekForward"), m_overlay, 40);
    middle->addStretch(1);
    middle->addWidget(backward);
    middle->addSpacing(24);
    middle->addWidget(m_playPause);
    middle->addSpacing(24);
    middle->addWidget(forward);
    middle->addStretch(1);
    layer->addLayout(middle);
    layer->addStretch(1);
    m_progress = progressSlider(m_overlay);
    layer->addWidget(m_progress);
    auto *times = new QHBoxLayout;
    m_position = whiteText(QStringLiteral("position"), m_overlay);
    m_duration = whiteText(QStringLiteral("duration"), m_overlay);
    times->addWidget(m_position);
    times->addStretch(1);
    times->addWidget(m_duration);
    layer->addLayout(times);

    stack->addWidget(surface);
    stack->addWidget(m_overlay);
    stack->setCurrentWidget(m_overlay);
    // Stretch factors 9 and 1 give the video about nine tenths of the height: roughly 720 of 800
    // pixels, with the rest left empty below.
    column->addWidget(box, 9);
    column->addStretch(1);

    connect(back, &QToolButton::clicked, this, [this] {
        if (auto *nav = core::Navigator::of(this))
            nav->close(this);
    });
    connect(m_mute, &QToolButton::clicked, this, &VideoClassFullView::toggleMute);
    connect(backward, &QToolButton::clicked, this, &VideoClassFullView::seekBackward);
    connect(forward, &QToolButton::clicked, this, &VideoClassFullView::seekForward);
    connect(m_playPause, &QToolButton::clicked, this, &VideoClassFullView::togglePlayPause);
    connect(m_progress, &QSlider::valueChanged, this, [this](int v) { m_player->seek(v); });
    connect(m_player, &StreamPlayer::changed, this, &VideoClassFullView::refresh);
    connect(m_player, &StreamPlayer::initialized, this, [this] {
        // The flag is set before play(), so a changed signal sent during that call already finds
        // the pause icon due.
        m_isPlaying = true;
        m_player->setLooping(true);
        m_player->play();
        refresh();
    });
    m_player->open(videoUrl);
    refresh();
}

VideoClassFullView::~VideoClassFullView()
{
    // As in VideoWidget, no player signal may run refresh() while this page is being destroyed.
    disconnect(m_player, nullptr, this, nullptr);
}

// The play button follows m_isPlaying, which records what was last asked for, and not the player's
// isPlaying(). Its size of 50 is passed again to match the one it was made with.
void VideoClassFullView::refresh()
{
    m_overlay->setVisible(m_showControls);
    core::ui::setIconButton(m_playPause, m_isPlaying ? QStringLiteral("pause") : QStringLiteral("play_arrow"),
                            core::ui::colour(core::ui::Colour::OnDark),
                            m_isPlaying ? QStringLiteral("Pause") : QStringLiteral("Play"), 50);
    core::ui::setIconButton(m_mute, m_isMuted ? QStringLiteral("volume_off") : QStringLiteral("volume_up"),
                            core::ui::colour(core::ui::Colour::OnDark),
                            m_isMuted ? QStringLiteral("Unmute") : QStringLiteral("Mute"));
    m_position->setText(formatDuration(m_player->position()));
    m_duration->setText(formatDuration(m_player->duration()));
    followPlayer(m_progress, m_player);
}

void VideoClassFullView::togglePlayPause()
{
    m_isPlaying = !m_isPlaying;
    if (m_isPlaying)
        m_player->play();
    else
        m_player->pause();
    refresh();
}

// Steps by kSeekStep: from 25000 the target is 15000. Both seek methods leave the ends of the
// video to StreamPlayer::seek(), and the slider and times follow with the player's next changed
// signal.
void VideoClassFullView::seekBackward()
{
    m_player->seek(m_player->position() - kSeekStep);
}
void VideoClassFullView::seekForward()
{
    m_player->seek(m_player->position() + kSeekStep);
}

// The flag belongs to this page alone: it starts unmuted whatever the inline video was set to, and
// unmuting goes to full volume.
void VideoClassFullView::toggleMute()
{
    m_isMuted = !m_isMuted;
    m_player->setVolume(m_isMuted ? 0.0 : 1.0);
    refresh();
}

} // namespace help
