#pragma once

#include <QtPlugin>
#include <functional>
#include <memory>

class QUrl;
class QWidget;

// The video module's side of the help videos' player: one network video over Qt Multimedia.
// The client loads the module at the first video page, so that Qt Multimedia and the audio and
// codec libraries it brings are not loaded at start. Header only: the module links Qt and
// nothing of the client.
namespace help {

class VideoEngine
{
public:
    enum class Event {
        Changed, // position or playing state
        Loaded,  // loading has ended (loaded, buffered or invalid media)
        Failed,  // the player reported an error
    };

    virtual ~VideoEngine() = default;
    // Told of every event from then on.
    virtual void setListener(std::function<void(Event)> listener) = 0;
    virtual void open(const QUrl &address) = 0;
    virtual bool isPlaying() const = 0;
    virtual bool atEnd() const = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setPosition(qint64 milliseconds) = 0;
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;
    virtual void setLooping(bool looping) = 0;
    // The view that draws the current picture, made for `parent`.
    virtual QWidget *createView(QWidget *parent) = 0;
};

// The module's root object offers this.
class VideoEngineFactory
{
public:
    virtual ~VideoEngineFactory() = default;
    virtual std::unique_ptr<VideoEngine> create() = 0;
};

} // namespace help

#define VORNA_VIDEO_ENGINE_IID "vorna.help.VideoEngineFactory/1.0"
Q_DECLARE_INTERFACE(help::VideoEngineFactory, VORNA_VIDEO_ENGINE_IID)
