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

    // Every list with its number of rows (the aperture list of 151 rows is not built: its
    // enumerators do not exist).
    readonly property var listRows: ({
        recordingMode: 19, creativeControlFilter: 22, creativeControlFilterRatin: 22,
        creativeVideoAE: 4, sqMotion: 4, photoExposure: 4, sceneGuideScene: 24,
        intelligentAutoMode: 2, custom3Set: 10, custom4Set: 10, custom5Set: 10, shutterSpeed: 70,
        driveMode: 9, driveModeSelect: 12, picture4K6K: 9, burstSpeed: 27, burstSpeed1: 27,
        burstSpeed2: 27, burstSpeedAll: 27, focusSelect: 2, selfTimer: 4, selfTimerCustom: 9,
        whiteBalance: 16, iso: 30, focusMode: 5, autoFocusMode: 19, whiteBalanceKSet: 80,
        meteringMode: 4, photoStyle: 43, pictureSize4by3: 3, pictureSize4by3Ex: 3,
        pictureSize3by2: 3, pictureSize3by2Ex: 3, pictureSize16by9: 3, pictureSize16by9Ex: 3,
        pictureSize1by1: 3, pictureSize1by1Ex: 3, imgInfoQuality: 10, imgInfoQualityJpeg: 9,
        imgInfoQualityHeif: 9, motionPictureFormat: 4, recPreviewMode: 3, imageQuality: 3,
        imgInfoAspect: 4, aspectRatio: 7, flashDimmer: 2, flashMode: 6, flashSync: 2,
        exposureLink: 2, wirelessChannel: 4, wirelessFP: 2, wirelessComPower: 3,
        buildInFlashDimmer: 4, aGroupDimmer: 4, bGroupDimmer: 4, cGroupDimmer: 4, wirelessMode: 2,
        imageViewerType: 2, storeLocationType: 3, storeFolderType: 2, storeFolderDate: 2,
        storeFolderCamera: 2, storeFileNameCamera: 2, rawTransferType: 2, hlgShootingType: 4,
        hlgTransferType: 2, displayReviewType: 2, transConfirmDlgType: 2, versionCheckType: 2,
        folderNameType: 2, logPermission: 2
    })

    function test_lists_data() {
        return Object.keys(listRows).map(function (name) {
            return { tag: name, list: name, rows: listRows[name] }
        })
    }
    function test_lists(data) {
        compare(provider[data.list].length, data.rows)
    }

    // No list more than those: 71 lists of 694 rows (72 and 845 with the aperture list).
    function test_noOtherLists() {
        const built = []
        let rows = 0
        for (const name in provider) {
            const list = provider[name]
            if (Array.isArray(list) && list.length > 0 && list[0].properties !== undefined) {
                built.push(name)
                rows += list.length
            }
        }
        compare(built.sort(), Object.keys(listRows).sort())
        compare(rows, 694)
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
              r: { automaticRecoEnable: true, automaticReco: U.AutoReco_ON, autoRecognizeGeneralEnable: true, autoRecognizeGeneral: U.AR_GENERAL_TARGET_CAR, autoRecognizeParts: -1 },
              keys: ["AFM_Tracking_Detection", "AFM_Detection_Car"], image: "af_tracking_car.svg" },
            { tag: "tracking, train, unknown part", mode: "Tracking",
              r: { automaticRecoEnable: true, automaticReco: U.AutoReco_ON, autoRecognizeGeneralEnable: true, autoRecognizeGeneral: U.AR_GENERAL_TARGET_TRAIN, autoRecognizeParts: -1 },
              keys: ["AFM_Tracking"], image: "375_tracking.svg" },
            { tag: "full area, animal eye", mode: "FullArea",
              r: { automaticRecoEnable: true, automaticReco: U.AutoReco_ON, autoRecognizeGeneralEnable: true, autoRecognizeGeneral: U.AR_GENERAL_TARGET_ANIMAL, autoRecognizeParts: U.AR_PARTS_ANIMAL_EYE_BODY },
              keys: ["AFM_FullArea_Detection", "AFM_Detection_AnimalEyeBody"], image: "af_225_ani_eyes.svg" },
            { tag: "ellipse, face and eye", mode: "Ellipse",
              r: { automaticRecoEnable: true, automaticReco: U.AutoReco_ON, autoRecognizeGeneralEnable: true, autoRecognizeGeneral: U.AR_GENERAL_FACE_EYE },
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
        adapter.automaticReco = KT.Utilities.AutoReco_ON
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
