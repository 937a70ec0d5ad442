/*
 * Plays help videos under a shared manager that remembers the active player and pauses it when
 * another takes over. Each video widget makes its own stream player, opens the address and
 * registers with the manager; the first to register starts, a later one waits until it is mostly
 * in view. Player signals, taps and timers all end in refresh(), which redraws the controls from
 * the player's current state. The full-view page owns a manager with a single player and also
 * pauses or resumes it as its box leaves or enters view. Players must be removed from the manager
 * before it is destroyed.
 */
#include "help/ReelPlayers.h"
#include "core/ui/pages/PageFrame.h"

#include "help/HelpModels.h"
#include "help/StreamPlayer.h"
#include "help/VideoPlayers.h"

#include "core/app/Durations.h"
#include "core/nav/Navigator.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace help {

// ---- ReelMultiManager ----

void ReelMultiManager::init(StreamPlayer *manager)
{
    // A null player is ignored, so the list holds no empty entry from here.
    if (!manager)
        return;
    m_managers.append(manager);
    manager->setVolume(1.0);
    // The size is read after the append, so 1 means this is the sole player and it starts at once.
    // With two players on a page the second gives 2 and stays as it is until play() is called with
    // it. An entry left behind by a player that skipped remove() would still count here.
    if (m_managers.size() == 1)
        play(manager);
}

// Without an argument this resumes the active player, and with no active player it does nothing.
void ReelMultiManager::play(StreamPlayer *manager)
{
    if (manager) {
        // The comparison keeps a repeated call for the active player from pausing it just before
        // it plays again.
        if (m_active && m_active != manager)
            m_active->pause();
        m_active = manager;
    }
    if (m_active) {
        m_active->setVolume(1.0);
        m_active->play();
    }
}

void ReelMultiManager::pause()
{
    if (m_active)
        m_active->pause();
}

// No other player takes over: after the active one is removed, play() without an argument does
// nothing until a player is named or a first one is registered.
void ReelMultiManager::remove(StreamPlayer *manager)
{
    if (m_active == manager)
        m_active = nullptr;
    if (manager)
        manager->pause();
    m_managers.removeAll(manager);
}

// ---- DataManager ----

DataManager::DataManager(StreamPlayer *reelManager, QStringList urls)
    : m_reelManager(reelManager)
    , m_urls(std::move(urls))
{}

// The index moves after the new address is opened, so the address is read at index + 1. With three
// addresses and index 1, this opens entry 2 and the index becomes 2; a further call returns at
// once because hasNext() is false.
void DataManager::skipToNextVideo()
{
    if (!hasNext() || !m_reelManager)
        return;
    m_reelManager->pause();
    // Looping, switched on for the first video by ReelMultiPlayer, ends as soon as the user steps
    // through the list.
    m_reelManager->setLooping(false);
    m_reelManager->open(m_urls.at(m_currentIndex + 1));
    ++m_currentIndex;
}

void DataManager::skipToPreviousVideo()
{
    if (!hasPrevious() || !m_reelManager)
        return;
    // Here the index moves first, so the address is read at the new index: from 2 it goes to 1 and
    // opens entry 1.
    --m_currentIndex;
    m_reelManager->pause();
    m_reelManager->setLooping(false);
    m_reelManager->open(m_urls.at(m_currentIndex));
}

// ---- ReelMultiPlayer ----

