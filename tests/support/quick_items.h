// Finding the items of a Qt Quick window by their object names, for the tests and the
// screenshot tools that drive the application's windows.
#pragma once

#include <QQuickItem>
#include <QString>

namespace krv::test {

// The item below `item` (itself included) with that object name, depth first, or null.
inline QQuickItem* findQuickItem(QQuickItem* item, const QString& name) {
    if (item == nullptr)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findQuickItem(child, name))
            return found;
    }
    return nullptr;
}

}  // namespace krv::test
