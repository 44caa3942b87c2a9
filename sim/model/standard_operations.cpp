// What every simulated camera answers: the PTP device information and session, the device
// reset, and the vendor session and extended device id.
#include "model/bytes.h"
#include "model/camera.h"

namespace krv::sim {
namespace {

constexpr uint32_t kDefaultVendorSessionValue = 0x4B520001;
constexpr size_t kExtDeviceIdWords = 10;

// Reads a number that a profile may hold as an unsigned integer or as text. Text goes through
// stoul with base 0, so "0x10" gives 16 and "010" gives 8, and text without a number throws. A
// missing key, a negative number or another JSON type gives the fallback.
uint32_t profileNumber(const nlohmann::json& doc, const char* key, uint32_t fallback) {
    if (!doc.contains(key))
        return fallback;
    const auto& v = doc.at(key);
    if (v.is_number_unsigned())
        return v.get<uint32_t>();
    if (v.is_string())
        return static_cast<uint32_t>(std::stoul(v.get<std::string>(), nullptr, 0));
    return fallback;
}

// The 40-byte extended device id for query `which` (0 or 1): from the profile's
// "extDeviceId" {"0": [10 words], "1": [...]}, else 0x4B520000 + which * 0x100 + word index.
std::vector<uint8_t> extDeviceId(const Camera& camera, uint32_t which) {
    std::vector<uint32_t> words(kExtDeviceIdWords);
    // The defaults come first so that a profile may replace only some words. Query 1, word 3 gives
    // 0x4B520103.
    for (size_t k = 0; k < words.size(); ++k) {
        words[k] = 0x4B520000u + which * 0x100u + static_cast<uint32_t>(k);
    }
    const nlohmann::json& doc = camera.document();
    const std::string key = std::to_string(which);
    if (doc.contains("extDeviceId") && doc["extDeviceId"].contains(key)) {
        const auto& list = doc["extDeviceId"][key];
        // A list shorter than ten words leaves the remaining defaults in place, and entries past
        // the tenth are ignored.
        for (size_t k = 0; k < words.size() && k < list.size(); ++k) {
            words[k] =
                list[k].is_string()
                    ? static_cast<uint32_t>(std::stoul(list[k].get<std::string>(), nullptr, 0))
                    : list[k].get<uint32_t>();
        }
    }
    std::vector<uint8_t> out;
    for (uint32_t w : words)
        putU32(out, w);
    return out;
}

}  // namespace

void registerStandardOperations(Camera& camera) {
    camera.registerOperation(0x1001, DataPhase::In, [](Camera& c, Session&, const Operation&) {
        return Reply{rsp::kOk, {}, deviceInfoDataset(c)};
    });
    // What the camera reports as it works (storages, objects, changes); the tests and the
    // program's "event" command play them.
    camera.declareEvents({0x4002, 0x4009, 0x400B, 0xC003, 0xC004, 0xC006, 0xC108, 0xC109});
    camera.registerOperation(0x1002, DataPhase::None, [](Camera&, Session& s, const Operation& op) {
        // The id is checked before the open state, so id 0 gets 0x201D even while a session is
        // open.
        if (op.params.empty() || op.params[0] == 0)
            return Reply{0x201D, {}, {}};
        if (s.open)
            return Reply{rsp::kSessionAlreadyOpen, {s.id}, {}};
        s.open = true;
        s.id = op.params[0];
        return Reply{};
    });
    camera.registerOperation(0x1003, DataPhase::None, [](Camera&, Session& s, const Operation&) {
        if (!s.open)
            return Reply{rsp::kSessionNotOpen, {}, {}};
        // The whole Session is replaced, not just its open flag, so the id and the vendor
        // session's flag go back to their defaults with it.
        s = Session{};
        return Reply{};
    });
    // Unlike 0x1003, the reset asks for no open session and answers OK either way.
    camera.registerOperation(0x1010, DataPhase::None, [](Camera&, Session& s, const Operation&) {
        s = Session{};
        return Reply{};
    });
    camera.registerOperation(0x9102, DataPhase::None, [](Camera& c, Session& s, const Operation&) {
        if (s.vendorOpen)
            return Reply{rsp::kSessionAlreadyOpen, {}, {}};
        s.vendorOpen = true;
        return Reply{
            rsp::kOk,
            {profileNumber(c.document(), "vendorSessionValue", kDefaultVendorSessionValue)},
            {}};
    });
    // Closing is accepted without a check, so a second close, or one with no vendor session open,
    // also answers OK.
    camera.registerOperation(0x9103, DataPhase::None, [](Camera&, Session& s, const Operation&) {
        s.vendorOpen = false;
        return Reply{};
    });
    camera.registerOperation(0x9104, DataPhase::In, [](Camera& c, Session&, const Operation& op) {
        // A missing parameter means query 0 and each nonzero one means query 1, so 7 reads the
        // same id as 1.
        const uint32_t which = op.params.empty() ? 0 : (op.params[0] != 0 ? 1 : 0);
        return Reply{rsp::kOk, {}, extDeviceId(c, which)};
    });
}

}  // namespace krv::sim
