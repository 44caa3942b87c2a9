/* krvptpif: control of KARVO cameras over PTP (USB) and PTP/IP (LAN).
 *
 * Every function returns plain values and fills records and buffers that the caller owns.
 * Functions that can fail return 1 on success and 0 on failure; the cause is written to the
 * optional `err` out-parameter (zeroed on entry) and kept as the process-wide last error,
 * read by Krv_func_api_Get_Error(). A camera is named by its device_uuid, the 36-character
 * lower-case uuid text the library made when the camera was connected.
 *
 * Records are packed and little-endian; wide text is UTF-16 (char16_t).
 */
#ifndef KRVPTPIF_H
#define KRVPTPIF_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#if defined(KRVPTPIF_BUILDING)
#define KRVPTPIF_API __attribute__((visibility("default")))
#else
#define KRVPTPIF_API
#endif

#ifdef __cplusplus
#define KRVPTPIF_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#define KRVPTPIF_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

/* ---------------------------------------------------------------------------------------- */
/* Error codes. The numbers never change; callers compare against them.                     */
/* Keep krv::core::errorName() in step when a code is added.                                 */
/* ---------------------------------------------------------------------------------------- */
typedef enum KrvErrorCode {
    KRV_ERR_NONE = 0,                       /* no error */
    KRV_ERR_ACCESS_REFUSED = 1,             /* LAN camera refused access or did not answer */
    KRV_ERR_NO_RESULT_POINTER = 87,         /* network configuration getter given no pointer */
    KRV_ERR_BAD_ARGUMENT = 0x10000,         /* null pointer, zero length, selector out of range */
    KRV_ERR_CB_NO_RESULT = 0x20002,         /* network callback query got no result pointer */
    KRV_ERR_CB_DUPLICATE = 0x20003,         /* the id already has a callback */
    KRV_ERR_CB_TABLE_FULL = 0x20004,        /* all 256 callback slots are used */
    KRV_ERR_CB_NOT_FOUND = 0x20005,         /* no callback registered for the event id */
    KRV_ERR_NO_DEVICE = 0x30000,            /* USB search found no matching camera */
    KRV_ERR_DEVICE_OPEN = 0x30001,          /* device object could not be created or opened */
    KRV_ERR_DEVICE_CLOSING = 0x30002,       /* device is being closed or not open */
    KRV_ERR_DEVICE_IN_USE = 0x30003,        /* another program holds the camera's USB interface */
    KRV_ERR_NO_DEVICE_OBJECT = 0x40000,     /* no device object for the device_uuid */
    KRV_ERR_FW_TRANSFER = 0x40002,          /* firmware data transfer failed */
    KRV_ERR_MALFORMED_REPLY = 0x40003,      /* reply malformed or refused */
    KRV_ERR_BUSY = 0x40004,                 /* camera busy, or no complete live-view frame */
    KRV_ERR_NO_BUFFER = 0x40006,            /* command buffer could not be allocated */
    KRV_ERR_SESSION_OPEN = 0x40007,         /* session open answered with an unexpected code */
    KRV_ERR_NO_WORKER = 0x40008,            /* command worker thread could not be created */
    KRV_ERR_TIMEOUT = 0x40009,              /* first USB time limit passed, or device removed;
                                               a LAN camera gave no answer */
    KRV_ERR_COMMAND_FAILED = 0x4000B,       /* USB command failed finally */
    KRV_ERR_SESSION_ALREADY_OPEN = 0x41000, /* a session is already open */
    KRV_ERR_SESSION_UNSUPPORTED = 0x41002,  /* the camera does not support the session open */
    KRV_ERR_FW_NOT_READY = 0x50001,     /* firmware update: no readiness or completion in time */
    KRV_ERR_FW_PATH_TOO_LONG = 0x60001, /* firmware update: path of 256 characters or more */
    KRV_ERR_FW_BAD_FILE = 0x60002,      /* firmware update: wrong extension or cannot open */
    KRV_ERR_FW_SIZE = 0x60003,          /* firmware update: size cannot be read */
    KRV_ERR_FW_READ = 0x60004,          /* firmware update: file cannot be read */
    KRV_ERR_FW_NOT_UPD = 0x60005,       /* firmware update: file does not begin with "UPD" */
    KRV_ERR_NO_MEMORY = 0x70001,        /* memory could not be allocated */
    KRV_ERR_EXCEPTION = 0xF0001,        /* an exception was caught inside an export */
    KRV_ERR_FW_REFUSED = 0xF0002,       /* firmware update result: refused or not ready */
    KRV_ERR_FW_TIMEOUT = 0xF0003,       /* firmware update result: a wait timed out */
    KRV_ERR_TLS_VERIFY_BASE = 0x100000, /* plus a TLS verification result */
    KRV_ERR_AF_FRAME = 0x100001         /* an AF-frame setting command failed */
} KrvErrorCode;

/* ---------------------------------------------------------------------------------------- */
/* Library frame and debug log                                                              */
/* ---------------------------------------------------------------------------------------- */

/* Sets the process-wide defaults. Call once before anything else. Returns 1. */
KRVPTPIF_API uint8_t KRV_func_api_Init(void);
/* Releases every camera connection (USB) or shuts the network side down (LAN). Returns 1.
 * Keeps the device records, the callback table and the log. */
KRVPTPIF_API uint8_t KRV_func_api_Finish(void);
/* The last error of any function on any thread; neither clears nor logs. */
KRVPTPIF_API uint32_t Krv_func_api_Get_Error(void);
/* Waits about `milliseconds` and returns the milliseconds that passed. */
KRVPTPIF_API uint32_t KRV_func_api_SleepCount(uint32_t milliseconds);

/* Debug log modes for KRV_func_api_DbgLog_Config. */
typedef enum DbgLogMode {
    DbgLogMode_Off = 0,
    DbgLogMode_File = 1,
    DbgLogMode_Debugger = 2
} DbgLogMode;

/* Turns the log off (mode 0, writing off) without closing or ending anything. */
KRVPTPIF_API void KRV_func_api_DbgLog_Init(void);
/* Switches the log: 0 off, 1 file, 2 debugger output (stderr). Other values turn writing off. */
KRVPTPIF_API uint8_t KRV_func_api_DbgLog_Config(uint32_t mode, int* err);
/* Adds an application line to the running log. 0 when off or when no file can be written. */
KRVPTPIF_API uint8_t KRV_func_api_Dbg_InsertString(const char* text);

/* ---------------------------------------------------------------------------------------- */
/* Event callbacks                                                                          */
/* ---------------------------------------------------------------------------------------- */

/* Called on the library thread that received the event. `cb_event_uuid` is borrowed for the
 * call only. A registered function is borrowed until it is deleted and must stay callable
 * until then; it should only queue the event. */
typedef void (*NotifyCallbackFunc)(uint32_t cb_event_type, uint32_t cb_event_param,
                                   const char* cb_event_uuid);

/* Event ids raised by the library itself. */
enum NotifyEventType {
    NotifyEvent_StoreAdded = 0x10000000,
    NotifyEvent_StoreRemoved = 0x10000001,
    NotifyEvent_StorageInfoChanged = 0x10000002,
    NotifyEvent_ObjectAdded = 0x10000040,
    NotifyEvent_ReqObjectTransfer = 0x10000043,
    NotifyEvent_PropertyChanged = 0x10010000,
    NotifyEvent_4K6KDataReady = 0x1FF10000,
    NotifyEvent_DeviceStray = 0x1FF20001,
    NotifyEvent_DeviceReset = 0x1FF20003,
    NotifyEvent_CommandTimeout = 0x0E000011,
    NotifyEvent_TransferProgress = 0x11000000,
    NotifyEvent_FirmwareUpdateProgress = 0x41000015
};

/* Registers `fn` for event id `id`. Returns 0, 0x20003 (id already registered) or 0x20004
 * (table full); sets the last error to 0 and never writes an err. */
KRVPTPIF_API uint32_t KRV_func_api_Reg_NotifyCallback(uint32_t id, NotifyCallbackFunc fn);
/* Removes the registration of `id`. Returns 0 or 0x20005 (not registered). */
KRVPTPIF_API uint32_t KRV_func_api_Delete_CallBackInfo(uint32_t id);
/* Reads the current value of a tag (operation 0x9414). A reply without data gives 1, value 0. */
KRVPTPIF_API uint8_t KRV_func_api_GetEventTag(uint32_t* value, uint32_t tag,
                                              const char* device_uuid, int* err);
/* Switches the camera's object-added event mode (operation 0x9603). */
KRVPTPIF_API uint8_t KRV_func_api_Chg_ObjctAddEvent(uint8_t mode, const char* device_uuid,
                                                    int* err);

/* ---------------------------------------------------------------------------------------- */
/* USB search, device records, connection, dispatcher, sessions                              */
/* ---------------------------------------------------------------------------------------- */

#pragma pack(push, 1)

/* One camera listed by the USB search. Lengths are in UTF-16 units, as the device reports them. */
typedef struct UsbDeviceInfo {
    uint32_t index; /* the entry's position in the table */
    char16_t manufacturer[256];
    uint32_t manufacturer_length;
    char16_t friendly_name[256];
    uint32_t friendly_name_length;
} UsbDeviceInfo;

/* The cameras of a USB search; allocated by the caller. Each device path is a NUL-terminated
 * UTF-16 text allocated with malloc: the caller owns the paths of entries 0 to count - 1 and
 * frees them with free(). */
typedef struct PnpDeviceTable {
    uint32_t count;    /* 0 to 64 */
    uint32_t reserved; /* alignment, not written */
    char16_t* device_path[64];
    UsbDeviceInfo device[64];
} PnpDeviceTable;

#pragma pack(pop)

KRVPTPIF_STATIC_ASSERT(sizeof(UsbDeviceInfo) == 1036, "UsbDeviceInfo is 1036 bytes");
KRVPTPIF_STATIC_ASSERT(offsetof(UsbDeviceInfo, manufacturer) == 4, "manufacturer offset");
KRVPTPIF_STATIC_ASSERT(offsetof(UsbDeviceInfo, manufacturer_length) == 516, "manufacturer length");
KRVPTPIF_STATIC_ASSERT(offsetof(UsbDeviceInfo, friendly_name) == 520, "friendly name offset");
KRVPTPIF_STATIC_ASSERT(offsetof(UsbDeviceInfo, friendly_name_length) == 1032, "name length");
KRVPTPIF_STATIC_ASSERT(sizeof(PnpDeviceTable) == 66824, "PnpDeviceTable is 66824 bytes");
KRVPTPIF_STATIC_ASSERT(offsetof(PnpDeviceTable, device_path) == 8, "device paths at 8");
KRVPTPIF_STATIC_ASSERT(offsetof(PnpDeviceTable, device) == 520, "devices at 520");

/* Lists the USB cameras of the search condition into `table` (USB), or starts the LAN search
 * and returns 0 (LAN; found cameras arrive through the PTP/IP callbacks). USB: 1 when every
 * matching camera was read (count may be 0 when the model filter removed all); with no device
 * at all 1 with 0x30000 in err; 0 when no device matched the ids or a name could not be read
 * (0x30000; the table then holds the entries read). */
KRVPTPIF_API uint8_t KRV_func_api_GetPnPDeviceInfo(PnpDeviceTable* table, int* err);
/* The same as KRV_func_api_GetPnPDeviceInfo. */
KRVPTPIF_API uint8_t KRV_func_api_Search_Device(PnpDeviceTable* table, int* err);
/* Sets the USB search condition: type 0 (product 0x2382) returns 1; type 1 (product 0x2374)
 * and type 2 return 0 although they are applied. `model_name` (UTF-8, or null) filters by a
 * case-sensitive part of the friendly name. Leaves the last error alone. */
KRVPTPIF_API uint8_t KRV_func_api_SetSearchCondition(uint32_t device_type, const char* model_name);
/* Searches the USB cameras with these ids and connects the first; its device_uuid goes to
 * `device_uuid` (37 bytes). */
KRVPTPIF_API uint8_t KRV_func_api_Search_and_Connect_USBID(uint32_t vendor_id, uint32_t product_id,
                                                           char* device_uuid, int* err);
/* As Search_and_Connect_USBID with the ids of device type 0 or 1; other types give 0. */
KRVPTPIF_API uint8_t KRV_func_api_Search_and_Connect_DEVICE_TYPE(uint32_t device_type,
                                                                 char* device_uuid, int* err);
/* Connects the first USB camera of type 0 without telling its device_uuid; the first two
 * arguments are not read. */
KRVPTPIF_API uint8_t KRV_func_api_Search_and_Connect(void* unused1, void* unused2, int* err);

/* Connects entry `index` of `table` (USB) or found LAN camera `index` (LAN; `table` is not
 * read) and writes its device_uuid (37 bytes). USB: a camera already connected gives its
 * existing device_uuid. LAN: `mode` is the access request (1, 2 or 3; 2 only asks for access)
 * with the passwords `value2` and `value3` (or null); err carries the access result (1 refused,
 * 0x100000 plus a TLS verification result). */
KRVPTPIF_API uint8_t KRV_func_api_SelectPnPDevice(uint32_t index, PnpDeviceTable* table,
                                                  char* device_uuid, const char* value2,
                                                  const char* value3, uint16_t mode, int* err);
/* Closes a camera and forgets its device_uuid. Returns 1. */
KRVPTPIF_API uint8_t KRV_func_api_CloseDevice(const char* device_uuid, int* err);
/* The close used by a USB command that reconnects its camera. Returns 1. */
KRVPTPIF_API uint8_t KRV_func_api_CloseDevice_SendCommand_ReConnect(const char* device_uuid,
                                                                    int* err);
/* 1 and the device_uuid (37 bytes) when the USB camera of this device path is connected. */
KRVPTPIF_API uint8_t KRV_func_api_IsConnectedUSBDevice(const char16_t* device_path,
                                                       char* device_uuid);
/* 1 and the device_uuid (37 bytes) when the LAN camera with this serial number is connected. */
KRVPTPIF_API uint8_t KRV_func_api_IsConnectedLANDevice(const char* serial, char* device_uuid);
/* Kept for callers of old; does nothing and returns 1. */
KRVPTPIF_API uint8_t KRV_func_api_SelectDevice(void);
/* Resets the USB camera. */
KRVPTPIF_API uint8_t KRV_func_api_wpd_Reset(const char* device_uuid, int* err);

/* First time limit of a USB command in milliseconds (default 2000; the second limit is 5000
 * later). Returns the value stored. */
KRVPTPIF_API uint32_t KRV_func_api_Set_SendCommand_TimeOutVal_Config(uint32_t milliseconds,
                                                                     int* err);
KRVPTPIF_API uint32_t KRV_func_api_Get_SendCommand_TimeOutVal_Config(int* err);
/* How USB commands are watched: 1 (default) and 3 reconnect a removed camera and allow a second
 * limit; 2 fails at the first limit. Other values store 1. Returns the type stored. */
KRVPTPIF_API uint32_t KRV_func_api_Set_SendCommand_RetryType_Config(uint32_t retry_type, int* err);
KRVPTPIF_API uint32_t KRV_func_api_Get_SendCommand_RetryType_Config(int* err);
/* Opens the camera's vendor session (id 0 means 0x10001) and stores the camera's session value.
 * Refusals: 0x41002 not supported, 0x41000 already open, 0x40007 other codes. */
