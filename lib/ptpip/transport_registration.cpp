// Hands the network transport's entry points to the library core when the library is loaded.
#include "core/transport_hooks.h"
#include "ptpip/core_services.h"
#include "ptpip/live_view.h"

namespace krv::ptpip {
namespace {

// The bool exists only so that its initializer runs at load time. That order is unspecified
// relative to other source files' globals, so the lambda should not depend on them.
const bool gRegistered = [] {
    core::NetworkTransport t;
    t.sendNoData = &Krv_lib_ptpip_Send_Command_Sub_NoData;
    t.sendDataIn = &Krv_lib_ptpip_Send_Command_Sub_DataIn;
    t.sendDataOut = &Krv_lib_ptpip_Send_Command_Sub_DataOut;
    t.startSearch = &Krv_lib_ptpip_Start_MSearch_Threads;
    t.foundCamera = &Krv_lib_ptpip_Get_Found_Device;
    t.requestAccess = &Krv_lib_ptpip_Req_Access_Control;
    t.openCommand = &Krv_lib_ptpip_Init_Command_Request;
    t.openEvents = &Krv_lib_ptpip_Init_Event_Request;
    t.startKeepAlive = &Krv_lib_ptpip_Start_Get_State_Thread;
    t.closeCamera = &Krv_lib_ptpip_CommandSocket_Get_If;
    t.abortCommands = &abortCommands;
    t.finish = &finishProcess;
    t.startLiveView = &Krv_lib_ptpip_Start_Liveview_Req;
    t.stopLiveView = &Krv_lib_ptpip_Stop_Liveview_Req;
    t.liveViewFrame = &Krv_lib_ptpip_Get_Liveview_Data;
    // Called once the table is complete; assign a new hook above this line. `t` is a local and
    // ends with the lambda.
    core::setNetworkTransport(t);
    return true;
}();

}  // namespace
}  // namespace krv::ptpip
