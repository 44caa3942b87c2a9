// The pure decisions of the camera connection: the extended device id, the PC copy mask, the
// records built for the library, the card rule and the permissions of the extension nibbles.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "adapter/connection/library_texts.h"
#include "adapter/device_adapter.h"
#include "adapter/state/camera_record.h"

using namespace karvotether;

namespace {

// A 40-byte reply of the extended device id with `bytes` data bytes and words 4 and 6.
std::vector<uint8_t> extReply(uint32_t bytes, uint32_t word4, uint32_t word6) {
    // Word n of the data starts at byte 12 + 4n, after the byte count at offset 8. Word 4
    // therefore lies at 28 and word 6 at 36, which makes it the last four bytes of the 40. Values
    // are copied in the byte order of the host.
    std::vector<uint8_t> r(40, 0);
    auto put = [&](size_t at, uint32_t v) { std::memcpy(r.data() + at, &v, 4); };
    put(8, bytes);
    put(12 + 16, word4);
    put(12 + 24, word6);
    return r;
}

}  // namespace

// A word counts only if the byte count covers it whole: word 4 needs 4 * 5 = 20 bytes and word 6
// needs 28. The buffer holds both words in every row, so the count alone decides. With 27 bytes
// only six words are complete and word 6 is ignored.
TEST(DeviceExtInfo, WordsCountOnlyWhenTheCameraSentThem) {
    DeviceExtInfo none;  // the no-value column
    DeviceExtInfo all;
    // These expectations are the hex digits of 0x13212111 read from the lowest up: 1, 1, 1 for the
    // three flags, then 2 frames, 1, 2 and 3 for the three raw nibbles, and 1 at the top for
    // lvMag.
    all.afPointScope = true;
    all.afAnimalRecognition = true;
    all.changeSystemFreq = true;
    all.afFramesMax = 2;
    all.recCtrlMenu = 1;
    all.setupFilesCfgSet = 2;
    all.firmUp = 3;
    all.lvMag = true;
    DeviceExtInfo allWithPdaf = all;
    // This flag is the one difference that word 6 makes; the other fields come from word 4.
    allWithPdaf.afPDAF = true;

    struct Case {
        const char* name;
        uint32_t bytes, word4, word6;
        DeviceExtInfo expected;
    };
    const Case cases[] = {
        {"four words: nothing", 16, 0x13212111, 1, none},
        {"five words: word 4", 20, 0x13212111, 1, all},
        {"six words: still no word 6", 24, 0x13212111, 1, all},
        {"seven words: word 6", 28, 0x13212111, 1, allWithPdaf},
        {"a byte count that is not a whole word", 27, 0x13212111, 1, all},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> reply = extReply(c.bytes, c.word4, c.word6);
        EXPECT_EQ(decodeDeviceExtInfo(reply.data(), reply.size()), c.expected) << c.name;
    }
    EXPECT_EQ(decodeDeviceExtInfo(nullptr, 40), none);
    // The byte count claims seven words, but the length passed is 36, where word 6 would begin.
    // The length is checked apart from the count, and a short reply loses word 4 as well, although
    // that would still fit.
    std::vector<uint8_t> shortReply = extReply(28, 0x13212111, 1);
    EXPECT_EQ(decodeDeviceExtInfo(shortReply.data(), 36), none) << "a short reply decodes nothing";
}

