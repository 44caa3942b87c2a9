// The camera's settings file: read out with 0x9421, written back with 0x9422, named with
// 0x9423. The data is an opaque block of up to 16 MiB that the library never writes past the
// caller's buffer, and never reads past the caller's record or buffer when sending.
#include <cstring>

#include "api/byte_reader.h"
#include "api/command_io.h"
#include "api/setting_parsers.h"
#include "core/debug_log.h"
#include "core/errors.h"
#include "core/frame.h"

using namespace krv::api;
using krv::core::fail;

namespace {

constexpr uint32_t kReadBlock = 0x1000000 + 24;  // 16 MiB and the data head
constexpr uint32_t kNameField = sizeof(KRV_STRUCT_SETUPFILES_SETTING_NAME);
constexpr uint32_t kMaxNameCharacters = 127;
// The most data one block of 32-bit length can carry after its item head and data length.
constexpr uint32_t kMaxSendData = 0xFFFFFFFFu - kItemHeadSize - 4;

// The record's data pointer, stored unaligned in 64 bits.
template <typename Record>
uint8_t* dataPointer(const Record* record) {
    uint8_t* p = nullptr;
    std::memcpy(&p, reinterpret_cast<const uint8_t*>(record) + offsetof(Record, data), sizeof p);
    return p;
}

// Reads the settings data of `tag` (0x9421). On success `out` points into `in`.
bool readSettingsData(uint32_t tag, Block& in, SettingsData* out, const char* device_uuid) {
    in = Block(kReadBlock);
    if (!in)
        return false;
    Exchange ex = exchangeIn(Operation(0x9421, {tag}), in, device_uuid);
    krv::core::clearCallError();  // the transport's codes stay in the last error
    if (!ex.sent || !ex.ok)
        return false;
    if (ex.received >= in.size()) {
        krv::core::setError(KRV_ERR_MALFORMED_REPLY);  // cut by the transport
        return false;
    }
    switch (parseSettingsDataReply(in.data(), ex.received, out)) {
        case SettingsDataRead::Ok:
            return true;
        case SettingsDataRead::LengthTooLarge:
            Krv_lib_dbg_Printf("ERROR settings data longer than its item \r\n");
            krv::core::setError(KRV_ERR_MALFORMED_REPLY);
            return false;
        case SettingsDataRead::Refused:
            break;
    }
    return false;
}

enum class Sent { Ok, Failed, NoMemory };

// Sends {tag, length, the first length - valueLength bytes of `head`, valueLength bytes of
// `value`} with 0x9423 for the name and 0x9422 for the data (parameter 1 `param`); the
// dispatcher's result.
Sent sendItem(uint32_t param, uint32_t tag, uint32_t length, const uint8_t* head,
              const uint8_t* value, uint32_t valueLength, const char* device_uuid) {
    Block block(uint64_t(kItemHeadSize) + length);
    if (!block)
        return Sent::NoMemory;
    putU32(block.data(), tag);
    putU32(block.data() + 4, length);
    uint8_t* at = block.data() + kItemHeadSize;
    if (head != nullptr) {
        std::memcpy(at, head, length - valueLength);
        at += length - valueLength;
    }
    if (valueLength != 0)
        std::memcpy(at, value, valueLength);
    const uint16_t op = param == kSettingsNameTag ? 0x9423 : 0x9422;
    Exchange ex =
        exchangeOut(Operation(op, {param}), block.data(), uint32_t(block.size()), device_uuid);
    krv::core::clearCallError();
    return ex.sent && ex.r1() ? Sent::Ok : Sent::Failed;
}

// The data item {tag, n + 4, u32 n, n bytes from `data`}.
Sent sendData(uint32_t tag, uint32_t dataLength, const uint8_t* data, const char* device_uuid) {
    uint8_t lengthWord[4];
    putU32(lengthWord, dataLength);
    return sendItem(kSettingsDataTag, tag, dataLength + 4, lengthWord, data, dataLength,
                    device_uuid);
}

template <typename Body>
uint8_t logged(const char* name, int* err, Body&& body) {
    return krv::core::exportFrame(
        name, err,
        [&] {
            Krv_lib_dbg_Printf("Enter %s \r\n", name);
            const bool ok = body();
            Krv_lib_dbg_Printf(ok ? "Exit %s \r\n" : "ERROR 1 %s \r\n", name);
            return ok;
        },
        krv::core::FrameLog::None);
}

}  // namespace

