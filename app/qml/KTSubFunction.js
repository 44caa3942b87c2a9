// Shared functions of the camera windows: the chains of camera reads after a camera has been
// selected, the movie-quality icon names, popup texts and the AF-frame colours.
//
// Not a shared library on purpose: every importing document gets its own copy, and the
// functions use the names of the importer's context (deviceAdapter, flashAdapter,
// applicationSettings, and get_capability_err_check, get_value_err_check and errorDialog of the
// main object).
.import KT 1.0 as KT

const afFrameColorPalette = Object.freeze({
    white: "#DCDCDC",       // normal
    green: "#3A965E",       // in focus
    red: "#CE2D25",         // not in focus
    yellow: "#EDC414",      // tracking locked
    lightBlue: "#47C1D8"    // cross mark
})

// The colours the user can choose for the AF frame.
const afFrameSetColorPalette = Object.freeze({
    white: "#DCDCDC",
    lightBlue: "#389EFF",
    blue: "#0000FD",
    yellow: "#E9DB45",
    orange: "#E5922D",
    lightGreen: "#66E600",
    green: "#0BA00B",
    pink: "#FF8C8C",
    red: "#F00000",
    gray: "#8296BE"
})

const console_debug = {
    mode: false,
    mode_collector: false,
    set: function () {},
    out: function (arg) {
        if (applicationSettings.debugEnable)
            console.debug(arg)
    },
    out_colletor: function (arg) {
        if (console_debug.mode_collector)
            console.debug(arg)
    }
}

// Runs the steps (functions returning a Ternary) in order. With errCheck 0 every step runs and
// the chain succeeds; otherwise the first step that does not return Ternary_True ends it, and
// with `showError` the error box tells the user.
function runChain(steps, errCheck, showError) {
    let ret = KT.DeviceAdapter.Ternary_True
    for (let i = 0; i < steps.length; ++i) {
        if (errCheck === 0 || ret === KT.DeviceAdapter.Ternary_True)
            ret = steps[i]()
    }
    if (errCheck !== 0 && ret !== KT.DeviceAdapter.Ternary_True) {
        if (showError) {
            errorDialog.text = qsTr("Get information of camera error.")
            errorDialog.visible = true
        }
        return false
    }
    return true
}

// A step calling `name` of `target` with no arguments.
function step(target, name) {
    return function () { return target[name]() }
}

function cameraSteps(names) {
    return names.map(function (name) { return step(deviceAdapter, "adp_KRV_func_api_" + name) })
}

// The capabilities of the current camera, read at once.
function get_sdk_capability(arg) {
    let steps = cameraSteps([
        "CameraMode_GetCapability", "RecInfo_BurstBracket_GetCapability",
        "RecInfo_SelfTimer_GetCapability", "IntervalInfo_GetCapability",
        "RecInfo_4K6K_GetCapability", "SetupCfgInfo_GetCapability",
        "SetupFilesCfgInfo_GetCapability", "Mov_Config_GetCapability",
        "Mov_Filter_GetCapability", "Aperture_GetCapability", "SS_Get_Capability",
        "WB_GetCapability", "ISO_GetCapability", "ImageInfo_GetCapability",
        "AF_Config_GetCapability", "RecInfo_Metering_GetCapability", "Exposure_GetCapability",
        "PhotoStyle_GetCapability", "PhotoStyle2_GetCapability", "RecPreview_Cfg_GetCapability"
    ])
    // Multi view shows no AF frames.
    if (!deviceAdapter.isMultiviewMode)
        steps = steps.concat(cameraSteps(["RecInfo_AF_Frame_GetCapability",
                                          "RecInfo_AF_Frame_Get_Small_Frame"]))
    steps = steps.concat(cameraSteps(["AFMF_Cfg2_GetCapability"]))
    steps.push(step(flashAdapter, "adp_KRV_func_api_Strobe_GetCapability"))
    steps.push(step(flashAdapter, "adp_KRV_func_api_Strobe2_GetCapability"))
    steps = steps.concat(cameraSteps(["PowerSaving_GetCapability", "Get_HDMI_SDI_Status",
                                      "LensZoom_Get_Info"]))
    return runChain(steps, get_capability_err_check, arg)
}

