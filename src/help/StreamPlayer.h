#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

// The help videos' player seam: one network video with the few operations the players use. The
// real one is Qt Multimedia's, in the video module loaded at the first player; tests set a
// double, so no codec is needed to drive the screens.
namespace help {

class StreamPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts loading `address` (an http(s) address; any other address never becomes ready).
    virtual void open(const QString &address) = 0;
    // Loaded: the duration and the picture's size are known.
    virtual bool isReady() const = 0;
    // Loading ended without a playable video.
    virtual bool hasFailed() const = 0;
    virtual bool isPlaying() const = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;

    // Playing a video that stands at its end starts it again from the beginning.
    virtual void play() = 0;
    virtual void pause() = 0;
    // Limited to 0 .. duration; ignored before the video is ready.
    virtual void seek(qint64 milliseconds) = 0;
    virtual void setVolume(double volume) = 0; // 0 .. 1
    virtual double volume() const = 0;
    virtual void setLooping(bool looping) = 0;

    // The view that draws the current picture, made for `parent`.
    virtual QWidget *createView(QWidget *parent) = 0;

Q_SIGNALS:
    // Any change: position, playing, loading, failure.
    void changed();
    // Loading has ended, ready or failed.
    void initialized();
};

using StreamPlayerFactory = std::function<StreamPlayer *(QObject *parent)>;

// A new player owned by `parent`.
StreamPlayer *makeStreamPlayer(QObject *parent);
// Tests replace the factory; an empty one restores Qt Multimedia's, from the video module.
void setStreamPlayerFactory(StreamPlayerFactory factory);

} // namespace help
