#pragma once

#include "help/StreamPlayer.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;

namespace help {

// Which of a page's players plays: the players in the order they came, and the active one.
class ReelMultiManager
{
public:
    StreamPlayer *activeManager() const { return m_active; }

    // Adds a player with its sound on; the first one becomes active and plays.
    void init(StreamPlayer *manager);
    // Makes `manager` (when given) the active player, pausing the one before; then the active
    // player plays with sound.
    void play(StreamPlayer *manager = nullptr);
    void pause();
    // Forgets a player that goes away.
    void remove(StreamPlayer *manager);

private:
    QList<QPointer<StreamPlayer>> m_managers;
    QPointer<StreamPlayer> m_active;
};

// Steps one player through a list of addresses.
class DataManager
{
public:
    DataManager(StreamPlayer *reelManager, QStringList urls);
    int currentIndex() const { return m_currentIndex; }
    bool hasPrevious() const { return m_currentIndex > 0; }
    bool hasNext() const { return m_currentIndex + 1 < m_urls.size(); }
    void skipToNextVideo();
    void skipToPreviousVideo();

private:
    QPointer<StreamPlayer> m_reelManager;
    QStringList m_urls;
    int m_currentIndex = 0;
};

// One video of a page's ReelMultiManager, with its controls: a shade, previous, play and pause,
// next, position " / " duration, the full-screen toggle and the seek bar, all hiding together
// 3 seconds after they were shown while the video plays. A tap shows or hides them; a double tap
// on the left or right half seeks 10 seconds back or forward.
//
// Object names: "reelPlayer", "reelControls", "previous", "playPause", "next", "position",
// "duration", "fullScreen", "progress", "seekSign".
class ReelMultiPlayer : public QWidget
{
    Q_OBJECT
public:
    ReelMultiPlayer(const QString &url, ReelMultiManager *reelMultiManager, QWidget *parent = nullptr);
    ~ReelMultiPlayer() override;

    const DataManager &dataManager() const { return m_dataManager; }
    bool controlsShown() const { return m_showControls; }

    void togglePlayPause();
    void toggleFullScreen();

Q_SIGNALS:
    void fullScreenChanged(bool fullScreen);

private:
    void showControls(bool show);
    void restartHideTimer();
    void seekBy(qint64 ms);
    void refresh();

    ReelMultiManager *m_reelMultiManager;
    StreamPlayer *m_reelManager;
    DataManager m_dataManager;
    QWidget *m_controls;
    QToolButton *m_previous;
    QToolButton *m_playPause;
    QToolButton *m_next;
    QToolButton *m_fullScreenButton;
    QLabel *m_position;
    QLabel *m_duration;
    QLabel *m_seekSign;
    QSlider *m_progress;
    QTimer m_hideTimer;
    QTimer m_signTimer;
    bool m_showControls = true;
    bool m_fullScreen = false;
};

// The "View" page of a most-used video: the video large in one ReelMultiPlayer.
class VideoFullViewActivity : public QWidget
{
    Q_OBJECT
public:
    VideoFullViewActivity(int index, const QString &videoUrl, const QString &thumbnailUrl, QWidget *parent = nullptr);
    ~VideoFullViewActivity() override;

    int index() const { return m_index; }
    QString videoUrl() const { return m_videoUrl; }
    QString thumbnailUrl() const { return m_thumbnailUrl; }
    ReelMultiManager &reelMultiManager() { return m_reelMultiManager; }
    ReelMultiPlayer *player() const { return m_player; }

    // What the page does with a report of how much of its video box is visible.
    void onVisibility(double fraction);

private:
    int m_index;
    QString m_videoUrl;
    QString m_thumbnailUrl;
    ReelMultiManager m_reelMultiManager;
    ReelMultiPlayer *m_player = nullptr;
    QWidget *m_header = nullptr;
    int m_playingIndex = 0;
};

} // namespace help
