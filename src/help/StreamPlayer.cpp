#include "help/StreamPlayer.h"

#include "core/platform/Platform.h"

#include <QAudioOutput>
#include <QPointer>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace help {

namespace {

// Qt Multimedia's player. The media back end is made only when a video page opens.
class MultimediaPlayer final : public StreamPlayer
{
public:
    explicit MultimediaPlayer(QObject *parent)
        : StreamPlayer(parent)
    {
        m_player.setAudioOutput(&m_audio);
        connect(&m_player, &QMediaPlayer::positionChanged, this, &StreamPlayer::changed);
        connect(&m_player, &QMediaPlayer::playbackStateChanged, this, &StreamPlayer::changed);
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
            if (!m_initialized
                && (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::InvalidMedia)) {
                m_initialized = true;
                Q_EMIT initialized();
            }
            Q_EMIT changed();
        });
        connect(&m_player, &QMediaPlayer::errorOccurred, this, [this] {
            m_failed = true;
            if (!m_initialized) {
                m_initialized = true;
                Q_EMIT initialized();
            }
            Q_EMIT changed();
        });
    }

    void open(const QString &address) override
    {
        const QUrl url(address);
        if (!core::platform::isWebAddress(url)) {
            m_failed = true;
            m_initialized = true;
            QMetaObject::invokeMethod(this, [this] { Q_EMIT initialized(); Q_EMIT changed(); }, Qt::QueuedConnection);
            return;
        }
        m_player.setSource(url);
    }
    bool isReady() const override { return m_initialized && !m_failed; }
    bool hasFailed() const override { return m_failed; }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    qint64 position() const override { return m_player.position(); }
    qint64 duration() const override { return m_player.duration(); }
    double aspectRatio() const override
    {
        const QSize size = m_view ? m_view->sizeHint() : QSize();
        return size.isValid() && size.height() > 0 ? double(size.width()) / size.height() : 16.0 / 9.0;
    }
    void play() override
    {
        if (m_player.mediaStatus() == QMediaPlayer::EndOfMedia)
            m_player.setPosition(0);
        m_player.play();
    }
    void pause() override { m_player.pause(); }
    void seek(qint64 ms) override
    {
        if (isReady())
            m_player.setPosition(qBound<qint64>(0, ms, m_player.duration()));
    }
    void setVolume(double v) override { m_audio.setVolume(float(v)); }
    double volume() const override { return m_audio.volume(); }
    void setLooping(bool looping) override { m_player.setLoops(looping ? QMediaPlayer::Infinite : 1); }
    QWidget *createView(QWidget *parent) override
    {
        auto *view = new QVideoWidget(parent);
        view->setAspectRatioMode(Qt::KeepAspectRatio);
        m_player.setVideoOutput(view);
        m_view = view;
        return view;
    }

private:
    QMediaPlayer m_player;
    QAudioOutput m_audio;
    QPointer<QVideoWidget> m_view;
    bool m_initialized = false;
    bool m_failed = false;
};

StreamPlayerFactory &factory()
{
    static StreamPlayerFactory f;
    return f;
}

int &awakeRequests()
{
    static int n = 0;
    return n;
}

} // namespace

StreamPlayer *makeStreamPlayer(QObject *parent)
{
    if (factory())
        return factory()(parent);
    return new MultimediaPlayer(parent);
}

void setStreamPlayerFactory(StreamPlayerFactory f) { factory() = std::move(f); }

void KeepAwake::enable() { ++awakeRequests(); }
void KeepAwake::disable() { awakeRequests() = qMax(0, awakeRequests() - 1); }
int KeepAwake::requests() { return awakeRequests(); }

} // namespace help
