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
    KRV_ERR_NONE = 0,                    /* no error */
    KRV_ERR_ACCESS_REFUSED = 1,          /* LAN camera refused access or did not answer */
    KRV_ERR_NO_RESULT_POINTER = 87,      /* network configuration getter given no pointer */
    KRV_ERR_BAD_ARGUMENT = 0x10000,      /* null pointer, zero length, selector out of range */
    KRV_ERR_CB_NO_RESULT = 0x20002,      /* network callback query got no result pointer */
    KRV_ERR_CB_DUPLICATE = 0x20003,      /* the id already has a callback */
    KRV_ERR_CB_TABLE_FULL = 0x20004,     /* all 256 callback slots are used */
    KRV_ERR_CB_NOT_FOUND = 0x20005,      /* no callback registered for the event id */
    KRV_ERR_NO_DEVICE = 0x30000,         /* USB search found no matching camera */
    KRV_ERR_DEVICE_OPEN = 0x30001,       /* device object could not be created or opened */
    KRV_ERR_DEVICE_CLOSING = 0x30002,    /* device is being closed or not open */
    KRV_ERR_NO_DEVICE_OBJECT = 0x40000,  /* no device object for the device_uuid */
    KRV_ERR_FW_TRANSFER = 0x40002,       /* firmware data transfer failed */
    KRV_ERR_MALFORMED_REPLY = 0x40003,   /* reply malformed or refused */
    KRV_ERR_BUSY = 0x40004,              /* camera busy, or no complete live-view frame */
    KRV_ERR_NO_BUFFER = 0x40006,         /* command buffer could not be allocated */
    KRV_ERR_SESSION_OPEN = 0x40007,      /* session open answered with an unexpected code */
    KRV_ERR_NO_WORKER = 0x40008,         /* command worker thread could not be created */
    KRV_ERR_TIMEOUT = 0x40009,           /* first USB time limit passed, or device removed */
    KRV_ERR_COMMAND_FAILED = 0x4000B,    /* USB command failed finally */
    KRV_ERR_SESSION_ALREADY_OPEN = 0x41000, /* a session is already open */
    KRV_ERR_SESSION_UNSUPPORTED = 0x41002,  /* the camera does not support the session open */
    KRV_ERR_FW_NOT_READY = 0x50001,      /* firmware update: no readiness or completion in time */
    KRV_ERR_FW_PATH_TOO_LONG = 0x60001,  /* firmware update: path of 256 characters or more */
    KRV_ERR_FW_BAD_FILE = 0x60002,       /* firmware update: wrong extension or cannot open */
    KRV_ERR_FW_SIZE = 0x60003,           /* firmware update: size cannot be read */
    KRV_ERR_FW_READ = 0x60004,           /* firmware update: file cannot be read */
    KRV_ERR_FW_NOT_UPD = 0x60005,        /* firmware update: file does not begin with "UPD" */
    KRV_ERR_NO_MEMORY = 0x70001,         /* memory could not be allocated */
    KRV_ERR_EXCEPTION = 0xF0001,         /* an exception was caught inside an export */
    KRV_ERR_FW_REFUSED = 0xF0002,        /* firmware update result: refused or not ready */
    KRV_ERR_FW_TIMEOUT = 0xF0003,        /* firmware update result: a wait timed out */
    KRV_ERR_TLS_VERIFY_BASE = 0x100000,  /* plus a TLS verification result */
    KRV_ERR_AF_FRAME = 0x100001          /* an AF-frame setting command failed */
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
typedef enum DbgLogMode { DbgLogMode_Off = 0, DbgLogMode_File = 1, DbgLogMode_Debugger = 2 } DbgLogMode;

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
KRVPTPIF_API uint8_t KRV_func_api_GetEventTag(uint32_t* value, uint32_t tag, const char* device_uuid,
                                              int* err);
/* Switches the camera's object-added event mode (operation 0x9603). */
KRVPTPIF_API uint8_t KRV_func_api_Chg_ObjctAddEvent(uint8_t mode, const char* device_uuid, int* err);