// Each field has its own rule for a nibble. The first two flags want exactly 1, the frequency flag
// takes any non-zero value, and the frame count accepts up to 3 and otherwise becomes 0. So
// 0x0FFFFFFF sets the frequency flag alone among the flags. lvMag holds from 0x10000000 to
// 0x1FFFFFFF, which is a top nibble of 1.
TEST(DeviceExtInfo, NibblesAndTheMagnificationRange) {
    struct Case {
        uint32_t word4;
        bool afPointScope, animal, freq;
        int frames;
        bool lvMag;
    };
    const Case cases[] = {
        {0x00000000, false, false, false, 0, false},
        {0x00000002, false, false, false, 0, false},  // only 1 counts
        {0x00000010, false, true, false, 0, false},
        {0x00000F00, false, false, true, 0, false},  // any non-zero
        {0x00003000, false, false, false, 3, false},
        {0x00004000, false, false, false, 0, false},  // 4 and above: none
        {0x0FFFFFFF, false, false, true, 0, false},
        {0x10000000, false, false, false, 0, true},
        {0x1FFFFFFF, false, false, true, 0, true},
        {0x20000000, false, false, false, 0, false},
    };
    for (const Case& c : cases) {
        // Twenty bytes are the smallest count that makes word 4 valid.
        std::vector<uint8_t> reply = extReply(20, c.word4, 0);
        const DeviceExtInfo info = decodeDeviceExtInfo(reply.data(), reply.size());
        EXPECT_EQ(info.afPointScope, c.afPointScope) << std::hex << c.word4;
        EXPECT_EQ(info.afAnimalRecognition, c.animal) << std::hex << c.word4;
        EXPECT_EQ(info.changeSystemFreq, c.freq) << std::hex << c.word4;
        EXPECT_EQ(info.afFramesMax, c.frames) << std::hex << c.word4;
        EXPECT_EQ(info.lvMag, c.lvMag) << std::hex << c.word4;
        // The next three nibbles are handed on unchanged, even 15; what they permit is decided
        // later by setupFilesPermitted and firmwareUpdatePermitted.
        EXPECT_EQ(info.recCtrlMenu, (c.word4 >> 16) & 0xF) << std::hex << c.word4;
        EXPECT_EQ(info.setupFilesCfgSet, (c.word4 >> 20) & 0xF) << std::hex << c.word4;
        EXPECT_EQ(info.firmUp, (c.word4 >> 24) & 0xF) << std::hex << c.word4;
    }
}

