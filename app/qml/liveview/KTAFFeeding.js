.pragma library
.import KT 1.0 as KT
.import "KTAFFrameLogic.js" as L
// The live-view window's feeding of the AF frame overlay: the overlay mode from the focus
// settings, the AF state, the AF/AE lock and the MF-assist state, and on every AF-information
// change the adapter's records turned into the overlay's value operations. Every function takes
// the adapter a, the overlay o, the control panel p and the window w (afaeStartFlg,
// afAreaOldStatus); each rule takes the first branch that holds, so the order matters. Nothing
// is cached here: every call reads the adapter's kept records afresh.

const M = L.M

function val(a, name, fallback) {
    const v = a ? a[name] : undefined
    return v === undefined || v === null ? fallback : v
}
// A query of the adapter; a missing one is a fault of the caller, not a value of 0.
function q(a, name) {
    const v = a[name].apply(a, Array.prototype.slice.call(arguments, 2))
    return v === undefined ? 0 : v
}
// An operation of the control panel (the setters the feeding drives).
function callp(p, name) {
    p[name].apply(p, Array.prototype.slice.call(arguments, 2))
}
function is(mode, names) { return L.inModes(mode, names) }

function status(a) { return q(a, "af_status_ulAFStatus") }
function busy(s) {
    const U = KT.Utilities
    return s === U.AfInfoStatus_InProgress || s === U.AfInfoStatus_Unfocused
        || s === U.AfInfoStatus_LowRight
}
function pdafOn(a) { return q(a, "af_pdaf_info") === KT.Utilities.AfInfoPDAFInfo_ON }
function dispCode(a) {
    return pdafOn(a) ? q(a, "af_pdaf_display_DispInfo", 0) : q(a, "af_display_DispInfo", 0)
}
function dispNum(a) { return pdafOn(a) ? q(a, "af_pdaf_display_DispNum") : q(a, "af_display_DispNum") }
// A face or person the camera does not report reads -1: no detection.
function faceD(a) { return Math.max(0, q(a, "af_faceinfo_face_detect_status", 0)) }
function humanH(a) { return Math.max(0, q(a, "af_human_detect_info_status", 0)) }
function frameV(a) { return q(a, "af_onepoin_frame_val") }
function mini(a) { return q(a, "af_onepoin_frame_minimum") === KT.Utilities.AFFrameSimpleState_On }
function spot(a) { return val(a, "meteringMode", -1) === KT.Utilities.MM_Spot }
function recoOn(a) {
    return val(a, "autoRecognizeGeneralEnable", false) === true
        && val(a, "autoRecognizeGeneral", -1) !== KT.Utilities.AR_GENERAL_OFF
}
// The camera's automatic recognition counts as on only when it says ON: an unknown value (-1)
// is not on.
function autoRecoOn(a) {
    return val(a, "automaticRecoEnable", false) === true
        && val(a, "automaticReco", KT.Utilities.AutoReco_Unknown) === KT.Utilities.AutoReco_ON
        && recoOn(a)
}
function locked(w) { return w && w.afaeStartFlg === true }
function pscopeMode(o) { return is(o.mode, L.pscopeModes) }
function magnifierZoom(a, cur) {
    return val(a, "lvMagEnable", false) === true && q(a, "isExpMovieMode") === true
        && val(a, "assistType", -1) === KT.Utilities.AFFrameAssistType_LVMAG
        && val(a, "mfa_mode", -1) === cur
}

// --- shared steps -------------------------------------------------------------------------

function clearFaces(o) {
    for (let i = 0; i < 15; ++i)
        o.changeValueFaceDetect(i, 0, 0, 0, 0, 0, 0, 0, 0)
}
function drawFaces(a, o, lowerStatus) {
    const s = status(a)
    const f = dispCode(a)
    const v = frameV(a)
    for (let i = 0; i < 15; ++i) {
        let st = q(a, "af_faceinfo_face_detect_status", i)
        if (lowerStatus && st > 1)
            st = 1
        o.changeValueFaceDetect(i, st, s, f, v, q(a, "af_faceinfo_face_detect_face_pos_pos_X", i),
                                q(a, "af_faceinfo_face_detect_face_pos_pos_Y", i),
                                q(a, "af_faceinfo_face_detect_frame_length_X", i),
                                q(a, "af_faceinfo_face_detect_frame_length_Y", i))
    }
}
function af_info_face_simple(a, o) { drawFaces(a, o, false) }

function onePoint(a, o, code, isMini, aux) {
    const args = [code, q(a, "af_onepoin_frame_pos_X"), q(a, "af_onepoin_frame_pos_Y"),
                  q(a, "af_onepoin_frame_width"), q(a, "af_onepoin_frame_height"), isMini]
    if (aux)
        o.changeValuePointOneAuxCenter.apply(o, args)
    else
        o.changeValuePointOneCenter.apply(o, args)
}

