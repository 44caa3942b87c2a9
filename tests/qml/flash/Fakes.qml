import QtQuick
import KT 1.0 as KT

// The camera side of the flash window's tests: a flash adapter with the real member names, whose
// choices come from `caps` (property -> supported indexes) and which keeps every write in
// `writes` ("name=value", in order); a device adapter with the camera status, the connection
// status and the test flash. A C++ test checks the flash adapter's names against the real one.
//
// A window's write behaves as the adapter's accepted write: stored, then signalled once before
// the write returns (the adapter's setter runs on the caller's thread); a write of the value held
// signals nothing. The rows flashDimmer, wirelessMode and the group dimmers signal a write with
// <name>InnerChanged alone, as the adapter does (their change signal is the camera's). A test
// plays the camera with fromCamera(name, value): stored and signalled with the change signal.
QtObject {
    id: fakes

    property QtObject objectcopy: null

    property QtObject deviceAdapter: QtObject {
        property int cameraStatus: KT.Utilities.CamStatus_Standby
        property int camConnectStatus: KT.Utilities.CamConnectSts_Success
        property int flashTests: 0
        signal cameraStatusCompleteNotify()
        signal initSetupTetherModeChanged(int mode)
        signal switchCameraNotify(int dev_index)
        // What the option buttons and the shared functions read: nothing known of the camera.
        property bool isMultiviewMode: false
        property int afFrameColor: 0
        property int shotModeStatus: KT.Utilities.Shot_Mode_Status_Unknown
        property int recordingMode: KT.Utilities.RM_ProgramAE
        property int creativeVideoAE: -1
        property int imgInfoJpegHeifMode: -1
        property int btnAllCameraStatus: KT.Utilities.BtnAllCameraStatus_Unchecked
        property bool afAnimalRecognitionEnable: false
        property bool autoRecognizeAnimalEnable: false
        property bool autoRecognizeGeneralEnable: false
        property bool automaticRecoEnable: false
        property int autoRecognizeAnimal: -1
        property int autoRecognizeGeneral: -1
        property int autoRecognizeParts: -1
        property int automaticReco: -1
        function set_file_target_for_camera_list() {}
        function imgInfoHeifModeAvailable() { return false }
        function updateCreativeVideoMode() { return false }
        function recordingModeCapabilityNum() { return 0 }
        function creativeVideoAECapabilityNum() { return 0 }
        function creativeVideoAECapability(feature) { return KT.DeviceAdapter.Ternary_False }
        function camera_list_get_selected_camera_uuid() { return "" }
        function adp_KRV_func_api_Rec_Ctrl_Other_FLASH_TEST() {
            flashTests += 1
            return KT.DeviceAdapter.Ternary_True
        }
    }

    property QtObject flashAdapter: QtObject {
        id: flash

        property var caps: ({})
        property var writes: []
        // Writes are kept while this is true (the tests set values without it).
        property bool recording: false

        function num(name) {
            const c = caps[name]
            return c === undefined ? 0 : c.length
        }
        function has(name, v) {
            const c = caps[name]
            return c !== undefined && c.indexOf(v) >= 0 ? KT.DeviceAdapter.Ternary_True
                                                        : KT.DeviceAdapter.Ternary_False
        }
        function noteWrite(name, v) {
            if (recording && !reporting)
                writes = writes.concat([name + "=" + v])
        }
        property bool reporting: false
        function fromCamera(name, value) {
            if (flash[name] === value)
                return
            reporting = true
            flash[name] = value
            reporting = false
            if (quiet.held.indexOf(name) >= 0)
                flash[name + "Changed"]()
        }
        // A window's write of a row the adapter confirms with its inner signal.
        function confirmWrite(name, value, inner) {
            if (reporting)
                return
            noteWrite(name, value)
            inner(value)
        }

        // The values of those rows are held by Bindings, whose value has no change signal; each
        // write reaches `seen` through its Binding.
        property QtObject quiet: QtObject {
            readonly property var held: ["flashDimmer", "wirelessMode", "aGroupDimmer",
                                         "bGroupDimmer", "cGroupDimmer"]
            property Binding flashDimmer: Binding { id: heldFlashDimmer; target: seen; property: "flashDimmer"; value: -1 }
            property Binding wirelessMode: Binding { id: heldWirelessMode; target: seen; property: "wirelessMode"; value: -1 }
            property Binding aGroupDimmer: Binding { id: heldAGroupDimmer; target: seen; property: "aGroupDimmer"; value: -1 }
            property Binding bGroupDimmer: Binding { id: heldBGroupDimmer; target: seen; property: "bGroupDimmer"; value: -1 }
            property Binding cGroupDimmer: Binding { id: heldCGroupDimmer; target: seen; property: "cGroupDimmer"; value: -1 }
            property QtObject seen: QtObject {
                id: seen
                property var flashDimmer: -1
                property var wirelessMode: -1
                property var aGroupDimmer: -1
                property var bGroupDimmer: -1
                property var cGroupDimmer: -1
                onFlashDimmerChanged: flash.confirmWrite("flashDimmer", flashDimmer, flash.flashDimmerInnerChanged)
                onWirelessModeChanged: flash.confirmWrite("wirelessMode", wirelessMode, flash.wirelessModeInnerChanged)
                onAGroupDimmerChanged: flash.confirmWrite("aGroupDimmer", aGroupDimmer, flash.aGroupDimmerInnerChanged)
                onBGroupDimmerChanged: flash.confirmWrite("bGroupDimmer", bGroupDimmer, flash.bGroupDimmerInnerChanged)
                onCGroupDimmerChanged: flash.confirmWrite("cGroupDimmer", cGroupDimmer, flash.cGroupDimmerInnerChanged)
            }
        }

        signal settingErrorNotify()
        property alias flashDimmer: heldFlashDimmer.value
        property int flashMode: -1
        property int flashSync: -1
        property int flashAdjust: -1
        property int flashManual: -1
        property int exposureLink: -1
        property alias wirelessMode: heldWirelessMode.value
        property int wirelessChannel: -1
        property int wirelessFP: -1
        property int wirelessComPower: -1
        property int buildInFlashDimmer: -1
        property alias aGroupDimmer: heldAGroupDimmer.value
        property alias bGroupDimmer: heldBGroupDimmer.value
        property alias cGroupDimmer: heldCGroupDimmer.value
        property int buildInFlashAdjust: -1
        property int aGroupFlashAdjust: -1
        property int bGroupFlashAdjust: -1
        property int cGroupFlashAdjust: -1
        property int buildInFlashManual: -1
        property int aGroupFlashManual: -1
        property int bGroupFlashManual: -1
        property int cGroupFlashManual: -1

        onFlashModeChanged: noteWrite("flashMode", flashMode)
        onFlashSyncChanged: noteWrite("flashSync", flashSync)
        onFlashAdjustChanged: noteWrite("flashAdjust", flashAdjust)
        onFlashManualChanged: noteWrite("flashManual", flashManual)
        onExposureLinkChanged: noteWrite("exposureLink", exposureLink)
        onWirelessChannelChanged: noteWrite("wirelessChannel", wirelessChannel)
        onWirelessFPChanged: noteWrite("wirelessFP", wirelessFP)
        onWirelessComPowerChanged: noteWrite("wirelessComPower", wirelessComPower)
        onBuildInFlashDimmerChanged: noteWrite("buildInFlashDimmer", buildInFlashDimmer)
        onBuildInFlashAdjustChanged: noteWrite("buildInFlashAdjust", buildInFlashAdjust)
        onAGroupFlashAdjustChanged: noteWrite("aGroupFlashAdjust", aGroupFlashAdjust)
        onBGroupFlashAdjustChanged: noteWrite("bGroupFlashAdjust", bGroupFlashAdjust)
        onCGroupFlashAdjustChanged: noteWrite("cGroupFlashAdjust", cGroupFlashAdjust)
        onBuildInFlashManualChanged: noteWrite("buildInFlashManual", buildInFlashManual)
        onAGroupFlashManualChanged: noteWrite("aGroupFlashManual", aGroupFlashManual)
        onBGroupFlashManualChanged: noteWrite("bGroupFlashManual", bGroupFlashManual)
        onCGroupFlashManualChanged: noteWrite("cGroupFlashManual", cGroupFlashManual)

        signal flashDimFlgNumChanged()
        signal flashModeFlgNumChanged()
        signal flashSyncFlgNumChanged()
        signal flashAdjustFlgNumChanged()
        signal flashManualFlgNumChanged()
        signal expoLinkFlgNumChanged()
        signal wirModeFlgNumChanged()
        signal wirChFlgNumChanged()
        signal wirFPFlgNumChanged()
        signal wirComPowerFlgNumChanged()
        signal buildInFlashDimFlgNumChanged()
        signal aGroupDimFlgNumChanged()
        signal bGroupDimFlgNumChanged()
        signal cGroupDimFlgNumChanged()
        signal buildInFlashAdjustFlgNumChanged()
        signal aGroupFlashAdjustFlgNumChanged()
        signal bGroupFlashAdjustFlgNumChanged()
        signal cGroupFlashAdjustFlgNumChanged()
        signal buildInFlashManualFlgNumChanged()
        signal aGroupFlashManualFlgNumChanged()
        signal bGroupFlashManualFlgNumChanged()
        signal cGroupFlashManualFlgNumChanged()
        signal flashDimmerInnerChanged(int value)
        signal wirelessModeInnerChanged(int value)
        signal aGroupDimmerInnerChanged(int value)
        signal bGroupDimmerInnerChanged(int value)
        signal cGroupDimmerInnerChanged(int value)

        function flashDimmerCapabilityNum() { return num("flashDimmer") }
        function flashModeCapabilityNum() { return num("flashMode") }
        function flashSyncCapabilityNum() { return num("flashSync") }
        function flashAdjustCapabilityNum() { return num("flashAdjust") }
        function flashManualCapabilityNum() { return num("flashManual") }
        function exposureLinkCapabilityNum() { return num("exposureLink") }
        function wirelessModeCapabilityNum() { return num("wirelessMode") }
        function wirelessChannelCapabilityNum() { return num("wirelessChannel") }
        function wirelessFPCapabilityNum() { return num("wirelessFP") }
        function wirelessComPowerCapabilityNum() { return num("wirelessComPower") }
        function buildInFlashDimmerCapabilityNum() { return num("buildInFlashDimmer") }
        function aGroupDimmerCapabilityNum() { return num("aGroupDimmer") }
        function bGroupDimmerCapabilityNum() { return num("bGroupDimmer") }
        function cGroupDimmerCapabilityNum() { return num("cGroupDimmer") }
        function buildInFlashAdjustCapabilityNum() { return num("buildInFlashAdjust") }
        function aGroupFlashAdjustCapabilityNum() { return num("aGroupFlashAdjust") }
        function bGroupFlashAdjustCapabilityNum() { return num("bGroupFlashAdjust") }
        function cGroupFlashAdjustCapabilityNum() { return num("cGroupFlashAdjust") }
        function buildInFlashManualCapabilityNum() { return num("buildInFlashManual") }
        function aGroupFlashManualCapabilityNum() { return num("aGroupFlashManual") }
        function bGroupFlashManualCapabilityNum() { return num("bGroupFlashManual") }
        function cGroupFlashManualCapabilityNum() { return num("cGroupFlashManual") }
        function flashDimmerCapability(feature) { return has("flashDimmer", feature) }
        function flashModeCapability(feature) { return has("flashMode", feature) }
        function flashSyncCapability(feature) { return has("flashSync", feature) }
        function exposureLinkCapability(feature) { return has("exposureLink", feature) }
        function wirelessModeCapability(feature) { return has("wirelessMode", feature) }
        function wirelessChannelCapability(feature) { return has("wirelessChannel", feature) }
        function wirelessFPCapability(feature) { return has("wirelessFP", feature) }
        function wirelessComPowerCapability(feature) { return has("wirelessComPower", feature) }
        function buildInFlashDimmerCapability(feature) { return has("buildInFlashDimmer", feature) }
        function aGroupDimmerCapability(feature) { return has("aGroupDimmer", feature) }
        function bGroupDimmerCapability(feature) { return has("bGroupDimmer", feature) }
        function cGroupDimmerCapability(feature) { return has("cGroupDimmer", feature) }
    }
}