KRVPTPIF_API uint8_t KRV_func_api_OpenSession(uint32_t session_id, uint32_t* session_value,
                                              const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_CloseSession(const char* device_uuid, int* err);
/* Reads the camera's extended device id: type 0 the whole 40-byte reply, 1 to 3 its words at 0,
 * 4 and 8, type 4 the word `index` (0 to 6) of the run at 12. A missing buffer, a size too
 * small for the answer, an unknown type or an index above 6 give 0x10000. */
KRVPTPIF_API uint8_t KRV_func_api_ExtGetDeviceID(uint16_t type, uint16_t index, void* output,
                                                 uint32_t output_size, uint32_t* length,
                                                 const char* device_uuid, int* err);

/* ---------------------------------------------------------------------------------------- */
/* Network transport (PTP/IP)                                                               */
/* ---------------------------------------------------------------------------------------- */

/* Ids of the network callbacks (cb_event_type). */
enum PtpipCallbackId {
    KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_FOUND = 1,   /* param1: PtpipDeviceInfo* */
    KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_TIMEOUT = 2, /* the search ran all its cycles */
    KRV_DEF_LIB_PTPIP_TAG_CBID_STOP_SEARCH = 3,    /* cancelled, refused or failed */
    KRV_DEF_LIB_PTPIP_TAG_CBID_DISCONNECTED = 4,   /* param2: device_uuid text */
    KRV_DEF_LIB_PTPIP_TAG_CBID_AUTHENTICATE_PW =
        5, /* param1: PtpipDeviceInfo*, param2: uint32_t* */
    KRV_DEF_LIB_PTPIP_TAG_CBID_FOUND_CONNECTED_DEVICE = 6, /* param1: PtpipDeviceInfo* */
    KRV_DEF_LIB_PTPIP_TAG_CBID_RESERVED = 7                /* known, never raised */
};

/* Called on the network thread that detected the event, one call at a time for the whole
 * library. The pointers are borrowed for the call only: copy what you keep. A registered
 * function is borrowed until it is deleted. */
typedef void (*PtpipCallbackFunc)(uint32_t cb_event_type, void* cb_event_param1,
                                  void* cb_event_param2, void* user_data);

#pragma pack(push, 1)

/* The PC name the library announces to cameras: 8-bit text of at most 255 characters. */
typedef struct PtpipPcName {
    int32_t len;    /* length of the text in bytes, without the NUL */
    char name[256]; /* NUL-terminated */
} PtpipPcName;

/* An IPv4 socket address laid out as the system's sockaddr_in (network byte order). */
typedef struct PtpipSockAddrIn {
    uint16_t family; /* AF_INET */
    uint16_t port;   /* network order */
    uint32_t addr;   /* network order */
    uint8_t zero[8];
} PtpipSockAddrIn;

/* One camera found on the LAN. The application copies the first 2384 bytes (index to
 * wireless); the rest is used inside the library. Texts are NUL-terminated and cut at their
 * width less one character; a length counts characters (wide texts: bytes of the source). */
typedef struct PtpipDeviceInfo {
    uint32_t index; /* place in the found-camera table */
    char16_t maker[256];
    uint32_t makerLength;
    char16_t model[256];
    uint32_t modelLength;
    char friendlyName[256];
    uint32_t friendlyNameLength;
    PtpipSockAddrIn cameraAddress; /* port: the PTP/IP port once the description is read */
    uint8_t secure;                /* 1: TLS on 443, TLS/DTLS everywhere else */
    char caFile[256];              /* pinned certificate file, set by SetCerFilePath */
    char ipText[256];              /* dotted camera address */
    char date[259];                /* the "DATE:" header of the description reply */
    char serial[256];
    uint32_t serialLength;
    char mac[32];
    uint32_t macLength;
    uint32_t wireless; /* 1 when the local interface is IEEE 802.11 */
    char deviceType[256];
    uint32_t deviceTypeLength;
    char key[256]; /* upper-case uuid text made at discovery */
    uint32_t keyLength;
    char descriptionPath[256];
    uint32_t descriptionPathLength;
    char additionalFunction[256];
    uint32_t additionalFunctionLength;
    PtpipSockAddrIn localAddress; /* the search socket that received the camera's answer */
} PtpipDeviceInfo;

#pragma pack(pop)

KRVPTPIF_STATIC_ASSERT(sizeof(PtpipPcName) == 260, "PtpipPcName layout");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipPcName, name) == 4, "PtpipPcName.name");
KRVPTPIF_STATIC_ASSERT(sizeof(PtpipSockAddrIn) == 16, "PtpipSockAddrIn layout");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipSockAddrIn, port) == 2, "PtpipSockAddrIn.port");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipSockAddrIn, addr) == 4, "PtpipSockAddrIn.addr");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, maker) == 4, "PtpipDeviceInfo.maker");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, makerLength) == 516,
                       "PtpipDeviceInfo.makerLength");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, model) == 520, "PtpipDeviceInfo.model");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, modelLength) == 1032,
                       "PtpipDeviceInfo.modelLength");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, friendlyName) == 1036,
                       "PtpipDeviceInfo.friendlyName");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, friendlyNameLength) == 1292,
                       "PtpipDeviceInfo.friendlyNameLength");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, cameraAddress) == 1296,
                       "PtpipDeviceInfo.cameraAddress");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, secure) == 1312, "PtpipDeviceInfo.secure");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, caFile) == 1313, "PtpipDeviceInfo.caFile");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, ipText) == 1569, "PtpipDeviceInfo.ipText");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, date) == 1825, "PtpipDeviceInfo.date");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, serial) == 2084, "PtpipDeviceInfo.serial");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, serialLength) == 2340,
                       "PtpipDeviceInfo.serialLength");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, mac) == 2344, "PtpipDeviceInfo.mac");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, macLength) == 2376, "PtpipDeviceInfo.macLength");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, wireless) == 2380, "PtpipDeviceInfo.wireless");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, deviceType) == 2384,
                       "PtpipDeviceInfo: the application copies the first 2384 bytes");
KRVPTPIF_STATIC_ASSERT(sizeof(PtpipDeviceInfo) == 3440, "PtpipDeviceInfo layout");

/* Configuration. Each takes `err` last (may be null); invalid arguments give 0 with 87 in
 * `err`. None of them changes the last error. */
/* 0 USB, 1 LAN: the transport of every later call. Returns 1. */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_Connection_Type(int32_t type, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_Connection_Type(int32_t* type, int* err);
/* Send and receive time-out of the command connection, milliseconds (default 10000). Values
 * below 1 are refused (0, `err` 87) and the stored time-out stays. */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(int32_t ms, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_SendCommand_TimeOutVal_Config(int32_t* ms, int* err);
/* Search round interval and total search time, milliseconds (defaults 10000 and 10000). */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(int32_t interval_ms,
                                                                        int32_t total_ms, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config(int32_t* interval_ms,
                                                                        int32_t* total_ms,
                                                                        int* err);
/* The PC name (default "KARVO Zareru SDK"). The stored length is always the real length of
 * the text, whatever `len` says; at most 255 bytes are taken. */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_Pc_Name(PtpipPcName name, int* err);
/* Copies the stored record when its length is not 0; else leaves `name` as it is. */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_Pc_Name(PtpipPcName* name, int* err);
/* The local IPv4 address the search binds to; null clears it. Empty, invalid or
 * 255.255.255.255 texts are refused (0, `err` 87). */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_Ip_Addr(const char* ip, int* err);
/* `ip` holds 16 bytes; receives "" when no address is set. */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_Ip_Addr(char* ip, int* err);
/* Asks the running search to stop; it ends with callback 3. Returns 1. */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_StopGetDeviceInfo(int* err);
/* Does nothing; always 0. */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_CloseDevice(int* err);

/* Certificates of secure cameras, by found-camera index. */
/* The PEM text fetched for the camera, or null (not LAN, unknown index, camera not secure,
 * nothing fetched). The text belongs to the library and stays valid until Finish. */
KRVPTPIF_API const char* KRV_func_api_ptpip_GetCertPEM(uint32_t index, int* err);
/* Names the pinned certificate file (fewer than 256 characters) the camera is verified
 * against from now on. 1 stored, 0 not. */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_SetCerFilePath(uint32_t index, const char* path, int* err);
/* Fetches the camera's certificate again, without verification. 1 when one was stored; a
 * failed fetch keeps the previous one. */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_UpdateCer(uint32_t index, int* err);

/* Network callbacks. Each clears the last error first. */
/* 0, 0x20003 (id already registered) or 0x20004 (256 registered). */
KRVPTPIF_API uint32_t KRV_func_api_ptpip_Reg_Callback(int32_t id, PtpipCallbackFunc fn,
                                                      void* user_data, int* err);
/* 0, 0x20002 (`fn` null) or 0x20005 (not registered); failures also go to `err` and the last
 * error. `user_data` may be null. */
KRVPTPIF_API uint32_t KRV_func_api_ptpip_Get_Callback(int32_t id, PtpipCallbackFunc* fn,
                                                      void** user_data, int* err);
/* 0 or 0x20005 (not registered). */
KRVPTPIF_API uint32_t KRV_func_api_ptpip_Delete_Callback(int32_t id, int* err);

/* The network part of KRV_func_api_Finish: ends every search, event and keep-alive thread
 * (waiting for each a bounded time), closes every camera's connections and clears the
 * found-camera table. Returns 1. */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Finish_Process(void);

/* ---------------------------------------------------------------------------------------- */
/* Camera function API: setting items, capability blobs, families, objects                  */
/* ---------------------------------------------------------------------------------------- */

#pragma pack(push, 1)

/* One setting item on the wire and in the family records: tag, number of value bytes, value.
 * Family records keep each item at a fixed width: 10 bytes for a 16-bit value, 12 bytes for a
 * 32-bit value or a pair of 16-bit halves. */
typedef struct KRV_STRUCT_TAG_VALUE {
    uint32_t tag;
    uint32_t length;
    uint32_t value;
} KRV_STRUCT_TAG_VALUE;
typedef struct KRV_STRUCT_TAG_VALUE_U16 {
    uint32_t tag;
    uint32_t length;
    uint16_t value;
} KRV_STRUCT_TAG_VALUE_U16;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_TAG_VALUE) == 12, "KRV_STRUCT_TAG_VALUE");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_TAG_VALUE, value) == 8, "TAG_VALUE value");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_TAG_VALUE_U16) == 10, "KRV_STRUCT_TAG_VALUE_U16");

/* Valid flag of a capability block once the library filled it. */
#define KRV_CAPA_VALID 3

/* Allowed values of a setting, 16-bit. At most 512 values are handed out. */
typedef struct KRV_STRUCT_CAPA_ENUM_LIST {
    uint16_t count;
    uint16_t values[512];
    uint8_t valid; /* KRV_CAPA_VALID once filled */
    uint8_t reserved;
} KRV_STRUCT_CAPA_ENUM_LIST;
/* Allowed values of a setting whose values are 32-bit (shutter speed, ISO, frame rates). */
typedef struct KRV_STRUCT_CAPA_ENUM_LIST32 {
    uint16_t count;
    uint16_t reserved;
    uint32_t values[512];
    uint8_t valid;
    uint8_t reserved2[3];
} KRV_STRUCT_CAPA_ENUM_LIST32;
typedef struct KRV_STRUCT_CAPA_RANGE {
    uint16_t min;
    uint16_t max;
    uint16_t step;
    uint8_t valid;
    uint8_t reserved;
} KRV_STRUCT_CAPA_RANGE;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_CAPA_ENUM_LIST) == 1028, "KRV_STRUCT_CAPA_ENUM_LIST");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_CAPA_ENUM_LIST, values) == 2, "ENUM_LIST values");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_CAPA_ENUM_LIST, valid) == 1026, "ENUM_LIST valid");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_CAPA_ENUM_LIST32) == 2056, "KRV_STRUCT_CAPA_ENUM_LIST32");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_CAPA_ENUM_LIST32, values) == 4, "ENUM_LIST32 values");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_CAPA_ENUM_LIST32, valid) == 2052, "ENUM_LIST32 valid");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_CAPA_RANGE) == 8, "KRV_STRUCT_CAPA_RANGE");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_CAPA_RANGE, step) == 4, "CAPA_RANGE step");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_CAPA_RANGE, valid) == 6, "CAPA_RANGE valid");

/* A control command: the code goes out as the first operation parameter, followed by at most
 * four of `params` (fewer when `count` is smaller). */
typedef struct KRV_STRUCT_REC_CTRL {
    uint32_t code;
    uint16_t count;
    uint16_t reserved;
    uint32_t params[513];
} KRV_STRUCT_REC_CTRL;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_REC_CTRL) == 2060, "KRV_STRUCT_REC_CTRL");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_CTRL, count) == 4, "REC_CTRL count");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_CTRL, params) == 8, "REC_CTRL params");

/* The Aperture family (main tag 0x02000040): the value (0x02000041) and its range limit
 * (0x02000042, two 16-bit halves of one 32-bit value). */
typedef struct KRV_STRUCT_APERTURE_INFO {
    KRV_STRUCT_TAG_VALUE_U16 aperture;
    uint32_t range_limit_tag;
    uint32_t range_limit_length;
    uint16_t range_limit_high;
    uint16_t range_limit_low;
} KRV_STRUCT_APERTURE_INFO;
typedef struct KRV_STRUCT_APERTURE_CAPA {
    uint16_t current;
    uint16_t range_limit_low;
    uint16_t range_limit_high;
    uint16_t zero;
    uint16_t reserved;
    KRV_STRUCT_CAPA_ENUM_LIST list; /* entry 1 of sub-tag 0x02000041 */
} KRV_STRUCT_APERTURE_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_APERTURE_INFO) == 22, "KRV_STRUCT_APERTURE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_APERTURE_INFO, range_limit_tag) == 10, "APERTURE_INFO");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_APERTURE_CAPA) == 1038, "KRV_STRUCT_APERTURE_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_APERTURE_CAPA, range_limit_low) == 2, "APERTURE_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_APERTURE_CAPA, range_limit_high) == 4, "APERTURE_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_APERTURE_CAPA, list) == 10, "APERTURE_CAPA list");

/* Item slots of two or four values, as the records below keep them. */
typedef struct KRV_STRUCT_TAG_VALUE_PAIR16 {
    uint32_t tag;
    uint32_t length;
    uint16_t first;
    uint16_t second;
} KRV_STRUCT_TAG_VALUE_PAIR16;
typedef struct KRV_STRUCT_TAG_VALUE_PAIR32 {
    uint32_t tag;
    uint32_t length;
    uint32_t first;
    uint32_t second;
} KRV_STRUCT_TAG_VALUE_PAIR32;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_TAG_VALUE_PAIR16) == 12, "KRV_STRUCT_TAG_VALUE_PAIR16");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_TAG_VALUE_PAIR32) == 16, "KRV_STRUCT_TAG_VALUE_PAIR32");

/* ISO (0x02000020): the ISO list (sub-tag 0x02000021, 32-bit values), the upper limit
 * (0x02000022) and the gain list (0x02000025). */
typedef struct KRV_STRUCT_ISO_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST32 iso;
    uint32_t reserved1;
    uint32_t current_upper_limit;
    uint32_t reserved2;
    uint8_t upper_limit_valid; /* KRV_CAPA_VALID when the upper limit was found */
    uint8_t reserved3[3];
    uint32_t current_iso;
    KRV_STRUCT_CAPA_ENUM_LIST gain;
    uint16_t current_gain;
} KRV_STRUCT_ISO_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_ISO_CAPA) == 3106, "KRV_STRUCT_ISO_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_ISO_CAPA, current_upper_limit) == 2060, "ISO_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_ISO_CAPA, upper_limit_valid) == 2068, "ISO_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_ISO_CAPA, current_iso) == 2072, "ISO_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_ISO_CAPA, gain) == 2076, "ISO_CAPA gain");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_ISO_CAPA, current_gain) == 3104, "ISO_CAPA");

/* Shutter speed (0x02000030): the speed list (0x02000031, 32-bit values), the range limit
 * (0x02000032) and the angle list (0x02000034). The configuration item has no list. */
typedef struct KRV_STRUCT_SS_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST32 ss;
    uint32_t range_limit_low;
    uint32_t range_limit_high;
    uint32_t zero;
    uint32_t reserved1;
    uint32_t current_ss;
    uint8_t reserved2[1030];
    KRV_STRUCT_CAPA_ENUM_LIST angle;
    uint16_t current_angle;
} KRV_STRUCT_SS_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SS_CAPA) == 4136, "KRV_STRUCT_SS_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SS_CAPA, range_limit_low) == 2056, "SS_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SS_CAPA, current_ss) == 2072, "SS_CAPA current");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SS_CAPA, angle) == 3106, "SS_CAPA angle");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SS_CAPA, current_angle) == 4134, "SS_CAPA");

/* Exposure compensation (0x02000060): the value list (0x02000061) and the two lists of the
 * range limit (0x02000062), entry 2 before entry 1. */
typedef struct KRV_STRUCT_EXPOSURE_CAPA {
    uint16_t current;
    uint16_t range_limit_low;
    uint16_t range_limit_high;
    uint16_t zero;
    uint16_t reserved;
    KRV_STRUCT_CAPA_ENUM_LIST list;
    KRV_STRUCT_CAPA_ENUM_LIST limit_entry2;
    KRV_STRUCT_CAPA_ENUM_LIST limit_entry1;
} KRV_STRUCT_EXPOSURE_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_EXPOSURE_CAPA) == 3094, "KRV_STRUCT_EXPOSURE_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_EXPOSURE_CAPA, list) == 10, "EXPOSURE_CAPA count");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_EXPOSURE_CAPA, list.values) == 12, "EXPOSURE_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_EXPOSURE_CAPA, limit_entry1) == 2066, "EXPOSURE_CAPA");

/* The setup range limits (0x080000B0): bounds of shutter speed (0x080000B1), aperture (B2),
 * exposure compensation (B3) and ISO (B4), each first bound first. A slot that is written
 * must not claim more value bytes than it holds (8, 4, 4, 8). */
typedef struct KRV_STRUCT_SETUPRANGESET_INFO {
    KRV_STRUCT_TAG_VALUE_PAIR32 ss;
    KRV_STRUCT_TAG_VALUE_PAIR16 aperture;
    KRV_STRUCT_TAG_VALUE_PAIR16 exposure_comp;
    KRV_STRUCT_TAG_VALUE_PAIR32 iso;
} KRV_STRUCT_SETUPRANGESET_INFO;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SETUPRANGESET_INFO) == 56, "SETUPRANGESET_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPRANGESET_INFO, aperture) == 16, "SETUPRANGESET");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPRANGESET_INFO, iso) == 40, "SETUPRANGESET");

/* White balance (0x02000050): mode, colour temperature, amber/blue, green/magenta and the
 * separate amber/blue (0x02000051 to 0x02000055, in this order). */
typedef struct KRV_STRUCT_WB_INFO {
    KRV_STRUCT_TAG_VALUE_U16 item[5];
} KRV_STRUCT_WB_INFO;
typedef struct KRV_STRUCT_WB_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[5];
    uint16_t current[5];
} KRV_STRUCT_WB_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_WB_INFO) == 50, "KRV_STRUCT_WB_INFO");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_WB_CAPA) == 5150, "KRV_STRUCT_WB_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_WB_CAPA, current) == 5140, "WB_CAPA current");

/* Camera mode (0x02000080): drive mode, mode-dial position, creative mode, intelligent-auto
 * mode, 4K photo mode, scene guide, C3 setting and exposure setting (0x02000081 to
 * 0x02000088, in this order). A slot that is written must claim at most 2 value bytes. */
typedef struct KRV_STRUCT_CAMERAMODE_INFO {
    KRV_STRUCT_TAG_VALUE_U16 item[8];
} KRV_STRUCT_CAMERAMODE_INFO;
typedef struct KRV_STRUCT_CAMERAMODE_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[8];
    uint16_t current[8];
} KRV_STRUCT_CAMERAMODE_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_CAMERAMODE_INFO) == 80, "KRV_STRUCT_CAMERAMODE_INFO");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_CAMERAMODE_CAPA) == 8240, "KRV_STRUCT_CAMERAMODE_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_CAMERAMODE_CAPA, current) == 8224, "CAMERAMODE_CAPA");

