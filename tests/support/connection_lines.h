// The lines the program writes to its connection log category while the object lives, as it
// writes them (the library's and the adapter's threads write some). One at a time.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstring>

namespace krv::test {

class ConnectionLines {
public:
    ConnectionLines() {
        {
            QMutexLocker lock(&state().mutex);
            state().lines.clear();
        }
        state().previous = qInstallMessageHandler(&ConnectionLines::keep);
    }
    ~ConnectionLines() { qInstallMessageHandler(state().previous); }
    ConnectionLines(const ConnectionLines&) = delete;
    ConnectionLines& operator=(const ConnectionLines&) = delete;

    QStringList now() const {
        QMutexLocker lock(&state().mutex);
        return state().lines;
    }
    // Whether a line holds `piece`.
    bool has(const QString& piece) const {
        for (const QString& line : now()) {
            if (line.contains(piece))
                return true;
        }
        return false;
    }

private:
    struct State {
        QMutex mutex;  // guards `lines`
        QStringList lines;
        QtMessageHandler previous = nullptr;
    };
    static State& state() {
        static State s;
        return s;
    }
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (context.category != nullptr &&
            std::strcmp(context.category, "karvotether.connection") == 0) {
            QMutexLocker lock(&state().mutex);
            state().lines.append(text);
        }
        if (state().previous != nullptr)
            state().previous(type, context, text);
    }
};

}  // namespace krv::test