// The simple one-point rule: the frame from the AF status and display code alone.
function simpleCode(a) {
    const U = KT.Utilities
    const C = L.afcv_1p
    const f = dispCode(a)
    if (busy(status(a))) return C.unfoc_prog
    if (f === U.AfInfoDispFrame_Green_Big) return C.big_green
    if (f === U.AfInfoDispFrame_Red_Big) return C.big_red
    if (f === U.AfInfoDispFrame_White) return C.white
    if (f === U.AfInfoDispFrame_Green) return C.green
    if (f === U.AfInfoDispFrame_Red) return C.red
    return C.default
}
function af_info_pointone_simple(a, o, isMini, aux) {
    o.center_keep = spot(a) && is(o.mode, ["chase", "chase_af"])
    onePoint(a, o, simpleCode(a), isMini, aux)
}

// --- the mode choice ----------------------------------------------------------------------

function autoFocusModeSetting(a, o, p, w) {
    const U = KT.Utilities
    const wasMode = o.mode
    const checked = p ? p.afAreaChecked === true : false
    const mfZoom = p ? p.mfZoomChecked === true : false
    const afHidden = val(a, "afState", -1) === U.AfAeDispStatus_Hide
    if (val(a, "focusMode", -1) === U.FM_MF) {
        callp(p, "setAfAreaButtonCheck", false)
        callp(p, "setAfAreaButtonEnable", false)
        callp(p, "setOneShotAFButtonEnable", true)
        if (mfZoom) {
            if (magnifierZoom(a, U.AsModCur_Zoom)) o.changeMode(M.afmode_lvmag_z)
            else if (magnifierZoom(a, U.AsModCur_Pinp)) o.changeMode(M.afmode_lvmag_p)
            else if (o.mfzoom_mode === 0) o.changeMode(M.afmode_mfz)
            else if (o.mfzoom_mode === 1) o.changeMode(M.afmode_mfp)
        } else {
            o.changeMode(o.mfzoom_mode === 2 ? M.afmode_mff : M.afmode_mf)
        }
    } else {
        callp(p, "setOneShotAFButtonCheck", false)
        callp(p, "setOneShotAFButtonEnable", false)
        if (magnifierZoom(a, U.AsModCur_Zoom)) {
            o.changeMode(M.afmode_lvmag_z)
        } else if (magnifierZoom(a, U.AsModCur_Pinp)) {
            o.changeMode(M.afmode_lvmag_p)
        } else {
            areaModeChoice(a, o, p, w, wasMode, checked, mfZoom, afHidden)
        }
    }
    if (!pscopeMode(o)) {
        callp(p, "setMFText")
        callp(p, "setMFZoom", false)
    }
}

function areaButton(p, check, enable) {
    if (check !== null)
        callp(p, "setAfAreaButtonCheck", check)
    callp(p, "setAfAreaButtonEnable", enable)
}

