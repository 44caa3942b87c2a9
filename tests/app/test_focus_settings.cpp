// Focus settings against a simulated camera: the AF configuration walk (custom areas by the
// camera's pattern, recognition blocks, the AF-frame colour), the AF/MF and 4K/6K capabilities,
// and the setters with their rollback, including the posted AF-mode request.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <thread>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "model/bytes.h"
#include "support/capture_fixture.h"

using namespace karvotether;
using krv::test::pumpUntil;
using DA = DeviceAdapter;

namespace {

// Both helpers read the simulated camera's own operation history, so a test can tell what was
// really sent from what the adapter merely holds. The history keeps growing until clearHistory(),
// so a test that wants the writes of one setter alone clears it first.
class FocusSettings : public krv::test::CaptureFixture {
protected:
    // The item tags of the camera's writes (0x9403), in order.
    static std::vector<uint32_t> writtenTags(krv::sim::Camera& camera) {
        std::vector<uint32_t> tags;
        for (const auto& op : camera.history()) {
            // The tag is the first four bytes of the payload; a shorter payload is skipped before
            // the read could run past its end.
            if (op.code == krv::test::kSetItem && op.data.size() >= 4)
                tags.push_back(krv::sim::getU32(op.data.data()));
        }
        return tags;
    }
    // The u16 values written to `tag`, in order.
    static std::vector<uint32_t> writtenValues(krv::sim::Camera& camera, uint32_t tag) {
        std::vector<uint32_t> values;
        for (const auto& op : camera.history()) {
            // Ten bytes are the least that hold a value here: the tag at offset 0 and the u16 at
            // offsets 8 and 9. A write of the same tag with a shorter payload is left out, so this
            // can return fewer entries than writtenTags() shows for that tag.
            if (op.code == krv::test::kSetItem && op.data.size() >= 10 &&
                krv::sim::getU32(op.data.data()) == tag)
                values.push_back(krv::sim::getU16(op.data.data() + 8));
        }
        return values;
    }
};

TEST_F(FocusSettings, TheAfConfigurationWalk) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVFOC001");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> check;
    };
    // The cases share one camera and one adapter and run in this order, so what one arranges stays
    // in force for the next: the blob faults set in the fourth last until the fifth clears them.
    // Keep the order when adding a case, or arrange everything the case relies on.
    const Case cases[] = {
        {"area 5 with pattern 2: only the centre custom area, and it is current",
         [&] {
             setSetting(camera, 0x02000072, 5);
             setSetting(camera, 0x02000074, 2);
         },
         [&] {
             EXPECT_EQ(a.autoFocusMode(), CameraValues::AFM_CustomCenter);
             EXPECT_EQ(a.customMulti(), CameraValues::CSTM_Center);
             // The loop steps through the enum by number, so it needs the custom areas to stay
             // contiguous from AFM_CustomVertical to AFM_CustomC3, with AFM_CustomCenter among
             // them.
             for (int i = CameraValues::AFM_CustomVertical; i <= CameraValues::AFM_CustomC3; ++i)
                 EXPECT_EQ(a.autoFocusModeCapability(i),
                           i == CameraValues::AFM_CustomCenter ? DA::Ternary_True
                                                               : DA::Ternary_False)
                     << i;
             // An area that is not a custom one keeps its own answer: the pattern narrows only the
             // custom ones.
             EXPECT_EQ(a.autoFocusModeCapability(CameraValues::AFM_Face), DA::Ternary_True);
         }},
        {"a pattern outside the table: the first custom area, none offered",
         [&] {
             // The area stays at 5 as in the case before, so the different outcome comes from the
             // pattern alone. The current mode falls back to AFM_CustomVertical even though that
             // area is reported as not offered, and customMulti() gives -1 for no match.
             setSetting(camera, 0x02000072, 5);
             setSetting(camera, 0x02000074, 3);
         },
         [&] {
             EXPECT_EQ(a.autoFocusMode(), CameraValues::AFM_CustomVertical);
             EXPECT_EQ(a.customMulti(), -1);
             for (int i = CameraValues::AFM_CustomVertical; i <= CameraValues::AFM_CustomC3; ++i)
                 EXPECT_EQ(a.autoFocusModeCapability(i), DA::Ternary_False) << i;
         }},
        {"an AF-mode list without 0", [&] { setChoices(camera, 0x02000071, {4, 6, 5, 3}); },
         [&] {
             // The count follows the camera's list, four entries here, while each mode is answered
             // by its own value: FM_AF is refused because 0 is missing, and FM_MF is offered
             // because 3 is present.
             EXPECT_EQ(a.focusModeCapability(CameraValues::FM_AF), DA::Ternary_False);
             EXPECT_EQ(a.focusModeCapability(CameraValues::FM_MF), DA::Ternary_True);
             EXPECT_EQ(a.focusModeCapabilityNum(), 4);
         }},
        {"recognition blocks left out of the blob, and no AF-frame colour",
         [&] {
             camera.api().settings().faults().missingFromBlob = {0x02000075, 0x02000076,
                                                                 0x02000077, 0x02000079};
             // The camera does hold a colour of 1, so the 0 expected below shows that the adapter
             // does not take a value whose block is missing.
             setSetting(camera, 0x02000079, 1);
         },
         [&] {
             EXPECT_FALSE(a.autoRecognizeAnimalEnable());
             EXPECT_FALSE(a.autoRecognizeGeneralEnable());
             EXPECT_FALSE(a.automaticRecoEnable());
             EXPECT_FALSE(a.autoRecognizePartsEnable());
             EXPECT_EQ(a.afFrameColor(), 0);
         }},
        {"the blocks present and the colour marked valid",
         [&] {
             // Without this the blocks left out by the case before would still be missing.
             camera.api().settings().faults().missingFromBlob.clear();
             setChoices(camera, 0x02000079, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
             setSetting(camera, 0x02000079, 7);
         },
         [&] {
             EXPECT_TRUE(a.autoRecognizeAnimalEnable());
             EXPECT_TRUE(a.autoRecognizeGeneralEnable());
             EXPECT_TRUE(a.automaticRecoEnable());
             EXPECT_FALSE(a.autoRecognizePartsEnable()) << "no item sets it";
             EXPECT_EQ(a.afFrameColor(), 7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // A failed walk ends the whole test here, since the checks would otherwise compare values
        // left by the case before.
        ASSERT_EQ(a.adp_KRV_func_api_AF_Config_GetCapability(), DA::Ternary_True);
        settle();
        c.check();
    }
}

TEST_F(FocusSettings, AfmfAnd4K6KCapabilities) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVFOC002");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;

    setSetting(camera, 0x02000128, 5);
    setSetting(camera, 0x02000126, 1);
    ASSERT_EQ(a.adp_KRV_func_api_AFMF_Cfg2_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.pinpAspectRatio(), 5);
    EXPECT_EQ(a.pinpointMode(), CameraValues::PINPM_Pinp);
    // The walk still reports success with 13, so only the 5 kept from the earlier read shows that
    // the value was passed over.
    setSetting(camera, 0x02000128, 13);
    ASSERT_EQ(a.adp_KRV_func_api_AFMF_Cfg2_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.pinpAspectRatio(), 5) << "13 and above leave it";

    // A pair is offered only with both its 4K mode and its recording format.
    setChoices(camera, 0x02000085, {2});
    // With one mode and one format listed, the count is 1 x 1 = 1. The two lists are read by two
    // different walks, so both must run before the pairs can be judged.
    setChoices(camera, 0x020001C1, {2});
    ASSERT_EQ(a.adp_KRV_func_api_CameraMode_GetCapability(), DA::Ternary_True);
    ASSERT_EQ(a.adp_KRV_func_api_RecInfo_4K6K_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.picture4K6KCapability(CameraValues::PQQ_6K_30p_Burst), DA::Ternary_True);
    EXPECT_EQ(a.picture4K6KCapability(CameraValues::PQQ_4K_60p_Burst), DA::Ternary_False);
    EXPECT_EQ(a.picture4K6KCapabilityNum(), 1);
    // Only the format list grows, so only its walk is repeated; the adapter still holds the mode
    // list from before. The count becomes 1 x 2 = 2, and the 4K 60p burst now has both its halves.
    setChoices(camera, 0x020001C1, {1, 2});
    ASSERT_EQ(a.adp_KRV_func_api_RecInfo_4K6K_GetCapability(), DA::Ternary_True);
    EXPECT_EQ(a.picture4K6KCapability(CameraValues::PQQ_4K_60p_Burst), DA::Ternary_True);
    EXPECT_EQ(a.picture4K6KCapability(CameraValues::PQQ_4K_60p_PreBurst), DA::Ternary_False);
    EXPECT_EQ(a.picture4K6KCapabilityNum(), 2) << "the product of the two counts";
}

TEST_F(FocusSettings, SettersAndTheirSignals) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVFOC003");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_AF_Config_GetCapability(), DA::Ternary_True);
    ASSERT_EQ(a.adp_KRV_func_api_AFMF_Cfg2_GetCapability(), DA::Ternary_True);
    settle();

    // The custom pattern goes to its own item only.
    camera.clearHistory();
    EXPECT_EQ(a.adp_KRV_func_api_AF_Config_Set_AF_Area_Param_CustomMulti(CameraValues::CSTM_Custom1),
              DA::Ternary_True);
    // The whole list is compared, so an additional write, for example to the area item 0x02000072,
    // fails the test as well.
    EXPECT_EQ(writtenTags(camera), std::vector<uint32_t>({0x02000074}));
    EXPECT_EQ(setting(camera, 0x02000074), 4u);

    // The AF mode: its inner signal on success.
    QSignalSpy inner(adapter.get(), &DA::focusModeInnerChanged);
    a.setFocusMode(CameraValues::FM_MF);
    settle();
    EXPECT_EQ(setting(camera, 0x02000071), 3u);
    ASSERT_EQ(inner.count(), 1);
    EXPECT_EQ(inner.at(0).at(0).toInt(), CameraValues::FM_MF);

    // A refused pinpoint mode: the error first, then the old index.
    QStringList order;
    // Both handlers append to one list because two separate spies would count the signals without
    // showing which came first. Comparing the full list also rules out a further signal for the
    // refused mode.
    QObject::connect(adapter.get(), &DA::settingErrorNotify, [&] { order << "error"; });
    QObject::connect(adapter.get(), &DA::pinpointModeChanged,
                     [&](int v) { order << QStringLiteral("pinpoint %1").arg(v); });
    refuseNextSet(camera);
    a.setPinpointMode(CameraValues::PINPM_Pinp);
    settle();
    EXPECT_EQ(order, QStringList({"error", "pinpoint 0"}));
    EXPECT_EQ(a.pinpointMode(), CameraValues::PINPM_Normal);

    // The recognition settings follow the camera alone.
    camera.clearHistory();
    const int general = a.autoRecognizeGeneral();
    // setProperty() returning true only says that the property exists and accepts the type. The
    // unchanged getter and the empty history are what show that the value went nowhere.
    EXPECT_TRUE(adapter->setProperty("autoRecognizeGeneral", 5));
    EXPECT_EQ(a.autoRecognizeGeneral(), general);
    EXPECT_TRUE(writtenTags(camera).empty());
}

TEST_F(FocusSettings, ThePostedAfModeRequestReachesTheCamera) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVFOC004");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    startWorker();
    EXPECT_EQ(adapter->adp_KRV_func_api_AF_Config_Set_AF_Mode_Param(CameraValues::FM_AF_C),
              DA::Ternary_True);
    // The request returns before its effect can be relied on, so the camera's value is polled;
    // FM_AF_C arrives there as 5.
    EXPECT_TRUE(pumpUntil([&] { return setting(camera, 0x02000071) == 5; }));
}

