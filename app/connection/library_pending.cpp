#include "connection/library_pending.h"

#include <dlfcn.h>

namespace karvotether::pending {

void* resolveExport(const char* exportName) {
    // krvptpif is a dependency of the program, so its exports are in the global scope.
    return ::dlsym(RTLD_DEFAULT, exportName);
}

uint8_t callReader(const char* exportName, void* record, const char* uuid) {
    auto fn = reinterpret_cast<ReaderExport>(resolveExport(exportName));
    return fn != nullptr ? fn(record, uuid, nullptr) : uint8_t(0);
}

uint8_t callTaggedReader(const char* exportName, void* record, uint32_t tag, const char* uuid) {
    auto fn = reinterpret_cast<TaggedReaderExport>(resolveExport(exportName));
    return fn != nullptr ? fn(record, tag, uuid, nullptr) : uint8_t(0);
}

}  // namespace karvotether::pending