function areaModeChoice(a, o, p, w, wasMode, checked, mfZoom, afHidden) {
    const U = KT.Utilities
    const afm = val(a, "autoFocusMode", -1)
    const lock = locked(w)
    function grid225() {
        o.dispValue225()
        if (lock)
            o.dispValue225Focus()
    }
    function squareModes() {
        if (checked)
            o.changeMode(wasMode === M.afmode_point225s_af ? M.afmode_point225sf_af : M.afmode_point225sf)
        else
            o.changeMode(wasMode === M.afmode_point225sf_af ? M.afmode_point225s_af : M.afmode_point225s)
    }
    switch (afm) {
    case U.AFM_1Point:
    case U.AFM_1PointAux: {
        areaButton(p, false, false)
        const aux = afm === U.AFM_1PointAux
        if (!pscopeMode(o))
            o.changeMode(aux ? M.afmode_pointone_aux : M.afmode_pointone)
        if (aux) af_info_pointone_aux_Changed(a, o, p, w)
        else af_info_pointone_Changed(a, o, p, w)
        break
    }
    case U.AFM_Face:
        areaButton(p, false, false)
        o.changeMode(afHidden ? M.afmode_face : M.afmode_face_af)
        break
    case U.AFM_Tracking:
        areaButton(p, false, false)
        o.changeMode(afHidden ? M.afmode_chase : M.afmode_chase_af)
        break
    case U.AFM_Pinpoint:
        areaButton(p, false, false)
        if (mfZoom) {
            if (o.mfzoom_mode === 0) o.changeMode(M.afmode_pinpointz)
            else if (o.mfzoom_mode === 1) o.changeMode(M.afmode_pinpointp)
        } else {
            o.changeMode(o.mfzoom_mode === 2 ? M.afmode_pinpointf : M.afmode_pinpoint)
        }
        break
    case U.AFM_225Point: {
        areaButton(p, null, true)
        const s = status(a)
        const settled = [U.AfInfoStatus_OK, U.AfInfoStatus_OK_NoDisp, U.AfInfoStatus_NotAf,
                         U.AfInfoStatus_Cancel, U.AfInfoStatus_StrRight].indexOf(s) >= 0
        if (afHidden && val(a, "afcStartPosState", 0) === U.AfcStartPosStatus_ON && !settled)
            squareModes()
        else if (checked)
            o.changeMode(afHidden ? M.afmode_point225f : M.afmode_point225f_af)
        else
            o.changeMode(afHidden ? M.afmode_point225 : M.afmode_point225_af)
        grid225()
        break
    }
    case U.AFM_Square:
        areaButton(p, null, true)
        squareModes()
        grid225()
        break
    case U.AFM_CustomVertical:
    case U.AFM_CustomHorizon:
    case U.AFM_CustomCenter:
    case U.AFM_CustomC1:
    case U.AFM_CustomC2:
    case U.AFM_CustomC3:
        areaButton(p, null, true)
        if (checked) {
            o.changeMode(M.afmode_customf)
            o.dispValueCustom()
        } else {
            o.changeMode(M.afmode_custom)
        }
        break
    case U.AFM_VertHori:
    case U.AFM_Ellipse:
        if (o.zone_outer_flg) {
            areaButton(p, false, false)
            afInfoFrameNumSetting(a, o)
            if (val(a, "afPDAFEnable", false) === true)
                o.pdafTableTypeSetting()
            o.changeMode(wasMode === M.afmode_customo_af ? M.afmode_customof_af : M.afmode_customof)
            if (w.afAreaOldStatus !== false) {
                o.dispValueCustom()
                w.afAreaOldStatus = true
            }
        } else {
            areaButton(p, null, true)
            if (checked) {
                o.changeMode(wasMode === M.afmode_customs_af ? M.afmode_customsf_af : M.afmode_customsf)
                if (w.afAreaOldStatus !== true) {
                    o.dispValueCustom()
                    w.afAreaOldStatus = true
                }
            } else {
                o.changeMode(wasMode === M.afmode_customsf_af ? M.afmode_customs_af : M.afmode_customs)
                w.afAreaOldStatus = false
            }
        }
        break
    case U.AFM_Custom1:
    case U.AFM_Custom2:
    case U.AFM_Custom3:
        areaButton(p, null, true)
        if (checked) {
            o.changeMode(M.afmode_customf_af)
            o.dispValueCustom()
        } else {
            o.changeMode(M.afmode_custom_af)
        }
        break
    case U.AFM_FullArea:
        areaButton(p, false, false)
        afInfoFrameNumSetting(a, o)
        if (val(a, "afPDAFEnable", false) === true)
            o.pdafTableTypeSetting()
        o.changeMode(afHidden ? M.afmode_fullarea : M.afmode_fullarea_af)
        grid225()
        break
    default:
        areaButton(p, false, false)
        o.changeMode(val(a, "driveMode", -1) === U.DM_Focus ? M.afmode_focusselect : M.afmode_init)
    }
}

// --- AF state, lock, metering, MF assist --------------------------------------------------

const afPairs = [["point225_af", "point225", true], ["point225f_af", "point225f", true],
    ["point225sf_af", "point225sf", true], ["face_225_af", "face_225", true],
    ["face_225f_af", "face_225f", true], ["fullarea_af", "fullarea", true],
    ["fullareaf_af", "fullareaf", true], ["face_af", "face", false], ["chase_af", "chase", false]]

function afStateSetting(a, o, p, w) {
    const U = KT.Utilities
    const hidden = val(a, "afState", -1) === U.AfAeDispStatus_Hide
                   && val(a, "afaeState", -1) === U.AfAeDispStatus_Hide
    const shown = val(a, "afState", -1) === U.AfAeDispStatus_Show
                  || val(a, "afaeState", -1) === U.AfAeDispStatus_Show
    if (!hidden && !shown)
        return
    w.afOffButtonShow(shown)
    for (const pair of afPairs) {
        const from = M["afmode_" + (hidden ? pair[0] : pair[1])]
        const to = M["afmode_" + (hidden ? pair[1] : pair[0])]
        if (o.mode !== from)
            continue
        o.changeMode(to)
        if (pair[2]) {
            o.dispValue225()
            if (hidden && to === M.afmode_point225 && spot(a))
                af_info_point225_Changed(a, o, p, w)
        }
        break
    }
}

