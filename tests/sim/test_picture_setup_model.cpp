// The camera model's side of the movie, setup and settings-file families: the quality
// catalogue as it goes on the wire (entry sizes, counts that lie, the display item), the filter
// mode, wide settings, the settings file and its name, the setup information, the setup
// commands, and the individual id.
#include <gtest/gtest.h>

#include "model/api_operations.h"
#include "model/blob_builder.h"
#include "model/bytes.h"
#include "model/camera.h"
#include "model/picture_setup_operations.h"
#include "model/profile.h"
#include "model_fixture.h"

using namespace krv::sim;

namespace {

using Bytes = std::vector<uint8_t>;

// Builds one item as it travels: a 4-byte tag, a 4-byte length and the value, numbers with the low
// byte first.
Bytes item(uint32_t tag, Bytes value) {
    return ItemsBuilder().raw(tag, value).bytes();
}

// The value of the item `tag` in a run of items, or nothing.
std::optional<Bytes> valueOf(const Bytes& reply, uint32_t tag) {
    // Each turn skips the 8-byte head and the declared length: an item with a 12-byte value takes
    // 20 bytes, and an empty one still moves on by 8. Fewer than 8 bytes left cannot hold a head
    // and end the search.
    for (size_t at = 0; at + 8 <= reply.size(); at += 8 + getU32(&reply[at + 4])) {
        if (getU32(&reply[at]) == tag) {
            const size_t length = getU32(&reply[at + 4]);
            return Bytes(reply.begin() + long(at + 8), reply.begin() + long(at + 8 + length));
        }
    }
    return std::nullopt;
}

// qualityList() dereferences the found item, so it needs a reply that holds the list.
// withProfile() lays the changes over the default profile as a JSON merge patch, where objects are
// merged but arrays are replaced whole, and parses the text again, so a bad change throws
// ProfileError.
struct Model : krv::test::ModelTest {
    Bytes qualityList() { return *valueOf(run(0x9408, {0x06000010}).data, 0x0600001A); }
    std::shared_ptr<Camera> withProfile(const nlohmann::json& changes) {
        CameraProfile base = loadProfile(builtinProfilePath("default"));
        nlohmann::json document = base.document;
        document.merge_patch(changes);
        return makeCamera(parseProfile(document.dump()));
    }
};

}  // namespace

