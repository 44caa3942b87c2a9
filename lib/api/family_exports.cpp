// The family exports, generated from family_exports.inc, and the family read routines.
#include <cstring>

#include "api/family.h"
#include "api/family_table.h"
#include "krvptpif.h"

using namespace krv::api;
using namespace krv::api::families;

uint32_t Krv_lib_ptpif_KrvExt_Get_Aperture_Info(KRV_STRUCT_APERTURE_INFO* info, uint32_t mainTag,
                                                const char* device_uuid) {
    return readFamily(kAperture, mainTag, reinterpret_cast<uint8_t*>(info), device_uuid);
}

uint32_t Krv_lib_ptpif_KrvExt_Get_Strobe_Info(StrobeInfo* info, const char* device_uuid) {
    return readFamily(kStrobe, kStrobe.mainTag, reinterpret_cast<uint8_t*>(info), device_uuid);
}

#define KRV_FAMILY_CAPABILITY(name, ordinal, family, RecordType)                     \
    static_assert(sizeof(RecordType) == family.capability->recordSize, #name);       \
    KRVPTPIF_API uint8_t name(RecordType* capa, const char* device_uuid, int* err) { \
        return familyGetCapability(family, #name, capa, device_uuid, err);           \
    }
#define KRV_FAMILY_GET_INT(name, ordinal, family, readTag, itemTag)                      \
    KRVPTPIF_API uint8_t name(int* value, const char* device_uuid, int* err) {           \
        return familyGetValue(family, #name, readTag, itemTag, value, device_uuid, err); \
    }
#define KRV_FAMILY_GET_U16(name, ordinal, family, readTag, itemTag)                         \
    KRVPTPIF_API uint8_t name(unsigned short* value, const char* device_uuid, int* err) {   \
        return familyGetValueU16(family, #name, readTag, itemTag, value, device_uuid, err); \
    }
#define KRV_FAMILY_GET_RANGE(name, ordinal, family, readTag, itemTag)                            \
    KRVPTPIF_API uint8_t name(int* first, int* second, const char* device_uuid, int* err) {      \
        return familyGetRange(family, #name, readTag, itemTag, first, second, device_uuid, err); \
    }
#define KRV_FAMILY_SET_INT(name, ordinal, family, itemTag)                      \
    KRVPTPIF_API uint8_t name(int value, const char* device_uuid, int* err) {   \
        return familySetValue(family, #name, itemTag, value, device_uuid, err); \
    }
#define KRV_FAMILY_SET_RANGE(name, ordinal, family, itemTag)                              \
    KRVPTPIF_API uint8_t name(int first, int second, const char* device_uuid, int* err) { \
        return familySetRange(family, #name, itemTag, first, second, device_uuid, err);   \
    }

extern "C" {
#include "api/family_exports.inc"
}
