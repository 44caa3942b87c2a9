// The live-view start asked again of a camera that refused it: the thread that fetches the
// camera's frames asks until a start succeeds, a frame comes or the view stops.
//
// A try holds the camera's lock while the library waits for the answer, and every command the
// user gives that camera waits for the same lock (the windows with it: their commands run on the
// GUI thread). A camera that answers at once with busy costs nothing, but one that does not
// answer at all holds the lock for the command's whole time-out, try after try. So a try
// - comes no sooner than a second after the one before, and, after a camera that did not
//   answer, no sooner than ten times as long as that try held the camera: such tries hold a
//   camera for at most a tenth of the time, and a camera that stays silent for the command's ten
//   seconds is asked again after a hundred, not after one (a command given while that try waits
//   still waits with it). A camera that answered (busy, or a refusal) is there and soon takes
//   a start: a LAN camera's start asks for its stream port thirty times over three seconds
//   while it answers busy, and is asked again no later than three seconds after, not thirty;
// - goes only while nobody holds the camera's lock, and only after its fetch thread has left the
//   camera alone for a moment, so that a command that waited for the lock when the thread let go
//   of it has taken it (the lock is not fair: a waiter woken by the unlock may be overtaken).
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>

#include <functional>
#include <optional>

namespace karvotether {

// A failed start: how long it held the camera, and whether the camera answered it.
struct StartRefusal {
    qint64 heldMs = 0;
    bool answered = false;

    // The library's error of a failed start says the camera answered, busy or with a refusal
    // (a LAN camera). Any other error, a time-out above all, counts as no answer; so does a USB
    // camera's refusal, which comes without an error, but also at once, so that its pause is
    // the least one anyway.
    static bool answeredBy(int libraryError);
};

// The cameras whose last live-view start failed, with that start's refusal; the control
// threads write it, a fetch thread that begins reads it. Any thread.
class RefusedStarts {
public:
    // A start of the camera ended; nothing for a success, which forgets the camera.
    void note(const QByteArray& uuid, std::optional<StartRefusal> refusal);
    // The camera's last start when that start failed; nothing when it did not.
    std::optional<StartRefusal> refusal(const QByteArray& uuid) const;

private:
    mutable QMutex mutex_;  // leaf; refused_
    QHash<QByteArray, StartRefusal> refused_;
};

// One camera's retry, kept by the fetch thread that serves the camera; the times are on that
// thread's clock (milliseconds).
class StartRetry {
public:
    static constexpr qint64 kPaceMs = 1000;
    static constexpr qint64 kLockShare = 10;
    static constexpr qint64 kAnsweredWithinMs = 3000;
    static constexpr qint64 kGiveWayMs = 30;

    StartRetry() = default;  // nothing to ask
    // A camera whose start failed so; the thread's clock reads `nowMs`.
    StartRetry(const StartRefusal& refusal, qint64 nowMs);

    bool pending() const { return pending_; }

    enum class Turn {
        Fetch,       // ask the camera for a frame as always
        LeaveAlone,  // a try is due: neither a try nor a frame request in this cycle
        Ask,         // a try is due, and the camera was left alone long enough
    };
    Turn turn(qint64 nowMs) const;

    // The thread's frame request of the camera let go of its lock at `nowMs`.
    void letGo(qint64 nowMs) { letGoAtMs_ = nowMs; }
    // The camera streams after all.
    void frameCame() { pending_ = false; }

    // Sends the start with `start` (the library's result, 1 success, and its error) under
    // `device` when nobody holds it (a null `device`: without a lock); when somebody does, puts
    // the try off by a pace. True when the start was sent.
    bool ask(QMutex* device, const std::function<int(int* err)>& start,
             const QElapsedTimer& clock);
    // The last try's refusal; nothing when it succeeded or none was sent.
    std::optional<StartRefusal> refusal() const;

    // The earliest next try after one that ended at `endMs` and failed so.
    static qint64 nextTryMs(qint64 endMs, const StartRefusal& refusal);

private:
    bool pending_ = false;
    qint64 dueAtMs_ = 0;
    qint64 letGoAtMs_ = -kGiveWayMs;
    StartRefusal refusal_;
};

}  // namespace karvotether