ReelMultiPlayer::ReelMultiPlayer(const QString &url, ReelMultiManager *reelMultiManager, QWidget *parent)
    : QWidget(parent)
    , m_reelMultiManager(reelMultiManager)
    , m_reelManager(makeStreamPlayer(this))
    , m_dataManager(m_reelManager, {url})
{
    setObjectName(QStringLiteral("reelPlayer"));
    core::ui::setPlayerPart(this, core::ui::PlayerPart::Screen);

    auto *stack = new QStackedLayout(this);
    // StackAll keeps both layers visible, so the picture goes on showing under the controls.
    stack->setStackingMode(QStackedLayout::StackAll);
    auto *surface = new VideoSurface(m_reelManager, this);

    // The controls: a 38 % shade holding the centre row and the bottom lines. A tap on the shade
    // hides them; a double tap seeks.
    m_controls = new core::ui::TapRow([this] { showControls(false); }, this);
    m_controls->setObjectName(QStringLiteral("reelControls"));
    core::ui::setPlayerPart(m_controls, core::ui::PlayerPart::Veil);
    auto *layer = new QVBoxLayout(m_controls);
    layer->setContentsMargins(8, 8, 8, 8);
    layer->addStretch(1);
    auto *centre = new QHBoxLayout;
    m_previous = whiteButton(QStringLiteral("skip_previous"), QStringLiteral("Previous video"),
                             QStringLiteral("previous"), m_controls, 35, false);
    m_playPause = whiteButton(QStringLiteral("pause"), QStringLiteral("Pause"), QStringLiteral("playPause"), m_controls,
                              50, false);
    m_next = whiteButton(QStringLiteral("skip_next"), QStringLiteral("Next video"), QStringLiteral("next"), m_controls,
                         35, false);
    centre->addStretch(1);
    centre->addWidget(m_previous);
    centre->addSpacing(24);
    centre->addWidget(m_playPause);
    centre->addSpacing(24);
    centre->addWidget(m_next);
    centre->addStretch(1);
    layer->addLayout(centre);
    m_seekSign = new QLabel(m_controls);
    m_seekSign->setObjectName(QStringLiteral("seekSign"));
    m_seekSign->setAlignment(Qt::AlignCenter);
    core::ui::setPlayerPart(m_seekSign, core::ui::PlayerPart::Text);
    m_seekSign->hide();
    layer->addWidget(m_seekSign);
    layer->addStretch(1);
    auto *line = new QHBoxLayout;
    m_position = new QLabel(QStringLiteral("00:00"), m_controls);
    m_position->setObjectName(QStringLiteral("position"));
    auto *slash = new QLabel(QStringLiteral(" / "), m_controls);
    m_duration = new QLabel(QStringLiteral("00:00"), m_controls);
    m_duration->setObjectName(QStringLiteral("duration"));
    for (QLabel *l : {m_position, slash, m_duration})
        core::ui::setPlayerPart(l, core::ui::PlayerPart::SmallText);
    m_fullScreenButton = whiteButton(QStringLiteral("fullscreen"), QStringLiteral("Full screen"),
                                     QStringLiteral("fullScreen"), m_controls, 20, false);
    line->addWidget(m_position);
    line->addWidget(slash);
    line->addWidget(m_duration);
    line->addStretch(1);
    line->addWidget(m_fullScreenButton);
    layer->addLayout(line);
    m_progress = progressSlider(m_controls);
    layer->addWidget(m_progress);

    stack->addWidget(surface);
    stack->addWidget(m_controls);
    // In StackAll mode the current widget is raised to the top, which puts the controls over the
    // picture.
    stack->setCurrentWidget(m_controls);

    connect(surface, &VideoSurface::tapped, this, [this] { showControls(true); });
    connect(surface, &VideoSurface::doubleTapped, this, [this](bool right) { seekBy(right ? kSeekStep : -kSeekStep); });
    connect(m_previous, &QToolButton::clicked, this, [this] {
        m_dataManager.skipToPreviousVideo();
        refresh();
    });
    connect(m_next, &QToolButton::clicked, this, [this] {
        m_dataManager.skipToNextVideo();
        refresh();
    });
    connect(m_playPause, &QToolButton::clicked, this, &ReelMultiPlayer::togglePlayPause);
    connect(m_fullScreenButton, &QToolButton::clicked, this, &ReelMultiPlayer::toggleFullScreen);
    connect(m_progress, &QSlider::valueChanged, this, [this](int v) { m_reelManager->seek(v); });
    // The timeout is ignored while the handle is held, so the countdown has to start again on
    // release, or the controls would stay up.
    connect(m_progress, &QSlider::sliderReleased, this, &ReelMultiPlayer::restartHideTimer);

    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] {
        // Checked again at the timeout, since the video may have paused or a drag begun after the
        // timer started.
        if (m_reelManager->isPlaying() && !m_progress->isSliderDown())
            showControls(false);
    });
    m_signTimer.setSingleShot(true);
    connect(&m_signTimer, &QTimer::timeout, m_seekSign, &QLabel::hide);

    connect(m_reelManager, &StreamPlayer::changed, this, &ReelMultiPlayer::refresh);
    // The player starts by itself when the video is ready, and loops.
    connect(m_reelManager, &StreamPlayer::initialized, this, [this] {
        // Several players of one page can finish loading in any order; only the active one may
        // start, so a video out of view does not begin over the one being watched.
        if (m_reelMultiManager && m_reelMultiManager->activeManager() == m_reelManager)
            m_reelMultiManager->play();
        restartHideTimer();
    });
    // The signals are connected before open(), so no report of the loading can be missed.
    // Registering comes after it, because init() may call play() straight away and the player
    // needs an address by then.
    m_reelManager->setLooping(true);
    m_reelManager->open(url);
    if (m_reelMultiManager)
        m_reelMultiManager->init(m_reelManager);

    // More than 90 % in view makes this the playing player of its manager.
    auto *watcher = new VisibilityWatcher(this);
    connect(watcher, &VisibilityWatcher::fractionChanged, this, [this](double f) {
        if (f > 0.9 && m_reelMultiManager)
            m_reelMultiManager->play(m_reelManager);
    });
    // Gives the buttons, times and slider their first state without waiting for a signal from the
    // player.
    refresh();
    restartHideTimer();
}