const lockPairs = [["point225s", "point225s_af", false], ["point225sf", "point225sf_af", false],
    ["customs", "customs_af", true], ["customsf", "customsf_af", true]]

function afaeStart(a, o, p, w) {
    w.afaeStartFlg = true
    if (!(val(a, "afPointScopeEnable", false) && val(a, "sFrame_info", false))) {
        callp(p, "setMFText")
        callp(p, "setMFZoom", false)
    }
    lockModes(o, true)
}

function afaeStop(a, o, p, w) {
    w.afaeStartFlg = false
    if (!(val(a, "afPointScopeEnable", false) && val(a, "sFrame_info", false))) {
        callp(p, "setMFText")
        autoFocusModeSetting(a, o, p, w)
    }
    lockModes(o, false)
}

function lockModes(o, start) {
    for (const pair of lockPairs) {
        const from = M["afmode_" + pair[start ? 0 : 1]]
        if (o.mode !== from)
            continue
        o.changeMode(M["afmode_" + pair[start ? 1 : 0]])
        if (pair[2]) {
            o.dispValueCustom()
        } else {
            o.dispValue225()
            if (start)
                o.dispValue225Focus()
        }
        break
    }
}

const spotKeepModes = ["point225", "point225s", "point225f", "point225sf", "face", "face_eye",
    "face_af", "face_225", "chase", "chase_af", "custom", "customs", "custom_af", "customs_af",
    "customf", "customsf", "customf_af", "customsf_af", "focusselect"]

function meteringModeSetting(a, o) {
    o.center_keep = false
    if (spot(a)) {
        if (is(o.mode, spotKeepModes))
            o.center_keep = true
        o.setMeteringSpot(true)
    } else {
        o.setMeteringSpot(false)
    }
}

function pinpointZoomSetting(a, o) {
    o.mfAssistZoomSetting(q(a, "af_pinpoin_frame_centerX"), q(a, "af_pinpoin_frame_centerY"),
                          q(a, "af_pinpoin_frame_area_width"), q(a, "af_pinpoin_frame_area_height"),
                          q(a, "af_pinpoin_frame_upper_leftX"), q(a, "af_pinpoin_frame_lower_rightX"),
                          q(a, "af_pinpoin_frame_upper_leftY"), q(a, "af_pinpoin_frame_lower_rightY"))
}

function mfa_modeSetting(a, o, p, w) {
    const U = KT.Utilities
    const m = val(a, "mfa_mode", -1)
    if (m === U.AsModCur_Zoom) {
        pinpointZoomSetting(a, o)
        o.mfAssistModeSetting(0)
    } else if (m === U.AsModCur_Pinp) {
        o.mfAssistModeSetting(1)
    } else if (m === U.AsModCur_Move) {
        o.mfAssistModeSetting(2)
    } else if (val(a, "assistType", -1) === U.AFFrameAssistType_LVMAG) {
        autoFocusModeSetting(a, o, p, w)
    } else {
        o.mfAssistModeSetting(-1)
    }
    o.mfAssistDragFrameSetting()
    callp(p, "setMFText")
    callp(p, "setMFZoom", m === U.AsModCur_Zoom || m === U.AsModCur_Pinp)
}

function af_magnifySetting(a, o, p) { callp(p, "setMFScale") }
function mf_magnifySetting(a, o, p) { callp(p, "setMFScale") }
function mfAssistStartError(a, o, p) {
    callp(p, "setMFText")
    callp(p, "setMFZoom", false)
}

// --- the rules ----------------------------------------------------------------------------

function af_info_pointone_Changed(a, o, p, w) { pointOneRule(a, o, false) }
function af_info_pointone_aux_Changed(a, o, p, w) { pointOneRule(a, o, true) }

function pointOneRule(a, o, aux) {
    const U = KT.Utilities
    const C = L.afcv_1p
    o.center_keep = spot(a) && is(o.mode, ["chase", "chase_af"])
    const s = status(a)
    const d = faceD(a)
    const h = humanH(a)
    if (d === 0)
        clearFaces(o)
    if (s === U.AfInfoStatus_StrRight) {
        onePoint(a, o, C.no_disp, false, aux)
    } else if ((d !== 0 && autoRecoOn(a)) || (d !== 0 && recoOn(a))) {
        onePoint(a, o, C.unfoc_prog, mini(a), aux)
        drawFaces(a, o, false)
    } else if ((h !== 0 && autoRecoOn(a)) || (h !== 0 && recoOn(a))) {
        onePoint(a, o, C.unfoc_prog, mini(a), aux)
    } else {
        af_info_pointone_simple(a, o, mini(a), aux)
    }
}

