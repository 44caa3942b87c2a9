// The default profile's camera over the simulated USB, answering chosen operations with bytes
// built for the case, and the helpers the tests of replies share: items built with the
// simulator's builder, a table row of one getter on one reply, and adapters from getters of
// one or two values to that row.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "model/blob_builder.h"
#include "support/api_sim.h"

namespace krv::test {

using Bytes = std::vector<uint8_t>;

inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
inline Bytes u16(uint32_t tag, uint16_t v) {
    return sim::ItemsBuilder().u16(tag, v).bytes();
}
inline Bytes u32(uint32_t tag, uint32_t v) {
    return sim::ItemsBuilder().u32(tag, v).bytes();
}
inline Bytes raw(uint32_t tag, Bytes value, std::optional<uint32_t> length = std::nullopt) {
    return sim::ItemsBuilder().raw(tag, value, length).bytes();
}

// One getter on one reply.
struct GetCase {
    const char* what;
    uint16_t op;
    Bytes reply;
    std::function<uint8_t(const char*, int*, int*)> get;  // writes up to five values
    uint8_t result;
    std::vector<int> values;  // expected when result is 1
    uint32_t param;           // parameter 1 the read must carry
    int err = 0;
};

class ScriptedReplies : public ApiSim {
protected:
    void SetUp() override {
        ApiSim::SetUp();
        start();
    }
    // The camera answers `op` with these bytes (and response OK) from now on.
    void answer(uint16_t op, Bytes bytes) {
        cam().registerOperation(op, sim::DataPhase::In, [bytes](auto&, auto&, const auto&) {
            return sim::Reply{0x2001, {}, bytes};
        });
    }
    // The camera takes every write of these operations without looking at it.
    void acceptWrites(std::initializer_list<uint16_t> ops = {0x9403, 0x940B}) {
        for (uint16_t op : ops)
            cam().registerOperation(op, sim::DataPhase::Out,
                                    [](auto&, auto&, const auto&) { return sim::Reply{}; });
    }
    sim::Operation last() {
        auto h = history();
        return h.empty() ? sim::Operation{} : h.back();
    }

    // Each getter on its reply: its result, err (a getter without err leaves it -1), values
    // and the one read it sends.
    void expectGot(const std::vector<GetCase>& cases) {
        for (const GetCase& c : cases) {
            SCOPED_TRACE(c.what);
            answer(c.op, c.reply);
            cam().clearHistory();
            int values[5] = {-7, -7, -7, -7, -7};
            int err = -1;
            EXPECT_EQ(c.get(uuid(), values, &err), c.result);
            if (err != -1) {
                EXPECT_EQ(err, c.err);
            }
            for (size_t i = 0; i < c.values.size(); ++i)
                EXPECT_EQ(values[i], c.values[i]) << i;
            ASSERT_EQ(history().size(), 1u);
            EXPECT_EQ(last().code, c.op);
            EXPECT_EQ(last().params, std::vector<uint32_t>{c.param});
        }
    }

    // One setter and the one operation it must send.
    struct SetCase {
        const char* what;
        std::function<uint8_t(const char*)> set;
        uint16_t op;
        uint32_t param;
        Bytes sent;
    };
    void expectSent(const std::vector<SetCase>& cases) {
        for (const SetCase& c : cases) {
            SCOPED_TRACE(c.what);
            cam().clearHistory();
            EXPECT_EQ(c.set(uuid()), 1);
            ASSERT_EQ(history().size(), 1u);
            EXPECT_EQ(last().code, c.op);
            EXPECT_EQ(last().params, std::vector<uint32_t>{c.param});
            EXPECT_EQ(last().data, c.sent);
        }
    }
};

template <typename T>
std::function<uint8_t(const char*, int*, int*)> one(uint8_t (*f)(T*, const char*, int*)) {
    return [f](const char* u, int* out, int* err) {
        T v{};
        uint8_t r = f(&v, u, err);
        out[0] = int(v);
        return r;
    };
}
template <typename T>
std::function<uint8_t(const char*, int*, int*)> two(uint8_t (*f)(T*, T*, const char*, int*)) {
    return [f](const char* u, int* out, int* err) {
        T a{}, b{};
        uint8_t r = f(&a, &b, u, err);
        out[0] = int(a);
        out[1] = int(b);
        return r;
    };
}

}  // namespace krv::test
