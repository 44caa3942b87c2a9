import QtQuick
import KT 1.0 as KT

// The camera side of the live-view screenshots that is no live picture, and each scene's
// settings of the window.
QtObject {
    id: scenes

    property var window: null

    // The AF scenes ("af_..."): the camera's AF settings and information as the simulator's AF
    // presets of the same names report them.
    readonly property var afScene: afScenes()[scene] || null
    function afScenes() {
        const U = KT.Utilities
        const one = { autoFocusMode: U.AFM_1Point, info: { af_display_DispInfo: [1], af_display_DispNum: 1,
            af_onepoin_frame_pos_X: 300, af_onepoin_frame_pos_Y: 400, af_onepoin_frame_width: 90,
            af_onepoin_frame_height: 120 } }
        const pin = { af_pinpoin_frame_pos_X: 500, af_pinpoin_frame_pos_Y: 500, af_pinpoin_frame_width: 60,
            af_pinpoin_frame_height: 60, af_pinpoin_frame_cursorX: 540, af_pinpoin_frame_cursorY: 470,
            af_pinpoin_frame_upper_leftX: 150, af_pinpoin_frame_upper_leftY: 150,
            af_pinpoin_frame_lower_rightX: 850, af_pinpoin_frame_lower_rightY: 850,
            af_pinpoin_frame_centerX: 500, af_pinpoin_frame_centerY: 500,
            af_pinpoin_frame_area_width: 300, af_pinpoin_frame_area_height: 300 }
        function cells(columns, c0, r0, c1, r1) {
            const list = []
            for (let r = r0; r <= r1; ++r)
                for (let c = c0; c <= c1; ++c)
                    list[r * columns + c] = 1
            return list
        }
        const cross = cells(15, 4, 6, 10, 8)
        const upright = cells(15, 6, 3, 8, 11)
        for (let i = 0; i < upright.length; ++i)
            if (upright[i]) cross[i] = 1
        const focus = [7]
        for (const k of [97, 98, 112, 113, 127])
            focus[k] = 1
        const pdafFocus = [7]
        for (let r = 7; r <= 10; ++r)
            for (let c = 18; c <= 23; ++c)
                pdafFocus[r * 41 + c] = 1
        return {
            af_1point: one,
            af_1point_aux: { autoFocusMode: U.AFM_1PointAux, info: one.info },
            af_face: { autoFocusMode: U.AFM_Face, info: { af_display_DispInfo: [1], af_display_DispNum: 1,
                af_faceinfo_face_detect_status: [2, 1, 1], af_faceinfo_face_detect_face_pos_pos_X: [420, 180, 760],
                af_faceinfo_face_detect_face_pos_pos_Y: [380, 420, 430],
                af_faceinfo_face_detect_frame_length_X: [140, 100, 90],
                af_faceinfo_face_detect_frame_length_Y: [190, 130, 120] } },
            af_tracking: { autoFocusMode: U.AFM_Tracking, info: { af_display_DispInfo: [1], af_display_DispNum: 1,
                af_tracking_tracking_pos_pos_X: 620, af_tracking_tracking_pos_pos_Y: 460,
                af_tracking_tracking_area_img_img_width: 150, af_tracking_tracking_area_img_img_height: 200 } },
            af_pinpoint_inset: { autoFocusMode: U.AFM_Pinpoint, mfa_mode: U.AsModCur_Zoom, assistType: 1,
                pinpAspectRatio: U.PINPAR_3_2, info: pin },
            af_225: { autoFocusMode: U.AFM_225Point, click: true, info: { af_display_DispInfo: [7],
                af_afmulti_pos_index: 112, af_afmulti_pos_size: 5 } },
            af_225_focus: { autoFocusMode: U.AFM_225Point, info: { af_display_DispInfo: focus,
                af_display_DispNum: 5, af_afmulti_pos_index: 112, af_afmulti_pos_size: 5 } },
            af_custom: { autoFocusMode: U.AFM_CustomC1, areaChecked: true, info: { af_display_DispInfo: [7],
                af_cmulti_table_cur_index: 112, af_afmulti_pos_size: 1, af_cmulti_table_data: cross } },
            af_zone_outline: { autoFocusMode: U.AFM_VertHori, afFramesMax: U.AFFMax_315, afPDAFEnable: true,
                info: { af_display_DispInfo: [7], af_af_frame_num_X: 21, af_af_frame_num_Y: 15,
                    af_cmulti_table_cur_index: 157, af_afmulti_pos_size: 1,
                    af_cmulti_table_data: cells(21, 9, 4, 11, 10) } },
            af_fullarea_pdaf: { autoFocusMode: U.AFM_FullArea, afFramesMax: U.AFFMax_315, afPDAFEnable: true,
                info: { af_pdaf_info: 1, af_pdaf_display_DispInfo: pdafFocus, af_pdaf_display_DispNum: 24,
                    af_af_frame_num_X: 21, af_af_frame_num_Y: 15, af_pdaf_frame_num_X: 41,
                    af_pdaf_frame_num_Y: 19, af_afmulti_pos_index: 157, af_afmulti_pos_size: 5 } },
            af_mf_drag: { focusMode: U.FM_MF, mfa_mode: U.AsModCur_Move, assistType: 0, info: { af_pinpoin_frame_pos_X: 500,
                af_pinpoin_frame_pos_Y: 500, af_pinpoin_frame_width: 60, af_pinpoin_frame_height: 60,
                af_pinpoin_frame_upper_leftX: 250, af_pinpoin_frame_upper_leftY: 250,
                af_pinpoin_frame_lower_rightX: 750, af_pinpoin_frame_lower_rightY: 750,
                af_pinpoin_frame_area_width: 200, af_pinpoin_frame_area_height: 200 } },
            af_mfz: { focusMode: U.FM_MF, mfa_mode: U.AsModCur_Zoom, assistType: 0, pinpAspectRatio: U.PINPAR_16_9,
                info: pin },
            af_pscope: { autoFocusMode: U.AFM_1Point, afPointScopeEnable: true, sFrame_info: true,
                mfa_mode: U.AsModCur_Zoom, assistType: 3, small: [500, 500, 360, 300, 560, 520, 120, 100],
                info: { af_display_DispInfo: [1], af_display_DispNum: 1, af_pinpoin_frame_pos_X: 500,
                    af_pinpoin_frame_pos_Y: 500, af_pinpoin_frame_width: 100, af_pinpoin_frame_height: 100 } },
            af_spot: { autoFocusMode: U.AFM_1Point, meteringMode: U.MM_Spot, info: one.info },
            af_color_red: { autoFocusMode: U.AFM_1Point, afFrameColor: U.AF_FrameColor_Red,
                info: { af_display_DispInfo: [0], af_onepoin_frame_pos_X: 450, af_onepoin_frame_pos_Y: 500,
                    af_onepoin_frame_width: 120, af_onepoin_frame_height: 120 } }
        }
    }
    function q(name, i) {
        const info = afScene ? afScene.info : {}
        const v = info[name]
        return Array.isArray(v) ? (v[i || 0] || 0) : (v || 0)
    }
    function sceneValue(name, fallback) {
        return afScene && afScene[name] !== undefined ? afScene[name] : fallback
    }

    property QtObject adapter: QtObject {
        property bool isMultiviewMode: scene.indexOf("multi") === 0 || scene === "paused"
        property int cameraStatus: scene === "streaming_mask" ? 7 : 0
        property int camConnectStatus: 0
        property int elapsedInMovieRec: 0
        property var videoSource: liveVideo
        property int lvShootingStatus: scene === "composite" ? 3 : 0
        property int nrRemainingTime: 0
        property int focusMode: scenes.sceneValue("focusMode", KT.Utilities.FM_AF_S)
        property int autoFocusMode: scenes.sceneValue("autoFocusMode", -1)
        property int afState: KT.Utilities.AfAeDispStatus_Hide
        property int afaeState: KT.Utilities.AfAeDispStatus_Hide
        property int afcStartPosState: 0
        property int meteringMode: scenes.sceneValue("meteringMode", KT.Utilities.MM_Pattern)
        property int mfa_mode: scenes.sceneValue("mfa_mode", KT.Utilities.AsModCur_Off)
        property int assistType: scenes.sceneValue("assistType", -1)
        property int afFrameColor: scenes.sceneValue("afFrameColor", KT.Utilities.AF_FrameColor_White)
        property int afFramesMax: scenes.sceneValue("afFramesMax", KT.Utilities.AFFMax_225)
        property bool afPDAFEnable: scenes.sceneValue("afPDAFEnable", false)
        property bool afPointScopeEnable: scenes.sceneValue("afPointScopeEnable", false)
        property bool lvMagEnable: false
        property bool sFrame_info: scenes.sceneValue("sFrame_info", false)
        property var small: scenes.sceneValue("small", [0, 0, 0, 0, 0, 0, 0, 0])
        property int sFrame_outer_posX: small[0]
        property int sFrame_outer_posY: small[1]
        property int sFrame_outer_sizeW: small[2]
        property int sFrame_outer_sizeH: small[3]
        property int sFrame_mag_posX: small[4]
        property int sFrame_mag_posY: small[5]
        property int sFrame_mag_sizeW: small[6]
        property int sFrame_mag_sizeH: small[7]
        property int recordingMode: KT.Utilities.RM_ProgramAE
        property int pinpAspectRatio: scenes.sceneValue("pinpAspectRatio", -1)
        property int mf_magnify: 50
        property int lvMag_magnify: 10
        property int afFrame_pos_X: -1
        property int afFrame_pos_Y: -1
        property int afFrame_pos_pin_X: 500
        property int afFrame_pos_pin_Y: 500
        property int mfFrame_pos_X: 500
        property int mfFrame_pos_Y: 500
        property int lvMag_pos_X: 500
        property int lvMag_pos_Y: 500
        function isExpMovieMode() { return false }
        function adp_KRV_func_api_Rec_Ctrl_AF_Area_Start(x, y) { return 1 }
        function adp_KRV_func_api_Rec_Ctrl_AF_Area_Move(x, y) { return 1 }
        function adp_KRV_func_api_Rec_Ctrl_AF_Area_End() { return 1 }
        function af_pdaf_cluster_x(base) { return Math.trunc(base * 15 / 720) }
        function af_pdaf_cluster_y(base) { return Math.trunc(base * 23 / 480) }
        function af_pdaf_frame_size_w(w, h) { return Math.trunc(w * 11 / 720) }
        function af_pdaf_frame_size_h(w, h) { return Math.trunc(h * 11 / 480) }
        function af_status_ulAFStatus(i) { return scenes.q("af_status_ulAFStatus", i) }
        function af_display_DispNum(i) { return scenes.q("af_display_DispNum", i) }
        function af_display_DispInfo(i) { return scenes.q("af_display_DispInfo", i) }
        function af_pdaf_display_DispNum(i) { return scenes.q("af_pdaf_display_DispNum", i) }
        function af_pdaf_display_DispInfo(i) { return scenes.q("af_pdaf_display_DispInfo", i) }
        function af_pdaf_info(i) { return scenes.q("af_pdaf_info", i) }
        function af_faceinfo_face_detect_status(i) { return scenes.q("af_faceinfo_face_detect_status", i) }
        function af_faceinfo_face_detect_face_pos_pos_X(i) { return scenes.q("af_faceinfo_face_detect_face_pos_pos_X", i) }
        function af_faceinfo_face_detect_face_pos_pos_Y(i) { return scenes.q("af_faceinfo_face_detect_face_pos_pos_Y", i) }
        function af_faceinfo_face_detect_frame_length_X(i) { return scenes.q("af_faceinfo_face_detect_frame_length_X", i) }
        function af_faceinfo_face_detect_frame_length_Y(i) { return scenes.q("af_faceinfo_face_detect_frame_length_Y", i) }
        function af_human_detect_info_status(i) { return scenes.q("af_human_detect_info_status", i) }
        function af_tracking_tracking_pos_pos_X(i) { return scenes.q("af_tracking_tracking_pos_pos_X", i) }
        function af_tracking_tracking_pos_pos_Y(i) { return scenes.q("af_tracking_tracking_pos_pos_Y", i) }
        function af_tracking_tracking_area_img_img_width(i) { return scenes.q("af_tracking_tracking_area_img_img_width", i) }
        function af_tracking_tracking_area_img_img_height(i) { return scenes.q("af_tracking_tracking_area_img_img_height", i) }
        function af_af_frame_num_X(i) { return scenes.q("af_af_frame_num_X", i) }
        function af_af_frame_num_Y(i) { return scenes.q("af_af_frame_num_Y", i) }
        function af_pdaf_frame_num_X(i) { return scenes.q("af_pdaf_frame_num_X", i) }
        function af_pdaf_frame_num_Y(i) { return scenes.q("af_pdaf_frame_num_Y", i) }
        function af_onepoin_frame_pos_X(i) { return scenes.q("af_onepoin_frame_pos_X", i) }
        function af_onepoin_frame_pos_Y(i) { return scenes.q("af_onepoin_frame_pos_Y", i) }
        function af_onepoin_frame_width(i) { return scenes.q("af_onepoin_frame_width", i) }
        function af_onepoin_frame_height(i) { return scenes.q("af_onepoin_frame_height", i) }
        function af_onepoin_frame_val(i) { return scenes.q("af_onepoin_frame_val", i) }
        function af_onepoin_frame_minimum(i) { return scenes.q("af_onepoin_frame_minimum", i) }
        function af_pinpoin_frame_pos_X(i) { return scenes.q("af_pinpoin_frame_pos_X", i) }
        function af_pinpoin_frame_pos_Y(i) { return scenes.q("af_pinpoin_frame_pos_Y", i) }
        function af_pinpoin_frame_width(i) { return scenes.q("af_pinpoin_frame_width", i) }
        function af_pinpoin_frame_height(i) { return scenes.q("af_pinpoin_frame_height", i) }
        function af_pinpoin_frame_cursorX(i) { return scenes.q("af_pinpoin_frame_cursorX", i) }
        function af_pinpoin_frame_cursorY(i) { return scenes.q("af_pinpoin_frame_cursorY", i) }
        function af_pinpoin_frame_upper_leftX(i) { return scenes.q("af_pinpoin_frame_upper_leftX", i) }
        function af_pinpoin_frame_upper_leftY(i) { return scenes.q("af_pinpoin_frame_upper_leftY", i) }
        function af_pinpoin_frame_lower_rightX(i) { return scenes.q("af_pinpoin_frame_lower_rightX", i) }
        function af_pinpoin_frame_lower_rightY(i) { return scenes.q("af_pinpoin_frame_lower_rightY", i) }
        function af_pinpoin_frame_centerX(i) { return scenes.q("af_pinpoin_frame_centerX", i) }
        function af_pinpoin_frame_centerY(i) { return scenes.q("af_pinpoin_frame_centerY", i) }
        function af_pinpoin_frame_area_width(i) { return scenes.q("af_pinpoin_frame_area_width", i) }
        function af_pinpoin_frame_area_height(i) { return scenes.q("af_pinpoin_frame_area_height", i) }
        function af_tracking_frame_pos_x(i) { return scenes.q("af_tracking_frame_pos_x", i) }
        function af_tracking_frame_pos_y(i) { return scenes.q("af_tracking_frame_pos_y", i) }
        function af_afmulti_pos_index(i) { return scenes.q("af_afmulti_pos_index", i) }
        function af_afmulti_pos_size(i) { return scenes.q("af_afmulti_pos_size", i) }
        function af_cmulti_table_cur_index(i) { return scenes.q("af_cmulti_table_cur_index", i) }
        function af_cmulti_table_data(i) { return scenes.q("af_cmulti_table_data", i) }
        function isSupportMultiView() { return true }
        function getLiveviewDevNum() { return 12 }
        function camera_list_get_camera_current_dev_index() { return 1 }
    }

    Component.onCompleted: {
        var c = Qt.createComponent("qrc:/qml/liveview/KTLiveViewWindow.qml")
        if (c.status !== Component.Ready) {
            console.log(c.errorString())
            return
        }
        var w = c.createObject(null, { adapter: adapter, lvInfo: videoImageInfo, settings: null })
        if (scene === "single") {
            w.lv_histogram_indicator_on_off = true
        } else if (scene === "tools") {
            w.lv_grid_indicator_on_off = true
            w.lv_gline_indicator_on_off = true
            w.lv_level_indicator_on_off = true
        } else if (scene === "composite") {
            w.compositeOverlay.shutterText = "1/60"
            w.compositeOverlay.remaining = 12
            w.compositeOverlay.shots = 7
            w.compositeOverlay.elapsed = 65
        }
        w.visible = true
        window = w
        if (afScene) {
            if (afScene.areaChecked)
                w.controlPanel.setAfAreaButtonCheck(true)
            w.cameraValueGetComplete()
            // A click on the grid's centre cell: the selection shows for five seconds.
            if (afScene.click) {
                const frame = findAf(w.contentItem)
                frame.gridClicked(frame.geo.cw * 7.5, frame.geo.ch * 7.5)
                w.af_frame_info_Changed()
            }
        }
        if (scene === "grid_popup" || scene === "guideline_popup" || scene === "overlay_photo")
            popupTimer.start()
    }
    function findAf(item) {
        if (item.objectName === "afframe")
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findAf(item.children[i])
            if (found)
                return found
        }
        return null
    }

    // The popups once the picture is painted.
    property Timer popupTimer: Timer {
        interval: 1200
        onTriggered: {
            var w = scenes.window
            if (scene === "grid_popup") {
                w.lv_grid_indicator_on_off = true
                w.gridPopup.choose("custom")
                w.lvGDraw_horizontal_Num = 4
                w.lvGDraw_Vertical_Num = 3
                w.lvGDraw_color = "#ffbf1f"
                w.showPopup(w.gridPopup, 120)
            } else if (scene === "guideline_popup") {
                w.lv_gline_indicator_on_off = true
                w.lvGuideLine_horizontal1_pos = 33
                w.lvGuideLine_Vertical2_pos = 60
                w.showPopup(w.guideLinePopup, 120)
            } else if (scene === "overlay_photo") {
                w.lvOverSelectedFile = overlayFile
                w.controlPanel.overlayButton.checked = true
                w.overlaySwitched(true)
                w.overlayPhotoPopup.openFile()
                w.overlayPhotoPopup.sliderScaling.value = 60
                w.overlayPhotoPopup.setScaling(60)
                w.overlayPhotoPopup.setPosUnits("x", 180)
                w.overlayPhotoPopup.setRotationSlider(15)
                w.overlayPhotoPopup.setOpacity(0.6)
            }
        }
    }
}
