/*
 * Carries the newest live-view picture from the fetch threads to the video sink. pushFrame()
 * stores bytes and pictureChanged() stores a pointer to the owner; both mark the picture as
 * changed, and slotTick() on the GUI thread makes the video frame from whichever came last.
 * frameMutex_ guards that state and is not held while signals are emitted or the sink gets its
 * frame. A Presentation follows the picture on into the window: given at the tick, synced and said
 * on the render thread.
 */
#include "liveview/video_adapter.h"

#include <QLoggingCategory>
#include <QThread>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cstring>

namespace karvotether {

namespace {
Q_LOGGING_CATEGORY(lcLiveView, "karvotether.liveview")
}

VideoAdapter::VideoAdapter(QObject* parent) : QObject(parent) {
    timer_.setInterval(33);
    connect(&timer_, &QTimer::timeout, this, &VideoAdapter::slotTick, Qt::QueuedConnection);
}

VideoAdapter::~VideoAdapter() {
    // Cuts the window's connections, which are bound to the window and not to this object. A
    // handler already running holds its own shared Presentation and touches no member of the
    // adapter.
    setVideoWindow(nullptr);
    timer_.stop();
    QMutexLocker locker(&frameMutex_);
    sink_ = nullptr;
}

QVideoSink* VideoAdapter::videoSink() const {
    QMutexLocker locker(&frameMutex_);
    return sink_.data();
}

void VideoAdapter::startTimer() {
    // A QTimer may be started and stopped only in its own thread, so a call from another one is
    // queued to it.
    if (QThread::currentThread() == timer_.thread())
        timer_.start();
    else
        QMetaObject::invokeMethod(&timer_, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void VideoAdapter::stopTimer() {
    if (QThread::currentThread() == timer_.thread())
        timer_.stop();
    else
        QMetaObject::invokeMethod(&timer_, &QTimer::stop, Qt::QueuedConnection);
}

void VideoAdapter::setVideoSink(QVideoSink* sink) {
    bool changed = false;
    {
        QMutexLocker locker(&frameMutex_);
        if (sink_ != nullptr && sink_ != sink)
            stopTimer();
        if (sink_ != sink) {
            sink_ = sink;
            changed = sink != nullptr;
        }
    }
    // Done after the mutex is released: it is not recursive, and a slot that reads videoSink()
    // would lock it again and hang.
    if (changed) {
        emit videoSinkChanged();
        startTimer();
    }
}

void VideoAdapter::setVideoWindow(QQuickWindow* window) {
    if (window_ == window)
        return;
    QObject::disconnect(synced_);
    QObject::disconnect(swapped_);
    window_ = window;
    // Each showing says it anew.
    presentation_ = std::make_shared<Presentation>();
    if (window != nullptr) {
        // Both on the render thread: a synchronisation runs while the GUI thread waits, so the
        // one after the tick that gave the picture takes it into the window's next frame.
        auto p = presentation_;
        synced_ = connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [p] {
                if (p->given.load())
                    p->synced = true;
            },
            Qt::DirectConnection);
        swapped_ = connect(
            window, &QQuickWindow::frameSwapped, window,
            [p] {
                // exchange() returns the old value, so the line is logged once per Presentation
                // however many frames follow.
                if (p->synced.load() && !p->said.exchange(true))
                    qCInfo(lcLiveView, "live view shows a camera picture");
            },
            Qt::DirectConnection);
    }
    emit videoWindowChanged();
}

bool VideoAdapter::pushFrame(const uchar* bytes, qsizetype size, int width, int height,
                             int bytesPerLine, QImage::Format format,
                             const FrameCounters& counters) {
    if (bytes == nullptr || size <= 0)
        return false;
    QMutexLocker locker(&frameMutex_);
    // Tested under the mutex: the GUI thread may be changing the sink.
    if (sink_ == nullptr)
        return false;
    // Swapping in a fresh block spares the copy of old bytes that a resize would make. `size` must
    // cover `height` rows of `bytesPerLine`, since the tick reads the buffer by those numbers.
    if (qsizetype(buffer_.size()) < size) {
        std::vector<uchar> grown(static_cast<size_t>(size));
        buffer_.swap(grown);
    }
    std::memcpy(buffer_.data(), bytes, size_t(size));
    source_ = nullptr;
    hasFrame_ = true;
    changed_ = true;
    width_ = width;
    height_ = height;
    bytesPerLine_ = bytesPerLine;
    format_ = format;
    counters_ = counters;
    return true;
}

bool VideoAdapter::pictureChanged(VideoPictureSource* source) {
    if (source == nullptr)
        return false;
    QMutexLocker locker(&frameMutex_);
    // Kept without a sink too: a sink that comes later shows the source's picture at once.
    source_ = source;
    hasFrame_ = true;
    changed_ = true;
    return sink_ != nullptr;
}

void VideoAdapter::forgetSource(VideoPictureSource* source) {
    // Waiting for the mutex also waits out a tick that is reading the source. If another source or
    // pushed bytes took its place since, their picture must stay.
    QMutexLocker locker(&frameMutex_);
    if (source_ != source)
        return;
    // The last picture the sink got stays on show; nothing is read from the source any more.
    source_ = nullptr;
    changed_ = false;
    // Without a frame to repeat, hasFrame_ turns false; otherwise the next tick would copy old
    // bytes from buffer_.
    hasFrame_ = lastFrame_.isValid();
}

void VideoAdapter::setPaintRect(double x, double y, double w, double h) {
    QMutexLocker locker(&frameMutex_);
    paintRect_ = QRectF(x, y, w, h);
}

void VideoAdapter::stop() {
    timer_.stop();
    QMutexLocker locker(&frameMutex_);
    sink_ = nullptr;
}

void VideoAdapter::setVideoOutVisibleStatus(bool status) {
    if (!status)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
    visible_ = status;
}

qsizetype VideoAdapter::bufferCapacity() const {
    QMutexLocker locker(&frameMutex_);
    return qsizetype(buffer_.size());
}

quint64 VideoAdapter::displayedFrames(const QByteArray& uuid) const {
    QMutexLocker locker(&frameMutex_);
    return displayed_.value(uuid);
}

void VideoAdapter::resetStats() {
    QMutexLocker locker(&frameMutex_);
    displayed_.clear();
    sinkFrames_ = 0;
}

void VideoAdapter::slotTick() {
    QMutexLocker locker(&frameMutex_);
    if (sink_ == nullptr || !hasFrame_)
        return;
    // The first tick that gets here emits, since emittedPaintRect_ starts empty; later ones emit
    // when the rectangle has changed.
    if (!emittedPaintRect_ || *emittedPaintRect_ != paintRect_) {
        emittedPaintRect_ = paintRect_;
        const QRectF r = paintRect_;
        // Emitted without the lock: a slot may call back into the adapter.
        locker.unlock();
        emit paintSizeChanged(r.x(), r.y(), r.width(), r.height());
        locker.relock();
        // The state may have changed while the mutex was free.
        if (sink_ == nullptr || !hasFrame_)
            return;
    }
    QVideoFrame frame = lastFrame_;
    if (changed_ || !frame.isValid()) {
        // The one copy of the picture: from its owner (or the bytes kept) into the frame.
        frame = QVideoFrame();
        auto copyIn = [&frame](const uchar* bits, int width, int height, int bytesPerLine,
                               QImage::Format imageFormat) {
            const QVideoFrameFormat format(
                QSize(width, height), QVideoFrameFormat::pixelFormatFromImageFormat(imageFormat));
            QVideoFrame made(format);
            if (bits == nullptr || !made.isValid() || !made.map(QVideoFrame::WriteOnly))
                return;
            uchar* out = made.bits(0);
            const int outLine = made.bytesPerLine(0);
            // The frame's rows may be narrower than the picture's.
            const int copy = std::min(outLine, bytesPerLine);
            const int rows = std::min(height, made.height());
            for (int row = 0; row < rows; ++row)
                std::memcpy(out + qsizetype(row) * outLine, bits + qsizetype(row) * bytesPerLine,
                            size_t(copy));
            made.unmap();
            frame = made;
        };
        FrameCounters counters;
        if (source_ != nullptr) {
            source_->readPicture([&](const QImage& picture, const FrameCounters& drawn) {
                copyIn(picture.constBits(), picture.width(), picture.height(),
                       int(picture.bytesPerLine()), picture.format());
                counters = drawn;
            });
        } else {
            copyIn(buffer_.data(), width_, height_, bytesPerLine_, format_);
            counters = counters_;
        }
        // A failed copy leaves changed_ set, so the next tick tries again; lastFrame_ and the
        // counters keep their old values.
        if (!frame.isValid())
            return;
        changed_ = false;
        lastFrame_ = frame;
        for (auto it = counters.cbegin(); it != counters.cend(); ++it) {
            // Counts ticks, not frames: a counter that goes from 12 to 15 adds one. A camera seen
            // for the first time is compared with 0.
            if (it.value() > tickCounters_.value(it.key()))
                ++displayed_[it.key()];
        }
        tickCounters_ = counters;
    }
    ++sinkFrames_;
    QVideoSink* sink = sink_.data();
    const bool cameraPicture = std::any_of(tickCounters_.cbegin(), tickCounters_.cend(),
                                           [](quint64 drawn) { return drawn > 0; });
    // Let go first, so that threads handing over pictures do not wait for the sink.
    locker.unlock();
    sink->setVideoFrame(frame);
    // Set after the sink has the picture, so that a synchronisation that sees it set can take that
    // picture over.
    if (cameraPicture)
        presentation_->given = true;
}

}  // namespace karvotether
