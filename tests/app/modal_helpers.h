#pragma once
// Helpers for tests that answer modal windows: a nested loop runs while they are shown, so the
// answer comes from a timer.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace karvotether::test {

// Calls f with the first modal widget that appears (polled every 5 ms, for at most 5 s).
inline void whenModal(std::function<void(QWidget*)> f) {
    auto* timer = new QTimer;
    auto* tries = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, f]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 1000)
            return;
        timer->stop();
        timer->deleteLater();
        delete tries;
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
