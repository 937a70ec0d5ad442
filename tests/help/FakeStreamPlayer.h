#pragma once

#include "help/StreamPlayer.h"

#include <QStringList>
#include <QWidget>

namespace testsupport {

// A stream player without media: it loads when told (or at once with `autoReady`), plays by
// flags and moves its position only when the test seeks. Every player made is listed.
class FakeStreamPlayer : public help::StreamPlayer
{
public:
    explicit FakeStreamPlayer(QObject *parent)
        : help::StreamPlayer(parent)
    {
        made().append(this);
    }
    ~FakeStreamPlayer() override { made().removeAll(this); }

    // The players alive now, oldest first.
    static QList<FakeStreamPlayer *> &made()
    {
        static QList<FakeStreamPlayer *> players;
        return players;
    }
    // Installs the factory; `autoReady`: every video loads at once with `duration`.
    static void install(bool autoReady = false, qint64 duration = 60000)
    {
        made().clear();
        help::setStreamPlayerFactory([autoReady, duration](QObject *parent) {
            auto *p = new FakeStreamPlayer(parent);
            p->m_autoReady = autoReady;
            p->m_autoDuration = duration;
            return p;
        });
    }
    static void uninstall() { help::setStreamPlayerFactory({}); }

    void open(const QString &address) override
    {
        opened << address;
        m_ready = false;
        m_failed = false;
        m_playing = false;
        m_position = 0;
        if (m_autoReady)
            finishLoading(m_autoDuration);
    }
    // Loading ends with a playable video of `duration` ms.
    void finishLoading(qint64 duration)
    {
        m_ready = true;
        m_duration = duration;
        Q_EMIT initialized();
        Q_EMIT changed();
    }
    // Loading ends without a playable video.
    void failLoading()
    {
        m_failed = true;
        Q_EMIT initialized();
        Q_EMIT changed();
    }
    bool isReady() const override { return m_ready; }
    bool hasFailed() const override { return m_failed; }
    bool isPlaying() const override { return m_playing; }
    qint64 position() const override { return m_position; }
    qint64 duration() const override { return m_duration; }
    void play() override
    {
        if (m_position >= m_duration && m_duration > 0)
            m_position = 0;
        m_playing = true;
        ++plays;
        Q_EMIT changed();
    }
    void pause() override
    {
        m_playing = false;
        Q_EMIT changed();
    }
    void seek(qint64 ms) override
    {
        if (!m_ready)
            return;
        m_position = qBound<qint64>(0, ms, m_duration);
        Q_EMIT changed();
    }
    void setVolume(double v) override { m_volume = v; }
    double volume() const override { return m_volume; }
    void setLooping(bool l) override { looping = l; }
    QWidget *createView(QWidget *parent) override
    {
        auto *w = new QWidget(parent);
        w->setAttribute(Qt::WA_StyledBackground);
        w->setStyleSheet(QStringLiteral("background: #263238;"));
        return w;
    }

    QStringList opened;
    bool looping = false;
    int plays = 0;

private:
    bool m_autoReady = false;
    qint64 m_autoDuration = 0;
    bool m_ready = false;
    bool m_failed = false;
    bool m_playing = false;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    double m_volume = 1.0;
};

} // namespace testsupport
