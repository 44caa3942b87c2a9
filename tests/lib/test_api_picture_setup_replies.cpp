// The recording-display, movie, photo-style, setup, settings-file, flash, body-setting and
// power-saving exports on replies built for the case: each getter's result and value, the
// bytes each setter and writer sends, the lengths a caller's record or a camera's reply may
// claim, the receive blocks, null pointers, and the capabilities' per-block rules.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include "model/byte_writer.h"
#include "support/scripted_replies.h"

using namespace krv::test;
using krv::sim::DataPhase;
using krv::sim::Reply;

namespace {

// Scripted camera shared by the tests below. A test scripts a reply with answer() or accepts
// writes with acceptWrites(), calls an export with uuid(), then checks the result, the caller's
// memory and the requests kept in history(). Clear that history before a step whose requests are
// to be counted, because it also holds what earlier calls in the same test sent.
class PictureSetupReplies : public ScriptedReplies {
protected:
    size_t sentOf(std::initializer_list<uint16_t> ops) {
        size_t n = 0;
        for (uint16_t op : ops)
            n += cam().countOf(op);
        return n;
    }
};

// The value of a quality-list item with `count` 24-byte entries, ids from 1.
Bytes qualities(uint16_t claimed, uint16_t entries) {
    // The claimed count and the entries really written are separate arguments, so a test can make
    // the head lie about the list. The head is 6 bytes (count, entry size 24, the word 7) and each
    // entry is 24, so qualities(2, 2) gives 54 bytes and qualities(500, 3) gives 78.
    krv::sim::ByteWriter w;
    w.u16(claimed).u16(24).u16(7);
    for (uint16_t i = 0; i < entries; ++i) {
        // Each id is its index plus 1, so the id of the last stored entry equals the stored count.
        // The other fields are the same in each entry. The words add up to 24 bytes: 2 + 4 + 5 * 2
        // here and 4 * 2 on the next line. Changing one width breaks the entry size in the head.
        w.u16(uint16_t(i + 1)).u32(0x8000176A).u16(1).u16(0x1110).u16(150).u16(0).u16(1);
        w.u16(1).u16(1).u16(2).u16(0);
    }
    return w.take();
}

// A reply of the settings data: {0x080000A2, length, n, bytes}.
Bytes settingsData(uint32_t n, uint32_t bytes, std::optional<uint32_t> length = std::nullopt) {
    // n is the data length the camera claims, bytes is how many follow, and length overrides the
    // item's own length. With all three in agreement, settingsData(100, 100) has a value of 4 +
    // 100 = 104 bytes. settingsData(200, 100) claims more data than its item holds.
    krv::sim::ByteWriter value;
    value.u32(n);
    // Byte i is i * 7 cut to 8 bits, so a copied buffer can be told from one filled with a single
    // value: byte 1 is 7 and byte 99 is 693 - 512 = 181.
    for (uint32_t i = 0; i < bytes; ++i)
        value.u8(uint8_t(i * 7));
    return raw(0x080000A2, value.take(), length);
}

}  // namespace