/* ---------------------------------------------------------------------------------------- */
/* USB search, device records, connection, dispatcher, sessions                              */
/* ---------------------------------------------------------------------------------------- */

#pragma pack(push, 1)

/* One camera listed by the USB search. Lengths are in UTF-16 units, as the device reports them. */
typedef struct UsbDeviceInfo {
    uint32_t index;                 /* the entry's position in the table */
    char16_t manufacturer[256];
    uint32_t manufacturer_length;
    char16_t friendly_name[256];
    uint32_t friendly_name_length;
} UsbDeviceInfo;

/* The cameras of a USB search; allocated by the caller. Each device path is a NUL-terminated
 * UTF-16 text allocated with malloc: the caller owns the paths of entries 0 to count - 1 and
 * frees them with free(). */
typedef struct PnpDeviceTable {
    uint32_t count;                 /* 0 to 64 */
    uint32_t reserved;              /* alignment, not written */
    char16_t* device_path[64];
    UsbDeviceInfo device[64];
} PnpDeviceTable;

#pragma pack(pop)

KRVPTPIF_STATIC_ASSERT(sizeof(UsbDeviceInfo) == 1036, "UsbDeviceInfo is 1036 bytes");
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
    KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_FOUND = 1,           /* param1: PtpipDeviceInfo* */
    KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_TIMEOUT = 2,         /* the search ran all its cycles */
    KRV_DEF_LIB_PTPIP_TAG_CBID_STOP_SEARCH = 3,            /* cancelled, refused or failed */
    KRV_DEF_LIB_PTPIP_TAG_CBID_DISCONNECTED = 4,           /* param2: device_uuid text */
    KRV_DEF_LIB_PTPIP_TAG_CBID_AUTHENTICATE_PW = 5,        /* param1: PtpipDeviceInfo*, param2: uint32_t* */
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
KRVPTPIF_STATIC_ASSERT(sizeof(PtpipSockAddrIn) == 16, "PtpipSockAddrIn layout");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, maker) == 4, "PtpipDeviceInfo.maker");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, model) == 520, "PtpipDeviceInfo.model");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, friendlyName) == 1036,
                       "PtpipDeviceInfo.friendlyName");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, cameraAddress) == 1296,
                       "PtpipDeviceInfo.cameraAddress");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, secure) == 1312, "PtpipDeviceInfo.secure");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, caFile) == 1313, "PtpipDeviceInfo.caFile");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, ipText) == 1569, "PtpipDeviceInfo.ipText");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, date) == 1825, "PtpipDeviceInfo.date");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, serial) == 2084, "PtpipDeviceInfo.serial");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, mac) == 2344, "PtpipDeviceInfo.mac");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, wireless) == 2380, "PtpipDeviceInfo.wireless");
KRVPTPIF_STATIC_ASSERT(offsetof(PtpipDeviceInfo, deviceType) == 2384,
                       "PtpipDeviceInfo: the application copies the first 2384 bytes");
KRVPTPIF_STATIC_ASSERT(sizeof(PtpipDeviceInfo) == 3440, "PtpipDeviceInfo layout");

/* Configuration. Each takes `err` last (may be null); invalid arguments give 0 with 87 in
 * `err`. None of them changes the last error. */
/* 0 USB, 1 LAN: the transport of every later call. Returns 1. */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_Connection_Type(int32_t type, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_Connection_Type(int32_t* type, int* err);
/* Send and receive time-out of the command connection, milliseconds (default 10000). */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(int32_t ms, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_SendCommand_TimeOutVal_Config(int32_t* ms, int* err);
/* Search round interval and total search time, milliseconds (defaults 10000 and 10000). */
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(int32_t interval_ms,
                                                                        int32_t total_ms, int* err);
KRVPTPIF_API uint8_t KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config(int32_t* interval_ms,
                                                                        int32_t* total_ms, int* err);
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

/* ---------------------------------------------------------------------------------------- */
/* Firmware update and saving objects to files                                              */
/* ---------------------------------------------------------------------------------------- */

#ifdef __cplusplus
}
#endif

#endif /* KRVPTPIF_H */
