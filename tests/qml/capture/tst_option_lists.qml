import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/capture"
import "../../../app/qml/capture/KTOptionLogic.js" as Logic

// The option lists: their sizes and orders, the keys that differ from their enumerators, the
// auto-focus label rule, and every image a row can show.
TestCase {
    id: testCase
    name: "OptionLists"

    KTOptionComponentsProvider { id: provider }
    Image { id: probe; asynchronous: false }

    readonly property var adapter: fakes.deviceAdapter

    function resolves(url) {
        probe.source = ""
        probe.source = url
        return probe.status === Image.Ready
    }

    function test_lists_data() {
        return [
            { tag: "recordingMode", list: "recordingMode", rows: 19 },
            { tag: "creativeControlFilter", list: "creativeControlFilter", rows: 22 },
            { tag: "creativeControlFilterRatin", list: "creativeControlFilterRatin", rows: 22 },
            { tag: "creativeVideoAE", list: "creativeVideoAE", rows: 4 },
            { tag: "sceneGuideScene", list: "sceneGuideScene", rows: 24 },
            { tag: "custom5Set", list: "custom5Set", rows: 10 },
            { tag: "shutterSpeed", list: "shutterSpeed", rows: 70 },
            { tag: "driveModeSelect", list: "driveModeSelect", rows: 12 },
            { tag: "burstSpeedAll", list: "burstSpeedAll", rows: 27 },
            { tag: "burstSpeed2", list: "burstSpeed2", rows: 27 },
            { tag: "selfTimerCustom", list: "selfTimerCustom", rows: 9 },
            { tag: "whiteBalance", list: "whiteBalance", rows: 16 },
            { tag: "iso", list: "iso", rows: 30 },
            { tag: "autoFocusMode", list: "autoFocusMode", rows: 19 },
            { tag: "whiteBalanceKSet", list: "whiteBalanceKSet", rows: 80 },
            { tag: "photoStyle", list: "photoStyle", rows: 43 },
            { tag: "imgInfoQuality", list: "imgInfoQuality", rows: 10 },
            { tag: "imgInfoQualityHeif", list: "imgInfoQualityHeif", rows: 9 },
            { tag: "aspectRatio", list: "aspectRatio", rows: 7 },
            { tag: "flashMode", list: "flashMode", rows: 6 },
            { tag: "cGroupDimmer", list: "cGroupDimmer", rows: 4 },
            { tag: "hlgShootingType", list: "hlgShootingType", rows: 4 },
            { tag: "logPermission", list: "logPermission", rows: 2 }
        ]
    }
    function test_lists(data) {
        compare(provider[data.list].length, data.rows)
    }

    function test_orders() {
        const rm = provider.recordingMode
        compare(rm[5].component, provider.subCreativeVideoAE, "the nested creative-video button sixth")
        const all = provider.burstSpeedAll.slice(0, 3).map(function (r) { return r.properties.value })
        compare(all, [KT.Utilities.BS_EleFastSH, KT.Utilities.BS_EleFast40, KT.Utilities.BS_EleFast20])
        const q = provider.imageQuality.map(function (r) { return r.properties.value })
        compare(q, [KT.Utilities.LvImgQ_Fine, KT.Utilities.LvImgQ_Std, KT.Utilities.LvImgQ_Low])
        compare(provider.driveModeSelect[0].component, provider.optionWithImageButtonComponent)
        compare(provider.driveModeSelect[1].component, provider.optionWithImagetoTextButtonComponent)
        for (const r of provider.driveModeSelect)
            compare(r.properties.type, "optionWithImage")
        compare(provider.motionPictureFormat[0].properties.type, undefined)
        compare(provider.selfTimerCustom[0].properties.source, undefined)
        compare(provider.selfTimerCustom[0].properties.optionImage, "qrc:/images/selftimer_c10.svg")
        compare(provider.whiteBalanceKSet[0].properties.optionText, "2500K")
    }

    function keyOf(list, value) {
        for (const r of provider[list]) {
            if (r.properties.value === value)
                return r.properties.optionText
        }
        return null
    }
    function test_keysDifferingFromEnumerators_data() {
        const U = KT.Utilities
        return [
            { tag: "DM_Burst2", list: "driveModeSelect", value: U.DM_Burst2, key: "Burst" },
            { tag: "BS_EleFastSH", list: "burstSpeed", value: U.BS_EleFastSH, key: "burst_SH" },
            { tag: "BIFD_Signal", list: "buildInFlashDimmer", value: U.BIFD_Signal, key: "GFD_Auto" },
            { tag: "ImgInfoA_Normal_4_3", list: "imgInfoAspect", value: U.ImgInfoA_Normal_4_3, key: "AR_Nomal_4_3" },
            { tag: "AR_65_24", list: "aspectRatio", value: KT.DeviceAdapter.AR_65_24, key: "AR_Blog_65_24" },
            { tag: "Jpeg rows", list: "imgInfoQualityJpeg", value: U.ImgInfoQ_Fine, key: "ImgInfoQ_Jpeg_Fine" }
        ]
    }
    function test_keysDifferingFromEnumerators(data) {
        compare(keyOf(data.list, data.value), qsTranslate("KTOptionComponentsProvider", data.key))
    }

    function test_afLabels_data() {
        const U = KT.Utilities
        return [
            { tag: "face, animal recognition, animal off", mode: "Face",
              r: { afAnimalRecognitionEnable: true, autoRecognizeAnimalEnable: true, autoRecognizeAnimal: U.AR_ANIMAL_OFF },
              keys: ["AFM_AutoRe_Human"], image: "af_area_auto_face.svg" },
            { tag: "face, animal on", mode: "Face",
              r: { afAnimalRecognitionEnable: true, autoRecognizeAnimalEnable: true, autoRecognizeAnimal: U.AR_ANIMAL_ON },
              keys: ["AFM_AutoRe_HumanAnimal"], image: "auto_recognition.svg" },
            { tag: "face plain", mode: "Face", r: {}, keys: ["AFM_Face"], image: "374_face.svg" },
            { tag: "tracking without automatic recognition", mode: "Tracking",
              r: { automaticRecoEnable: false, autoRecognizeGeneralEnable: true, autoRecognizeGeneral: U.AR_GENERAL_HUMAN },
              keys: ["AFM_Tracking"], image: "375_tracking.svg" },
            { tag: "1-area without automatic recognition, human", mode: "1Point",
              r: { automaticRecoEnable: false, autoRecognizeGeneralEnable: true, autoRecognizeGeneral: U.AR_GENERAL_HUMAN },
              keys: ["AFM_1Point_Human"], image: "af_area_1point_face.svg" },
            { tag: "tracking, car, unknown part", mode: "Tracking",
              r: { automaticRecoEnable: true, automaticReco: true, autoRecognizeGeneralEnable: true, autoRecognizeGeneral: U.AR_GENERAL_TARGET_CAR, autoRecognizeParts: -1 },
              keys: ["AFM_Tracking_Detection", "AFM_Detection_Car"], image: "af_tracking_car.svg" },
            { tag: "tracking, train, unknown part", mode: "Tracking",
              r: { automaticRecoEnable: true, automaticReco: true, autoRecognizeGeneralEnable: true, autoRecognizeGeneral: U.AR_GENERAL_TARGET_TRAIN, autoRecognizeParts: -1 },
              keys: ["AFM_Tracking"], image: "375_tracking.svg" },
            { tag: "full area, animal eye", mode: "FullArea",
              r: { automaticRecoEnable: true, automaticReco: true, autoRecognizeGeneralEnable: true, autoRecognizeGeneral: U.AR_GENERAL_TARGET_ANIMAL, autoRecognizeParts: U.AR_PARTS_ANIMAL_EYE_BODY },
              keys: ["AFM_FullArea_Detection", "AFM_Detection_AnimalEyeBody"], image: "af_225_ani_eyes.svg" },
            { tag: "ellipse, face and eye", mode: "Ellipse",
              r: { automaticRecoEnable: true, automaticReco: true, autoRecognizeGeneralEnable: true, autoRecognizeGeneral: U.AR_GENERAL_FACE_EYE },
              keys: ["AFM_Ellipse_FaceEye"], image: "af_area_kstm_center_aid_eye.svg" }
        ]
    }
    function test_afLabels(data) {
        const label = Logic.afLabel(data.mode, data.r)
        compare(label.keys, data.keys)
        compare(label.image, data.image)
    }

    // The list follows the recognition properties, with "\n" between detection and part.
    function test_afListFollowsTheAdapter() {
        adapter.automaticRecoEnable = true
        adapter.automaticReco = true
        adapter.autoRecognizeGeneralEnable = true
        adapter.autoRecognizeParts = -1
        adapter.autoRecognizeGeneral = KT.Utilities.AR_GENERAL_TARGET_CAR
        const row = provider.autoFocusMode[1].properties
        compare(row.optionText, qsTranslate("KTOptionComponentsProvider", "AFM_Tracking_Detection") + "\n"
                                + qsTranslate("KTOptionComponentsProvider", "AFM_Detection_Car"))
        compare(row.source, "qrc:/images/af_tracking_car.svg")
        adapter.automaticRecoEnable = false
        compare(provider.autoFocusMode[1].properties.source, "qrc:/images/375_tracking.svg")
    }

    function test_everyImageResolves() {
        const missing = []
        for (const name in provider) {
            const list = provider[name]
            if (!Array.isArray(list) || list.length === 0 || list[0].properties === undefined)
                continue
            for (const row of list) {
                for (const field of ["source", "optionSource", "optionImage"]) {
                    const url = row.properties[field]
                    if (url !== undefined && url !== "" && !resolves(url))
                        missing.push(name + "." + field + ": " + url)
                }
            }
        }
        for (const image of Logic.afImages()) {
            if (!resolves("qrc:/images/" + image))
                missing.push("label rule: " + image)
        }
        for (const image of ["combined.svg", "combined_jp.svg", "518_mini.svg", "517_mini.png"]) {
            if (!resolves("qrc:/images/" + image))
                missing.push(image)
        }
        compare(missing, [])
    }
}
