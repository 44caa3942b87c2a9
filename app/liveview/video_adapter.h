// VideoAdapter: hands composed live-view frames to the QML video sink (type VideoAdapter). The
// camera connection's stand-in until live view is built: it knows whether the video output is
// visible (settable, so that the connection's tests can choose) and has its 33 ms timer.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QTimer>

#include <atomic>

namespace karvotether {

class VideoAdapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoAdapter)
    QML_UNCREATABLE("Uncreatable")

public:
    explicit VideoAdapter(QObject* parent = nullptr);
    ~VideoAdapter() override;

    // Stops the 33 ms timer and drops the video sink.
    void stop();
    Q_INVOKABLE bool getVideoOutVisibleStatus() const { return visible_.load(); }
    Q_INVOKABLE void setVideoOutVisibleStatus(bool visible) { visible_ = visible; }
    bool timerActive() const { return timer_.isActive(); }

private:
    QTimer timer_;
    std::atomic<bool> visible_{false};
};

}  // namespace karvotether
