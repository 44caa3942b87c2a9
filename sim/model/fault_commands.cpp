/*
 * Runs one line of text as a command on the simulated cameras and returns the reply as text.
 * runFaultCommand splits the line into words, answers the commands that span all cameras, then
 * takes the second word as a camera's position and tries the remaining commands in turn. Listings
 * put their lines before a closing "ok"; failures start with "error:". Numbers go through number,
 * and most are checked against their target's width before a narrowing cast.
 */
#include "model/fault_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "model/api_operations.h"

namespace krv::sim {
namespace {

// Base 0 reads decimal, 0x hexadecimal and, after a leading 0, octal: "010" is 8. Text that is
// left over makes it fail, but value has been written by then: "12x" stores 12 and returns false.
// Empty or overflowing text throws inside and leaves value as it was.
bool number(const std::string& text, unsigned long& value) {
    try {
        size_t used = 0;
        value = std::stoul(text, &used, 0);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// An operation as the listings show it: code, parameters, data-out bytes in hex.
std::string operationLine(const Operation& op) {
    std::string out;
    // The longest piece written here is " 0x" with eight digits, 11 characters and the terminating
    // zero.
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", op.code);
    out += buf;
    for (uint32_t p : op.params) {
        std::snprintf(buf, sizeof buf, " 0x%08X", p);
        out += buf;
    }
    if (!op.data.empty()) {
        out += " data ";
        for (uint8_t b : op.data) {
            std::snprintf(buf, sizeof buf, "%02X", b);
            out += buf;
        }
    }
    return out;
}

}  // namespace

std::string runFaultCommand(const std::vector<std::shared_ptr<Camera>>& cameras,
                            const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    // Extraction skips runs of white space, so no word is empty and a blank line gives no words.
    for (std::string w; in >> w;)
        words.push_back(w);
    if (words.empty())
        return "error: empty command";
    if (words[0] == "list") {
        std::string out;
        for (size_t i = 0; i < cameras.size(); ++i) {
            const CameraIdentity& id = cameras[i]->identity();
            out += std::to_string(i) + " " + id.model + " " + id.serial + "\n";
        }
        return out + "ok";
    }
    if (words[0] == "order") {
        // Every camera's operations merged in the order they arrived, each line led by the
        // camera's position: which camera a command reached first.
        unsigned long only = 0;
        // The second word is an operation code here, not a camera, so this command has to come
        // before the camera lookup. A word that is not a number leaves the listing unfiltered
        // instead of failing.
        const bool filtered = words.size() > 1 && number(words[1], only);
        std::vector<std::pair<uint64_t, std::string>> lines;
        for (size_t i = 0; i < cameras.size(); ++i) {
            for (const Operation& op : cameras[i]->history()) {
                if (!filtered || op.code == only)
                    lines.emplace_back(op.sequence, std::to_string(i) + " " + operationLine(op));
            }
        }
        // Pairs compare by sequence first, which interleaves the cameras' histories; the text
        // decides only between equal sequences.
        std::sort(lines.begin(), lines.end());
        std::string out;
        for (const auto& [sequence, text] : lines)
            out += text + "\n";
        return out + "ok";
    }
    unsigned long index = 0;
    // The position is the one that "list" prints. The commands below rely on this check for
    // words[1] and for a valid camera.
    if (words.size() < 2 || !number(words[1], index) || index >= cameras.size()) {
        return "error: no such camera";
    }
    Camera& camera = *cameras[index];
    // For optional arguments: a missing or unreadable word gives the fallback without an error.
    // The reset matters because number may already have stored the leading digits of a word such
    // as "12x".
    auto arg = [&](size_t i, unsigned long fallback) {
        unsigned long v = fallback;
        if (i < words.size() && !number(words[i], v))
            v = fallback;
        return v;
    };
    if (words[0] == "clear") {
        camera.clearFaults();
        return "ok";
    }
    if (words[0] == "release") {
        camera.releaseHeld();
        return "ok";
    }
    if (words[0] == "history") {
        // One line per operation received: code, parameters, data-out bytes in hex.
        unsigned long only = 0;
        // The filter is the third word here, as the second names the camera.
        const bool filtered = words.size() > 2 && number(words[2], only);
        std::string out;
        for (const Operation& op : camera.history()) {
            if (!filtered || op.code == only)
                out += operationLine(op) + "\n";
        }
        return out + "ok";
    }
    if (words[0] == "objects") {
        // The objects on the camera's card: handle, file name and size, one a line.
        std::string out;
        char buf[16];
        for (uint32_t h : camera.api().objects().handles(0xFFFFFFFF, 0)) {
            const auto object = camera.api().objects().find(h);
            // Handles and objects come from separate calls, so a handle that no longer finds its
            // object is passed over.
            if (!object)
                continue;
            std::snprintf(buf, sizeof buf, "0x%08X", h);
            out += std::string(buf) + " " + object->fileName + " " + std::to_string(object->size) +
                   "\n";
        }
        return out + "ok";
    }
    if (words[0] == "unplug") {
        camera.unplug(static_cast<uint32_t>(arg(2, 0)));
        return "ok";
    }
    if (words[0] == "replug") {
        camera.replug();
        return "ok";
    }
    if (words[0] == "set" && words.size() == 4) {
        unsigned long tag = 0, value = 0;
        // The tag is checked before it is cast to 32 bits; the value is handed over as parsed, and
        // dial decides whether the camera takes it.
        if (!number(words[2], tag) || tag > 0xFFFFFFFF || !number(words[3], value))
            return "error: set N TAG VALUE";
        if (!camera.api().dial(camera, static_cast<uint32_t>(tag), value))
            return "error: the camera refuses that value";
        return "ok";
    }
    if (words[0] == "choices" && words.size() >= 4) {
        unsigned long tag = 0;
        std::vector<uint32_t> values;
        bool ok = number(words[2], tag) && tag <= 0xFFFFFFFF;
        // The loop ends at the first bad word. That word's value is still pushed, but the check on
        // ok returns before the list is used.
        for (size_t i = 3; ok && i < words.size(); ++i) {
            unsigned long v = 0;
            ok = number(words[i], v) && v <= 0xFFFFFFFF;
            values.push_back(static_cast<uint32_t>(v));
        }
        if (!ok)
            return "error: choices N TAG VALUE...";
        if (!camera.api().offer(camera, static_cast<uint32_t>(tag), values))
            return "error: the camera has no such choices or its value is not among them";
        return "ok";
    }
    if (words[0] == "af" && words.size() == 3) {
        if (!camera.api().inUse().afPreset(camera, words[2]))
            return "error: af N PRESET (no preset " + words[2] + ")";
        return "ok";
    }
    if (words[0] == "afrun" && words.size() == 3) {
        // Only these two spellings pass, so the comparison with "on" below can treat everything
        // else as off.
        if (words[2] != "on" && words[2] != "off")
            return "error: afrun N on|off";
        camera.api().inUse().setAfRunning(camera, words[2] == "on");
        return "ok";
    }
    if (words[0] == "refuse" && words.size() == 3) {
        unsigned long code = 0;
        // Tested before the number check, which would reject the word "none".
        if (words[2] == "none") {
            camera.api().inUse().clearRefusals();
            return "ok";
        }
        if (!number(words[2], code) || code > 0xFFFFFFFF)
            return "error: refuse N CODE|none";
        camera.api().inUse().refuseControl(static_cast<uint32_t>(code));
        return "ok";
    }
    if (words[0] == "status" && words.size() == 3) {
        unsigned long word = 0;
        // Without the bound the cast would wrap: 0x10000 would be reported as status 0.
        if (!number(words[2], word) || word > 0xFFFF)
            return "error: status N WORD";
        camera.api().inUse().reportStatus(camera, static_cast<uint16_t>(word));
        return "ok";
    }
    if (words[0] == "composite" && words.size() == 6) {
        unsigned long v[4] = {};
        // Checked in two steps: all four values must fit 32 bits, then the first two must also fit
        // 16. A status of 70000 passes here and is refused by the next check.
        for (size_t i = 0; i < 4; ++i) {
            if (!number(words[2 + i], v[i]) || v[i] > 0xFFFFFFFF)
                return "error: composite N STATUS REMAINING SHOTS ELAPSED";
        }
        if (v[0] > 0xFFFF || v[1] > 0xFFFF)
            return "error: composite N STATUS REMAINING SHOTS ELAPSED";
        camera.api().inUse().setComposite({static_cast<uint16_t>(v[0]), static_cast<uint16_t>(v[1]),
                                           static_cast<uint32_t>(v[2]), static_cast<uint32_t>(v[3])});
        return "ok";
    }
    if (words[0] == "tilt" && words.size() == 4) {
        long v[2] = {};
        // Uses strtol and not number because an angle may be negative, and base 10 so that "010"
        // means ten. For "12x" the end pointer stops at the x, and a number too large for long
        // comes back as its limit, which the range check refuses. -150 stands for -15.0 degrees.
        for (size_t i = 0; i < 2; ++i) {
            char* end = nullptr;
            v[i] = std::strtol(words[2 + i].c_str(), &end, 10);
            if (words[2 + i].empty() || *end != '\0' || v[i] < -32768 || v[i] > 32767)
                return "error: tilt N ROLL PITCH (tenths of a degree)";
        }
        camera.api().inUse().liveView().setTilt(static_cast<int16_t>(v[0]), static_cast<int16_t>(v[1]));
        return "ok";
    }
    if (words[0] == "shotmode" && words.size() == 3) {
        // The side of the mode dial the recording information reports; a value past 2 is one
        // the PC does not know. Told as every change of the recording information.
        unsigned long mode = 0;
        if (!number(words[2], mode) || mode > 0xFFFF)
            return "error: shotmode N MODE";
        // The mode is stored before the event goes out, so that a PC reading the recording
        // information on that event gets the new value.
        camera.api().inUse().setShotMode(static_cast<uint16_t>(mode));
        camera.emitEvent(0xC107, {0x12000010});
        return "ok";
    }
    if (words[0] == "card" && words.size() == 3 && (words[2] == "in" || words[2] == "out")) {
        camera.api().inUse().setCard(words[2] == "in");
        return "ok";
    }
    if (words[0] == "burst" && words.size() == 3) {
        unsigned long frames = 0;
        if (!number(words[2], frames) || frames > 0xFFFFFFFF)
            return "error: burst N FRAMES";
        camera.api().startBurst(camera, static_cast<uint32_t>(frames));
        return "ok";
    }
    if (words[0] == "cut" && words.size() == 3) {
        unsigned long frames = 0;
        if (!number(words[2], frames) || frames > 0xFFFFFFFF)
            return "error: cut N FRAMES";
        camera.api().startCutting(camera, static_cast<uint32_t>(frames));
        return "ok";
    }
    // Only the event code is checked strictly. A parameter that cannot be read is sent as 0, so
    // the positions of the others hold, and with no further words the event has no parameters.
    if (words[0] == "event" && words.size() >= 3) {
        unsigned long code = 0;
        if (!number(words[2], code) || code > 0xFFFF)
            return "error: bad event code";
        std::vector<uint32_t> params;
        for (size_t i = 3; i < words.size(); ++i)
            params.push_back(static_cast<uint32_t>(arg(i, 0)));
        camera.emitEvent(static_cast<uint16_t>(code), params);
        return "ok";
    }
    if (words[0] == "fault" && words.size() >= 4) {
        unsigned long op = 0;
        if (!number(words[2], op) || op > 0xFFFF)
            return "error: bad operation code";
        Fault f;
        // "only P" at the end: only the operations whose first parameter is P (one control of
        // a command that carries many, say).
        if (words.size() >= 6 && words[words.size() - 2] == "only") {
            unsigned long param = 0;
            if (!number(words.back(), param) || param == 0 || param > 0xFFFFFFFF)
                return "error: bad parameter";
            f.param = static_cast<uint32_t>(param);
            // With the ending gone, words[4] is the kind's own argument or absent: "delay 500 only
            // 5" leaves 500, and "stall only 5" leaves nothing after the kind.
            words.resize(words.size() - 2);
        }
        // A reference into words, so words must not grow while kind is in use.
        const std::string& kind = words[3];
        if (kind == "delay") {
            f.kind = Fault::Kind::Delay;
            f.ms = static_cast<uint32_t>(arg(4, 0));
        } else if (kind == "hang") {
            f.kind = Fault::Kind::Hang;
            f.ms = static_cast<uint32_t>(arg(4, 0));
        } else if (kind == "code") {
            f.kind = Fault::Kind::Respond;
            // A missing or unreadable code gives 0x2019.
            f.code = static_cast<uint16_t>(arg(4, 0x2019));
        } else if (kind == "stall") {
            f.kind = Fault::Kind::TransportError;
        } else if (kind == "malformed") {
            f.kind = Fault::Kind::Malformed;
        } else if (kind == "size") {
            f.kind = Fault::Kind::DataSize;
            f.size = arg(4, 0);
        } else if (kind == "unplug") {
            f.kind = Fault::Kind::Unplug;
            f.ms = static_cast<uint32_t>(arg(4, 0));
        } else if (kind == "hold") {
            f.kind = Fault::Kind::Hold;
        } else {
            // Returns before injectFault, so a misspelt kind leaves the camera's faults as they
            // were.
            return "error: unknown fault " + kind;
        }
        camera.injectFault(static_cast<uint16_t>(op), f);
        return "ok";
    }
    // Also reached by a known command whose word count does not match: "set 0 5" has three words,
    // fails the test for four and is reported as unknown.
    return "error: unknown command " + words[0];
}

}  // namespace krv::sim
