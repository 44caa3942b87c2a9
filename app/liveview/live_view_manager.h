// LiveViewManager: pulls live-view frames from one or several cameras, decodes them, composes
// them into one picture (the canvas) and hands it to the VideoAdapter. Published to the QML as
// "videoImageInfo" (type VideoImageInfo).
//
// Threads: one command thread works off start, stop, relayout and port requests in order; up to
// four fetch threads poll the cameras (thread k serves page positions j with j & 3 == k); short
// control threads start or stop the cameras in parallel. The property values are atomics; their
// signals reach the manager's own (GUI) thread queued.
//
// Lock order: commandQueueMutex_ -> tileListMutex_ -> controlThreadMutex_ -> a camera's device
// mutex (in a control thread); tileListMutex_ -> rectMutex_. The fetch threads hold a device
// mutex only around the library call (a frame request, or the retry of a refused start, which
// takes it only when it is free), and canvasMutex_, rectMutex_, frameInfoMutex_, statsMutex_
// and the refused starts' lock one at a time. A LAN camera's start, from a control or a fetch
// thread, is sent without its device mutex: the library holds the camera's own command lock
// around each exchange of the start, and the user's commands pass between them. The adapter's tick takes canvasMutex_ under the
// adapter's own lock, so nothing calls the adapter while it holds canvasMutex_.
// commandQueueMutex_ is released before selectionMutex_ is taken. The callers must not hold a
// camera's device mutex when they call the manager.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRect>
#include <QRectF>

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <krvptpif.h>

#include "liveview/live_view_backend.h"
#include "liveview/live_view_tile.h"
#include "liveview/start_retry.h"
#include "liveview/video_adapter.h"

namespace karvotether {

class JpegTileDecoder;

class LiveViewManager : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoImageInfo)
    QML_UNCREATABLE("Uncreatable")
    Q_PROPERTY(LiveViewStatus videoImageStatus READ videoImageStatus WRITE setVideoImageStatus
                   NOTIFY videoImageStatusChanged)
    Q_PROPERTY(LiveViewError videoImageError READ videoImageError WRITE setVideoImageError
                   NOTIFY videoImageErrorChanged)
    Q_PROPERTY(ushort posture READ posture WRITE setPosture NOTIFY postureChanged)
    Q_PROPERTY(short roll READ roll WRITE setRoll NOTIFY rollChanged)
    Q_PROPERTY(short pitch READ pitch WRITE setPitch NOTIFY pitchChanged)