TEST_F(Model, QualityListOnTheWire) {
    // A list item is 6 bytes of head and then the entries: 6 + 8 * 24 = 198 by default. The first
    // fault number is added to the claimed count only, so 8 entries claim to be 13; the second
    // sets how many entries are really there.
    struct Case {
        const char* what;
        nlohmann::json section;
        MovieCatalogueFaults faults;
        uint16_t count;    // as the item claims it
        size_t valueSize;  // of the list item
    } cases[] = {
        {"the default: eight 24-byte entries", nlohmann::json::object(), {}, 8, 6 + 8 * 24},
        {"16-byte entries", {{"entrySize", 16}}, {}, 8, 6 + 8 * 16},
        {"18-byte entries", {{"entrySize", 18}}, {}, 8, 6 + 8 * 18},
        {"an odd size: entries of that size", {{"entrySize", 20}}, {}, 8, 6 + 8 * 20},
        {"a count past the item", nlohmann::json::object(), {5, 0}, 13, 6 + 8 * 24},
        {"more than 1024 entries", {{"entrySize", 16}}, {0, 1100}, 1100, 6 + 1100 * 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cam = withProfile({{"movieQualities", c.section}});
        // The faults belong to this one camera and must be set before the request, as the reply is
        // built from them.
        cam->api().pictureSetup().movies().setFaults(c.faults);
        Session s;
        const Bytes reply =
            cam->execute(s, {0x9408, 0, {0x06000010}, {}}, [](uint32_t) { return true; })
                .reply.data;
        const std::optional<Bytes> list = valueOf(reply, 0x0600001A);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->size(), c.valueSize);
        EXPECT_EQ(getU16(list->data()), c.count);
        EXPECT_TRUE(valueOf(reply, 0x06000019)) << "the display item comes with it";
        EXPECT_TRUE(valueOf(reply, 0x06000013)) << "and the settings";
    }
    // The display item alone, of 12 bytes when the profile says so.
    auto cam = withProfile({{"movieQualities", {{"displayLength", 12}}}});
    Session s;
    const Bytes display =
        cam->execute(s, {0x9408, 0, {0x06000019}, {}}, [](uint32_t) { return true; }).reply.data;
    // The whole reply is compared: asking for this tag brings its item alone, while 0x06000010
    // above brought three kinds.
    EXPECT_EQ(display, item(0x06000019, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
}

TEST_F(Model, FilterModeNarrowsAndPutsBack) {
    auto ids = [&] {
        // The ids are read at 6 + 24 * i, which holds only for the default entry size; the third
        // entry, for instance, starts at 54.
        const Bytes list = qualityList();
        std::vector<uint16_t> out;
        for (size_t i = 0; i < getU16(list.data()); ++i)
            out.push_back(getU16(&list[6 + 24 * i]));
        return out;
    };
    using Ids = std::vector<uint16_t>;
    // The order of the calls is the test: 0x07000021 opens the filter mode, the write of
    // 0x06000035 narrows the list, and 0x07000022 ends the mode, which is refused while none is
    // open.
    EXPECT_EQ(run(0x940C, {0x07000022, 0}).code, kRspInvalidParameter) << "no filter mode yet";
    EXPECT_EQ(run(0x940C, {0x07000021}).code, 0x2001);
    EXPECT_EQ(run(0x9409, {0x06000035}, item(0x06000035, {1, 0})).code, 0x2001);
    EXPECT_EQ(ids(), (Ids{3, 4, 5, 8}));
    EXPECT_EQ(run(0x9409, {0x06000013}, item(0x06000013, {1, 0})).code, kRspInvalidParameter)
        << "quality 1 is filtered out";
    // Quality 4 is in the narrowed list, so the same write that failed for 1 succeeds.
    EXPECT_EQ(run(0x9409, {0x06000013}, item(0x06000013, {4, 0})).code, 0x2001);
    EXPECT_EQ(run(0x940C, {0x07000022, 2}).code, kRspInvalidParameter) << "0 or 1 only";
    // The refused 2 has not ended the mode, so this call still finds it open. Ending it brings
    // back all eight entries and sets the filter to 0xFFFF.
    EXPECT_EQ(run(0x940C, {0x07000022, 1}).code, 0x2001);
    EXPECT_EQ(ids(), (Ids{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(store().get(0x06000035)->value, 0xFFFFu);
}

TEST_F(Model, WideSettings) {
    // Five words, each against its own range.
    const Bytes date = item(0x08000011, {0xE9, 7, 2, 0, 29, 0, 23, 0, 59, 0});
    // The words are 2025, 2, 29, 23 and 59. 2025 has no 29 February, yet the write is taken: the
    // words are not checked against each other.
    EXPECT_EQ(store().write(0x08000011, date).response, 0x2001);
    EXPECT_EQ(store().get(0x08000011)->part(2), 29u);
    EXPECT_EQ(
        store().write(0x08000011, item(0x08000011, {0xE9, 7, 2, 0, 29, 0, 24, 0, 59, 0})).response,
        kRspInvalidParameter)
        << "hour 24";
    // Two words where the setting has five: the size must match exactly, and a shorter value does
    // not change just the first parts.
    EXPECT_EQ(store().write(0x08000011, item(0x08000011, {0xE9, 7, 2, 0})).response,
              kRspInvalidParameter)
        << "another width";
    const Bytes blob = store().capabilityBlob(0x08000010);
    EXPECT_EQ(blob[20], 8) << "blocks of 0x11 to 0x18; the Fn lists have none";

    // The Fn lists change through the written-only item.
    EXPECT_EQ(run(0x940B, {0}, item(0x08000019, {2, 1, 0x34, 0x12})).code, 0x2001);
    // The write {2, 1, 0x34, 0x12} means list 2, place 1, value 0x1234. The bytes hold a count and
    // its entries for each list, so the first five entries stay and the first of the second list's
    // three changes.
    EXPECT_EQ(store().get(0x0800001A)->bytes,
              (Bytes{5, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 3, 0, 0x34, 0x12, 12, 0, 13, 0}));
    // Refused in turn: a third list, place 6 in a list of five, place 0 as places count from 1,
    // and a write without its value.
    for (const Bytes& bad : {item(0x08000019, {3, 1, 0, 0}), item(0x08000019, {1, 6, 0, 0}),
                             item(0x08000019, {1, 0, 0, 0}), item(0x08000019, {1, 1})}) {
        EXPECT_EQ(run(0x940B, {0}, bad).code, kRspInvalidParameter);
    }
    // 20 bytes is the true size of the lists, so the size is not what gets this write refused.
    EXPECT_EQ(run(0x940B, {0}, item(0x0800001A, Bytes(20, 0))).code, kRspInvalidParameter)
        << "the lists themselves cannot be written";
    // Nine characters and the zero byte need a width of 10.
    EXPECT_THROW(
        withProfile({{"settings", {{{"tag", "0x08000073"}, {"width", 9}, {"text", "123456789"}}}}}),
        ProfileError)
        << "no room for the zero byte";
}

TEST_F(Model, SettingsFileAndItsName) {
    SetupFiles& files = api().pictureSetup().setupFiles();
    // A copy, since the writes below replace the file's data and this is compared with another
    // camera's at the end.
    const Bytes original = files.data();
    EXPECT_EQ(original.size(), 3u << 20);
    const Bytes reply = run(0x9421, {0x080000A2}).data;
    // The 12 bytes are tag, item length and data length. The item length also counts the data
    // length's own 4 bytes, so for 3145728 bytes of data it is 3145732.
    ASSERT_EQ(reply.size(), 12 + original.size());
    EXPECT_EQ(getU32(&reply[4]), original.size() + 4);
    EXPECT_EQ(getU32(&reply[8]), original.size());
    EXPECT_EQ(run(0x9421, {0x080000A1}).code, kRspInvalidParameter);

    // The block's head names the camera's model, and its CRC holds.
    EXPECT_TRUE(SetupFiles::blockFits(original, "KV-S1"));
    EXPECT_EQ(Bytes(original.begin(), original.begin() + 4), (Bytes{'K', 'V', 'S', 'B'}));

    // Written back: another block of this model is taken and comes out again.
    const auto framed = [](const Bytes& data) {
        Bytes v;
        putU32(v, uint32_t(data.size()));
        v.insert(v.end(), data.begin(), data.end());
        return item(0x080000A2, v);
    };
    const Bytes block = framed(SetupFiles::makeBlock("KV-S1", 2000, 77));
    EXPECT_EQ(run(0x9422, {0x080000A2}, block).code, 0x2001);
    EXPECT_EQ(run(0x9421, {0x080000A2}).data, block);
    // These cuts shorten the message but not the lengths in it, so the item claims more than has
    // arrived. The blocks further down have matching lengths and must be refused for their
    // content.
    for (size_t cut : {size_t(1), size_t(20)}) {
        Bytes bad(block.begin(), block.end() - long(cut));
        EXPECT_EQ(run(0x9422, {0x080000A2}, bad).code, kRspInvalidParameter);
    }
    // A block of another model, a damaged one and a cut one (framed as whole) are refused and
    // the settings stay.
    Bytes damaged = SetupFiles::makeBlock("KV-S1", 2000, 77);
    damaged[1500] ^= 0x01;
    const Bytes whole = SetupFiles::makeBlock("KV-S1", 2000, 77);
    for (const Bytes& refused : {framed(SetupFiles::makeBlock("KV-T9", 2000, 77)), framed(damaged),
                                 framed(Bytes(whole.begin(), whole.end() - 100)),
                                 framed(Bytes(whole.begin(), whole.begin() + 30)),
                                 framed(Bytes(2000, 0x33))}) {
        EXPECT_EQ(run(0x9422, {0x080000A2}, refused).code, kRspInvalidParameter);
        // Read back after each refusal, so a block that was stored before its check failed would
        // show here.
        EXPECT_EQ(run(0x9421, {0x080000A2}).data, block);
    }
    Bytes tooLarge = item(0x080000A2, Bytes(4 + (8u << 20) + 1, 0));
    // Sets the inner data length to 0x00800001, low byte first: 8 MiB and one byte, in agreement
    // with the bytes that follow.
    tooLarge[8] = 1, tooLarge[9] = 0, tooLarge[10] = 0x80, tooLarge[11] = 0;
    EXPECT_EQ(run(0x9422, {0x080000A2}, tooLarge).code, kRspInvalidParameter)
        << "more than the largest block";

    // Each camera's file is its own.
    auto other = withProfile({{"identity", {{"serial", "KV0000000009"}}}});
    EXPECT_NE(other->api().pictureSetup().setupFiles().data(), original);

    // The name: {A1, 2n + 3, n, n characters, 0}.
    const Bytes name = item(0x080000A1, {2, 'O', 0, 'K', 0, 0, 0});
    EXPECT_EQ(run(0x9423, {0x080000A1}, name).code, 0x2001);
    EXPECT_EQ(files.name(), u"OK");
    // Refused in turn: an end mark that is not zero, a count of 3 where the bytes hold 2
    // characters, and the tag of the settings block.
    for (const Bytes& bad :
         {item(0x080000A1, {2, 'O', 0, 'K', 0, 1, 0}), item(0x080000A1, {3, 'O', 0, 'K', 0, 0, 0}),
          item(0x080000A2, {2, 'O', 0, 'K', 0, 0, 0})}) {
        EXPECT_EQ(run(0x9423, {0x080000A1}, bad).code, kRspInvalidParameter);
    }
    EXPECT_EQ(files.name(), u"OK");

    // A lying data length.
    SetupFilesFaults faults;
    faults.declaredExtra = 10;
    files.setFaults(faults);
    const Bytes lying = run(0x9421, {0x080000A2}).data;
    // The item length stays true and only the inner length is 10 too high, so a reader can notice
    // the lie by comparing the two.
    EXPECT_EQ(getU32(&lying[8]), getU32(&lying[4]) - 4 + 10);
}

TEST_F(Model, SetupInformationAndCommands) {
    const Bytes reply = run(0x9414, {0x15C00010}).data;
    // Exactly two items: 8 + 146 and 8 + 1024 bytes make 1186.
    ASSERT_EQ(reply.size(), 1186u);
    EXPECT_EQ(valueOf(reply, 0x15C00011)->size(), 146u);
    EXPECT_EQ(getU32(valueOf(reply, 0x15C00011)->data()), 0x24013115u);
    EXPECT_EQ(valueOf(reply, 0x15C00012)->size(), 1024u);

    // A picture and a changed setting are put in first, so that the two commands below have
    // something to remove and to reset.
    api().objects().addPicture(100);
    ASSERT_EQ(store().change(0x020000E7, 2).response, 0x2001);
    EXPECT_EQ(run(0x9406, {0x09000012}).code, 0x2001);
    EXPECT_TRUE(api().objects().handles(0xFFFFFFFF, 0).empty());
    EXPECT_EQ(run(0x9406, {0x09000018, 1}).code, 0x2001);
    EXPECT_EQ(store().get(0x020000E7)->value, 0u) << "reset to the profile";
    EXPECT_EQ(store().get(0x08000073)->bytes[0], 'K') << "the id stays the camera's own";
    const Reply completion = run(0x9605, {0x15C00022});
    EXPECT_EQ(completion.code, 0x2001);
    EXPECT_EQ(completion.data, (std::vector<uint8_t>{0x22, 0, 0xC0, 0x15, 0, 0, 0, 0}))
        << "an empty item: over USB an OK without data fails";
    // Only the three commands are logged, in the order they came; reading the setup information
    // with 0x9414 adds nothing.
    const auto commands = api().pictureSetup().setupCommands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[1].param, 1u);
    EXPECT_EQ(commands[2].operation, 0x9605);
}

TEST(IndividualId, FromTheProfileOrTheSerial) {
    CameraIdentity id;
    id.serial = "KV42";
    EXPECT_EQ(individualIdOf(id), "KRV-KV42");
    // An id given in the profile wins over the serial and gets no prefix.
    id.individualId = "BOOTH-1";
    EXPECT_EQ(individualIdOf(id), "BOOTH-1");
    id.individualId = std::string(40, 'L');
    // 40 characters are cut to 32 rather than refused.
    EXPECT_EQ(individualIdOf(id).size(), 32u) << "33 bytes with the zero";
}
