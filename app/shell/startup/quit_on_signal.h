// Ends the program when the process receives SIGINT or SIGTERM (a desktop session ending, a
// service or script stopping it) as the user's Quit does: the first signal runs the given quit
// sequence (the camera session closed, the library finished, the window states stored); one that
// comes when there is no sequence ends the event loop at once. A second signal ends the process
// at once by the signal's own default action, even while the GUI thread waits in a camera call:
// the signals are read on a thread of their own.
#pragma once

#include <QObject>

#include <functional>
#include <thread>

namespace karvotether {

class QuitOnSignal : public QObject {
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

    // Runs on the GUI thread at the first signal; returns false when it could not start the
    // sequence (the event loop then ends at once).
    void setQuitSequence(std::function<bool()> sequence) { sequence_ = std::move(sequence); }

private:
    void readSignals();
    void onSignal();

    bool watching_ = false;
    std::thread reader_;
    std::function<bool()> sequence_;
    bool sequenceStarted_ = false;
};

}  // namespace karvotether
