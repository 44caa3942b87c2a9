// Tables of setting cases against a simulated camera: a setter and a getter of the same item,
// a value the camera takes (and reports with its change event) and one it refuses.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/camera_events.h"

namespace krv::test {

using Values = std::vector<int>;
using Set = std::function<uint8_t(const Values&, const char*)>;
using Get = std::function<uint8_t(Values&, const char*)>;

inline Set setInt(uint8_t (*f)(int, const char*, int*)) {
    return [f](const Values& v, const char* u) { return f(v[0], u, nullptr); };
}
inline Set setPair(uint8_t (*f)(int, int, const char*, int*)) {
    return [f](const Values& v, const char* u) { return f(v[0], v[1], u, nullptr); };
}
template <typename T>
Get getOne(uint8_t (*f)(T*, const char*, int*)) {
    return [f](Values& out, const char* u) {
        T v{};
        uint8_t r = f(&v, u, nullptr);
        out = {int(v)};
        return r;
    };
}
template <typename T>
Get getPair(uint8_t (*f)(T*, T*, const char*, int*)) {
    return [f](Values& out, const char* u) {
        T a{}, b{};
        uint8_t r = f(&a, &b, u, nullptr);
        out = {int(a), int(b)};
        return r;
    };
}

struct SettingCase {
    const char* what;
    uint32_t tag;  // what the camera reports as changed: the item, or a flash family its group
    Set set;
    Get get;
    Values good;
    Values readBack;  // what the getter gives after `good`
    Values bad;       // empty: the item has no capability to refuse with
};

// Each case: `good` is taken, read back and reported; `bad` is refused and changes nothing.
inline void expectSetsGetsAndRefuses(const std::vector<SettingCase>& cases, const char* uuid,
                                     CameraEvents& events) {
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.what);
        events.forget();
        EXPECT_EQ(c.set(c.good, uuid), 1);
        Values got;
        ASSERT_EQ(c.get(got, uuid), 1);
        EXPECT_EQ(got, c.readBack);
        EXPECT_TRUE(events.changeRaised(c.tag));
        if (c.bad.empty())
            continue;
        EXPECT_EQ(c.set(c.bad, uuid), 0);
        ASSERT_EQ(c.get(got, uuid), 1);
        EXPECT_EQ(got, c.readBack) << "unchanged";
    }
}

}  // namespace krv::test