TEST_F(PictureSetupReplies, GettersReadTheirSlots) {
    // Seven little-endian words: 1, 1, 0, 1, 1, 1, 1. The third is the only 0, so a test that
    // expects compression 0 fails if the fields shift by one word.
    const Bytes display14 = raw(0x06000019, {1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0});
    // The wanted items stand between a foreign item of 3 bytes and a list of 54 bytes, so a reader
    // reaches 0x06000013 only if it steps over each item by its 8-byte head plus its stated
    // length. The odd length also rules out rounding up to an even boundary. The one-byte item at
    // the end is too short for its word and is expected to read as 0.
    const Bytes movie =
        cat({u16(0x06000011, 1), raw(0x06000099, {9, 9, 9}), raw(0x0600001A, qualities(2, 2)),
             u16(0x06000013, 2), raw(0x0600001B, {5})});
    const Bytes filter = cat({u32(0x06000031, 0x8000176A), u16(0x06000032, 1)});
    // Two lists in one item: a count of 30 with the values 100 to 129, then a count of 2 with the
    // values 7 and 8. That is 2 + 60 + 2 + 4 = 68 bytes. The first count is larger than what the
    // caller's record takes.
    const Bytes fnLists = [] {
        krv::sim::ByteWriter w;
        w.u16(30);
        for (uint16_t i = 0; i < 30; ++i)
            w.u16(uint16_t(100 + i));
        w.u16(2).u16(7).u16(8);
        return raw(0x0800001A, w.take());
    }();
    // The first item holds the words 2024 (0x07E8, low byte first), 6, 1, 12 and 30. Home
    // (0x08000014) and travel (0x08000015) carry different areas, 9 and 12, so that reading the
    // wrong one shows up in the value.
    const Bytes setup = cat({raw(0x08000011, {0xE8, 7, 6, 0, 1, 0, 12, 0, 30, 0}),
                             raw(0x08000014, {9, 0, 1, 0}), raw(0x08000015, {12, 0, 0, 0}),
                             raw(0x08000019, {1, 2, 3, 4}), u16(0x08000016, 1), fnLists});
    const Bytes style = cat({u16(0x02000011, 5), u32(0x0200001D, 6400), u16(0x0200001F, 3)});
    // The per-group tags in these cases fit a step of 3: dimmer 0x020001B1 + 3 * group, adjustment
    // one above it, manual output two above it. Group 3's manual output is then 0xB3 + 9 = 0xBC
    // and group 4's dimmer 0xB1 + 12 = 0xBD in the low byte. The three values differ, so a wrong
    // tag gives a wrong number.
    const Bytes strobe2 = cat({u16(0x020001BC, 64), u16(0x020001BD, 2), u16(0x020001B1, 1)});
    // The foreign item 0x08000099 sits between the two known ones, so the value behind it is found
    // only by a reader that carries on past an unknown tag.
    const Bytes power = cat({u16(0x08000051, 2), u16(0x08000099, 1), u16(0x08000052, 1)});

    // Each row gives the operation, the scripted reply, the getter, its expected result, the
    // expected values and the tag of the request; a last column, where present, is the expected
    // error. Strict families refuse a whole reply that carries an unknown tag, while lenient ones
    // step over it by its length and leave fields that were not sent at 0. Moving a family from
    // one behaviour to the other changes rows here.
    const std::vector<GetCase> cases = {
        {"histogram position in the order of the wire",
         0x9402,
         raw(0x020000E2, {3, 0, 7, 0}),
         two(KRV_func_api_RecDisp_Config_Get_Histgram_Pos_Param),
         1,
         {3, 7},
         0x020000E2},
        {"recording display reads its item's own tag; E6 is skipped",
         0x9402,
         cat({u16(0x020000E6, 9), u16(0x020000E5, 2)}),
         one(KRV_func_api_RecDisp_Config_Get_Centermarker_Param),
         1,
         {2},
         0x020000E5},
        {"a known recording-display item of length 0",
         0x9402,
         cat({u16(0x020000E1, 1), raw(0x020000E3, {})}),
         one(KRV_func_api_RecDisp_Config_Get_Guidline_Param),
         0,
         {},
         0x020000E3,
         KRV_ERR_MALFORMED_REPLY},
        {"an unknown recording-display item of length 0",
         0x9402,
         raw(0x020000EF, {}),
         one(KRV_func_api_RecDisp_Config_Get_Highlight_Disp),
         0,
         {},
         0x020000ED},
        {"zebra thresholds: 1 is E8",
         0x9402,
         cat({u16(0x020000E9, 95), u16(0x020000E8, 60)}),
         one(KRV_func_api_RecDisp_Config_Get_ZebraPattern_Threshold_1),
         1,
         {60},
         0x020000E8},
        {"preview is strict",
         0x9402,
         cat({u16(0x02000171, 1), u16(0x02000174, 1)}),
         one(KRV_func_api_RecPreview_Cfg_Info_Get_AutoPreview),
         0,
         {},
         0x02000170},
        {"monitor display",
         0x9402,
         u16(0x02000173, 2),
         one(KRV_func_api_RecPreview_Cfg_Info_Get_Monitor_Disp),
         1,
         {2},
         0x02000170},
        {"movie settings are lenient; the list is read past by its length",
         0x9408,
         movie,
         one(KRV_func_api_Mov_Config_Get_Quality_mode_Param),
         1,
         {2},
         0x06000010},
        {"shutter-speed/gain of one byte reads 0",
         0x9408,
         movie,
         one(KRV_func_api_Mov_Config_Get_SS_Gain_Param),
         1,
         {0},
         0x06000010},
        {"an item not carried reads 0",
         0x9408,
         movie,
         one(KRV_func_api_Mov_Config_Get_Rec_mode_Param),
         1,
         {0},
         0x06000010},
        {"style mode",
         0x9402,
         style,
         one(KRV_func_api_PhotoStyle_Get_StyleMode),
         1,
         {5},
         0x02000010},
        {"style ISO, 32-bit",
         0x9402,
         style,
         one(KRV_func_api_PhotoStyle_Get_ISO),
         1,
         {6400},
         0x02000010},
        {"photo style is strict",
         0x9402,
         cat({style, u16(0x02000020, 1)}),
         one(KRV_func_api_PhotoStyle_Get_Base),
         0,
         {},
         0x02000010},
        {"the second style reads past everything but F2",
         0x9402,
         cat({u16(0x020001F9, 1), raw(0x02000077, {1, 2, 3}), u16(0x020001F2, 0x8001)}),
         [](const char* u, int* out, int*) {
             // This export takes its out pointer first and has no err parameter, so the row's
             // third argument is dropped. The expected 0x8001 has its top bit set and must arrive
             // as 32769, not sign-extended to a negative int.
             return KRV_func_api_PhotoStyle2_Get_ColorNoise(out, u);
         },
         1,
         {0x8001},
         0x020001F0},
        {"date and time, five words",
         0x940A,
         setup,
         [](const char* u, int* out, int* e) {
             // The export writes 16-bit values through five separate pointers, while the table
             // compares ints, so they go through a local array and are widened one by one.
             unsigned short f[5];
             uint8_t r =
                 KRV_func_api_SetupConfig_Get_DateTime(&f[0], &f[1], &f[2], &f[3], &f[4], u, e);
             for (int i = 0; i < 5; ++i)
                 out[i] = f[i];
             return r;
         },
         1,
         {2024, 6, 1, 12, 30},
         0x08000010},
        {"world time, flag 0: home",
         0x940A,
         setup,
         [](const char* u, int* out, int* e) {
             // Flag 0 picks the item 0x08000014. Both items are in the reply, so the pair 9, 1
             // proves the choice and not merely that something was read.
             unsigned short a, b;
             uint8_t r = KRV_func_api_SetupConfig_Get_DateTime_WorldTime_Area(0, &a, &b, u, e);
             out[0] = a;
             out[1] = b;
             return r;
         },
         1,
         {9, 1},
         0x08000010},
        {"world time, flag 1: travel",
         0x940A,
         setup,
         [](const char* u, int* out, int* e) {
             // Flag 1 picks 0x08000015, whose second word is 0. The first word, 12, is what
             // separates it from the home area.
             unsigned short a, b;
             uint8_t r = KRV_func_api_SetupConfig_Get_DateTime_WorldTime_Area(1, &a, &b, u, e);
             out[0] = a;
             out[1] = b;
             return r;
         },
         1,
         {12, 0},
         0x08000010},
        {"world time, flag 0x10000: its low 16 bits say home",
         0x940A,
         setup,
         [](const char* u, int* out, int* e) {
             // The getter looks at only the low 16 bits of the flag: 0x10000 & 0xFFFF is 0, so the
             // home area 9 comes back. The matching setter treats the same flag as travel, as its
             // own table shows, so the two must not be made to share one flag test.
             unsigned short a, b;
             uint8_t r =
                 KRV_func_api_SetupConfig_Get_DateTime_WorldTime_Area(0x10000, &a, &b, u, e);
             out[0] = a;
             return r;
         },
         1,
         {9},
         0x08000010},
        {"system frequency; 0x19 is read past",
         0x940A,
         setup,
         one(KRV_func_api_SetupConfig_Get_SystemFreq_Mode),
         1,
         {1},
         0x08000010},
        {"Fn lists: count A of 30",
         0x940A,
         setup,
         [](const char* u, int* out, int* e) {
             // The stored first count is cut from 30 to 21, so index 20 is the last value kept:
             // 100 + 20 = 120. The second list must still be found behind all 30 sent values. A
             // reader that moved on by 21 would take 121 for the second count instead of 2. The
             // length field keeps the full 68 bytes that were sent.
             KRV_STRUCT_SETUPCONFIG_FN fn{};
             uint8_t r = KRV_func_api_SetupConfig_Get_Fn_Assign(&fn, u, e);
             out[0] = fn.count_a;
             out[1] = fn.values_a[20];
             out[2] = fn.count_b;
             out[3] = fn.values_b[1];
             out[4] = int(fn.length);
             return r;
         },
         1,
         {21, 120, 2, 8, 68},
         0x08000010},
        {"file target",
         0x940A,
         u16(0x08000091, 2),
         one(KRV_func_api_SetupFilesConfig_Get_Target),
         1,
         {2},
         0x08000090},
        {"file target of another tag",
         0x940A,
         u16(0x08000092, 2),
         one(KRV_func_api_SetupFilesConfig_Get_Target),
         0,
         {},
         0x08000090},
        {"manual output of group 3 is 0x020001BC",
         0x9402,
         strobe2,
         [](const char* u, int* out, int* e) {
             return KRV_func_api_RecInfo_Flash2_Get_Manual(out, 3, u, e);
         },
         1,
         {64},
         0x020001B0},
        {"dimmer of group 9 is group 4's",
         0x9402,
         strobe2,
         [](const char* u, int* out, int* e) {
             // Group numbers past 4 wrap round: 9 - 5 = 4, which selects 0x020001BD and its value
             // 2.
             return KRV_func_api_RecInfo_Flash2_Get_Dimmer(out, 9, u, e);
         },
         1,
         {2},
         0x020001B0},
        {"dimmer of group 0x105 is group 0's",
         0x9402,
         strobe2,
         [](const char* u, int* out, int* e) {
             // Only the low 8 bits of the group count, and they wrap after that: 0x105 becomes 5
             // and then 0, giving 0x020001B1 with the value 1. Wrapping the full 261 by 5 would
             // give group 1, whose dimmer this reply does not carry.
             return KRV_func_api_RecInfo_Flash2_Get_Dimmer(out, 0x105, u, e);
         },
         1,
         {1},
         0x020001B0},
        {"per-group flash is strict",
         0x9402,
         cat({strobe2, u16(0x020001C0, 1)}),
         [](const char* u, int* out, int* e) {
             // The extra item 0x020001C0 is the first tag past group 4's three, 0xBD to 0xBF in
             // the low byte. One such item makes the whole read fail, although the others are
             // known.
             return KRV_func_api_RecInfo_Flash2_Get_Adjust(out, 1, u, e);
         },
         0,
         {},
         0x020001B0},
        {"flash mode",
         0x9402,
         u16(0x02000111, 3),
         one(KRV_func_api_StrobeInfo_Get_StrobeMode_Param),
         1,
         {3},
         0x02000110},
        {"power saving reads past a foreign item",
         0x940A,
         power,
         one(KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode),
         1,
         {1},
         0x08000050},
        {"power saving: a reply without its items reads zeros",
         0x940A,
         u16(0x08000099, 1),
         one(KRV_func_api_Power_SavingInfo_Get_Sleep_Mode),
         1,
         {0},
         0x08000050},
        {"power saving: OK without the data fails",
         0x940A,
         {},
         one(KRV_func_api_Power_SavingInfo_Get_Sleep_Mode),
         0,
         {},
         0x08000050},
        {"largest block behind a foreign item",
         0x940A,
         cat({u16(0x080000A4, 1), u32(0x080000A3, 8u << 20)}),
         [](const char* u, int* out, int* e) {
             // The record gets the item's length as well as its value, so both are compared: 8 <<
             // 20 is 8388608, sent in 4 bytes. The item ahead of it, 0x080000A4, is known to
             // another getter but foreign to this one.
             KRV_STRUCT_TAG_VALUE record{};
             uint8_t r = KRV_func_api_SetupFilesConfigSetting_Get_MaxRecvBuff(&record, u, e);
             out[0] = int(record.value);
             out[1] = int(record.length);
             return r;
         },
         1,
         {8 << 20, 4},
         0x080000A3},
        {"compatibility",
         0x940A,
         u16(0x080000A4, 1),
         [](const char* u, int* out, int* e) {
             KRV_STRUCT_TAG_VALUE_U16 record{};
             uint8_t r = KRV_func_api_SetupFilesConfigSetting_Get_Compatible(&record, u, e);
             out[0] = record.value;
             return r;
         },
         1,
         {1},
         0x080000A4},
        {"quality display of 14 bytes",
         0x9408,
         display14,
         [](const char* u, int* out, int* e) {
             KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY d{};
             uint8_t r = KRV_func_api_Mov_Config_Get_Quality_Detail_Display(&d, u, e);
             out[0] = d.compression;
             out[1] = d.sq;
             return r;
         },
         1,
         {0, 1},
         0x06000019},
        {"quality display of 12 bytes: SQ 0",
         0x9408,
         raw(0x06000019, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}),
         [](const char* u, int* out, int* e) {
             KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY d;
             // The record starts as all 0xFF, so a 0 in sq can only have been written by the call.
             // The reply has six words and sq is the seventh, which shows that a field the camera
             // did not send is set to 0 and not left as the caller had it.
             std::memset(&d, 0xFF, sizeof d);
             uint8_t r = KRV_func_api_Mov_Config_Get_Quality_Detail_Display(&d, u, e);
             out[0] = d.hlg;
             out[1] = d.sq;
             return r;
         },
         1,
         {1, 0},
         0x06000019},
        {"quality display takes only its own items",
         0x9408,
         cat({display14, u16(0x06000011, 1)}),
         [](const char* u, int*, int* e) {
             // The reply begins with a complete and valid display item, and the call still fails
             // because of the 0x06000011 item after it. Finding the wanted item does not end the
             // check of the reply.
             KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY d{};
             return KRV_func_api_Mov_Config_Get_Quality_Detail_Display(&d, u, e);
         },
         0,
         {},
         0x06000019},
    };
    expectGot(cases);
}

