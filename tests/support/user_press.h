// Presses as a user makes them: real mouse events given to the item's window at a place in it
// (the pointer moved there first, as a hand moves it), delivered to whatever lies on top there,
// never a call of the item's handler.
#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace krv::test {

// The item's centre in its window, or (-1, -1) when the item is not shown in a window.
inline QPoint centreInWindow(const QQuickItem* item) {
    if (item == nullptr || item->window() == nullptr || !item->isVisible())
        return {-1, -1};
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Moves the pointer to `at` of `window`, presses, holds for `holdMs` and releases there.
inline void pressAt(QQuickWindow* window, QPoint at, int holdMs = 0) {
    QTest::mouseMove(window, at);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    if (holdMs > 0)
        QTest::qWait(holdMs);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
}

// A press at the item's centre; false when the item is not shown.
inline bool pressItem(QQuickItem* item, int holdMs = 0) {
    const QPoint at = centreInWindow(item);
    if (at.x() < 0)
        return false;
    pressAt(item->window(), at, holdMs);
    return true;
}

}  // namespace krv::test