// The same reads queued on the adapter's worker; no movie filter, and nothing after power
// saving.
function get_sdk_capability2(arg) {
    let names = [
        "CameraMode_GetCapability", "RecInfo_BurstBracket_GetCapability",
        "RecInfo_SelfTimer_GetCapability", "IntervalInfo_GetCapability",
        "RecInfo_4K6K_GetCapability", "SetupCfgInfo_GetCapability",
        "SetupFilesCfgInfo_GetCapability", "Mov_Config_GetCapability",
        "Aperture_GetCapability", "SS_Get_Capability", "WB_GetCapability", "ISO_GetCapability",
        "ImageInfo_GetCapability", "AF_Config_GetCapability", "RecInfo_Metering_GetCapability",
        "Exposure_GetCapability", "PhotoStyle_GetCapability", "PhotoStyle2_GetCapability",
        "RecPreview_Cfg_GetCapability"
    ]
    if (!deviceAdapter.isMultiviewMode)
        names = names.concat(["RecInfo_AF_Frame_GetCapability", "RecInfo_AF_Frame_Get_Small_Frame"])
    names = names.concat(["AFMF_Cfg2_GetCapability", "Strobe_GetCapability",
                          "Strobe2_GetCapability", "PowerSaving_GetCapability"])
    const steps = cameraSteps(names.map(function (name) { return name + "_Start" }))
    return runChain(steps, get_capability_err_check, arg)
}

// The state of the current camera.
function get_sdk_value(arg) {
    const steps = cameraSteps(["GetBatteryInfo", "Get_Rec_Info", "Get_WB_Info", "GetAFInfo",
                               "Get_Lv_Composite_Info", "Get_NoiseReduction_RemainingTime"])
    return runChain(steps, get_value_err_check, arg)
}

function set_sdk_value() {
    deviceAdapter.set_file_target_for_camera_list()
    return true
}

// Pixel text and aspect text of each MoviePixel value, by its number.
const moviePixelNames = [
    ["6k", "3-2"], ["54k", "3-2"], ["59k", "16-9"], ["c4k", "17-9"], ["4k", "16-9"],
    ["6k-a", "52-39"], ["4k-a", "4-3"], ["qfhd", "16-9"], ["fhd", "16-9"], ["hd", "16-9"],
    ["wvga", "4-3"], ["vga", "4-3"], ["qvga", "4-3"], ["5k", "4-3"], ["58k", "4-3"],
    ["57k", "17-9"], ["44k", "4-3"], ["c4k", "17-9"], ["37k", "4-3"], ["35k", "4-3"],
    ["59k", "16-9"], ["4k", "17-9"], ["58k", "4-3"], ["57k", "17-9"], ["44k", "4-3"],
    ["6k", "17-9"], ["33k", "4-3"], ["41k", "17-9"], ["58k", "17-9"], ["38k", "3-2"],
    ["6k", "3-2"], ["6k", "1-1"], ["cs4k", "1-1"], ["81k", "3-2"], ["81k", "17-9"],
    ["8k", "16-9"], ["72k", "3-2"], ["47k", "4-3"], ["58k", "17-9"], ["38k", "4-3"],
    ["48k", "4-3"], ["81k", "3-2"], ["81k", "17-9"], ["72k", "3-2"], ["48k", "4-3"],
    ["51k", "3-2"], ["48k", "4-3"], ["64k", "3-2"]
]

function isRawMoviePixel(px) {
    const u = KT.Utilities
    return [u.MP_RAW4K_17_9_4096_2160, u.MP_RAW3_7K_4_3_3680_2760, u.MP_RAW3_5K_4_3_3536_2656,
            u.MP_RAW5_9K_16_9_5888_3312, u.MP_RAW4K_17_9_4128_2176, u.MP_RAW5_8K_4_3_5760_4320,
            u.MP_RAW5_7K_17_9_5728_3024, u.MP_RAW4_4K_4_3_4352_3264, u.MP_RAW4_1K_17_9_4128_2176,
            u.MP_RAW6K_3_2_6000_4000, u.MP_RAW4_8K_4_3_4800_3600, u.MP_RAW8_1K_3_2_8128_5418,
            u.MP_RAW8_1K_17_9_8128_4302, u.MP_RAW7_2K_3_2_7232_4820,
            u.MP_RAW4_8K_4_3_4752_3568].indexOf(px) >= 0
}

