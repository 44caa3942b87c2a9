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

    // Each switch is stored and shown on its panel button.
    onLv_level_indicator_on_offChanged: {
        if (settings) settings.lvLevelIndicator = lv_level_indicator_on_off
        controlItem.levelButton.checked = lv_level_indicator_on_off
    }
    onLv_grid_indicator_on_offChanged: {
        if (settings) settings.lvGridIndicator = lv_grid_indicator_on_off
        controlItem.gridButton.checked = lv_grid_indicator_on_off
    }
    onLv_gline_indicator_on_offChanged: {
        if (settings) settings.lvGLineIndicator = lv_gline_indicator_on_off
        controlItem.guidelineButton.checked = lv_gline_indicator_on_off
    }
    onLv_histogram_indicator_on_offChanged: {
        if (settings) settings.lvHistogramIndicator = lv_histogram_indicator_on_off
        controlItem.histogramButton.checked = lv_histogram_indicator_on_off
    }
    onLv_rotationChanged: if (settings) settings.lvRotation = lv_rotation

    // Overlay photo (kept in the window only).
    property bool lv_overlay_indicator_on_off: false
    property string lvOverSelectedFile: ""
    property real lvOverlayPhotoPosX: 0
    property real lvOverlayPhotoPosY: 0
    property real lvOverlayPhotoScaling: 100
    property real lvOverlayPhotoRotation: 0
    property real lvOverlayPhotoAspectRatio: 0.5

    property bool afaeStartFlg: false
    // The AF Area button state for which the custom cells were last drawn.
    property bool afAreaOldStatus: false
    property int timevalue: 0
    property bool isErrorStop: false
    property int startTime: 0
    property bool afframeVisible: true
    property bool showControlPanel: true
    property bool bulbTimerVisible: false
    property int mode: mode_init
    property int cameraStatusValue: adapter && adapter.cameraStatus !== undefined ? adapter.cameraStatus : 0
    property bool multiView: adapter && adapter.isMultiviewMode !== undefined ? adapter.isMultiviewMode : false

    // The painted rectangle of the live picture inside imageLV, from the adapter's fractions.
    property real paintFx: 0
    property real paintFy: 0
    property real paintFw: 1
    property real paintFh: 1
    readonly property real pictureRotation: lv_rotation_mode ? lv_rotation_auto : lv_rotation
    readonly property bool quarterTurned: pictureRotation === 90 || pictureRotation === 270
                                          || pictureRotation === -90
    // Level gauge input.
    property int rollingDegrees: 0
    property int pitchingDegrees: 0

    property alias controlPanel: controlItem
    property alias compositeOverlay: composite

    title: "LIVE VIEW"
    color: "#292b2d"
    width: 1103
    height: 669
    minimumWidth: controlItem.width + 320
    minimumHeight: 669

    function call(name) {
        if (adapter && typeof adapter[name] === "function")
            return adapter[name].apply(adapter, Array.prototype.slice.call(arguments, 1))
        return undefined
    }
    function status() { return lvInfo ? lvInfo.videoImageStatus : 0 }

    // --- live view on and off ------------------------------------------------------------------
    function noQualityReads() {
        return cameraStatusValue === camStatus_IP_LiveStreaming
                || cameraStatusValue === camStatus_LiveStreamingRemoteRec
    }
    function liveViewUpdate(flg) {
        if (flg && status() !== 1) {
            if (!multiView) {
                call("adp_KRV_func_api_Ctrl_LiveView_Stop")
                call("adp_KRV_func_api_Ctrl_LiveView_Start")
                if (!noQualityReads()) {
                    call("adp_KRV_func_api_LiveView_Str_Get_Recom_Img_Start")
                    call("adp_KRV_func_api_LiveView_Str_Get_Trans_Img_Start")
                }
            }
            afframe.visible = cameraStatusValue !== camStatus_Menu_Displayed
        } else if (!flg && status() !== 2) {
            afframe.visible = false
            if (!multiView) {
                call("adp_KRV_func_api_Ctrl_LiveView_Stop")
                call("setLiveviewPause")
            }
        }
        isErrorStop = false
    }
    function liveViewUpdateForce(flg) {
        if (!flg) {
            isErrorStop = true
            afframe.visible = false
            call("adp_KRV_func_api_Ctrl_LiveView_Stop_Start")
        } else if (isErrorStop) {
            call("adp_KRV_func_api_Ctrl_LiveView_Stop_Start")
            call("adp_KRV_func_api_Ctrl_LiveView_Start_Start")
            if (!noQualityReads()) {
                call("adp_KRV_func_api_LiveView_Str_Get_Recom_Img_Start")
                call("adp_KRV_func_api_LiveView_Str_Get_Trans_Img_Start")
            }
            afframe.visible = true
            isErrorStop = false
        }
    }
    function liveviewForceClose() {
        if (status() !== 0) {
            afframe.visible = false
            call("adp_KRV_func_api_Ctrl_LiveView_Stop")
        }
    }
    function popupClose() {
        controlItem.imageQualityButton.popupOpen = false
    }
    function initSetupTetherMode() {
        if (!multiView && visible && status() !== 1)
            liveViewUpdate(true)
    }
    function cameraValueGetComplete() {
        autoFocusModeSetting()
        meteringModeSetting()
        elapsedInMovieRecSetting()
        cameraStatusSetting()
        aspectRatioSetting()
        afStateSetting()
        mfa_modeSetting()
        af_frame_sframe_Changed()
        af_frame_info_Changed()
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
        if (s === camStatus_MovRec_Others || s === camStatus_Playing || s === camStatus_Processing) {
            mode = (mode | mode_camera) & ~mode_streaming
            liveViewUpdate(false)
        } else if (s === camStatus_MovRec_4k || s === camStatus_RemoteRec
                   || s === camStatus_MovRemoteRec || s === camStatus_RemoteRecRawHDMI) {
            mode = mode & ~(mode_camera | mode_streaming)
            recStart()
            liveViewUpdate(visible)
        } else if (s === camStatus_IP_LiveStreaming || s === camStatus_LiveStreamingRemoteRec) {
            mode = (mode & ~mode_camera) | mode_streaming
            liveViewUpdate(false)
        } else {
            if (s === camStatus_Standby)
                mode = mode & ~(mode_camera | mode_streaming)
            liveViewUpdate(visible)
        }
        afframe.visible = s !== camStatus_Menu_Displayed && showControlPanel && !multiView
        updateMaskPanel()
    }
    function updateMaskPanel() {
        if (mode === mode_init) {
            maskpanel.visible = false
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
        if (devIndex < 0 || devIndex === call("camera_list_get_camera_current_dev_index"))
            return
        if (adapter)
            adapter.camConnectStatus = 1
        if (call("adp_KRV_func_api_Select_Device_Start", devIndex) !== 1 && adapter)
            adapter.camConnectStatus = -1
    }

    onMultiViewChanged: controlItem.setControlItemSetting(multiView ? 1 : 0)

    onVisibleChanged: {
        isErrorStop = false
        var video = adapter ? adapter.videoSource : null
        if (visible) {
            if (video) {
                video.videoSink = imageLV.videoSink
                video.setVideoOutVisibleStatus(true)
            }
            iconRow.visible = true
            showTimer.restart()
        } else {
            lv_wbset_mode = false
            popupClose()
            if (video) {
                video.videoSink = null
                video.setVideoOutVisibleStatus(false)
            }
        }
        if (multiView) {
            if (!visible && status() !== 2)
                call("adp_KRV_func_api_Ctrl_LiveView_Stop")
            else if (visible && status() !== 1) {
                call("adp_KRV_func_api_Ctrl_LiveView_Start")
                call("adp_KRV_func_api_LiveView_Str_Get_Recom_Img_Start")
                call("adp_KRV_func_api_LiveView_Str_Get_Trans_Img_Start")
            }
        }
        cameraStatusSetting()
        composite.init()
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
    }

    KTWindowStateSaver {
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
        width: root.showControlPanel ? parent.width - controlItem.width : parent.width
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
                    visible: root.lv_grid_indicator_on_off && !root.multiView
                    horizontalOn: root.lvGDraw_horizontal_on_off
                    verticalOn: root.lvGDraw_Vertical_on_off
                    diagonalOn: root.lvGDraw_Diagonal_on_off
                    horizontalNum: root.lvGDraw_horizontal_Num
                    verticalNum: root.lvGDraw_Vertical_Num
                    thickness: root.lvGDraw_thickness
                    lineColor: root.lvGDraw_color
                }
                KTGuideLineIndicator {
                    id: guideLineIndicator
                    anchors.fill: parent
                    visible: root.lv_gline_indicator_on_off && !root.multiView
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
                }
                KTLevelIndicator {
                    id: levelIndicator
                    anchors.fill: parent
                    visible: root.lv_level_indicator_on_off && !root.multiView
                    rollingDegrees: root.rollingDegrees
                    pitchingDegrees: root.pitchingDegrees
                }
                KTAFFrame {
                    id: afframe
                    objectName: "afframe"
                    anchors.fill: parent
                    adapter: root.adapter
                    afaeStartFlg: root.afaeStartFlg
                    onAfInfoRequest: root.af_frame_info_Changed()
                    onWidthChanged: root.af_frame_info_Changed()
                    onHeightChanged: root.af_frame_info_Changed()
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
                         && (root.call("getLiveviewDevNum") || 0) > 1
            }
        }

        KTLiveViewComposite {
            id: composite
            anchors.fill: parent
            singleView: !root.multiView
            shootingStatus: root.adapter && root.adapter.lvShootingStatus !== undefined ? root.adapter.lvShootingStatus : -1
            noiseReduction: root.cameraStatusValue === root.camStatus_Noise_Reduction
            nrRemainingTime: root.adapter && root.adapter.nrRemainingTime !== undefined ? root.adapter.nrRemainingTime : 0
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
                mouse.accepted = root.multiView || !afframe.visible
                                 || root.cameraStatusValue === root.camStatus_Menu_Displayed
            }
            onClicked: function (mouse) {
                var p = mapToItem(imageLV, mouse.x, mouse.y)
                if (root.multiView) {
                    root.multiViewClick(p.x, p.y)
                } else if (root.cameraStatusValue === root.camStatus_Menu_Displayed) {
                    var q = mapToItem(paintArea, mouse.x, mouse.y)
                    var mx = Math.trunc(q.x * 1000 / paintArea.width)
                    var my = Math.trunc(q.y * 1000 / paintArea.height)
                    root.call("adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Down_Menu", mx, my)
                    root.call("adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Up_Menu", mx, my)
                }
            }
        }

        Row {
            id: iconRow
            objectName: "iconRow"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 5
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
                        afframe.visible = root.showControlPanel && !root.multiView
                    }
                }
            }
            Rectangle {
                objectName: "changeSingleMultiView"
                width: 60
                height: 40
                color: "#b3000000"
                visible: root.call("isSupportMultiView") === true
                Image { anchors.centerIn: parent; source: "qrc:/images/multi_mode.svg"; width: 50; height: 30 }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (root.cameraStatusValue === root.camStatus_Menu_Displayed)
                            root.call("adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu")
                        root.call("setLiveviewMode_Async", !root.multiView)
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

    KTLiveViewControlItem {
        id: controlItem
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        visible: root.showControlPanel
        window: root
        adapter: root.adapter
        menuDisplayed: root.cameraStatusValue === root.camStatus_Menu_Displayed
        rotation_value: root.lv_rotation
        rotationAuto: root.lv_rotation_mode
        onLvRotationRequested: function (r) { root.lv_rotation = r }
        onRotationAutoChanged: root.lv_rotation_mode = rotationAuto
        onAf_dispframeClicked: root.autoFocusModeSetting()
        onAfFramePointScopeEnd: root.autoFocusModeSetting()
        onToolChanged: function (tool, on) {
            if (tool === "levelButton") root.lv_level_indicator_on_off = on
            else if (tool === "gridButton") root.lv_grid_indicator_on_off = on
            else if (tool === "guidelineButton") root.lv_gline_indicator_on_off = on
            else if (tool === "histogramButton") root.lv_histogram_indicator_on_off = on
            else if (tool === "overlayButton") root.lv_overlay_indicator_on_off = on
            else if (tool === "wbButton") root.lv_wbset_mode = on
        }
        Component.onCompleted: {
            levelButton.checked = root.lv_level_indicator_on_off
            gridButton.checked = root.lv_grid_indicator_on_off
            guidelineButton.checked = root.lv_gline_indicator_on_off
            histogramButton.checked = root.lv_histogram_indicator_on_off
        }
    }

    Rectangle {
        id: maskpanel
        objectName: "maskpanel"
        property bool coverPanel: true
        property bool onlyPanel: false
        property alias text: maskText.text
        visible: false
        color: "black"
        opacity: 0.5
        x: onlyPanel ? controlItem.x : 0
        y: 0
        width: onlyPanel ? controlItem.width : coverPanel ? root.width : imageView.width
        height: root.height
        z: 100
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }
    Text {
        id: maskText
        objectName: "cameraOperating"
        z: 101
        visible: maskpanel.visible && text !== ""
        anchors.centerIn: maskpanel
        width: maskpanel.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "white"
        font.pixelSize: 20
    }
}