function point225Call(a, o, code) {
    o.changeValuePoint225(code, q(a, "af_onepoin_frame_pos_X"), q(a, "af_onepoin_frame_pos_Y"),
                          q(a, "af_onepoin_frame_width"), q(a, "af_onepoin_frame_height"),
                          q(a, "af_afmulti_pos_index"), q(a, "af_afmulti_pos_size"), dispNum(a))
}

const afcv_225p = Object.freeze({ no_disp: 0, one_on: 1, unfoc_prog: 2, big_green: 3,
                                  big_red: 4, white: 5, other: 6, default: 7 })

function af_info_point225_Changed(a, o, p, w) {
    const U = KT.Utilities
    const P = afcv_225p
    o.center_keep = spot(a) && !locked(w) && is(o.mode, ["point225", "point225f"].concat(L.fullareaModes))
    const s = status(a)
    const d = faceD(a)
    const h = humanH(a)
    const f = dispCode(a)
    if (d === 0)
        clearFaces(o)
    o.pdafInfoSetting()
    afInfoFrameNumSetting(a, o)
    const mi = q(a, "af_afmulti_pos_index")
    if (mi === U.AFFrameMultiAfPos_Unknown || mi === U.AFFrameMultiAfPos_Invalid)
        point225Call(a, o, P.no_disp)
    if (s === U.AfInfoStatus_StrRight)
        point225Call(a, o, P.no_disp)
    else if (d !== 0 && autoRecoOn(a))
        drawFaces(a, o, false)
    else if (h !== 0 && autoRecoOn(a))
        return
    else if (frameV(a) === U.AFFrameSimpleState_On)
        af_info_pointone_simple(a, o, mini(a), false)
    else if (busy(s))
        point225Call(a, o, P.unfoc_prog)
    else if (f === U.AfInfoDispFrame_White)
        point225Call(a, o, P.white)
    else if (f === U.AfInfoDispFrame_Green_Big)
        point225Call(a, o, P.big_green)
    else if (f === U.AfInfoDispFrame_Red_Big)
        point225Call(a, o, P.big_red)
    else
        point225Call(a, o, P.default)
}

function customCall(a, o, code) {
    o.changeValueCustom(code, q(a, "af_cmulti_table_cur_index"), q(a, "af_afmulti_pos_size"), dispNum(a))
}

function af_info_custom_Changed(a, o, p, w) {
    const U = KT.Utilities
    const P = afcv_225p
    const C = L.afcv_1p
    const afm = val(a, "autoFocusMode", -1)
    let keep = false
    if (spot(a)) {
        if ([U.AFM_CustomVertical, U.AFM_CustomHorizon, U.AFM_CustomCenter, U.AFM_CustomC1,
             U.AFM_CustomC2, U.AFM_CustomC3].indexOf(afm) >= 0)
            keep = is(o.mode, ["custom", "customf"])
        else if ([U.AFM_Custom1, U.AFM_Custom2, U.AFM_Custom3].indexOf(afm) >= 0)
            keep = is(o.mode, ["custom", "customf", "custom_af", "customf_af"])
    }
    o.center_keep = keep
    const s = status(a)
    const d = faceD(a)
    const h = humanH(a)
    const f = dispCode(a)
    const v = frameV(a)
    function hideWhenOff() {
        if (v === U.AFFrameSimpleState_Off)
            onePoint(a, o, C.no_disp, false, false)
    }
    if (d === 0)
        clearFaces(o)
    o.pdafInfoSetting()
    afInfoFrameNumSetting(a, o)
    if (s === U.AfInfoStatus_StrRight) {
        customCall(a, o, P.no_disp)
        onePoint(a, o, C.no_disp, false, false)
    } else if (d !== 0 && autoRecoOn(a)) {
        hideWhenOff()
        customCall(a, o, P.unfoc_prog)
        drawFaces(a, o, false)
    } else if (h !== 0 && autoRecoOn(a)) {
        hideWhenOff()
        customCall(a, o, P.unfoc_prog)
    } else if (v === U.AFFrameSimpleState_On) {
        onePoint(a, o, C.unfoc_prog, false, false)
    } else if (busy(s)) {
        hideWhenOff()
        customCall(a, o, P.default)
    } else if (f === U.AfInfoDispFrame_White || f === U.AfInfoDispFrame_Green_Big
               || f === U.AfInfoDispFrame_Red_Big) {
        customCall(a, o, f === U.AfInfoDispFrame_White ? P.white
                       : f === U.AfInfoDispFrame_Green_Big ? P.big_green : P.big_red)
        onePoint(a, o, C.no_disp, false, false)
    } else {
        hideWhenOff()
        customCall(a, o, P.default)
    }
}

