// Finding the items of a Qt Quick window by their object names, for the tests and the
// screenshot tools that drive the application's windows.
#pragma once

#include <QJSValue>
#include <QQuickItem>
#include <QString>
#include <QVariant>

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

// The choice of an open option popup (its `objects`) whose `property` is `wanted` (a text, or
// a number compared as an int), or null.
inline QQuickItem* popupRow(QObject* popup, const char* property, const QVariant& wanted) {
    if (popup == nullptr)
        return nullptr;
    QVariant objects = popup->property("objects");
    if (objects.canConvert<QJSValue>())
        objects = objects.value<QJSValue>().toVariant();
    const bool text = wanted.typeId() == QMetaType::QString;
    for (const QVariant& v : objects.toList()) {
        auto* row = v.value<QQuickItem*>();
        if (row == nullptr)
            continue;
        const QVariant has = row->property(property);
        if (text ? has.toString() == wanted.toString() : has.toInt() == wanted.toInt())
            return row;
    }
    return nullptr;
}
// The choice whose value is `value`.
inline QQuickItem* popupRow(QObject* popup, int value) { return popupRow(popup, "value", value); }

}  // namespace krv::test
