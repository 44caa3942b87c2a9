// SHA-256 of a received file and of the simulated camera's object it came from, so that a test
// compares what landed on disk with what the camera holds without loading either whole.
#pragma once

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QFile>

#include "model/object_store.h"

namespace krv::test {

inline QByteArray sha256OfFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

inline QByteArray sha256OfObject(const sim::CameraObject& o) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    constexpr uint64_t kStep = 8u << 20;
    for (uint64_t offset = 0; offset < o.size; offset += kStep) {
        const std::vector<uint8_t> part = sim::ObjectStore::content(o, offset, kStep);
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(part.data()), qsizetype(part.size())));
    }
    return hash.result();
}

}  // namespace krv::test
