import QtQuick
import KT 1.0 as KT
import "KTAFFrameLogic.js" as L
import "../KTSubFunction.js" as Sub

// The AF frame overlay, laid exactly over the painted live picture: the camera's focus
// information (one-point, auxiliary, face, tracking and pinpoint frames, the AF grid, the PDAF
// frames, the zone outline, the small frame of point scope, the drag mask and the pinpoint
// inset) in the overlay mode the window's feeding chooses, and the clicks and drags on the
// picture turned into AF-area, tracking, pinpoint, MF-assist and magnifier commands. Positions
// exchanged with the adapter are per-mille of the overlay. Every piece is created once; an
// AF-information change only restyles, shows or hides.
Item {
    id: root

    property var adapter: typeof deviceAdapter !== "undefined" ? deviceAdapter : null
    // The desktop services (the movie pixels' aspect ratio).
    property var utils: typeof utilities !== "undefined" ? utilities : null
    // An AF/AE lock runs (the window's afaeStartFlg).
    property bool afaeStartFlg: false
    // The selection highlight's time; tests shorten it.
    property int selectionInterval: 5000

    readonly property int afmode_init: 0
    readonly property int afmode_pointone: 1
    readonly property int afmode_point225: 2
    readonly property int afmode_point225s: 3
    readonly property int afmode_point225_af: 4
    readonly property int afmode_point225s_af: 5
    readonly property int afmode_point225f: 6
    readonly property int afmode_point225sf: 7
    readonly property int afmode_point225f_af: 8
    readonly property int afmode_point225sf_af: 9
    readonly property int afmode_face: 10
    readonly property int afmode_face_eye: 11
    readonly property int afmode_face_af: 12
    readonly property int afmode_face_225: 13
    readonly property int afmode_face_225_af: 14
    readonly property int afmode_face_225f: 15
    readonly property int afmode_face_225f_af: 16
    readonly property int afmode_chase: 17
    readonly property int afmode_chase_af: 18
    readonly property int afmode_pinpoint: 19
    readonly property int afmode_pinpointf: 20
    readonly property int afmode_pinpointz: 21
    readonly property int afmode_pinpointp: 22
    readonly property int afmode_custom: 23
    readonly property int afmode_customs: 24
    readonly property int afmode_custom_af: 25
    readonly property int afmode_customs_af: 26
    readonly property int afmode_customf: 27
    readonly property int afmode_customsf: 28
    readonly property int afmode_customf_af: 29
    readonly property int afmode_customsf_af: 30
    readonly property int afmode_mf: 31
    readonly property int afmode_mff: 32
    readonly property int afmode_mfz: 33
    readonly property int afmode_mfp: 34
    readonly property int afmode_pscope: 35
    readonly property int afmode_pscope_z: 36
    readonly property int afmode_pscope_p: 37
    readonly property int afmode_pointone_aux: 38
    readonly property int afmode_focusselect: 39
    readonly property int afmode_customo: 40
    readonly property int afmode_customo_af: 41
    readonly property int afmode_customof: 42
    readonly property int afmode_customof_af: 43
    readonly property int afmode_fullarea: 44
    readonly property int afmode_fullarea_af: 45
    readonly property int afmode_fullareaf: 46
    readonly property int afmode_fullareaf_af: 47
    readonly property int afmode_lvmag_z: 48
    readonly property int afmode_lvmag_p: 49
    readonly property int afmode_num: 50

    readonly property int mfzoom_mode_unknown: -1
    readonly property int mfzoom_mode_normal: 0
    readonly property int mfzoom_mode_pinp: 1
    readonly property int mfzoom_mode_move: 2

    readonly property int sensorType_Full: 0
    readonly property int sensorType_MFTS: 1
    readonly property int lensType_UNKNOWN: -1
    readonly property int lensType_FF: 0
    readonly property int lensType_APS_C: 1
    readonly property int lensType_MFTS: 2
    readonly property int pdaf_tableType_full: 0
    readonly property int pdaf_tableType_exM: 1
    readonly property int pdaf_tableType_exS: 2

    property int mode: afmode_init
    property int mode_pscope_bk: afmode_init
    property bool center_keep: false
    property int center_x: 200
    property int center_y: 200
    property int center_width: 80
    property int center_height: 80
    property int chase_detect_x: 300
    property int chase_detect_y: 300
    property int chase_detect_width: 80
    property int chase_detect_height: 80
    property int mf_x0: -1
    property int mf_y0: -1
    property int mf_X0: -1
    property int mf_Y0: -1
    property bool pinpoint_drag_flg: false
    property int mfzoom_mode: mfzoom_mode_unknown

    // Grid state.
    property int f225_pos_x: 5
    property int f225_pos_y: 5
    property int f225_length: 5
    property int f225_length_old: 5
    property bool dispPDAF: false
    property int sensorType: sensorType_MFTS
    property int lensType: lensType_FF
    property int pdaf_tableType: pdaf_tableType_full
    property var custom_frame: []
    property var focus_frame: []
    property var focus_pdaf: []
    readonly property bool zone_outer_flg: av("afFramesMax", -1) === KT.Utilities.AFFMax_315

    readonly property int aspectIndex: L.getImgAspectRatio(width, height)
    readonly property int afdisp_x_max: dispPDAF ? 41 : zone_outer_flg ? 21 : 15
    readonly property int afdisp_y_max: dispPDAF ? 19 : 15
    readonly property int cmulti_x_max: zone_outer_flg ? 21 : 15
    readonly property int cmulti_y_max: 15
    property var pdafParams: L.pdafParams(pdaf_tableType_full, lensType_FF, 0, null)
    readonly property var gridParams: L.gridParams(dispPDAF, zone_outer_flg, sensorType, aspectIndex,
                                                   pdafParams)
    readonly property var geo: L.gridGeometry(width > 0 ? width : 1, height > 0 ? height : 1, gridParams)
    readonly property var zoneGeo: L.gridGeometry(width > 0 ? width : 1, height > 0 ? height : 1,
                                                  L.gridParams(false, true, sensorType, aspectIndex, null))
    property var pdafLayout: ({ sw: 0, sh: 0, dx: 0, dy: 0 })

    // The mode table, rewritten in place by the metering.
    property var modeTable: L.makeModeTable()
    // The cross's colour: "blue", "blue_s" (with end squares), "white", "green" or "red".
    property string crossStyle: "white"

    // Colours.
    readonly property color afColor: Sub.afFrameColorOf(av("afFrameColor", 0))
    readonly property color greenColor: Sub.afFrameColorPalette.green
    readonly property color redColor: Sub.afFrameColorPalette.red
    readonly property color yellowColor: Sub.afFrameColorPalette.yellow
    readonly property color lightBlueColor: Sub.afFrameColorPalette.lightBlue

    // The per-face values kept between updates.
    property var faces: []
    property int afInfoDepth: 0
    property real insetShareW: 0.25
    property real insetShareH: 0.25 / 0.75

    signal dispAfOff()
    // The window's AF-information handler should run once (the grid became visible with the cross).
    signal afInfoRequest()

    // --- adapter access -----------------------------------------------------------------------
    function av(name, fallback) {
        const v = adapter ? adapter[name] : undefined
        return v === undefined || v === null ? fallback : v
    }
    // A query of the adapter (an overlay without one, as built alone, reads 0); a name the
    // adapter lacks is a fault of this document and fails.
    function q(name) {
        if (!adapter)
            return 0
        const v = adapter[name].apply(adapter, Array.prototype.slice.call(arguments, 1))
        return v === undefined ? 0 : v
    }
    function setA(name, value) {
        if (adapter)
            adapter[name] = value
    }
    // A command of the prefix adp_KRV_func_api_Rec_Ctrl_; its Ternary (undefined without one).
    function cmd(name) {
        const full = "adp_KRV_func_api_Rec_Ctrl_" + name
        if (!adapter)
            return undefined
        return adapter[full].apply(adapter, Array.prototype.slice.call(arguments, 1))
    }
    function ok(r) { return r === 1 }
    // Start, move and end, all three always sent; success when all three succeeded.
    function areaSequence(x, y) {
        const a = cmd("AF_Area_Start", x, y)
        const b = cmd("AF_Area_Move", x, y)
        const c = cmd("AF_Area_End")
        return ok(a) && ok(b) && ok(c)
    }
    function isMode(names) { return L.inModes(mode, names) }
    function lockZoom() { return afaeStartFlg && mfzoom_mode !== mfzoom_mode_unknown }
    function pointScopeOwns() { return av("afPointScopeEnable", false) === true && av("sFrame_info", false) === true }
    function powerSavingBlocks() {
        return av("camSupportPowerSaving", false) === true
            && av("pwTetherConnectMode", -1) === KT.Utilities.PwTether_OFF
    }

    // --- modes --------------------------------------------------------------------------------
    function changeMode(arg) {
        if (arg === afmode_mf && overlayMouse.pressed)
            cmd("MF_Assist_END_REQ")
        if (arg === afmode_mf || arg === afmode_mfp || arg === afmode_mfz) {
            mode_pscope_bk = afmode_init
            mode = arg
        } else if (pointScopeOwns() && arg !== afmode_pscope && arg !== afmode_pscope_p
                   && arg !== afmode_pscope_z) {
            mode_pscope_bk = arg
        } else {
            mode = arg
        }
        dispAfOff()
        dispFrame()
    }

    function dispFrame() {
        const r = modeTable[mode]
        // Centre cross.
        const kind = L.crossKind(r)
        if (kind === "none") {
            center_plus.visible = false
        } else {
            if (kind !== "white" || crossStyle !== "green")
                crossStyle = kind
            center_plus.visible = true
        }
        // One-point and auxiliary frames.
        center_rect.visible = (r.frame_one || r.frame_one_aux) && center_width * center_height !== 0
        center_aux_rect.visible = r.frame_one_aux
        // Faces.
        if (r.frame_face) {
            for (let i = 0; i < 15; ++i)
                faceFrame(i).sq_mode = L.SQ.normal_white
            showFaces()
        } else {
            hideFaces()
        }
        if (lockZoom())
            hideFaces()
        if (av("autoRecognizeGeneralEnable", false) === true
                || (av("recordingMode", -1) === KT.Utilities.RM_IntelligentAuto
                    && av("mfa_mode", -1) === KT.Utilities.AsModCur_Off)) {
            for (let j = 0; j < 15; ++j)
                faceFrame(j).sq_mode = L.SQ.init
            showFaces()
        }
        // Tracking frame.
        if (r.frame_chase) {
            if (chase_detect_rect.sq_mode === L.SQ.chase_yellow)
                chase_detect_rect.sq_mode = L.SQ.chase_white
            chase_detect_rect.visible = true
        } else if (r.frame_chase_af) {
            if (chase_detect_rect.sq_mode !== L.SQ.chase_green)
                chase_detect_rect.sq_mode = L.SQ.chase_yellow
            chase_detect_rect.visible = true
        } else {
            chase_detect_rect.visible = false
        }
        if (lockZoom())
            chase_detect_rect.visible = false
        // Pinpoint inset.
        const inset = r.frame_pinpoint && !lockZoom()
        if (inset && !pinpointZoom.visible)
            initFrame()
        pinpointZoom.visible = inset
        // Grid, PDAF frames and zone outline.
        gridDisp(r)
        small_frame.visible = r.frame_small
        frame_drag.visible = r.frame_drag
        if (center_plus.visible && zone_outer.visible) {
            zone_center_disp()
        } else if (center_plus.visible && afframe225.visible && afInfoDepth < 2) {
            // The handler may change the mode, which draws again; the depth bounds the loop.
            afInfoDepth += 1
            afInfoRequest()
            afInfoDepth -= 1
        }
    }

    function setMeteringSpot(spot) {
        L.setMeteringSpot(modeTable, spot)
        dispFrame()
    }

    // --- one-point frame ----------------------------------------------------------------------
    function pointOne(t, x, y, w, h, mini, aux) {
        const st = L.pointOneStyle(t, mode)
        if (!st.show) {
            center_rect.visible = false
            if (aux)
                center_aux_rect.visible = false
        } else {
            center_rect.sq_mode = L.pointStyle(st.colour, mini)
            center_aux_rect.sq_mode = L.pointStyle(st.colour, false)
        }
        if (st.big) {
            x = 500; y = 500; w = 600; h = 600
        }
        center_x = x
        center_y = y
        center_width = w
        center_height = h
        if (st.show && !lockZoom()) {
            center_rect.visible = w * h !== 0
            if (aux)
                center_aux_rect.visible = true
        }
    }
    function changeValuePointOneCenter(t, x, y, w, h, mini) { pointOne(t, x, y, w, h, mini, false) }
    function changeValuePointOneAuxCenter(t, x, y, w, h, mini) { pointOne(t, x, y, w, h, mini, true) }

    // --- faces --------------------------------------------------------------------------------
    function changeValueFaceDetect(index, status, s, f, v, x, y, w, h) {
        if (index < 0 || index >= 15)
            return
        const item = faceFrame(index)
        const style = L.faceStyle(status, s, f, v, mode)
        if (status === 1 || status === 2) {
            item.fs = status
            item.fx = x
            item.fy = y
            item.fw = w
            item.fh = h
            if (style < 0) {
                item.visible = false
            } else {
                item.sq_mode = style
                item.visible = true
            }
        } else {
            item.fs = status
            item.fx = x
            item.fy = y
            item.fw = 0
            item.fh = 0
            item.visible = false
        }
    }
    function showFaces() {
        face_box.visible = true
        for (let i = 0; i < 15; ++i) {
            const item = faceFrame(i)
            item.visible = item.fs !== 0 && item.fw * item.fh !== 0
        }
    }
    function hideFaces() {
        face_box.visible = false
        for (let i = 0; i < 15; ++i) {
            const item = faceFrame(i)
            item.visible = false
            item.sq_mode = L.SQ.init
            item.fw = 0
            item.fh = 0
        }
    }

    // --- tracking, pinpoint, MF zoom, point scope, small frame --------------------------------
    function changeValueChaseDetect(t, x, y, w, h) {
        if (lockZoom()) {
            chase_detect_rect.visible = false
            return
        }
        if (t === 1 || t === 4 || t === 2 || t === 3) {
            chase_detect_rect.sq_mode = t === 2 ? L.SQ.chase_green : t === 3 ? L.SQ.chase_red
                                                                   : L.SQ.chase_yellow
            chase_detect_x = x; chase_detect_y = y; chase_detect_width = w; chase_detect_height = h
            center_x = x; center_y = y
            chase_detect_rect.visible = true
        } else if (t === 5) {
            const size = L.chaseOtherSize(width, height)
            chase_detect_rect.sq_mode = L.SQ.chase_white
            chase_detect_x = x; chase_detect_y = y
            chase_detect_width = size.w; chase_detect_height = size.h
            center_x = x; center_y = y
            chase_detect_rect.visible = !afaeStartFlg
        } else {
            chase_detect_rect.visible = false
        }
    }

    function crossFromMode() {
        const r = modeTable[mode]
        crossStyle = r.center_blue ? "blue" : r.center_blue_s ? "blue_s" : "white"
    }
    function changeValuePinpoint(t, x, y, w, h, p1, p2) {
        if (mode === afmode_pinpointp) {
            const m = L.pipMap(x, y, w, h, p1, p2)
            center_x = m.x
            center_y = m.y
        } else {
            center_x = x
            center_y = y
        }
        center_width = w
        center_height = h
        switch (t) {
        case 0:
            center_rect.visible = false
            center_plus.visible = false
            break
        case 2: case 3: case 4: case 5: {
            const colour = t <= 3 ? "green" : "red"
            center_rect.sq_mode = L.pointStyle(colour, false)
            center_aux_rect.sq_mode = L.pointStyle(colour, false)
            center_rect.visible = true
            center_plus.visible = false
            break
        }
        case 6: case 7:
            center_rect.sq_mode = L.SQ.normal_green
            center_rect.visible = true
            crossStyle = "green"
            center_plus.visible = !afaeStartFlg
            break
        case 8: case 9:
            center_rect.visible = false
            crossStyle = t === 8 ? "green" : "red"
            center_plus.visible = true
            break
        default:
            center_rect.visible = false
            crossFromMode()
            center_plus.visible = true
        }
    }
    function changeValueMfz(x, y, w, h) {
        center_x = x
        center_y = y
    }
    function changeValuePointScopeCenter(t, x, y, w, h) {
        if (t === 0) {
            center_rect.visible = false
            return
        }
        const colour = (t === 2 || t === 6) ? "green" : (t === 3 || t === 7) ? "red" : "white"
        center_rect.sq_mode = L.pointStyle(colour, false)
        center_aux_rect.sq_mode = L.pointStyle(colour, false)
        center_x = x; center_y = y; center_width = w; center_height = h
        center_rect.visible = w * h !== 0
    }
    function changeValueSmallFrame(v, ox, oy, ow, oh, mx, my, mw, mh) {
        small_frame.outer = [ox, oy, ow, oh]
        small_frame.magnified = [mx, my, mw, mh]
        if (v === 1) {
            small_frame.sm_mode = small_frame.afmode_sm_both
            small_frame.place()
            changeMode(afmode_pscope_z)
        } else if (v === 2) {
            small_frame.sm_mode = small_frame.afmode_sm_init
            small_frame.place()
            changeMode(afmode_pscope_p)
        } else {
            small_frame.sm_mode = small_frame.afmode_sm_init
            small_frame.place()
        }
    }

    // --- MF assist ----------------------------------------------------------------------------
    function mfAssistModeSetting(arg) {
        const U = KT.Utilities
        mfzoom_mode = arg
        const mfa = av("mfa_mode", -1)
        const lvmag = av("lvMagEnable", false) === true && q("isExpMovieMode") === true
                      && av("assistType", -1) === U.AFFrameAssistType_LVMAG
        if (lvmag && mfa === U.AsModCur_Zoom) {
            if (mode !== afmode_lvmag_z) {
                mf_X0 = -1
                mf_Y0 = -1
            }
            changeMode(afmode_lvmag_z)
        } else if (lvmag && mfa === U.AsModCur_Pinp) {
            changeMode(afmode_lvmag_p)
        } else if (arg === mfzoom_mode_pinp && isMode(["pinpoint", "pinpointf", "pinpointz"])) {
            changeMode(afmode_pinpointp)
        } else if (arg === mfzoom_mode_normal && isMode(["pinpoint", "pinpointf", "pinpointp"])) {
            changeMode(afmode_pinpointz)
        } else if (arg === mfzoom_mode_move && isMode(["pinpoint", "pinpointz", "pinpointp"])) {
            changeMode(afmode_pinpointf)
        } else if (arg === mfzoom_mode_unknown && isMode(["pinpointp", "pinpointf", "pinpointz"])) {
            changeMode(afmode_pinpoint)
        } else if (arg === mfzoom_mode_pinp && isMode(["mf", "mff", "mfz"])) {
            if (mfa === U.AsModCur_Pinp)
                changeMode(afmode_mfp)
        } else if (arg === mfzoom_mode_normal && isMode(["mf", "mff", "mfp"])) {
            mf_X0 = -1
            mf_Y0 = -1
            if (mfa === U.AsModCur_Zoom)
                changeMode(afmode_mfz)
        } else if (arg === mfzoom_mode_move && isMode(["mf", "mfz", "mfp"])) {
            if (mfa === U.AsModCur_Move)
                changeMode(afmode_mff)
        } else if (arg === mfzoom_mode_unknown && isMode(["mfz", "mff", "mfp"])) {
            changeMode(afmode_mf)
        } else if (afaeStartFlg && arg === mfzoom_mode_unknown) {
            dispFrame()
        } else if (afaeStartFlg && arg === mfzoom_mode_pinp) {
            center_rect.visible = false
            pinpointZoom.visible = false
            afframe225.visible = false
            afframePDAF.visible = false
        } else if (afaeStartFlg && arg === mfzoom_mode_normal) {
            center_rect.visible = false
            afframe225.visible = false
            afframePDAF.visible = false
            pinpointZoom.visible = true
            mf_X0 = -1
            mf_Y0 = -1
        } else if (av("assistType", -1) === U.AFFrameAssistType_AFPS) {
            if (mfa === U.AsModCur_Zoom)
                changeMode(afmode_pscope_z)
            else if (mfa === U.AsModCur_Pinp)
                changeMode(afmode_pscope_p)
        }
    }

    property var insetFrameValues: [500, 500, 0, 0, 0, 1000, 0, 1000]
    function mfAssistZoomSetting(cx, cy, aw, ah, minx, maxx, miny, maxy) {
        insetFrameValues = [cx, cy, aw, ah, minx, maxx, miny, maxy]
        placeInsetFrame()
    }
    function placeInsetFrame() {
        const v = insetFrameValues
        const f = L.insetFrame(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                               pinpointZoom.width, pinpointZoom.height)
        pinpointFrame.x = f.x
        pinpointFrame.y = f.y
        pinpointFrame.width = f.width
        pinpointFrame.height = f.height
        pinpointFrameMouse.drag.minimumX = f.minX
        pinpointFrameMouse.drag.maximumX = f.maxX
        pinpointFrameMouse.drag.minimumY = f.minY
        pinpointFrameMouse.drag.maximumY = f.maxY
    }
    function mfAssistDragFrameSetting() {
        frame_drag.setFrame(q("af_pinpoin_frame_area_width"), q("af_pinpoin_frame_area_height"),
                            q("af_pinpoin_frame_upper_leftX"), q("af_pinpoin_frame_upper_leftY"),
                            q("af_pinpoin_frame_lower_rightX"), q("af_pinpoin_frame_lower_rightY"))
    }

    // The movie's aspect while movies are recorded: -1 when not known (recMovie absent).
    function movieAspect() {
        const U = KT.Utilities
        if (av("recordingMode", -1) !== U.RM_CreativeVideo
                && av("shotModeStatus", -1) !== U.Shot_Mode_Status_Movie)
            return undefined
        const rec = av("recMovie", undefined)
        if (rec === undefined)
            return -1
        // The first entry of the movie-quality list with the camera's video quality.
        const n = adapter.mov_quality_list_number_of_quality()
        for (let i = 0; i < n; ++i) {
            if (adapter.mov_quality_list_data_video_quality(i) === rec)
                return utils.getAspectRatioFromMoviePixel(adapter.mov_quality_list_data_pixels(i))
        }
        return -1
    }
    function initFrame() {
        const ratio = L.insetRatio(av("pinpAspectRatio", -1), movieAspect(), av("aspectRatio", undefined))
        const w = width > 0 ? width : 1
        const h = height > 0 ? height : 1
        const s = L.insetSize(w, h, ratio)
        insetShareW = s.width / w
        insetShareH = s.height / h
        placeInsetFrame()
    }

    function magnify_pos_set(px, py) {
        if (mode === afmode_mfz || (mode === afmode_pinpointz && afaeStartFlg)) {
            setA("mfFrame_pos_X", px)
            setA("mfFrame_pos_Y", py)
            return cmd("MF_Assist_MOVE_REQ")
        }
        if (mode === afmode_pinpointz) {
            setA("afFrame_pos_pin_X", px)
            setA("afFrame_pos_pin_Y", py)
            return cmd("AF_AE_PINPOINT_MOVE_POS")
        }
        if (mode === afmode_lvmag_z) {
            setA("lvMag_pos_X", px)
            setA("lvMag_pos_Y", py)
            return cmd("LV_Mag_MOVE_REQ")
        }
        return false
    }

    // --- MF Zoom and AF-off buttons -------------------------------------------------------------
    function pinpointAfStart() {
        setA("afFrame_pos_pin_X", center_x)
        setA("afFrame_pos_pin_Y", center_y)
        cmd("AF_AE_PINPOINT_AF_START")
        cmd("AF_AE2_PINPOINT_ZOOMSTART")
    }
    function pinpointAfEnd() { cmd("AF_AE_PINPOINT_AF_STOP") }
    function pScopeStart() {
        if (!ok(cmd("AF_AE2_PSCOPE_START")))
            return false
        mode_pscope_bk = mode
        changeMode(afmode_pscope)
        return true
    }
    function pScopeEnd() {
        dispFrame()
        return ok(cmd("AF_AE2_PSCOPE_END"))
    }
    function mfStart() {
        setA("mfFrame_pos_X", center_x)
        setA("mfFrame_pos_Y", center_y)
        const U = KT.Utilities
        cmd("MF_Assist_START_REQ", av("mfAssistMode", -1) === U.MFASTM_Pinp ? U.RcMfaMode_Pinp
                                                                            : U.RcMfaMode_Zoom)
        cmd("MF_Assist_MOVE_REQ")
    }
    function mfEnd() { cmd("MF_Assist_END_REQ") }
    function afmfStart() {
        const U = KT.Utilities
        dispFrame()
        setA("mfFrame_pos_X", center_x)
        setA("mfFrame_pos_Y", center_y)
        const assist = av("mfAssistMode", -1)
        if (assist === U.MFASTM_Normal) {
            if (!ok(cmd("MF_Assist_START_REQ", U.RcMfaMode_Zoom)))
                return false
            pinpointZoom.visible = true
        } else if (assist === U.MFASTM_Pinp) {
            if (cmd("MF_Assist_START_REQ", U.RcMfaMode_Pinp) === 0)
                return false
        }
        return cmd("MF_Assist_MOVE_REQ")
    }
    function afmfEnd() {
        pinpointZoom.visible = false
        dispFrame()
        cmd("MF_Assist_END_REQ")
    }
    function lvMagStart() {
        const U = KT.Utilities
        setA("lvMag_pos_X", center_x)
        setA("lvMag_pos_Y", center_y)
        cmd("LV_Mag_START_REQ", av("lvMagMode", -1) === U.LVMM_Pinp ? U.RcLVMMode_Pinp
                                                                  : U.RcLVMMode_Zoom)
    }
    function lvMagEnd() { cmd("LV_Mag_END_REQ") }
    function mfAdjust() {}
    function afoff() {
        if (afaeStartFlg)
            return
        const running = ["point225_af", "point225f_af", "face_225_af", "face_225f_af",
                         "fullarea_af", "fullareaf_af", "face_af", "chase_af"]
        const keep = mode === afmode_pinpoint || isMode(L.customModes)
        if (!isMode(running) && !keep)
            return
        cmd("AF_AE_AF_OFF")
        if (av("afaeState", -1) === KT.Utilities.AfAeDispStatus_Show)
            cmd("AF_AE2_AFAE_OFF")
        if (keep)
            return
        if (!isMode(["face_af", "chase_af"]))
            clearGrid()
        changeMode(L.M["afmode_" + L.modeNames[mode].replace("_af", "")])
    }

    // --- mouse --------------------------------------------------------------------------------
    function magnifyNow() {
        return mode === afmode_lvmag_z ? av("lvMag_magnify", 10) : av("mf_magnify", 10)
    }
    function takeDragOrigin(px, py, xName, yName) {
        mf_x0 = px
        mf_y0 = py
        if (mf_X0 !== -1 && mf_Y0 !== -1) {
            mf_X0 = av(xName, 0)
            mf_Y0 = av(yName, 0)
        } else {
            const mg = L.magnifyDivisor(magnifyNow())
            mf_X0 = L.dragOrigin(px, width, q("af_pinpoin_frame_pos_X"), mg)
            mf_Y0 = L.dragOrigin(py, height, q("af_pinpoin_frame_pos_Y"), mg)
        }
    }
    function dragTargetAt(px, py) {
        const mg = L.magnifyDivisor(magnifyNow())
        return { x: L.dragTarget(mf_X0, mf_x0, px, width, mg),
                 y: L.dragTarget(mf_Y0, mf_y0, py, height, mg) }
    }
    function mfPos(x, y) { setA("mfFrame_pos_X", x); setA("mfFrame_pos_Y", y) }
    function pinPos(x, y) { setA("afFrame_pos_pin_X", x); setA("afFrame_pos_pin_Y", y) }
    function magPos(x, y) { setA("lvMag_pos_X", x); setA("lvMag_pos_Y", y) }
    function pipPress(x, y) {
        const p = L.pipPosition(x, y, q("af_pinpoin_frame_centerX"), q("af_pinpoin_frame_centerY"),
                                q("af_pinpoin_frame_area_width"), q("af_pinpoin_frame_area_height"))
        pinPos(p.x, p.y)
        cmd("AF_AE2_PINPOINT_ZOOMMOVE")
    }

    function mousePressed(px, py) {
        if (powerSavingBlocks())
            return
        const U = KT.Utilities
        const x = L.toPm(px, width)
        const y = L.toPm(py, height)
        const lock = afaeStartFlg
        if (mode === afmode_lvmag_z) {
            pinpoint_drag_flg = true
            takeDragOrigin(px, py, "lvMag_pos_X", "lvMag_pos_Y")
        } else if (mode === afmode_lvmag_p) {
            pinpoint_drag_flg = true
            magPos(x, y)
            cmd("LV_Mag_MOVE_REQ")
        } else if (mode === afmode_pinpoint && !lock) {
            pinPos(x, y)
            cmd("AF_AE_PINPOINT_AF_START")
            pinpoint_drag_flg = true
        }
        if (mode === afmode_pinpointf && !lock) {
            pinpoint_drag_flg = true
        } else if (mode === afmode_mf) {
            pinpoint_drag_flg = true
            mfPos(x, y)
            cmd("MF_Assist_START_REQ", U.RcMfaMode_Move)
        } else if (mode === afmode_mff) {
            pinpoint_drag_flg = true
        } else if (mode === afmode_pinpointz && !lock) {
            pinpoint_drag_flg = true
            pinPos(x, y)
            cmd("AF_AE2_PINPOINT_ZOOMMOVE")
        } else if (mode === afmode_mfz || (lock && mfzoom_mode === mfzoom_mode_normal)) {
            pinpoint_drag_flg = true
            takeDragOrigin(px, py, "mfFrame_pos_X", "mfFrame_pos_Y")
        } else if (mode === afmode_pinpointp && !lock) {
            pinpoint_drag_flg = true
            pipPress(x, y)
        } else if (mode === afmode_mfp || (lock && mfzoom_mode === mfzoom_mode_pinp)) {
            pinpoint_drag_flg = true
            mfPos(x, y)
            cmd("MF_Assist_MOVE_REQ")
        }
    }

    function mouseDragged(px, py) {
        if (!pinpoint_drag_flg)
            return
        const x = px * 1000 / width
        const y = py * 1000 / height
        const lock = afaeStartFlg
        if (mode === afmode_lvmag_z) {
            const t = dragTargetAt(px, py)
            magPos(t.x, t.y)
            cmd("LV_Mag_MOVE_REQ")
        } else if (mode === afmode_lvmag_p) {
            magPos(x, y)
            cmd("LV_Mag_MOVE_REQ")
        } else if (mode === afmode_pinpointf) {
            pinPos(Math.min(Math.max(x, frame_drag.minDragX), frame_drag.maxDragX),
                   Math.min(Math.max(y, frame_drag.minDragY), frame_drag.maxDragY))
            cmd("AF_AE_PINPOINT_MOVE_POS")
        } else if (mode === afmode_mff) {
            mfPos(Math.min(Math.max(x, 0), 999), Math.min(Math.max(y, 0), 999))
            cmd("MF_Assist_MOVE_REQ")
        } else if (mode === afmode_pinpointz) {
            pinPos(x, y)
            cmd("AF_AE2_PINPOINT_ZOOMMOVE")
        } else if (mode === afmode_mfz || (lock && mfzoom_mode === mfzoom_mode_normal)) {
            const t = dragTargetAt(px, py)
            mfPos(t.x, t.y)
            cmd("MF_Assist_MOVE_REQ")
        } else if (mode === afmode_pinpointp) {
            pipPress(x, y)
        } else if (mode === afmode_mfp || (lock && mfzoom_mode === mfzoom_mode_pinp)) {
            mfPos(x, y)
            cmd("MF_Assist_MOVE_REQ")
        }
    }

    function mouseReleased(px, py) {
        if (powerSavingBlocks())
            return
        const x = L.clampPm(L.toPm(px, width))
        const y = L.clampPm(L.toPm(py, height))
        const lock = afaeStartFlg
        pinpoint_drag_flg = false
        if (mode === afmode_lvmag_z) {
            const t = dragTargetAt(px, py)
            if (t.x !== mf_X0 && t.y !== mf_Y0) {
                magPos(t.x, t.y)
                cmd("LV_Mag_MOVE_REQ")
            }
        } else if (mode === afmode_lvmag_p) {
            magPos(x, y)
            cmd("LV_Mag_MOVE_REQ")
        } else if ((mode === afmode_pinpointf || mode === afmode_pinpoint) && !lock) {
            pinPos(x, y)
            cmd("AF_AE2_PINPOINT_ZOOMSTART")
        } else if (mode === afmode_mff || mode === afmode_mf) {
            mfPos(x, y)
            cmd("MF_Assist_MOVE_REQ")
            cmd("MF_Assist_END_REQ")
            cmd("MF_Assist_ONEPOINT_REQ")
        } else if (mode === afmode_pinpointz && !lock) {
            if (x !== av("afFrame_pos_pin_X", -1) && y !== av("afFrame_pos_pin_Y", -1)) {
                pinPos(x, y)
                cmd("AF_AE2_PINPOINT_ZOOMMOVE")
            }
        } else if (mode === afmode_mfz || (lock && mfzoom_mode === mfzoom_mode_normal)) {
            const t = dragTargetAt(px, py)
            if (t.x !== mf_X0 && t.y !== mf_Y0) {
                mfPos(t.x, t.y)
                cmd("MF_Assist_MOVE_REQ")
            }
        }
    }

    function trackOrArea(x, y) {
        if (av("recordingMode", -1) === KT.Utilities.RM_IntelligentAuto)
            return ok(cmd("AF_AE_TRACKING_START", x, y))
        return areaSequence(x, y)
    }
    function mouseClicked(px, py) {
        if (powerSavingBlocks())
            return
        const x = L.toPm(px, width)
        const y = L.toPm(py, height)
        const frameOn = q("af_onepoin_frame_val") === KT.Utilities.AFFrameSimpleState_On
        if (isMode(["pointone", "pointone_aux"]) || isMode(L.point225Modes) || isMode(L.face225Modes)) {
            areaSequence(x, y)
        } else if (isMode(["face", "face_eye"])) {
            if (av("recordingMode", -1) === KT.Utilities.RM_IntelligentAuto)
                cmd("AF_AE_TRACKING_START", x, y)
            else if (areaSequence(x, y))
                changeMode(afmode_face_af)
        } else if (mode === afmode_face_af) {
            areaSequence(x, y)
        } else if (mode === afmode_chase) {
            if (frameOn ? areaSequence(x, y) : ok(cmd("AF_AE_TRACKING_START", x, y)))
                changeMode(afmode_chase_af)
        } else if (mode === afmode_chase_af) {
            if (frameOn)
                areaSequence(x, y)
            else
                cmd("AF_AE_TRACKING_START", x, y)
        } else if (mode === afmode_pinpoint && frameOn) {
            areaSequence(x, y)
        }
    }

    // --- grid ---------------------------------------------------------------------------------
    // Inside an asynchronous load (the root document's) the repeaters make their items after
    // this overlay completes; until then the styles go to a stand-in, and once the last item is
    // there the overlay draws as on completion.
    function cell(i) { return gridRepeater.itemAt(i) || pendingItem }
    function pdafFrame(k) { return pdafRepeater.itemAt(k) || pendingItem }
    function faceFrame(i) { return faceRepeater.itemAt(i) || pendingItem }
    function rowBarFrame(j) { return rowBar.itemAt(j) || pendingItem }
    function colBarFrame(k) { return colBar.itemAt(k) || pendingItem }
    property bool built: false
    function checkBuilt() {
        if (built || !faceRepeater.itemAt(faceRepeater.count - 1)
                || !gridRepeater.itemAt(gridRepeater.count - 1)
                || !pdafRepeater.itemAt(pdafRepeater.count - 1)
                || !rowBar.itemAt(rowBar.count - 1) || !colBar.itemAt(colBar.count - 1))
            return
        built = true
        initFrame()
        pdaf_frames_update()
        dispFrame()
    }
    QtObject {
        id: pendingItem
        property int style: 0
        property int sq_mode: 0
        property bool visible: false
        property int fs: 0
        property int fx: 0
        property int fy: 0
        property int fw: 0
        property int fh: 0
    }
    function usedCells() { return geo.n * geo.m }
    function setAllCells(style) {
        for (let i = 0; i < gridRepeater.count; ++i)
            cell(i).style = style
    }
    function clearGrid() { setAllCells(0) }
    function clearPdaf() {
        for (let i = 0; i < pdafRepeater.count; ++i)
            pdafFrame(i).style = 0
        for (let j = 0; j < rowBar.count; ++j)
            rowBarFrame(j).style = 0
        for (let k = 0; k < colBar.count; ++k)
            colBarFrame(k).style = 0
    }
    function showKind() {
        afframe225.visible = !dispPDAF
        afframePDAF.visible = dispPDAF
    }
    // The AF area in displayed cells.
    function areaNow() {
        const c = L.toDisplayed(f225_pos_x, cmulti_x_max, geo.n)
        const r = L.toDisplayed(f225_pos_y, cmulti_y_max, geo.m)
        return { c: c, r: r, range: L.areaRange(c, r, f225_length, geo.n, geo.m) }
    }
    function styleArea(style) {
        const a = areaNow().range
        for (let r = a.r0; r <= a.r1; ++r)
            for (let c = a.c0; c <= a.c1; ++c)
                cell(r * geo.n + c).style = style
    }
    function gridDisp(r) {
        const flag = L.gridFlag(r)
        switch (flag) {
        case "frame_225":
            zone_outer.visible = false
            showKind()
            clearGrid()
            clearPdaf()
            if (selectTimer.running)
                styleArea(3)
            break
        case "frame_225f":
        case "frame_225s":
            zone_outer.visible = false
            clearGrid()
            clearPdaf()
            afframePDAF.visible = dispPDAF
            afframe225.visible = !dispPDAF
            if (!dispPDAF)
                styleArea(2)
            break
        case "frame_custom":
            zone_outer.visible = false
            afframe225.visible = true
            clearGrid()
            afframePDAF.visible = false
            clearPdaf()
            break
        case "frame_customf":
            zone_outer.visible = false
            afframe225.visible = true
            afframePDAF.visible = false
            clearPdaf()
            break
        case "frame_outer":
            zone_outer.visible = true
            zone_outer.changeDisp(false)
            showKind()
            clearGrid()
            clearPdaf()
            break
        case "frame_outerf":
            zone_outer.visible = true
            zone_outer.changeDisp(true)
            showKind()
            break
        default:
            zone_outer.visible = false
            afframe225.visible = false
            afframePDAF.visible = false
        }
    }
    function areaCentre() {
        const a = areaNow()
        const ctr = L.cellCentre(geo, a.c, a.r, width, height)
        center_x = ctr.x
        center_y = ctr.y
    }
    function dispValue225() {
        areaCentre()
        if (center_plus.visible && zone_outer.visible)
            zone_center_disp()
        const a = areaNow().range
        const inside = L.areaStyle(mode, selectTimer.running)
        const used = usedCells()
        for (let i = 0; i < gridRepeater.count; ++i) {
            const c = i % geo.n
            const r = Math.trunc(i / geo.n)
            cell(i).style = i < used && c >= a.c0 && c <= a.c1 && r >= a.r0 && r <= a.r1 ? inside : 0
        }
    }
    function afmode_point225f_center_disp() {
        if (!dispPDAF)
            areaCentre()
    }
    function outlineStyle() {
        if (selectTimer.running)
            return 3
        return isMode(["point225f", "point225sf", "point225f_af", "point225sf_af", "customf",
                       "customsf", "customf_af", "customsf_af"]) ? 2 : 0
    }
    function dispValue225Focus() {
        if (dispPDAF) {
            pdafFocusDisp()
            return
        }
        const used = usedCells()
        const back = outlineStyle()
        for (let i = 0; i < gridRepeater.count; ++i) {
            if (i >= used)
                cell(i).style = 0
            else if (cell(i).style === 5)
                cell(i).style = back
        }
        for (const f of focus_frame) {
            const c = L.toDisplayed(f.c, afdisp_x_max, geo.n)
            const r = L.toDisplayed(f.r, afdisp_y_max, geo.m)
            if (c >= 0 && r >= 0 && c < geo.n && r < geo.m)
                cell(r * geo.n + c).style = 5
        }
    }
    function clearFocusedCells() {
        const used = usedCells()
        for (let i = 0; i < gridRepeater.count; ++i) {
            if (i >= used) {
                cell(i).style = 0
            } else if (cell(i).style === 5) {
                if (isMode(["point225_af", "face_225_af"]))
                    cell(i).style = 0
                else if (isMode(["point225f_af", "face_225f_af"]))
                    cell(i).style = selectTimer.running ? 3 : 2
            }
        }
    }
    function pdafFocusDisp() {
        const hori = av("autoFocusMode", -1) === KT.Utilities.AFM_VertHori
                     && zone_outer.outer_mode === zone_outer.afmode_outer_hori_pdaf
        const vert = av("autoFocusMode", -1) === KT.Utilities.AFM_VertHori
                     && zone_outer.outer_mode === zone_outer.afmode_outer_vert_pdaf
        clearPdaf()
        const cols = pdafParams.cols
        const rows = pdafParams.rows
        for (const f of focus_pdaf) {
            if (hori) {
                const c = f.c + Math.trunc((41 - cols) / 2)
                if (c >= 0 && c < 41 && f.c < cols)
                    rowBarFrame(c).style = 4
            } else if (vert) {
                const r = f.r + Math.trunc((19 - rows) / 2)
                if (r >= 0 && r < 19 && f.r < rows)
                    colBarFrame(r).style = 4
            } else {
                const k = L.pdafFrameIndex(f.c, f.r, cols, rows)
                if (k >= 0)
                    pdafFrame(k).style = 4
            }
        }
    }
    function resetValueFocus() {
        focus_frame = []
        focus_pdaf = []
    }
    function changeValueFocus(index) {
        if (dispPDAF) {
            const cols = Math.max(1, pdafParams.cols)
            focus_pdaf.push({ c: index % cols, r: Math.trunc(index / cols) })
        } else {
            focus_frame.push({ c: index % afdisp_x_max, r: Math.trunc(index / afdisp_x_max) })
        }
    }
    function collect(dn) {
        if (dn === 0)
            return
        const U = KT.Utilities
        if (dispPDAF) {
            const count = Math.min(pdafParams.cols * pdafParams.rows, L.pdafFrames)
            for (let i = 0; i < count; ++i)
                if (q("af_pdaf_display_DispInfo", i) === U.AfInfoDispFrame_Green)
                    changeValueFocus(i)
        } else {
            const count = afdisp_x_max * afdisp_y_max
            for (let j = 0; j < count; ++j)
                if (q("af_display_DispInfo", j) === U.AfInfoDispFrame_Green)
                    changeValueFocus(j)
        }
        dispValue225Focus()
    }
    function changeValue225(index, size, dn) {
        f225_length_old = f225_length
        f225_pos_x = index % cmulti_x_max
        f225_pos_y = Math.trunc(index / cmulti_x_max)
        f225_length = size
        pdafTimer.restart()
    }
    function changeValuePoint225(t, x, y, w, h, mi, ms, dn) {
        const faceTrack = isMode(L.faceTrackModes)
        switch (t) {
        case 2:
            showKind()
            changeValue225(mi, ms, dn)
            resetValueFocus()
            dispValue225()
            break
        case 6:
            showKind()
            clearGrid()
            clearPdaf()
            resetValueFocus()
            if (dn !== 0) {
                collect(dn)
            } else {
                dispValue225Focus()
                if (faceTrack) {
                    clearGrid()
                    clearPdaf()
                }
                clearFocusedCells()
            }
            break
        case 0: case 1: case 3: case 4: case 5:
            clearGrid()
            clearPdaf()
            break
        default:
            if (!afaeStartFlg || mfzoom_mode === mfzoom_mode_unknown) {
                showKind()
            } else {
                afframe225.visible = false
                center_plus.visible = false
                afframePDAF.visible = false
            }
            changeValue225(mi, ms, dn)
            resetValueFocus()
            dispValue225Focus()
            dispValue225()
            if (dn !== 0) {
                collect(dn)
            } else {
                if (faceTrack)
                    clearGrid()
                clearFocusedCells()
            }
        }
    }
    function rebuildCustom() {
        const list = []
        const count = cmulti_x_max * cmulti_y_max
        for (let i = 0; i < count; ++i)
            if (q("af_cmulti_table_data", i) !== 0)
                list.push({ c: i % cmulti_x_max, r: Math.trunc(i / cmulti_x_max) })
        custom_frame = list
        dispValueCustom()
    }
    function changeValueCustom(t, ci, ms, dn) {
        switch (t) {
        case 0: case 1: case 3: case 4: case 5:
            clearGrid()
            clearPdaf()
            break
        case 2:
            showKind()
            rebuildCustom()
            resetValueFocus()
            break
        default:
            showKind()
            rebuildCustom()
            resetValueFocus()
            collect(dn)
            changeValue225(ci, ms, dn)
            if (!dispPDAF)
                areaCentre()
        }
    }
    function customCellsStyled(style) {
        for (const f of custom_frame) {
            const c = L.toDisplayed(f.c, cmulti_x_max, geo.n)
            const r = L.toDisplayed(f.r, cmulti_y_max, geo.m)
            if (c >= 0 && r >= 0 && c < geo.n && r < geo.m)
                cell(r * geo.n + c).style = style
        }
    }
    function dispValueCustom() {
        if (zone_outer_flg) {
            afmode_custom_disp()
            return
        }
        clearGrid()
        // Yellow while a selection is fresh, in every custom mode; afterwards lightgray where the
        // mode outlines its cells, none elsewhere.
        const style = outlineStyle()
        if (style !== 0)
            customCellsStyled(style)
    }

    // --- zone outline -------------------------------------------------------------------------
    function zoneCentreCell() {
        return L.zoneCentre({ minX: zone_outer.minX, minY: zone_outer.minY, maxX: zone_outer.maxX,
                              maxY: zone_outer.maxY })
    }
    function zone_center_disp() {
        const z = zoneCentreCell()
        const ctr = L.cellCentre(zoneGeo, z.c, z.r, width, height)
        center_x = ctr.x
        center_y = ctr.y
    }
    function afmode_custom_disp() {
        clearGrid()
        clearPdaf()
        const b = L.zoneBounds(custom_frame, zoneGeo.n, zoneGeo.m)
        zone_outer.minX = b.minX
        zone_outer.minY = b.minY
        zone_outer.maxX = b.maxX
        zone_outer.maxY = b.maxY
        zone_center_disp()
        zone_outer.changeSize(b.maxX + 1 - b.minX)
        zone_outer.changeCord(b.minX, b.minY)
        zone_outer.changeMode(L.zoneMode(av("autoFocusMode", -1), b, av("afPDAFEnable", false) === true))
    }

    // --- tables -------------------------------------------------------------------------------
    function pdafInfoSetting() {
        dispPDAF = q("af_pdaf_info") === KT.Utilities.AfInfoPDAFInfo_ON
    }
    function pdafTableTypeSetting() {
        pdaf_tableType = L.pdafTableTypeFor(av("exTelecon", -1), av("pictureSize", 0))
    }
    function frame315FrameNumSetting(numX, numY) {
        sensorType = L.sensorTypeFor(aspectIndex, numX, numY)
    }
    function pdafFrameNumSetting(numX, numY) {
        const lens = L.lensTypeFor(aspectIndex, sensorType, pdaf_tableType, numX, numY)
        if (lens !== lensType) {
            lensType = lens
            pdaf_frames_update()
        }
    }
    function pdafParamsNow() {
        const self = root
        const cam = {
            cols: q("af_pdaf_frame_num_X"), rows: q("af_pdaf_frame_num_Y"),
            clusterX: function (rw) { return self.q("af_pdaf_cluster_x", rw) },
            clusterY: function (rh) { return self.q("af_pdaf_cluster_y", rh) },
            frameW: function (rw, rh) { return self.q("af_pdaf_frame_size_w", rw, rh) },
            frameH: function (rw, rh) { return self.q("af_pdaf_frame_size_h", rw, rh) }
        }
        return L.pdafParams(pdaf_tableType, lensType, aspectIndex, cam)
    }
    function pdaf_frames_update() {
        pdafParams = pdafParamsNow()
        if (width >= 1 && height >= 1 && pdafParams.rw > 0 && pdafParams.rh > 0)
            pdafLayout = L.pdafSizes(width, height, pdafParams)
    }

    // --- pieces -------------------------------------------------------------------------------
    // A new painted size: the inset keeps its own ratio, the PDAF frames are laid out again.
    onWidthChanged: sizeChanged()
    onHeightChanged: sizeChanged()
    function sizeChanged() {
        if (width < 1 || height < 1)
            return
        initFrame()
        pdafTimer.restart()
    }

    Timer {
        id: pdafTimer
        objectName: "pdafTimer"
        interval: 300
        onTriggered: root.pdaf_frames_update()
    }
    Timer {
        id: selectTimer
        objectName: "selectTimer"
        interval: root.selectionInterval
        onTriggered: {
            const flag = L.gridFlag(root.modeTable[root.mode])
            const used = root.usedCells()
            for (let i = 0; i < gridRepeater.count; ++i)
                root.cell(i).style = i < used ? L.afterSelection(flag, root.cell(i).style) : 0
        }
    }

    MouseArea {
        id: overlayMouse
        objectName: "overlayMouse"
        anchors.fill: parent
        onPressed: function (mouse) { root.mousePressed(mouse.x, mouse.y) }
        onPositionChanged: function (mouse) { if (pressed) root.mouseDragged(mouse.x, mouse.y) }
        onReleased: function (mouse) { root.mouseReleased(mouse.x, mouse.y) }
        onClicked: function (mouse) { root.mouseClicked(mouse.x, mouse.y) }
    }

    Item {
        id: afframe225
        objectName: "afframe225"
        visible: false
        x: root.geo.mx
        y: root.geo.my
        width: root.geo.width
        height: root.geo.height
        MouseArea {
            anchors.fill: parent
            onClicked: function (mouse) { root.gridClicked(mouse.x, mouse.y) }
        }
        Repeater {
            id: gridRepeater
            onItemAdded: root.checkBuilt()
            model: 21 * 15
            KTAFFrame225 {
                required property int index
                x: root.geo.cw * (index % root.geo.n)
                y: root.geo.ch * Math.trunc(index / root.geo.n)
                width: root.geo.cw
                height: root.geo.ch
                visible: index < root.geo.n * root.geo.m
                greenColor: root.greenColor
                yellowColor: root.yellowColor
            }
        }
    }

    Item {
        id: afframePDAF
        objectName: "afframePDAF"
        visible: false
        anchors.fill: parent
        MouseArea {
            anchors.fill: parent
            onClicked: function (mouse) { root.pdafClicked(mouse.x, mouse.y) }
        }
        Repeater {
            id: pdafRepeater
            onItemAdded: root.checkBuilt()
            model: L.pdafFrames
            KTAFFrame225 {
                required property int index
                readonly property var pos: L.pdafFramePos(index, root.width, root.height, root.pdafLayout)
                x: pos.x
                y: pos.y
                width: root.pdafLayout.sw
                height: root.pdafLayout.sh
                greenColor: root.greenColor
                yellowColor: root.yellowColor
            }
        }
        Repeater {
            id: rowBar
            onItemAdded: root.checkBuilt()
            model: 41
            KTAFFrame225 {
                required property int index
                x: L.pdafFramePos(index, root.width, root.height, root.pdafLayout).x
                y: root.zoneRowCentre() - root.pdafLayout.sh / 2
                width: root.pdafLayout.sw
                height: root.pdafLayout.sh
                greenColor: root.greenColor
            }
        }
        Repeater {
            id: colBar
            onItemAdded: root.checkBuilt()
            model: 19
            KTAFFrame225 {
                required property int index
                x: root.zoneColumnCentre() - root.pdafLayout.sw / 2
                y: L.pdafFramePos(index * 41, root.width, root.height, root.pdafLayout).y
                width: root.pdafLayout.sw
                height: root.pdafLayout.sh
                greenColor: root.greenColor
            }
        }
    }

    KTAFFrameZoneOuter {
        id: zone_outer
        objectName: "zone_outer"
        visible: false
        x: root.zoneGeo.mx - 4
        y: root.zoneGeo.my - 4
        width: root.zoneGeo.width + 8
        height: root.zoneGeo.height + 8
        frame_x_num: root.zoneGeo.n
        frame_y_num: root.zoneGeo.m
        frameColor: root.afColor
        onZoneClicked: function (x, y) { root.zoneClicked(x, y) }
        onFrame_widthChanged: if (root.isMode(["customo", "customo_af", "customof", "customof_af"])) root.afmode_custom_disp()
        onFrame_heightChanged: if (root.isMode(["customo", "customo_af", "customof", "customof_af"])) root.afmode_custom_disp()
    }

    Item {
        id: face_box
        objectName: "face_box"
        anchors.fill: parent
        visible: false
        Repeater {
            id: faceRepeater
            onItemAdded: root.checkBuilt()
            model: 15
            KTAFFrameSquare {
                required property int index
                property int fs: 0
                property int fx: 0
                property int fy: 0
                property int fw: 0
                property int fh: 0
                readonly property var rect: L.frameRect(fx, fy, fw, fh, root.width, root.height)
                objectName: "face_rect" + index
                visible: false
                x: rect.x
                y: rect.y
                width: rect.width
                height: rect.height
                frameColor: root.afColor
            }
        }
    }

    KTAFFrameSquare {
        id: chase_detect_rect
        objectName: "chase_detect_rect"
        readonly property var rect: L.frameRect(root.chase_detect_x, root.chase_detect_y,
                                                root.chase_detect_width, root.chase_detect_height,
                                                root.width, root.height)
        visible: false
        sq_mode: L.SQ.chase_white
        x: rect.x
        y: rect.y
        width: rect.width
        height: rect.height
        frameColor: root.afColor
    }

    KTAFFrameSquare {
        id: center_aux_rect
        objectName: "center_aux_rect"
        readonly property var rect: L.frameRect(root.center_x, root.center_y, root.center_width * 2,
                                                root.center_height * 2, root.width, root.height)
        visible: false
        opacity: 0.5
        sq_mode: L.SQ.normal_white
        x: rect.x
        y: rect.y
        width: rect.width
        height: rect.height
        frameColor: root.afColor
    }
    KTAFFrameSquare {
        id: center_rect
        objectName: "center_rect"
        readonly property var rect: L.frameRect(root.center_x, root.center_y, root.center_width,
                                                root.center_height, root.width, root.height)
        visible: false
        sq_mode: L.SQ.normal_white
        x: rect.x
        y: rect.y
        width: rect.width
        height: rect.height
        frameColor: root.afColor
    }

    Item {
        id: center_plus
        objectName: "center_plus"
        readonly property int length: L.crossLength(root.width, root.gridParams.rw)
        readonly property color crossColor: root.crossStyle === "blue" || root.crossStyle === "blue_s"
                                            ? root.lightBlueColor
                                            : root.crossStyle === "green" ? root.greenColor
                                            : root.crossStyle === "red" ? root.redColor : root.afColor
        visible: false
        x: L.toPx(root.center_keep ? 500 : root.center_x, root.width)
        y: L.toPx(root.center_keep ? 500 : root.center_y, root.height)
        Rectangle {
            x: -center_plus.length / 2
            y: -2
            width: center_plus.length
            height: 4
            color: center_plus.crossColor
            border.color: "black"
            border.width: 1
        }
        Rectangle {
            x: -2
            y: -center_plus.length / 2
            width: 4
            height: center_plus.length
            color: center_plus.crossColor
            border.color: "black"
            border.width: 1
        }
        Repeater {
            model: [[-1, 0], [1, 0], [0, -1], [0, 1]]
            Rectangle {
                required property var modelData
                objectName: "crossEndSquare"
                visible: root.crossStyle === "blue_s"
                x: modelData[0] * (center_plus.length / 2) - 2
                y: modelData[1] * (center_plus.length / 2) - 2
                width: 4
                height: 4
                color: root.afColor
                border.color: "black"
                border.width: 1
            }
        }
    }

    KTAFFrameSmall {
        id: small_frame
        objectName: "small_frame"
        visible: false
        areaWidth: root.width
        areaHeight: root.height
        greenColor: root.greenColor
        yellowColor: root.yellowColor
    }

    KTAFFrameDrag {
        id: frame_drag
        objectName: "frame_drag"
        anchors.fill: parent
        visible: false
    }

    Rectangle {
        id: pinpointZoom
        objectName: "pinpointZoom"
        visible: false
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        width: root.width * root.insetShareW
        height: root.height * root.insetShareH
        color: "#77777777"
        border.color: root.greenColor
        onWidthChanged: root.placeInsetFrame()
        onHeightChanged: root.placeInsetFrame()
        onVisibleChanged: if (visible) root.initFrame()
        MouseArea {
            anchors.fill: parent
            onClicked: function (mouse) {
                root.magnify_pos_set(Math.trunc(mouse.x * 1000 / pinpointZoom.width),
                                     Math.trunc(mouse.y * 1000 / pinpointZoom.height))
            }
        }
        Rectangle {
            id: pinpointFrame
            objectName: "pinpointFrame"
            color: "transparent"
            border.color: root.yellowColor
            border.width: 2
            MouseArea {
                id: pinpointFrameMouse
                anchors.fill: parent
                enabled: !root.afaeStartFlg || root.isMode(["mfz", "pinpointz", "lvmag_z"])
                drag.target: pinpointFrame
                drag.axis: Drag.XAndYAxis
                onReleased: root.magnify_pos_set(
                                Math.trunc((pinpointFrame.x + pinpointFrame.width / 2) * 1000 / pinpointZoom.width),
                                Math.trunc((pinpointFrame.y + pinpointFrame.height / 2) * 1000 / pinpointZoom.height))
            }
        }
    }
    // --- clicks on the grid, the PDAF frames and the zone outline ------------------------------
    function zoneRowCentre() {
        const z = zoneCentreCell()
        return zoneGeo.my + z.r * zoneGeo.ch + zoneGeo.ch / 2
    }
    function zoneColumnCentre() {
        const z = zoneCentreCell()
        return zoneGeo.mx + z.c * zoneGeo.cw + zoneGeo.cw / 2
    }
    // Sends the area sequence at (X, Y) unless it is the stored AF position: null when not sent.
    function moveAreaTo(ctr) {
        if (ctr.x === av("afFrame_pos_X", -1) && ctr.y === av("afFrame_pos_Y", -1))
            return null
        setA("afFrame_pos_X", ctr.x)
        setA("afFrame_pos_Y", ctr.y)
        return areaSequence(ctr.x, ctr.y)
    }
    function gridClicked(gx, gy) {
        if (powerSavingBlocks())
            return
        const U = KT.Utilities
        if (isMode(L.point225Modes)) {
            const c = L.cellAt(geo, gx, gy)
            const sent = moveAreaTo(L.cellCentre(geo, c.c, c.r, width, height))
            if (sent === true) {
                if (mode === afmode_point225)
                    changeMode(afmode_point225_af)
                else if (mode === afmode_point225f)
                    changeMode(afmode_point225f_af)
                clearGrid()
                selectTimer.restart()
            }
        } else if (isMode(["custom", "customs", "customf", "customsf", "custom_af", "customs_af",
                           "customf_af", "customsf_af"])) {
            const afm = av("autoFocusMode", -1)
            const patterns = [U.AFM_CustomC1, U.AFM_CustomC2, U.AFM_CustomC3, U.AFM_Custom1,
                              U.AFM_Custom2, U.AFM_Custom3]
            const zones = [U.AFM_CustomVertical, U.AFM_CustomHorizon, U.AFM_CustomCenter,
                           U.AFM_VertHori, U.AFM_Square, U.AFM_Ellipse]
            if (patterns.indexOf(afm) < 0 && zones.indexOf(afm) < 0)
                return
            const c = L.cellAt(geo, gx, gy)
            const sent = moveAreaTo(L.cellCentre(geo, c.c, c.r, width, height))
            if (sent === true) {
                selectTimer.restart()
            } else if (patterns.indexOf(afm) >= 0) {
                clearGrid()
                customCellsStyled(3)
                selectTimer.restart()
            }
        } else if (isMode(["face", "face_eye", "face_af"]) || isMode(L.fullareaModes)) {
            const X = Math.trunc((gx + geo.mx) * 1000 / width)
            const Y = Math.trunc((gy + geo.my) * 1000 / height)
            if (trackOrArea(X, Y) && av("recordingMode", -1) !== U.RM_IntelligentAuto
                    && isMode(["face", "face_eye", "face_af"]))
                changeMode(afmode_face_af)
        }
    }
    function pdafClicked(px, py) {
        if (powerSavingBlocks() || !isMode(L.fullareaModes))
            return
        trackOrArea(Math.trunc(px * 1000 / width), Math.trunc(py * 1000 / height))
    }
    function zoneClicked(zx, zy) {
        if (powerSavingBlocks() || !isMode(["customo", "customo_af", "customof", "customof_af"]))
            return
        const x = Math.min(Math.max(zx - 4, 0), zone_outer.width - 4)
        const y = Math.min(Math.max(zy - 4, 0), zone_outer.height - 4)
        let c = Math.min(Math.trunc(x / zone_outer.frame_width), zoneGeo.n - 1)
        let r = Math.min(Math.trunc(y / zone_outer.frame_height), zoneGeo.m - 1)
        c = L.zoneClickColumn(c, zone_outer.minX, zone_outer.maxX, zoneGeo.n)
        r = L.zoneClickColumn(r, zone_outer.minY, zone_outer.maxY, zoneGeo.m)
        moveAreaTo(L.cellCentre(zoneGeo, c, r, width, height))
    }

    Component.onCompleted: checkBuilt()
}
