import QtQuick
import KT 1.0 as KT

// The camera side of the photo-style window's tests: the adapter's photo-style members with the
// real names, whose offer comes from `comps` (the PhotoStyleComp values offered), `ranges`
// (target -> [min, max, step]), `lists` (target -> supported values) and `values` (pscISO and
// pscGain value lists); calls and writes are recorded in `calls` in order (writes as
// "set <name>" while `recording` is true). A C++ test checks these names against the adapter.
//
// A window's write behaves as the adapter's accepted write: stored and signalled once; a write of
// a style (photoStyle, pscBasePhotoStyle, pscBasePhotoStyle2) is also told with
// pscPhotoModeChanged, as the adapter tells it after reading the style's offer again. A test
// plays the camera's own value with fromCamera(name, value), which has no such confirmation.
QtObject {
    id: fakes

    property var calls: []
    function names() {
        return calls.map(function (c) { return c.name })
    }
    function clearCalls() {
        calls = []
    }

    property QtObject deviceAdapter: QtObject {
        id: adapter

        property bool recording: false
        property var comps: []
        property var ranges: ({})
        property var lists: ({})
        property var values: ({})
        property bool lut2: false
        property bool density2: false

        function note(name, args) {
            fakes.calls = fakes.calls.concat([{ name: name, args: Array.prototype.slice.call(args) }])
        }
        function noteWrite(name) {
            if (recording && !reporting)
                note("set " + name, [adapter[name]])
        }
        property bool reporting: false
        function fromCamera(name, value) {
            reporting = true
            adapter[name] = value
            reporting = false
        }
        function styleWritten(name) {
            noteWrite(name)
            if (!reporting)
                pscPhotoModeChanged(adapter[name])
        }

        property int cameraStatus: 0
        property int photoStyle: -1
        property int pscContrast: 0
        property int pscSharpness: 0
        property int pscNoiseReduction: 0
        property int pscSaturation: 0
        property int pscFilter: -1
        property int pscChromaPhase: 0
        property int pscGrain: -1
        property int pscKneeMode: -1
        property int pscColorTone: 0
        property int pscHighLight: 0
        property int pscShadow: 0
        property int pscISO: 0
        property int pscWB: -1
        property int pscBasePhotoStyle: -1
        property int pscDualISO: -1
        property int pscColorNoise: -1
        property int pscLUT: -1
        property int pscGain: 0
        property int pscBasePhotoStyle2: -1
        property int pscLUT2: -1
        property int pscDensity: 0
        property int pscDensity2: 0

        onPhotoStyleChanged: styleWritten("photoStyle")
        onPscBasePhotoStyleChanged: styleWritten("pscBasePhotoStyle")
        onPscBasePhotoStyle2Changed: styleWritten("pscBasePhotoStyle2")
        onPscContrastChanged: noteWrite("pscContrast")
        onPscSharpnessChanged: noteWrite("pscSharpness")
        onPscFilterChanged: noteWrite("pscFilter")
        onPscWBChanged: noteWrite("pscWB")
        onPscISOChanged: noteWrite("pscISO")
        onPscDensityChanged: noteWrite("pscDensity")

        signal photoStyleCapabilityChanged()
        signal photoStyleCompFlgNumChanged()
        signal pscPhotoModeChanged(int value)

        function photoStyleCompCapability(comp) {
            return comps.indexOf(comp) >= 0 ? KT.DeviceAdapter.Ternary_True : KT.DeviceAdapter.Ternary_False
        }
        function supports(target, v) {
            const l = lists[target]
            return l !== undefined && l.indexOf(v) >= 0 ? KT.DeviceAdapter.Ternary_True
                                                        : KT.DeviceAdapter.Ternary_False
        }
        function listed(target) {
            const l = lists[target]
            return l === undefined ? 0 : l.length
        }
        function photoStyleCapability(v) { return supports("photoStyle", v) }
        function photoStyleCapabilityNum() { return listed("photoStyle") }
        function pscBasePhotoStyleCapability(v) { return supports("pscBasePhotoStyle", v) }
        function pscBasePhotoStyleCapabilityNum() { return listed("pscBasePhotoStyle") }
        function pscBasePhotoStyle2Capability(v) { return supports("pscBasePhotoStyle2", v) }
        function pscBasePhotoStyle2CapabilityNum() { return listed("pscBasePhotoStyle2") }
        function pscFilterCapability(v) { return supports("pscFilter", v) }
        function pscFilterCapabilityNum() { return listed("pscFilter") }
        function pscGrainCapability(v) { return supports("pscGrain", v) }
        function pscGrainCapabilityNum() { return listed("pscGrain") }
        function pscKneeModeCapability(v) { return supports("pscKneeMode", v) }
        function pscKneeModeCapabilityNum() { return listed("pscKneeMode") }
        function pscWBCapability(v) { return supports("pscWB", v) }
        function pscWBCapabilityNum() { return listed("pscWB") }
        function pscDualISOCapability(v) { return supports("pscDualISO", v) }
        function pscDualISOCapabilityNum() { return listed("pscDualISO") }
        function pscColorNoiseCapability(v) { return supports("pscColorNoise", v) }
        function pscColorNoiseCapabilityNum() { return listed("pscColorNoise") }
        function pscLUTCapability(v) { return supports("pscLUT", v) }
        function pscLUTCapabilityNum() { return listed("pscLUT") }
        function pscLUT2Capability(v) { return supports("pscLUT2", v) }
        function pscLUT2CapabilityNum() { return listed("pscLUT2") }
        function pscISOCapabilityNum() { return values.pscISO === undefined ? 0 : values.pscISO.length }
        function pscGainCapabilityNum() { return values.pscGain === undefined ? 0 : values.pscGain.length }
        function pscISOCapabilityValue(i) {
            return values.pscISO !== undefined && i < values.pscISO.length ? values.pscISO[i] : -1
        }
        function pscGainCapabilityValue(i) {
            return values.pscGain !== undefined && i < values.pscGain.length ? values.pscGain[i] : -1
        }
        function pscLUT2Available() { return lut2 }
        function pscDensity2Available() { return density2 }

        function range(target, i) {
            const r = ranges[target]
            return r === undefined ? [0, 0, 1][i] : r[i]
        }
        function pscContrastMin() { return range("pscContrast", 0) }
        function pscContrastMax() { return range("pscContrast", 1) }
        function pscContrastStep() { return range("pscContrast", 2) }
        function pscSharpnessMin() { return range("pscSharpness", 0) }
        function pscSharpnessMax() { return range("pscSharpness", 1) }
        function pscSharpnessStep() { return range("pscSharpness", 2) }
        function pscNoiseReductionMin() { return range("pscNoiseReduction", 0) }
        function pscNoiseReductionMax() { return range("pscNoiseReduction", 1) }
        function pscNoiseReductionStep() { return range("pscNoiseReduction", 2) }
        function pscSaturationMin() { return range("pscSaturation", 0) }
        function pscSaturationMax() { return range("pscSaturation", 1) }
        function pscSaturationStep() { return range("pscSaturation", 2) }
        function pscChromaPhaseMin() { return range("pscChromaPhase", 0) }
        function pscChromaPhaseMax() { return range("pscChromaPhase", 1) }
        function pscChromaPhaseStep() { return range("pscChromaPhase", 2) }
        function pscColorToneMin() { return range("pscColorTone", 0) }
        function pscColorToneMax() { return range("pscColorTone", 1) }
        function pscColorToneStep() { return range("pscColorTone", 2) }
        function pscHighLightMin() { return range("pscHighLight", 0) }
        function pscHighLightMax() { return range("pscHighLight", 1) }
        function pscHighLightStep() { return range("pscHighLight", 2) }
        function pscShadowMin() { return range("pscShadow", 0) }
        function pscShadowMax() { return range("pscShadow", 1) }
        function pscShadowStep() { return range("pscShadow", 2) }
        function pscDensityMin() { return range("pscDensity", 0) }
        function pscDensityMax() { return range("pscDensity", 1) }
        function pscDensityStep() { return range("pscDensity", 2) }
        function pscDensity2Min() { return range("pscDensity2", 0) }
        function pscDensity2Max() { return range("pscDensity2", 1) }
        function pscDensity2Step() { return range("pscDensity2", 2) }

        // What the option buttons and the shared functions read: nothing known of the camera.
        property bool isMultiviewMode: false
        property int afFrameColor: 0
        property int shotModeStatus: KT.Utilities.Shot_Mode_Status_Unknown
        property int creativeVideoAE: -1
        property int imgInfoJpegHeifMode: -1
        property int btnAllCameraStatus: KT.Utilities.BtnAllCameraStatus_Unchecked
        function set_file_target_for_camera_list() {}
        function imgInfoHeifModeAvailable() { return false }
        function updateCreativeVideoMode() { return false }
        function recordingModeCapabilityNum() { return 0 }
        function creativeVideoAECapabilityNum() { return 0 }
        function camera_list_get_selected_camera_uuid() { return "" }

        function adp_KRV_func_api_Rec_Ctrl_Backup_PhotoStyle_Req() {
            note("adp_KRV_func_api_Rec_Ctrl_Backup_PhotoStyle_Req", arguments)
            return KT.DeviceAdapter.Ternary_True
        }
        function adp_KRV_func_api_Rec_Ctrl_Restore_PhotoStyle_Req() {
            note("adp_KRV_func_api_Rec_Ctrl_Restore_PhotoStyle_Req", arguments)
            return KT.DeviceAdapter.Ternary_True
        }
        function adp_KRV_func_api_Rec_Ctrl_Del_Backup_Req() {
            note("adp_KRV_func_api_Rec_Ctrl_Del_Backup_Req", arguments)
            return KT.DeviceAdapter.Ternary_True
        }
    }

    // The runner publishes these too; the window does not use them.
    property QtObject flashAdapter: QtObject {}
    property QtObject objectcopy: QtObject {}
}