function af_info_face_Changed(a, o, p, w) {
    const U = KT.Utilities
    const C = L.afcv_1p
    o.center_keep = is(o.mode, ["face", "face_eye", "face_af", "face_225"])
    const s = status(a)
    const d = faceD(a)
    const h = humanH(a)
    const f = dispCode(a)
    o.pdafInfoSetting()
    if (s === U.AfInfoStatus_StrRight) {
        onePoint(a, o, C.no_disp, false, false)
        clearFaces(o)
        point225Call(a, o, afcv_225p.no_disp)
    } else if (!busy(s) && d === 0 && h === 0) {
        clearFaces(o)
        af_info_point225_Changed(a, o, p, w)
    } else if (f === U.AfInfoDispFrame_Green_Big || f === U.AfInfoDispFrame_Red_Big
               || f === U.AfInfoDispFrame_White) {
        if (is(o.mode, ["face_af", "face_225"]))
            o.changeMode(M.afmode_face)
        onePoint(a, o, f === U.AfInfoDispFrame_Green_Big ? C.big_green
                       : f === U.AfInfoDispFrame_Red_Big ? C.big_red : C.white, false, false)
        clearFaces(o)
        point225Call(a, o, afcv_225p.no_disp)
    } else {
        if (o.mode === M.afmode_face_225)
            o.changeMode(M.afmode_face_af)
        drawFaces(a, o, false)
        if (frameV(a) === U.AFFrameSimpleState_On)
            af_info_pointone_simple(a, o, false, false)
        else
            onePoint(a, o, C.no_disp, false, false)
        point225Call(a, o, afcv_225p.no_disp)
    }
}

const afcv_chase = Object.freeze({ no_disp: 0, unfoc_prog: 1, green: 2, red: 3, yellow: 4,
                                   other: 5, default: 6 })

function af_info_chase_Changed(a, o, p, w) {
    const U = KT.Utilities
    const T = afcv_chase
    const C = L.afcv_1p
    o.center_keep = spot(a)
    const s = status(a)
    const d = faceD(a)
    const h = humanH(a)
    const f = dispCode(a)
    const v = frameV(a)
    const tx = q(a, "af_tracking_tracking_pos_pos_X")
    const ty = q(a, "af_tracking_tracking_pos_pos_Y")
    const tw = q(a, "af_tracking_tracking_area_img_img_width")
    const th = q(a, "af_tracking_tracking_area_img_img_height")
    const tpx = q(a, "af_tracking_frame_pos_x")
    const tpy = q(a, "af_tracking_frame_pos_y")
    function chase(code, x, y, cw, ch) { o.changeValueChaseDetect(code, x, y, cw, ch) }
    function recognised(withFaces) {
        if (f === U.AfInfoDispFrame_Green)
            chase(T.no_disp, 0, 0, 0, 0)
        else
            chase(T.other, tpx, tpy, 0, 0)
        if (v === U.AFFrameSimpleState_Off)
            onePoint(a, o, C.no_disp, false, false)
        if (withFaces)
            drawFaces(a, o, false)
    }
    if (d === 0)
        clearFaces(o)
    if (s === U.AfInfoStatus_StrRight) {
        chase(T.no_disp, 0, 0, 0, 0)
    } else if (d !== 0 && autoRecoOn(a)) {
        recognised(true)
    } else if (h !== 0 && autoRecoOn(a)) {
        recognised(false)
    } else if (v === U.AFFrameSimpleState_On) {
        chase(T.no_disp, 0, 0, 0, 0)
        af_info_pointone_simple(a, o, false, false)
    } else if (tx !== 0 && ty !== 0) {
        const code = busy(s) ? T.unfoc_prog : f === U.AfInfoDispFrame_Green ? T.green
                   : f === U.AfInfoDispFrame_Red ? T.red : T.yellow
        chase(code, tx, ty, tw, th)
    } else if (!busy(s) && f !== U.AfInfoDispFrame_Not) {
        chase(T.no_disp, 0, 0, 0, 0)
        af_info_pointone_simple(a, o, false, false)
    } else {
        chase(T.other, tpx, tpy, 0, 0)
        if (v === U.AFFrameSimpleState_Off)
            onePoint(a, o, C.no_disp, false, false)
    }
}

const afcv_pinpoint = Object.freeze({ no_disp: 0, unfoc_prog: 1, big_green_zoom: 2,
    big_green_pip: 3, big_red_zoom: 4, big_red_pip: 5, other_zoom: 6, other_pip: 7, green: 8,
    red: 9, default: 10 })

