// LiveViewManager: multi-camera live view, published to the QML as "videoImageInfo" (type
// VideoImageInfo). This is the camera connection's stand-in until live view is built: the
// paging rule (tilesPerPage) is real; everything else keeps what it was given so that the
// connection's callers and tests can read it back. GUI thread, except isRunning and the
// recorded state, which any thread may read.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>

#include "liveview/live_view_tile.h"

namespace karvotether {

class VideoAdapter;

class LiveViewManager : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoImageInfo)
    QML_UNCREATABLE("Uncreatable")
    Q_PROPERTY(int videoImageStatus READ videoImageStatus NOTIFY videoImageStatusChanged)

public:
    enum VideoImageStatus { VIS_Stop = 0, VIS_Start, VIS_Pause };
    Q_ENUM(VideoImageStatus)

    explicit LiveViewManager(QObject* parent = nullptr);
    ~LiveViewManager() override;

    // Tiles per page of a split mode: 1 -> 2, 2 -> 4, 3 -> 6, 4 -> 9, 5 and 6 -> 12, else 1.
    static int tilesPerPage(int splitMode);

    // Ends live view completely.
    void stopAll();
    bool isRunning() const { return running_.load(); }
    // Replaces the tile list; split mode 6 or an empty list means no paging.
    void setCameraTiles(const QList<LiveViewTile>& tiles, int splitMode);
    // Keeps the old list, sets the new one with page 0 and queues a relayout.
    void requestRelayout(const QList<LiveViewTile>& tiles, int splitMode);
    // Remembers the selected camera's tile; forgets the selected paint rectangle when its camera
    // is not among the tiles.
    void setSelectedCamera(const LiveViewTile& tile);
    // The output the canvases go to; kept.
    void setVideoAdapter(VideoAdapter* adapter);
    // Paging of multi view; kept (the split mode and page the tiles show).
    void setMultiViewPort(bool paged, int splitMode, int pageIndex);
    // Started; with no tiles the view is paused (a black canvas).
    void requestStart();
    void requestStop();
    // Paused with no cameras.
    void pause();
    Q_INVOKABLE int videoImageStatus() const { return status_.load(); }

    // What the stand-in was given.
    QList<LiveViewTile> tiles() const;
    QList<LiveViewTile> previousTiles() const;
    int splitMode() const;
    bool paging() const;
    int page() const;
    LiveViewTile selectedCamera() const;
    QRect selectedRect() const;
    int relayoutRequests() const;
    VideoAdapter* videoAdapter() const;

Q_SIGNALS:
    void videoImageStatusChanged();

private:
    void setStatus(int status);

    mutable QMutex mutex_;  // leaf; guards the recorded state
    QList<LiveViewTile> tiles_;
    QList<LiveViewTile> previousTiles_;
    int splitMode_ = 6;
    bool paging_ = false;
    int page_ = 0;
    LiveViewTile selected_;
    QRect selectedRect_;
    int relayoutRequests_ = 0;
    VideoAdapter* videoAdapter_ = nullptr;
    std::atomic<bool> running_{false};
    std::atomic<int> status_{VIS_Stop};
};

}  // namespace karvotether