/* Metering (0x020000B0): metering mode (0x020000B1), extended tele conversion (B2), two slots
 * the library neither fills nor sends, silent mode (B7) and HLG (B8). */
typedef struct KRV_STRUCT_METERING_INFO {
    KRV_STRUCT_TAG_VALUE_U16 item[6];
} KRV_STRUCT_METERING_INFO;
/* Lists and current values of 0x020000B1, B2, B7 and B8. */
typedef struct KRV_STRUCT_METERING_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[4];
    uint16_t current[4];
} KRV_STRUCT_METERING_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_METERING_INFO) == 60, "KRV_STRUCT_METERING_INFO");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_METERING_CAPA) == 4120, "KRV_STRUCT_METERING_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_METERING_CAPA, current) == 4112, "METERING_CAPA");

/* Interval shooting (0x020000C0): interval mode (0x020000C1), start configuration (C2), start
 * time (C3, two values) and recording configuration (C4, four values). */
typedef struct KRV_STRUCT_INTERVAL_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST mode;
    KRV_STRUCT_CAPA_ENUM_LIST start_cfg;
    KRV_STRUCT_CAPA_RANGE start_time[2];
    KRV_STRUCT_CAPA_RANGE rec_cfg[4];
    uint16_t current_mode;
    uint16_t current_start_cfg;
    uint16_t current_start_time[2];
    uint16_t current_rec_cfg[4];
} KRV_STRUCT_INTERVAL_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_INTERVAL_CAPA) == 2120, "KRV_STRUCT_INTERVAL_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_INTERVAL_CAPA, start_time) == 2056, "INTERVAL_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_INTERVAL_CAPA, current_mode) == 2104, "INTERVAL_CAPA");

/* AF configuration (0x02000070): lists and current values of 0x02000071 to 0x02000079. */
typedef struct KRV_STRUCT_AF_CONFIG_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[9];
    uint16_t current[9];
} KRV_STRUCT_AF_CONFIG_CAPA;
/* AF+MF (0x02000120): lists of 0x02000121 to 0x02000127, current values of 0x02000121 to
 * 0x02000128 (the picture-in-picture aspect has no list). */
typedef struct KRV_STRUCT_AFMF_CFG2_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[7];
    uint16_t current[8];
} KRV_STRUCT_AFMF_CFG2_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AF_CONFIG_CAPA) == 9270, "KRV_STRUCT_AF_CONFIG_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_CONFIG_CAPA, current) == 9252, "AF_CONFIG_CAPA");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AFMF_CFG2_CAPA) == 7212, "KRV_STRUCT_AFMF_CFG2_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AFMF_CFG2_CAPA, current) == 7196, "AFMF_CFG2_CAPA");

/* Burst (0x02000140), self-timer (0x020001A0: 0x020001A1, A2) and 4K/6K photo (0x020001C0:
 * recording format 0x020001C1, focus selection C2). */
typedef struct KRV_STRUCT_BURSTBRACKET_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST burst;
    uint16_t current_burst;
} KRV_STRUCT_BURSTBRACKET_CAPA;
typedef struct KRV_STRUCT_SELFTIMER_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[2];
    uint16_t current[2];
} KRV_STRUCT_SELFTIMER_CAPA;
typedef struct KRV_STRUCT_4K6K_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[2];
    uint16_t current[2];
} KRV_STRUCT_4K6K_CAPA;
typedef struct KRV_STRUCT_4K6K_INFO {
    KRV_STRUCT_TAG_VALUE_U16 rec_format;
    KRV_STRUCT_TAG_VALUE_U16 focus_select;
} KRV_STRUCT_4K6K_INFO;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_BURSTBRACKET_CAPA) == 1030, "BURSTBRACKET_CAPA");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SELFTIMER_CAPA) == 2060, "KRV_STRUCT_SELFTIMER_CAPA");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_4K6K_CAPA) == 2060, "KRV_STRUCT_4K6K_CAPA");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_4K6K_INFO) == 20, "KRV_STRUCT_4K6K_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_4K6K_INFO, rec_format.value) == 8, "4K6K_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_4K6K_INFO, focus_select.value) == 18, "4K6K_INFO");

/* Image information (0x020000A0): size, quality, aspect, file format, JPEG/HEIF mode and
 * JPEG/HEIF quality (0x020000A1 to 0x020000A6, in this order). A slot that is written must
 * claim at most 2 value bytes. */
typedef struct KRV_STRUCT_IMAGE_INFO {
    KRV_STRUCT_TAG_VALUE_U16 item[6];
} KRV_STRUCT_IMAGE_INFO;
typedef struct KRV_STRUCT_IMAGEINFO_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[6];
    uint16_t current[6];
} KRV_STRUCT_IMAGEINFO_CAPA;
/* Highlight/shadow (0x020001E0): pattern, highlight and shadow (0x020001E1 to E3). */
typedef struct KRV_STRUCT_HL_SHD_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[3];
    uint16_t current[3];
} KRV_STRUCT_HL_SHD_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_IMAGE_INFO) == 60, "KRV_STRUCT_IMAGE_INFO");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_IMAGEINFO_CAPA) == 6180, "KRV_STRUCT_IMAGEINFO_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_IMAGEINFO_CAPA, current) == 6168, "IMAGEINFO_CAPA");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_HL_SHD_CAPA) == 3090, "KRV_STRUCT_HL_SHD_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_HL_SHD_CAPA, current) == 3084, "HL_SHD_CAPA current");

/* A PTP string as the library hands it out: the camera's character count (with the NUL when
 * the camera sends one), the low byte of each UTF-16 unit, and a flag (1, or 3 in
 * KRV_STRUCT_DEVICE_INFO) when the string was not empty. */
typedef struct KRV_STRUCT_PTP_ARRAY_STRING {
    uint8_t length;
    char text[256];
    uint8_t valid;
} KRV_STRUCT_PTP_ARRAY_STRING;
typedef struct KRV_STRUCT_DEVICE_INFO {
    KRV_STRUCT_PTP_ARRAY_STRING manufacturer;
    KRV_STRUCT_PTP_ARRAY_STRING model;
    KRV_STRUCT_PTP_ARRAY_STRING device_version;
    KRV_STRUCT_PTP_ARRAY_STRING serial_number;
} KRV_STRUCT_DEVICE_INFO;
typedef struct KRV_STRUCT_PTP_ARRAY_UINT16 {
    uint32_t count; /* at most 512 */
    uint16_t elements[512];
    uint8_t valid; /* 1 when count is not 0 */
} KRV_STRUCT_PTP_ARRAY_UINT16;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_PTP_ARRAY_STRING) == 258, "KRV_STRUCT_PTP_ARRAY_STRING");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PTP_ARRAY_STRING, text) == 1, "PTP string text");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PTP_ARRAY_STRING, valid) == 257, "PTP string flag");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_DEVICE_INFO) == 1032, "KRV_STRUCT_DEVICE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_DEVICE_INFO, model) == 258, "DEVICE_INFO model");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_DEVICE_INFO, device_version) == 516, "DEVICE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_DEVICE_INFO, serial_number) == 774, "DEVICE_INFO");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_PTP_ARRAY_UINT16) == 1029, "KRV_STRUCT_PTP_ARRAY_UINT16");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PTP_ARRAY_UINT16, valid) == 1028, "PTP array flag");

/* What kind of file a camera object is; decides how a received file is named. */
typedef enum ObjectFormatType {
    ObjectFormatType_Other = 0,
    ObjectFormatType_JPEG = 1,   /* format 0x3801 or 0x3808 */
    ObjectFormatType_RAW = 2,    /* format 0x3800 */
    ObjectFormatType_Folder = 3, /* format 0x3001 */
    ObjectFormatType_MOV = 4,    /* format 0x300D, handle bits 24-27 = 3 */
    ObjectFormatType_MP4 = 5,    /* format 0x300D, handle bits 24-27 = 0xA */
    ObjectFormatType_HSP = 6,    /* format 0xB003 */
    ObjectFormatType_HEIF = 7    /* format 0x3812 */
} ObjectFormatType;

/* Standard object information. The caller sets `handle`. */
typedef struct KRV_STRUCT_OBJECT_INFO {
    uint32_t handle;
    uint32_t reserved;
    uint32_t storage_id;
    uint16_t format;
    uint32_t format_type; /* ObjectFormatType */
    uint16_t protection;
    uint64_t size;
    uint16_t thumb_format;
    uint32_t thumb_size;
    uint32_t thumb_width;
    uint32_t thumb_height;
    uint32_t image_width;
    uint32_t image_height;
    uint32_t image_bit_depth;
    uint32_t parent;
    uint16_t association_type; /* 0 or 1 for the camera's 0 and 0x8001; others as sent */
    uint32_t association_desc; /* low byte only */
    uint32_t sequence_number;
    KRV_STRUCT_PTP_ARRAY_STRING file_name;
} KRV_STRUCT_OBJECT_INFO;
/* Vendor object information (64-bit size). */
typedef struct KRV_STRUCT_OBJECT_INFO_EX {
    uint32_t handle;
    uint32_t first_word;
    uint32_t storage_id;
    uint16_t format;
    uint16_t protection;
    uint64_t size;
    uint16_t thumb_format;
    uint32_t thumb_size;
    uint32_t thumb_width;
    uint32_t thumb_height;
    uint32_t image_width;
    uint32_t image_height;
    uint32_t image_bit_depth;
    uint32_t parent;
    uint16_t association_type;
    uint32_t association_desc;
    uint32_t sequence_number;
    KRV_STRUCT_PTP_ARRAY_STRING file_name;
} KRV_STRUCT_OBJECT_INFO_EX;
typedef struct KRV_STRUCT_STORAGE_IDS {
    uint32_t count; /* at most 512 */
    uint32_t ids[512];
    uint8_t valid;
    uint8_t reserved[3];
} KRV_STRUCT_STORAGE_IDS;
typedef struct KRV_STRUCT_STORAGE_INFO {
    uint16_t storage_type;
    uint16_t filesystem_type;
    uint16_t access_capability;
    uint64_t max_capacity;
    uint64_t free_space_bytes;
    uint32_t free_space_images;
    KRV_STRUCT_PTP_ARRAY_STRING description;
    KRV_STRUCT_PTP_ARRAY_STRING volume_label;
} KRV_STRUCT_STORAGE_INFO;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_OBJECT_INFO) == 326, "KRV_STRUCT_OBJECT_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO, storage_id) == 8, "OBJECT_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO, format_type) == 14, "OBJECT_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO, protection) == 18, "OBJECT_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO, size) == 20, "OBJECT_INFO size");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO, thumb_size) == 30, "OBJECT_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO, parent) == 54, "OBJECT_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO, association_type) == 58, "OBJECT_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO, association_desc) == 60, "OBJECT_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO, sequence_number) == 64, "OBJECT_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO, file_name) == 68, "OBJECT_INFO name");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_OBJECT_INFO_EX) == 322, "KRV_STRUCT_OBJECT_INFO_EX");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO_EX, size) == 16, "OBJECT_INFO_EX size");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO_EX, association_type) == 54,
                       "OBJECT_INFO_EX");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_OBJECT_INFO_EX, file_name) == 64, "OBJECT_INFO_EX");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_STORAGE_IDS) == 2056, "KRV_STRUCT_STORAGE_IDS");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_STORAGE_IDS, ids) == 4, "STORAGE_IDS ids");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_STORAGE_IDS, valid) == 2052, "STORAGE_IDS flag");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_STORAGE_INFO) == 542, "KRV_STRUCT_STORAGE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_STORAGE_INFO, max_capacity) == 6, "STORAGE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_STORAGE_INFO, free_space_bytes) == 14, "STORAGE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_STORAGE_INFO, free_space_images) == 22, "STORAGE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_STORAGE_INFO, description) == 26, "STORAGE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_STORAGE_INFO, volume_label) == 284, "STORAGE_INFO");

#pragma pack(pop)

/* Capability blobs. These two have no err and leave the last error alone.
 * The size query fills the caller's head buffer (at least 512 bytes) and gives the blob size;
 * the data query copies at most `size` bytes of the blob into `buffer`. */
KRVPTPIF_API uint8_t KRV_func_api_Get_Tag_CapabilityInfo_Size(uint32_t main_tag, uint8_t* head,
                                                              uint32_t* size,
                                                              const char* device_uuid);
KRVPTPIF_API uint8_t KRV_func_api_Get_Tag_CapabilityInfo(uint32_t main_tag, uint8_t* buffer,
                                                         uint32_t size, uint32_t* received,
                                                         const char* device_uuid);

/* The Aperture family. A getter whose camera read failed returns 0 with its own err still 0;
 * the cause is in the last error that the transport set. SetRangeLimit(a, b) reads back
 * from GetRangeLimit as (b, a): the first argument is the high half, the getter gives the low
 * half first. */
