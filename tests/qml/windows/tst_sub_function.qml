import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/KTSubFunction.js" as KTSubFunction

// The script sees these as the main object's.
Item {
    id: top

    property int get_capability_err_check: 0
    property int get_value_err_check: 0
    property KT.MessageBox errorDialog: KT.MessageBox {
        standardButtons: KT.StandardButton.Close
        icon: KT.StandardIcon.Critical
        title: "KARVO Zareru"
    }

    TestCase {
        name: "SubFunction"

        function init() {
            fakes.reset()
            boxes.clear()
            top.get_capability_err_check = 0
            top.get_value_err_check = 0
        }

        function test_recModeImage_data() {
            const util = KT.Utilities
            return [
                { tag: "MOV 3.3K 150M 4:2:2 10 bit all-intra 23.98p", fmt: util.MPF_MOV,
                  px: util.MP_3_3K_4_3_3328_2496, br: "150M", cp: "0,2,5", fps: "23.98p",
                  expected: "qrc:/images/rec_mov_mov_33k_150_10_24p_422.svg" },
                { tag: "MOV 4:2:0 has no colour suffix", fmt: util.MPF_MOV,
                  px: util.MP_C4K_17_9_4096_2160, br: "100M", cp: "1,3,4", fps: "59.94p",
                  expected: "qrc:/images/rec_mov_mov_c4k_100_8_60p.svg" },
                { tag: "bit rate 0 gives nothing", fmt: util.MPF_MOV,
                  px: util.MP_3_3K_4_3_3328_2496, br: "0", cp: "0,2,5", fps: "23.98p", expected: "" },
                { tag: "bit rate 0M gives nothing", fmt: util.MPF_MP4, px: util.MP_FHD_16_9_1920_1080,
                  br: "0M", cp: "1,3,4", fps: "29.97p", expected: "" },
                { tag: "RAW by its pixel, whatever the format", fmt: util.MPF_MOV,
                  px: util.MP_RAW5_7K_17_9_5728_3024, br: "2000M", cp: "6,7,6", fps: "29.97p",
                  expected: "qrc:/images/rec_raw_57k_30p_17-9.svg" },
                { tag: "ProRes", fmt: util.MPF_ProRes, px: util.MP_C4K_17_9_4096_2160, br: "1600M",
                  cp: "0,2,9", fps: "24.00p", expected: "qrc:/images/rec_pro_c4k_24p_422hq.svg" },
                { tag: "MP4", fmt: util.MPF_MP4, px: util.MP_FHD_16_9_1920_1080, br: "28M",
                  cp: "1,3,4", fps: "59.94i", expected: "qrc:/images/rec_mov_mp4_fhd_28_8_60i.svg" },
                { tag: "MP4 Lite", fmt: util.MPF_MP4LITE, px: util.MP_4K_16_9_3840_2160, br: "72m",
                  cp: "1,2,4", fps: "25.00p", expected: "qrc:/images/rec_mov_mp4l_4k_72_10_25p.svg" },
                { tag: "any other format", fmt: util.MPF_AVCHD, px: util.MP_HD_16_9_1280_720, br: "17M",
                  cp: "1,3,4", fps: "50.00i", expected: "qrc:/images/rec_mov_hd_17_8_50i.svg" },
                { tag: "pixel outside the table", fmt: util.MPF_MP4, px: 60, br: "50M", cp: "1,3,4",
                  fps: "29.97p", expected: "qrc:/images/rec_mov_mp4__50_8_30p.svg" }
            ]
        }
        function test_recModeImage(data) {
            compare(KTSubFunction.getRecModeImage(data.fmt, data.px, data.br, data.cp, data.fps),
                    data.expected)
        }

        function test_popupText_data() {
            return [
                { tag: "no title", title: "", text: "A", html: undefined, expected: "<HTML>A</HTML>" },
                { tag: "title over text", title: "ISO", text: "200", html: undefined,
                  expected: "<HTML>ISO<br>200</HTML>" },
                { tag: "line break kept without html", title: "T", text: "a\nb", html: undefined,
                  expected: "<HTML>T<br>a\nb</HTML>" },
                { tag: "first line break made HTML", title: "T", text: "a\nb\nc", html: true,
                  expected: "<HTML>T<br>a<br>b\nc</HTML>" }
            ]
        }
        function test_popupText(data) {
            const text = data.html === undefined
                         ? KTSubFunction.createPopupHTMLText(data.title, data.text)
                         : KTSubFunction.createPopupHTMLText(data.title, data.text, data.html)
            compare(text, data.expected)
        }

        readonly property var capabilityOrder: [
            "CameraMode_GetCapability", "RecInfo_BurstBracket_GetCapability",
            "RecInfo_SelfTimer_GetCapability", "IntervalInfo_GetCapability",
            "RecInfo_4K6K_GetCapability", "SetupCfgInfo_GetCapability",
            "SetupFilesCfgInfo_GetCapability", "Mov_Config_GetCapability",
            "Mov_Filter_GetCapability", "Aperture_GetCapability", "SS_Get_Capability",
            "WB_GetCapability", "ISO_GetCapability", "ImageInfo_GetCapability",
            "AF_Config_GetCapability", "RecInfo_Metering_GetCapability", "Exposure_GetCapability",
            "PhotoStyle_GetCapability", "PhotoStyle2_GetCapability",
            "RecPreview_Cfg_GetCapability", "RecInfo_AF_Frame_GetCapability",
            "RecInfo_AF_Frame_Get_Small_Frame", "AFMF_Cfg2_GetCapability",
            "flash:Strobe_GetCapability", "flash:Strobe2_GetCapability",
            "PowerSaving_GetCapability", "Get_HDMI_SDI_Status", "LensZoom_Get_Info"
        ]

        function called() {
            return fakes.calls.map(function (c) {
                const name = c.name.replace("adp_KRV_func_api_", "")
                return c.target === "flashAdapter" ? "flash:" + name : name
            })
        }
        function withoutAfFrames(list) {
            return list.filter(function (n) { return n.indexOf("AF_Frame") < 0 })
        }

        function test_capabilityChain_data() {
            return [
                { tag: "single view", multiView: false, expected: capabilityOrder },
                { tag: "multi view reads no AF frames", multiView: true,
                  expected: withoutAfFrames(capabilityOrder) }
            ]
        }
        function test_capabilityChain(data) {
            deviceAdapter.isMultiviewMode = data.multiView
            compare(KTSubFunction.get_sdk_capability(false), true)
            compare(called(), data.expected)
        }

        function test_queuedCapabilityChain_data() {
            const queued = capabilityOrder.filter(function (n) {
                return n !== "Mov_Filter_GetCapability" && n !== "Get_HDMI_SDI_Status"
                       && n !== "LensZoom_Get_Info"
            }).map(function (n) { return n.replace("flash:", "") + "_Start" })
            return [
                { tag: "single view", multiView: false, expected: queued },
                { tag: "multi view", multiView: true, expected: withoutAfFrames(queued) }
            ]
        }
        function test_queuedCapabilityChain(data) {
            deviceAdapter.isMultiviewMode = data.multiView
            compare(KTSubFunction.get_sdk_capability2(false), true)
            compare(called(), data.expected)
            compare(fakes.names("flashAdapter"), [])
        }

        function test_valueChainAndFileTargets() {
            compare(KTSubFunction.get_sdk_value(false), true)
            compare(KTSubFunction.set_sdk_value(), true)
            compare(called(), ["GetBatteryInfo", "Get_Rec_Info", "Get_WB_Info", "GetAFInfo",
                               "Get_Lv_Composite_Info", "Get_NoiseReduction_RemainingTime",
                               "set_file_target_for_camera_list"])
        }

        // With the checks at 0 a failed read stops nothing and the chain succeeds.
        function test_failedReadGoesOnWithChecksOff() {
            deviceAdapter.results["adp_KRV_func_api_ISO_GetCapability"] = KT.DeviceAdapter.Ternary_False
            deviceAdapter.results["adp_KRV_func_api_Get_WB_Info"] = KT.DeviceAdapter.Ternary_False
            compare(KTSubFunction.get_sdk_capability(true), true)
            compare(called().length, capabilityOrder.length)
            compare(KTSubFunction.get_sdk_value(true), true)
            compare(boxes.shown.length, 0)
        }

        function test_failedReadEndsChainWithChecksOn_data() {
            return [
                { tag: "quiet", showError: false, boxes: 0 },
                { tag: "with the error box", showError: true, boxes: 1 }
            ]
        }
        function test_failedReadEndsChainWithChecksOn(data) {
            top.get_capability_err_check = 1
            deviceAdapter.results["adp_KRV_func_api_ISO_GetCapability"] = KT.DeviceAdapter.Ternary_False
            compare(KTSubFunction.get_sdk_capability(data.showError), false)
            const names = called()
            compare(names[names.length - 1], "ISO_GetCapability")
            compare(boxes.shown.length, data.boxes)
            if (data.boxes > 0)
                compare(boxes.shown[0].text, "Get information of camera error.")
        }

        function test_afFrameColour() {
            compare(KTSubFunction.getAfFrameColor(), "#DCDCDC")
        }
    }
}