// The icon of a movie recording quality: fmt a MotionPictureFormat, px a MoviePixel, br the bit
// rate text ("150M"), cp three MovieCompressMethod numbers joined by commas, fps the frame rate
// text ending in "p" or "i".
function getRecModeImage(fmt, px, br, cp, fps) {
    const u = KT.Utilities
    const names = px >= 0 && px < moviePixelNames.length ? moviePixelNames[px] : ["", ""]
    const pixel = names[0]
    const aspect = names[1]

    const fpsText = String(fps)
    const frameRate = Math.round(parseFloat(fpsText.replace("p", "").replace("i", "")))
                      + fpsText.charAt(fpsText.length - 1)

    const parts = String(cp).split(",").map(function (p) { return parseInt(p, 10) })
    const colours = {}
    colours[u.MCPM_420] = "420"
    colours[u.MCPM_422] = "422"
    colours[u.MCPM_RAW] = "raw"
    const depths = {}
    depths[u.MCPM_8bit] = "8"
    depths[u.MCPM_10bit] = "10"
    depths[u.MCPM_16bit] = "16"
    const methods = {}
    methods[u.MCPM_ALL_I] = "i"
    methods[u.MCPM_LongGOP] = "l"
    methods[u.MCPM_RAWHQ] = "rawhq"
    methods[u.MCPM_RAW] = "raw"
    methods[u.MCPM_422HQ] = "422hq"
    methods[u.MCPM_422] = "422"
    const colour = colours[parts[0]] !== undefined ? colours[parts[0]] : ""
    const depth = depths[parts[1]] !== undefined ? depths[parts[1]] : ""
    const method = methods[parts[2]] !== undefined ? methods[parts[2]] : ""

    const bitRate = String(br).replace("M", "").replace("m", "")
    if (bitRate === "0")
        return ""
    if (isRawMoviePixel(px))
        return "qrc:/images/rec_raw_" + pixel + "_" + frameRate + "_" + aspect + ".svg"
    if (fmt === u.MPF_ProRes)
        return "qrc:/images/rec_pro_" + pixel + "_" + frameRate + "_" + method + ".svg"
    const tail = pixel + "_" + bitRate + "_" + depth + "_" + frameRate
    if (fmt === u.MPF_MOV)
        return "qrc:/images/rec_mov_mov_" + tail + (colour === "422" ? "_422" : "") + ".svg"
    if (fmt === u.MPF_MP4)
        return "qrc:/images/rec_mov_mp4_" + tail + ".svg"
    if (fmt === u.MPF_MP4LITE)
        return "qrc:/images/rec_mov_mp4l_" + tail + ".svg"
    return "qrc:/images/rec_mov_" + tail + ".svg"
}

// A tool tip in HTML: the title over the text. With a third argument the text's first line
// break becomes an HTML one.
function createPopupHTMLText(title, text, html) {
    let body = String(text)
    if (html !== undefined)
        body = body.replace("\n", "<br>")
    if (title === undefined || title === "")
        return "<HTML>" + body + "</HTML>"
    return "<HTML>" + title + "<br>" + body + "</HTML>"
}

// The AF-frame colour of an adapter's afFrameColor value; white for any other value.
function afFrameColorOf(value) {
    const u = KT.Utilities
    const byValue = {}
    byValue[u.AF_FrameColor_White] = afFrameSetColorPalette.white
    byValue[u.AF_FrameColor_LightBlue] = afFrameSetColorPalette.lightBlue
    byValue[u.AF_FrameColor_Blue] = afFrameSetColorPalette.blue
    byValue[u.AF_FrameColor_Yellow] = afFrameSetColorPalette.yellow
    byValue[u.AF_FrameColor_Orange] = afFrameSetColorPalette.orange
    byValue[u.AF_FrameColor_LightGreen] = afFrameSetColorPalette.lightGreen
    byValue[u.AF_FrameColor_Green] = afFrameSetColorPalette.green
    byValue[u.AF_FrameColor_Pink] = afFrameSetColorPalette.pink
    byValue[u.AF_FrameColor_Red] = afFrameSetColorPalette.red
    byValue[u.AF_FrameColor_Gray] = afFrameSetColorPalette.gray
    const colour = byValue[value]
    return colour !== undefined ? colour : afFrameSetColorPalette.white
}

function getAfFrameColor() {
    return afFrameColorOf(deviceAdapter.afFrameColor)
}
