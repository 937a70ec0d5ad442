/*
 * Supplies the stream player that the help screens use, either from a replaceable factory or as a
 * wrapper around the video module's engine. Calls go down to the engine, and its events come back
 * through one listener that turns them into the player's two signals. A missing engine is treated
 * as a failed load, so callers need no separate case for it.
 */
#include "help/StreamPlayer.h"

#include "core/app/Modules.h"
#include "core/platform/Platform.h"
#include "help/VideoEngine.h"

#include <QUrl>

namespace help {

namespace {

// The player over the video module's engine. Without the module every video fails to load.
class MultimediaPlayer final : public StreamPlayer
{
public:
    explicit MultimediaPlayer(QObject *parent)
        : StreamPlayer(parent)
    {
        if (VideoEngineFactory *module = core::moduleAs<VideoEngineFactory>(VORNA_VIDEO_MODULE_FILE))
            m_engine = module->create();
        if (m_engine)
            m_engine->setListener([this](VideoEngine::Event e) { onEngine(e); });
    }
    // The engine is a member and outlives this body, so its listener is emptied first; a late
    // event would otherwise reach a half-destroyed player.
    ~MultimediaPlayer() override
    {
        if (m_engine)
            m_engine->setListener({});
    }

    void open(const QString &address) override
    {
        const QUrl url(address);
        if (!m_engine || !core::platform::isWebAddress(url)) {
            m_failed = true;
            m_initialized = true;
            // Queued, so the failure is reported after open() has returned, as callers expect of
            // loading. With `this` as context, the call is dropped if the player is deleted first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    Q_EMIT initialized();
                    Q_EMIT changed();
                },
                Qt::QueuedConnection);
            return;
        }
        m_engine->open(url);
    }
    bool isReady() const override { return m_initialized && !m_failed; }
    bool hasFailed() const override { return m_failed; }
    bool isPlaying() const override { return m_engine && m_engine->isPlaying(); }
    qint64 position() const override { return m_engine ? m_engine->position() : 0; }
    qint64 duration() const override { return m_engine ? m_engine->duration() : 0; }
    void play() override
    {
        if (!m_engine)
            return;
        if (m_engine->atEnd())
            m_engine->setPosition(0);
        m_engine->play();
    }
    void pause() override
    {
        if (m_engine)
            m_engine->pause();
    }
    void seek(qint64 ms) override
    {
        // isReady() also proves that there is an engine, since without one open() marks the load
        // as failed. In a video of 8000 ms, a seek to 13000 stops at 8000.
        if (isReady())
            m_engine->setPosition(qBound<qint64>(0, ms, m_engine->duration()));
    }
    void setVolume(double v) override
    {
        // Kept so that volume() has an answer when there is no engine.
        m_volume = v;
        if (m_engine)
            m_engine->setVolume(float(v));
    }
    double volume() const override { return m_engine ? m_engine->volume() : m_volume; }
    void setLooping(bool looping) override
    {
        if (m_engine)
            m_engine->setLooping(looping);
    }
    QWidget *createView(QWidget *parent) override
    {
        // Without an engine the caller still gets an empty widget to lay out.
        return m_engine ? m_engine->createView(parent) : new QWidget(parent);
    }

private:
    // The failure flag is set before the signals, so a slot that runs on initialized() already
    // sees isReady() as false. A plain Changed event does not end loading; the first event of
    // another kind does.
    void onEngine(VideoEngine::Event e)
    {
        if (e == VideoEngine::Event::Failed)
            m_failed = true;
        if (e != VideoEngine::Event::Changed && !m_initialized) {
            m_initialized = true;
            Q_EMIT initialized();
        }
        Q_EMIT changed();
    }

    std::unique_ptr<VideoEngine> m_engine;
    double m_volume = 1.0;
    bool m_initialized = false;
    bool m_failed = false;
};

// A static inside the function is built at its first use, so the factory can be set at any point
// of start-up.
StreamPlayerFactory &factory()
{
    static StreamPlayerFactory f;
    return f;
}

} // namespace

StreamPlayer *makeStreamPlayer(QObject *parent)
{
    if (factory())
        return factory()(parent);
    return new MultimediaPlayer(parent);
}

void setStreamPlayerFactory(StreamPlayerFactory f)
{
    // Applies to players made from now on; existing ones are kept as they are.
    factory() = std::move(f);
}

} // namespace help