function af_info_pinpoint_Changed(a, o, p, w) {
    const U = KT.Utilities
    const P = afcv_pinpoint
    o.center_keep = false
    const s = status(a)
    const f = dispCode(a)
    const m = val(a, "mfa_mode", -1)
    const px = q(a, "af_pinpoin_frame_pos_X"), py = q(a, "af_pinpoin_frame_pos_Y")
    const pw = q(a, "af_pinpoin_frame_width"), ph = q(a, "af_pinpoin_frame_height")
    const cx = q(a, "af_pinpoin_frame_cursorX"), cy = q(a, "af_pinpoin_frame_cursorY")
    const ctx = q(a, "af_pinpoin_frame_centerX"), cty = q(a, "af_pinpoin_frame_centerY")
    const aw = q(a, "af_pinpoin_frame_area_width"), ah = q(a, "af_pinpoin_frame_area_height")
    if (s === U.AfInfoStatus_StrRight) {
        o.changeValuePinpoint(P.no_disp, px, py, pw, ph, 0, 0)
    } else if (frameV(a) === U.AFFrameSimpleState_On) {
        af_info_pointone_simple(a, o, false, false)
    } else if (busy(s)) {
        if (m === U.AsModCur_Zoom) o.changeValuePinpoint(P.unfoc_prog, cx, cy, pw, ph, 0, 0)
        else if (m === U.AsModCur_Pinp) o.changeValuePinpoint(P.unfoc_prog, cx, cy, aw, ah, ctx, cty)
        else o.changeValuePinpoint(P.unfoc_prog, px, py, pw, ph, 0, 0)
    } else if (m !== U.AsModCur_Off && m !== U.AsModCur_Unknown) {
        if (m === U.AsModCur_Move)
            return
        const zoom = m === U.AsModCur_Zoom
        if (f === U.AfInfoDispFrame_Green_Big) {
            if (zoom) o.changeValuePinpoint(P.big_green_zoom, cx, cy, 416, 416, 0, 0)
            else o.changeValuePinpoint(P.big_green_pip, cx, cy, 277, 277, ctx, cty)
        } else if (f === U.AfInfoDispFrame_Red_Big) {
            if (zoom) o.changeValuePinpoint(P.big_red_zoom, cx, cy, 416, 416, 0, 0)
            else o.changeValuePinpoint(P.big_red_pip, cx, cy, 277, 277, ctx, cty)
        } else {
            if (zoom) o.changeValuePinpoint(P.other_zoom, cx, cy, 108, 108, 0, 0)
            else o.changeValuePinpoint(P.other_pip, cx, cy, 108, 108, ctx, cty)
        }
    } else {
        const code = (f === U.AfInfoDispFrame_Green || f === U.AfInfoDispFrame_Green_Big) ? P.green
                   : (f === U.AfInfoDispFrame_Red || f === U.AfInfoDispFrame_Red_Big) ? P.red
                   : P.default
        o.changeValuePinpoint(code, px, py, pw, ph, 0, 0)
    }
}

function af_info_mf_Changed(a, o, p, w) {
    const U = KT.Utilities
    const C = L.afcv_1p
    o.center_keep = false
    const f = dispCode(a)
    const s = status(a)
    const args = [q(a, "af_pinpoin_frame_pos_X"), q(a, "af_pinpoin_frame_pos_Y"),
                  q(a, "af_pinpoin_frame_width"), q(a, "af_pinpoin_frame_height"), false]
    function one(code) { o.changeValuePointOneCenter.apply(o, [code].concat(args)) }
    if (f === U.AfInfoDispFrame_Green_Big) {
        one(C.big_green)
    } else if (f === U.AfInfoDispFrame_Red_Big) {
        one(C.big_red)
    } else if (f === U.AfInfoDispFrame_White) {
        one(C.white)
    } else {
        one(busy(s) ? C.other : f === U.AfInfoDispFrame_Green ? C.green
            : f === U.AfInfoDispFrame_Red ? C.red : C.default)
        if (val(a, "recordingMode", -1) === U.RM_IntelligentAuto && faceD(a) !== 0)
            drawFaces(a, o, true)
        else
            clearFaces(o)
    }
}

function af_info_mfz_Changed(a, o, p, w) {
    o.center_keep = false
    clearFaces(o)
    if (val(a, "mfa_mode", -1) === KT.Utilities.AsModCur_Zoom)
        pinpointZoomSetting(a, o)
    o.changeValueMfz(q(a, "af_pinpoin_frame_pos_X"), q(a, "af_pinpoin_frame_pos_Y"),
                     q(a, "af_pinpoin_frame_width"), q(a, "af_pinpoin_frame_height"))
}

const afcv_pscope = Object.freeze({ no_disp: 0, unfoc_prog: 1, big_green: 2, big_red: 3,
                                    white: 4, other: 5, green: 6, red: 7, default: 8 })

