// VideoAdapter: the hand-over point between the live-view threads and the QML VideoOutput. The
// fetch threads tell it after a cycle that drew something that the composed canvas changed
// (pictureChanged); a 33 ms timer on the GUI thread copies the newest picture straight from its
// owner into a video frame for the sink, so that a picture is copied once on its way, and only
// when it changed. Pictures given as bytes (pushFrame) are kept as a copy instead. Published as
// deviceAdapter.videoSource (type VideoAdapter).
//
// The window the sink's pictures show in (videoWindow) tells when they reach the screen: the
// first frame it presents after the sink got a picture holding a camera's frame is said once per
// showing in the log ("live view shows a camera picture"), which a look from outside the
// program (the headless demo's screenshot) waits for.
//
// Threads: pushFrame, pictureChanged, forgetSource and setPaintRect on any thread; slotTick, the
// sink, the window and the visibility on the GUI thread. The timer is started and stopped on the GUI thread
// only. Lock order: frameMutex_ -> the source's own lock (taken in readPicture, at the tick): a
// source never calls the adapter while it holds its lock.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRectF>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace karvotether {

using VideoFrameCounters = QHash<QByteArray, quint64>;

// The owner of a picture the adapter reads at its tick.
class VideoPictureSource {
public:
    using Reader = std::function<void(const QImage& picture, const VideoFrameCounters& counters)>;
    virtual ~VideoPictureSource() = default;
    // Calls `read` once with the newest picture, under the owner's lock.
    virtual void readPicture(const Reader& read) = 0;
};

class VideoAdapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoAdapter)
    QML_UNCREATABLE("Uncreatable")
    Q_PROPERTY(QVideoSink* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(QQuickWindow* videoWindow READ videoWindow WRITE setVideoWindow NOTIFY
                   videoWindowChanged)

public:
    using FrameCounters = VideoFrameCounters;

    explicit VideoAdapter(QObject* parent = nullptr);
    ~VideoAdapter() override;

    QVideoSink* videoSink() const;
    void setVideoSink(QVideoSink* sink);
    // The window that shows the sink's pictures; null while none does.
    QQuickWindow* videoWindow() const { return window_.data(); }
    void setVideoWindow(QQuickWindow* window);

    // Keeps a copy of the picture for the next tick; false without a sink or bytes. `counters`
    // holds, per camera, how many of its frames were drawn into this picture.
    bool pushFrame(const uchar* bytes, qsizetype size, int width, int height, int bytesPerLine,
                   QImage::Format format, const FrameCounters& counters = {});
    // `source` drew a new picture, read at the next tick (with a sink); false without a sink.
    // `source` must stay valid until forgetSource(source) returned.
    bool pictureChanged(VideoPictureSource* source);
    // After this returns the adapter no longer reads `source`.
    void forgetSource(VideoPictureSource* source);
    // The live picture's rectangle in fractions of the frame.
    void setPaintRect(double x, double y, double w, double h);
    // Stops the timer and drops the sink.
    void stop();

    Q_INVOKABLE void setVideoOutVisibleStatus(bool status);
    Q_INVOKABLE bool getVideoOutVisibleStatus() const { return visible_.load(); }

    // For tests and the benchmark.
    bool timerActive() const { return timer_.isActive(); }
    qsizetype bufferCapacity() const;
    quint64 sinkFrames() const { return sinkFrames_.load(); }
    // Ticks whose picture held a newer frame of the camera than the tick before.
    quint64 displayedFrames(const QByteArray& uuid) const;
    void resetStats();
    // Whether the window presented a camera picture since it was given.
    bool cameraPicturePresented() const { return presentation_->said.load(); }

public Q_SLOTS:
    void slotTick();

Q_SIGNALS:
    void videoSinkChanged();
    void videoWindowChanged();
    void paintSizeChanged(double offsetX, double offsetY, double w, double h);

private:
    // How far the window got with the first camera picture; shared with the window's
    // connections, which run on its render thread and may outlive a change of window.
    struct Presentation {
        std::atomic<bool> given{false};   // the sink holds a picture with a camera's frame
        std::atomic<bool> synced{false};  // a frame of the window took it over
        std::atomic<bool> said{false};    // and that frame was presented
    };

    void startTimer();
    void stopTimer();

    QTimer timer_;
    QPointer<QQuickWindow> window_;  // GUI thread
    std::shared_ptr<Presentation> presentation_ = std::make_shared<Presentation>();
    QMetaObject::Connection synced_, swapped_;
    mutable QMutex frameMutex_;  // everything below, and the sink during a hand-over
    QPointer<QVideoSink> sink_;
    std::atomic<bool> visible_{false};
    std::vector<uchar> buffer_;  // only grows
    VideoPictureSource* source_ = nullptr;  // read instead of buffer_ when set
    bool hasFrame_ = false;
    bool changed_ = false;    // a picture arrived since the last tick's copy
    QVideoFrame lastFrame_;   // what the last tick gave the sink, given again while unchanged
    int width_ = 0, height_ = 0, bytesPerLine_ = 0;
    QImage::Format format_ = QImage::Format_RGB32;
    QRectF paintRect_{0, 0, 1, 1};
    std::optional<QRectF> emittedPaintRect_;
    FrameCounters counters_;      // of the picture held
    FrameCounters tickCounters_;  // of the picture the last tick gave the sink
    FrameCounters displayed_;
    std::atomic<quint64> sinkFrames_{0};
};

}  // namespace karvotether
