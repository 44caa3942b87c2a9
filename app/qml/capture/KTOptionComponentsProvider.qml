import QtQuick
import KT 1.0 as KT
import "../common"
import "KTOptionLogic.js" as Logic

// The catalogue of the option buttons' choices: one read-only list per setting, found by the
// name of the property it edits. A row names the button component a popup creates and that
// button's properties; values are the enumerators the property holds, texts are keys of this
// document's catalogue context. The rows are kept as small data tables below and built into
// rows by `build`; the auto-focus and creative-video texts are evaluated inside the list
// bindings so that they follow the adapter's recognition and shot-mode properties.
QtObject {
    id: root

    // Set by the owner window: the popup of the nested creative-video button.
    property var creativeVideoPopup: null

    property Component optionWithImageButtonComponent: Component {
        KTRectangleButton { property bool capable: false; width: 107; height: 77; type: "optionWithImage" }
    }
    property Component optionWithImageButtonComponentForAspect: Component {
        KTRectangleButton { property bool capable: false; width: 107; height: 36; type: "optionWithImage" }
    }
    property Component optionWithImageButtonComponentForPreview: Component {
        KTRectangleButton { property bool capable: false; width: 125; height: 36; type: "optionWithImage" }
    }
    property Component optionWithImageButtonComponentForImgQuality: Component {
        KTRectangleButton {
            property bool capable: false
            property string optionOriginalText: ""
            width: 152
            height: 36
            type: "optionWithImage"
        }
    }
    property Component optionWithTextButtonComponent: Component {
        KTRectangleButton { property bool capable: false; width: 158; height: 36; type: "optionWithText" }
    }
    property Component optionWithImagetoTextButtonComponent: Component {
        KTRectangleButton { property bool capable: false; width: 107; height: 77; type: "optionWithImagetoText" }
    }
    property Component optionWithImagetoTextButtonCcComponent: Component {
        KTRectangleButton { property bool capable: false; width: 77; height: 77; type: "optionWithImagetoText" }
    }
    property Component optionWithImagetoTextButtonComponent_dm: Component {
        KTRectangleButton { property bool capable: false; width: 148; height: 28; type: "optionWithImagetoText_dm" }
    }
    property Component optionWithRichTextButtonComponent: Component {
        KTRectangleButton { property bool capable: false; width: 107; height: 36; type: "optionWithRichText" }
    }
    property Component optionWithStyledTextButtonComponent: Component {
        KTRectangleButton { property bool capable: false; width: 107; height: 36; type: "optionWithStyledText" }
    }
    // The recording-mode list's creative-video row: a button of its own with the creative-video
    // modes behind it, kept alive by the recording-mode popup.
    property Component subCreativeVideoAE: Component {
        KTOptionButton {
            id: nested
            property bool capable: false
            width: 107
            height: 77
            type: "optionWithImage"
            target: "creativeVideoAE"
            popupTitle: qsTranslate("KTOptionComponentsProvider", "CreativeVideo")
            popup: root.creativeVideoPopup
            componentsProvider: root
            optionOpen: true
            disabled: false
            Component.onCompleted: {
                mainImg.anchors.verticalCenterOffset = 0
                optionSelect(deviceAdapter.creativeVideoAE)
            }
            Connections {
                target: deviceAdapter
                ignoreUnknownSignals: true
                function onCreativeVideoAEChanged() {
                    if (deviceAdapter.recordingMode === KT.Utilities.RM_CreativeVideo
                            && !(nested.popup && nested.popup.visible))
                        nested.optionSelect(deviceAdapter.creativeVideoAE)
                }
                function onCameraStatusChanged() {
                    if (deviceAdapter.cameraStatus === KT.Utilities.CamStatus_Menu_Displayed)
                        nested.forceClosePopup()
                }
            }
        }
    }

    function enumValue(source, name) {
        const v = source === "D" ? KT.DeviceAdapter[name]
                : source === "A" ? KT.ApplicationSettings[name] : KT.Utilities[name]
        // (The picture-size enumerators come with the picture settings; until then these rows
        // match no value.)
        return v
    }

    // Rows of a data table [enumerator, text key, image, extra]: `extraName` names the property
    // that takes the fourth field (optionSource pictures are PNG files, optionImage icons SVG).
    function build(table, component, source, type, extraName) {
        const rows = []
        for (let i = 0; i < table.length; ++i) {
            const t = table[i]
            const p = { value: enumValue(source, t[0]), optionText: t[1] === null ? "" : qsTr(t[1]) }
            if (t[2] !== "")
                p.source = "qrc:/images/" + t[2]
            if (type !== null)
                p.type = type
            if (extraName === "optionOriginalText")
                p.optionOriginalText = t[3]
            else if (extraName !== "")
                p[extraName] = "qrc:/images/" + t[3]
            rows.push({ component: component, properties: p })
        }
        return rows
    }

    readonly property bool japanese: utilities.getLanguageType() === Qt.locale("ja_JP").language
    function interlockRows(table) {
        const rows = table.slice()
        if (!japanese)
            rows[0] = [rows[0][0], rows[0][1], "combined.svg"]
        return rows
    }
    function driveModeSelectRows(rows) {
        rows[0].component = optionWithImageButtonComponent
        for (let i = 0; i < rows.length; ++i)
            rows[i].properties.type = "optionWithImage"
        return rows
    }
    function recordingModeRows(rows) {
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].properties.value === KT.Utilities.RM_CreativeVideo) {
                rows[i] = { component: subCreativeVideoAE,
                            properties: { value: KT.Utilities.RM_CreativeVideo,
                                          type: "optionWithImage" } }
            }
        }
        return rows
    }

    // ---- text functions ----------------------------------------------------------------------
    function apertureOptionTextFormat(val) {
        return Logic.apertureText(val)
    }
    function whiteBalanceKSetTextFormat(val) {
        return String(utilities.enumWbKSetToVal(val)) + "K"
    }
    readonly property bool shotModeUnknown: deviceAdapter.shotModeStatus === undefined
        || deviceAdapter.shotModeStatus === KT.Utilities.Shot_Mode_Status_Unknown
    function getCreativeVideoAE_OptionText_P() {
        return shotModeUnknown ? qsTr("CreativeVideo-P") : qsTr("Video-P")
    }
    function getCreativeVideoAE_OptionText_A() {
        return shotModeUnknown ? qsTr("CreativeVideo-A") : qsTr("Video-A")
    }
    function getCreativeVideoAE_OptionText_S() {
        return shotModeUnknown ? qsTr("CreativeVideo-S") : qsTr("Video-S")
    }
    function getCreativeVideoAE_OptionText_M() {
        return shotModeUnknown ? qsTr("CreativeVideo-M") : qsTr("Video-M")
    }

    // The recognition settings the auto-focus labels follow (missing ones read as undefined).
    readonly property var recognition: ({
        afAnimalRecognitionEnable: deviceAdapter.afAnimalRecognitionEnable,
        autoRecognizeAnimalEnable: deviceAdapter.autoRecognizeAnimalEnable,
        autoRecognizeAnimal: deviceAdapter.autoRecognizeAnimal,
        automaticRecoEnable: deviceAdapter.automaticRecoEnable,
        automaticReco: deviceAdapter.automaticReco,
        autoRecognizeGeneralEnable: deviceAdapter.autoRecognizeGeneralEnable,
        autoRecognizeGeneral: deviceAdapter.autoRecognizeGeneral,
        autoRecognizeParts: deviceAdapter.autoRecognizeParts
    })
    function afText(label) {
        return label.keys.map(function (k) { return qsTr(k) }).join("\n")
    }
    function getAFM_FaceText() { return afText(Logic.afLabel("Face", recognition)) }
    function getAFM_FaceImg() { return Logic.afLabel("Face", recognition).image }
    function getAFM_TrackingText() { return afText(Logic.afLabel("Tracking", recognition)) }
    function getAFM_TrackingImg() { return Logic.afLabel("Tracking", recognition).image }
    function getAFM_FullAreaText() { return afText(Logic.afLabel("FullArea", recognition)) }
    function getAFM_FullAreaImg() { return Logic.afLabel("FullArea", recognition).image }
    function getAFM_VertHoriText() { return afText(Logic.afLabel("VertHori", recognition)) }
    function getAFM_VertHoriImg() { return Logic.afLabel("VertHori", recognition).image }
    function getAFM_EllipseText() { return afText(Logic.afLabel("Ellipse", recognition)) }
    function getAFM_EllipseImg() { return Logic.afLabel("Ellipse", recognition).image }
    function getAFM_1PointAuxText() { return afText(Logic.afLabel("1PointAux", recognition)) }
    function getAFM_1PointAuxImg() { return Logic.afLabel("1PointAux", recognition).image }
    function getAFM_1PointText() { return afText(Logic.afLabel("1Point", recognition)) }
    function getAFM_1PointImg() { return Logic.afLabel("1Point", recognition).image }

    // Every key the label rule and the text functions hand to qsTr, for the catalogues.
    readonly property var labelKeys: [
        QT_TR_NOOP("AFM_Face"), QT_TR_NOOP("AFM_AutoRe"), QT_TR_NOOP("AFM_AutoRe_Human"),
        QT_TR_NOOP("AFM_AutoRe_HumanAnimal"),
        QT_TR_NOOP("AFM_Tracking"), QT_TR_NOOP("AFM_Tracking_Human"), QT_TR_NOOP("AFM_Tracking_HumanAnimal"), QT_TR_NOOP("AFM_Tracking_FaceEye"), QT_TR_NOOP("AFM_Tracking_Detection"),
        QT_TR_NOOP("AFM_FullArea"), QT_TR_NOOP("AFM_FullArea_Human"), QT_TR_NOOP("AFM_FullArea_HumanAnimal"), QT_TR_NOOP("AFM_FullArea_FaceEye"), QT_TR_NOOP("AFM_FullArea_Detection"),
        QT_TR_NOOP("AFM_VertHori"), QT_TR_NOOP("AFM_VertHori_Human"), QT_TR_NOOP("AFM_VertHori_HumanAnimal"), QT_TR_NOOP("AFM_VertHori_FaceEye"), QT_TR_NOOP("AFM_VertHori_Detection"),
        QT_TR_NOOP("AFM_Ellipse"), QT_TR_NOOP("AFM_Ellipse_Human"), QT_TR_NOOP("AFM_Ellipse_HumanAnimal"), QT_TR_NOOP("AFM_Ellipse_FaceEye"), QT_TR_NOOP("AFM_Ellipse_Detection"),
        QT_TR_NOOP("AFM_1PointAux"), QT_TR_NOOP("AFM_1PointAux_Human"), QT_TR_NOOP("AFM_1PointAux_HumanAnimal"), QT_TR_NOOP("AFM_1PointAux_FaceEye"), QT_TR_NOOP("AFM_1PointAux_Detection"),
        QT_TR_NOOP("AFM_1Point"), QT_TR_NOOP("AFM_1Point_Human"), QT_TR_NOOP("AFM_1Point_HumanAnimal"), QT_TR_NOOP("AFM_1Point_FaceEye"), QT_TR_NOOP("AFM_1Point_Detection"),
        QT_TR_NOOP("AFM_Detection_HumanEyeFaceBody"), QT_TR_NOOP("AFM_Detection_HumanEyeFace"), QT_TR_NOOP("AFM_Detection_HumanStreet"),
        QT_TR_NOOP("AFM_Detection_AnimalBody"), QT_TR_NOOP("AFM_Detection_AnimalEyeBody"),
        QT_TR_NOOP("AFM_Detection_Car_Whole"), QT_TR_NOOP("AFM_Detection_Car_Priority"), QT_TR_NOOP("AFM_Detection_Car"),
        QT_TR_NOOP("AFM_Detection_Bike_Whole"), QT_TR_NOOP("AFM_Detection_Bike_Helmet"), QT_TR_NOOP("AFM_Detection_Motorcycle"),
        QT_TR_NOOP("AFM_Detection_Train_Leading_Veh"), QT_TR_NOOP("AFM_Detection_Train_Priority"),
        QT_TR_NOOP("AFM_Detection_Plane_Aircraft"), QT_TR_NOOP("AFM_Detection_Plane_Nose_Priority"),
        QT_TR_NOOP("AFM_Detection_Bicycle_Whole"), QT_TR_NOOP("AFM_Detection_Bicycle_Priority"),
        QT_TR_NOOP("Default Folder(Mac)")
    ]

    // ---- the lists -------------------------------------------------------------------------------
    readonly property var creativeVideoAE: [
        { component: optionWithImageButtonComponent, properties: { value: KT.Utilities.RM_CV_ProgramAE, optionText: getCreativeVideoAE_OptionText_P(), source: "qrc:/images/22_criative_p.svg", type: "optionWithImage" } },
        { component: optionWithImageButtonComponent, properties: { value: KT.Utilities.RM_CV_AperturePriorityAE, optionText: getCreativeVideoAE_OptionText_A(), source: "qrc:/images/23_criative_a.svg", type: "optionWithImage" } },
        { component: optionWithImageButtonComponent, properties: { value: KT.Utilities.RM_CV_ShutterPriorityAE, optionText: getCreativeVideoAE_OptionText_S(), source: "qrc:/images/24_criative_s.svg", type: "optionWithImage" } },
        { component: optionWithImageButtonComponent, properties: { value: KT.Utilities.RM_CV_ManualExposure, optionText: getCreativeVideoAE_OptionText_M(), source: "qrc:/images/25_criative_m.svg", type: "optionWithImage" } }
    ]
    function afRow(name, text, image) {
        return { component: optionWithImageButtonComponent,
                 properties: { value: KT.Utilities[name], optionText: text,
                               source: "qrc:/images/" + image, type: "optionWithImage" } }
    }
    readonly property var autoFocusMode: [
        afRow("AFM_Face", getAFM_FaceText(), getAFM_FaceImg()),
        afRow("AFM_Tracking", getAFM_TrackingText(), getAFM_TrackingImg()),
        afRow("AFM_225Point", qsTr("AFM_225Point"), "376_225point.svg"),
        afRow("AFM_FullArea", getAFM_FullAreaText(), getAFM_FullAreaImg()),
        afRow("AFM_VertHori", getAFM_VertHoriText(), getAFM_VertHoriImg()),
        afRow("AFM_Square", qsTr("AFM_Square"), "rectangle.svg"),
        afRow("AFM_Ellipse", getAFM_EllipseText(), getAFM_EllipseImg()),
        afRow("AFM_1PointAux", getAFM_1PointAuxText(), getAFM_1PointAuxImg()),
        afRow("AFM_CustomVertical", qsTr("AFM_CustomVertical"), "532_kstm_length.svg"),
        afRow("AFM_CustomHorizon", qsTr("AFM_CustomHorizon"), "377_kstm.svg"),
        afRow("AFM_CustomCenter", qsTr("AFM_CustomCenter"), "533_kstm_center.svg"),
        afRow("AFM_CustomC1", qsTr("AFM_CustomC1"), "534_kstm_c1.svg"),
        afRow("AFM_CustomC2", qsTr("AFM_CustomC2"), "535_kstm_c2.svg"),
        afRow("AFM_CustomC3", qsTr("AFM_CustomC3"), "536_kstm_c3.svg"),
        afRow("AFM_1Point", getAFM_1PointText(), getAFM_1PointImg()),
        afRow("AFM_Pinpoint", qsTr("AFM_Pinpoint"), "379_pinpoint.svg"),
        afRow("AFM_Custom1", qsTr("AFM_Custom1"), "534_kstm_c1.svg"),
        afRow("AFM_Custom2", qsTr("AFM_Custom2"), "535_kstm_c2.svg"),
        afRow("AFM_Custom3", qsTr("AFM_Custom3"), "536_kstm_c3.svg")
    ]
    readonly property var whiteBalanceKSet: {
        const rows = []
        for (let i = 0; i < 80; ++i) {
            rows.push({ component: optionWithStyledTextButtonComponent,
                        properties: { value: i, optionText: whiteBalanceKSetTextFormat(i),
                                      type: "optionWithStyledText" } })
        }
        return rows
    }
    readonly property var sqMotion: build(sqMotion_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var photoExposure: build(photoExposure_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var intelligentAutoMode: build(intelligentAutoMode_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var custom3Set: build(custom3Set_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var picture4K6K: build(picture4K6K_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var burstSpeed: build(burstSpeed_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var focusSelect: build(focusSelect_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var selfTimer: build(selfTimer_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var whiteBalance: build(whiteBalance_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var iso: build(iso_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var focusMode: build(focusMode_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var meteringMode: build(meteringMode_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var pictureSize4by3: build(pictureSize4by3_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var pictureSize4by3Ex: build(pictureSize4by3Ex_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var pictureSize3by2: build(pictureSize3by2_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var pictureSize3by2Ex: build(pictureSize3by2Ex_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var pictureSize16by9: build(pictureSize16by9_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var pictureSize16by9Ex: build(pictureSize16by9Ex_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var pictureSize1by1: build(pictureSize1by1_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var pictureSize1by1Ex: build(pictureSize1by1Ex_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var imgInfoQualityJpeg: build(imgInfoQualityJpeg_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var imgInfoQualityHeif: build(imgInfoQualityHeif_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var imgInfoAspect: build(imgInfoAspect_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var burstSpeed1: build(burstSpeed_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var burstSpeed2: build(burstSpeed_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var burstSpeedAll: build(burstSpeedAll_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var recordingMode: recordingModeRows(build(recordingMode_rows, optionWithImageButtonComponent, "U", "optionWithImage", ""))
    readonly property var creativeControlFilter: build(creativeControlFilter_rows, optionWithImagetoTextButtonCcComponent, "U", "optionWithImagetoText", "optionSource")
    readonly property var creativeControlFilterRatin: build(creativeControlFilterRatin_rows, optionWithImagetoTextButtonCcComponent, "U", "optionWithImagetoText", "optionSource")
    readonly property var sceneGuideScene: build(sceneGuideScene_rows, optionWithImagetoTextButtonComponent, "U", "optionWithImagetoText", "")
    readonly property var custom4Set: build(custom4Set_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var custom5Set: build(custom5Set_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var shutterSpeed: build(shutterSpeed_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "")
    readonly property var driveMode: build(driveMode_rows, optionWithImagetoTextButtonComponent, "U", "optionWithImagetoText", "")
    readonly property var driveModeSelect: driveModeSelectRows(build(driveModeSelect_rows, optionWithImagetoTextButtonComponent, "U", "optionWithImage", ""))
    readonly property var selfTimerCustom: build(selfTimerCustom_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "optionImage")
    readonly property var imgInfoQuality: build(interlockRows(imgInfoQuality_rows), optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var motionPictureFormat: build(motionPictureFormat_rows, optionWithImageButtonComponent, "U", null, "")
    readonly property var recPreviewMode: build(recPreviewMode_rows, optionWithImageButtonComponentForPreview, "U", "optionWithImage", "")
    readonly property var imageQuality: build(imageQuality_rows, optionWithImageButtonComponentForImgQuality, "U", "optionWithImage", "optionOriginalText")
    readonly property var aspectRatio: build(aspectRatio_rows, optionWithImageButtonComponentForAspect, "D", "optionWithImage", "")
    readonly property var flashDimmer: build(flashDimmer_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "")
    readonly property var flashSync: build(flashSync_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "")
    readonly property var exposureLink: build(exposureLink_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "")
    readonly property var wirelessChannel: build(wirelessChannel_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "")
    readonly property var wirelessFP: build(wirelessFP_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "")
    readonly property var wirelessComPower: build(wirelessComPower_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "")
    readonly property var buildInFlashDimmer: build(buildInFlashDimmer_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "")
    readonly property var aGroupDimmer: build(aGroupDimmer_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "")
    readonly property var bGroupDimmer: build(aGroupDimmer_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "")
    readonly property var cGroupDimmer: build(aGroupDimmer_rows, optionWithStyledTextButtonComponent, "U", "optionWithStyledText", "")
    readonly property var flashMode: build(flashMode_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    readonly property var wirelessMode: build(wirelessMode_rows, optionWithImageButtonComponent, "U", null, "")
    readonly property var imageViewerType: build(imageViewerType_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var storeLocationType: build(storeLocationType_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var storeFolderDate: build(storeFolderDate_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var storeFolderCamera: build(storeFolderCamera_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var storeFileNameCamera: build(storeFileNameCamera_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var rawTransferType: build(rawTransferType_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var hlgTransferType: build(hlgTransferType_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var displayReviewType: build(displayReviewType_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var transConfirmDlgType: build(transConfirmDlgType_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var versionCheckType: build(versionCheckType_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var folderNameType: build(folderNameType_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var logPermission: build(logPermission_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var hlgShootingType: build(hlgShootingType_rows, optionWithTextButtonComponent, "D", "optionWithText", "")
    readonly property var storeFolderType: build(storeFolderType_rows, optionWithTextButtonComponent, "A", "optionWithText", "")
    readonly property var photoStyle: build(photoStyle_rows, optionWithImageButtonComponent, "U", "optionWithImage", "")
    // ---- the data tables: [enumerator, text key, image, extra] ---------------------------------
    readonly property var sqMotion_rows: [
        ["RM_CV_ProgramAE", QT_TR_NOOP("SQMode-P"), "sqmode_p.svg"],
        ["RM_CV_AperturePriorityAE", QT_TR_NOOP("SQMode-A"), "sqmode_a.svg"],
        ["RM_CV_ShutterPriorityAE", QT_TR_NOOP("SQMode-S"), "sqmode_s.svg"],
        ["RM_CV_ManualExposure", QT_TR_NOOP("SQMode-M"), "sqmode_m.svg"]
    ]
    readonly property var photoExposure_rows: [
        ["RM_PE_ProgramAE", QT_TR_NOOP("ProgramAE"), "18_p.svg"],
        ["RM_PE_AperturePriorityAE", QT_TR_NOOP("AperturePriorityAE"), "19_a.svg"],
        ["RM_PE_ShutterPriorityAE", QT_TR_NOOP("ShutterPriorityAE"), "20_s.svg"],
        ["RM_PE_ManualExposure", QT_TR_NOOP("ManualExposure"), "21_m.svg"]
    ]
    readonly property var intelligentAutoMode_rows: [
        ["RM_IA_IntelligentAuto", QT_TR_NOOP("IA_IntelligentAuto"), "16_ia.svg"],
        ["RM_IA_IntelligentAutoPlus", QT_TR_NOOP("IA_IntelligentAutoPlus"), "17_iaplus.svg"]
    ]
    readonly property var custom3Set_rows: [
        ["RM_C3_Set1", QT_TR_NOOP("C3_Set1"), "27_c3_1.svg"],
        ["RM_C3_Set2", QT_TR_NOOP("C3_Set2"), "27_c3_2-01.svg"],
        ["RM_C3_Set3", QT_TR_NOOP("C3_Set3"), "27_c3_2-03.svg"],
        ["RM_C3_Set4", QT_TR_NOOP("C3_Set4"), "27_c3_2-04.svg"],
        ["RM_C3_Set5", QT_TR_NOOP("C3_Set5"), "27_c3_2-05.svg"],
        ["RM_C3_Set6", QT_TR_NOOP("C3_Set6"), "27_c3_2-06.svg"],
        ["RM_C3_Set7", QT_TR_NOOP("C3_Set7"), "27_c3_2-07.svg"],
        ["RM_C3_Set8", QT_TR_NOOP("C3_Set8"), "27_c3_2-08.svg"],
        ["RM_C3_Set9", QT_TR_NOOP("C3_Set9"), "27_c3_2-09.svg"],
        ["RM_C3_Set10", QT_TR_NOOP("C3_Set10"), "27_c3_2-10.svg"]
    ]
    readonly property var picture4K6K_rows: [
        ["PQQ_6K_30p_Burst", QT_TR_NOOP("6K_30p_Burst"), "175_burst_6k_30fps.svg"],
        ["PQQ_6K_30p_Burst_SS", QT_TR_NOOP("6K_30p_Burst_SS"), "176_burst_6k_30fps_ss.svg"],
        ["PQQ_6K_30p_PreBurst", QT_TR_NOOP("6K_30p_PreBurst"), "177_burst_6k_30fps_pre.svg"],
        ["PQQ_4K_60p_Burst", QT_TR_NOOP("4K_60p_Burst"), "178_burst_4k_60fps.svg"],
        ["PQQ_4K_60p_Burst_SS", QT_TR_NOOP("4K_60p_Burst_SS"), "179_burst_4k_60fps_ss.svg"],
        ["PQQ_4K_60p_PreBurst", QT_TR_NOOP("4K_60p_PreBurst"), "180_burst_4k_60fps_pre.svg"],
        ["PQQ_4K_30p_Burst", QT_TR_NOOP("4K_30p_Burst"), "181_burst_4k_30fps.svg"],
        ["PQQ_4K_30p_Burst_SS", QT_TR_NOOP("4K_30p_Burst_SS"), "182_burst_4k_30fps_ss.svg"],
        ["PQQ_4K_30p_PreBurst", QT_TR_NOOP("4K_30p_PreBurst"), "183_burst_4k_30fps_pre.svg"]
    ]
    readonly property var burstSpeed_rows: [
        ["BS_6K4K", QT_TR_NOOP("6K/4K"), "6k_photo.svg"],
        ["BS_EleFastSH", QT_TR_NOOP("burst_SH"), "burst_sh.svg"],
        ["BS_EleFast75", QT_TR_NOOP("SH75"), "burst_sh_75.svg"],
        ["BS_EleFast70", QT_TR_NOOP("SH70"), "burst_sh_70.svg"],
        ["BS_EleFast60", QT_TR_NOOP("SH60"), "burst_sh_60.svg"],
        ["BS_EleFast40", QT_TR_NOOP("SH40"), "burst_sh_40.svg"],
        ["BS_EleFast30", QT_TR_NOOP("SH30"), "burst_sh_30.svg"],
        ["BS_EleFast20", QT_TR_NOOP("SH20"), "burst_sh_20.svg"],
        ["BS_EleFastPreSH", QT_TR_NOOP("burst_SHPre"), "burst_sh_pre.svg"],
        ["BS_EleFastPre75", QT_TR_NOOP("SH75Pre"), "burst_sh_75_pre.svg"],
        ["BS_EleFastPre70", QT_TR_NOOP("SH70Pre"), "burst_sh_70_pre.svg"],
        ["BS_EleFastPre60", QT_TR_NOOP("SH60Pre"), "burst_sh_60_pre.svg"],
        ["BS_EleFastPre40", QT_TR_NOOP("SH40Pre"), "burst_sh_40_pre.svg"],
        ["BS_EleFastPre30", QT_TR_NOOP("SH30Pre"), "burst_sh_30_pre.svg"],
        ["BS_EleFastPre20", QT_TR_NOOP("SH20Pre"), "burst_sh_20_pre.svg"],
        ["BS_EleFast3", QT_TR_NOOP("SH3"), "131_burst_sh3.svg"],
        ["BS_EleFast2", QT_TR_NOOP("SH2"), "132_burst_sh2.svg"],
        ["BS_EleFast", QT_TR_NOOP("SH1"), "133_burst_sh1.svg"],
        ["BS_EleFastPre3", QT_TR_NOOP("SH3Pre"), "134_burst_sh3_pre.svg"],
        ["BS_EleFastPre2", QT_TR_NOOP("SH2Pre"), "135_burst_sh2_pre.svg"],
        ["BS_EleFastPre", QT_TR_NOOP("SH1Pre"), "136_burst_sh1_pre.svg"],
        ["BS_HighSpeedPlus", QT_TR_NOOP("HighSpeedPlus"), "burst_h_plus.svg"],
        ["BS_HighSpeedPlusLiveView", QT_TR_NOOP("HighSpeedPlusLiveView"), "burst_lv_h_plus.svg"],
        ["BS_HighSpeed", QT_TR_NOOP("HighSpeed"), "127_burst_h.svg"],
        ["BS_HighSpeedLiveView", QT_TR_NOOP("HighSpeedLiveView"), "128_burst_lv_h.svg"],
        ["BS_MiddleSpeedLiveView", QT_TR_NOOP("MiddleSpeedLiveView"), "129_burst_lv_m.svg"],
        ["BS_LowSpeedLiveView", QT_TR_NOOP("LowSpeedLiveView"), "130_burst_lv_l.svg"]
    ]
    readonly property var focusSelect_rows: [
        ["FS_6K_18M", QT_TR_NOOP("6K_18M"), "184_6k_18m.svg"],
        ["FS_4K_8M", QT_TR_NOOP("4K_8M"), "185_4k_8m.svg"]
    ]
    readonly property var selfTimer_rows: [
        ["SFT_10s", QT_TR_NOOP("SFT_10s"), "186_selftimer_10m.svg"],
        ["SFT_10s_3", QT_TR_NOOP("SFT_10s_3"), "187_selftimer_10m_3.svg"],
        ["SFT_2s", QT_TR_NOOP("SFT_2s"), "188_selftimer_2.svg"],
        ["SFT_Custom", QT_TR_NOOP("SFT_Custom"), "selftimer_c3.svg"]
    ]
    readonly property var whiteBalance_rows: [
        ["WB_Auto", QT_TR_NOOP("WB_Auto"), "189_wb_awb.svg"],
        ["WB_Auto_Cool", QT_TR_NOOP("WB_Auto_Cool"), "190_wb_awbc.svg"],
        ["WB_Auto_Warm", QT_TR_NOOP("WB_Auto_Warm"), "awbw.svg"],
        ["WB_Daylight", QT_TR_NOOP("WB_Daylight"), "191_wb_sunny.svg"],
        ["WB_Cloud", QT_TR_NOOP("WB_Cloud"), "192_wb_cloudy.svg"],
        ["WB_Shade", QT_TR_NOOP("WB_Shade"), "193_wb_shadow.svg"],
        ["WB_Tengsten", QT_TR_NOOP("WB_Tengsten"), "194_wb_light.svg"],
        ["WB_Flash", QT_TR_NOOP("WB_Flash"), "195_wb_flash.svg"],
        ["WB_Keep", QT_TR_NOOP("WB_Keep"), "196_wb_wb1.svg"],
        ["WB_Keep2", QT_TR_NOOP("WB_Keep2"), "197_wb_wb2.svg"],
        ["WB_Keep3", QT_TR_NOOP("WB_Keep3"), "198_wb_wb3.svg"],
        ["WB_Keep4", QT_TR_NOOP("WB_Keep4"), "199_wb_wb4.svg"],
        ["WB_K_Set", QT_TR_NOOP("WB_K_Set"), "200_wb_k1.svg"],
        ["WB_K_Set2", QT_TR_NOOP("WB_K_Set2"), "201_wb_k2.svg"],
        ["WB_K_Set3", QT_TR_NOOP("WB_K_Set3"), "202_wb_k3.svg"],
        ["WB_K_Set4", QT_TR_NOOP("WB_K_Set4"), "203_wb_k4.svg"]
    ]
    readonly property var iso_rows: [
        ["ISO_Auto", QT_TR_NOOP("ISO_Auto"), "237_iso_auto.svg"],
        ["ISO_I_Iso", QT_TR_NOOP("ISO_I_Iso"), "236_iso_i-iso.svg"],
        ["ISO_100", QT_TR_NOOP("ISO_100"), "208_iso_100.svg"],
        ["ISO_125", QT_TR_NOOP("ISO_125"), "209_iso_125.svg"],
        ["ISO_160", QT_TR_NOOP("ISO_160"), "210_iso_160.svg"],
        ["ISO_200", QT_TR_NOOP("ISO_200"), "211_iso_200.svg"],
        ["ISO_250", QT_TR_NOOP("ISO_250"), "212_iso_250.svg"],
        ["ISO_320", QT_TR_NOOP("ISO_320"), "213_iso_320.svg"],
        ["ISO_400", QT_TR_NOOP("ISO_400"), "214_iso_400.svg"],
        ["ISO_500", QT_TR_NOOP("ISO_500"), "215_iso_500.svg"],
        ["ISO_640", QT_TR_NOOP("ISO_640"), "216_iso_640.svg"],
        ["ISO_800", QT_TR_NOOP("ISO_800"), "217_iso_800.svg"],
        ["ISO_1000", QT_TR_NOOP("ISO_1000"), "218_iso_1000.svg"],
        ["ISO_1250", QT_TR_NOOP("ISO_1250"), "219_iso_1250.svg"],
        ["ISO_1600", QT_TR_NOOP("ISO_1600"), "220_iso_1600.svg"],
        ["ISO_2000", QT_TR_NOOP("ISO_2000"), "221_iso_2000.svg"],
        ["ISO_2500", QT_TR_NOOP("ISO_2500"), "222_iso_2500.svg"],
        ["ISO_3200", QT_TR_NOOP("ISO_3200"), "223_iso_3200.svg"],
        ["ISO_4000", QT_TR_NOOP("ISO_4000"), "224_iso_4000.svg"],
        ["ISO_5000", QT_TR_NOOP("ISO_5000"), "225_iso_5000.svg"],
        ["ISO_6400", QT_TR_NOOP("ISO_6400"), "226_iso_6400.svg"],
        ["ISO_8000", QT_TR_NOOP("ISO_8000"), "227_iso_8000.svg"],
        ["ISO_8500", QT_TR_NOOP("ISO_8500"), "228_iso_8500.svg"],
        ["ISO_10000", QT_TR_NOOP("ISO_10000"), "229_iso_10000.svg"],
        ["ISO_12500", QT_TR_NOOP("ISO_12500"), "230_iso_12500.svg"],
        ["ISO_12800", QT_TR_NOOP("ISO_12800"), "231_iso_12800.svg"],
        ["ISO_16000", QT_TR_NOOP("ISO_16000"), "232_iso_16000.svg"],
        ["ISO_20000", QT_TR_NOOP("ISO_20000"), "233_iso_20000.svg"],
        ["ISO_25000", QT_TR_NOOP("ISO_25000"), "234_iso_25000.svg"],
        ["ISO_25600", QT_TR_NOOP("ISO_25600"), "235_iso_25600.svg"]
    ]
    readonly property var focusMode_rows: [
        ["FM_AF", QT_TR_NOOP("FM_AF"), "AF.svg"],
        ["FM_AF_S", QT_TR_NOOP("FM_AF_S"), "369_AFS.svg"],
        ["FM_AF_F", QT_TR_NOOP("FM_AF_F"), "370_AFF.svg"],
        ["FM_AF_C", QT_TR_NOOP("FM_AF_C"), "371_AFC.svg"],
        ["FM_MF", QT_TR_NOOP("FM_MF"), "372_MF.svg"]
    ]
    readonly property var meteringMode_rows: [
        ["MM_Pattern", QT_TR_NOOP("MM_Pattern"), "393_multi.svg"],
        ["MM_Center", QT_TR_NOOP("MM_Center"), "394_center.svg"],
        ["MM_Spot", QT_TR_NOOP("MM_Spot"), "395_spot.svg"],
        ["MM_Highlight", QT_TR_NOOP("MM_Highlight"), "highlight_weight_metering.svg"]
    ]
    readonly property var pictureSize4by3_rows: [
        ["PS_4by3_L", QT_TR_NOOP("PS_4by3_L"), "473_l_20m.svg"],
        ["PS_4by3_M", QT_TR_NOOP("PS_4by3_M"), "474_m_10m.svg"],
        ["PS_4by3_S", QT_TR_NOOP("PS_4by3_S"), "475_s_5m.svg"]
    ]
    readonly property var pictureSize4by3Ex_rows: [
        ["PS_4by3Ex_L", QT_TR_NOOP("PS_4by3Ex_L"), "473_l_20m.svg"],
        ["PS_4by3Ex_M", QT_TR_NOOP("PS_4by3Ex_M"), "476_ex_m_10m.svg"],
        ["PS_4by3Ex_S", QT_TR_NOOP("PS_4by3Ex_S"), "477_ex_s_5m.svg"]
    ]
    readonly property var pictureSize3by2_rows: [
        ["PS_3by2_L", QT_TR_NOOP("PS_3by2_L"), "478_l_17m.svg"],
        ["PS_3by2_M", QT_TR_NOOP("PS_3by2_M"), "479_m_9m.svg"],
        ["PS_3by2_S", QT_TR_NOOP("PS_3by2_S"), "480_s_45m.svg"]
    ]
    readonly property var pictureSize3by2Ex_rows: [
        ["PS_3by2Ex_L", QT_TR_NOOP("PS_3by2Ex_L"), "478_l_17m.svg"],
        ["PS_3by2Ex_M", QT_TR_NOOP("PS_3by2Ex_M"), "481_m_9m.svg"],
        ["PS_3by2Ex_S", QT_TR_NOOP("PS_3by2Ex_S"), "482_ex_s_45m.svg"]
    ]
    readonly property var pictureSize16by9_rows: [
        ["PS_16by9_L", QT_TR_NOOP("PS_16by9_L"), "483_l_145m.svg"],
        ["PS_16by9_M", QT_TR_NOOP("PS_16by9_M"), "484_m_8m.svg"],
        ["PS_16by9_S", QT_TR_NOOP("PS_16by9_S"), "485_s_2m.svg"]
    ]
    readonly property var pictureSize16by9Ex_rows: [
        ["PS_16by9Ex_L", QT_TR_NOOP("PS_16by9Ex_L"), "483_l_145m.svg"],
        ["PS_16by9Ex_M", QT_TR_NOOP("PS_16by9Ex_M"), "486_m_8m.svg"],
        ["PS_16by9Ex_S", QT_TR_NOOP("PS_16by9Ex_S"), "487_ex_s_2m.svg"]
    ]
    readonly property var pictureSize1by1_rows: [
        ["PS_1by1_L", QT_TR_NOOP("PS_1by1_L"), "488_l_145m.svg"],
        ["PS_1by1_M", QT_TR_NOOP("PS_1by1_M"), "489_m_75m.svg"],
        ["PS_1by1_S", QT_TR_NOOP("PS_1by1_S"), "490_s_35m.svg"]
    ]
    readonly property var pictureSize1by1Ex_rows: [
        ["PS_1by1Ex_L", QT_TR_NOOP("PS_1by1Ex_L"), "488_l_145m.svg"],
        ["PS_1by1Ex_M", QT_TR_NOOP("PS_1by1Ex_M"), "491_ex_m_75m.svg"],
        ["PS_1by1Ex_S", QT_TR_NOOP("PS_1by1Ex_S"), "492_ex_s_35m.svg"]
    ]
    readonly property var imgInfoQualityJpeg_rows: [
        ["ImgInfoQ_Fine", QT_TR_NOOP("ImgInfoQ_Jpeg_Fine"), "photo_jpeg_fine.svg"],
        ["ImgInfoQ_Std", QT_TR_NOOP("ImgInfoQ_Jpeg_Std"), "photo_jpeg_std.svg"],
        ["ImgInfoQ_Raw_Fine", QT_TR_NOOP("ImgInfoQ_Raw_Jpeg_Fine"), "photo_raw_jpeg_fine.svg"],
        ["ImgInfoQ_Raw_Std", QT_TR_NOOP("ImgInfoQ_Raw_Jpeg_Std"), "photo_raw_jpeg_std.svg"],
        ["ImgInfoQ_Heif_Fine", QT_TR_NOOP("ImgInfoQ_Heif_Fine"), "photo_heif_fine.svg"],
        ["ImgInfoQ_Heif_Std", QT_TR_NOOP("ImgInfoQ_Heif_Std"), "photo_heif_std.svg"],
        ["ImgInfoQ_Raw_Heif_Fine", QT_TR_NOOP("ImgInfoQ_Raw_Heif_Fine"), "photo_raw_heif_fine.svg"],
        ["ImgInfoQ_Raw_Heif_Std", QT_TR_NOOP("ImgInfoQ_Raw_Heif_Std"), "photo_raw_heif_std.svg"],
        ["ImgInfoQ_Raw", QT_TR_NOOP("ImgInfoQ_Raw"), "248_raw.svg"]
    ]
    readonly property var imgInfoQualityHeif_rows: [
        ["ImgInfoQ_Fine", QT_TR_NOOP("ImgInfoQ_Jpeg_Fine"), "244_fine.svg"],
        ["ImgInfoQ_Std", QT_TR_NOOP("ImgInfoQ_Jpeg_Std"), "245_sta.svg"],
        ["ImgInfoQ_Raw_Fine", QT_TR_NOOP("ImgInfoQ_Raw_Jpeg_Fine"), "246_fine_raw.svg"],
        ["ImgInfoQ_Raw_Std", QT_TR_NOOP("ImgInfoQ_Raw_Jpeg_Std"), "247_sta_raw.svg"],
        ["ImgInfoQ_Heif_Fine", QT_TR_NOOP("ImgInfoQ_Heif_Fine"), "photo_heif_fine.svg"],
        ["ImgInfoQ_Heif_Std", QT_TR_NOOP("ImgInfoQ_Heif_Std"), "photo_heif_std.svg"],
        ["ImgInfoQ_Raw_Heif_Fine", QT_TR_NOOP("ImgInfoQ_Raw_Heif_Fine"), "photo_raw_heif_fine.svg"],
        ["ImgInfoQ_Raw_Heif_Std", QT_TR_NOOP("ImgInfoQ_Raw_Heif_Std"), "photo_raw_heif_std.svg"],
        ["ImgInfoQ_Raw", QT_TR_NOOP("ImgInfoQ_Raw"), "248_raw.svg"]
    ]
    readonly property var imgInfoAspect_rows: [
        ["ImgInfoA_Normal_4_3", QT_TR_NOOP("AR_Nomal_4_3"), "445_4_3.svg"],
        ["ImgInfoA_Film_3_2", QT_TR_NOOP("AR_Film_3_2"), "446_3_2.svg"],
        ["ImgInfoA_Hdtv_16_9", QT_TR_NOOP("AR_Hdtv_16_9"), "447_16_9.svg"],
        ["ImgInfoA_Blog_1_1", QT_TR_NOOP("AR_Blog_1_1"), "448_1_1.svg"]
    ]
    readonly property var burstSpeedAll_rows: [
        ["BS_EleFastSH", QT_TR_NOOP("burst_SH"), "burst_sh.svg"],
        ["BS_EleFast40", QT_TR_NOOP("SH40"), "burst_sh_40.svg"],
        ["BS_EleFast20", QT_TR_NOOP("SH20"), "burst_sh_20.svg"],
        ["BS_EleFast60", QT_TR_NOOP("SH60"), "burst_sh_60.svg"],
        ["BS_EleFast30", QT_TR_NOOP("SH30"), "burst_sh_30.svg"],
        ["BS_EleFast75", QT_TR_NOOP("SH75"), "burst_sh_75.svg"],
        ["BS_EleFast70", QT_TR_NOOP("SH70"), "burst_sh_70.svg"],
        ["BS_EleFastPreSH", QT_TR_NOOP("burst_SHPre"), "burst_sh_pre.svg"],
        ["BS_EleFastPre40", QT_TR_NOOP("SH40Pre"), "burst_sh_40_pre.svg"],
        ["BS_EleFastPre20", QT_TR_NOOP("SH20Pre"), "burst_sh_20_pre.svg"],
        ["BS_EleFastPre60", QT_TR_NOOP("SH60Pre"), "burst_sh_60_pre.svg"],
        ["BS_EleFastPre30", QT_TR_NOOP("SH30Pre"), "burst_sh_30_pre.svg"],
        ["BS_EleFastPre75", QT_TR_NOOP("SH75Pre"), "burst_sh_75_pre.svg"],
        ["BS_EleFastPre70", QT_TR_NOOP("SH70Pre"), "burst_sh_70_pre.svg"],
        ["BS_HighSpeedPlus", QT_TR_NOOP("HighSpeedPlus"), "burst_h_plus.svg"],
        ["BS_HighSpeedPlusLiveView", QT_TR_NOOP("HighSpeedPlusLiveView"), "burst_lv_h_plus.svg"],
        ["BS_HighSpeed", QT_TR_NOOP("HighSpeed"), "127_burst_h.svg"],
        ["BS_HighSpeedLiveView", QT_TR_NOOP("HighSpeedLiveView"), "128_burst_lv_h.svg"],
        ["BS_MiddleSpeedLiveView", QT_TR_NOOP("MiddleSpeedLiveView"), "129_burst_lv_m.svg"],
        ["BS_LowSpeedLiveView", QT_TR_NOOP("LowSpeedLiveView"), "130_burst_lv_l.svg"],
        ["BS_EleFast", QT_TR_NOOP("SH1"), "133_burst_sh1.svg"],
        ["BS_EleFast2", QT_TR_NOOP("SH2"), "132_burst_sh2.svg"],
        ["BS_EleFastPre", QT_TR_NOOP("SH1Pre"), "136_burst_sh1_pre.svg"],
        ["BS_EleFastPre2", QT_TR_NOOP("SH2Pre"), "135_burst_sh2_pre.svg"],
        ["BS_6K4K", QT_TR_NOOP("6K/4K"), "6k_photo.svg"],
        ["BS_EleFast3", QT_TR_NOOP("SH3"), "131_burst_sh3.svg"],
        ["BS_EleFastPre3", QT_TR_NOOP("SH3Pre"), "134_burst_sh3_pre.svg"]
    ]
    readonly property var recordingMode_rows: [
        ["RM_IntelligentAuto", QT_TR_NOOP("IntelligentAuto"), "16_ia.svg"],
        ["RM_ProgramAE", QT_TR_NOOP("ProgramAE"), "18_p.svg"],
        ["RM_AperturePriorityAE", QT_TR_NOOP("AperturePriorityAE"), "19_a.svg"],
        ["RM_ShutterPriorityAE", QT_TR_NOOP("ShutterPriorityAE"), "20_s.svg"],
        ["RM_ManualExposure", QT_TR_NOOP("ManualExposure"), "21_m.svg"],
        ["RM_CreativeVideo", null, ""],
        ["RM_Custom1", QT_TR_NOOP("Custom1"), "26_c1.svg"],
        ["RM_Custom2", QT_TR_NOOP("Custom2"), "27_c2.svg"],
        ["RM_Custom3", QT_TR_NOOP("Custom3"), "C3.svg"],
        ["RM_CreativeControl", QT_TR_NOOP("CreativeControl"), "button_placeholder.svg"],
        ["RM_Custom4", QT_TR_NOOP("Custom4"), "C4.svg"],
        ["RM_Custom5", QT_TR_NOOP("Custom5"), "C5.svg"],
        ["RM_Custom6", QT_TR_NOOP("Custom6"), "C6.svg"],
        ["RM_Custom7", QT_TR_NOOP("Custom7"), "C7.svg"],
        ["RM_Custom8", QT_TR_NOOP("Custom8"), "C8.svg"],
        ["RM_Custom9", QT_TR_NOOP("Custom9"), "C9.svg"],
        ["RM_Custom10", QT_TR_NOOP("Custom10"), "C10.svg"],
        ["RM_Custom11", QT_TR_NOOP("Custom11"), "C11.svg"],
        ["RM_Custom12", QT_TR_NOOP("Custom12"), "C12.svg"]
    ]
    readonly property var creativeControlFilter_rows: [
        ["RM_CC_Pop", QT_TR_NOOP("Pop"), "53_pop.svg", "31_pop.png"],
        ["RM_CC_Retro", QT_TR_NOOP("Retro"), "54_retro.svg", "32_retro.png"],
        ["RM_CC_OldDays", QT_TR_NOOP("OldDays"), "55_old.svg", "33_old.png"],
        ["RM_CC_HighKey", QT_TR_NOOP("HighKey"), "56_hkey.svg", "34_hkey.png"],
        ["RM_CC_LowKey", QT_TR_NOOP("LowKey"), "57_lkey.svg", "35_lkey.png"],
        ["RM_CC_Sepia", QT_TR_NOOP("Sepia"), "58_sepi.svg", "36_sepi.png"],
        ["RM_CC_Monochrome", QT_TR_NOOP("Monochrome"), "59_mono.svg", "37_mono.png"],
        ["RM_CC_DynamicMonochrome", QT_TR_NOOP("DynamicMonochrome"), "60_dmono.svg", "38_dmono.png"],
        ["RM_CC_RoughMonochrome", QT_TR_NOOP("RoughMonochrome"), "61_rmono.svg", "39_rmono.png"],
        ["RM_CC_SilkyMonochrome", QT_TR_NOOP("SilkyMonochrome"), "62_smono.svg", "40_smono.png"],
        ["RM_CC_ImpressiveArt", QT_TR_NOOP("ImpressiveArt"), "63_iart.svg", "41_iart.png"],
        ["RM_CC_HighDynamic", QT_TR_NOOP("HighDynamic"), "64_hdyn.svg", "42_hdyn.png"],
        ["RM_CC_CrossProcess", QT_TR_NOOP("CrossProcess"), "65_xpro.svg", "43_xpro.png"],
        ["RM_CC_ToyPhoto", QT_TR_NOOP("ToyPhoto"), "66_toy.svg", "44_toy.png"],
        ["RM_CC_ToyPop", QT_TR_NOOP("ToyPop"), "67_toyp.svg", "45_toyp.png"],
        ["RM_CC_BleachBypass", QT_TR_NOOP("BleachBypass"), "68_blea.svg", "46_blea.png"],
        ["RM_CC_Diorama", QT_TR_NOOP("Diorama"), "69_dior.svg", "47_dior.png"],
        ["RM_CC_SoftFocus", QT_TR_NOOP("SoftFocus"), "70_soft.svg", "48_soft.png"],
        ["RM_CC_Fantasy", QT_TR_NOOP("Fantasy"), "71_fan.svg", "49_fan.png"],
        ["RM_CC_CrossFilter", QT_TR_NOOP("CrossFilter"), "72_star.svg", "50_star.png"],
        ["RM_CC_OnePointColor", QT_TR_NOOP("OnePointColor"), "73_1clr.svg", "51_1clr.png"],
        ["RM_CC_Sunshine", QT_TR_NOOP("Sunshine"), "74_sun.svg", "52_sun.png"]
    ]
    readonly property var creativeControlFilterRatin_rows: [
        ["RM_CC_Pop", QT_TR_NOOP("Pop"), "53_pop.svg", "31_pop.png"],
        ["RM_CC_Retro", QT_TR_NOOP("Retro"), "54_retro.svg", "32_retro.png"],
        ["RM_CC_OldDays", QT_TR_NOOP("OldDays"), "55_old.svg", "33_old.png"],
        ["RM_CC_HighKey", QT_TR_NOOP("HighKey"), "56_hkey.svg", "34_hkey.png"],
        ["RM_CC_LowKey", QT_TR_NOOP("LowKey"), "57_lkey.svg", "35_lkey.png"],
        ["RM_CC_Sepia", QT_TR_NOOP("Sepia"), "58_sepi.svg", "36_sepi.png"],
        ["RM_CC_Monochrome", QT_TR_NOOP("Monochrome"), "59_mono.svg", "37_mono.png"],
        ["RM_CC_DynamicMonochrome", QT_TR_NOOP("DynamicMonochrome"), "60_dmono.svg", "38_dmono.png"],
        ["RM_CC_RoughMonochrome", QT_TR_NOOP("RoughMonochrome"), "61_rmono.svg", "39_rmono.png"],
        ["RM_CC_SilkyMonochrome", QT_TR_NOOP("SilkyMonochrome"), "62_smono.svg", "40_smono.png"],
        ["RM_CC_ImpressiveArt", QT_TR_NOOP("ImpressiveArt"), "63_iart.svg", "41_iart.png"],
        ["RM_CC_HighDynamic", QT_TR_NOOP("HighDynamic"), "64_hdyn.svg", "42_hdyn.png"],
        ["RM_CC_CrossProcess", QT_TR_NOOP("CrossProcess"), "65_xpro.svg", "43_xpro.png"],
        ["RM_CC_ToyPhoto", QT_TR_NOOP("ToyPhoto"), "66_toy.svg", "44_toy.png"],
        ["RM_CC_ToyPop", QT_TR_NOOP("ToyPop"), "67_toyp.svg", "45_toyp.png"],
        ["RM_CC_BleachBypass", QT_TR_NOOP("BleachBypass"), "68_blea.svg", "46_blea.png"],
        ["RM_CC_Diorama", QT_TR_NOOP("Diorama"), "518_mini.svg", "517_mini.png"],
        ["RM_CC_SoftFocus", QT_TR_NOOP("SoftFocus"), "70_soft.svg", "48_soft.png"],
        ["RM_CC_Fantasy", QT_TR_NOOP("Fantasy"), "71_fan.svg", "49_fan.png"],
        ["RM_CC_CrossFilter", QT_TR_NOOP("CrossFilter"), "72_star.svg", "50_star.png"],
        ["RM_CC_OnePointColor", QT_TR_NOOP("OnePointColor"), "73_1clr.svg", "51_1clr.png"],
        ["RM_CC_Sunshine", QT_TR_NOOP("Sunshine"), "74_sun.svg", "52_sun.png"]
    ]
    readonly property var sceneGuideScene_rows: [
        ["RM_SG_Beautiful", QT_TR_NOOP("Beautiful"), "button_placeholder.svg"],
        ["RM_SG_SkinBeautiful", QT_TR_NOOP("SkinBeautiful"), "button_placeholder.svg"],
        ["RM_SG_AgainstSoft", QT_TR_NOOP("AgainstSoft"), "button_placeholder.svg"],
        ["RM_SG_AgainstHard", QT_TR_NOOP("AgainstHard"), "button_placeholder.svg"],
        ["RM_SG_Heartwarming", QT_TR_NOOP("Heartwarming"), "button_placeholder.svg"],
        ["RM_SG_ChildrenCute", QT_TR_NOOP("ChildrenCute"), "button_placeholder.svg"],
        ["RM_SG_Landscape", QT_TR_NOOP("Landscape"), "button_placeholder.svg"],
        ["RM_SG_BlueSkyCool", QT_TR_NOOP("BlueSkyCool"), "button_placeholder.svg"],
        ["RM_SG_FantasticSunset", QT_TR_NOOP("FantasticSunset"), "button_placeholder.svg"],
        ["RM_SG_ImpressiveSunset", QT_TR_NOOP("ImpressiveSunset"), "button_placeholder.svg"],
        ["RM_SG_SparklingWater", QT_TR_NOOP("SparklingWater"), "button_placeholder.svg"],
        ["RM_SG_NightBeatiful", QT_TR_NOOP("NightBeatiful"), "button_placeholder.svg"],
        ["RM_SG_NightCool", QT_TR_NOOP("NightCool"), "button_placeholder.svg"],
        ["RM_SG_NightWarm", QT_TR_NOOP("NightWarm"), "button_placeholder.svg"],
        ["RM_SG_NightArtistic", QT_TR_NOOP("NightArtistic"), "button_placeholder.svg"],
        ["RM_SG_Illumination", QT_TR_NOOP("Illumination"), "button_placeholder.svg"],
        ["RM_SG_NightHand", QT_TR_NOOP("NightHand"), "button_placeholder.svg"],
        ["RM_SG_NightBack", QT_TR_NOOP("NightBack"), "button_placeholder.svg"],
        ["RM_SG_Flower", QT_TR_NOOP("Flower"), "button_placeholder.svg"],
        ["RM_SG_Delicious", QT_TR_NOOP("Delicious"), "button_placeholder.svg"],
        ["RM_SG_Sweets", QT_TR_NOOP("Sweets"), "button_placeholder.svg"],
        ["RM_SG_Pet", QT_TR_NOOP("Pet"), "button_placeholder.svg"],
        ["RM_SG_Sports", QT_TR_NOOP("Sports"), "button_placeholder.svg"],
        ["RM_SG_Monochrome", QT_TR_NOOP("Monochrome"), "button_placeholder.svg"]
    ]
    readonly property var custom4Set_rows: [
        ["RM_C3_Set1", QT_TR_NOOP("C4_Set1"), "c4_1.svg"],
        ["RM_C3_Set2", QT_TR_NOOP("C4_Set2"), "c4_2.svg"],
        ["RM_C3_Set3", QT_TR_NOOP("C4_Set3"), "c4_3.svg"],
        ["RM_C3_Set4", QT_TR_NOOP("C4_Set4"), "c4_4.svg"],
        ["RM_C3_Set5", QT_TR_NOOP("C4_Set5"), "c4_5.svg"],
        ["RM_C3_Set6", QT_TR_NOOP("C4_Set6"), "c4_6.svg"],
        ["RM_C3_Set7", QT_TR_NOOP("C4_Set7"), "c4_7.svg"],
        ["RM_C3_Set8", QT_TR_NOOP("C4_Set8"), "c4_8.svg"],
        ["RM_C3_Set9", QT_TR_NOOP("C4_Set9"), "c4_9.svg"],
        ["RM_C3_Set10", QT_TR_NOOP("C4_Set10"), "c4_10.svg"]
    ]
    readonly property var custom5Set_rows: [
        ["RM_C3_Set1", QT_TR_NOOP("C5_Set1"), "c5_1.svg"],
        ["RM_C3_Set2", QT_TR_NOOP("C5_Set2"), "c5_2.svg"],
        ["RM_C3_Set3", QT_TR_NOOP("C5_Set3"), "c5_3.svg"],
        ["RM_C3_Set4", QT_TR_NOOP("C5_Set4"), "c5_4.svg"],
        ["RM_C3_Set5", QT_TR_NOOP("C5_Set5"), "c5_5.svg"],
        ["RM_C3_Set6", QT_TR_NOOP("C5_Set6"), "c5_6.svg"],
        ["RM_C3_Set7", QT_TR_NOOP("C5_Set7"), "c5_7.svg"],
        ["RM_C3_Set8", QT_TR_NOOP("C5_Set8"), "c5_8.svg"],
        ["RM_C3_Set9", QT_TR_NOOP("C5_Set9"), "c5_9.svg"],
        ["RM_C3_Set10", QT_TR_NOOP("C5_Set10"), "c5_10.svg"]
    ]
    readonly property var shutterSpeed_rows: [
        ["SS_Bulb", QT_TR_NOOP("SS_Bulb"), ""],
        ["SS_Time", QT_TR_NOOP("SS_Time"), ""],
        ["SS_Sec_60", QT_TR_NOOP("SS_Sec_60"), ""],
        ["SS_Sec_50", QT_TR_NOOP("SS_Sec_50"), ""],
        ["SS_Sec_40", QT_TR_NOOP("SS_Sec_40"), ""],
        ["SS_Sec_30", QT_TR_NOOP("SS_Sec_30"), ""],
        ["SS_Sec_25", QT_TR_NOOP("SS_Sec_25"), ""],
        ["SS_Sec_20", QT_TR_NOOP("SS_Sec_20"), ""],
        ["SS_Sec_15", QT_TR_NOOP("SS_Sec_15"), ""],
        ["SS_Sec_13", QT_TR_NOOP("SS_Sec_13"), ""],
        ["SS_Sec_10", QT_TR_NOOP("SS_Sec_10"), ""],
        ["SS_Sec_8", QT_TR_NOOP("SS_Sec_8"), ""],
        ["SS_Sec_6", QT_TR_NOOP("SS_Sec_6"), ""],
        ["SS_Sec_5", QT_TR_NOOP("SS_Sec_5"), ""],
        ["SS_Sec_4", QT_TR_NOOP("SS_Sec_4"), ""],
        ["SS_Sec_3_2", QT_TR_NOOP("SS_Sec_3_2"), ""],
        ["SS_Sec_2_5", QT_TR_NOOP("SS_Sec_2_5"), ""],
        ["SS_Sec_2", QT_TR_NOOP("SS_Sec_2"), ""],
        ["SS_Sec_1_6", QT_TR_NOOP("SS_Sec_1_6"), ""],
        ["SS_Sec_1_3", QT_TR_NOOP("SS_Sec_1_3"), ""],
        ["SS_Sec_1", QT_TR_NOOP("SS_Sec_1"), ""],
        ["SS_1_3", QT_TR_NOOP("SS_1_3"), ""],
        ["SS_1_6", QT_TR_NOOP("SS_1_6"), ""],
        ["SS_2", QT_TR_NOOP("SS_2"), ""],
        ["SS_2_5", QT_TR_NOOP("SS_2_5"), ""],
        ["SS_3_2", QT_TR_NOOP("SS_3_2"), ""],
        ["SS_4", QT_TR_NOOP("SS_4"), ""],
        ["SS_5", QT_TR_NOOP("SS_5"), ""],
        ["SS_6", QT_TR_NOOP("SS_6"), ""],
        ["SS_8", QT_TR_NOOP("SS_8"), ""],
        ["SS_10", QT_TR_NOOP("SS_10"), ""],
        ["SS_13", QT_TR_NOOP("SS_13"), ""],
        ["SS_15", QT_TR_NOOP("SS_15"), ""],
        ["SS_20", QT_TR_NOOP("SS_20"), ""],
        ["SS_25", QT_TR_NOOP("SS_25"), ""],
        ["SS_30", QT_TR_NOOP("SS_30"), ""],
        ["SS_40", QT_TR_NOOP("SS_40"), ""],
        ["SS_50", QT_TR_NOOP("SS_50"), ""],
        ["SS_60", QT_TR_NOOP("SS_60"), ""],
        ["SS_80", QT_TR_NOOP("SS_80"), ""],
        ["SS_100", QT_TR_NOOP("SS_100"), ""],
        ["SS_125", QT_TR_NOOP("SS_125"), ""],
        ["SS_160", QT_TR_NOOP("SS_160"), ""],
        ["SS_200", QT_TR_NOOP("SS_200"), ""],
        ["SS_250", QT_TR_NOOP("SS_250"), ""],
        ["SS_320", QT_TR_NOOP("SS_320"), ""],
        ["SS_400", QT_TR_NOOP("SS_400"), ""],
        ["SS_500", QT_TR_NOOP("SS_500"), ""],
        ["SS_640", QT_TR_NOOP("SS_640"), ""],
        ["SS_800", QT_TR_NOOP("SS_800"), ""],
        ["SS_1000", QT_TR_NOOP("SS_1000"), ""],
        ["SS_1300", QT_TR_NOOP("SS_1300"), ""],
        ["SS_1600", QT_TR_NOOP("SS_1600"), ""],
        ["SS_2000", QT_TR_NOOP("SS_2000"), ""],
        ["SS_2500", QT_TR_NOOP("SS_2500"), ""],
        ["SS_3200", QT_TR_NOOP("SS_3200"), ""],
        ["SS_4000", QT_TR_NOOP("SS_4000"), ""],
        ["SS_5000", QT_TR_NOOP("SS_5000"), ""],
        ["SS_6400", QT_TR_NOOP("SS_6400"), ""],
        ["SS_8000", QT_TR_NOOP("SS_8000"), ""],
        ["SS_10000", QT_TR_NOOP("SS_10000"), ""],
        ["SS_13000", QT_TR_NOOP("SS_13000"), ""],
        ["SS_16000", QT_TR_NOOP("SS_16000"), ""],
        ["SS_20000", QT_TR_NOOP("SS_20000"), ""],
        ["SS_25000", QT_TR_NOOP("SS_25000"), ""],
        ["SS_32000", QT_TR_NOOP("SS_32000"), ""],
        ["SS_40000", QT_TR_NOOP("SS_40000"), ""],
        ["SS_50000", QT_TR_NOOP("SS_50000"), ""],
        ["SS_51200", QT_TR_NOOP("SS_51200"), ""],
        ["SS_64000", QT_TR_NOOP("SS_64000"), ""]
    ]
    readonly property var driveMode_rows: [
        ["DM_Single", QT_TR_NOOP("Single"), "126_single.svg"],
        ["DM_Burst", QT_TR_NOOP("Burst"), "127_burst_h.svg"],
        ["DM_4K6K", QT_TR_NOOP("4K6K"), "button_placeholder.svg"],
        ["DM_Focus", QT_TR_NOOP("Focus"), "button_placeholder.svg"],
        ["DM_SelfTimer", QT_TR_NOOP("SelfTimer"), "button_placeholder.svg"],
        ["DM_Interval", QT_TR_NOOP("Interval"), "523_interval.svg"],
        ["DM_Komadori", QT_TR_NOOP("Komadori"), "523_lapse.svg"],
        ["DM_HRS", QT_TR_NOOP("HRS"), "fn_high_rezolution.svg"],
        ["DM_HANDHELD_HRS", QT_TR_NOOP("HANDHELD_HRS"), "fn_hand_high_rezolution.svg"]
    ]
    readonly property var driveModeSelect_rows: [
        ["DM_Single", QT_TR_NOOP("Single"), "126_single.svg"],
        ["DM_Burst", QT_TR_NOOP("Burst"), "127_burst_h.svg"],
        ["DM_Bracket", QT_TR_NOOP("Bracket"), "button_placeholder.svg"],
        ["DM_Burst1", QT_TR_NOOP("Burst1"), "button_placeholder.svg"],
        ["DM_Burst2", QT_TR_NOOP("Burst"), "button_placeholder.svg"],
        ["DM_HRS", QT_TR_NOOP("HRS"), "fn_high_rezolution.svg"],
        ["DM_HANDHELD_HRS", QT_TR_NOOP("HANDHELD_HRS"), "fn_hand_high_rezolution.svg"],
        ["DM_Interval", QT_TR_NOOP("Interval"), "523_interval.svg"],
        ["DM_Komadori", QT_TR_NOOP("Komadori"), "523_lapse.svg"],
        ["DM_4K6K", QT_TR_NOOP("4K6K"), "button_placeholder.svg"],
        ["DM_Focus", QT_TR_NOOP("Focus"), "button_placeholder.svg"],
        ["DM_SelfTimer", QT_TR_NOOP("SelfTimer"), "button_placeholder.svg"]
    ]
    readonly property var selfTimerCustom_rows: [
        ["SFT_C_10s", QT_TR_NOOP("SFT_10s"), "", "selftimer_c10.svg"],
        ["SFT_C_9s", QT_TR_NOOP("SFT_9s"), "", "selftimer_c9.svg"],
        ["SFT_C_8s", QT_TR_NOOP("SFT_8s"), "", "selftimer_c8.svg"],
        ["SFT_C_7s", QT_TR_NOOP("SFT_7s"), "", "selftimer_c7.svg"],
        ["SFT_C_6s", QT_TR_NOOP("SFT_6s"), "", "selftimer_c6.svg"],
        ["SFT_C_5s", QT_TR_NOOP("SFT_5s"), "", "selftimer_c5.svg"],
        ["SFT_C_4s", QT_TR_NOOP("SFT_4s"), "", "selftimer_c4.svg"],
        ["SFT_C_3s", QT_TR_NOOP("SFT_3s"), "", "selftimer_c3.svg"],
        ["SFT_C_2s", QT_TR_NOOP("SFT_2s"), "", "selftimer_c2.svg"]
    ]
    readonly property var imgInfoQuality_rows: [
        ["ImgInfoQ_Interlock", QT_TR_NOOP("ImgInfoQ_Interlock"), "combined_jp.svg"],
        ["ImgInfoQ_Fine", QT_TR_NOOP("ImgInfoQ_Fine"), "244_fine.svg"],
        ["ImgInfoQ_Std", QT_TR_NOOP("ImgInfoQ_Std"), "245_sta.svg"],
        ["ImgInfoQ_Raw_Fine", QT_TR_NOOP("ImgInfoQ_Raw_Fine"), "246_fine_raw.svg"],
        ["ImgInfoQ_Raw_Std", QT_TR_NOOP("ImgInfoQ_Raw_Std"), "247_sta_raw.svg"],
        ["ImgInfoQ_Heif_Fine", QT_TR_NOOP("ImgInfoQ_Heif_Fine"), "photo_heif_fine.svg"],
        ["ImgInfoQ_Heif_Std", QT_TR_NOOP("ImgInfoQ_Heif_Std"), "photo_heif_std.svg"],
        ["ImgInfoQ_Raw_Heif_Fine", QT_TR_NOOP("ImgInfoQ_Raw_Heif_Fine"), "photo_raw_heif_fine.svg"],
        ["ImgInfoQ_Raw_Heif_Std", QT_TR_NOOP("ImgInfoQ_Raw_Heif_Std"), "photo_raw_heif_std.svg"],
        ["ImgInfoQ_Raw", QT_TR_NOOP("ImgInfoQ_Raw"), "248_raw.svg"]
    ]
    readonly property var motionPictureFormat_rows: [
        ["MPF_AVCHD", QT_TR_NOOP("MF_AVCHD"), ""],
        ["MPF_MP4", QT_TR_NOOP("MF_MP4"), ""],
        ["MPF_MP4WithLPCM", QT_TR_NOOP("MF_MP4WithLPCM"), ""],
        ["MPF_MOV", QT_TR_NOOP("MF_MOV"), ""]
    ]
    readonly property var recPreviewMode_rows: [
        ["RecPreviw_Expousure", QT_TR_NOOP("RecPreviw_Expousure"), "431_iris.svg"],
        ["RecPreviw_Exp_SS", QT_TR_NOOP("RecPreviw_Exp_SS"), "432_iris_ss.svg"],
        ["RecPreviw_Off", QT_TR_NOOP("RecPreviw_Off"), "433_off.svg"]
    ]
    readonly property var imageQuality_rows: [
        ["LvImgQ_Fine", QT_TR_NOOP("LvImgQ_Fine"), "lv_quality_fine.svg", "LvImgQ_Fine"],
        ["LvImgQ_Std", QT_TR_NOOP("LvImgQ_Std"), "lv_quality_std.svg", "LvImgQ_Std"],
        ["LvImgQ_Low", QT_TR_NOOP("LvImgQ_Low"), "lv_quality_low.svg", "LvImgQ_Low"]
    ]
    readonly property var aspectRatio_rows: [
        ["AR_Error", QT_TR_NOOP("AR_Error"), "button_placeholder.svg"],
        ["AR_Nomal_4_3", QT_TR_NOOP("AR_Nomal_4_3"), "445_4_3.svg"],
        ["AR_Film_3_2", QT_TR_NOOP("AR_Film_3_2"), "446_3_2.svg"],
        ["AR_Hdtv_16_9", QT_TR_NOOP("AR_Hdtv_16_9"), "447_16_9.svg"],
        ["AR_Blog_1_1", QT_TR_NOOP("AR_Blog_1_1"), "448_1_1.svg"],
        ["AR_65_24", QT_TR_NOOP("AR_Blog_65_24"), "65_24.svg"],
        ["AR_2_1", QT_TR_NOOP("AR_Blog_2_1"), "2_1.svg"]
    ]
    readonly property var flashDimmer_rows: [
        ["FlshDim_TTL", QT_TR_NOOP("FlshDim_TTL"), ""],
        ["FlshDim_Manual", QT_TR_NOOP("FlshDim_Manual"), ""]
    ]
    readonly property var flashSync_rows: [
        ["FlshS_Front", QT_TR_NOOP("FlshS_Front"), ""],
        ["FlshS_Rear", QT_TR_NOOP("FlshS_Rear"), ""]
    ]
    readonly property var exposureLink_rows: [
        ["ExpL_On", QT_TR_NOOP("ExpL_On"), ""],
        ["ExpL_Off", QT_TR_NOOP("ExpL_Off"), ""]
    ]
    readonly property var wirelessChannel_rows: [
        ["WirC_Ch1", QT_TR_NOOP("WirC_Ch1"), ""],
        ["WirC_Ch2", QT_TR_NOOP("WirC_Ch2"), ""],
        ["WirC_Ch3", QT_TR_NOOP("WirC_Ch3"), ""],
        ["WirC_Ch4", QT_TR_NOOP("WirC_Ch4"), ""]
    ]
    readonly property var wirelessFP_rows: [
        ["WirFP_On", QT_TR_NOOP("WirFP_On"), ""],
        ["WirFP_Off", QT_TR_NOOP("WirFP_Off"), ""]
    ]
    readonly property var wirelessComPower_rows: [
        ["WirCP_High", QT_TR_NOOP("WirCP_High"), ""],
        ["WirCP_Mid", QT_TR_NOOP("WirCP_Mid"), ""],
        ["WirCP_Low", QT_TR_NOOP("WirCP_Low"), ""]
    ]
    readonly property var buildInFlashDimmer_rows: [
        ["BIFD_TTL", QT_TR_NOOP("BIFD_TTL"), ""],
        ["BIFD_Signal", QT_TR_NOOP("GFD_Auto"), ""],
        ["BIFD_Manual", QT_TR_NOOP("BIFD_Manual"), ""],
        ["BIFD_Off", QT_TR_NOOP("BIFD_Off"), ""]
    ]
    readonly property var aGroupDimmer_rows: [
        ["GFD_TTL", QT_TR_NOOP("GFD_TTL"), ""],
        ["GFD_Auto", QT_TR_NOOP("GFD_Auto"), ""],
        ["GFD_Manual", QT_TR_NOOP("GFD_Manual"), ""],
        ["GFD_Off", QT_TR_NOOP("GFD_Off"), ""]
    ]
    readonly property var flashMode_rows: [
        ["FlshM_Auto", QT_TR_NOOP("FlshM_Auto"), "flash_auto.svg"],
        ["FlshM_Forced", QT_TR_NOOP("FlshM_Forced"), "403_frash.svg"],
        ["FlshM_ForcedRedEye", QT_TR_NOOP("FlshM_ForcedRedEye"), "404_redeye.svg"],
        ["FlshM_SlowSync", QT_TR_NOOP("FlshM_SlowSync"), "405_slow.svg"],
        ["FlshM_SlowRedEye", QT_TR_NOOP("FlshM_SlowRedEye"), "406_redeye_slow.svg"],
        ["FlshM_Forbid", QT_TR_NOOP("FlshM_Forbid"), "407_no_frash.svg"]
    ]
    readonly property var wirelessMode_rows: [
        ["WirM_On", QT_TR_NOOP("WirM_On"), "button_placeholder.svg"],
        ["WirM_Off", QT_TR_NOOP("WirM_Off"), "button_placeholder.svg"]
    ]
    readonly property var imageViewerType_rows: [
        ["ImageViewerType_Std", QT_TR_NOOP("Standard Viewer"), ""],
        ["ImageViewerType_Ext", QT_TR_NOOP("External Viewer"), ""]
    ]
    readonly property var storeLocationType_rows: [
        ["StoLocType_SdCard", QT_TR_NOOP("SD Card"), ""],
        ["StoLocType_SdCardPc", QT_TR_NOOP("SD Card + PC"), ""],
        ["StoLocType_Pc", QT_TR_NOOP("PC"), ""]
    ]
    readonly property var storeFolderDate_rows: [
        ["StoFolderDate_On", QT_TR_NOOP("ON"), ""],
        ["StoFolderDate_Off", QT_TR_NOOP("OFF"), ""]
    ]
    readonly property var storeFolderCamera_rows: [
        ["StoFolderCamera_On", QT_TR_NOOP("ON"), ""],
        ["StoFolderCamera_Off", QT_TR_NOOP("OFF"), ""]
    ]
    readonly property var storeFileNameCamera_rows: [
        ["StoFileNameCamera_On", QT_TR_NOOP("ON"), ""],
        ["StoFileNameCamera_Off", QT_TR_NOOP("OFF"), ""]
    ]
    readonly property var rawTransferType_rows: [
        ["RawTransType_ON", QT_TR_NOOP("ON"), ""],
        ["RawTransType_OFF", QT_TR_NOOP("OFF"), ""]
    ]
    readonly property var hlgTransferType_rows: [
        ["HlgTransType_ON", QT_TR_NOOP("ON"), ""],
        ["HlgTransType_OFF", QT_TR_NOOP("OFF"), ""]
    ]
    readonly property var displayReviewType_rows: [
        ["DisRevType_On", QT_TR_NOOP("ON"), ""],
        ["DisRevType_Off", QT_TR_NOOP("OFF"), ""]
    ]
    readonly property var transConfirmDlgType_rows: [
        ["ConfirmDlgType_ON", QT_TR_NOOP("ON"), ""],
        ["ConfirmDlgType_OFF", QT_TR_NOOP("OFF"), ""]
    ]
    readonly property var versionCheckType_rows: [
        ["VerChkType_On", QT_TR_NOOP("ON"), ""],
        ["VerChkType_Off", QT_TR_NOOP("OFF"), ""]
    ]
    readonly property var folderNameType_rows: [
        ["FolNameType_Default", QT_TR_NOOP("Default File Name"), ""],
        ["FolNameType_User", QT_TR_NOOP("User Setting"), ""]
    ]
    readonly property var logPermission_rows: [
        ["LogPer_On", QT_TR_NOOP("ON"), ""],
        ["LogPer_Off", QT_TR_NOOP("OFF"), ""]
    ]
    readonly property var hlgShootingType_rows: [
        ["HlgShootingType_8K", QT_TR_NOOP("8K-Res."), ""],
        ["HlgShootingType_Full", QT_TR_NOOP("Full-Res."), ""],
        ["HlgShootingType_4K", QT_TR_NOOP("4K-Res."), ""],
        ["HlgShootingType_OFF", QT_TR_NOOP("OFF"), ""]
    ]
    readonly property var storeFolderType_rows: [
        ["StoFolderType_Default", QT_TR_NOOP("Default Folder(Win)"), ""],
        ["StoFolderType_User", QT_TR_NOOP("User Setting"), ""]
    ]
    readonly property var photoStyle_rows: [
        ["PS_Style53", QT_TR_NOOP("PS_Style53"), "ps_style_53.svg"],
        ["PS_Style00", QT_TR_NOOP("PS_Style00"), "ps_style_00.svg"],
        ["PS_Style01", QT_TR_NOOP("PS_Style01"), "ps_style_01.svg"],
        ["PS_Style02", QT_TR_NOOP("PS_Style02"), "ps_style_02.svg"],
        ["PS_Style44", QT_TR_NOOP("PS_Style44"), "ps_style_44.svg"],
        ["PS_Style18", QT_TR_NOOP("PS_Style18"), "ps_style_18.svg"],
        ["PS_Style04", QT_TR_NOOP("PS_Style04"), "ps_style_04.svg"],
        ["PS_Style05", QT_TR_NOOP("PS_Style05"), "ps_style_05.svg"],
        ["PS_Style03", QT_TR_NOOP("PS_Style03"), "ps_style_03.svg"],
        ["PS_Style15", QT_TR_NOOP("PS_Style15"), "ps_style_15.svg"],
        ["PS_Style17", QT_TR_NOOP("PS_Style17"), "ps_style_17.svg"],
        ["PS_Style45", QT_TR_NOOP("PS_Style45"), "ps_style_45.svg"],
        ["PS_Style50", QT_TR_NOOP("PS_Style50"), "ps_style_50.svg"],
        ["PS_Style06", QT_TR_NOOP("PS_Style06"), "ps_style_06.svg"],
        ["PS_Style11", QT_TR_NOOP("PS_Style11"), "ps_style_11.svg"],
        ["PS_Style12", QT_TR_NOOP("PS_Style12"), "ps_style_12.svg"],
        ["PS_Style13", QT_TR_NOOP("PS_Style13"), "ps_style_13.svg"],
        ["PS_Style07", QT_TR_NOOP("PS_Style07"), "ps_style_07.svg"],
        ["PS_Style08", QT_TR_NOOP("PS_Style08"), "ps_style_08.svg"],
        ["PS_Style52", QT_TR_NOOP("PS_Style52"), "ps_style_52.svg"],
        ["PS_Style41", QT_TR_NOOP("PS_Style41"), "ps_style_41.svg"],
        ["PS_Style42", QT_TR_NOOP("PS_Style42"), "ps_style_42.svg"],
        ["PS_Style14", QT_TR_NOOP("PS_Style14"), "ps_style_14.svg"],
        ["PS_Style10", QT_TR_NOOP("PS_Style10"), "ps_style_10.svg"],
        ["PS_Style09", QT_TR_NOOP("PS_Style09"), "ps_style_09.svg"],
        ["PS_Style40", QT_TR_NOOP("PS_Style40"), "ps_style_40.svg"],
        ["PS_Style51", QT_TR_NOOP("PS_Style51"), "ps_style_51.svg"],
        ["PS_Style49", QT_TR_NOOP("PS_Style49"), "ps_style_49.svg"],
        ["PS_Style43", QT_TR_NOOP("PS_Style43"), "ps_style_43.svg"],
        ["PS_Style16", QT_TR_NOOP("PS_Style16"), "ps_style_16.svg"],
        ["PS_Style48", QT_TR_NOOP("PS_Style48"), "ps_style_48.svg"],
        ["PS_Style19", QT_TR_NOOP("PS_Style19"), "ps_style_19.svg"],
        ["PS_Style20", QT_TR_NOOP("PS_Style20"), "ps_style_20.svg"],
        ["PS_Style21", QT_TR_NOOP("PS_Style21"), "ps_style_21.svg"],
        ["PS_Style22", QT_TR_NOOP("PS_Style22"), "ps_style_22.svg"],
        ["PS_Style23", QT_TR_NOOP("PS_Style23"), "ps_style_23.svg"],
        ["PS_Style24", QT_TR_NOOP("PS_Style24"), "ps_style_24.svg"],
        ["PS_Style25", QT_TR_NOOP("PS_Style25"), "ps_style_25.svg"],
        ["PS_Style26", QT_TR_NOOP("PS_Style26"), "ps_style_26.svg"],
        ["PS_Style27", QT_TR_NOOP("PS_Style27"), "ps_style_27.svg"],
        ["PS_Style28", QT_TR_NOOP("PS_Style28"), "ps_style_28.svg"],
        ["PS_Style29", QT_TR_NOOP("PS_Style29"), "ps_style_29.svg"],
        ["PS_Style35", QT_TR_NOOP("PS_Style35"), "ps_style_35.svg"]
    ]
}
