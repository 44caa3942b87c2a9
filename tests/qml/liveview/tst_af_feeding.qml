import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/liveview/KTAFFrameLogic.js" as L
import "qrc:/qml/liveview/KTAFFeeding.js" as Feed

// The window's feeding of the AF overlay: a fake adapter with settable records, a fake overlay
// and panel that record the calls; rows of (settings, AF information, buttons) -> (mode, calls).
TestCase {
    name: "AFFeeding"

    function adapter(settings, info) {
        const a = {
            focusMode: KT.Utilities.FM_AF_S, autoFocusMode: KT.Utilities.AFM_1Point, afState: KT.Utilities.AfAeDispStatus_Hide,
            afaeState: KT.Utilities.AfAeDispStatus_Hide, afcStartPosState: KT.Utilities.AfcStartPosStatus_OFF,
            meteringMode: KT.Utilities.MM_Pattern, mfa_mode: KT.Utilities.AsModCur_Off, assistType: KT.Utilities.AFFrameAssistType_MFA,
            lvMagEnable: false, recordingMode: KT.Utilities.RM_ProgramAE, sFrame_info: false,
            afPointScopeEnable: false, afPDAFEnable: false, driveMode: KT.Utilities.DM_Single,
            info: {
                af_status_ulAFStatus: KT.Utilities.AfInfoStatus_OK, af_display_DispInfo: [0],
                af_display_DispNum: 0, af_faceinfo_face_detect_status: [0],
                af_human_detect_info_status: [0], af_onepoin_frame_val: 0,
                af_onepoin_frame_pos_X: 300, af_onepoin_frame_pos_Y: 400,
                af_onepoin_frame_width: 80, af_onepoin_frame_height: 90, af_afmulti_pos_index: 112,
                af_afmulti_pos_size: 3
            },
            isExpMovieMode: function () { return false }
        }
        for (const k in settings)
            a[k] = settings[k]
        for (const k in info)
            a.info[k] = info[k]
        const queries = ["af_status_ulAFStatus", "af_display_DispInfo", "af_display_DispNum",
            "af_pdaf_display_DispInfo", "af_pdaf_display_DispNum", "af_pdaf_info",
            "af_faceinfo_face_detect_status", "af_faceinfo_face_detect_face_pos_pos_X",
            "af_faceinfo_face_detect_face_pos_pos_Y", "af_faceinfo_face_detect_frame_length_X",
            "af_faceinfo_face_detect_frame_length_Y", "af_human_detect_info_status",
            "af_onepoin_frame_val", "af_onepoin_frame_minimum", "af_onepoin_frame_pos_X",
            "af_onepoin_frame_pos_Y", "af_onepoin_frame_width", "af_onepoin_frame_height",
            "af_afmulti_pos_index", "af_afmulti_pos_size", "af_cmulti_table_cur_index",
            "af_pinpoin_frame_pos_X", "af_pinpoin_frame_pos_Y", "af_pinpoin_frame_width",
            "af_pinpoin_frame_height", "af_pinpoin_frame_cursorX", "af_pinpoin_frame_cursorY",
            "af_pinpoin_frame_centerX", "af_pinpoin_frame_centerY", "af_pinpoin_frame_area_width",
            "af_pinpoin_frame_area_height", "af_tracking_tracking_pos_pos_X",
            "af_tracking_tracking_pos_pos_Y", "af_tracking_tracking_area_img_img_width",
            "af_tracking_tracking_area_img_img_height", "af_tracking_frame_pos_x",
            "af_tracking_frame_pos_y", "af_af_frame_num_X", "af_af_frame_num_Y",
            "af_pdaf_frame_num_X", "af_pdaf_frame_num_Y", "af_pinpoin_frame_upper_leftX",
            "af_pinpoin_frame_upper_leftY", "af_pinpoin_frame_lower_rightX",
            "af_pinpoin_frame_lower_rightY"]
        for (const qn of queries) {
            const name = qn
            a[name] = function (i) {
                const v = a.info[name]
                return Array.isArray(v) ? (v[i || 0] || 0) : (v || 0)
            }
        }
        return a
    }

    // The overlay's operations, each recorded; changeMode sets the mode.
    function overlay(mode) {
        const o = { mode: L.M["afmode_" + mode], mode_pscope_bk: 0, mfzoom_mode: -1,
                    center_keep: false, zone_outer_flg: false, calls: [] }
        const ops = ["dispValue225", "dispValue225Focus", "dispValueCustom", "pdafInfoSetting",
            "frame315FrameNumSetting", "pdafFrameNumSetting", "pdafTableTypeSetting",
            "pdaf_frames_update", "changeValuePoint225", "changeValueCustom", "changeValueFaceDetect",
            "changeValueChaseDetect", "changeValuePinpoint", "changeValueMfz",
            "changeValuePointScopeCenter", "changeValueSmallFrame", "mfAssistModeSetting",
            "mfAssistZoomSetting", "mfAssistDragFrameSetting", "setMeteringSpot", "initFrame",
            "changeValuePointOneCenter", "changeValuePointOneAuxCenter"]
        for (const op of ops) {
            const name = op
            o[name] = function () { o.calls.push({ name: name, args: Array.prototype.slice.call(arguments) }) }
        }
        o.changeMode = function (m) {
            o.calls.push({ name: "changeMode", args: [L.modeNames[m]] })
            o.mode = m
        }
        return o
    }
    // The panel's setters that the feeding drives, each recorded.
    function panel(checked) {
        const p = { afAreaChecked: checked === true, mfZoomChecked: false, calls: [] }
        for (const op of ["setAfAreaButtonCheck", "setAfAreaButtonEnable", "setOneShotAFButtonEnable",
                          "setOneShotAFButtonCheck", "setMFText", "setMFZoom", "setMFScale"]) {
            const name = op
            p[name] = function () { p.calls.push({ name: name, args: Array.prototype.slice.call(arguments) }) }
        }
        return p
    }
    // The window's AF-off button.
    function window(lock) {
        return { afaeStartFlg: lock === true, afAreaOldStatus: false, afOff: [],
                 afOffButtonShow: function (shown) { this.afOff.push(shown) } }
    }
    function calls(o, name) { return o.calls.filter(function (c) { return c.name === name }) }

    function test_mode_choice_data() {
        return [
            { tag: "225, start position, OK", afm: "AFM_225Point", s: "AfInfoStatus_OK", checked: false, mode: "point225" },
            { tag: "225, start position, OK, AF Area", afm: "AFM_225Point", s: "AfInfoStatus_OK", checked: true, mode: "point225f" },
            { tag: "225, start position, in progress", afm: "AFM_225Point", s: "AfInfoStatus_InProgress", checked: false, mode: "point225s" },
            { tag: "225, start position, in progress, AF Area", afm: "AFM_225Point", s: "AfInfoStatus_InProgress", checked: true, mode: "point225sf" },
            { tag: "face", afm: "AFM_Face", s: "AfInfoStatus_OK", checked: false, mode: "face" },
            { tag: "tracking", afm: "AFM_Tracking", s: "AfInfoStatus_OK", checked: false, mode: "chase" },
            { tag: "custom C1 with AF Area", afm: "AFM_CustomC1", s: "AfInfoStatus_OK", checked: true, mode: "customf" },
            { tag: "full area", afm: "AFM_FullArea", s: "AfInfoStatus_OK", checked: false, mode: "fullarea" },
            { tag: "unknown", afm: "AFM_Unknown", s: "AfInfoStatus_OK", checked: false, mode: "init" },
        ]
    }
    function test_mode_choice(data) {
        const a = adapter({ autoFocusMode: KT.Utilities[data.afm], afcStartPosState: KT.Utilities.AfcStartPosStatus_ON },
                          { af_status_ulAFStatus: KT.Utilities[data.s] })
        const o = overlay("init")
        Feed.autoFocusModeSetting(a, o, panel(data.checked), { afaeStartFlg: false, afAreaOldStatus: false })
        compare(L.modeNames[o.mode], data.mode)
    }

    function test_mf_and_one_point() {
        const a = adapter({ focusMode: KT.Utilities.FM_MF }, {})
        const o = overlay("pointone")
        Feed.autoFocusModeSetting(a, o, panel(false), {})
        compare(L.modeNames[o.mode], "mf")
        // 1-point: the mode, then the one-point rule at once.
        a.focusMode = KT.Utilities.FM_AF_S
        o.calls = []
        Feed.autoFocusModeSetting(a, o, panel(false), {})
        compare(L.modeNames[o.mode], "pointone")
        const one = calls(o, "changeValuePointOneCenter")
        compare(one.length, 1)
        compare(one[0].args, [L.afcv_1p.default, 300, 400, 80, 90, false])
    }

    function test_face_large_white() {
        const a = adapter({ autoFocusMode: KT.Utilities.AFM_Face },
                          { af_display_DispInfo: [KT.Utilities.AfInfoDispFrame_White], af_faceinfo_face_detect_status: [2] })
        const o = overlay("face_af")
        Feed.af_frame_info_Changed(a, o, panel(false), { afaeStartFlg: false })
        compare(L.modeNames[o.mode], "face")
        const one = calls(o, "changeValuePointOneCenter")
        compare(one[0].args[0], L.afcv_1p.white)
        // The faces are cleared and the grid gets its clearing code.
        compare(calls(o, "changeValueFaceDetect").length, 15)
        compare(calls(o, "changeValuePoint225")[0].args[0], 0)
    }

    function test_pinpoint_pip_large_green() {
        const a = adapter({ mfa_mode: KT.Utilities.AsModCur_Pinp },
                          { af_display_DispInfo: [KT.Utilities.AfInfoDispFrame_Green_Big], af_pinpoin_frame_cursorX: 400,
                            af_pinpoin_frame_cursorY: 450, af_pinpoin_frame_centerX: 250,
                            af_pinpoin_frame_centerY: 260 })
        const o = overlay("pinpointp")
        Feed.af_frame_info_Changed(a, o, panel(false), {})
        const p = calls(o, "changeValuePinpoint")
        compare(p[0].args, [3, 400, 450, 277, 277, 250, 260])
        // The pinpoint branch then runs the MF-assist state: picture in picture.
        compare(calls(o, "mfAssistModeSetting")[0].args, [1])
    }

    function test_tracking_spot_keeps_centre() {
        const a = adapter({ meteringMode: KT.Utilities.MM_Spot }, { af_tracking_tracking_pos_pos_X: 100,
                                                         af_tracking_tracking_pos_pos_Y: 200 })
        const o = overlay("chase")
        Feed.af_frame_info_Changed(a, o, panel(false), {})
        verify(o.center_keep)
        // Tracking at (100, 200), neither green nor red: yellow.
        compare(calls(o, "changeValueChaseDetect")[0].args[0], 4)
        // The metering setting keeps it in the tracking modes, not in 1-point.
        Feed.meteringModeSetting(a, o)
        verify(o.center_keep)
        const p = overlay("pointone")
        Feed.meteringModeSetting(a, p)
        verify(!p.center_keep)
        compare(calls(p, "setMeteringSpot")[0].args, [true])
    }

    function test_mfa_off_lvmag_reruns_mode_choice() {
        const a = adapter({ mfa_mode: KT.Utilities.AsModCur_Off, assistType: KT.Utilities.AFFrameAssistType_LVMAG,
                            autoFocusMode: KT.Utilities.AFM_Tracking }, {})
        const o = overlay("lvmag_z")
        Feed.mfa_modeSetting(a, o, panel(false), {})
        compare(calls(o, "mfAssistModeSetting").length, 0)
        compare(L.modeNames[o.mode], "chase")
        const b = adapter({ mfa_mode: KT.Utilities.AsModCur_Off }, {})
        const p = overlay("mfz")
        Feed.mfa_modeSetting(b, p, panel(false), {})
        compare(calls(p, "mfAssistModeSetting")[0].args, [-1])
    }

    function test_small_frame_goes_away() {
        const a = adapter({ sFrame_info: false }, {})
        const o = overlay("pscope_z")
        o.mode_pscope_bk = L.M.afmode_pointone
        Feed.af_frame_sframe_Changed(a, o, panel(false), {})
        compare(calls(o, "changeValueSmallFrame")[0].args[0], 0)
        compare(L.modeNames[o.mode], "pointone")
        compare(o.mode_pscope_bk, L.M.afmode_init)
        // Redrawn at once by the dispatch.
        compare(calls(o, "changeValuePointOneCenter").length, 1)
    }

    function test_225_rule_data() {
        return [
            { tag: "in progress", s: "AfInfoStatus_InProgress", f: 0, code: 2 },
            { tag: "starlight", s: "AfInfoStatus_StrRight", f: 0, code: 0 },
            { tag: "large green", s: "AfInfoStatus_OK", f: 3, code: 3 },
            { tag: "white", s: "AfInfoStatus_OK", f: 6, code: 5 },
            { tag: "green", s: "AfInfoStatus_OK", f: 1, code: 7 },
        ]
    }
    function test_225_rule(data) {
        const a = adapter({ autoFocusMode: KT.Utilities.AFM_225Point },
                          { af_status_ulAFStatus: KT.Utilities[data.s], af_display_DispInfo: [data.f] })
        const o = overlay("point225")
        Feed.af_frame_info_Changed(a, o, panel(false), {})
        const c = calls(o, "changeValuePoint225")
        compare(c[c.length - 1].args, [data.code, 300, 400, 80, 90, 112, 3, 0])
        compare(calls(o, "pdafInfoSetting").length, 1)
    }

    // Faces the camera finds are drawn instead of the area only while its automatic recognition
    // is on; off or unknown (-1), the area's own rule holds.
    function test_225_faces_by_automatic_recognition_data() {
        return [
            { tag: "on", reco: KT.Utilities.AutoReco_ON, faces: true },
            { tag: "off", reco: KT.Utilities.AutoReco_OFF, faces: false },
            { tag: "unknown", reco: KT.Utilities.AutoReco_Unknown, faces: false }
        ]
    }
    function test_225_faces_by_automatic_recognition(data) {
        const a = adapter({ autoFocusMode: KT.Utilities.AFM_225Point, automaticRecoEnable: true,
                            automaticReco: data.reco, autoRecognizeGeneralEnable: true,
                            autoRecognizeGeneral: KT.Utilities.AR_GENERAL_HUMAN },
                          { af_faceinfo_face_detect_status: [2], af_display_DispInfo: [1] })
        const o = overlay("point225")
        Feed.af_frame_info_Changed(a, o, panel(false), {})
        compare(calls(o, "changeValueFaceDetect").length, data.faces ? 15 : 0, "faces drawn")
        const area = calls(o, "changeValuePoint225")
        compare(area.length, data.faces ? 0 : 1, "the area's own rule")
    }

    function test_invalid_area_clears_first() {
        const a = adapter({}, { af_afmulti_pos_index: KT.Utilities.AFFrameMultiAfPos_Invalid, af_display_DispInfo: [1] })
        const o = overlay("point225")
        Feed.af_frame_info_Changed(a, o, panel(false), {})
        const c = calls(o, "changeValuePoint225")
        compare(c.length, 2)
        compare(c[0].args[0], 0)
        compare(c[1].args[0], 7)
    }

    function test_af_state() {
        const a = adapter({ afState: KT.Utilities.AfAeDispStatus_Show }, {})
        const o = overlay("point225")
        const w = window(false)
        Feed.afStateSetting(a, o, panel(false), w)
        compare(L.modeNames[o.mode], "point225_af")
        a.afState = KT.Utilities.AfAeDispStatus_Hide
        Feed.afStateSetting(a, o, panel(false), w)
        compare(L.modeNames[o.mode], "point225")
        compare(w.afOff, [true, false], "the AF-off button follows the AF state")
        compare(calls(o, "dispValue225").length, 2)
    }

    function test_lock_square_modes() {
        const a = adapter({}, {})
        const o = overlay("point225s")
        const w = { afaeStartFlg: false }
        Feed.afaeStart(a, o, panel(false), w)
        verify(w.afaeStartFlg)
        compare(L.modeNames[o.mode], "point225s_af")
        compare(calls(o, "dispValue225Focus").length, 1)
    }
}
