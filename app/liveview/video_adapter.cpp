#include "liveview/video_adapter.h"

namespace karvotether {

VideoAdapter::VideoAdapter(QObject* parent) : QObject(parent) {
    timer_.setInterval(33);
}

VideoAdapter::~VideoAdapter() = default;

void VideoAdapter::stop() {
    timer_.stop();
}

}  // namespace karvotether
