import QtQuick
import QtQuick.Window
import QtMultimedia
import KT 1.0 as KT
import "../common"
import "KTLiveViewMath.js" as LvMath
import "KTAFFeeding.js" as Feed

// The live-view window: the selected camera's live picture (or a grid of cameras in
// multi-view) from the video output adapter, with the overlays the control panel switches on,
// the mask while the camera is busy, streams or shows its menu, and the composite messages.
Window {
    id: root
    objectName: "liveViewWindow"

    property var adapter: typeof deviceAdapter !== "undefined" ? deviceAdapter : null
    property var lvInfo: typeof videoImageInfo !== "undefined" ? videoImageInfo : null
    property var settings: typeof applicationSettings !== "undefined" ? applicationSettings : null
    // The desktop services (mouse cursor, the preferences window).
    property var utils: typeof utilities !== "undefined" ? utilities : null

    // Mask modes (bits).
    readonly property int mode_init: 0
    readonly property int mode_camera: 1
    readonly property int mode_pref: 2
    readonly property int mode_streaming: 4
    readonly property int mode_lvmenu: 8
    readonly property int mode_searchWindow: 16

    // Camera statuses.
    readonly property int camStatus_Standby: 0
    readonly property int camStatus_MovRec_4k: 1
    readonly property int camStatus_MovRec_Others: 2
    readonly property int camStatus_Playing: 3
    readonly property int camStatus_Processing: 4
    readonly property int camStatus_Noise_Reduction: 5
    readonly property int camStatus_Menu_Displayed: 6
    readonly property int camStatus_IP_LiveStreaming: 7
    readonly property int camStatus_RemoteRec: 8
    readonly property int camStatus_MovRemoteRec: 9
    readonly property int camStatus_LiveStreamingRemoteRec: 10
    readonly property int camStatus_RemoteRecRawHDMI: 11

    // Overlay switches and settings (written back to the application settings).
    property bool lv_wbset_mode: settings ? settings.lvWbSetMode : false
    property bool lv_level_indicator_on_off: settings ? settings.lvLevelIndicator : false
    property bool lv_grid_indicator_on_off: settings ? settings.lvGridIndicator : false
    property bool lv_gline_indicator_on_off: settings ? settings.lvGLineIndicator : false
    property bool lv_histogram_indicator_on_off: settings ? settings.lvHistogramIndicator : false
    property int lv_rotation: settings ? settings.lvRotation : 0
    property int lv_rotation_auto: settings ? settings.lvRotationAuto : 0
    property bool lv_rotation_mode: settings ? settings.lvRotationMode : false
    property bool lvGDraw_horizontal_on_off: settings ? settings.gridHorizon : true
    property bool lvGDraw_Vertical_on_off: settings ? settings.gridVertical : true
    property bool lvGDraw_Diagonal_on_off: settings ? settings.gridDiagonal : false
    property int lvGDraw_horizontal_Num: settings ? settings.gridHorNum : 2
    property int lvGDraw_Vertical_Num: settings ? settings.gridVerNum : 2
    property int lvGDraw_thickness: settings ? settings.gridThickness : 2
    property string lvGDraw_color: settings ? settings.gridColor : "#808080"
    property bool lvGuideLine_horizontal1_on_off: settings ? settings.gLineHor1 : true
    property bool lvGuideLine_horizontal2_on_off: settings ? settings.gLineHor2 : true
    property bool lvGuideLine_Vertical1_on_off: settings ? settings.gLineVer1 : true
    property bool lvGuideLine_Vertical2_on_off: settings ? settings.gLineVer2 : true
    property int lvGuideLine_horizontal1_pos: settings ? settings.gLineHor1Pos : 25
    property int lvGuideLine_horizontal2_pos: settings ? settings.gLineHor2Pos : 75
    property int lvGuideLine_Vertical1_pos: settings ? settings.gLineVer1Pos : 25
    property int lvGuideLine_Vertical2_pos: settings ? settings.gLineVer2Pos : 75
    property int lvGuideLine_thickness: settings ? settings.gLineThickness : 2
    property string lvGuideLine_color: settings ? settings.gLineColor : "#0080ff"
    property bool lvGDraw_custom_on_off: settings ? settings.gridCustom : false
    property bool lvGDraw_3_3_on_off: settings ? settings.grid3x3 : true
    property bool lvGDraw_2_2_diagonal_on_off: settings ? settings.grid2x2Diagonal : false

    // Every setting goes back to the application settings the moment it changes.
    function store(key, value) {
        if (settings && settings[key] !== value)
            settings[key] = value
    }
    // The WB Settings button shows the mode, whatever turned it off (a hide, a white set, a
    // white balance that takes none).
    onLv_wbset_modeChanged: {
        store("lvWbSetMode", lv_wbset_mode)
        controlItem.wbButton.checked = lv_wbset_mode
        updateWbCursor()
    }
    // The cross cursor shows while a white set waits in the shown window, whatever turns the
    // mode on or off; the utility keeps one such cursor at most. A minimised window keeps its
    // set waiting but gives the cursor back to the other windows until it is restored.
    function updateWbCursor() {
        if (utils)
            utils.setMouseCursor(lv_wbset_mode && visible && visibility !== Window.Minimized ? 1 : 0)
    }
    onVisibilityChanged: updateWbCursor()
    onLv_rotation_autoChanged: store("lvRotationAuto", lv_rotation_auto)
    onLv_rotation_modeChanged: store("lvRotationMode", lv_rotation_mode)
    onLvGDraw_horizontal_on_offChanged: store("gridHorizon", lvGDraw_horizontal_on_off)
    onLvGDraw_Vertical_on_offChanged: store("gridVertical", lvGDraw_Vertical_on_off)
    onLvGDraw_Diagonal_on_offChanged: store("gridDiagonal", lvGDraw_Diagonal_on_off)
    onLvGDraw_horizontal_NumChanged: store("gridHorNum", lvGDraw_horizontal_Num)
    onLvGDraw_Vertical_NumChanged: store("gridVerNum", lvGDraw_Vertical_Num)
    onLvGDraw_thicknessChanged: store("gridThickness", lvGDraw_thickness)
    onLvGDraw_colorChanged: store("gridColor", lvGDraw_color)
    onLvGDraw_custom_on_offChanged: store("gridCustom", lvGDraw_custom_on_off)
    onLvGDraw_3_3_on_offChanged: store("grid3x3", lvGDraw_3_3_on_off)
    onLvGDraw_2_2_diagonal_on_offChanged: store("grid2x2Diagonal", lvGDraw_2_2_diagonal_on_off)
    onLvGuideLine_horizontal1_on_offChanged: store("gLineHor1", lvGuideLine_horizontal1_on_off)
    onLvGuideLine_horizontal2_on_offChanged: store("gLineHor2", lvGuideLine_horizontal2_on_off)
    onLvGuideLine_Vertical1_on_offChanged: store("gLineVer1", lvGuideLine_Vertical1_on_off)
    onLvGuideLine_Vertical2_on_offChanged: store("gLineVer2", lvGuideLine_Vertical2_on_off)
    onLvGuideLine_horizontal1_posChanged: store("gLineHor1Pos", lvGuideLine_horizontal1_pos)
    onLvGuideLine_horizontal2_posChanged: store("gLineHor2Pos", lvGuideLine_horizontal2_pos)
    onLvGuideLine_Vertical1_posChanged: store("gLineVer1Pos", lvGuideLine_Vertical1_pos)
    onLvGuideLine_Vertical2_posChanged: store("gLineVer2Pos", lvGuideLine_Vertical2_pos)
    onLvGuideLine_thicknessChanged: store("gLineThickness", lvGuideLine_thickness)
    onLvGuideLine_colorChanged: store("gLineColor", lvGuideLine_color)

    // Each switch is stored and shown on its panel button.
    onLv_level_indicator_on_offChanged: {
        if (settings) settings.lvLevelIndicator = lv_level_indicator_on_off
        controlItem.levelButton.checked = lv_level_indicator_on_off
    }
    onLv_grid_indicator_on_offChanged: {
        if (settings) settings.lvGridIndicator = lv_grid_indicator_on_off
        controlItem.gridButton.checked = lv_grid_indicator_on_off
        if (!lv_grid_indicator_on_off)
            gridPopup.dismiss()
    }
    onLv_gline_indicator_on_offChanged: {
        if (settings) settings.lvGLineIndicator = lv_gline_indicator_on_off
        controlItem.guidelineButton.checked = lv_gline_indicator_on_off
        if (!lv_gline_indicator_on_off)
            guideLinePopup.dismiss()
    }
    onLv_histogram_indicator_on_offChanged: {
        if (settings) settings.lvHistogramIndicator = lv_histogram_indicator_on_off
        controlItem.histogramButton.checked = lv_histogram_indicator_on_off
    }
    onLv_rotationChanged: store("lvRotation", lv_rotation)

    // Overlay photo (kept in the window only).
    property bool lv_overlay_indicator_on_off: false
    property string lvOverSelectedFile: ""
    property real lvOverlayPhotoPosX: 0
    property real lvOverlayPhotoPosY: 0
    property real lvOverlayPhotoScaling: 100
    property real lvOverlayPhotoRotation: 0
    property real lvOverlayPhotoAspectRatio: 0.5
    property real lvOverlayPhotoScalingDefault: 100
    // The fit factor: at 100 % the picture just fits the painted live picture.
    readonly property real lvOverlayPhotoScalePhoto: {
        var w = overlayFrame.overlayImagealias.sourceSize.width
        var h = overlayFrame.overlayImagealias.sourceSize.height
        if (w <= 0 || h <= 0)
            return 1
        return Math.min(paintedHeight() / h, paintedWidth() / w)
    }
    property real lvOverlayPhotoSavedPosX: 0
    property real lvOverlayPhotoSavedPosY: 0
    property real lvOverlayPhotoSavedScaling: 100
    property real lvOverlayPhotoSavedRotation: 0
    property real lvOverlayPhotoSavedAspectRatio: 0.5
    property bool lvOverlayPhotoFlagSubmit: false
    property real lvOverlayPhotoFrameOldPosX: 0
    property real lvOverlayPhotoFrameOldPosY: 0
    property real lvOverlayPhotoFrameOldWidth: 0
    property real lvOverlayPhotoFrameOldHeight: 0
    property real lvOverlayPhotoOldPaintedWidth: 0
    property real lvOverlayPhotoOldPaintedHeight: 0
    property real lvOverlayPhotoSpinBoxOldPosX: 0
    property real lvOverlayPhotoSpinBoxOldPosY: 0
    property int lvOverlayPhotoFlagChangeXY: 0
    property int lvOverlayPhotoFlagChangeRotation: 0
    property bool lvOverlayPhotoEnabledSettingButton: true

    property bool afaeStartFlg: false
    // The AF Area button state for which the custom cells were last drawn.
    property bool afAreaOldStatus: false
    property int timevalue: 0
    property bool isErrorStop: false
    property int startTime: 0
    property bool afframeVisible: true
    property bool showControlPanel: true
    // The AF-off button is shown while the camera's AF runs (the feeding's AF state).
    property bool affOffVisible: false
    property bool bulbTimerVisible: false
    property int mode: mode_init
    // The mask's words are hidden for a camera in power saving that stopped tethering.
    property bool maskTextHidden: false
    // The composite's messages hide the control items: grid, level, guide lines and AF frame.
    readonly property bool controlItemsShown: adapter ? adapter.lvcShowLvControlItem === true : true
    property int cameraStatusValue: adapter && adapter.cameraStatus !== undefined ? adapter.cameraStatus : 0
    property bool multiView: adapter && adapter.isMultiviewMode !== undefined ? adapter.isMultiviewMode : false

    // The painted rectangle of the live picture inside imageLV, from the adapter's fractions.
    property real paintFx: 0
    property real paintFy: 0
    property real paintFw: 1
    property real paintFh: 1
    // The panel shows the picture unrotated while its tools are off (menu, streaming, multi-view).
    readonly property real pictureRotation: controlItem.rotationDisabled ? 0
                                            : lv_rotation_mode ? lv_rotation_auto : lv_rotation
    readonly property bool quarterTurned: pictureRotation === 90 || pictureRotation === 270
                                          || pictureRotation === -90
    // The centre of the painted picture on screen, in the picture area.
    readonly property point paintedCentre: {
        var dx = paintArea.x + paintArea.width / 2 - imageLV.width / 2
        var dy = paintArea.y + paintArea.height / 2 - imageLV.height / 2
        var r = LvMath.rotate(pictureRotation, dx, dy)
        return Qt.point(imageView.width / 2 + r.x, imageView.height / 2 + r.y)
    }
    // The shutter speed as the main window shows it (the composite strip repeats it).
    property string shutterSpeedText: ""
    // Level gauge input.
    property int rollingDegrees: 0
    property int pitchingDegrees: 0

    property alias controlPanel: controlItem
    property alias afFrameItem: afframe
    property alias gridPopup: gridPopup
    property alias guideLinePopup: guideLinePopup
    property alias overlayPhotoPopup: overlayPhotoPopup
    property alias overlayPhotoFrame: overlayFrame
    property alias compositeOverlay: composite

    title: "LIVE VIEW"
    flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowMinimizeButtonHint
           | Qt.WindowMaximizeButtonHint | Qt.WindowCloseButtonHint
    color: "#292b2d"
    width: 1103
    height: 669
    minimumWidth: controlItem.width + 320
    // No higher than its screen offers: maximised on a lower screen, its foot (AF OFF, the
    // multi-view buttons) stays on the screen, and the control panel scrolls.
    readonly property int panelHeight: 669
    minimumHeight: Math.min(panelHeight, windowStateSaver.roomHeight)

    function status() { return lvInfo ? lvInfo.videoImageStatus : 0 }

    // --- live view on and off ------------------------------------------------------------------
    // Streaming, or the selected camera in power saving: the quality reads would not be answered.
    function noQualityReads() {
        return cameraStatusValue === camStatus_IP_LiveStreaming
                || cameraStatusValue === camStatus_LiveStreamingRemoteRec
                || !adapter.camera_list_get_camera_power_mode_DisplayList(
                        adapter.camera_list_get_selected_camera_uuid())
    }
    function qualityReads() {
        if (noQualityReads())
            return
        adapter.adp_KRV_func_api_LiveView_Str_Get_Recom_Img_Start()
        adapter.adp_KRV_func_api_LiveView_Str_Get_Trans_Img_Start()
    }
    function liveViewUpdate(flg) {
        if (flg && status() !== 1) {
            if (!multiView) {
                adapter.adp_KRV_func_api_Ctrl_LiveView_Stop()
                adapter.adp_KRV_func_api_Ctrl_LiveView_Start()
                qualityReads()
            }
            updateAfFrameVisible()
        } else if (!flg && status() !== 2) {
            afframe.visible = false
            if (!multiView) {
                adapter.adp_KRV_func_api_Ctrl_LiveView_Stop()
                adapter.setLiveviewPause()
            }
        }
        isErrorStop = false
    }
    function liveViewUpdateForce(flg) {
        if (!flg) {
            isErrorStop = true
            afframe.visible = false
            adapter.adp_KRV_func_api_Ctrl_LiveView_Stop_Start()
        } else if (isErrorStop) {
            adapter.adp_KRV_func_api_Ctrl_LiveView_Stop_Start()
            adapter.adp_KRV_func_api_Ctrl_LiveView_Start_Start()
            qualityReads()
            updateAfFrameVisible()
            isErrorStop = false
        }
    }
    function liveviewForceClose() {
        if (status() !== 0) {
            afframe.visible = false
            adapter.adp_KRV_func_api_Ctrl_LiveView_Stop()
        }
    }
    function popupClose() {
        gridPopup.dismiss()
        guideLinePopup.dismiss()
        if (overlayPhotoPopup.visible) {
            overlayPhotoPopup.dismiss()
            overlayPhotoPopup.cancelSettingOverlay()
        }
    }

    // --- overlay photo ---------------------------------------------------------------------------
    // The painted live picture on screen (its sides swap while it is turned by a quarter).
    function paintedWidth() { return quarterTurned ? paintArea.height : paintArea.width }
    function paintedHeight() { return quarterTurned ? paintArea.width : paintArea.height }
    function calcuratio() {
        if (overlayFrame.overlayImagealias.source == "")
            return 0
        return LvMath.calcuratio(paintedWidth(), paintedHeight())
    }
    function submitValueOverlaySetting() {
        lvOverlayPhotoSavedPosX = lvOverlayPhotoPosX
        lvOverlayPhotoSavedPosY = lvOverlayPhotoPosY
        lvOverlayPhotoSavedScaling = lvOverlayPhotoScaling
        lvOverlayPhotoSavedRotation = lvOverlayPhotoRotation
        lvOverlayPhotoSavedAspectRatio = lvOverlayPhotoAspectRatio
        lvOverlayPhotoFlagSubmit = true
    }
    function updateRotaOverlayPhoto() {
        var v = LvMath.rotationToSlider(lv_rotation, lvOverlayPhotoRotation)
        overlayPhotoPopup.showRotation(v)
    }
    // The corner cursors by the photo's rotation.
    function updateCursorScale() {
        var r = overlayFrame.rotation
        var a = Qt.SizeFDiagCursor, b = Qt.SizeBDiagCursor
        if ((r > 25 && r < 75) || (r > -165 && r < -115)) {
            a = Qt.SizeVerCursor
            b = Qt.SizeHorCursor
        } else if ((r > 115 && r < 165) || (r > -75 && r < -25)) {
            a = Qt.SizeHorCursor
            b = Qt.SizeVerCursor
        } else if ((r >= 75 && r <= 115) || (r >= -115 && r <= -75)) {
            a = Qt.SizeBDiagCursor
            b = Qt.SizeFDiagCursor
        }
        overlayFrame.mousescale01.cursorShape = a
        overlayFrame.mousescale04.cursorShape = a
        overlayFrame.mousescale02.cursorShape = b
        overlayFrame.mousescale03.cursorShape = b
    }
    // The offset shown in the popup's fields after the frame moved.
    function overlayOffsetShown() {
        var c = calcuratio()
        if (c <= 0)
            return
        lvOverlayPhotoSpinBoxOldPosX = lvOverlayPhotoPosX / c
        lvOverlayPhotoSpinBoxOldPosY = lvOverlayPhotoPosY / c
        overlayPhotoPopup.showOffset(lvOverlayPhotoSpinBoxOldPosX, lvOverlayPhotoSpinBoxOldPosY)
    }
    // Repositioning after the painted live picture changed size or turned.
    function updatePhotoFrameXY() {
        if (calcuratio() === 0)
            return
        lvOverlayPhotoFlagChangeXY = 1
        var fw = lvOverlayPhotoOldPaintedWidth > 0 ? paintedWidth() / lvOverlayPhotoOldPaintedWidth : 1
        var fh = lvOverlayPhotoOldPaintedHeight > 0 ? paintedHeight() / lvOverlayPhotoOldPaintedHeight : 1
        lvOverlayPhotoPosX *= fw
        lvOverlayPhotoPosY *= fh
        lvOverlayPhotoFrameOldWidth *= fw
        lvOverlayPhotoFrameOldHeight *= fh
        overlayOffsetShown()
        lvOverlayPhotoOldPaintedWidth = paintedWidth()
        lvOverlayPhotoOldPaintedHeight = paintedHeight()
        overlayFrame.place()
        lvOverlayPhotoFlagChangeXY = 0
    }
    // The panel's Overlay button.
    function overlaySwitched(on) {
        lv_overlay_indicator_on_off = on
        if (!on) {
            overlayFrame.visible = false
            overlayPhotoPopup.visible = false
            overlayFrame.handlesVisible = false
            return
        }
        if (!lv_rotation_mode)
            lvOverlayPhotoRotation = lv_rotation >= 180 ? lv_rotation - 360 : lv_rotation
        lvOverlayPhotoFrameOldWidth = overlayFrame.width
        lvOverlayPhotoFrameOldHeight = overlayFrame.height
        lvOverlayPhotoOldPaintedWidth = paintedWidth()
        lvOverlayPhotoOldPaintedHeight = paintedHeight()
        overlayFrame.handlesVisible = false
        overlayFrame.visible = overlayFrame.loaded()
        updateCursorScale()
        if (!overlayFrame.loaded())
            showPopup(overlayPhotoPopup, 180)
    }
    function overlayUncheck() {
        if (controlItem.overlayButton.checked) {
            controlItem.overlayButton.checked = false
            overlaySwitched(false)
        }
    }
    function showPopup(popup, y) {
        var open = !popup.visible
        gridPopup.dismiss()
        guideLinePopup.dismiss()
        if (popup !== overlayPhotoPopup && overlayPhotoPopup.visible)
            overlayPhotoPopup.dismiss()
        if (!open)
            return
        popup.placeY = y
        popup.visible = true
    }
    // A camera in power saving with its tether mode off takes no commands: the panel is off and
    // live view paused until the mode comes back on.
    function tetherOff() {
        return adapter.camSupportPowerSaving === true
                && adapter.pwTetherConnectMode === KT.Utilities.PwTether_OFF
    }
    // Live view runs without power saving, or with the tether mode known to be on; a mode not
    // read yet pauses it like off.
    function tetherAllowsLiveView() {
        return adapter.camSupportPowerSaving !== true
                || adapter.pwTetherConnectMode === KT.Utilities.PwTether_ON
    }
    function initSetupTetherMode() {
        controlItem.initSetupTetherMode()
        cameraStatusCompleteNotify()
        if (multiView || !visible)
            return
        if (tetherAllowsLiveView()) {
            if (status() !== 1) {
                adapter.adp_KRV_func_api_Ctrl_LiveView_Stop()
                adapter.adp_KRV_func_api_Ctrl_LiveView_Start()
                qualityReads()
            }
        } else if (status() !== 2) {
            adapter.adp_KRV_func_api_Ctrl_LiveView_Stop()
            adapter.setLiveviewPause()
        }
    }
    // The camera's values were read: every handler once, in this order.
    function cameraValueGetComplete() {
        autoFocusModeSetting()
        driveModeSetting()
        recordingModeSetting()
        meteringModeSetting()
        elapsedInMovieRecSetting()
        cameraStatusSetting()
        controlItem.cameraValueGetComplete()
        whiteBalanceSetting()
        aspectRatioSetting()
        afStateSetting()
        mfa_modeSetting()
        af_frame_sframe_Changed()
        af_frame_info_Changed()
    }
    // In the focus-select drive mode the overlay shows its own frame.
    function driveModeSetting() {
        if (adapter.driveMode === KT.Utilities.DM_Focus)
            afframe.changeMode(afframe.afmode_focusselect)
    }
    function afOffButtonShow(shown) { affOffVisible = shown }
    // The AF frame belongs to the single view's picture, with the panel shown and no overlay
    // photo being edited over it.
    function afframeAllowed() {
        return showControlPanel && !multiView && !overlayPhotoPopup.visible
    }
    // Hidden while the camera shows its menu or a composite message covers the picture. Every
    // showing of the frame goes through here, so that none of the reasons above is forgotten.
    function updateAfFrameVisible() {
        afframe.visible = cameraStatusValue !== camStatus_Menu_Displayed && controlItemsShown
                && afframeAllowed()
    }
    function switchCameraNotify() {}
    function activateWindowNotify() {
        if (visibility === Window.Minimized)
            showNormal()
        requestActivate()
    }

    // --- camera status and mask ------------------------------------------------------------------
    function cameraStatusSetting() {
        var s = cameraStatusValue
        maskTextHidden = false
        if (s === camStatus_MovRec_Others || s === camStatus_Playing || s === camStatus_Processing) {
            mode = (mode | mode_camera) & ~mode_streaming
            updateMaskPanel()
            // A camera in power saving that stopped tethering: the mask stays, without words.
            maskTextHidden = tetherOff()
            liveViewUpdate(false)
        } else if (s === camStatus_MovRec_4k || s === camStatus_RemoteRec
                   || s === camStatus_MovRemoteRec || s === camStatus_RemoteRecRawHDMI) {
            mode = mode & ~(mode_camera | mode_streaming)
            updateMaskPanel()
            if (maskpanel.visible)
                maskpanel.text = qsTr("camera_get_capability")
            recStart()
            liveViewUpdate(visible)
        } else if (s === camStatus_IP_LiveStreaming || s === camStatus_LiveStreamingRemoteRec) {
            mode = (mode & ~mode_camera) | mode_streaming
            updateMaskPanel()
            liveViewUpdate(false)
        } else {
            if (s === camStatus_Standby)
                mode = mode & ~(mode_camera | mode_streaming)
            updateMaskPanel()
            // Still masked: the camera's values are being read again until the status read
            // completes.
            if (maskpanel.visible)
                maskpanel.text = qsTr("camera_get_capability")
            recStop()
            liveViewUpdate(visible)
        }
        updateAfFrameVisible()
        controlItem.updateBtnEnable()
    }
    function updateMaskPanel() {
        if (mode === mode_init) {
            maskpanel.visible = false
            maskpanel.text = ""
            return
        }
        maskpanel.visible = true
        if (mode & mode_streaming) {
            maskpanel.coverPanel = false
            maskpanel.visible = !multiView
            maskpanel.text = qsTr("camera_ip_live_streaming")
        } else if (mode & mode_camera) {
            maskpanel.coverPanel = true
            maskpanel.onlyPanel = multiView
            maskpanel.text = multiView ? "" : qsTr("camera_operating")
        } else {
            maskpanel.coverPanel = true
            maskpanel.onlyPanel = false
            maskpanel.text = ""
        }
    }

    function maskMode(bit, on) {
        mode = on ? (mode | bit) : (mode & ~bit)
        updateMaskPanel()
    }
    function cameraStatusCompleteNotify() {
        var s = cameraStatusValue
        if (s === camStatus_MovRec_Others || s === camStatus_Playing || s === camStatus_Processing
                || s === camStatus_IP_LiveStreaming || s === camStatus_LiveStreamingRemoteRec)
            return
        if (maskpanel.visible) {
            mode = mode & ~(mode_camera | mode_streaming)
            updateMaskPanel()
        }
    }
    function whiteBalanceSetting() {
        if (controlItem.toolsEnabled)
            controlItem.updateWbButton()
    }
    // Live-view magnification is the movie modes' MF zoom.
    function recordingModeSetting() {
        if (!adapter.lvMagEnable)
            return
        controlItem.setMFZoom(adapter.isExpMovieMode() && adapter.mfa_mode !== KT.Utilities.AsModCur_Off)
    }

    // --- movie and bulb time ------------------------------------------------------------------
    function elapsedInMovieRecSetting() {
        var v = adapter && adapter.elapsedInMovieRec !== undefined ? adapter.elapsedInMovieRec : 0
        timevalue = Math.max(0, v)
        dispTimeText.text = LvMath.elapsedText(timevalue)
        dispTimeText.visible = timevalue > 0
    }
    function recStart() {
        timevalue = 0
        dispTimeText.text = "0s"
        dispTimeText.visible = false
        disptimegroup.visible = true
    }
    function recStop() { disptimegroup.visible = false }
    function recBulbStart() {
        bulbText.text = "0"
        startTime = Math.trunc(Date.now() / 1000)
        bulbTimer.start()
        bulbTimerVisible = true
    }
    function recBulbStop() {
        bulbTimer.stop()
        bulbTimerVisible = false
    }
    function afaeStart() { Feed.afaeStart(adapter, afframe, controlItem, root) }
    function afaeStop() { Feed.afaeStop(adapter, afframe, controlItem, root) }

    // The AF overlay's feeding (KTAFFeeding.js): each reads the adapter's records afresh.
    function autoFocusModeSetting() { Feed.autoFocusModeSetting(adapter, afframe, controlItem, root) }
    function afStateSetting() { Feed.afStateSetting(adapter, afframe, controlItem, root) }
    function meteringModeSetting() { Feed.meteringModeSetting(adapter, afframe) }
    function mfa_modeSetting() { Feed.mfa_modeSetting(adapter, afframe, controlItem, root) }
    function af_magnifySetting() { Feed.af_magnifySetting(adapter, afframe, controlItem) }
    function mf_magnifySetting() { Feed.mf_magnifySetting(adapter, afframe, controlItem) }
    function af_frame_info_Changed() { Feed.af_frame_info_Changed(adapter, afframe, controlItem, root) }
    function af_frame_sframe_Changed() { Feed.af_frame_sframe_Changed(adapter, afframe, controlItem, root) }
    function af_pdaf_frame_numChanged() { Feed.af_pdaf_frame_numChanged(adapter, afframe) }
    function exTeleconChanged() { Feed.exTeleconChanged(adapter, afframe, controlItem, root) }
    function pictureSizeChanged() { Feed.pictureSizeChanged(adapter, afframe, controlItem, root) }
    function pinpAspectRatioSetting() { Feed.pinpAspectRatioSetting(adapter, afframe) }
    function aspectRatioSetting() { Feed.aspectRatioSetting(adapter, afframe) }
    function mfAssistStartError() { Feed.mfAssistStartError(adapter, afframe, controlItem) }

    // --- multi-view click ------------------------------------------------------------------------
    function multiViewClick(x, y) {
        var content = imageLV.contentRect
        var source = imageLV.sourceRect
        if (content.width <= 0 || content.height <= 0 || !lvInfo)
            return
        var cx = Math.trunc((x - content.x) * source.width / content.width)
        var cy = Math.trunc((y - content.y) * source.height / content.height)
        var devIndex = lvInfo.getCameraDevIndex(cx, cy)
        if (devIndex < 0 || devIndex === adapter.camera_list_get_camera_current_dev_index())
            return
        adapter.camConnectStatus = KT.Utilities.CamConnectSts_Connecting
        if (adapter.adp_KRV_func_api_Select_Device_Start(devIndex) !== 1)
            adapter.camConnectStatus = KT.Utilities.CamConnectSts_Unknown
    }

    // The AF overlay belongs to the single view's picture, never to a cell of the grid.
    // The AF-off button and the bulb time hide by their bindings and come back with the single
    // view; the mask takes the form of the new view.
    onMultiViewChanged: {
        if (cameraStatusValue !== camStatus_Menu_Displayed)
            controlItem.updateBtnEnable()
        updateAfFrameVisible()
        updateMaskPanel()
    }

    onVisibleChanged: {
        isErrorStop = false
        var video = adapter ? adapter.videoSource : null
        if (visible) {
            if (video) {
                video.videoWindow = root
                video.videoSink = imageLV.videoSink
                video.setVideoOutVisibleStatus(true)
            }
            iconRow.visible = true
            showTimer.restart()
        } else {
            // Hiding ends a white set, also the one a camera menu keeps to give back.
            lv_wbset_mode = false
            controlItem.wbSettingsChecked_Save = false
            popupClose()
            // A camera menu left open would keep the camera's buttons from the user.
            if (cameraStatusValue === camStatus_Menu_Displayed
                    && adapter.adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu() === 1)
                controlItem.updateBtnEnable()
            if (video) {
                video.videoSink = null
                video.videoWindow = null
                video.setVideoOutVisibleStatus(false)
            }
        }
        if (multiView) {
            if (!visible && status() !== 2)
                adapter.adp_KRV_func_api_Ctrl_LiveView_Stop()
            else if (visible && status() !== 1) {
                adapter.adp_KRV_func_api_Ctrl_LiveView_Start()
                adapter.adp_KRV_func_api_LiveView_Str_Get_Recom_Img_Start()
                adapter.adp_KRV_func_api_LiveView_Str_Get_Trans_Img_Start()
            }
        }
        cameraStatusSetting()
        composite.init()
        updateWbCursor()
    }

    Connections {
        target: root.adapter && root.adapter.videoSource ? root.adapter.videoSource : null
        ignoreUnknownSignals: true
        function onPaintSizeChanged(x, y, w, h) {
            root.paintFx = x
            root.paintFy = y
            root.paintFw = w > 0 ? w : 1
            root.paintFh = h > 0 ? h : 1
        }
    }
    Connections {
        target: root.lvInfo
        ignoreUnknownSignals: true
        function onPostureChanged() {
            if (root.lvInfo)
                root.lv_rotation_auto = LvMath.postureRotation(root.lvInfo.posture)
        }
        function onRollChanged() {
            root.rollingDegrees = LvMath.rollDegrees(root.lvInfo.roll, root.lv_rotation_auto)
        }
        function onPitchChanged() {
            root.pitchingDegrees = LvMath.pitchDegrees(root.lvInfo.pitch)
        }
        function onSelctedPaintSizeChanged(isMultiMode, x, y, w, h) {
            selectBorder.fx = x
            selectBorder.fy = y
            selectBorder.fw = w
            selectBorder.fh = h
        }
    }
    Connections {
        target: root.adapter
        ignoreUnknownSignals: true
        function onCameraStatusChanged() { root.cameraStatusSetting() }
        function onElapsedInMovieRecChanged() { root.elapsedInMovieRecSetting() }
        function onIsCamerasConnectedChanged() {
            root.liveViewUpdateForce(root.adapter.isCamerasConnected && root.visible)
        }
        function onAutoFocusModeChanged() { root.autoFocusModeSetting() }
        function onAutoFocusModeInnerChanged() { root.autoFocusModeSetting() }
        function onFocusModeChanged() { root.autoFocusModeSetting() }
        function onFocusModeInnerChanged() { root.autoFocusModeSetting() }
        function onAfcStartPosStateChanged() { root.autoFocusModeSetting() }
        function onAfStateChanged() { root.afStateSetting() }
        function onAfaeStateChanged() { root.afStateSetting() }
        function onMeteringModeChanged() { root.meteringModeSetting() }
        function onMeteringModeInnerChanged() { root.meteringModeSetting() }
        function onMfa_modeChanged() { root.mfa_modeSetting() }
        function onAf_magnifyChanged() { root.af_magnifySetting() }
        function onMf_magnifyChanged() { root.mf_magnifySetting() }
        function onLvMag_magnifyChanged() { root.mf_magnifySetting() }
        function onDriveModeChanged() { root.driveModeSetting() }
        function onRecPreviewModeFlgNumChanged() { controlItem.optionButtons.refresh() }
        function onAf_frame_info_Changed() { root.af_frame_info_Changed() }
        function onAfFrameColorChanged() { root.af_frame_info_Changed() }
        function onSFrame_infoChanged() { root.af_frame_sframe_Changed() }
        function onAf_pdaf_frame_numChanged() { root.af_pdaf_frame_numChanged() }
        function onExTeleconChanged() { root.exTeleconChanged() }
        function onPictureSizeChanged() { root.pictureSizeChanged() }
        function onPictureSizeInnerChanged() { root.pictureSizeChanged() }
        function onPinpAspectRatioChanged() { root.pinpAspectRatioSetting() }
        function onAspectRatioChanged() { root.aspectRatioSetting() }
        function onAspectRatioInnerChanged() { root.aspectRatioSetting() }
        function onMfAssistStartErrorNotify() { root.mfAssistStartError() }
        function onCameraStatusCompleteNotify() { root.cameraStatusCompleteNotify() }
        function onWhiteBalanceChanged() { root.whiteBalanceSetting() }
        function onWhiteBalanceInnerChanged() { root.whiteBalanceSetting() }
        function onRecordingModeChanged() { root.recordingModeSetting() }
        function onLvcShowLvControlItemChanged() { root.updateAfFrameVisible() }
        function onInitSetupTetherModeChanged() { root.initSetupTetherMode() }
        function onPwTetherConnectModeChanged() { root.initSetupTetherMode() }
        function onSwitchCameraNotify() { root.switchCameraNotify() }
        function onNrRemainingTimeChanged() {}
        function onLvShootingStatusChanged() { composite.init() }
    }

    Connections {
        target: typeof utilities !== "undefined" ? utilities : null
        ignoreUnknownSignals: true
        function onPreferenceWindowVisibleChangedNotify(flg) { root.maskMode(root.mode_pref, flg) }
        function onSearchCamWindowVisibleChangedNotify(flg) { root.maskMode(root.mode_searchWindow, flg) }
        function onActivateWindowNotify() { root.activateWindowNotify() }
    }
    onActiveChanged: {
        if (active && maskpanel.visible && (mode & (mode_pref | mode_searchWindow)))
            utils.preferenceWindowActive()
    }

    KTWindowStateSaver {
        id: windowStateSaver
        window: root
        targetWindow: KT.ApplicationSettings.WinList_Live
        defaultWidth: 1103
        defaultHeight: 669
    }

    Rectangle {
        id: imageView
        objectName: "imageView"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.showControlPanel ? parent.width - root.panelWidth : parent.width
        color: "#808080"
        clip: true

        VideoOutput {
            id: imageLV
            objectName: "imageLV"
            anchors.centerIn: parent
            width: root.quarterTurned ? parent.height : parent.width
            height: root.quarterTurned ? parent.width : parent.height
            rotation: root.pictureRotation
            fillMode: VideoOutput.PreserveAspectFit

            // The live picture's painted rectangle.
            Item {
                id: paintArea
                objectName: "paintArea"
                x: imageLV.contentRect.x + imageLV.contentRect.width * root.paintFx
                y: imageLV.contentRect.y + imageLV.contentRect.height * root.paintFy
                width: imageLV.contentRect.width > 0 ? imageLV.contentRect.width * root.paintFw : 1
                height: imageLV.contentRect.height > 0 ? imageLV.contentRect.height * root.paintFh : 1

                KTGridIndicator {
                    id: gridIndicator
                    anchors.fill: parent
                    visible: root.lv_grid_indicator_on_off && root.controlItemsShown && !root.multiView
                    horizontalOn: root.lvGDraw_horizontal_on_off
                    verticalOn: root.lvGDraw_Vertical_on_off
                    diagonalOn: root.lvGDraw_Diagonal_on_off
                    horizontalNum: root.lvGDraw_horizontal_Num
                    verticalNum: root.lvGDraw_Vertical_Num
                    thickness: root.lvGDraw_thickness
                    lineColor: root.lvGDraw_color
                }
                KTAFFrame {
                    id: afframe
                    objectName: "afframe"
                    anchors.fill: parent
                    adapter: root.adapter
                    afaeStartFlg: root.afaeStartFlg
                    utils: root.utils
                    onAfInfoRequest: root.af_frame_info_Changed()
                    onWidthChanged: root.af_frame_info_Changed()
                    onHeightChanged: root.af_frame_info_Changed()
                }
                // Above the AF overlay: a line is taken where it lies, the overlay takes the rest.
                KTGuideLineIndicator {
                    id: guideLineIndicator
                    anchors.fill: parent
                    visible: root.lv_gline_indicator_on_off && root.controlItemsShown && !root.multiView
                    horizontal1On: root.lvGuideLine_horizontal1_on_off
                    horizontal2On: root.lvGuideLine_horizontal2_on_off
                    vertical1On: root.lvGuideLine_Vertical1_on_off
                    vertical2On: root.lvGuideLine_Vertical2_on_off
                    horizontal1Pos: root.lvGuideLine_horizontal1_pos
                    horizontal2Pos: root.lvGuideLine_horizontal2_pos
                    vertical1Pos: root.lvGuideLine_Vertical1_pos
                    vertical2Pos: root.lvGuideLine_Vertical2_pos
                    thickness: root.lvGuideLine_thickness
                    lineColor: root.lvGuideLine_color
                    onPositionStored: function (name, percent) { root["lvGuideLine_" + name + "_pos"] = percent }
                }
            }

            Rectangle {
                id: selectBorder
                objectName: "imageLVSelectBorder"
                property real fx: 0
                property real fy: 0
                property real fw: 0
                property real fh: 0
                color: "transparent"
                border.color: "#ffbf1f"
                border.width: 5
                x: imageLV.contentRect.x + imageLV.contentRect.width * fx - 1
                y: imageLV.contentRect.y + imageLV.contentRect.height * fy - 1
                width: imageLV.contentRect.width * fw + 2
                height: imageLV.contentRect.height * fh + 2
                visible: root.multiView && root.showControlPanel && fw > 0
                         && root.adapter.getLiveviewDevNum() > 1
            }
        }

        // The level gauge lies upright over the painted picture on screen: it draws the camera's
        // level against the screen, turned with a manual rotation of the picture.
        KTLevelIndicator {
            id: levelIndicator
            width: root.quarterTurned ? paintArea.height : paintArea.width
            height: root.quarterTurned ? paintArea.width : paintArea.height
            x: root.paintedCentre.x - width / 2
            y: root.paintedCentre.y - height / 2
            visible: root.lv_level_indicator_on_off && root.controlItemsShown && !root.multiView
            rollingDegrees: root.rollingDegrees
            pitchingDegrees: root.pitchingDegrees
            extraRotation: root.lv_rotation_mode ? 0 : root.lv_rotation + root.lv_rotation_auto
            quarterTurned: !root.lv_rotation_mode && (root.lv_rotation + root.lv_rotation_auto) % 180 !== 0
        }

        KTOverlayPhotoFrame {
            id: overlayFrame
            window: root
            z: 5
            pictureCentre: root.paintedCentre
            onWidthChanged: root.updatePhotoFrameXY()
            onHeightChanged: root.updatePhotoFrameXY()
            onPictureCentreChanged: if (root.calcuratio() > 0) place()
            onEdited: root.overlayOffsetShown()
        }

        KTLiveViewComposite {
            id: composite
            anchors.fill: parent
            adapter: root.adapter
            singleView: !root.multiView
            shutterText: root.shutterSpeedText.replace(/<[^>]*>/g, "")
            shootingStatus: root.adapter && root.adapter.lvShootingStatus !== undefined ? root.adapter.lvShootingStatus : -1
            noiseReduction: root.cameraStatusValue === root.camStatus_Noise_Reduction
            nrRemainingTime: root.adapter && root.adapter.nrRemainingTime !== undefined ? root.adapter.nrRemainingTime : 0
            onControlItemsVisible: function (show) {
                if (root.adapter)
                    root.adapter.lvcShowLvControlItem = show
            }
        }

        MouseArea {
            id: pictureMouse
            objectName: "pictureMouse"
            anchors.fill: parent
            hoverEnabled: true
            onPositionChanged: {
                iconRow.visible = true
                showTimer.restart()
            }
            // In the single view the AF overlay below takes the presses on the picture.
            onPressed: function (mouse) {
                mouse.accepted = root.multiView || !afframe.visible || root.lv_wbset_mode
                                 || root.cameraStatusValue === root.camStatus_Menu_Displayed
            }
            onClicked: function (mouse) {
                var p = mapToItem(imageLV, mouse.x, mouse.y)
                if (root.multiView) {
                    root.multiViewClick(p.x, p.y)
                } else if (root.lv_wbset_mode) {
                    // The white set takes the point in per-mille of the painted picture.
                    var w = mapToItem(paintArea, mouse.x, mouse.y)
                    root.adapter.wbset_pos_X = Math.trunc(w.x * 1000 / paintArea.width)
                    root.adapter.wbset_pos_Y = Math.trunc(w.y * 1000 / paintArea.height)
                    controlItem.wb_Position_set()
                } else if (root.cameraStatusValue === root.camStatus_Menu_Displayed) {
                    var q = mapToItem(paintArea, mouse.x, mouse.y)
                    var mx = Math.trunc(q.x * 1000 / paintArea.width)
                    var my = Math.trunc(q.y * 1000 / paintArea.height)
                    root.adapter.adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Down_Menu(mx, my)
                    root.adapter.adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Up_Menu(mx, my)
                }
            }
        }

        // Cancels the camera's running AF (the overlay knows which modes it applies to).
        Rectangle {
            id: afOffButton
            objectName: "afoff"
            width: 72
            height: 60
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 10
            radius: 4
            color: afOffMouse.pressed ? "#5c5c5c" : afOffMouse.containsMouse ? "#434343" : "#b3000000"
            visible: root.affOffVisible && !root.multiView
            Image {
                anchors.centerIn: parent
                width: 60
                height: 48
                sourceSize.width: 120
                sourceSize.height: 96
                source: "qrc:/images/499_af_off.svg"
            }
            MouseArea {
                id: afOffMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: afframe.afoff()
            }
        }

        Row {
            id: iconRow
            objectName: "iconRow"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            spacing: 5
            layoutDirection: Qt.RightToLeft
            Rectangle {
                objectName: "unshowAFFrameControlPanel"
                width: 40
                height: 40
                color: "#b3000000"
                Image { anchors.centerIn: parent; source: "qrc:/images/liveview_only.svg"; width: 30; height: 30 }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.showControlPanel = !root.showControlPanel
                        root.updateAfFrameVisible()
                    }
                }
            }
            Rectangle {
                objectName: "changeSingleMultiView"
                width: 60
                height: 40
                color: "#b3000000"
                visible: root.adapter.isSupportMultiView()
                Image { anchors.centerIn: parent; source: "qrc:/images/multi_mode.svg"; width: 50; height: 30 }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (root.cameraStatusValue === root.camStatus_Menu_Displayed)
                            root.adapter.adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu()
                        root.adapter.setLiveviewMode_Async(!root.multiView)
                    }
                }
            }
        }
        Timer {
            id: showTimer
            objectName: "showTimer"
            interval: 2000
            onTriggered: iconRow.visible = false
        }

        Row {
            id: disptimegroup
            objectName: "disptimegroup"
            visible: false
            anchors.right: parent.right
            anchors.rightMargin: 180
            y: 10
            spacing: 6
            Image { source: "qrc:/images/12_rec_off.svg"; width: 20; height: 20 }
            Text { id: dispTimeText; objectName: "dispTimeText"; color: "white"; font.pixelSize: 18 }
        }
        Text {
            id: bulbText
            objectName: "bulbText"
            visible: root.bulbTimerVisible && !root.multiView
            anchors.right: parent.right
            anchors.rightMargin: 100
            y: 10
            color: "white"
            font.pixelSize: 18
        }
        Timer {
            id: bulbTimer
            interval: 1000
            repeat: true
            onTriggered: bulbText.text = LvMath.bulbText(Math.trunc(Date.now() / 1000), root.startTime)
        }
    }

    // Where the window is lower than the panel's content (the histogram at its foot), the panel
    // scrolls: this area over it takes the wheel and shows the bar, and the panel follows it. The
    // bar stands in a strip of its own at the window's edge, the panel left of it.
    readonly property int panelWidth: controlItem.width + panelScroller.strip
    KTScrollArea {
        id: panelScroller
        objectName: "panelScroller"
        anchors.right: parent.right
        width: root.panelWidth
        height: root.height
        z: 1
        visible: controlItem.visible
        contentHeight: controlItem.height
    }
    KTLiveViewControlItem {
        id: controlItem
        anchors.right: parent.right
        anchors.rightMargin: panelScroller.strip
        y: -panelScroller.contentY
        height: Math.max(root.height, root.panelHeight)
        visible: root.showControlPanel
        window: root
        adapter: root.adapter
        menuDisplayed: root.cameraStatusValue === root.camStatus_Menu_Displayed
        allCamerasChecked: root.adapter.btnAllCameraStatus === KT.Utilities.BtnAllCameraStatus_Checked
        recCtrlMenuEnable: root.adapter.recCtrlMenuEnable
        afFramesMax: root.adapter.afFramesMax
        zoomLensCtrlEnable: root.adapter.zoomLensCtrlEnable
        zoomWide: root.adapter.zoomLensWide
        zoomTele: root.adapter.zoomLensTele
        zoomCurrent: root.adapter.zoomLensLen
        displayImgQuality: root.adapter.displayImgQuality
        rotation_value: root.lv_rotation
        rotationAuto: root.lv_rotation_mode
        onAf_dispframeClicked: root.autoFocusModeSetting()
        onAfFramePointScopeEnd: root.autoFocusModeSetting()
        onGridSetting: root.showPopup(gridPopup, 120)
        onGuidelineSetting: root.showPopup(guideLinePopup, 120)
        onOverlaySetting: {
            root.showPopup(overlayPhotoPopup, 180)
            if (overlayPhotoPopup.visible && overlayFrame.loaded())
                overlayFrame.handlesVisible = true
        }
        onToolChanged: function (tool, on) {
            if (tool === "levelButton") root.lv_level_indicator_on_off = on
            else if (tool === "gridButton") root.lv_grid_indicator_on_off = on
            else if (tool === "guidelineButton") root.lv_gline_indicator_on_off = on
            else if (tool === "histogramButton") root.lv_histogram_indicator_on_off = on
            else if (tool === "overlayButton") root.overlaySwitched(on)
            else if (tool === "wbButton") root.lv_wbset_mode = on
        }
        Component.onCompleted: {
            // The window starts hidden, and a hidden window takes no white set.
            root.lv_wbset_mode = false
            levelButton.checked = root.lv_level_indicator_on_off
            gridButton.checked = root.lv_grid_indicator_on_off
            guidelineButton.checked = root.lv_gline_indicator_on_off
            histogramButton.checked = root.lv_histogram_indicator_on_off
        }
    }

    // An open popup covers the control panel.
    Rectangle {
        objectName: "popupMask"
        x: controlItem.x
        width: root.panelWidth
        height: root.height
        z: 20
        color: "black"
        opacity: 0.5
        visible: controlItem.visible && (gridPopup.visible || guideLinePopup.visible || overlayPhotoPopup.visible)
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }
    // Beside the panel, not over it: its tool buttons stay in sight under the panel's mask.
    KTGridPopup {
        id: gridPopup
        x: controlItem.x - width
        window: root
    }
    KTGuideLinePopup {
        id: guideLinePopup
        x: controlItem.x - width
        window: root
    }
    KTOverlayPhotoPopup {
        id: overlayPhotoPopup
        x: controlItem.x - width
        window: root
        frame: overlayFrame
        onVisibleChanged: root.updateAfFrameVisible()
    }

    Rectangle {
        id: maskpanel
        objectName: "maskpanel"
        property bool coverPanel: true
        property bool onlyPanel: false
        // What the mask says; shown with its words kept whole, as it wraps.
        property string text
        visible: false
        color: "black"
        opacity: 0.5
        x: onlyPanel ? controlItem.x : 0
        y: 0
        width: onlyPanel ? root.panelWidth : coverPanel ? root.width : imageView.width
        height: root.height
        z: 100
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }
    Text {
        id: maskText
        objectName: "cameraOperating"
        z: 101
        visible: maskpanel.visible && text !== "" && !root.maskTextHidden
        text: KT.WholeWords.keepWordsWhole(maskpanel.text)
        anchors.centerIn: maskpanel
        width: maskpanel.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "white"
        font.pixelSize: 20
    }
}
