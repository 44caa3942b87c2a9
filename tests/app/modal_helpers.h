#pragma once
// Helpers for tests that answer modal windows: a nested loop runs while they are shown, so the
// answer comes from a timer. A watcher that is still waiting when its test ends is dropped, so
// that it never answers (with the references of a finished test) a window of the next one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace karvotether::test {

// Owns the watchers that are still waiting.
inline QObject& modalWatchers() {
    static QObject owner;
    return owner;
}

inline void cancelModalWatchers() {
    for (QTimer* timer : modalWatchers().findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        delete timer;
}

struct CancelModalWatchersAtTestEnd : testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { cancelModalWatchers(); }
};
inline const bool kModalWatchersCancelled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CancelModalWatchersAtTestEnd);
    return true;
}();

// Calls f with the first modal widget that appears (polled every 5 ms, for at most 5 s).
inline void whenModal(std::function<void(QWidget*)> f) {
    auto* timer = new QTimer(&modalWatchers());
    QObject::connect(timer, &QTimer::timeout, [timer, f, tries = 0]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++tries < 1000)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            f(modal);
    });
    timer->start(5);
}

// Calls f with each modal message box as it appears (texts collected by the caller), then
// presses its Ok or first button; keeps answering `count` boxes.
inline void answerMessageBoxes(int count, std::function<void(QMessageBox*)> f) {
    if (count <= 0)
        return;
    whenModal([count, f](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return;
        f(box);
        answerMessageBoxes(count - 1, f);
        QAbstractButton* b = box->button(QMessageBox::Ok);
        if (!b && !box->buttons().isEmpty())
            b = box->buttons().first();
        if (b)
            b->click();
    });
}

}  // namespace karvotether::test
