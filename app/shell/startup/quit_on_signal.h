// Ends the program when the process receives SIGINT or SIGTERM (a desktop session ending, a
// service or script stopping it) as the user's Quit does: the first signal runs the given quit
// sequence (the camera session closed, the library finished, the window states stored); a second
// one, or one that comes when there is no sequence, ends the event loop at once.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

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
    void onSignal();

    QSocketNotifier* notifier_ = nullptr;
    std::function<bool()> sequence_;
    bool sequenceStarted_ = false;
};

}  // namespace karvotether
