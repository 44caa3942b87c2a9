// What a QObject class publishes to QML by name: documents bind by name, so a renamed member
// shows only as a run-time warning there.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace krv::test {

inline QStringList names(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The public methods `mo` publishes under `name`, every overload.
inline QList<QMetaMethod> publishedMethods(const QMetaObject& mo, const QByteArray& name) {
    QList<QMetaMethod> found;
    for (int i = 0; i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.name() == name && m.access() == QMetaMethod::Public)
            found.append(m);
    }
    return found;
}

// The argument counts of the overloads `mo` publishes under `name`, in ascending order.
inline QList<int> argumentCounts(const QMetaObject& mo, const QByteArray& name) {
    QList<int> counts;
    for (const QMetaMethod& m : publishedMethods(mo, name))
        counts.append(m.parameterCount());
    std::sort(counts.begin(), counts.end());
    return counts;
}

inline bool isSignal(QMetaMethod::MethodType kind) {
    return kind == QMetaMethod::Signal;
}
inline bool isInvokable(QMetaMethod::MethodType kind) {
    return kind == QMetaMethod::Method || kind == QMetaMethod::Slot;
}

// Every name of the space-separated list is published, each overload of a kind `kindOk` accepts.
inline void expectPublished(const QMetaObject& mo, const char* list,
                            bool (*kindOk)(QMetaMethod::MethodType)) {
    for (const QString& name : names(list)) {
        const auto found = publishedMethods(mo, name.toLatin1());
        EXPECT_FALSE(found.isEmpty()) << name.toStdString();
        for (const QMetaMethod& m : found)
            EXPECT_TRUE(kindOk(m.methodType())) << name.toStdString();
    }
}

}  // namespace krv::test