public:
    enum LiveViewStatus { VIS_Unknown = -1, VIS_Stop = 0, VIS_Start, VIS_Pause, VIS_Max };
    Q_ENUM(LiveViewStatus)
    enum LiveViewError { VIE_Unknown = -1, VIE_NoError = 0, VIE_Busy, VIE_Error, VIE_Max };
    Q_ENUM(LiveViewError)
    enum LiveViewCommand { LvCmd_Start = 1, LvCmd_Stop = 2, LvCmd_Relayout = 3, LvCmd_Port = 4 };

    static constexpr uint32_t kFrameCapacity = 1048576;
    static constexpr int kCycleMs = 30;

    // The library's exports unless a backend is given (not owned; it outlives the manager).
    explicit LiveViewManager(QObject* parent = nullptr, LiveViewBackend* backend = nullptr);
    ~LiveViewManager() override;

    // --- the layout, as pure functions --------------------------------------------------------
    struct Geometry {
        int mode = 0;
        QSize canvas;
        int columns = 1, rows = 1, margin = 0, cellsPerPage = 1;
    };
    struct Cell {
        int tileIndex = 0;  // index in the tile list
        int thread = 0;     // fetch thread serving it
        QRect rect;
    };
    // Tiles per page of a split mode: 1 -> 2, 2 -> 4, 3 -> 6, 4 -> 9, 5 and 6 -> 12, else 1.
    static int tilesPerPage(int splitMode);
    static Geometry geometryFor(int cells);
    // The cells of the current page, and the geometry they were laid out in.
    static QList<Cell> planLayout(int tileCount, bool paged, int splitMode, int pageIndex,
                                  Geometry* geometry);
    // What a relayout starts and stops: a camera that went from paused to live is started and
    // not stopped; one that went from live to paused is stopped and not started.
    static void relayoutChanges(const QList<LiveViewTile>& before, const QList<LiveViewTile>& now,
                                QList<LiveViewTile>* added, QList<LiveViewTile>* removed);
    // The pause after a fetch cycle that took `elapsedMs`.
    static int cyclePauseMs(qint64 elapsedMs, bool busy);

    // --- QML --------------------------------------------------------------------------------
    LiveViewStatus videoImageStatus() const { return LiveViewStatus(status_.load()); }
    void setVideoImageStatus(LiveViewStatus status);
    LiveViewError videoImageError() const { return LiveViewError(error_.load()); }
    void setVideoImageError(LiveViewError error);
    ushort posture() const { return posture_.load(); }
    void setPosture(ushort value);
    short roll() const { return roll_.load(); }
    void setRoll(short value);
    short pitch() const { return pitch_.load(); }
    void setPitch(short value);

    // Hit tests in canvas pixels over the current page, edges included; -1 when none.
    Q_INVOKABLE int getCameraDevIndex(int x, int y) const;
    Q_INVOKABLE int getCameraListIndex(int x, int y) const;
    Q_INVOKABLE QString getCameraListUUID(int listIndex) const;

    // --- the back end -----------------------------------------------------------------------
    // Replaces the tile list; split mode 6 or an empty list means no paging.
    void setCameraTiles(const QList<LiveViewTile>& tiles, int splitMode);
    void setSelectedCamera(const LiveViewTile& tile);
    void setVideoAdapter(VideoAdapter* adapter);
    void requestStart();
    void requestStop();
    // Keeps the old list (unless a relayout is still queued: then its base stays), sets the new
    // one with page 0 and queues a relayout in place of a queued one.
    void requestRelayout(const QList<LiveViewTile>& tiles, int splitMode);
    // Queued behind the requests: a layout of the given page without starting the cameras.
    void setMultiViewPort(bool paged, int splitMode, int pageIndex);
    // Ends live view completely; every camera that may stream gets the stop. Never waits for a
    // video sink that does not come.
    void stopAll();
    // No cameras: a black 640 x 640 canvas and VIS_Pause.
    void pause();
    bool isRunning() const { return running_.load(); }
    KRV_STRUCT_LIVEVIEW_INFO copySelectedLiveViewInfo() const;
    // The pause of a control thread after its command (200 ms; tests shorten it).
    void setControlPauseMs(int ms) { controlPauseMs_ = ms; }

    // --- readable state (tests, the connection side) ------------------------------------------
    QList<LiveViewTile> tiles() const;  // with the rectangles last drawn
    QList<LiveViewTile> previousTiles() const;
    int splitMode() const;
    bool paging() const;
    int page() const;
    LiveViewTile selectedCamera() const;
    QRectF selectedPaintRect() const;
    int layoutMode() const { return layoutMode_.load(); }
    QImage canvasCopy() const;
    bool commandThreadIdle() const { return commandThreadDone_.load(); }
    // The commands waiting for the command thread, in order (LiveViewCommand codes).
    QList<int> queuedCommands() const;
    int relayoutRequests() const { return relayoutRequests_.load(); }

    // --- statistics (any thread) ------------------------------------------------------------
    struct CameraStats {
        quint64 fetched = 0;  // frames the library handed out
        quint64 busy = 0;     // busy answers (0x40004)
        quint64 errors = 0;   // other failures
        quint64 drawn = 0;    // frames decoded and painted into the canvas
        double decodeMeanUs = 0;
        double decodeP95Us = 0;
    };
    CameraStats cameraStats(const QByteArray& uuid) const;
    quint64 canvasesHandedOver() const { return canvases_.load(); }
    void resetStats();

Q_SIGNALS:
    void videoImageStatusChanged();
    void videoImageErrorChanged();
    void postureChanged();
    void rollChanged();
    void pitchChanged();
    void selctedPaintSizeChanged(bool isMultiMode, double offsetX, double offsetY, double w,
                                 double h);