// Nibble 0 refuses both actions even with power saving, and 1 allows both without it. With 2 the
// firmware update is allowed either way but the setup files need power saving. From 3 on, as the
// rows for 3 and 15 show, both depend on power saving.
TEST(CameraRecord, PermissionsOfTheExtensionNibbles) {
    struct Case {
        quint8 nibble;
        bool powerSaving;
        bool setupFiles, firmware;
    };
    const Case cases[] = {
        {0, false, false, false}, {0, true, false, false},   {1, false, true, true},
        {2, false, false, true},  {2, true, true, true},     {3, false, false, false},
        {3, true, true, true},    {15, false, false, false}, {15, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(setupFilesPermitted(c.nibble, c.powerSaving), c.setupFiles) << int(c.nibble);
        EXPECT_EQ(firmwareUpdatePermitted(c.nibble, c.powerSaving), c.firmware) << int(c.nibble);
    }
    // The range runs one past each end of the busy statuses, so 0, 2, 7 and 12 are checked as not
    // busy.
    for (int status = -1; status <= 12; ++status) {
        EXPECT_EQ(isBusyCameraStatus(status), status == 1 || (status >= 8 && status <= 11))
            << status;
    }
}

// The target and the card choose the rule first. Only PC and camera with a normal card looks at
// the two transfer switches; PC only ignores both the switches and the card state, as the
// protected card with RAW and HLG shows. The quality then gives the file kinds, and HLG values 1
// to 3 add the HLG part while 0 and 4 do not.
TEST(PcCopyMask, QualityTargetCardRawTransferAndHlg) {
    using DA = DeviceAdapter;
    constexpr int kPcAndCamera = CameraValues::FLTG_PcAndCamera;
    constexpr int kPcOnly = CameraValues::FLTG_PcOnly;
    constexpr int kCameraOnly = CameraValues::FLTG_CameraOnly;
    // Zero means on for both switches, so a zero-initialised value enables the transfer. Swapping
    // the two constants would turn the expectations of the middle column round.
    constexpr int kOn = 0, kOff = 1;  // rawTransferType / hlgTransferType
    struct Case {
        int target, card, quality, hlg, raw, hlgTransfer;
        int mask;
    };
    const Case cases[] = {
        // PC and camera with a card, raw transfer on: the middle column.
        {kPcAndCamera, DA::STOC_Normal, CameraValues::ImgInfoQ_Fine, 0, kOn, kOn, DA::CM_JPEG},
        {kPcAndCamera, DA::STOC_Normal, CameraValues::ImgInfoQ_Raw_Std, 0, kOn, kOn,
         DA::CM_JPEG_RAW},
        {kPcAndCamera, DA::STOC_Normal, CameraValues::ImgInfoQ_Raw, 0, kOn, kOn, DA::CM_RAW},
        {kPcAndCamera, DA::STOC_Normal, CameraValues::ImgInfoQ_Heif_Std, 0, kOn, kOn, DA::CM_HEIF},
        {kPcAndCamera, DA::STOC_Normal, CameraValues::ImgInfoQ_Raw_Heif_Fine, 0, kOn, kOn,
         DA::CM_HEIF_RAW},
        // ... raw transfer off: RAW stays on the card.
        {kPcAndCamera, DA::STOC_Normal, CameraValues::ImgInfoQ_Interlock, 0, kOff, kOn,
         DA::CM_JPEG},
        {kPcAndCamera, DA::STOC_Normal, CameraValues::ImgInfoQ_Raw, 0, kOff, kOn, DA::CM_NOT},
        {kPcAndCamera, DA::STOC_Normal, CameraValues::ImgInfoQ_Raw_Heif_Std, 0, kOff, kOn,
         DA::CM_HEIF},
        // ... HLG only while its transfer is on.
        {kPcAndCamera, DA::STOC_Normal, CameraValues::ImgInfoQ_Fine, 2, kOn, kOn, DA::CM_JPEG_HLG},
        {kPcAndCamera, DA::STOC_Normal, CameraValues::ImgInfoQ_Fine, 2, kOn, kOff, DA::CM_JPEG},
        {kPcAndCamera, DA::STOC_Normal, CameraValues::ImgInfoQ_Fine, 4, kOn, kOn, DA::CM_JPEG},
        // PC and camera without a card behaves as PC only: the left column, HLG always.
        {kPcAndCamera, DA::STOC_Nocard, CameraValues::ImgInfoQ_Raw, 0, kOff, kOff, DA::CM_RAW},
        {kPcAndCamera, DA::STOC_Nocard, CameraValues::ImgInfoQ_Std, 3, kOff, kOff, DA::CM_JPEG_HLG},
        {kPcOnly, DA::STOC_Protected, CameraValues::ImgInfoQ_Raw_Fine, 1, kOff, kOff,
         DA::CM_JPEG_RAW | DA::CM_HLG},
        {kPcOnly, DA::STOC_Normal, CameraValues::ImgInfoQ_Heif_Fine, 0, kOn, kOn, DA::CM_HEIF},
        {kPcOnly, DA::STOC_Normal, -1, 0, kOn, kOn, DA::CM_NOT},
        // A protected, faulty or unknown card, camera only, or no target: nothing.
        {kPcAndCamera, DA::STOC_Protected, CameraValues::ImgInfoQ_Fine, 0, kOn, kOn, DA::CM_NOT},
        {kPcAndCamera, DA::STOC_Error, CameraValues::ImgInfoQ_Fine, 0, kOn, kOn, DA::CM_NOT},
        {kPcAndCamera, DA::STOC_Undef, CameraValues::ImgInfoQ_Fine, 0, kOn, kOn, DA::CM_NOT},
        {kCameraOnly, DA::STOC_Normal, CameraValues::ImgInfoQ_Fine, 1, kOn, kOn, DA::CM_NOT},
        {-1, DA::STOC_Normal, CameraValues::ImgInfoQ_Fine, 0, kOn, kOn, DA::CM_NOT},
    };
    // The rows have no names, so the message prints all six inputs to identify the one that
    // failed.
    for (const Case& c : cases) {
        EXPECT_EQ(DA::computePcCopyMask(c.target, c.card, c.quality, c.hlg, c.raw, c.hlgTransfer),
                  c.mask)
            << "target " << c.target << " card " << c.card << " quality " << c.quality << " hlg "
            << c.hlg << " raw " << c.raw << " hlgTransfer " << c.hlgTransfer;
    }
}

// A count of 0 means no card whatever the slots say. Otherwise the count does not limit the
// search: with a count of 1 and slots 2, 0, 0, 1, the normal card in the fourth slot wins over the
// protected one in the first. States 2 and 3 map to protected and error, and 7 shows that an
// unlisted state becomes undefined.
TEST(CardStatus, TheCardRule) {
    struct Case {
        int count;
        std::vector<uint16_t> states;
        int expected;
    };
    const Case cases[] = {
        {0, {1}, DeviceAdapter::STOC_Nocard},          {1, {1}, DeviceAdapter::STOC_Normal},
        {1, {2, 0, 0, 1}, DeviceAdapter::STOC_Normal},  // all 16 slots count
        {2, {0}, DeviceAdapter::STOC_Nocard},          {1, {2}, DeviceAdapter::STOC_Protected},
        {1, {3}, DeviceAdapter::STOC_Error},           {1, {7}, DeviceAdapter::STOC_Undef},
    };
    for (const Case& c : cases) {
        // The array is cleared for every row, so slots that a row leaves out read as 0 and nothing
        // carries over from the row before. A row may list at most 16 states.
        uint16_t states[16] = {};
        for (size_t i = 0; i < c.states.size(); ++i)
            states[i] = c.states[i];
        EXPECT_EQ(DeviceAdapter::cardStatusFromSlots(c.count, states), c.expected);
    }
}

// The length is counted in UTF-8 bytes, not characters, and is capped at 255 without splitting a
// character. "Zäre" has four characters but five bytes. In the mixed text, 127 + 3 * 42 = 253
// bytes fit; a 43rd wide character would need 256, so it is dropped whole and two bytes stay
// unused.
TEST(LibraryTexts, PcNameFromTheTextsOwnBytes) {
    struct Case {
        QString name;
        int len;
    };
    const QString ascii255(255, QLatin1Char('a'));
    const QString ascii300(300, QLatin1Char('b'));
    // 127 'a' then three-byte characters: the 255th byte falls inside a character.
    const QString cut = QString(127, QLatin1Char('a')) + QString(50, QChar(0x65E5));
    const Case cases[] = {
        {QStringLiteral("KARVOTether"), 11},
        {QString(), 0},
        {ascii255, 255},
        {ascii300, 255},
        {cut, 127 + 3 * 42},
        {QStringLiteral("Zäre"), 5},
    };
    for (const Case& c : cases) {
        const PtpipPcName record = makePcName(c.name);
        EXPECT_EQ(record.len, c.len) << c.name.size();
        // The terminator comes after the counted bytes, so a name of 255 bytes needs room for 256.
        EXPECT_EQ(record.name[c.len], '\0');
        const QString taken = QString::fromUtf8(record.name, c.len);
        EXPECT_EQ(c.name.left(taken.size()), taken) << "whole characters from the start";
        // A character cut in the middle would decode to the replacement character, which is how a
        // split would show.
        EXPECT_FALSE(taken.contains(QChar::ReplacementCharacter));
    }
}

TEST(LibraryTexts, DebugLogModeAndEventFilter) {
    struct Case {
        bool enable;
        int type;
        uint32_t mode;
    };
    // The type passes through as the mode only for 1 and 2 and only when logging is enabled; 0 and
    // 3 give 0 even then.
    const Case cases[] = {{false, 0, 0}, {false, 1, 0}, {false, 2, 0}, {true, 0, 0},
                          {true, 1, 1},  {true, 2, 2},  {true, 3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(dbgLogMode(c.enable, c.type), c.mode) << c.enable << " " << c.type;

    const auto none = eventFilterRecord(false);
    for (uint8_t b : none)
        EXPECT_EQ(b, 0);
    const auto af = eventFilterRecord(true);
    // The first twelve bytes are compared as three words in host byte order. The loop after them
    // starts at byte 12 and requires the rest of the record to be zero, so leftover bytes can't
    // pass unnoticed.
    uint32_t words[3];
    std::memcpy(words, af.data(), sizeof words);
    EXPECT_EQ(words[0], 2u);
    EXPECT_EQ(words[1], 0x01000010u);
    EXPECT_EQ(words[2], 0x020001D0u);
    for (size_t i = 12; i < af.size(); ++i)
        EXPECT_EQ(af[i], 0) << i;
}