KRVPTPIF_API uint8_t KRV_func_api_Aperture_GetCapability(KRV_STRUCT_APERTURE_CAPA* capa,
                                                         const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Aperture_GetParam(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Aperture_GetRangeLimit(int* first, int* second,
                                                         const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Aperture_Set_Param(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Aperture_SetRangeLimit(int first, int second,
                                                         const char* device_uuid, int* err);

/* The shooting families below follow the Aperture family: getters and setters of one item
 * each (an unsigned short* getter writes 16 bits, an int getter gives the item zero-extended,
 * an int setter sends the item's width of its value), a capability query that zeroes its
 * record first, and for some families the whole record (Get...Info reads straight into the
 * caller's record without clearing it; Set...Info writes the slot of one item tag of the
 * family, taking its length from the record: a length above the slot's width gives 0x10000
 * and nothing is sent; any other tag gives 0 with no code and nothing sent). A read whose
 * reply fills the library's whole receive block (1 MiB plus the record) counts as cut and
 * fails with 0x40003. */

/* ISO (0x02000020). Values are the camera's 32-bit codes; the gain is 16-bit. */
KRVPTPIF_API uint8_t KRV_func_api_ISO_GetCapability(KRV_STRUCT_ISO_CAPA* capa,
                                                    const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ISO_SetParam(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ISO_GetParam(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ISO_GetUpperLimit(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ISO_Set_UpperLimit(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ISO_Get_GainValue(unsigned short* value, const char* device_uuid,
                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_ISO_Set_GainValue(int value, const char* device_uuid, int* err);

/* Shutter speed (0x02000030). SetRangeLimit(a, b) reads back as (b, a), as in the Aperture
 * family. */
KRVPTPIF_API uint8_t KRV_func_api_SS_GetCapability(KRV_STRUCT_SS_CAPA* capa,
                                                   const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SS_SetParam(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SS_GetParam(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SS_GetRangeLimit(int* first, int* second, const char* device_uuid,
                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_SS_SetRangeLimit(int first, int second, const char* device_uuid,
                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_SS_GetStAngle(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SS_SetStAngle(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SS_SetCfg(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SS_GetCfg(int* value, const char* device_uuid, int* err);

/* Exposure compensation (0x02000060). */
KRVPTPIF_API uint8_t KRV_func_api_Exposure_GetCapability(KRV_STRUCT_EXPOSURE_CAPA* capa,
                                                         const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Exposure_GetParam(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Exposure_GetRangeLimit(int* first, int* second,
                                                         const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Exposure_Set_Param(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Exposure_SetRangeLimit(int first, int second,
                                                         const char* device_uuid, int* err);

/* Setup range limits (0x080000B0, setup operations). The bounds read back in the order they
 * were written. */
KRVPTPIF_API uint8_t KRV_func_api_SetupRangeSet_Get_SS(int* first, int* second,
                                                       const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupRangeSet_Set_SS(int first, int second,
                                                       const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupRangeSet_Get_Aperture(unsigned short* first,
                                                             unsigned short* second,
                                                             const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupRangeSet_Set_Aperture(int first, int second,
                                                             const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupRangeSet_Get_ExposureComp(unsigned short* first,
                                                                 unsigned short* second,
                                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupRangeSet_Set_ExposureComp(int first, int second,
                                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupRangeSet_Get_ISO(int* first, int* second,
                                                        const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupRangeSet_Set_ISO(int first, int second,
                                                        const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupRangeSet_Get_Info(KRV_STRUCT_SETUPRANGESET_INFO* info,
                                                         int tag, const char* device_uuid,
                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupRangeSet_Set_Info(const KRV_STRUCT_SETUPRANGESET_INFO* info,
                                                         int tag, const char* device_uuid,
                                                         int* err);

/* The exposure in effect while shooting (0x12000020, read only). The automatic ISO is
 * 0xFFFFFFFD (-3) when none applies. */
KRVPTPIF_API uint8_t KRV_func_api_ExpInShot_GetAperture(unsigned short* value,
                                                        const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ExpInShot_GetSS(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ExpInShot_GetAutoISO(int* value, const char* device_uuid,
                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_ExpInShot_GetExpDiffInModeM(unsigned short* value,
                                                              const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ExpInShot_GetShiftInModeP(unsigned short* value,
                                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ExpInShot_GetImageStabyWarn(unsigned short* value,
                                                              const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ExpInShot_GetAELockStatus(unsigned short* value,
                                                            const char* device_uuid, int* err);

/* White balance (0x02000050). The separate amber/blue is read with its own status read, which
 * takes the first item whatever its tag and gives 0 for an empty reply. The white set sends a
 * control record (codes 0x03000091 to 0x03000093) with its payload. */
KRVPTPIF_API uint8_t KRV_func_api_WB_GetCapability(KRV_STRUCT_WB_CAPA* capa,
                                                   const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_WB_Set_Param(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_WB_Set_K_Set(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_WB_Set_ADJ_AB(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_WB_Set_ADJ_GM(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_WB_GetParam(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_WB_Get_KSet(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_WB_Get_ADJ_AB(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_WB_Get_ADJ_GM(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_WB_Get_ADJ_AB_Sep(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_WB_Set_ADJ_AB_Sep(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_WB_Info(KRV_STRUCT_WB_INFO* info, const char* device_uuid,
                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_WB_Ctrl_WBSET(const KRV_STRUCT_REC_CTRL* ctrl,
                                                const char* device_uuid, int* err);
/* The camera's USB link speed code. */
KRVPTPIF_API uint8_t KRV_func_api_GetUSBSpeed(unsigned short* speed, const char* device_uuid,
                                              int* err);

/* Camera mode (0x02000080). Writes go as one item with parameter 0 and succeed on whatever
 * response the transport accepts. */
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_GetCapability(KRV_STRUCT_CAMERAMODE_CAPA* capa,
                                                           const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Get_DriveMode(int* value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Get_Mode_Pos(int* value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Get_CreativeMode(int* value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Get_iA_Mode(int* value, const char* device_uuid,
                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Set_DriveMode(int value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Set_Mode_Pos(int value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Set_CreatvieMode(int value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Set_iA_Mode(int value, const char* device_uuid,
                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Get_4k_Mode(int* value, const char* device_uuid,
                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Set_4k_Mode(int value, const char* device_uuid,
                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Get_SceneGuide_Param(int* value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Set_SceneGuide_Param(int value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Get_C3_Param(int* value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Set_C3_Param(int value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Get_Exposure_Param(int* value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_CameraMode_Set_Exposure_Param(int value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetCameraModeInfo(KRV_STRUCT_CAMERAMODE_INFO* info, int tag,
                                                    const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetCameraModeInfo(const KRV_STRUCT_CAMERAMODE_INFO* info, int tag,
                                                    const char* device_uuid, int* err);

/* Metering, extended tele conversion, HLG and silent mode (0x020000B0); written as the camera
 * mode is. */
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Metering_GetCapability(KRV_STRUCT_METERING_CAPA* capa,
                                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_MeteringInfo_Get_Mode(int* value, const char* device_uuid,
                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_MeteringInfo_Set_Mode(int value, const char* device_uuid,
                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_ExTelecon_Get_Cfg(int* value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_ExTelecon_Set_Cfg(int value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_HLG_Get_Cfg(int* value, const char* device_uuid,
                                                      int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_HLG_Set_Cfg(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetMeteringInfo(KRV_STRUCT_METERING_INFO* info, int tag,
                                                  const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetMeteringInfo(const KRV_STRUCT_METERING_INFO* info, int tag,
                                                  const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Get_Silent_Mode(int* value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Set_Silent_Mode(int value, const char* device_uuid,
                                                          int* err);

/* Interval shooting (0x020000C0); written as the camera mode is. */
KRVPTPIF_API uint8_t KRV_func_api_IntervalInfo_GetCapability(KRV_STRUCT_INTERVAL_CAPA* capa,
                                                             const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_IntervalInfo_Get_Interval_Mode(unsigned short* value,
                                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_IntervalInfo_Get_Start_Cfg(unsigned short* value,
                                                             const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_IntervalInfo_Get_Start_Time_Cfg(unsigned short* first,
                                                                  unsigned short* second,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_IntervalInfo_Get_Rec_Cfg(unsigned short* first,
                                                           unsigned short* second,
                                                           unsigned short* third,
                                                           unsigned short* fourth,
                                                           const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_IntervalInfo_Set_Mode(int value, const char* device_uuid,
                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_IntervalInfo_Set_Start_Cfg(int value, const char* device_uuid,
                                                             int* err);
KRVPTPIF_API uint8_t KRV_func_api_IntervalInfo_Set_StartTime_Cfg(int first, int second,
                                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_IntervalInfo_Set_Rec_Cfg(int first, int second, int third,
                                                           int fourth, const char* device_uuid,
                                                           int* err);

/* AF configuration (0x02000070). Its reads also require the camera's OK, and a known item of
 * length 0 reports 0x40003 in err. */
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_GetCapability(KRV_STRUCT_AF_CONFIG_CAPA* capa,
                                                          const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Get_AF_Mode_Param(int* value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Get_AF_Area_Param(int* value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Set_AF_Mode_Param(int value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Set_AF_Area_Param(int value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Get_Quick_AF_Param(int* value, const char* device_uuid,
                                                               int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Set_Quick_AF_Param(int value, const char* device_uuid,
                                                               int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Get_AF_Area_Custom_Param(int* value,
                                                                     const char* device_uuid,
                                                                     int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Set_AF_Area_Custom_Param(int value,
                                                                     const char* device_uuid,
                                                                     int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Get_AF_Auto_Recog_Animal_Param(int* value,
                                                                           const char* device_uuid,
                                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Set_AF_Auto_Recog_Animal_Param(int value,
                                                                           const char* device_uuid,
                                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Get_AF_Auto_Recog_AFMode_Param(int* value,
                                                                           const char* device_uuid,
                                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Set_AF_Auto_Recog_AFMode_Param(int value,
                                                                           const char* device_uuid,
                                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Get_AF_Automatic_Reco_Param(int* value,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Set_AF_Automatic_Reco_Param(int value,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Get_AF_Auto_Recog_Parts_Param(int* value,
                                                                          const char* device_uuid,
                                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Config_Set_AF_Auto_Recog_Parts_Param(int value,
                                                                          const char* device_uuid,
                                                                          int* err);

/* AF+MF (0x02000120). */
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_GetCapability(KRV_STRUCT_AFMF_CFG2_CAPA* capa,
                                                          const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Get_AFMFMode_Param(int* value,
                                                                    const char* device_uuid,
                                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Param(int* value,
                                                                    const char* device_uuid,
                                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Mode(int* value,
                                                                   const char* device_uuid,
                                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Guide(int* value,
                                                                    const char* device_uuid,
                                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Set_AFMF_Mode_Param(int value,
                                                                     const char* device_uuid,
                                                                     int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Param(int value,
                                                                     const char* device_uuid,
                                                                     int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Mode(int value,
                                                                    const char* device_uuid,
                                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Guide(int value,
                                                                     const char* device_uuid,
                                                                     int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Guide_Dial(int* value,
                                                                         const char* device_uuid,
                                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Get_AF_Pinpoint_Mode(int* value,
                                                                      const char* device_uuid,
                                                                      int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Guide_Dial(int value,
                                                                          const char* device_uuid,
                                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Set_AF_Pinpoint_Mode(int value,
                                                                      const char* device_uuid,
                                                                      int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Get_LV_Mag_Mode(int* value,
                                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Set_LV_Mag_Mode(int value, const char* device_uuid,
                                                                 int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Get_PinP_Aspect_Info(int* value,
                                                                      const char* device_uuid,
                                                                      int* err);
KRVPTPIF_API uint8_t KRV_func_api_AFMF_Cfg2_Info_Set_PinP_Aspect_Info(int value,
                                                                      const char* device_uuid,
                                                                      int* err);

/* Burst (0x02000140, read by its item's own tag), self-timer (0x020001A0, read by 0x020001A1)
 * and 4K/6K photo (0x020001C0). */
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_BurstBracket_GetCapability(
    KRV_STRUCT_BURSTBRACKET_CAPA* capa, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_BurstBracker_Get_Burst_Param(int* value,
                                                                       const char* device_uuid,
                                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_BurstBracker_Set_Burst_Param(int value,
                                                                       const char* device_uuid,
                                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_4K6K_GetCapability(KRV_STRUCT_4K6K_CAPA* capa,
                                                             const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_4K6K_Get_RecFormat_Param(int* value,
                                                                   const char* device_uuid,
                                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_4K6K_Set_RecFormat_Param(int value,
                                                                   const char* device_uuid,
                                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_4K6K_Get_FocusSelect_Param(int* value,
                                                                     const char* device_uuid,
                                                                     int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_4K6K_Set_FocusSelect_Param(int value,
                                                                     const char* device_uuid,
                                                                     int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_4K6K_Info(KRV_STRUCT_4K6K_INFO* info, const char* device_uuid,
                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_SelfTimer_GetCapability(KRV_STRUCT_SELFTIMER_CAPA* capa,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_SelfTimer_Get_Param(int* value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_SelfTimer_Set_Param(int value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_SelfTimer_Get_Custom_Param(int* value,
                                                                     const char* device_uuid,
                                                                     int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_SelfTimer_Set_Custom_Param(int value,
                                                                     const char* device_uuid,
                                                                     int* err);

/* After a 4K/6K burst (event NotifyEvent_4K6KDataReady): its number of frames, the cutting
 * result (0x12800110, status read), and one stream frame per call into `buffer`, which must
 * hold 10 MiB; `length` receives its size (nothing is written when the camera sent none).
 * A busy camera gives 0x40004. */
KRVPTPIF_API uint8_t KRV_func_api_4k6k_Cutting_GetNumOfFrames(int* value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_4k6k_Cutting_GetResult(int* value, const char* device_uuid,
                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(uint8_t* buffer,
                                                                    unsigned int* length,
                                                                    const char* device_uuid,
                                                                    int* err);

/* Image information (0x020000A0); written as the camera mode is. There is no setter of the
 * JPEG/HEIF mode: SetImageInfo with 0x020000A5 writes it. */
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_GetCapability(KRV_STRUCT_IMAGEINFO_CAPA* capa,
                                                          const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_Get_ImageSize(int* value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_Get_ImageQuality(int* value, const char* device_uuid,
                                                             int* err);
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_Get_ImageAspect(int* value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_Get_ImageFormat(int* value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_Get_ImageJpegHeifMode(int* value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_Get_ImageJpegHeifQuality(int* value,
                                                                     const char* device_uuid,
                                                                     int* err);
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_Set_ImageSize(int value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_Set_ImageQuality(int value, const char* device_uuid,
                                                             int* err);
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_Set_ImageAspect(int value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_Set_ImageFormat(int value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_ImageInfo_Set_ImageJpegHeifQuality(int value,
                                                                     const char* device_uuid,
                                                                     int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetImageInfo(KRV_STRUCT_IMAGE_INFO* info, int tag,
                                               const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetImageInfo(const KRV_STRUCT_IMAGE_INFO* info, int tag,
                                               const char* device_uuid, int* err);

/* Highlight/shadow (0x020001E0). */
KRVPTPIF_API uint8_t KRV_func_api_Hl_Shd_GetCapability(KRV_STRUCT_HL_SHD_CAPA* capa,
                                                       const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Hl_Shd_Get_Pattern_Info(int* value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_Hl_Shd_Get_Highlight_Adj(int* value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_Hl_Shd_Get_Shadow_Adj(int* value, const char* device_uuid,
                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_Hl_Shd_Set_Pattern_Info(int value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_Hl_Shd_Set_Highlight_Adj(int value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_Hl_Shd_Set_Shadow_Adj(int value, const char* device_uuid,
                                                        int* err);

/* Device information. The text getters zero `buffer` (`size` bytes) and fail when the string
 * is empty or longer than the buffer. */
KRVPTPIF_API uint8_t KRV_func_api_GetDeviceInfo_VendorName(char* buffer, uint32_t size,
                                                           uint32_t* length,
                                                           const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetDeviceInfo_ModelName(char* buffer, uint32_t size,
                                                          uint32_t* length, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetDeviceInfo_VersionInfo(char* buffer, uint32_t size,
                                                            uint32_t* length,
                                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetDeviceInfo_SerialNo(char* buffer, uint32_t size,
                                                         uint32_t* length, const char* device_uuid,
                                                         int* err);
/* 0 when any of the four strings is empty; the others are filled all the same. */
KRVPTPIF_API uint8_t KRV_func_api_GetDeviceInfo(KRV_STRUCT_DEVICE_INFO* info,
                                                const char* device_uuid, int* err);

/* Objects. Object-information reads retry a busy camera 3 times, 500 ms apart (0x40004 when
 * it stays busy). */
KRVPTPIF_API uint8_t KRV_func_api_Get_ObjectInfo(KRV_STRUCT_OBJECT_INFO* info,
                                                 const char* device_uuid, int* err);
/* Reads a whole object into `buffer` (`length` bytes). A length of 4 GiB or more is refused
 * (0x10000); fewer bytes than `length` from the camera fail with 0x40003. */
KRVPTPIF_API uint8_t KRV_func_api_Get_Object(uint32_t handle, uint8_t* buffer, uint64_t length,
                                             const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_Object_FormatType(uint32_t handle, int* type,
                                                        const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_Object_DataSize(uint32_t handle, uint64_t* size,
                                                      const char* device_uuid, int* err);
/* kind: 0 all, 1 JPEG (0x3801), 2 RAW (0x3800), 3 HEIF (0x3812), 4 folder (0x3001),
 * 5 movie (0x300D). The storage id's low 16 bits must not be 0. */
KRVPTPIF_API uint8_t KRV_func_api_Get_ObjectNum(uint32_t storage_id, int kind, uint32_t* count,
                                                const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_StorageIDs(KRV_STRUCT_STORAGE_IDS* ids,
                                                 const char* device_uuid, int* err);
/* list[0] receives the number of handles, the handles follow; `capacity` counts elements.
 * A capacity too small for the count fails with 0x10000 and writes the count to list[0]. */
KRVPTPIF_API uint8_t KRV_func_api_Get_ObjectHandleList(uint32_t storage_id, int kind,
                                                       uint32_t* list, uint32_t capacity,
                                                       const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_Object_FileName(uint32_t handle,
                                                      KRV_STRUCT_PTP_ARRAY_STRING* name,
                                                      const char* device_uuid, int* err);
/* Partial reads write at most `size` bytes into `buffer`; more from the camera is dropped, and
 * fewer than `size` fail with 0x40003. */
KRVPTPIF_API uint8_t KRV_func_api_Get_Partial_Object(uint32_t handle, uint8_t* buffer,
                                                     uint32_t offset, uint32_t size,
                                                     const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_Partial_ObjectEx(uint32_t handle, uint8_t* buffer,
                                                       uint64_t offset, uint32_t size,
                                                       const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Skip_Object_Transfer(uint32_t handle, const char* device_uuid,
                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_StorageInfo(uint32_t storage_id,
                                                  KRV_STRUCT_STORAGE_INFO* info,
                                                  const char* device_uuid, int* err);
/* 1 for a folder (0x8001), 0 for none, -1 for anything else. */
KRVPTPIF_API uint8_t KRV_func_api_Get_Object_AssociatType(uint32_t handle, int* type,
                                                          const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_Object_AssociatDesc(uint32_t handle, int* desc,
                                                          const char* device_uuid, int* err);
/* As Get_Object, for the thumbnail. */
KRVPTPIF_API uint8_t KRV_func_api_Get_Thumb(uint32_t handle, uint8_t* buffer, uint64_t length,
                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_Thumb_DataSize(uint32_t handle, int* size,
                                                     const char* device_uuid, int* err);

/* ---------------------------------------------------------------------------------------- */
/* Camera function API: recording control, camera status, live view, lens and commands,    */
/* AF information and AF frames                                                              */
/* ---------------------------------------------------------------------------------------- */

#pragma pack(push, 1)

/* Entries 0 and 1 of the capability of the zoom control 0x03000081; each list's valid flag is
 * 1 (not KRV_CAPA_VALID) once filled. */
typedef struct KRV_STRUCT_REC_CTRL_LENS_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST entry0;
    KRV_STRUCT_CAPA_ENUM_LIST entry1;
} KRV_STRUCT_REC_CTRL_LENS_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_REC_CTRL_LENS_CAPA) == 2056, "REC_CTRL_LENS_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_CTRL_LENS_CAPA, entry1) == 1028, "LENS_CAPA e1");

/* The block of KRV_func_api_SetEventTypeFromCamera as the application fills it: the main tags
 * whose change events the camera is to send (kind 1: 0x01000010 and 0x020001D0). */
typedef struct KRV_STRUCT_EVENT_FILTER {
    uint32_t count;
    uint32_t tags[32];
} KRV_STRUCT_EVENT_FILTER;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_EVENT_FILTER) == 132, "KRV_STRUCT_EVENT_FILTER");

/* Camera status (0x12000010, operation 0x9414). Each slot keeps the item's tag and length as
 * received. */
typedef struct KRV_STRUCT_CARD_STATUS {
    uint16_t count; /* at most 16 */
    uint16_t status[16];
} KRV_STRUCT_CARD_STATUS;
typedef struct KRV_STRUCT_DETAIL_FREE_SPACE {
    uint16_t count;     /* values per list, at most 16 */
    uint32_t total1;    /* offset 2: pictures left */
    uint32_t total2;    /* offset 6: 4K photos left */
    uint32_t list1[16]; /* pictures left per card */
    uint32_t list2[16]; /* 4K photos left per card */
    uint32_t total3;    /* offset 138: seconds of movie left */
    uint32_t total4;    /* offset 142: seconds of 4K recording left */
    uint32_t list3[16];
    uint32_t list4[16];
    uint16_t values[4];
} KRV_STRUCT_DETAIL_FREE_SPACE;
typedef struct KRV_STRUCT_AFAE_DISPLAY_STATE {
    uint16_t values[3];
} KRV_STRUCT_AFAE_DISPLAY_STATE;
typedef struct KRV_STRUCT_REC_INFO {
    KRV_STRUCT_TAG_VALUE free_images;    /* 0x12000011 */
    KRV_STRUCT_TAG_VALUE free_seconds;   /* 0x12000012 */
    KRV_STRUCT_TAG_VALUE_U16 status;     /* 0x12000013, the camera status word */
    KRV_STRUCT_TAG_VALUE elapsed;        /* 0x12000014, elapsed movie-recording time */
    uint32_t cards_tag;                  /* 0x12000015 */
    uint32_t cards_length;
    KRV_STRUCT_CARD_STATUS cards;
    uint32_t free_space_tag; /* 0x12000016 */
    uint32_t free_space_length;
    KRV_STRUCT_DETAIL_FREE_SPACE free_space;
    uint32_t afae_tag; /* 0x12000017 */
    uint32_t afae_length;
    KRV_STRUCT_AFAE_DISPLAY_STATE afae;
    KRV_STRUCT_TAG_VALUE_U16 afc_start;      /* 0x12000018 */
    KRV_STRUCT_TAG_VALUE_U16 nr_remaining;   /* 0x12000019 */
    KRV_STRUCT_TAG_VALUE_U16 genlock;        /* 0x1200001A */
    KRV_STRUCT_TAG_VALUE_U16 hdmi_sdi;       /* 0x1200001B */
    KRV_STRUCT_TAG_VALUE_U16 reserved_1c;    /* 0x1200001C: never filled */
    KRV_STRUCT_TAG_VALUE_U16 shot_mode;      /* 0x1200001D; 0xFFFF when the camera sent none */
} KRV_STRUCT_REC_INFO;
/* Battery (0x16000010): the item 0x16000011 as sent; word 0 0xFFFF or 0xFFFA is mains power. */
typedef struct KRV_STRUCT_BATTERY_INFO {
    uint32_t tag;
    uint32_t length;
    uint16_t values[4];
} KRV_STRUCT_BATTERY_INFO;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_CARD_STATUS) == 34, "KRV_STRUCT_CARD_STATUS");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_DETAIL_FREE_SPACE) == 282, "DETAIL_FREE_SPACE");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_DETAIL_FREE_SPACE, total3) == 138, "FREE_SPACE");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_DETAIL_FREE_SPACE, values) == 274, "FREE_SPACE");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_REC_INFO) == 452, "KRV_STRUCT_REC_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, free_seconds) == 12, "REC_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, status.value) == 32, "REC_INFO status");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, elapsed.value) == 42, "REC_INFO elapsed");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, cards) == 54, "REC_INFO cards");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, free_space) == 96, "REC_INFO free space");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, afae.values[0]) == 386, "REC_INFO AF");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, afae.values[2]) == 390, "REC_INFO AF/AE");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, afc_start.value) == 400, "REC_INFO AFC");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, nr_remaining.value) == 410, "REC_INFO NR");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, hdmi_sdi.value) == 430, "REC_INFO HDMI");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, reserved_1c) == 432, "REC_INFO 0x1C slot");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_REC_INFO, shot_mode.value) == 450, "REC_INFO shot");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_BATTERY_INFO) == 16, "KRV_STRUCT_BATTERY_INFO");

/* The information of one live-view frame. */
typedef struct KRV_STRUCT_LIVEVIEW_INFO {
    uint32_t color;     /* non-zero: the histogram is drawn coloured */
    uint32_t word2;
    uint32_t bar_count; /* histogram bars in use, at most 64 */
    uint8_t histogram[64];
} KRV_STRUCT_LIVEVIEW_INFO;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_LIVEVIEW_INFO) == 76, "KRV_STRUCT_LIVEVIEW_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_LIVEVIEW_INFO, bar_count) == 8, "LIVEVIEW_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_LIVEVIEW_INFO, histogram) == 12, "LIVEVIEW_INFO");

/* Live-view stream settings (0x0D800011 transfer image, 0x0D800012 recommended images). */
typedef struct KRV_STRUCT_LIVEVIEW_TRANS_IMG {
    uint32_t resolution; /* width << 16 | height */
    uint16_t value2;
    uint16_t value3;
} KRV_STRUCT_LIVEVIEW_TRANS_IMG;
typedef struct KRV_STRUCT_LIVEVIEW_RECOM_IMG {
    uint16_t count;  /* entries below that hold what the camera sent */
    uint16_t count2; /* never above `count` */
    KRV_STRUCT_LIVEVIEW_TRANS_IMG entries[1024];
} KRV_STRUCT_LIVEVIEW_RECOM_IMG;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_LIVEVIEW_TRANS_IMG) == 8, "LIVEVIEW_TRANS_IMG");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_LIVEVIEW_RECOM_IMG) == 8196, "LIVEVIEW_RECOM_IMG");

/* Composite live view (0x12000070). */
typedef struct KRV_STRUCT_LV_COMPOSITE_SHOOTING {
    uint16_t information;
    uint32_t word1;
    uint32_t word2;
} KRV_STRUCT_LV_COMPOSITE_SHOOTING;
typedef struct KRV_STRUCT_LV_COMPOSITE_INFO {
    KRV_STRUCT_TAG_VALUE_U16 status; /* 0x12000071 */
    uint32_t shooting_tag;           /* 0x12000072 */
    uint32_t shooting_length;
    KRV_STRUCT_LV_COMPOSITE_SHOOTING shooting;
} KRV_STRUCT_LV_COMPOSITE_INFO;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_LV_COMPOSITE_SHOOTING) == 10, "LV_COMPOSITE_SHOOTING");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_LV_COMPOSITE_INFO) == 28, "KRV_STRUCT_LV_COMPOSITE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_LV_COMPOSITE_INFO, shooting) == 18, "LV_COMPOSITE");

/* Lens (0x12010040): the MF bar (0x12010041), the AF/MF switch (0x12010043) and the OIS switch
 * (0x12010044); the item 0x12010042 is not kept. */
typedef struct KRV_STRUCT_LENS_INFO {
    KRV_STRUCT_TAG_VALUE_U16 mf_bar;
    uint8_t reserved[10];
    KRV_STRUCT_TAG_VALUE_U16 afmf_switch;
    KRV_STRUCT_TAG_VALUE_U16 ois_switch;
} KRV_STRUCT_LENS_INFO;
typedef struct KRV_STRUCT_LENS_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST afmf_switch; /* entry 1 of 0x12010043 */
    KRV_STRUCT_CAPA_ENUM_LIST ois_switch;  /* entry 1 of 0x12010044 */
    uint16_t current_afmf_switch;
    uint16_t current_ois_switch;
} KRV_STRUCT_LENS_CAPA;
/* Zoom (0x120100A0): focal length (0x120100A1), tele end (A2), wide end (A3), A4, zoom enable
 * (A5). */
typedef struct KRV_STRUCT_LENSZOOM_INFO {
    KRV_STRUCT_TAG_VALUE_U16 item[5];
} KRV_STRUCT_LENSZOOM_INFO;
typedef struct KRV_STRUCT_LENSZOOM_CAPA {
    KRV_STRUCT_CAPA_RANGE range[3]; /* entry 1 of 0x120100A1, A2, A3 */
    uint16_t current[5];            /* 0x120100A1 to A5 */
    uint16_t reserved;
} KRV_STRUCT_LENSZOOM_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_LENS_INFO) == 40, "KRV_STRUCT_LENS_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_LENS_INFO, afmf_switch) == 20, "LENS_INFO afmf");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_LENS_CAPA) == 2060, "KRV_STRUCT_LENS_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_LENS_CAPA, current_afmf_switch) == 2056, "LENS_CAPA");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_LENSZOOM_INFO) == 50, "KRV_STRUCT_LENSZOOM_INFO");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_LENSZOOM_CAPA) == 36, "KRV_STRUCT_LENSZOOM_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_LENSZOOM_CAPA, current) == 24, "LENSZOOM_CAPA");

/* AF information (0x01000010, operation 0x9401): one slot per item 0x01000011 to 0x0100001D,
 * each {tag, length, value} as received. */
typedef struct KRV_STRUCT_AF_DISP_FRAME {
    uint32_t tag; /* 0x01000012 */
    uint32_t length;
    uint32_t count;
    uint32_t states[315];
} KRV_STRUCT_AF_DISP_FRAME;
typedef struct KRV_STRUCT_AF_FACE {
    uint32_t x;
    uint32_t y;
    uint16_t length_x;
    uint16_t length_y;
    uint16_t user_id;
    uint16_t face_id;
    uint32_t priority;
    uint16_t state;
} KRV_STRUCT_AF_FACE;
/* The face direction stands after the aspect here; on the wire it follows the eyes. */
typedef struct KRV_STRUCT_AF_FACE_INFO {
    uint32_t tag; /* 0x01000013 */
    uint32_t length;
    uint16_t base_x;
    uint16_t base_y;
    uint16_t aspect;
    uint16_t direction;
    uint16_t left_eye_x;
    uint16_t left_eye_y;
    uint16_t right_eye_x;
    uint16_t right_eye_y;
    uint32_t count;
    KRV_STRUCT_AF_FACE faces[15];
} KRV_STRUCT_AF_FACE_INFO;
typedef struct KRV_STRUCT_AF_TRACKING_INFO {
    uint32_t tag; /* 0x01000014 */
    uint32_t length;
    uint32_t x;
    uint32_t y;
    uint16_t area_width;
    uint16_t area_height;
    uint16_t image_width;
    uint16_t image_height;
} KRV_STRUCT_AF_TRACKING_INFO;
typedef struct KRV_STRUCT_AF_HUMAN {
    uint32_t left_top_x;
    uint32_t left_top_y;
    uint32_t right_bottom_x;
    uint32_t right_bottom_y;
    uint16_t confidence;
    uint16_t state;
} KRV_STRUCT_AF_HUMAN;
typedef struct KRV_STRUCT_AF_INFO {
    KRV_STRUCT_TAG_VALUE status; /* 0x01000011 */
    KRV_STRUCT_AF_DISP_FRAME disp_frame;
    KRV_STRUCT_AF_FACE_INFO face;
    KRV_STRUCT_AF_TRACKING_INFO tracking;
    KRV_STRUCT_TAG_VALUE_U16 af_type;   /* 0x01000015 */
    KRV_STRUCT_TAG_VALUE_U16 eye_state; /* 0x01000016 */
    uint32_t human_tag;                 /* 0x01000017 */
    uint32_t human_length;
    uint16_t human_base_x;
    uint16_t human_base_y;
    KRV_STRUCT_AF_HUMAN humans[3];
    KRV_STRUCT_TAG_VALUE_U16 first_human;    /* 0x01000018 */
    KRV_STRUCT_TAG_VALUE_U16 subject_select; /* 0x01000019 */
    KRV_STRUCT_TAG_VALUE_U16 pdaf;           /* 0x0100001A */
    uint32_t pdaf_frame_tag;                 /* 0x0100001B */
    uint32_t pdaf_frame_length;
    uint32_t pdaf_frame_count;
    uint32_t pdaf_frame_states[779];
    KRV_STRUCT_TAG_VALUE_U16 grid_size; /* 0x0100001C: columns high byte, rows low byte */
    uint32_t pdaf_grid_tag;             /* 0x0100001D */
    uint32_t pdaf_grid_length;
    uint16_t pdaf_grid;          /* columns high byte, rows low byte */
    uint64_t pdaf_geometry[4];   /* zero when the item is shorter than 34 bytes */
} KRV_STRUCT_AF_INFO;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AF_DISP_FRAME) == 1272, "KRV_STRUCT_AF_DISP_FRAME");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AF_FACE) == 22, "KRV_STRUCT_AF_FACE");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AF_FACE_INFO) == 358, "KRV_STRUCT_AF_FACE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_FACE_INFO, direction) == 14, "AF_FACE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_FACE_INFO, count) == 24, "AF_FACE_INFO count");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AF_TRACKING_INFO) == 24, "KRV_STRUCT_AF_TRACKING_INFO");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AF_HUMAN) == 20, "KRV_STRUCT_AF_HUMAN");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AF_INFO) == 4968, "KRV_STRUCT_AF_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_INFO, disp_frame) == 12, "AF_INFO disp");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_INFO, face) == 1284, "AF_INFO face");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_INFO, tracking) == 1642, "AF_INFO tracking");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_INFO, human_tag) == 1686, "AF_INFO humans");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_INFO, pdaf_frame_tag) == 1788, "AF_INFO PDAF");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_INFO, grid_size) == 4916, "AF_INFO grid");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_INFO, pdaf_grid_tag) == 4926, "AF_INFO PDAF grid");

/* AF frames (0x020001D0). */
typedef struct KRV_STRUCT_AF_PINPOINT_FRAME {
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
    uint16_t mf_assist_mode;
    uint16_t magnification; /* times 10 */
    uint16_t cursor_x;
    uint16_t cursor_y;
    uint16_t upper_left_x;
    uint16_t upper_left_y;
    uint16_t lower_right_x;
    uint16_t lower_right_y;
    uint16_t centre_x;
    uint16_t centre_y;
    uint16_t area_width;
    uint16_t area_height;
    uint16_t assist_type;
} KRV_STRUCT_AF_PINPOINT_FRAME;
typedef struct KRV_STRUCT_AF_SMALL_FRAME {
    uint16_t values[8];
} KRV_STRUCT_AF_SMALL_FRAME;
/* The slots of the AF-frame items in the current values of the capability: {tag, length,
 * value}, the tag and length words left 0. */
typedef struct KRV_STRUCT_AF_FRAME_ONEPOINT {
    uint32_t tag;
    uint32_t length;
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
    uint16_t value;
    uint16_t minimum;
} KRV_STRUCT_AF_FRAME_ONEPOINT;
typedef struct KRV_STRUCT_AF_FRAME_CURRENT {
    KRV_STRUCT_AF_FRAME_ONEPOINT one_point; /* 0x020001D1 */
    uint32_t pin_point_tag;                 /* 0x020001D2 */
    uint32_t pin_point_length;
    KRV_STRUCT_AF_PINPOINT_FRAME pin_point;
    uint32_t multi_tag; /* 0x020001D3 */
    uint32_t multi_length;
    uint16_t multi_index;
    uint16_t multi_size;
    uint32_t cmulti_tag; /* 0x020001D4 */
    uint32_t cmulti_length;
    uint16_t cmulti_index;
    uint8_t cmulti_table[315];
    uint32_t tracking_tag; /* 0x020001D5 */
    uint32_t tracking_length;
    uint16_t tracking_x;
    uint16_t tracking_y;
    KRV_STRUCT_TAG_VALUE_U16 face_size; /* 0x020001D8 */
} KRV_STRUCT_AF_FRAME_CURRENT;
typedef struct KRV_STRUCT_AF_FRAME_CAPA {
    KRV_STRUCT_CAPA_RANGE one_point[4];      /* entries 1-4 of 0x020001D1 */
    KRV_STRUCT_CAPA_ENUM_LIST pin_point_list; /* entry 5 of 0x020001D2 */
    KRV_STRUCT_CAPA_RANGE pin_point_range;   /* entry 6 of 0x020001D2 */
    KRV_STRUCT_CAPA_RANGE multi_range;       /* entry 1 of 0x020001D3 */
    KRV_STRUCT_CAPA_ENUM_LIST multi_list;    /* entry 2 of 0x020001D3 */
    KRV_STRUCT_CAPA_ENUM_LIST cmulti[2];     /* entries 1 and 2 of 0x020001D4 */
    KRV_STRUCT_CAPA_RANGE tracking[2];       /* entries 1 and 2 of 0x020001D5 */
    KRV_STRUCT_CAPA_RANGE face_size;         /* entry 1 of 0x020001D8 */
    KRV_STRUCT_AF_FRAME_CURRENT current;
} KRV_STRUCT_AF_FRAME_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AF_PINPOINT_FRAME) == 34, "AF_PINPOINT_FRAME");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AF_SMALL_FRAME) == 16, "AF_SMALL_FRAME");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AF_FRAME_CURRENT) == 421, "AF_FRAME_CURRENT");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_FRAME_CURRENT, cmulti_tag) == 74, "AF_FRAME cm");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_FRAME_CURRENT, face_size) == 411, "AF_FRAME face");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_AF_FRAME_CAPA) == 4605, "KRV_STRUCT_AF_FRAME_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_FRAME_CAPA, pin_point_list) == 32, "AF_FRAME_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_FRAME_CAPA, multi_list) == 1076, "AF_FRAME_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_AF_FRAME_CAPA, current) == 4184, "AF_FRAME_CAPA");

#pragma pack(pop)

/* Recording control. Each takes a control record (code and parameters) and returns 1 when the
 * camera answered OK. The release and an AF/AE code outside the payload table go with
 * operations 0x9404 and 0x9405 with the parameters as operation parameters, and give 2 when the
 * camera has no card; the 4K burst controls (Rec_Ctrl_4k) also give 2 then. The others send the
 * code with 0x9416 and its parameters as a payload packed by the code's table row. */
KRVPTPIF_API uint8_t KRV_func_api_SetEventTypeFromCamera(uint32_t kind, const void* block,
                                                         uint32_t length, const char* device_uuid);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Release(const KRV_STRUCT_REC_CTRL* ctrl,
                                                   const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_AF_AE(const KRV_STRUCT_REC_CTRL* ctrl,
                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Other(const KRV_STRUCT_REC_CTRL* ctrl,
                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_4k(const KRV_STRUCT_REC_CTRL* ctrl,
                                              const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_MF_Assist(const KRV_STRUCT_REC_CTRL* ctrl,
                                                     const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Zoom(const KRV_STRUCT_REC_CTRL* ctrl,
                                                const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_AF_Area(const KRV_STRUCT_REC_CTRL* ctrl,
                                                   const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_4K6K(const KRV_STRUCT_REC_CTRL* ctrl,
                                                const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_AF_AE2(const KRV_STRUCT_REC_CTRL* ctrl,
                                                  const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Lens(const KRV_STRUCT_REC_CTRL* ctrl,
                                                const char* device_uuid, int* err);
/* As the tabled controls, with the parameters also as operation parameters 2 onwards. */
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Backup_Req(const KRV_STRUCT_REC_CTRL* ctrl,
                                                      const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Menu(const KRV_STRUCT_REC_CTRL* ctrl,
                                                const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_Lens_GetCapability(KRV_STRUCT_REC_CTRL_LENS_CAPA* capa,
                                                              const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Rec_Ctrl_LV_Mag(const KRV_STRUCT_REC_CTRL* ctrl,
                                                  const char* device_uuid, int* err);

/* Camera status (0x12000010). A getter whose read failed returns 0 with its err still 0. A
 * reply that fills the library's receive block (1 MiB plus the record) counts as cut (0x40003).
 * Get_Rec_Info reads into the caller's record without clearing it. */
KRVPTPIF_API uint8_t KRV_func_api_GetFreeSpaceInImages(int* value, const char* device_uuid,
                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetFreeSpaceInSec(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetCameraStatus(unsigned short* value, const char* device_uuid,
                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetBatteryInfo(KRV_STRUCT_BATTERY_INFO* info,
                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetElapsedInMovieRec(int* value, const char* device_uuid,
                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetStatusOfCards(KRV_STRUCT_CARD_STATUS* cards,
                                                   const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetDetailedFreeSpaces(KRV_STRUCT_DETAIL_FREE_SPACE* spaces,
                                                        const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_AFAE_DisplayState(KRV_STRUCT_AFAE_DISPLAY_STATE* state,
                                                        const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_AFC_StartPositionState(unsigned short* value,
                                                             const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_NoiseReduction_RemainingTime(unsigned short* value,
                                                                   const char* device_uuid,
                                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_GenlockStatus(unsigned short* value, const char* device_uuid,
                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_HDMI_SDI_Status(unsigned short* value,
                                                      const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_Shot_Mode_Status(unsigned short* value,
                                                       const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_Rec_Info(KRV_STRUCT_REC_INFO* info, const char* device_uuid,
                                               int* err);

/* Maintenance. Get_Version reports the interface version 0x20001 once both pointers are given,
 * whatever the camera answers. */
KRVPTPIF_API uint8_t KRV_func_api_Mnt_GetInfo_Get_Version(int* interface_version,
                                                          int* camera_version,
                                                          const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mnt_GetInfo_Get_UsbMode(int* mode, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mnt_Ctrl_LiveView(const KRV_STRUCT_REC_CTRL* ctrl,
                                                    const char* device_uuid, int* err);
/* The camera's raw frame reply (at most 1 MiB) into `buffer`, which must hold 1 MiB. */
KRVPTPIF_API uint8_t KRV_func_api_Mnt_Get_LiveView_data(uint8_t* buffer, uint32_t* length,
                                                        const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mnt_Set_UsbMode(uint32_t mode, const char* device_uuid,
                                                  int* err);

/* Live view, over USB or the LAN by the connection type. Get_LiveView_data hands out the
 * newest frame: the JPEG into `image` (which must hold 1 MiB) and its length, the frame's
 * information record, the posture and the roll/pitch pair (roll in the low half). Each size
 * is in/out: on entry the room the caller has (76, 2 and 4 bytes at least), on return the
 * size of what was written, 0 for what the frame did not carry. The image length is 0
 * whenever no image is delivered. No new frame: 0 with 0x40004. A start that fails tells
 * in `err` whether the camera answered: over USB the command's time-out codes when it did not
 * (0 when it answered with a refusal); over the LAN 0x40004 when it answered busy, 0x40003
 * when it answered otherwise, 0x40009 when it gave no answer. A LAN start asks the camera for
 * its stream port up to 30 times, 100 ms apart, while it answers busy; other calls for the
 * camera pass between those questions, and a stop, a close or the camera's loss meanwhile
 * ends the start (0, with no error of its own). */
KRVPTPIF_API uint8_t KRV_func_api_Ctrl_LiveView_Start(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Ctrl_LiveView_Stop(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_LiveView_data(KRV_STRUCT_LIVEVIEW_INFO* info,
                                                    uint32_t* info_size, uint16_t* posture,
                                                    uint32_t* posture_size, int* roll_pitch,
                                                    uint32_t* roll_pitch_size, uint8_t* image,
                                                    uint32_t* image_length,
                                                    const char* device_uuid, int* err);
/* Stream settings. Get_Recom_Img hands out at most the entries the camera sent. */
KRVPTPIF_API uint8_t KRV_func_api_LiveView_Str_Get_Trans_Img(KRV_STRUCT_LIVEVIEW_TRANS_IMG* value,
                                                             const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_LiveView_Str_Set_Trans_Img(KRV_STRUCT_LIVEVIEW_TRANS_IMG value,
                                                             const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_LiveView_Str_Get_Recom_Img(KRV_STRUCT_LIVEVIEW_RECOM_IMG* list,
                                                             const char* device_uuid, int* err);
/* Composite live view (0x12000070). */
KRVPTPIF_API uint8_t KRV_func_api_Lv_Composite_Get_Shooting_Status(unsigned short* value,
                                                                   const char* device_uuid,
                                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_Lv_Composite_Get_Shooting_Information(
    KRV_STRUCT_LV_COMPOSITE_SHOOTING* information, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Get_Lv_Composite_Info(KRV_STRUCT_LV_COMPOSITE_INFO* info,
                                                        const char* device_uuid, int* err);

/* Lens and zoom (status reads). GetLensInfo and LensZoom_Get_Info read the items of `tag` into
 * the caller's record without clearing it. */
KRVPTPIF_API uint8_t KRV_func_api_Lens_GetMFBar(unsigned short* value, const char* device_uuid,
                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_Lens_GetCapability(KRV_STRUCT_LENS_CAPA* capa,
                                                     const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetLensInfo(KRV_STRUCT_LENS_INFO* info, int tag,
                                              const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Lens_Get_AFMF_SW(unsigned short* value, const char* device_uuid,
                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_Lens_Get_OIS_SW(unsigned short* value, const char* device_uuid,
                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_LensZoomInfo_GetCapability(KRV_STRUCT_LENSZOOM_CAPA* capa,
                                                             const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_LensZoom_Get_Info(KRV_STRUCT_LENSZOOM_INFO* info, int tag,
                                                    const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_LensZoom_Get_FocalLength(unsigned short* value,
                                                           const char* device_uuid, int* err);

/* GPS data (operation 0x9411); the fourth and fifth values go as their low 16 bits. */
KRVPTPIF_API uint8_t KRV_func_api_GPS_Set_GPS_Data_Info(int value1, int value2, int value3,
                                                        int value4, int value5,
                                                        const char* device_uuid);
KRVPTPIF_API uint8_t KRV_func_api_Net_Get_BasicStreaming_Function(unsigned short* value,
                                                                  const char* device_uuid,
                                                                  int* err);
/* Playback and power. Each returns the result of the exchange. */
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_SinglePlay_Current(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_SinglePlay_Next(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_SinglePlay_Prev(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_Play_Start(int value1, int value2, int value3,
                                                       int value4, int value5,
                                                       const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_Play_Stop(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_Play_Pause(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Play_Ctrl_Play_Restart(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Power_Ctrl_PowerOff(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Power_Ctrl_DeviceReset(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Power_Ctrl_DeviceRestart(const char* device_uuid, int* err);

/* AF information (0x01000010). GetAFInfo reads the items of `tag` into the caller's record
 * without clearing it and hands out the camera's counts; the display-frame getter counts the
 * states equal to 1 instead, and the face getter the faces whose state is 1 or 2. */
KRVPTPIF_API uint8_t KRV_func_api_GetAFInfo(KRV_STRUCT_AF_INFO* info, int tag,
                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_Status(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_Disp_Frame(KRV_STRUCT_AF_DISP_FRAME* frame,
                                                         const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_FaceInfo(KRV_STRUCT_AF_FACE_INFO* face,
                                                       const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_TrackingInfo(KRV_STRUCT_AF_TRACKING_INFO* tracking,
                                                           const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_APType(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_AF_Info_Get_Eye_Info(int* value, const char* device_uuid,
                                                       int* err);
/* AF frames (0x020001D0). Positions and sizes come as one number each, the first field in the
 * low half. The setters fail with 0x100001. */
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_GetCapability(KRV_STRUCT_AF_FRAME_CAPA* capa,
                                                                 const char* device_uuid,
                                                                 int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Get_OnePoint_Frame(int* position, int* size,
                                                                      unsigned short* value,
                                                                      unsigned short* minimum,
                                                                      const char* device_uuid,
                                                                      int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Get_PinPoint_Frame(
    KRV_STRUCT_AF_PINPOINT_FRAME* frame, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Get_Multi_AF_Frame(unsigned short* index,
                                                                      unsigned short* size,
                                                                      const char* device_uuid,
                                                                      int* err);
/* `table` receives the 315-byte block table. */
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Get_CMulti_AF_Frame(unsigned short* index,
                                                                       uint8_t* table,
                                                                       const char* device_uuid,
                                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Get_Tracking_Frame(int* position,
                                                                      const char* device_uuid,
                                                                      int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame(KRV_STRUCT_AF_SMALL_FRAME* frame,
                                                                   const char* device_uuid,
                                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Get_OnePoint_Face_Size(unsigned short* size,
                                                                          const char* device_uuid,
                                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame(int index,
                                                                       const uint8_t* table,
                                                                       const char* device_uuid,
                                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Face_Size(int size,
                                                                          const char* device_uuid,
                                                                          int* err);

/* ---------------------------------------------------------------------------------------- */
/* Camera function API: recording display and preview, movie settings and recording, photo */
/* style, setup, settings files, flash, body setting and power saving                       */
/* ---------------------------------------------------------------------------------------- */

#pragma pack(push, 1)

/* Recording display (0x020000E0): histogram 0x020000E1 and its position E2 (a pair), guide
 * lines E3 and their position E4 (a pair), centre marker E5, zebra E7 with its thresholds E8
 * and E9, peaking EA with its detection level EB and colour EC, highlight display ED. Lists
 * and ranges in this order; the zebra thresholds stand as threshold 2, threshold 1. */
typedef struct KRV_STRUCT_RECDISP_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST histogram;
    KRV_STRUCT_CAPA_ENUM_LIST guideline;
    KRV_STRUCT_CAPA_ENUM_LIST center_marker;
    KRV_STRUCT_CAPA_RANGE histogram_pos[2]; /* entries 1 and 2 of E2 */
    KRV_STRUCT_CAPA_RANGE guideline_pos[2]; /* entries 1 and 2 of E4 */
    uint16_t current_histogram;
    uint16_t current_histogram_pos[2];
    uint16_t current_guideline;
    uint16_t current_guideline_pos[2];
    uint16_t current_center_marker;
    KRV_STRUCT_CAPA_ENUM_LIST zebra;
    KRV_STRUCT_CAPA_ENUM_LIST zebra_threshold2;
    KRV_STRUCT_CAPA_ENUM_LIST zebra_threshold1;
    KRV_STRUCT_CAPA_ENUM_LIST peaking;
    KRV_STRUCT_CAPA_ENUM_LIST peaking_level;
    KRV_STRUCT_CAPA_ENUM_LIST peaking_color;
    KRV_STRUCT_CAPA_ENUM_LIST highlight;
    uint16_t current_zebra;
    uint16_t current_zebra_threshold2;
    uint16_t current_zebra_threshold1;
    uint16_t current_peaking;
    uint16_t current_peaking_level;
    uint16_t current_peaking_color;
    uint16_t current_highlight;
} KRV_STRUCT_RECDISP_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_RECDISP_CAPA) == 10340, "KRV_STRUCT_RECDISP_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_RECDISP_CAPA, histogram_pos) == 3084, "RECDISP_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_RECDISP_CAPA, current_histogram) == 3116,
                       "RECDISP_CAPA current");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_RECDISP_CAPA, zebra) == 3130, "RECDISP_CAPA zebra");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_RECDISP_CAPA, current_zebra) == 10326,
                       "RECDISP_CAPA current zebra");

/* Recording preview (0x02000170): auto preview 0x02000171, always preview 172, monitor
 * display 173. */
typedef struct KRV_STRUCT_RECPREVIEW_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[3];
    uint16_t current[3];
} KRV_STRUCT_RECPREVIEW_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_RECPREVIEW_CAPA) == 3090, "KRV_STRUCT_RECPREVIEW_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_RECPREVIEW_CAPA, current) == 3084, "RECPREVIEW_CAPA");

/* One movie recording quality. Frame rates: the low 28 bits are frames per second times 100,
 * bit 31 set means progressive. An entry the camera sent shorter has SQ 0, SSD 0, SD 1 and
 * CFexpress 1. */
typedef struct KRV_STRUCT_MOV_QUALITY_DETAIL {
    uint16_t quality_id; /* the value of 0x06000013 that selects this quality */
    uint32_t frame_rate;
    uint16_t pixels;
    uint16_t compression;
    uint16_t bit_rate;
    uint16_t vfr;       /* 0 impossible, 1 possible */
    uint16_t hlg;       /* 0 impossible, 1 possible, 2 HDMI output only */
    uint16_t sq;        /* 0 impossible, 1 possible */
    uint16_t ssd;       /* 0 impossible, 1 possible, 2 not supported */
    uint16_t sd;        /* as ssd */
    uint16_t cfexpress; /* as ssd */
} KRV_STRUCT_MOV_QUALITY_DETAIL;
/* The camera's movie qualities: `count` entries are filled (at most 1024). `entry_size` and
 * `extra` are as the camera sent them. */
typedef struct KRV_STRUCT_MOV_QUALITY_DETAIL_LIST {
    uint16_t count;
    uint16_t entry_size;
    uint16_t extra;
    KRV_STRUCT_MOV_QUALITY_DETAIL entries[1024];
} KRV_STRUCT_MOV_QUALITY_DETAIL_LIST;
/* The columns the camera shows in its quality list: 1 shown, anything else not. */
typedef struct KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY {
    uint16_t frame_rate;
    uint16_t pixels;
    uint16_t compression;
    uint16_t bit_rate;
    uint16_t vfr;
    uint16_t hlg;
    uint16_t sq;
} KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_MOV_QUALITY_DETAIL) == 24, "MOV_QUALITY_DETAIL");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_MOV_QUALITY_DETAIL, frame_rate) == 2, "DETAIL rate");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_MOV_QUALITY_DETAIL, pixels) == 6, "DETAIL pixels");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_MOV_QUALITY_DETAIL, hlg) == 14, "DETAIL hlg");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_MOV_QUALITY_DETAIL, sq) == 16, "DETAIL sq");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_MOV_QUALITY_DETAIL, cfexpress) == 22, "DETAIL cfx");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_MOV_QUALITY_DETAIL_LIST) == 24582, "MOV_QUALITY_LIST");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_MOV_QUALITY_DETAIL_LIST, entries) == 6, "LIST entries");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY) == 14, "MOV_QUALITY_DISPLAY");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY, sq) == 12, "DISPLAY sq");

/* Movie settings (0x06000010): C_Movie mode 0x06000011, HDMI mode 12, quality mode 13,
 * recording mode 14, extended tele conversion 15, photo shot 18, shutter-speed/gain mode 1B. */
typedef struct KRV_STRUCT_MOV_CONFIG_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[7];
    uint16_t current[7];
} KRV_STRUCT_MOV_CONFIG_CAPA;
/* Movie filter (0x06000030): frame rate 0x06000031 (32-bit values), pixels 32, compression 33,
 * bit rate 34, VFR 35, HLG 36. */
typedef struct KRV_STRUCT_MOV_FILTER_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST32 frame_rate;
    KRV_STRUCT_CAPA_ENUM_LIST list[5];
    uint32_t current_frame_rate;
    uint16_t current[5];
} KRV_STRUCT_MOV_FILTER_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_MOV_CONFIG_CAPA) == 7210, "KRV_STRUCT_MOV_CONFIG_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_MOV_CONFIG_CAPA, current) == 7196, "MOV_CONFIG_CAPA");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_MOV_FILTER_CAPA) == 7210, "KRV_STRUCT_MOV_FILTER_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_MOV_FILTER_CAPA, list) == 2056, "MOV_FILTER_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_MOV_FILTER_CAPA, current_frame_rate) == 7196,
                       "MOV_FILTER_CAPA current");

/* Photo style (0x02000010): style 0x02000011, contrast 12, sharpness 13, noise reduction 14,
 * saturation 15, filter 16, chroma phase 17, grain 18, knee mode 19, colour tone 1A,
 * highlight 1B, shadow 1C, ISO 1D (32-bit), white balance 1E, base 1F. A slot that is written
 * must claim at most its value bytes (2, 4 for the ISO). */
typedef struct KRV_STRUCT_PHOTOSTYLE_INFO {
    KRV_STRUCT_TAG_VALUE_U16 item[12]; /* 0x02000011 to 0x0200001C */
    KRV_STRUCT_TAG_VALUE iso;
    KRV_STRUCT_TAG_VALUE_U16 wb;
    KRV_STRUCT_TAG_VALUE_U16 base;
} KRV_STRUCT_PHOTOSTYLE_INFO;
typedef struct KRV_STRUCT_PHOTOSTYLE_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[12];
    KRV_STRUCT_CAPA_ENUM_LIST32 iso;
    KRV_STRUCT_CAPA_ENUM_LIST wb;
    KRV_STRUCT_CAPA_ENUM_LIST base;
    uint16_t current[12];
    uint32_t current_iso;
    uint16_t current_wb;
    uint16_t current_base;
} KRV_STRUCT_PHOTOSTYLE_CAPA;
/* The second photo style (0x020001F0): dual native ISO 0x020001F1, colour noise F2, LUT F3,
 * gain F6, base F7, second LUT F8, density F9, second density FA. */
typedef struct KRV_STRUCT_PHOTOSTYLE2_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[8];
    uint16_t current[8];
} KRV_STRUCT_PHOTOSTYLE2_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_PHOTOSTYLE_INFO) == 152, "KRV_STRUCT_PHOTOSTYLE_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PHOTOSTYLE_INFO, iso) == 120, "PHOTOSTYLE_INFO iso");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PHOTOSTYLE_INFO, wb) == 132, "PHOTOSTYLE_INFO wb");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PHOTOSTYLE_INFO, base) == 142, "PHOTOSTYLE_INFO");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_PHOTOSTYLE_CAPA) == 16480, "KRV_STRUCT_PHOTOSTYLE_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, iso) == 12336, "PHOTOSTYLE_CAPA iso");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, wb) == 14392, "PHOTOSTYLE_CAPA wb");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, base) == 15420, "PHOTOSTYLE_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, current) == 16448, "PHOTOSTYLE_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, current_iso) == 16472,
                       "PHOTOSTYLE_CAPA current ISO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, current_wb) == 16476,
                       "PHOTOSTYLE_CAPA current WB");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PHOTOSTYLE_CAPA, current_base) == 16478,
                       "PHOTOSTYLE_CAPA current base");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_PHOTOSTYLE2_CAPA) == 8240, "KRV_STRUCT_PHOTOSTYLE2_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_PHOTOSTYLE2_CAPA, current) == 8224, "PHOTOSTYLE2_CAPA");

/* Setup items (0x08000010, setup operations). */
#define KRV_DEF_LIB_TAG_SETUP_INFO_DATE_TIME 0x08000011u
#define KRV_DEF_LIB_TAG_SETUP_INFO_HDMI_RESOLUSION 0x08000012u
#define KRV_DEF_LIB_TAG_SETUP_INFO_DATE_TIME_WORLDTIME_CFG 0x08000013u
#define KRV_DEF_LIB_TAG_SETUP_INFO_DATE_TIME_WORLDTIME_HOME 0x08000014u
#define KRV_DEF_LIB_TAG_SETUP_INFO_DATE_TIME_WORLDTIME_TRAVEL 0x08000015u
#define KRV_DEF_LIB_TAG_SETUP_INFO_SYSTE_FREQ 0x08000016u
#define KRV_DEF_LIB_TAG_SETUP_INFO_EVF 0x08000017u
#define KRV_DEF_LIB_TAG_SETUP_INFO_LCD 0x08000018u
#define KRV_DEF_LIB_TAG_SETUP_INFO_FN 0x0800001Au

/* The Fn button assignments as read (0x0800001A): two counted lists of at most 21 values; a
 * count is the number of values kept. */
typedef struct KRV_STRUCT_SETUPCONFIG_FN {
    uint32_t tag;
    uint32_t length;
    uint16_t count_a;
    uint16_t values_a[21];
    uint16_t count_b;
    uint16_t values_b[21];
} KRV_STRUCT_SETUPCONFIG_FN;
/* The setup record. The Fn assignment is written through 0x08000019 {byte, byte, u16} and
 * read back through 0x0800001A. */
typedef struct KRV_STRUCT_SETUPCONFIG_INFO {
    uint32_t date_time_tag;
    uint32_t date_time_length;
    uint16_t date_time[5];
    uint8_t reserved1[2];
    KRV_STRUCT_TAG_VALUE_U16 hdmi_resolution;
    KRV_STRUCT_TAG_VALUE_U16 worldtime_cfg;
    KRV_STRUCT_TAG_VALUE_PAIR16 worldtime_home;
    KRV_STRUCT_TAG_VALUE_PAIR16 worldtime_travel;
    KRV_STRUCT_TAG_VALUE_U16 system_freq; /* 0 NTSC, 1 PAL, 2 cinema */
    KRV_STRUCT_TAG_VALUE_U16 evf;
    KRV_STRUCT_TAG_VALUE_U16 lcd;
    uint32_t fn_set_tag;
    uint32_t fn_set_length;
    uint8_t fn_set_first;
    uint8_t fn_set_second;
    uint16_t fn_set_value;
    KRV_STRUCT_SETUPCONFIG_FN fn;
    uint8_t reserved2[10];
} KRV_STRUCT_SETUPCONFIG_INFO;
/* Ranges of the five date and time fields, lists of the HDMI resolution, world-time mode,
 * area first and second value (home and travel share them), system frequency, viewfinder and
 * monitor, then the current values. */
typedef struct KRV_STRUCT_SETUPCONFIG_CAPA {
    KRV_STRUCT_CAPA_RANGE date_time[5];
    KRV_STRUCT_CAPA_ENUM_LIST hdmi_resolution;
    KRV_STRUCT_CAPA_ENUM_LIST worldtime_cfg;
    KRV_STRUCT_CAPA_ENUM_LIST area_first;
    KRV_STRUCT_CAPA_ENUM_LIST area_second;
    KRV_STRUCT_CAPA_ENUM_LIST system_freq;
    KRV_STRUCT_CAPA_ENUM_LIST evf;
    KRV_STRUCT_CAPA_ENUM_LIST lcd;
    uint16_t current_hdmi_resolution;
    uint16_t current_date_time[5];
    uint16_t current_worldtime_cfg;
    uint16_t current_home[2];
    uint16_t current_travel[2];
    uint16_t current_system_freq;
    uint16_t current_evf;
    uint16_t current_lcd;
} KRV_STRUCT_SETUPCONFIG_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SETUPCONFIG_FN) == 96, "KRV_STRUCT_SETUPCONFIG_FN");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_FN, count_b) == 52, "SETUPCONFIG_FN");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SETUPCONFIG_INFO) == 212, "KRV_STRUCT_SETUPCONFIG_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_INFO, reserved1) == 18, "SETUPCONFIG");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_INFO, hdmi_resolution) == 20, "SETUPCONFIG");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_INFO, worldtime_cfg) == 30, "SETUPCONFIG");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_INFO, worldtime_home) == 40, "SETUPCONFIG");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_INFO, worldtime_travel) == 52,
                       "SETUPCONFIG");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_INFO, system_freq) == 64, "SETUPCONFIG");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_INFO, evf) == 74, "SETUPCONFIG");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_INFO, lcd) == 84, "SETUPCONFIG");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_INFO, fn_set_tag) == 94, "SETUPCONFIG");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_INFO, fn) == 106, "SETUPCONFIG fn");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_INFO, reserved2) == 202, "SETUPCONFIG");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SETUPCONFIG_CAPA) == 7264, "KRV_STRUCT_SETUPCONFIG_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, hdmi_resolution) == 40,
                       "SETUPCONFIG_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, system_freq) == 4152,
                       "SETUPCONFIG_CAPA system frequency");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, current_hdmi_resolution) == 7236,
                       "SETUPCONFIG_CAPA current");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPCONFIG_CAPA, current_system_freq) == 7258,
                       "SETUPCONFIG_CAPA current system frequency");

/* The file target (0x08000091): 0 camera only, 1 computer only, 2 computer and camera. */
typedef struct KRV_STRUCT_SETUPFILES_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST target;
    uint16_t current_target;
    uint8_t reserved[2];
} KRV_STRUCT_SETUPFILES_CAPA;
/* A settings-file name: `count` characters (at most 127) and a zero character after them. */
typedef struct KRV_STRUCT_SETUPFILES_SETTING_NAME {
    uint8_t count;
    char16_t name[128];
    uint8_t reserved;
} KRV_STRUCT_SETUPFILES_SETTING_NAME;
/* The name item (0x080000A1, length 2n + 3) and the data item (0x080000A2, length data length
 * + 4) of the camera's settings file. `data` is the caller's buffer of `buffer_size` bytes.
 * The read stores the data only into a buffer that holds it (else only the lengths); the
 * write sends `data_length` bytes from `data`. */
typedef struct KRV_STRUCT_SETUPFILES_SETTING_INFO {
    uint32_t name_tag;
    uint32_t name_length;
    KRV_STRUCT_SETUPFILES_SETTING_NAME name;
    uint32_t data_tag;
    uint32_t data_item_length;
    uint32_t data_length;
    uint8_t* data;
    uint32_t buffer_size;
} KRV_STRUCT_SETUPFILES_SETTING_INFO;
/* The caller's buffer for the settings data (the application's holds 15 MiB). */
typedef struct KRV_STRUCT_SETUPFILES_SETTING_DATA {
    uint32_t reserved1;
    uint32_t reserved2;
    uint32_t data_length;
    uint8_t* data;
    uint32_t buffer_size;
} KRV_STRUCT_SETUPFILES_SETTING_DATA;
/* The camera's setup error history (0x15C00011): date-times whose hexadecimal digits spell
 * yyMMddhh, error codes and five further words. */
typedef struct KRV_STRUCT_SETUPINFO_ERROR {
    uint32_t tag;
    uint32_t length;
    uint32_t date_time[16];
    uint32_t error_code[18];
    uint16_t extra[5];
} KRV_STRUCT_SETUPINFO_ERROR;
/* The camera's setup debug code (0x15C00012). */
typedef struct KRV_STRUCT_SETUPINFO_DBGCODE {
    uint32_t tag;
    uint32_t length;
    uint8_t code[1024];
} KRV_STRUCT_SETUPINFO_DBGCODE;
/* The records carry the data pointer in 64 bits. */
KRVPTPIF_STATIC_ASSERT(sizeof(void*) == 8, "64-bit pointers in the settings-file records");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SETUPFILES_CAPA) == 1032, "KRV_STRUCT_SETUPFILES_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPFILES_CAPA, current_target) == 1028,
                       "SETUPFILES_CAPA current");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SETUPFILES_SETTING_NAME) == 258, "SETTING_NAME");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPFILES_SETTING_NAME, name) == 1, "SETTING_NAME");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SETUPFILES_SETTING_INFO) == 290, "SETTING_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPFILES_SETTING_INFO, name) == 8, "SETTING_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPFILES_SETTING_INFO, data_tag) == 266,
                       "SETTING_INFO data tag");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPFILES_SETTING_INFO, data_item_length) == 270,
                       "SETTING_INFO data item length");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPFILES_SETTING_INFO, data_length) == 274,
                       "SETTING_INFO data length");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPFILES_SETTING_INFO, data) == 278,
                       "SETTING_INFO data");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPFILES_SETTING_INFO, buffer_size) == 286,
                       "SETTING_INFO buffer size");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SETUPFILES_SETTING_DATA) == 24, "SETTING_DATA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPFILES_SETTING_DATA, data_length) == 8,
                       "SETTING_DATA data length");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPFILES_SETTING_DATA, data) == 12,
                       "SETTING_DATA data");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPFILES_SETTING_DATA, buffer_size) == 20,
                       "SETTING_DATA buffer size");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SETUPINFO_ERROR) == 154, "KRV_STRUCT_SETUPINFO_ERROR");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_SETUPINFO_ERROR, error_code) == 72, "SETUPINFO_ERROR");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_SETUPINFO_DBGCODE) == 1032, "SETUPINFO_DBGCODE");

/* Flash (0x02000110): mode 0x02000111, red-eye compensation 112, dimmer 113, synchronisation
 * 114, adjustment 115, exposure link 116, manual output 117, wireless mode 118, channel 119, FP
 * 11A, communication power 11B. */
typedef struct KRV_STRUCT_STROBE_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[11];
    uint16_t current[11];
} KRV_STRUCT_STROBE_CAPA;
/* Flash per group (0x020001B0): dimmer of groups 0 to 4 (0x020001B1 to B4, BD), adjustment
 * (B5 to B8, BE), manual output (B9 to BC, BF), in this order. */
typedef struct KRV_STRUCT_STROBE2_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST list[15];
    uint16_t current[15];
} KRV_STRUCT_STROBE2_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_STROBE_CAPA) == 11330, "KRV_STRUCT_STROBE_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_STROBE_CAPA, current) == 11308, "STROBE_CAPA");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_STROBE2_CAPA) == 15450, "KRV_STRUCT_STROBE2_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_STROBE2_CAPA, current) == 15420, "STROBE2_CAPA");

/* Body setting (0x08000070): menu language 0x08000071, firmware version 72, and the camera's
 * individual id 73 (33 bytes of text; it need not end in a zero byte, so read at most 33). A
 * slot that is written must claim at most its value bytes (2, 33 for the id). */
typedef struct KRV_STRUCT_BODYSETTING_INFO {
    KRV_STRUCT_TAG_VALUE_U16 language;
    KRV_STRUCT_TAG_VALUE_U16 firmware_version;
    uint32_t individual_id_tag;
    uint32_t individual_id_length;
    char individual_id[33];
} KRV_STRUCT_BODYSETTING_INFO;
/* Power saving (0x08000050): sleep mode 0x08000051, tether-connect mode 52 (0 off, 1 on,
 * 2 changing). A slot that is written must claim at most 2 value bytes. */
typedef struct KRV_STRUCT_POWERSAVING_INFO {
    KRV_STRUCT_TAG_VALUE_U16 sleep;
    KRV_STRUCT_TAG_VALUE_U16 tether_connect;
} KRV_STRUCT_POWERSAVING_INFO;
typedef struct KRV_STRUCT_BODYSETTING_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST language;
    uint16_t current_language;
} KRV_STRUCT_BODYSETTING_CAPA;
/* The tether-connect list's valid flag stays 0 when the camera offers no value: the camera
 * then does not support power saving. */
typedef struct KRV_STRUCT_POWERSAVING_CAPA {
    KRV_STRUCT_CAPA_ENUM_LIST sleep;
    KRV_STRUCT_CAPA_ENUM_LIST tether_connect;
    uint16_t current_sleep;
    uint16_t current_tether_connect;
} KRV_STRUCT_POWERSAVING_CAPA;
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_BODYSETTING_INFO) == 61, "KRV_STRUCT_BODYSETTING_INFO");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_BODYSETTING_INFO, individual_id) == 28,
                       "BODYSETTING_INFO id");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_POWERSAVING_INFO) == 20, "KRV_STRUCT_POWERSAVING_INFO");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_BODYSETTING_CAPA) == 1030, "KRV_STRUCT_BODYSETTING_CAPA");
KRVPTPIF_STATIC_ASSERT(sizeof(KRV_STRUCT_POWERSAVING_CAPA) == 2060, "KRV_STRUCT_POWERSAVING_CAPA");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_POWERSAVING_CAPA, tether_connect) == 1028,
                       "POWERSAVING_CAPA tether list");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_POWERSAVING_CAPA, tether_connect.valid) == 2054,
                       "POWERSAVING_CAPA tether flag");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_POWERSAVING_CAPA, current_sleep) == 2056,
                       "POWERSAVING_CAPA current sleep");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_POWERSAVING_CAPA, current_tether_connect) == 2058,
                       "POWERSAVING_CAPA current tether");

#pragma pack(pop)

/* These families follow the shooting families above (getters of one item, setters of one
 * item, capabilities that zero their record, whole records where a family has them). */

/* Recording display (0x020000E0). Each getter reads its item by the item's own tag and wants
 * response OK; a known item of length 0 fails the read with 0x40003. The positions read back
 * in the order they were written. A setter whose item cannot be had fails with 0x70001. */
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_GetCapability(KRV_STRUCT_RECDISP_CAPA* capa,
                                                               const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_Histgram_Param(int* value,
                                                                    const char* device_uuid,
                                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_Histgram_Pos_Param(int* first, int* second,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_Guidline_Param(int* value,
                                                                    const char* device_uuid,
                                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_Guidline_Pos_Param(int* first, int* second,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_Centermarker_Param(int* value,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_Histgram_Mode_Param(int value,
                                                                         const char* device_uuid,
                                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_Histgram_Pos_Param(int first, int second,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_Guidline_Mode_Param(int value,
                                                                         const char* device_uuid,
                                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_Guideline_Pos_Param(int first, int second,
                                                                         const char* device_uuid,
                                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_CenterMarker_Mode_Param(
    int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_ZebraPattern_Param(int* value,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_ZebraPattern_Threshold_1(
    int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_ZebraPattern_Threshold_2(
    int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_Peaking_Param(int* value,
                                                                   const char* device_uuid,
                                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_Peaking_Detection_Level(
    int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_Peaking_Color(int* value,
                                                                   const char* device_uuid,
                                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Get_Highlight_Disp(int* value,
                                                                    const char* device_uuid,
                                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_ZebraPattern_Param(int value,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_ZebraPattern_Threshold_1(
    int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_ZebraPattern_Threshold_2(
    int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_Peaking_Param(int value,
                                                                   const char* device_uuid,
                                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_Peaking_Detection_Level(
    int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_Peaking_Color(int value,
                                                                   const char* device_uuid,
                                                                   int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecDisp_Config_Set_Highlight_Disp(int value,
                                                                    const char* device_uuid,
                                                                    int* err);
/* Recording preview (0x02000170). */
KRVPTPIF_API uint8_t KRV_func_api_RecPreview_Cfg_GetCapability(KRV_STRUCT_RECPREVIEW_CAPA* capa,
                                                               const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecPreview_Cfg_Info_Get_AutoPreview(int* value,
                                                                      const char* device_uuid,
                                                                      int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecPreview_Cfg_Info_Get_AlwayPreview(int* value,
                                                                       const char* device_uuid,
                                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecPreview_Cfg_Info_Set_AutoPreview_Param(int value,
                                                                            const char* device_uuid,
                                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecPreview_Cfg_Info_Set_AlwayPreview_Param(
    int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecPreview_Cfg_Info_Get_Monitor_Disp(int* value,
                                                                       const char* device_uuid,
                                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp(int value,
                                                                       const char* device_uuid,
                                                                       int* err);

/* Movie settings (0x06000010, movie operations 0x9408/0x9409). The quality list holds the
 * entries the camera sent that fit its item (at most 1024); `count` is their number. While
 * the filter mode runs (MovieFilter_Ctrl_Start), the filter setters narrow that list;
 * MovieFilter_Ctrl_End with 0 keeps the filter, with 1 cancels it. */
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_GetCapability(KRV_STRUCT_MOV_CONFIG_CAPA* capa,
                                                           const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Get_C_Movie_mode_Param(int* value,
                                                                    const char* device_uuid,
                                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Get_HDMI_mode_Param(int* value,
                                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Set_C_Movie_mode_Param(int value,
                                                                    const char* device_uuid,
                                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Set_HDMI_mode_Param(int value, const char* device_uuid,
                                                                 int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Get_Quality_mode_Param(int* value,
                                                                    const char* device_uuid,
                                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Get_Rec_mode_Param(int* value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Set_Quality_mode_Param(int value,
                                                                    const char* device_uuid,
                                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Set_Rec_mode_Param(int value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Get_ExTelecon_mode_Param(int* value,
                                                                      const char* device_uuid,
                                                                      int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Set_ExTelecon_mode_Param(int value,
                                                                      const char* device_uuid,
                                                                      int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Get_Quality_Detail_Display(
    KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY* display, const char* device_uuid, int* err);
/* Writes `count`, `entry_size`, `extra` and the first `count` entries; the rest of the
 * caller's record stays as it was. */
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Get_Quality_Detail_List(
    KRV_STRUCT_MOV_QUALITY_DETAIL_LIST* list, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Get_SS_Gain_Param(int* value, const char* device_uuid,
                                                               int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Set_SS_Gain_Param(int value, const char* device_uuid,
                                                               int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Get_Photo_Shot_Param(int* value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Config_Set_Photo_Shot_Param(int value,
                                                                  const char* device_uuid,
                                                                  int* err);
/* Movie recording (operation 0x940C). Start gives 2 when the camera has no card to record to
 * ("store not available"); Stop and StillCapt give 1 or 0. */
KRVPTPIF_API uint8_t KRV_func_api_MoveRec_Ctrl_Start(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_MoveRec_Ctrl_Stop(uint8_t value, const char* device_uuid,
                                                    int* err);
KRVPTPIF_API uint8_t KRV_func_api_MoveRec_Ctrl_StillCapt(const char* device_uuid, int* err);
/* Movie filter (0x06000030). */
KRVPTPIF_API uint8_t KRV_func_api_Mov_Filter_GetCapability(KRV_STRUCT_MOV_FILTER_CAPA* capa,
                                                           const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Filter_Set_Frame_rate_Param(int value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Filter_Set_Pixel_Param(int value, const char* device_uuid,
                                                             int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Filter_Set_Compression_method_Param(int value,
                                                                          const char* device_uuid,
                                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Filter_Set_Bit_rate_Param(int value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Filter_Set_VFR_Param(int value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_Mov_Filter_Set_HLG_Param(int value, const char* device_uuid,
                                                           int* err);
/* 0 submits the filter, 1 cancels it. */
KRVPTPIF_API uint8_t KRV_func_api_MovieFilter_Ctrl_Start(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_MovieFilter_Ctrl_End(uint8_t value, const char* device_uuid,
                                                       int* err);

/* Photo style (0x02000010). Writes go as one item with parameter 0 and succeed on whatever
 * response the transport accepts. Backing up, restoring and deleting a style are control
 * commands (KRV_func_api_Rec_Ctrl_Backup_Req). */
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_GetCapability(KRV_STRUCT_PHOTOSTYLE_CAPA* capa,
                                                           const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetPhotoStyleInfo(KRV_STRUCT_PHOTOSTYLE_INFO* info, int tag,
                                                    const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetPhotoStyleInfo(const KRV_STRUCT_PHOTOSTYLE_INFO* info, int tag,
                                                    const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_StyleMode(int* value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_Contrast(int* value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_Sharpness(int* value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_NoseReduction(int* value, const char* device_uuid,
                                                               int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_Saturation(int* value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_Filter(int* value, const char* device_uuid,
                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_Chroma_Phase(int* value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_Grain(int* value, const char* device_uuid,
                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_Knee_Mode(int* value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_Color_Tone(int* value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_High_Light(int* value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_Shadow(int* value, const char* device_uuid,
                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_ISO(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_WB(int* value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Get_Base(int* value, const char* device_uuid,
                                                      int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_StyleMode(int value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_Contrast(int value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_Sharpness(int value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_NoseReduction(int value, const char* device_uuid,
                                                               int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_Saturation(int value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_Filter(int value, const char* device_uuid,
                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_Chroma_Phase(int value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_Grain(int value, const char* device_uuid,
                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_Knee_Mode(int value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_Color_Tone(int value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_High_Light(int value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_Shadow(int value, const char* device_uuid,
                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_ISO(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_WB(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle_Set_Base(int value, const char* device_uuid, int* err);
/* The second photo style (0x020001F0). The colour-noise getter has no err and leaves the last
 * error as it was; a null pointer or a failed read gives 0. */
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle2_GetCapability(KRV_STRUCT_PHOTOSTYLE2_CAPA* capa,
                                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle2_Set_Dual_Native_ISO(int value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle2_Get_ColorNoise(int* value, const char* device_uuid);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle2_Set_ColorNoise(int value, const char* device_uuid,
                                                             int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle2_Set_LUT(int value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle2_Set_Gain(int value, const char* device_uuid,
                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle2_Set_Base(int value, const char* device_uuid,
                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle2_Set_LUT2(int value, const char* device_uuid,
                                                       int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle2_Set_DENSITY(int value, const char* device_uuid,
                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_PhotoStyle2_Set_DENSITY2(int value, const char* device_uuid,
                                                           int* err);

/* Setup (0x08000010, setup operations; writes succeed on whatever response the transport
 * accepts). The unsigned short getters write two bytes. The area functions choose the travel
 * area for a non-zero flag (the getter looks at its low 16 bits), else the home area. */
KRVPTPIF_API uint8_t KRV_func_api_SetupCfgInfo_GetCapability(KRV_STRUCT_SETUPCONFIG_CAPA* capa,
                                                             const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Get_DateTime(
    unsigned short* first, unsigned short* second, unsigned short* third, unsigned short* fourth,
    unsigned short* fifth, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Set_DateTime(int first, int second, int third,
                                                           int fourth, int fifth,
                                                           const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Get_HDMI_Mode(int* value, const char* device_uuid,
                                                            int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Set_HDMI_Resolution(int value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Get_DateTime_WorldTime_Mode(unsigned short* value,
                                                                          const char* device_uuid,
                                                                          int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Get_DateTime_WorldTime_Area(
    int travel, unsigned short* first, unsigned short* second, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetSetupConfigInfo(KRV_STRUCT_SETUPCONFIG_INFO* info, int tag,
                                                     const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Set_DateTime_Mode(int value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Set_DateTime_Area(int travel, int first, int second,
                                                                const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Get_SystemFreq_Mode(unsigned short* value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Set_SystemFreq_Mode(int value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Get_EVF_Visibility(unsigned short* value,
                                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Set_EVF_Visibility(int value, const char* device_uuid,
                                                                 int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Get_LCD_Visibility(unsigned short* value,
                                                                 const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Set_LCD_Visibility(int value, const char* device_uuid,
                                                                 int* err);
/* Sends {0x08000019, 4, first byte, second byte, value as u16}. */
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Set_Fn_Assign(int first, int second, int value,
                                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupConfig_Get_Fn_Assign(KRV_STRUCT_SETUPCONFIG_FN* fn,
                                                            const char* device_uuid, int* err);
/* Setup commands (operation 0x9406) and their completion reports (operation 0x9605). */
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_MenuSave(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_SD_Format(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_SensorCleaning_Req(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_PixelRefresh_Req(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_FirmUpAbort_Req(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Setup_Ctrl_ResetSetting_Req(int value, const char* device_uuid,
                                                              int* err);
KRVPTPIF_API uint8_t KRV_func_api_Setup_Exec_Menu_Save_Comp(const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Setup_Exec_Pixel_Refresh_Comp(const char* device_uuid, int* err);

/* The camera's settings file. Get_Info with 0x080000A2 stores the data length, and the data
 * only into a buffer the record names that holds it. Get_Data fills the caller's buffer (the
 * rest zeroed); data longer than the buffer fails with 0x40003 and changes nothing. Set_Data
 * and Set_Info refuse (0x10000, nothing sent) a data length above the buffer size, a data
 * part without a buffer, a data item length other than data length + 4, and a name longer
 * than its field; Set_Name refuses more than 127 characters. */
KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Set_Name(
    const KRV_STRUCT_SETUPFILES_SETTING_NAME* name, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Get_Data(
    KRV_STRUCT_SETUPFILES_SETTING_DATA* data, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Set_Data(
    const KRV_STRUCT_SETUPFILES_SETTING_DATA* data, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Get_Info(
    KRV_STRUCT_SETUPFILES_SETTING_INFO* info, int tag, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Set_Info(
    const KRV_STRUCT_SETUPFILES_SETTING_INFO* info, int tag, const char* device_uuid, int* err);
/* {0x080000A3, 4, the largest block the camera receives}. */
KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Get_MaxRecvBuff(
    KRV_STRUCT_TAG_VALUE* record, const char* device_uuid, int* err);
/* {0x080000A4, 2, 1 when a settings file fits this camera}. */
KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfigSetting_Get_Compatible(
    KRV_STRUCT_TAG_VALUE_U16* record, const char* device_uuid, int* err);
/* The file target (0x08000090). */
KRVPTPIF_API uint8_t KRV_func_api_SetupFilesCfgInfo_GetCapability(KRV_STRUCT_SETUPFILES_CAPA* capa,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfig_Get_Target(unsigned short* value,
                                                              const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetupFilesConfig_Set_Target(int value, const char* device_uuid,
                                                              int* err);
/* The setup information (0x15C00010); an item the camera sent shorter leaves the rest zero. */
KRVPTPIF_API uint8_t KRV_func_api_GetSetupInfoError(KRV_STRUCT_SETUPINFO_ERROR* info,
                                                    const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetSetupInfo_DbgCode(KRV_STRUCT_SETUPINFO_DBGCODE* info,
                                                       const char* device_uuid, int* err);

/* Flash (0x02000110). */
KRVPTPIF_API uint8_t KRV_func_api_Strobe_GetCapability(KRV_STRUCT_STROBE_CAPA* capa,
                                                       const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_StrobeInfo_Get_StrobeMode_Param(int* value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_StrobeInfo_Set_StrobeMode_Param(int value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Get_RedEye_Compensation(int* value,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Set_RedEye_Compensation(int value,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Get_Dimmer(int* value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Set_Dimmer(int value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Get_Sync(int* value, const char* device_uuid,
                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Set_Sync(int value, const char* device_uuid,
                                                         int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Get_Adjust(int* value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Set_Adjust(int value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Get_Exposure_Link(int* value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Set_Exposure_Link(int value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Get_Manual(int* value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Set_Manual(int value, const char* device_uuid,
                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Get_Wireless_Mode(int* value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Set_Wireless_Mode(int value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Get_Wireless_Ch(int* value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Set_Wireless_Ch(int value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Get_Wireless_FP(int* value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Set_Wireless_FP(int value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Get_Wireless_ComPower(int* value,
                                                                      const char* device_uuid,
                                                                      int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash_Set_Wireless_ComPower(int value,
                                                                      const char* device_uuid,
                                                                      int* err);
/* Flash per group (0x020001B0): the group counts modulo 5 of its low 8 bits. */
KRVPTPIF_API uint8_t KRV_func_api_Strobe2_GetCapability(KRV_STRUCT_STROBE2_CAPA* capa,
                                                        const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash2_Get_Dimmer(int* value, unsigned int group,
                                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash2_Set_Dimmer(int value, unsigned int group,
                                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash2_Get_Adjust(int* value, unsigned int group,
                                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash2_Set_Adjust(int value, unsigned int group,
                                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash2_Get_Manual(int* value, unsigned int group,
                                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_RecInfo_Flash2_Set_Manual(int value, unsigned int group,
                                                            const char* device_uuid, int* err);

/* Body setting (0x08000070, setup operations). The id getter copies the 33 bytes of the id;
 * the setter sends 33 bytes from `id`. */
KRVPTPIF_API uint8_t KRV_func_api_BodySetting_GetCapability(KRV_STRUCT_BODYSETTING_CAPA* capa,
                                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetBody_SettingInfo(KRV_STRUCT_BODYSETTING_INFO* info, int tag,
                                                      const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetBody_SettingInfo(const KRV_STRUCT_BODYSETTING_INFO* info,
                                                      int tag, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Body_SettingInfo_Get_Language(int* value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_Body_SettingInfo_Set_Language(int value, const char* device_uuid,
                                                                int* err);
KRVPTPIF_API uint8_t KRV_func_api_Body_SettingInfo_Get_Firmware_Version(int* value,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_Body_SettingInfo_Set_Firmware_Version(int value,
                                                                        const char* device_uuid,
                                                                        int* err);
KRVPTPIF_API uint8_t KRV_func_api_Body_SettingInfo_Get_Individual_Id(char* id,
                                                                     const char* device_uuid,
                                                                     int* err);
KRVPTPIF_API uint8_t KRV_func_api_Body_SettingInfo_Set_Individual_Id(const char* id,
                                                                     const char* device_uuid,
                                                                     int* err);
/* Power saving (0x08000050, setup operations). */
KRVPTPIF_API uint8_t KRV_func_api_PowerSaving_GetCapability(KRV_STRUCT_POWERSAVING_CAPA* capa,
                                                            const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_GetPower_SavingInfo(KRV_STRUCT_POWERSAVING_INFO* info, int tag,
                                                      const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_SetPower_SavingInfo(const KRV_STRUCT_POWERSAVING_INFO* info,
                                                      int tag, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KRV_func_api_Power_SavingInfo_Get_Sleep_Mode(int* value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_Power_SavingInfo_Set_Sleep_Mode(int value,
                                                                  const char* device_uuid,
                                                                  int* err);
KRVPTPIF_API uint8_t KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode(int* value,
                                                                           const char* device_uuid,
                                                                           int* err);
KRVPTPIF_API uint8_t KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(int value,
                                                                           const char* device_uuid,
                                                                           int* err);

/* ---------------------------------------------------------------------------------------- */
/* Firmware update and saving objects to files                                              */
/* ---------------------------------------------------------------------------------------- */

#pragma pack(push, 1)
/* A firmware update request. */
typedef struct KRV_STRUCT_FWUP_REQUEST {
    const char* path;     /* the firmware file; need not be terminated */
    uint32_t path_length; /* characters of `path` */
    uint32_t wait_ms;     /* limit of each wait for the camera; at least 300000 is used */
    uint8_t reset;        /* 1: reset the camera after a successful update */
    uint8_t address64;    /* 1: the camera speaks the 64-bit address form */
} KRV_STRUCT_FWUP_REQUEST;
#pragma pack(pop)
KRVPTPIF_STATIC_ASSERT(sizeof(void*) != 8 || sizeof(KRV_STRUCT_FWUP_REQUEST) == 18,
                       "KRV_STRUCT_FWUP_REQUEST");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_FWUP_REQUEST, path_length) == sizeof(void*),
                       "FWUP_REQUEST path_length");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_FWUP_REQUEST, wait_ms) == sizeof(void*) + 4,
                       "FWUP_REQUEST wait_ms");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_FWUP_REQUEST, reset) == sizeof(void*) + 8,
                       "FWUP_REQUEST reset");
KRVPTPIF_STATIC_ASSERT(offsetof(KRV_STRUCT_FWUP_REQUEST, address64) == sizeof(void*) + 9,
                       "FWUP_REQUEST address64");

/* Firmware-update progress, delivered to the function registered for
 * NotifyEvent_FirmwareUpdateProgress with the status as cb_event_type. */
enum KrvFwupStatus {
    KrvFwupStatus_FileAccepted = 1,
    KrvFwupStatus_DataTransfer = 2,
    KrvFwupStatus_Update = 3,
    KrvFwupStatus_Progress = 4, /* parameter: the camera's progress value */
    KrvFwupStatus_Done = 5,     /* parameter: the camera's result value (0 success) */
    KrvFwupStatus_DoneReset = 6 /* as 5, the camera is reset afterwards */
};

/* Sends a firmware file ("bin" or "rom", beginning with "UPD") to the camera and blocks until
 * the update has ended. 1 on success; on failure `err` holds the update error (0xF0002 refused,
 * not ready or camera lost, 0xF0003 timed out, or the file's error). One update at a time. */
KRVPTPIF_API uint8_t KRV_func_api_FirmwareUpdate(const KRV_STRUCT_FWUP_REQUEST* request,
                                                 const char* device_uuid, int* err);

/* Copies a whole camera object into the file folder/name.ext, the extension taken from the
 * camera's file name. `folder` and `name` are counted texts: byte 0 the count, the characters
 * after it (the folder uses count - 1 characters, the name runs to its NUL). `result` receives
 * the path; its valid flag is 1 after a transfer. Progress goes to NotifyEvent_TransferProgress
 * as (piece << 16) | pieces. The file is written under a temporary name beside the target and
 * takes its name only when complete.
 * A cancelled transfer returns 0 and removes everything it wrote; `result` then has length 0
 * and its valid flag is not set. A cancel sets no error: `err` and the last error stay 0. A
 * failure returns 0 too, with the error of a failed camera read in `err` (0x40003 for a short
 * piece); a file that cannot be created or written also leaves 0 there. So a caller tells a
 * cancel from a failure by its own cancel request: 0 with `err` 0 after it asked
 * KVR_func_api_Cancel_ObjectData_to_File_DataTransfer is the cancel. A cancel that comes after
 * the last piece changes nothing (1, the whole file). One transfer at a time. */
KRVPTPIF_API uint8_t KRV_func_api_Save_ObjectData_to_File(uint32_t handle, const uint8_t* folder,
                                                          const uint8_t* name,
                                                          KRV_STRUCT_PTP_ARRAY_STRING* result,
                                                          const char* device_uuid, int* err);
/* Asks a running transfer to stop before its next piece. */
KRVPTPIF_API void KVR_func_api_Cancel_ObjectData_to_File_DataTransfer(void);
/* Deletes an object; handle 0xFFFFFFFF deletes every object of `kind` (ObjectFormatType 1-7). */
KRVPTPIF_API uint8_t KVR_func_api_DeleteObject(uint32_t handle, uint32_t kind,
                                               const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KVR_func_api_StartObjectRW(uint32_t value, const char* device_uuid, int* err);
KRVPTPIF_API uint8_t KVR_func_api_EndObjectRW(uint32_t value, const char* device_uuid, int* err);

#ifdef __cplusplus
}
#endif

#endif /* KRVPTPIF_H */