private:
    struct FetchItem {
        QByteArray deviceUuid;
        std::shared_ptr<QMutex> deviceMutex;
        bool lan = false;  // its start is sent without deviceMutex held (LiveViewTile::lan)
        int x = 0, y = 0, w = 0, h = 0;
        bool paused = false;
        bool pausedDrawn = false;  // a paused tile is drawn once: it does not change
        QRect pictureRect;  // where its last picture was drawn on the canvas
        int cameraStatus = 0;
        int tetherFlags = 0;
        StartRetry retry;  // its start was refused and no frame came since
    };
    // What a frame request gave: each size is what was written (the room before the call).
    struct Fetched {
        int result = 0;  // 1 success
        int err = 0;
        uint32_t length = kFrameCapacity;
        uint32_t infoSize = sizeof(KRV_STRUCT_LIVEVIEW_INFO), postureSize = 2, rollPitchSize = 4;
        uint16_t posture = 0;
        int rollPitch = 0;
    };
    struct StatsRecord {
        std::atomic<quint64> fetched{0}, busy{0}, errors{0}, drawn{0};
        std::vector<qint64> decodeNs;  // under statsMutex_
    };

    void enqueue();  // starts the command thread when none runs
    void ensureCommandThread();  // under selectionMutex_
    void commandLoop();
    void layoutTiles(bool skipStart);
    void fetchLoop(std::vector<FetchItem> items);
    // The steps of a fetch cycle for one camera. A paused camera's cell: true when it was drawn
    // (only the first time).
    bool paintPaused(FetchItem& item, QRectF* rel);
    // Asks a camera that refused the start again when that is due; false when the camera is to
    // be left alone in this cycle.
    bool askStartAgain(FetchItem& item, const QElapsedTimer& clock);
    // The newest frame, under the camera's lock.
    Fetched fetchFrame(const FetchItem& item, KRV_STRUCT_LIVEVIEW_INFO* info, uint8_t* buffer);
    // Decodes the frame into the item's cell; true with `rel` (the picture's place relative to
    // the canvas) when it was drawn.
    bool drawFrame(FetchItem& item, JpegTileDecoder& decoder, const uint8_t* buffer,
                   uint32_t length, StatsRecord& stats, QRectF* rel);
    // The selected camera's frame information, posture, roll, pitch and picture rectangle.
    void publishSelected(const KRV_STRUCT_LIVEVIEW_INFO& info, const Fetched& f,
                         const QRectF& rel);
    void updateTileRect(const QByteArray& uuid, const QRect& rect);
    void updateSelectedPaintRect(const QRectF& rect);
    void controlCameras(const QList<LiveViewTile>& tiles, int command);
    void liveViewCtrlThread(int command, LiveViewTile tile);
    void joinFetchThreads();
    void stopFetchThreads();
    void applyCameraListChange();
    bool isSelected(const QByteArray& uuid) const;
    int hitTest(int x, int y, bool devIndex) const;
    StatsRecord& statsFor(const QByteArray& uuid);
    void emitQueued(void (LiveViewManager::*signal)());
    // Tells the adapter that the canvas changed; false without a sink. Never under canvasMutex_
    // (the adapter reads the canvas under its own lock).
    bool handOverCanvas(VideoAdapter* adapter);

    // The canvas as the adapter reads it at its tick.
    class CanvasSource : public VideoPictureSource {
    public:
        explicit CanvasSource(LiveViewManager& manager) : manager_(manager) {}
        void readPicture(const Reader& read) override;

    private:
        LiveViewManager& manager_;
    };

    LiveViewBackend* backend_;
    std::unique_ptr<LiveViewBackend> ownBackend_;

    mutable QMutex selectionMutex_;  // selectedTile_, videoAdapter_, starting the command thread
    LiveViewTile selectedTile_;
    VideoAdapter* videoAdapter_ = nullptr;

    mutable QMutex canvasMutex_;  // canvas_, drawnCounters_
    QImage canvas_;
    QHash<QByteArray, quint64> drawnCounters_;  // frames drawn per camera, for the sink
    CanvasSource canvasSource_{*this};

    mutable QMutex tileListMutex_;  // the lists, paging
    QList<LiveViewTile> tiles_;
    QList<LiveViewTile> previousTiles_;
    QList<LiveViewTile> stopTiles_;
    QList<LiveViewTile> orphanStops_;  // removed cameras of a dropped relayout
    bool paged_ = false;
    int splitMode_ = 0;
    int pageIndex_ = 0;
    bool portPaged_ = false;
    int portSplit_ = 0, portPage_ = 0;

    mutable QMutex rectMutex_;  // leaf; the rectangles last drawn, by camera
    QHash<QByteArray, QRect> tileRects_;

    mutable QMutex commandQueueMutex_;  // commandQueue_
    QList<int> commandQueue_;

    mutable QMutex frameInfoMutex_;  // frameInfo_
    KRV_STRUCT_LIVEVIEW_INFO frameInfo_{};
    uint32_t frameInfoSize_ = 0;

    mutable QMutex controlThreadMutex_;  // controlThreads_
    std::vector<std::thread> controlThreads_;

    RefusedStarts refusedStarts_;  // cameras whose last start was refused, until one succeeds

    mutable QMutex paintRectMutex_;  // leaf; selectedPaintRect_
    QRectF selectedPaintRect_;

    mutable QMutex statsMutex_;  // stats_ (the records live as long as the manager)
    QHash<QByteArray, std::shared_ptr<StatsRecord>> stats_;
    std::atomic<quint64> canvases_{0};

    std::thread commandThread_;
    std::atomic<bool> commandThreadDone_{true};
    std::array<std::thread, 4> fetchThreads_;
    std::atomic<bool> fetchStop_{false};
    std::atomic<bool> abortWait_{false};  // ends the wait for a sink
    std::atomic<bool> running_{false};
    std::atomic<int> layoutMode_{0};
    std::atomic<int> controlPauseMs_{200};
    std::atomic<int> relayoutRequests_{0};

    std::atomic<int> status_{VIS_Stop};
    std::atomic<int> error_{VIE_NoError};
    std::atomic<ushort> posture_{0};
    std::atomic<short> roll_{0};
    std::atomic<short> pitch_{0};
};

}  // namespace karvotether