ReelMultiPlayer::~ReelMultiPlayer()
{
    // Disconnected first because remove() pauses the player, and the change this reports would
    // otherwise call refresh() on a widget being torn down. The player itself is a child and is
    // deleted later, by the QWidget base.
    disconnect(m_reelManager, nullptr, this, nullptr);
    if (m_reelMultiManager)
        m_reelMultiManager->remove(m_reelManager);
    // The toggle button goes away with the player, so the window is returned to its normal state
    // here.
    if (m_fullScreen && window())
        window()->showNormal();
}

// Changes to the flag go through here, so that the visible state and the hide timer follow it
// together.
void ReelMultiPlayer::showControls(bool show)
{
    m_showControls = show;
    refresh();
    restartHideTimer();
}

// Hidden controls need no timer, and a paused video gets none, so its controls stay until the user
// taps them away.
void ReelMultiPlayer::restartHideTimer()
{
    m_hideTimer.stop();
    if (m_showControls && m_reelManager->isPlaying())
        m_hideTimer.start(core::Durations::ms(kControlsHideDelay));
}

// The target is not limited here but by the player's seek(): at 4 s, a step of 10 s back asks for
// -6 s and lands on 0.
void ReelMultiPlayer::seekBy(qint64 ms)
{
    m_reelManager->seek(m_reelManager->position() + ms);
    // The text is fixed and only its direction depends on `ms`, so it has to be changed along with
    // kSeekStep.
    m_seekSign->setText(ms < 0 ? QStringLiteral("<< 10 s") : QStringLiteral("10 s >>"));
    m_seekSign->show();
    // Starting a running timer begins its time anew, so during repeated seeks the sign stays until
    // the last one has had its full time.
    m_signTimer.start(core::Durations::ms(600));
}

void ReelMultiPlayer::togglePlayPause()
{
    if (m_reelManager->isPlaying())
        m_reelManager->pause();
    else
        m_reelManager->play();
    refresh();
    restartHideTimer();
}

void ReelMultiPlayer::toggleFullScreen()
{
    m_fullScreen = !m_fullScreen;
    // The whole window is switched, not just this widget. A player that is itself the window only
    // flips its flag and emits the signal, leaving the layout to whoever listens.
    if (QWidget *w = window(); w && w != this)
        m_fullScreen ? w->showFullScreen() : w->showNormal();
    refresh();
    Q_EMIT fullScreenChanged(m_fullScreen);
}

