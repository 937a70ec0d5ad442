// The video module: the help videos' engine over Qt Multimedia, loaded by the client at the first
// video page (see help/VideoEngine.h).
#include "help/VideoEngine.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>
#include <QVideoWidget>

namespace {

// Turns the player's signals into three plain events for a single listener. The events carry no
// values, so a listener that hears Changed asks position(), isPlaying() or atEnd() for the new
// state.
class MultimediaEngine final : public help::VideoEngine
{
public:
    MultimediaEngine()
    {
        m_player.setAudioOutput(&m_audio);
        QObject::connect(&m_player, &QMediaPlayer::positionChanged, &m_player, [this] { tell(Event::Changed); });
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, &m_player, [this] { tell(Event::Changed); });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this](QMediaPlayer::MediaStatus s) {
            // Loading counts as ended when it fails too: InvalidMedia is reported as Loaded, so a
            // listener waiting for the end of loading still hears it.
            const bool ended =
                s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::InvalidMedia;
            tell(ended ? Event::Loaded : Event::Changed);
        });
        // A source that cannot be played can raise both this and InvalidMedia, so Failed may
        // arrive along with a Loaded.
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player, [this] { tell(Event::Failed); });
    }
    // The player may still report while it stops: nobody hears it then.
    ~MultimediaEngine() override { m_listener = nullptr; }

    // Replaces the earlier listener; an empty function silences the engine.
    void setListener(std::function<void(Event)> listener) override { m_listener = std::move(listener); }
    void open(const QUrl &address) override { m_player.setSource(address); }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    bool atEnd() const override { return m_player.mediaStatus() == QMediaPlayer::EndOfMedia; }
    qint64 position() const override { return m_player.position(); }
    qint64 duration() const override { return m_player.duration(); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void setPosition(qint64 ms) override { m_player.setPosition(ms); }
    void setVolume(float volume) override { m_audio.setVolume(volume); }
    float volume() const override { return m_audio.volume(); }
    // Qt counts plays, not repeats, so 1 means play once and stop.
    void setLooping(bool looping) override { m_player.setLoops(looping ? QMediaPlayer::Infinite : 1); }
    QWidget *createView(QWidget *parent) override
    {
        // The view belongs to the given parent, not to the engine. The player draws into one
        // output, so a later call moves the picture to the newer view.
        auto *view = new QVideoWidget(parent);
        view->setAspectRatioMode(Qt::KeepAspectRatio);
        m_player.setVideoOutput(view);
        return view;
    }

private:
    void tell(Event e)
    {
        // Calling an empty std::function would throw, and there is none before setListener() and
        // during destruction.
        if (m_listener)
            m_listener(e);
    }

    std::function<void(Event)> m_listener;
    // The audio output outlives the player that plays into it.
    QAudioOutput m_audio;
    QMediaPlayer m_player;
};

class VideoModule final : public QObject, public help::VideoEngineFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VORNA_VIDEO_ENGINE_IID)
    Q_INTERFACES(help::VideoEngineFactory)

public:
    // Each call makes a separate engine, which the caller owns.
    std::unique_ptr<help::VideoEngine> create() override { return std::make_unique<MultimediaEngine>(); }
};

} // namespace

#include "VideoModule.moc"
