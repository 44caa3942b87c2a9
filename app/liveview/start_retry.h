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
//   a start: it is asked again no later than three seconds after;
// - of a LAN camera is sent without the camera's lock held across it: while the camera answers
//   busy its start asks for the stream port thirty times over three seconds (more over a slow
//   link), and the library takes the camera's command lock only around each question, so the
//   user's commands pass in between, each after one question at most. Such a try that the
//   camera answered is asked again a second after, so that live view comes soon after the
//   camera stops answering busy; one it did not answer may have held the library's lock all
//   along (an unanswered exchange holds it for its time-out) and is paced as above;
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

// A failed start: how long it took, whether the camera answered it, and whether commands
// could pass it (it held the camera only around each of its exchanges: a LAN camera's).
struct StartRefusal {
    qint64 heldMs = 0;
    bool answered = false;
    bool commandsPassed = false;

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

    // Sends the start with `start` (the library's result, 1 success, and its error) when nobody
    // holds `device` (a null `device`: no lock), under it unless `commandsPass` (a LAN camera:
    // the lock is let go before the start is sent); when somebody holds it, puts the try off
    // by a pace. True when the start was sent.
    bool ask(QMutex* device, bool commandsPass, const std::function<int(int* err)>& start,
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
