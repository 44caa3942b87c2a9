// The worker's dispatch: one table from a queued code to the DeviceAdapter member it runs, how
// the item's parameter and device_uuid are passed, and the member's name. Library events, set
// requests (0xFFFF01xx, 0xFFFF0190), get requests (0xFFFF02xx) and control requests
// (0xFFFF03xx) all have their rows here; a code without a row is taken from the queue and
// dropped.
#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

#include "adapter/device_adapter.h"

namespace karvotether {

class FlashAdapter;

namespace dispatch {
using DA = DeviceAdapter;
using T = DeviceAdapter::Ternary;
// A library event taken and dropped on purpose.
struct Nothing {};
using EventSlot = void (DA::*)(quint32, quint32);
using EventUuidSlot = void (DA::*)(quint32, quint32, const QString&);
using ValueMember = T (DA::*)(int);                       // param as the value
using NoArgsMember = T (DA::*)();                         // param not read
using ValueUuidMember = T (DA::*)(int, const QString&);   // param (or param != 0) and the uuid
using UuidMember = quint16 (DA::*)(const QString&);       // the uuid
using FlagMember = T (DA::*)(bool);                       // param != 0
using ModeMember = void (DA::*)(bool);                    // param != 0
using PtpipMember = void (DA::*)(quint32, void*, void*);  // id 4, no first pointer, the uuid
using FlashMember = T (FlashAdapter::*)();                // on globalFlashAdapter()
using Member =
    std::variant<Nothing, EventSlot, EventUuidSlot, ValueMember, NoArgsMember, ValueUuidMember,
                 UuidMember, FlagMember, ModeMember, PtpipMember, FlashMember>;
}  // namespace dispatch

// What one dispatched item hands its member, taken from the very expressions of the call; an
// empty field is one the member does not receive.
struct DispatchCall {
    std::optional<quint32> code;  // an event slot's own code (or the network callback's id)
    std::optional<int> value;     // the item's param, or param != 0
    std::optional<QString> uuid;  // the item's device_uuid
};

struct DispatchRow {
    qint32 code;
    dispatch::Member member;
    const char* name;        // the member's name ("" for a row that does nothing)
    bool flagParam = false;  // ValueUuidMember: pass param != 0 instead of param
};

// The row of `code`, or null.
const DispatchRow* findDispatchRow(qint32 code);
// Every row, in table order.
const std::vector<DispatchRow>& dispatchTable();

}  // namespace karvotether
