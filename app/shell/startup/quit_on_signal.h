// Ends the event loop when the process receives SIGINT or SIGTERM, so that a desktop session
// ending or a script stopping the program still runs the orderly shut-down.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace karvotether {

class QuitOnSignal : public QObject {
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

private:
    void onSignal();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace karvotether