function af_info_pscope_Changed(a, o, p, w) {
    const U = KT.Utilities
    const P = afcv_pscope
    o.center_keep = false
    const f = dispCode(a)
    const code = f === U.AfInfoDispFrame_Green_Big ? P.big_green
               : f === U.AfInfoDispFrame_Red_Big ? P.big_red
               : f === U.AfInfoDispFrame_White ? P.white
               : busy(status(a)) ? P.other
               : f === U.AfInfoDispFrame_Green ? P.green
               : f === U.AfInfoDispFrame_Red ? P.red : P.default
    o.changeValuePointScopeCenter(code, q(a, "af_pinpoin_frame_pos_X"), q(a, "af_pinpoin_frame_pos_Y"),
                                  q(a, "af_pinpoin_frame_width"), q(a, "af_pinpoin_frame_height"))
}

// The dispatch by the overlay's mode.
function af_frame_info_Changed(a, o, p, w) {
    const mode = o.mode
    if (mode === M.afmode_pointone) {
        af_info_pointone_Changed(a, o, p, w)
    } else if (mode === M.afmode_pointone_aux) {
        af_info_pointone_aux_Changed(a, o, p, w)
    } else if (is(mode, L.point225Modes.concat(L.fullareaModes))) {
        af_info_point225_Changed(a, o, p, w)
    } else if (is(mode, ["face", "face_eye", "face_af", "face_225", "face_225_af", "face_225f",
                         "face_225f_af"])) {
        af_info_face_Changed(a, o, p, w)
    } else if (is(mode, ["chase", "chase_af"])) {
        af_info_chase_Changed(a, o, p, w)
    } else if (is(mode, L.pinpointModes)) {
        af_info_pinpoint_Changed(a, o, p, w)
        af_magnifySetting(a, o, p)
        mfa_modeSetting(a, o, p, w)
    } else if (is(mode, L.customModes)) {
        af_info_custom_Changed(a, o, p, w)
    } else if (is(mode, ["mf", "mff"])) {
        af_info_mf_Changed(a, o, p, w)
    } else if (is(mode, ["mfz", "mfp", "lvmag_z", "lvmag_p"])) {
        af_info_mfz_Changed(a, o, p, w)
        mf_magnifySetting(a, o, p)
        mfa_modeSetting(a, o, p, w)
    } else if (is(mode, L.pscopeModes)) {
        af_info_pscope_Changed(a, o, p, w)
    }
    if (locked(w) && o.mfzoom_mode === 0)
        af_info_mfz_Changed(a, o, p, w)
}

// --- grid sizes, tables, small frame ------------------------------------------------------

function afInfoFrameNumSetting(a, o) {
    o.frame315FrameNumSetting(q(a, "af_af_frame_num_X"), q(a, "af_af_frame_num_Y"))
    if (pdafOn(a))
        o.pdafFrameNumSetting(q(a, "af_pdaf_frame_num_X"), q(a, "af_pdaf_frame_num_Y"))
}

function af_pdaf_frame_numChanged(a, o) {
    afInfoFrameNumSetting(a, o)
    o.pdaf_frames_update()
}

function exTeleconChanged(a, o, p, w) {
    if (val(a, "afPDAFEnable", false) === true) {
        o.pdafTableTypeSetting()
        af_frame_info_Changed(a, o, p, w)
    }
}
function pictureSizeChanged(a, o, p, w) { exTeleconChanged(a, o, p, w) }
function pinpAspectRatioSetting(a, o) { o.initFrame() }
function aspectRatioSetting(a, o) { o.initFrame() }

const afcv_small = Object.freeze({ no_display: 0, zoom: 1, pinp: 2, default: 3 })

function af_frame_sframe_Changed(a, o, p, w) {
    const U = KT.Utilities
    if (!val(a, "sFrame_info", false)) {
        o.changeValueSmallFrame(afcv_small.no_display, 0, 0, 0, 0, 0, 0, 0, 0)
        if (o.mode_pscope_bk !== M.afmode_init) {
            o.changeMode(o.mode_pscope_bk)
            af_frame_info_Changed(a, o, p, w)
            o.mode_pscope_bk = M.afmode_init
        }
        return
    }
    const m = val(a, "mfa_mode", -1)
    const code = m === U.AsModCur_Zoom ? afcv_small.zoom : m === U.AsModCur_Pinp ? afcv_small.pinp
                                                                               : afcv_small.default
    o.changeValueSmallFrame(code, val(a, "sFrame_outer_posX", 0), val(a, "sFrame_outer_posY", 0),
                            val(a, "sFrame_outer_sizeW", 0), val(a, "sFrame_outer_sizeH", 0),
                            val(a, "sFrame_mag_posX", 0), val(a, "sFrame_mag_posY", 0),
                            val(a, "sFrame_mag_sizeW", 0), val(a, "sFrame_mag_sizeH", 0))
}