TEST_F(PictureSetupReplies, TheQualityListAsTheCallerSeesIt) {
    // Here count is the number of entries the caller should see, which can be lower than the count
    // claimed in the item. It is the smallest of the claimed count, the entries the item has room
    // for and 1024. For qualities(500, 3) the item has room for (78 - 6) / 24 = 3.
    struct Case {
        const char* what;
        Bytes value;
        uint16_t count;
    } cases[] = {
        {"two entries", qualities(2, 2), 2},
        {"count 0", qualities(0, 0), 0},
        {"a count past the item", qualities(500, 3), 3},
        {"a count past 1024", qualities(1030, 1030), 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answer(0x9408, raw(0x0600001A, c.value));
        auto list = std::make_unique<KRV_STRUCT_MOV_QUALITY_DETAIL_LIST>();
        // The pattern marks memory the call did not write, so the checks below can tell an
        // untouched field, 0xABAB, from one that was set to 0.
        std::memset(list.get(), 0xAB, sizeof *list);
        int err = -1;
        ASSERT_EQ(KRV_func_api_Mov_Config_Get_Quality_Detail_List(list.get(), uuid(), &err), 1);
        EXPECT_EQ(list->count, c.count);
        EXPECT_EQ(list->entry_size, 24);
        EXPECT_EQ(list->extra, 7);
        // With an expected count of 0 the index count - 1 would run off the front of the list, so
        // the entry checks are skipped.
        if (c.count != 0) {
            EXPECT_EQ(list->entries[c.count - 1].quality_id, c.count);
            EXPECT_EQ(list->entries[0].sd, 2);
        }
        // The first entry after the list must still hold the pattern. At 1024 the check is left
        // out because the stored list is then at its cap and there is no further entry to look at.
        if (c.count < 1024) {
            EXPECT_EQ(list->entries[c.count].quality_id, 0xABAB) << "the rest is not touched";
        }
    }
    // A failed read leaves the caller's list alone.
    answer(0x9408, raw(0x0600001A, {1, 0}));
    auto list = std::make_unique<KRV_STRUCT_MOV_QUALITY_DETAIL_LIST>();
    std::memset(list.get(), 0xAB, sizeof *list);
    EXPECT_EQ(KRV_func_api_Mov_Config_Get_Quality_Detail_List(list.get(), uuid(), nullptr), 0);
    EXPECT_EQ(list->count, 0xABAB);
}

TEST_F(PictureSetupReplies, FilterReadIsStrict) {
    // The first item is valid and the second, 0x06000037, is foreign to this strict family. The
    // capability call reads the current values first and stops when that read fails, so operation
    // 0x9107 must not appear in the history.
    answer(0x9408, cat({u32(0x06000031, 0x8000176A), u16(0x06000037, 1)}));
    auto capa = std::make_unique<KRV_STRUCT_MOV_FILTER_CAPA>();
    EXPECT_EQ(KRV_func_api_Mov_Filter_GetCapability(capa.get(), uuid(), nullptr), 0);
    EXPECT_EQ(sent(0x9107), 0u) << "no capability without the read";
}

TEST_F(PictureSetupReplies, SettersSendTheirItems) {
    acceptWrites({0x9403, 0x9409, 0x940B, 0x9422, 0x9423});
    KRV_STRUCT_SETUPFILES_SETTING_NAME name{};
    // The name goes out as one count byte, the 16-bit characters and a 16-bit zero: 1 + 2 * 5 + 2
    // = 13 bytes of value, 21 with the item head.
    name.count = 5;
    std::u16string text = u"Booth";
    std::copy(text.begin(), text.end(), name.name);
    Bytes hundred(100);
    for (size_t i = 0; i < hundred.size(); ++i)
        hundred[i] = uint8_t(i);
    KRV_STRUCT_SETUPFILES_SETTING_DATA data{};
    data.data = hundred.data();
    data.data_length = 100;
    // The setter has to take its size from data_length. Using buffer_size here would send, and
    // read, far beyond the 100 bytes that exist.
    data.buffer_size = 0xF00000;  // the caller's buffer is larger than its data
    // The id fills its 33 bytes and has no terminating zero, so the setter must copy a fixed 33
    // bytes. One that looked for the end of a string would read past the array.
    char id[33];
    std::memset(id, 'I', sizeof id);
    // Each row gives the call, the operation, the request's parameter and the exact bytes sent.
    // The parameter depends on the family: recording-display, movie and flash setters pass the
    // item's tag, while photo-style, setup and power-saving setters pass 0.
    const std::vector<SetCase> cases = {
        {"histogram position (3, 7)",
         [](const char* u) {
             return KRV_func_api_RecDisp_Config_Set_Histgram_Pos_Param(3, 7, u, nullptr);
         },
         0x9403, 0x020000E2, raw(0x020000E2, {3, 0, 7, 0})},
        {"zebra threshold 2 is E9",
         [](const char* u) {
             return KRV_func_api_RecDisp_Config_Set_ZebraPattern_Threshold_2(90, u, nullptr);
         },
         0x9403, 0x020000E9, u16(0x020000E9, 90)},
        {"always preview",
         [](const char* u) {
             return KRV_func_api_RecPreview_Cfg_Info_Set_AlwayPreview_Param(1, u, nullptr);
         },
         0x9403, 0x02000172, u16(0x02000172, 1)},
        {"frame rate of the filter, 12 bytes",
         [](const char* u) {
             // The value has its top bit set, so it is cast to fit the int parameter, and the same
             // 32 bits must go out: 4 bytes of value and 8 of head. Its neighbours in the filter
             // family send 2-byte values.
             return KRV_func_api_Mov_Filter_Set_Frame_rate_Param(int(0x80000BB5), u, nullptr);
         },
         0x9409, 0x06000031, u32(0x06000031, 0x80000BB5)},
        {"HLG of the filter",
         [](const char* u) { return KRV_func_api_Mov_Filter_Set_HLG_Param(2, u, nullptr); }, 0x9409,
         0x06000036, u16(0x06000036, 2)},
        {"quality mode",
         [](const char* u) {
             return KRV_func_api_Mov_Config_Set_Quality_mode_Param(3, u, nullptr);
         },
         0x9409, 0x06000013, u16(0x06000013, 3)},
        {"style ISO, 12 bytes",
         [](const char* u) { return KRV_func_api_PhotoStyle_Set_ISO(0x12345, u, nullptr); }, 0x9403,
         0, u32(0x0200001D, 0x12345)},
        {"style contrast, 10 bytes",
         [](const char* u) { return KRV_func_api_PhotoStyle_Set_Contrast(0x8002, u, nullptr); },
         0x9403, 0, u16(0x02000012, 0x8002)},
        {"second style LUT",
         [](const char* u) { return KRV_func_api_PhotoStyle2_Set_LUT2(3, u, nullptr); }, 0x9403,
         0x020001F8, u16(0x020001F8, 3)},
        {"date and time, 18 bytes",
         [](const char* u) {
             // Five arguments go into one item as 16-bit words, so 5 * 2 + 8 = 18 bytes. Sending
             // them in one write means the camera gets the whole date and time together.
             return KRV_func_api_SetupConfig_Set_DateTime(2024, 6, 1, 12, 30, u, nullptr);
         },
         0x940B, 0, raw(0x08000011, {0xE8, 7, 6, 0, 1, 0, 12, 0, 30, 0})},
        {"system frequency",
         [](const char* u) { return KRV_func_api_SetupConfig_Set_SystemFreq_Mode(2, u, nullptr); },
         0x940B, 0, u16(0x08000016, 2)},
        {"home area",
         [](const char* u) {
             return KRV_func_api_SetupConfig_Set_DateTime_Area(0, 9, 1, u, nullptr);
         },
         0x940B, 0, raw(0x08000014, {9, 0, 1, 0})},
        {"travel area: any flag but 0",
         [](const char* u) {
             // The setter tests the whole int, so 0x10000 counts as not 0 and selects the travel
             // item 0x08000015. The getter cuts the flag to 16 bits and reads the same value as
             // home.
             return KRV_func_api_SetupConfig_Set_DateTime_Area(0x10000, 12, 0, u, nullptr);
         },
         0x940B, 0, raw(0x08000015, {12, 0, 0, 0})},
        {"Fn (1, 2, 0x0305)",
         [](const char* u) {
             // The first two arguments go out as one byte each and the third as a little-endian
             // word, so 0x0305 becomes 05 03. The item is 4 bytes, not three words.
             return KRV_func_api_SetupConfig_Set_Fn_Assign(1, 2, 0x0305, u, nullptr);
         },
         0x940B, 0, raw(0x08000019, {0x01, 0x02, 0x05, 0x03})},
        {"file target 2",
         [](const char* u) { return KRV_func_api_SetupFilesConfig_Set_Target(2, u, nullptr); },
         0x940B, 0, u16(0x08000091, 2)},
        {"a name of 5 characters: length 13, 21 bytes",
         [&](const char* u) {
             return KRV_func_api_SetupFilesConfigSetting_Set_Name(&name, u, nullptr);
         },
         0x9423, 0x080000A1, raw(0x080000A1, {5, 'B', 0, 'o', 0, 'o', 0, 't', 0, 'h', 0, 0, 0})},
        {"100 bytes of data: length 104, 112 bytes",
         [&](const char* u) {
             // The expected item is put together from a head that claims 104 bytes, the 4-byte
             // data length and then the 100 data bytes. The item's length therefore covers the
             // length word too, and the total is 8 + 104 = 112.
             return KRV_func_api_SetupFilesConfigSetting_Set_Data(&data, u, nullptr);
         },
         0x9422, 0x080000A2, cat({raw(0x080000A2, {100, 0, 0, 0}, 104), hundred})},
        {"group 4's dimmer is 0x020001BD",
         [](const char* u) { return KRV_func_api_RecInfo_Flash2_Set_Dimmer(1, 4, u, nullptr); },
         0x9403, 0x020001BD, u16(0x020001BD, 1)},
        {"group 9's dimmer too",
         [](const char* u) { return KRV_func_api_RecInfo_Flash2_Set_Dimmer(1, 9, u, nullptr); },
         0x9403, 0x020001BD, u16(0x020001BD, 1)},
        {"group 5's dimmer is 0x020001B1",
         [](const char* u) { return KRV_func_api_RecInfo_Flash2_Set_Dimmer(1, 5, u, nullptr); },
         0x9403, 0x020001B1, u16(0x020001B1, 1)},
        {"group 4's adjustment is 0x020001BE",
         [](const char* u) { return KRV_func_api_RecInfo_Flash2_Set_Adjust(2, 4, u, nullptr); },
         0x9403, 0x020001BE, u16(0x020001BE, 2)},
        {"red-eye compensation",
         [](const char* u) {
             return KRV_func_api_RecInfo_Flash_Set_RedEye_Compensation(1, u, nullptr);
         },
         0x9403, 0x02000112, u16(0x02000112, 1)},
        {"individual id: 41 bytes",
         [&](const char* u) {
             return KRV_func_api_Body_SettingInfo_Set_Individual_Id(id, u, nullptr);
         },
         0x940B, 0, raw(0x08000073, Bytes(33, 'I'))},
        {"tether connect",
         [](const char* u) {
             return KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(1, u, nullptr);
         },
         0x940B, 0, u16(0x08000052, 1)},
    };
    expectSent(cases);
}

TEST_F(PictureSetupReplies, MovieAndSetupControls) {
    struct Case {
        const char* what;
        std::function<uint8_t(const char*, int*)> call;
        uint16_t op;
        std::vector<uint32_t> params;
        // Recording start is the one control here that turns this answer into a result of its own,
        // 2. The others report it as the plain failure 0.
        uint8_t noCard;  // the result when the camera answers 0x2013
    } cases[] = {
        {"recording start",
         [](const char* u, int* e) { return KRV_func_api_MoveRec_Ctrl_Start(u, e); },
         0x940C,
         {0x07000011},
         2},
        {"recording stop with its byte",
         [](const char* u, int* e) { return KRV_func_api_MoveRec_Ctrl_Stop(0x81, u, e); },
         0x940C,
         {0x07000012, 0x81},
         0},
        {"still picture",
         [](const char* u, int* e) { return KRV_func_api_MoveRec_Ctrl_StillCapt(u, e); },
         0x940C,
         {0x07000013},
         0},
        {"filter mode start",
         [](const char* u, int* e) { return KRV_func_api_MovieFilter_Ctrl_Start(u, e); },
         0x940C,
         {0x07000021},
         0},
        {"filter mode end, cancelled",
         [](const char* u, int* e) { return KRV_func_api_MovieFilter_Ctrl_End(1, u, e); },
         0x940C,
         {0x07000022, 1},
         0},
        {"reset with its argument",
         [](const char* u, int* e) { return KRV_func_api_Setup_Ctrl_ResetSetting_Req(3, u, e); },
         0x9406,
         {0x09000018, 3},
         0},
        {"card format",
         [](const char* u, int* e) { return KRV_func_api_Setup_Ctrl_SD_Format(u, e); },
         0x9406,
         {0x09000012},
         0},
        {"menu save completed",
         [](const char* u, int* e) { return KRV_func_api_Setup_Exec_Menu_Save_Comp(u, e); },
         0x9605,
         {0x15C00021},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Data of its own for a data-in operation: over USB an OK without it fails.
        const DataPhase phase = cam().phaseOf(c.op);
        // The handler replaces the operation's usual behaviour but keeps its data phase, read
        // beforehand and captured by value. Registering it under another phase would change how
        // the call is carried and not just what it answers.
        cam().registerOperation(c.op, phase, [phase](auto&, auto&, const auto&) {
            return phase == DataPhase::In ? Reply{0x2001, {}, {1, 2, 3, 4}} : Reply{};
        });
        // Each control must send exactly one request, so requests from the rows before have to be
        // gone before the count is taken.
        cam().clearHistory();
        int err = -1;
        EXPECT_EQ(c.call(uuid(), &err), 1);
        EXPECT_EQ(err, 0);
        // This is an ASSERT because last() below needs a request to look at; with an empty history
        // the test has to stop here.
        ASSERT_EQ(history().size(), 1u);
        EXPECT_EQ(last().code, c.op);
        EXPECT_EQ(last().params, c.params);
        // The second round uses the same call with a camera that refuses it, so the only thing
        // that differs from the success above is the response code.
        cam().registerOperation(c.op, cam().phaseOf(c.op), [](auto&, auto&, const auto&) {
            return Reply{0x2013, {}, {}};
        });
        EXPECT_EQ(c.call(uuid(), &err), c.noCard);
    }
}

TEST_F(PictureSetupReplies, SettingsDataNeverOutgrowsItsBuffer) {
    // The two getters treat a short or missing buffer differently. Get_Data fails and leaves the
    // record as it was. Get_Info succeeds and stores the length, here 100, without copying, so a
    // caller can ask for the size first and allocate afterwards. Replies whose lengths contradict
    // each other fail in both.
    struct Case {
        const char* what;
        Bytes reply;
        uint32_t buffer;  // bytes of the caller's buffer (0: none)
        uint8_t getData;  // Get_Data's result
        int getDataErr;
        uint8_t getInfo;      // Get_Info's result with the same buffer
        uint32_t infoLength;  // the data length Get_Info stores
        bool infoCopies;      // Get_Info copies the data into the buffer
    } cases[] = {
        {"100 bytes into 100", settingsData(100, 100), 100, 1, 0, 1, 100, true},
        {"100 bytes into 4096", settingsData(100, 100), 4096, 1, 0, 1, 100, true},
        {"100 bytes into 16", settingsData(100, 100), 16, 0, KRV_ERR_MALFORMED_REPLY, 1, 100,
         false},
        {"no buffer: the size only", settingsData(100, 100), 0, 0, KRV_ERR_BAD_ARGUMENT, 1, 100,
         false},
        {"a data length above its item", settingsData(200, 100), 4096, 0, KRV_ERR_MALFORMED_REPLY,
         0, 0xEEEEEEEE, false},
        {"an item too short for its data length", settingsData(0, 0, 3), 4096, 0,
         KRV_ERR_MALFORMED_REPLY, 0, 0xEEEEEEEE, false},
        {"another tag", u32(0x080000A3, 1), 4096, 0, 0, 0, 0xEEEEEEEE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answer(0x9421, c.reply);
        // The 0xEE fill shows which bytes a call wrote. A size of 0 stands for a caller without a
        // buffer, and the record then gets a null pointer instead of the empty vector's data().
        Bytes buffer(c.buffer, 0xEE);
        KRV_STRUCT_SETUPFILES_SETTING_DATA data{};
        data.data = c.buffer != 0 ? buffer.data() : nullptr;
        data.buffer_size = c.buffer;
        data.data_length = 0xEEEEEEEE;
        int err = -1;
        EXPECT_EQ(KRV_func_api_SetupFilesConfigSetting_Get_Data(&data, uuid(), &err), c.getData);
        EXPECT_EQ(err, c.getDataErr);
        if (c.getData == 1) {
            // The unary plus hands the macro a copy of the value and not a reference to the
            // record's field.
            EXPECT_EQ(+data.data_length, 100u);
            EXPECT_EQ(buffer[99], uint8_t(99 * 7));
            // A buffer larger than the data is cleared behind it, so the 0xEE at index 100 must
            // have become 0. In the row where the buffer is exactly 100 bytes there is no such
            // index.
            if (c.buffer > 100) {
                EXPECT_EQ(buffer[100], 0) << "the rest zeroed";
            }
        } else {
            EXPECT_EQ(+data.data_length, 0xEEEEEEEEu) << "untouched";
            // On failure not one byte may have changed. In the 16-byte row this means the size is
            // compared before copying starts; a copy cut off at 16 bytes would fail this count.
            EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xEE), ptrdiff_t(c.buffer));
        }

        auto info = std::make_unique<KRV_STRUCT_SETUPFILES_SETTING_INFO>();
        std::memset(info.get(), 0, sizeof *info);
        info->data_length = 0xEEEEEEEE;
        // Get_Data may have filled the buffer already. Without a new fill its bytes would look
        // like a copy made by Get_Info.
        std::fill(buffer.begin(), buffer.end(), 0xEE);
        info->data = c.buffer != 0 ? buffer.data() : nullptr;
        info->buffer_size = c.buffer;
        EXPECT_EQ(
            KRV_func_api_SetupFilesConfigSetting_Get_Info(info.get(), 0x080000A2, uuid(), nullptr),
            c.getInfo);
        EXPECT_EQ(+info->data_length, c.infoLength);
        if (c.buffer != 0) {
            // Byte 1 of the data is 1 * 7, while an untouched buffer has 0xEE there, so this one
            // byte tells whether the copy took place.
            EXPECT_EQ(buffer[1] == 7, c.infoCopies);
        }
    }
}

TEST_F(PictureSetupReplies, SettingsWritesCheckTheCallersRecord) {
    acceptWrites({0x9422, 0x9423});
    Bytes buffer(64, 1);
    // Builds a record that passes as a name and as data, so each row below breaks one rule and a
    // refusal can be traced to it. The name is 2 * 3 + 3 = 9 bytes (count byte, three characters,
    // final zero), and the data item is its 64 bytes plus the 4-byte length word. The record
    // points into the shared buffer and does not own it.
    auto valid = [&] {
        auto info = std::make_unique<KRV_STRUCT_SETUPFILES_SETTING_INFO>();
        std::memset(info.get(), 0, sizeof *info);
        info->name_tag = 0x080000A1;
        info->name_length = 2 * 3 + 3;
        info->name.count = 3;
        info->data_tag = 0x080000A2;
        info->data_length = 64;
        info->data_item_length = 68;
        info->data = buffer.data();
        info->buffer_size = 64;
        return info;
    };
    // The name field takes 258 bytes, so 258 passes and 259 is refused. In the row with 65 data
    // bytes the item length is raised to 69 as well, so the two lengths agree and only the 64-byte
    // buffer is the reason to refuse. An unknown tag also gives result 0, but with err 0 and not a
    // bad argument.
    struct Case {
        const char* what;
        std::function<void(KRV_STRUCT_SETUPFILES_SETTING_INFO&)> change;
        int tag;
        uint8_t result;
        int err;
    } cases[] = {
        {"a name", [](auto&) {}, 0x080000A1, 1, 0},
        {"the data", [](auto&) {}, 0x080000A2, 1, 0},
        {"a name longer than its field", [](auto& i) { i.name_length = 259; }, 0x080000A1, 0,
         KRV_ERR_BAD_ARGUMENT},
        {"a name as long as its field", [](auto& i) { i.name_length = 258; }, 0x080000A1, 1, 0},
        {"data without a buffer", [](auto& i) { i.data = nullptr; }, 0x080000A2, 0,
         KRV_ERR_BAD_ARGUMENT},
        {"data longer than its buffer",
         [](auto& i) { i.data_length = 65, i.data_item_length = 69; }, 0x080000A2, 0,
         KRV_ERR_BAD_ARGUMENT},
        {"an item length other than data length + 4", [](auto& i) { i.data_item_length = 64; },
         0x080000A2, 0, KRV_ERR_BAD_ARGUMENT},
        {"another tag", [](auto&) {}, 0x080000A3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto info = valid();
        c.change(*info);
        cam().clearHistory();
        int err = -1;
        EXPECT_EQ(KRV_func_api_SetupFilesConfigSetting_Set_Info(info.get(), c.tag, uuid(), &err),
                  c.result);
        EXPECT_EQ(err, c.err);
        // The result doubles as the expected number of requests: an accepted record sends one, and
        // a refused one must be turned down before anything goes to the camera.
        EXPECT_EQ(history().size(), size_t(c.result));
        if (c.result == 1 && c.tag == 0x080000A2) {
            // 8 bytes of item head, the 4-byte data length and 64 bytes of data.
            EXPECT_EQ(last().data.size(), 8u + 68u);
        }
        if (c.result == 1 && c.tag == 0x080000A1) {
            EXPECT_EQ(last().data.size(), 8u + info->name_length);
        }
    }

    KRV_STRUCT_SETUPFILES_SETTING_NAME name{};
    // One character too many: 2 * 128 + 3 = 259 bytes, over the 258 the field holds. The 127 tried
    // next needs 257 and passes, so this pair marks the exact limit.
    name.count = 128;
    int err = -1;
    cam().clearHistory();
    EXPECT_EQ(KRV_func_api_SetupFilesConfigSetting_Set_Name(&name, uuid(), &err), 0);
    EXPECT_EQ(err, KRV_ERR_BAD_ARGUMENT);
    name.count = 127;
    EXPECT_EQ(KRV_func_api_SetupFilesConfigSetting_Set_Name(&name, uuid(), &err), 1);
    EXPECT_EQ(last().data.size(), 8u + 257u);
    KRV_STRUCT_SETUPFILES_SETTING_DATA data{};
    data.data = buffer.data();
    // The data is one byte longer than its buffer. Sending it would read past the caller's memory,
    // so the call has to fail with nothing sent.
    data.data_length = 65;
    data.buffer_size = 64;
    cam().clearHistory();
    EXPECT_EQ(KRV_func_api_SetupFilesConfigSetting_Set_Data(&data, uuid(), &err), 0);
    EXPECT_EQ(err, KRV_ERR_BAD_ARGUMENT);
    EXPECT_TRUE(history().empty());
}

// The whole-record writers take a slot's length from the caller's record: never more than the
// slot holds; 0 sends the item head alone.
TEST_F(PictureSetupReplies, SlotLengthsComeFromTheRecordUpToTheSlotsWidth) {
    acceptWrites();
    // Slots are written as tag, length, value. The records stay the same for all rows, and the tag
    // passed to the setter selects the slot, so the bad lengths in other slots must not affect a
    // row that sends a good one.
    KRV_STRUCT_PHOTOSTYLE_INFO style{};
    style.iso = {0x0200001D, 4, 800};
    style.item[1] = {0x02000012, 3, 1};
    style.wb = {0x0200001E, 0, 1};
    KRV_STRUCT_BODYSETTING_INFO body{};
    body.individual_id_tag = 0x08000073;
    // The id has room for 33 bytes, so 34 is the smallest length that has to be refused.
    body.individual_id_length = 34;
    body.language = {0x08000071, 2, 4};
    KRV_STRUCT_POWERSAVING_INFO power{};
    power.sleep = {0x08000051, 5, 1};
    // Two kinds of refusal are kept apart: a length over the slot's width gives
    // KRV_ERR_BAD_ARGUMENT, while a tag that names no slot, such as a family's main tag, gives
    // result 0 with err 0. Neither sends anything, so sent is empty for both.
    struct Case {
        const char* what;
        std::function<uint8_t(const char*, int*)> set;
        uint8_t result;
        int err;
        Bytes sent;
    } cases[] = {
        {"style ISO of 4 bytes",
         [&](const char* u, int* e) {
             return KRV_func_api_SetPhotoStyleInfo(&style, 0x0200001D, u, e);
         },
         1, 0, u32(0x0200001D, 800)},
        {"style contrast claiming 3 bytes",
         [&](const char* u, int* e) {
             return KRV_func_api_SetPhotoStyleInfo(&style, 0x02000012, u, e);
         },
         0,
         KRV_ERR_BAD_ARGUMENT,
         {}},
        {"style WB of length 0: the head alone",
         [&](const char* u, int* e) {
             return KRV_func_api_SetPhotoStyleInfo(&style, 0x0200001E, u, e);
         },
         1, 0, raw(0x0200001E, {})},
        {"a tag of no style slot",
         [&](const char* u, int* e) {
             return KRV_func_api_SetPhotoStyleInfo(&style, 0x02000010, u, e);
         },
         0,
         0,
         {}},
        {"an id claiming 34 bytes",
         [&](const char* u, int* e) {
             return KRV_func_api_SetBody_SettingInfo(&body, 0x08000073, u, e);
         },
         0,
         KRV_ERR_BAD_ARGUMENT,
         {}},
        {"language",
         [&](const char* u, int* e) {
             return KRV_func_api_SetBody_SettingInfo(&body, 0x08000071, u, e);
         },
         1, 0, u16(0x08000071, 4)},
        {"sleep claiming 5 bytes",
         [&](const char* u, int* e) {
             return KRV_func_api_SetPower_SavingInfo(&power, 0x08000051, u, e);
         },
         0,
         KRV_ERR_BAD_ARGUMENT,
         {}},
        {"the power-saving main tag",
         [&](const char* u, int* e) {
             return KRV_func_api_SetPower_SavingInfo(&power, 0x08000050, u, e);
         },
         0,
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cam().clearHistory();
        int err = -1;
        EXPECT_EQ(c.set(uuid(), &err), c.result);
        EXPECT_EQ(err, c.err);
        if (c.result == 0) {
            EXPECT_TRUE(history().empty());
            continue;
        }
        ASSERT_EQ(history().size(), 1u);
        // These writers pass 0 as the only parameter, so the camera can tell the item only from
        // the tag at the start of the data.
        EXPECT_EQ(last().params, std::vector<uint32_t>{0});
        EXPECT_EQ(last().data, c.sent);
    }
}

TEST_F(PictureSetupReplies, TheIndividualIdNeverRunsPastItsBytes) {
    struct Case {
        const char* what;
        Bytes id;
        std::string text;
    } cases[] = {
        {"33 bytes without a zero", Bytes(33, 'Z'), std::string(33, 'Z')},
        {"40 bytes: the first 33", Bytes(40, 'Y'), std::string(33, 'Y')},
        {"5 bytes: the rest zero", Bytes{'C', 'A', 'M', '-', '1'}, "CAM-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A language item comes first, so the id has to be found by its tag and not by its
        // position in the reply.
        answer(0x940A, cat({u16(0x08000071, 1), raw(0x08000073, c.id)}));
        // The array is one byte longer than the id. The mark in the last byte is overwritten if
        // the call copies all 40 bytes of the longer id or adds a terminating zero after a full
        // one.
        char out[34];
        std::memset(out, 0, sizeof out);
        out[33] = '!';
        ASSERT_EQ(KRV_func_api_Body_SettingInfo_Get_Individual_Id(out, uuid(), nullptr), 1);
        // An id of 33 characters has no zero at its end, so the search for one is limited to 33
        // bytes. A plain strlen would run on into the mark.
        EXPECT_EQ(std::string(out, strnlen(out, 33)), c.text);
        EXPECT_EQ(out[33], '!') << "33 bytes written, no more";
    }
}

// Every read of these families takes 1 MiB plus its record: a reply longer than the record
// reads right, one that fills the block may have been cut and fails with 0x40003.
TEST_F(PictureSetupReplies, ReceiveBlocksHoldMoreThanTheRecord) {
    // The block is 0x100000 plus the size of the family's record, for example 1048576 + 20 =
    // 1048596 for power saving. The filler's tag depends on the family: a strict one would refuse
    // a foreign tag for its own reasons and hide the effect of the size, so photo style gets a
    // long item with a tag it knows.
    struct Case {
        const char* what;
        uint16_t op;
        uint32_t block;
        uint32_t fillerTag;  // foreign for lenient families, a known item for strict ones
        Bytes known;         // a known item that must still be read behind the long filler
        std::function<uint8_t(const char*, int*, int*)> get;
        int value;
    } cases[] = {
        {"photo style", 0x9402, 0x100000 + 152, 0x02000012, u16(0x02000011, 5),
         one(KRV_func_api_PhotoStyle_Get_StyleMode), 5},
        {"setup", 0x940A, 0x100000 + 212, 0x7F000001, u16(0x08000016, 2),
         one(KRV_func_api_SetupConfig_Get_SystemFreq_Mode), 2},
        {"body setting", 0x940A, 0x100000 + 61, 0x7F000001, u16(0x08000071, 6),
         one(KRV_func_api_Body_SettingInfo_Get_Language), 6},
        {"power saving", 0x940A, 0x100000 + 20, 0x7F000001, u16(0x08000052, 1),
         one(KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode), 1},
        {"movie settings: 1 MiB + 28778", 0x9408, 0x100000 + 28778, 0x7F000001, u16(0x06000014, 2),
         one(KRV_func_api_Mov_Config_Get_Rec_mode_Param), 2},
        {"largest block", 0x940A, 0x100000 + 12, 0x7F000001, u32(0x080000A3, 77),
         [](const char* u, int* out, int* e) {
             KRV_STRUCT_TAG_VALUE r{};
             uint8_t ok = KRV_func_api_SetupFilesConfigSetting_Get_MaxRecvBuff(&r, u, e);
             out[0] = int(r.value);
             return ok;
         },
         77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The sizes are one a little over 300 bytes, one 8 bytes short of the block and one that
        // fills it exactly. The last two lie on either side of the limit, so a wrong block size or
        // a comparison off by a few bytes is noticed.
        for (uint32_t size : {uint32_t(c.known.size() + 300), c.block - 8, c.block}) {
            SCOPED_TRACE(size);
            // The filler's value is the total less the known item and less the filler's own 8-byte
            // head. For power saving at 310 bytes that is 310 - 10 - 8 = 292, and 8 + 292 + 10 is
            // 310 again.
            const Bytes filler = raw(c.fillerTag, Bytes(size - c.known.size() - 8, 0));
            answer(c.op, cat({filler, c.known}));
            int value = -1, err = -1;
            const uint8_t result = c.get(uuid(), &value, &err);
            // A reply as long as the block fails even though it is complete, because from the
            // received length alone it cannot be told from one that was cut off. The known item
            // stands last, so it is the first thing a cut would lose.
            if (size < c.block) {
                EXPECT_EQ(result, 1);
                EXPECT_EQ(value, c.value);
            } else {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(err, KRV_ERR_MALFORMED_REPLY);
            }
        }
    }
    // The file target and the setup information read 1 MiB plus 10 and plus 1186 bytes.
    answer(0x940A, cat({u16(0x08000091, 1), u16(0x08000091, 2)}));
    unsigned short target = 0;
    EXPECT_EQ(KRV_func_api_SetupFilesConfig_Get_Target(&target, uuid(), nullptr), 1);
    EXPECT_EQ(target, 2);
    // The reply is 154 + 1032 + 154 = 1340 bytes, more than the 1186 that one item of each tag
    // needs. The repeated item is filled with 3, which gives 0x03030303 in a 32-bit field and
    // shows that it replaced the first.
    answer(0x9414, cat({raw(0x15C00011, Bytes(146, 1)), raw(0x15C00012, Bytes(1024, 2)),
                        raw(0x15C00011, Bytes(146, 3))}));
    KRV_STRUCT_SETUPINFO_ERROR error{};
    ASSERT_EQ(KRV_func_api_GetSetupInfoError(&error, uuid(), nullptr), 1);
    EXPECT_EQ(error.date_time[0], 0x03030303u) << "the last one wins";
}

TEST_F(PictureSetupReplies, CapabilitiesFillWhatTheyFind) {
    const char* u = uuid();
    // The recording display without E4: both E4 ranges and their values stay 0, flag 0.
    api().settings().faults().missingFromBlob = {0x020000E4};
    auto recDisp = std::make_unique<KRV_STRUCT_RECDISP_CAPA>();
    ASSERT_EQ(KRV_func_api_RecDisp_Config_GetCapability(recDisp.get(), u, nullptr), 1);
    EXPECT_EQ(recDisp->guideline_pos[0].valid, 0);
    EXPECT_EQ(recDisp->guideline_pos[1].valid, 0);
    EXPECT_EQ(recDisp->current_guideline_pos[0], 0);
    EXPECT_EQ(recDisp->current_guideline_pos[1], 0);
    // The neighbours of the missing item must still be filled, so a gap leaves only its own fields
    // at 0 and does not end the parse.
    EXPECT_EQ(recDisp->histogram_pos[1].valid, KRV_CAPA_VALID);
    EXPECT_EQ(recDisp->current_histogram_pos[1], 50);
    EXPECT_EQ(recDisp->highlight.valid, KRV_CAPA_VALID);

    // The file target's capability zeroes the caller's record, even when the camera lacks it.
    api().settings().faults().missingFromBlob = {0x08000091};
    KRV_STRUCT_SETUPFILES_CAPA target;
    // The record is filled with 0xAB first, so the zeros checked below must come from the call
    // itself, which succeeds even though it finds no block for the target.
    std::memset(&target, 0xAB, sizeof target);
    ASSERT_EQ(KRV_func_api_SetupFilesCfgInfo_GetCapability(&target, u, nullptr), 1);
    EXPECT_EQ(target.target.count, 0);
    EXPECT_EQ(target.target.valid, 0);
    EXPECT_EQ(target.current_target, 0);

    // Empty lists: the power-saving flag needs a value, the body setting's does not.
    api().settings().faults().missingFromBlob.clear();
    // Works on a copy of the setting, empties its list of allowed values and defines it again, so
    // the capability still carries the setting but with nothing to choose from.
    for (uint32_t tag : {0x08000071u, 0x08000052u}) {
        krv::sim::Setting s = *api().settings().get(tag);
        s.capability.values.clear();
        api().settings().define(s);
    }
    KRV_STRUCT_POWERSAVING_CAPA power{};
    ASSERT_EQ(KRV_func_api_PowerSaving_GetCapability(&power, u, nullptr), 1);
    // Tether connect now has an empty list and loses its flag, while sleep, whose list was not
    // touched, keeps it. Below, the language with an equally empty list is still marked valid. The
    // families differ in this, so their parsers cannot share one rule for the flag.
    EXPECT_EQ(power.tether_connect.valid, 0);
    EXPECT_EQ(power.sleep.valid, KRV_CAPA_VALID);
    KRV_STRUCT_BODYSETTING_CAPA body{};
    ASSERT_EQ(KRV_func_api_BodySetting_GetCapability(&body, u, nullptr), 1);
    EXPECT_EQ(body.language.count, 0);
    EXPECT_EQ(body.language.valid, KRV_CAPA_VALID);

    // The flash capability needs its read; the per-group one makes none.
    cam().injectFault(0x9402, {krv::sim::Fault::Kind::Respond, 0, 0x2002, 0, 1});
    auto strobe = std::make_unique<KRV_STRUCT_STROBE_CAPA>();
    EXPECT_EQ(KRV_func_api_Strobe_GetCapability(strobe.get(), u, nullptr), 0);
    // The failed call above used 0x9402, so its request has to be removed before the count of 0
    // below can mean anything.
    cam().clearHistory();
    auto strobe2 = std::make_unique<KRV_STRUCT_STROBE2_CAPA>();
    ASSERT_EQ(KRV_func_api_Strobe2_GetCapability(strobe2.get(), u, nullptr), 1);
    EXPECT_EQ(sent(0x9402), 0u);
    EXPECT_EQ(strobe2->list[4].valid, KRV_CAPA_VALID);

    // The photo style's thirteenth block holds 32-bit values, its current value at 16472.
    auto style = std::make_unique<KRV_STRUCT_PHOTOSTYLE_CAPA>();
    ASSERT_EQ(KRV_func_api_PhotoStyle_GetCapability(style.get(), u, nullptr), 1);
    // The checks go by byte offset and not by field name, so they hold the layout a caller was
    // built against, and a moved or resized field is noticed. Twelve blocks of 1028 bytes come
    // first: 12 * 1028 = 12336.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(style.get());
    uint32_t current = 0, second = 0;
    std::memcpy(&current, bytes + 16472, 4);
    // Skips the block's 4-byte head and its first 4-byte value to reach the second. memcpy is used
    // because a plain byte pointer gives no promise of alignment for a 32-bit read.
    std::memcpy(&second, bytes + 12336 + 4 + 4, 4);
    EXPECT_EQ(current, 0xFFFFFFFFu);
    EXPECT_EQ(second, 100u);
    // The flag stands after the head and room for 512 values of 4 bytes: 4 + 512 * 4 = 2052. With
    // 16-bit values it would be found much earlier.
    EXPECT_EQ(bytes[12336 + 2052], KRV_CAPA_VALID);
}

TEST_F(PictureSetupReplies, NullPointersSendNothing) {
    int a = 0;
    unsigned short s = 0;
    // Where an export takes several out pointers, only one of them is null and the rest are valid,
    // so each pointer has to be checked and not just the first. The calls go through one signature
    // so that the loop can ask the same of all of them: result 0 and a bad-argument error.
    const std::function<uint8_t(int*)> calls[] = {
        [&](int* e) {
            return KRV_func_api_RecDisp_Config_Get_Histgram_Pos_Param(&a, nullptr, uuid(), e);
        },
        [&](int* e) { return KRV_func_api_RecDisp_Config_GetCapability(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_Mov_Config_Get_Quality_Detail_List(nullptr, uuid(), e); },
        [&](int* e) {
            return KRV_func_api_Mov_Config_Get_Quality_Detail_Display(nullptr, uuid(), e);
        },
        [&](int* e) { return KRV_func_api_Mov_Config_Get_Quality_mode_Param(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_Mov_Filter_GetCapability(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_GetPhotoStyleInfo(nullptr, 0x02000010, uuid(), e); },
        [&](int* e) { return KRV_func_api_SetPhotoStyleInfo(nullptr, 0x02000011, uuid(), e); },
        [&](int* e) {
            return KRV_func_api_SetupConfig_Get_DateTime(&s, &s, &s, nullptr, &s, uuid(), e);
        },
        [&](int* e) {
            return KRV_func_api_SetupConfig_Get_DateTime_WorldTime_Area(1, &s, nullptr, uuid(), e);
        },
        [&](int* e) { return KRV_func_api_SetupConfig_Get_Fn_Assign(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_GetSetupConfigInfo(nullptr, 0x08000010, uuid(), e); },
        [&](int* e) { return KRV_func_api_SetupFilesConfigSetting_Get_Data(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_SetupFilesConfigSetting_Set_Data(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_SetupFilesConfigSetting_Set_Name(nullptr, uuid(), e); },
        [&](int* e) {
            return KRV_func_api_SetupFilesConfigSetting_Get_Info(nullptr, 0x080000A2, uuid(), e);
        },
        [&](int* e) {
            return KRV_func_api_SetupFilesConfigSetting_Set_Info(nullptr, 0x080000A2, uuid(), e);
        },
        [&](int* e) {
            return KRV_func_api_SetupFilesConfigSetting_Get_MaxRecvBuff(nullptr, uuid(), e);
        },
        [&](int* e) { return KRV_func_api_SetupFilesConfig_Get_Target(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_GetSetupInfoError(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_GetSetupInfo_DbgCode(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_RecInfo_Flash2_Get_Manual(nullptr, 3, uuid(), e); },
        [&](int* e) { return KRV_func_api_Strobe2_GetCapability(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_Body_SettingInfo_Get_Individual_Id(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_Body_SettingInfo_Set_Individual_Id(nullptr, uuid(), e); },
        [&](int* e) { return KRV_func_api_GetPower_SavingInfo(nullptr, 0x08000050, uuid(), e); },
        [&](int* e) { return KRV_func_api_PowerSaving_GetCapability(nullptr, uuid(), e); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        // Starting from -1 shows that the call stored the error; a value left over from the row
        // before would look the same as a correct one.
        int err = -1;
        EXPECT_EQ(calls[i](&err), 0) << i;
        EXPECT_EQ(err, KRV_ERR_BAD_ARGUMENT) << i;
    }
    // The record itself is present but its data pointer is null, although it claims 100 bytes. The
    // pointer has to be checked separately from the size.
    KRV_STRUCT_SETUPFILES_SETTING_DATA noBuffer{};
    noBuffer.buffer_size = 100;
    int err = -1;
    EXPECT_EQ(KRV_func_api_SetupFilesConfigSetting_Get_Data(&noBuffer, uuid(), &err), 0);
    EXPECT_EQ(err, KRV_ERR_BAD_ARGUMENT);
    // The history has not been cleared since the test began, so this one check covers the calls in
    // the loop as well as the one above.
    EXPECT_TRUE(history().empty());

    // The colour-noise getter has no err and leaves the last error as it was.
    ASSERT_EQ(Krv_func_api_Get_Error(), uint32_t(KRV_ERR_BAD_ARGUMENT));
    // A good reply is ready, so the first call can fail only because of its null pointer, and the
    // second, with a valid pointer, reads the value 1 from it.
    answer(0x9402, u16(0x020001F2, 1));
    EXPECT_EQ(KRV_func_api_PhotoStyle2_Get_ColorNoise(nullptr, uuid()), 0);
    EXPECT_EQ(Krv_func_api_Get_Error(), uint32_t(KRV_ERR_BAD_ARGUMENT));
    EXPECT_EQ(KRV_func_api_PhotoStyle2_Get_ColorNoise(&a, uuid()), 1);
    EXPECT_EQ(a, 1);
}