// Runs on each change the player reports, position included, so it reads everything afresh and
// keeps no state of its own.
void ReelMultiPlayer::refresh()
{
    const bool playing = m_reelManager->isPlaying();
    m_controls->setVisible(m_showControls);
    core::ui::setIconButton(m_playPause, playing ? QStringLiteral("pause") : QStringLiteral("play_arrow"),
                            core::ui::colour(core::ui::Colour::OnDark),
                            playing ? QStringLiteral("Pause") : QStringLiteral("Play"), 50);
    // An alpha of 97 out of 255 is about 38 %. The dimmed buttons remain clickable; DataManager
    // ignores a step past either end. With the single address given by the constructor, both are
    // dim.
    const QColor dim = core::ui::withAlpha(core::ui::Colour::OnDark, 97);
    core::ui::setIconButton(m_previous, QStringLiteral("skip_previous"),
                            m_dataManager.hasPrevious() ? core::ui::colour(core::ui::Colour::OnDark) : dim,
                            QStringLiteral("Previous video"), 35);
    core::ui::setIconButton(m_next, QStringLiteral("skip_next"),
                            m_dataManager.hasNext() ? core::ui::colour(core::ui::Colour::OnDark) : dim,
                            QStringLiteral("Next video"), 35);
    const int icon = m_fullScreen ? 40 : 20;
    core::ui::setIconButton(m_fullScreenButton, QStringLiteral("fullscreen"),
                            core::ui::colour(core::ui::Colour::OnDark),
                            m_fullScreen ? QStringLiteral("Leave full screen") : QStringLiteral("Full screen"), icon);
    m_position->setText(formatDuration(m_reelManager->position()));
    m_duration->setText(formatDuration(m_reelManager->duration()));
    followPlayer(m_progress, m_reelManager);
}

// ---- VideoFullViewActivity ----

VideoFullViewActivity::VideoFullViewActivity(int index, const QString &videoUrl, const QString &thumbnailUrl,
                                             QWidget *parent)
    : QWidget(parent)
    , m_index(index)
    , m_videoUrl(videoUrl)
    , m_thumbnailUrl(thumbnailUrl)
{
    setObjectName(QStringLiteral("VideoFullViewActivity"));
    core::ui::setGround(this, core::ui::Ground::Surface);
    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    core::ui::TopBarLook look;
    look.heightShare = 0.12;
    core::ui::topBar(column, this, QStringLiteral("View"), &back, look);
    // The bar is reached through the back button it holds, and kept so that full screen can hide
    // it.
    m_header = back->parentWidget();
    back->setObjectName(QStringLiteral("back"));
    core::ui::setIconButton(back, QStringLiteral("assets/images/back.png"), core::ui::colour(core::ui::Colour::OnDark),
                            QStringLiteral("Back"));
    core::ui::onSingleTap(back, this, [this] {
        // Paused before closing, so the sound stops with the tap and does not depend on when the
        // page is deleted.
        m_reelMultiManager.pause();
        if (auto *nav = core::Navigator::of(this))
            nav->close(this);
    });

    auto *area = new QWidget(this);
    auto *areaColumn = new QVBoxLayout(area);
    areaColumn->setContentsMargins(12, 12, 12, 12);
    auto *box = new QWidget(area);
    box->setObjectName(QStringLiteral("videoBox"));
    core::ui::setOutlined(box);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(1, 1, 1, 1);
    m_player = new ReelMultiPlayer(videoUrl, &m_reelMultiManager, box);
    boxLayout->addWidget(m_player);
    areaColumn->addWidget(box, 1);
    column->addWidget(area, 1);
    connect(m_player, &ReelMultiPlayer::fullScreenChanged, this, [this](bool full) { m_header->setVisible(!full); });

    auto *watcher = new VisibilityWatcher(box);
    connect(watcher, &VisibilityWatcher::fractionChanged, this, &VideoFullViewActivity::onVisibility);
}

// C++ destroys members before the QWidget base deletes its children. Left to the base, the
// player's destructor would call remove() on a manager that no longer exists.
VideoFullViewActivity::~VideoFullViewActivity()
{
    // The player leaves its manager before the manager goes.
    delete m_player;
}

void VideoFullViewActivity::onVisibility(double fraction)
{
    // Only a box wholly out of view pauses the video; at a fraction of 0.01 it is left alone.
    if (fraction == 0) {
        m_reelMultiManager.pause();
        return;
    }
    if (m_playingIndex != m_index) {
        m_playingIndex = -1;
        return;
    }
    m_reelMultiManager.play();
}

} // namespace help