extern "C" {

KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Get_Info(
    KRV_STRUCT_SETUPFILES_SETTING_INFO* info, int tag, const char* device_uuid, int* err) {
    return logged("KRV_func_api_SetupFilesConfigSetting_Get_Info", err, [&] {
        if (info == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        Block in;
        SettingsData data;
        if (!readSettingsData(uint32_t(tag), in, &data, device_uuid))
            return false;
        if (data.tag == 0)
            return true;  // an empty reply
        info->data_tag = data.tag;
        info->data_item_length = data.length;
        if (data.length == 0)
            return true;
        info->data_length = data.dataLength;
        // Only a buffer that holds the data takes it; otherwise the caller learns the size.
        copySettingsData(data, dataPointer(info), info->buffer_size);
        return true;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Get_Data(
    KRV_STRUCT_SETUPFILES_SETTING_DATA* record, const char* device_uuid, int* err) {
    return logged("KRV_func_api_SetupFilesConfigSetting_Get_Data", err, [&] {
        if (record == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        uint8_t* buffer = dataPointer(record);
        const uint32_t size = record->buffer_size;
        if (buffer == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        Block in;
        SettingsData data;
        if (!readSettingsData(kSettingsDataTag, in, &data, device_uuid))
            return false;
        if (data.dataLength > size) {
            Krv_lib_dbg_Printf("ERROR settings data of %u bytes, buffer of %u \r\n",
                               unsigned(data.dataLength), unsigned(size));
            return fail(KRV_ERR_MALFORMED_REPLY);
        }
        record->data_length = data.dataLength;
        std::memset(buffer, 0, size);
        return copySettingsData(data, buffer, size);
    });
}

KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Set_Data(
    const KRV_STRUCT_SETUPFILES_SETTING_DATA* record, const char* device_uuid, int* err) {
    return logged("KRV_func_api_SetupFilesConfigSetting_Set_Data", err, [&] {
        if (record == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        const uint8_t* buffer = dataPointer(record);
        if (record->data_length > record->buffer_size || record->data_length > kMaxSendData ||
            (buffer == nullptr && record->data_length != 0))
            return fail(KRV_ERR_BAD_ARGUMENT);
        return sendData(kSettingsDataTag, record->data_length, buffer, device_uuid) == Sent::Ok;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Set_Name(
    const KRV_STRUCT_SETUPFILES_SETTING_NAME* name, const char* device_uuid, int* err) {
    return logged("KRV_func_api_SetupFilesConfigSetting_Set_Name", err, [&] {
        if (name == nullptr || name->count > kMaxNameCharacters)
            return fail(KRV_ERR_BAD_ARGUMENT);
        const uint32_t length = 2u * name->count + 3;
        return sendItem(kSettingsNameTag, kSettingsNameTag, length,
                        reinterpret_cast<const uint8_t*>(name), nullptr, 0,
                        device_uuid) == Sent::Ok;
    });
}

KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Set_Info(
    const KRV_STRUCT_SETUPFILES_SETTING_INFO* info, int tag, const char* device_uuid, int* err) {
    return logged("KRV_func_api_SetupFilesConfigSetting_Set_Info", err, [&] {
        if (info == nullptr)
            return fail(KRV_ERR_BAD_ARGUMENT);
        Sent sent = Sent::Failed;
        if (uint32_t(tag) == kSettingsNameTag) {
            if (info->name_length > kNameField)
                return fail(KRV_ERR_BAD_ARGUMENT);
            sent = sendItem(kSettingsNameTag, info->name_tag, info->name_length,
                            reinterpret_cast<const uint8_t*>(&info->name), nullptr, 0, device_uuid);
        } else if (uint32_t(tag) == kSettingsDataTag) {
            const uint8_t* buffer = dataPointer(info);
            if (buffer == nullptr || info->data_length > info->buffer_size ||
                info->data_length > kMaxSendData ||
                uint64_t(info->data_length) + 4 != info->data_item_length)
                return fail(KRV_ERR_BAD_ARGUMENT);
            sent = sendData(info->data_tag, info->data_length, buffer, device_uuid);
        } else {
            return false;
        }
        if (sent == Sent::NoMemory)
            return fail(KRV_ERR_NO_BUFFER);
        return sent == Sent::Ok;
    });
}

}  // extern "C"