// The AF/MF value sent is the one chosen, even while a capability refill rewrites the record's
// current value with the camera's old one.
TEST_F(FocusSettings, AnAfmfValueChosenDuringARefillIsTheOneSent) {
    krv::sim::Camera& camera = addProfileCamera("default", "KVFOC005");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_AFMF_Cfg2_GetCapability(), DA::Ternary_True);
    std::atomic<bool> stop{false};
    // The refill runs on its own thread until the atomic flag is set. The rounds below use EXPECT
    // and not ASSERT, because an early return would destroy a thread that is still joinable, which
    // terminates the program.
    std::thread refill([&] {
        while (!stop.load())
            a.adp_KRV_func_api_AFMF_Cfg2_GetCapability();
    });
    for (int i = 0; i < 40; ++i) {
        // The choice alternates 1, 0, 1, 0, so each round asks for the opposite of the one before.
        // If a refill put the old value back into what is sent, the write would differ from the
        // choice and show up.
        const uint32_t chosen = uint32_t(i % 2 == 0 ? 1 : 0);
        // The history is not cleared between rounds; its length before the call marks where this
        // round's writes begin.
        const size_t before = writtenValues(camera, 0x02000121).size();
        a.setAfmfMode(int(chosen));
        const std::vector<uint32_t> sent = writtenValues(camera, 0x02000121);
        for (size_t k = before; k < sent.size(); ++k)
            EXPECT_EQ(sent[k], chosen) << i;
    }
    stop = true;
    // The thread uses the flag and the adapter by reference, so it has to finish before the test
    // returns.
    refill.join();
}

}  // namespace
