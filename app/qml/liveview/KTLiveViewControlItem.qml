import QtQuick
import KT 1.0 as KT
import "KTLiveViewMath.js" as LvMath
import "KTAFFrameLogic.js" as L

// The live-view control panel (212 pixels wide): the camera menu, the overlays' tool buttons,
// MF zoom and adjustment, the lens zoom, the picture's rotation, the live-view quality, aspect
// ratio and monitor preview, and the histogram at the foot. The window feeds its inputs from
// the adapter; a camera menu, streaming or multi-view disable the tools and put them back after.
Rectangle {
    id: root
    objectName: "liveViewControlItem"

    // The live-view window: its switches, its AF overlay (`afFrameItem`) and its popups.
    property var window: null
    property var adapter: null

    // Inputs the window binds to the adapter.
    property bool allCamerasChecked: false
    property bool recCtrlMenuEnable: false
    property int afFramesMax: 0
    property bool zoomLensCtrlEnable: false
    property int zoomWide: 0
    property int zoomTele: 0
    property int zoomCurrent: 0
    property bool displayImgQuality: false
    property bool menuDisplayed: false
    // The window's rotation settings, read only: the buttons write the window's properties.
    property int rotation_value: 0
    property bool rotationAuto: false

    // Panel states.
    readonly property int controlItemSetting_enable: 0
    readonly property int controlItemSetting_menu: 1
    readonly property int controlItemSetting_multi: 2
    readonly property int controlItemSetting_streaming: 3
    property int controlItemSetting: controlItemSetting_enable
    readonly property bool toolsEnabled: controlItemSetting === controlItemSetting_enable

    // The checked states the window reads.
    readonly property bool wbSettingsChecked: wbButton.checked
    readonly property bool afAreaChecked: afAreaButton.checked
    readonly property bool oneShotAFChecked: oneShotAFButton.checked
    readonly property bool levelIndicatorChecked: levelButton.checked
    readonly property bool gridChecked: gridButton.checked
    readonly property bool guidelineChecked: guidelineButton.checked
    readonly property bool histogramChecked: histogramButton.checked
    readonly property bool mfZoomChecked: mfZoomButton.checked
    readonly property bool isDisplayImgQuality: displayImgQuality
    readonly property bool isMenuBtnChecked: menuButton.checked
    property bool isZoomCtrlEnable: false
    property bool zoomStartFlg: false

    // Enabled states set by the camera's values (the feeding, the white balance, MF text).
    property bool wbEnabled: false
    property bool afAreaEnabled: false
    property bool oneShotAFEnabled: false
    property bool mfZoomEnabled: false
    property bool mfAdjustEnabled: false
    // Rotation is off while the tools are: the picture is shown unrotated.
    property bool rotationDisabled: false
    // The lens zoom as shown: the adapter's values, kept while the camera shows its menu.
    property int zoomShownWide: 0
    property int zoomShownTele: 0
    property int zoomShownLen: 0

    // The saved states, taken when the tools are disabled and put back afterwards.
    property bool wbSettingsChecked_Save: false
    property bool afAreaEnabled_Save: false
    property bool afAreaChecked_Save: false
    property bool oneShotAFEnabled_Save: false
    property bool oneShotAFChecked_Save: false
    property bool levelIndicatorChecked_Save: false
    property bool gridChecked_Save: false
    property bool guidelineChecked_Save: false
    property bool histogramChecked_Save: false
    property bool mfZoomChecked_Save: false
    property bool overlayButtonEnabled_Save: true
    property bool overlayButtonChecked_Save: false
    property int lv_rotation_Save: 0
    property bool lv_rotation_mode_Save: false
    property real lvOverlayPhotoRotation_Save: 0

    property alias menuButton: menuButton
    property alias wbButton: wbButton
    property alias afAreaButton: afAreaButton
    property alias oneShotAFButton: oneShotAFButton
    property alias levelButton: levelButton
    property alias gridButton: gridButton
    property alias guidelineButton: guidelineButton
    property alias overlayButton: overlayButton
    property alias histogramButton: histogramButton
    property alias mfZoomButton: mfZoomButton
    property alias optionButtons: optionButtons

    signal guidelineSetting()
    signal gridSetting()
    signal overlaySetting()
    signal guidelinePopupClose()
    signal gridPopupClose()
    signal overlayPopupClose()
    signal af_dispframeClicked()
    signal afFramePointScopeEnd()
    signal toolChanged(string tool, bool on)

    // 7 tool rows, plus MENU and AF Area when they show (AF Area hides with the 315-frame grid).
    readonly property int extraRows: (recCtrlMenuEnable ? 1 : 0) + (afFramesMax !== KT.Utilities.AFFMax_315 ? 1 : 0)
    readonly property int rowCount: 7 + extraRows
    readonly property int btnHeight_normal: 27
    readonly property int histogramHeight: 147 - 28 * extraRows

    width: 212
    color: "#07090d"

    function afframe() { return window.afFrameItem }
    function overlayModeIn(names) { return L.inModes(afframe().mode, names) }
    function locked() { return window.afaeStartFlg === true }
    function lvMagActive() { return adapter.lvMagEnable && adapter.isExpMovieMode() }

    // --- tool buttons ------------------------------------------------------------------------
    function setTool(button, on) {
        if (button.checked === on)
            return
        button.checked = on
        toolChanged(button.objectName, on)
    }
    // The MENU button's click: its state follows the camera, not the click.
    function menuClicked(on) {
        menuButton.checked = !on
        if (on)
            adapter.adp_KRV_func_api_Rec_Ctrl_Menu_Start_Menu()
        else
            adapter.adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu()
    }
    // The window's cursor follows the mode.
    function wbClicked(on) {
        window.lv_wbset_mode = on
        toolChanged(wbButton.objectName, on)
    }
    // The user ending a white set ends the kept one too, as a hide does: the tools coming back
    // after streaming (which keeps nothing of its own) would otherwise start it again.
    function wbToggled(on) {
        if (!on)
            wbSettingsChecked_Save = false
        wbClicked(on)
    }
    // A click on the picture in white-set mode: the camera takes the white there.
    function wb_Position_set() {
        window.lv_wbset_mode = false
        wbButton.checked = false
        // Taken: nothing brings this set back.
        wbSettingsChecked_Save = false
        if (adapter.adp_KRV_func_api_WB_Ctrl_WBSET_START_REQ() !== 1) {
            adapter.adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ()
            return false
        }
        if (adapter.adp_KRV_func_api_WB_Ctrl_WBSET_SET_REQ() !== 1) {
            adapter.adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ()
            return false
        }
        return true
    }
    // The white set works only while the white balance is one of the four kept values.
    function updateWbButton() {
        var wb = adapter.whiteBalance
        wbEnabled = wb >= KT.Utilities.WB_Keep && wb <= KT.Utilities.WB_Keep4
        if (!wbEnabled && wbButton.checked) {
            wbButton.checked = false
            wbClicked(false)
        }
    }

    // What the AF overlay's feeding sets.
    function setAfAreaButtonCheck(c) { afAreaButton.checked = c }
    function setAfAreaButtonEnable(e) { afAreaEnabled = e }
    function setOneShotAFButtonEnable(e) { oneShotAFEnabled = e }
    function setOneShotAFButtonCheck(c) { oneShotAFButton.checked = c }

    // --- MF zoom --------------------------------------------------------------------------------
    readonly property var mfModes: ["mf", "mff", "mfz", "mfp"]
    readonly property var lvMagModes: ["lvmag_z", "lvmag_p"]

    // The button is offered in a movie exposure mode with live-view magnification, in pinpoint
    // without an AF/AE lock, in MF, during an AF/AE lock and with point scope.
    function mfZoomAllowed() {
        return lvMagActive() || (overlayModeIn(L.pinpointModes) && !locked())
                || overlayModeIn(mfModes) || overlayModeIn(lvMagModes) || locked()
                || adapter.afPointScopeEnable === true
    }
    function setMfZoomChecked(on) {
        mfZoomButton.checked = on
        window.lvOverlayPhotoEnabledSettingButton = !on
    }
    // The arrows work while MF Zoom is on. One camera report can turn it off and on again: the
    // main window's afaeStop runs the mode choice, which unchecks it, and the camera's MF-assist
    // state checks it again. An arrow disabled in between would lose its held press, so the
    // arrows take an off only once the event is over and MF Zoom is still off.
    property bool mfZoomArrowsEnabled: false
    Timer {
        id: mfZoomArrowsSettle
        interval: 0
        onTriggered: root.mfZoomArrowsEnabled = mfZoomButton.checked
    }
    function setMFZoom(flag) {
        if (!toolsEnabled)
            return
        mfZoomEnabled = mfZoomAllowed()
        // MF without its zoom shows no magnification.
        setMfZoomChecked(flag && mfZoomEnabled && !overlayModeIn(["mf", "mff"]))
    }
    // The magnification the arrows change, by the overlay's mode.
    function magnifyProperty() {
        if (overlayModeIn(L.pinpointModes))
            return "af_magnify"
        if (overlayModeIn(lvMagModes))
            return "lvMag_magnify"
        return "mf_magnify"
    }
    // The camera's magnification in tenths (the three properties keep whole times).
    property int magnifyTenths: 0
    function setMFScale() { magnifyTenths = adapter.magnifyTenths() }
    readonly property string mfScaleText: "x" + Math.trunc(magnifyTenths / 10) + "." + (Math.abs(magnifyTenths) % 10)

    // The click: start or end the magnified view the overlay's mode calls for.
    function mfZoomClicked(on) {
        var o = afframe()
        var wasPscope = overlayModeIn(L.pscopeModes)
        mfZoomEnabled = false
        if (overlayModeIn(mfModes)) {
            on ? o.mfStart() : o.mfEnd()
        } else if (lvMagActive()) {
            on ? o.lvMagStart() : o.lvMagEnd()
        } else if (overlayModeIn(L.pinpointModes) && !locked()) {
            on ? o.pinpointAfStart() : o.pinpointAfEnd()
        } else if (locked()) {
            var scope = adapter.afPointScopeEnable === true
                    && (adapter.sFrame_info === true || adapter.afmfMode === KT.Utilities.AFMFM_Off)
            if (!overlayModeIn(L.pinpointModes) && scope)
                on ? o.pScopeStart() : o.pScopeEnd()
            else
                on ? o.afmfStart() : o.afmfEnd()
        } else if (adapter.afPointScopeEnable === true) {
            on ? o.pScopeStart() : o.pScopeEnd()
        }
        mfZoomEnabled = true
        window.lvOverlayPhotoEnabledSettingButton = !on
        if (!on && wasPscope)
            afFramePointScopeEnd()
    }
    // One step of the arrows, in tenths; false once nothing moved (the end of the camera's
    // range, or a refusal), which ends a held repeat.
    function zoomExec(step) {
        var moved = adapter.stepMagnify(magnifyProperty(), step)
        setMFScale()
        return moved
    }

    // --- MF adjust ------------------------------------------------------------------------------
    // The AF areas in which a focus drive applies (full area only during an AF/AE lock).
    readonly property var mfAdjustAreas: [KT.Utilities.AFM_1Point, KT.Utilities.AFM_Face,
        KT.Utilities.AFM_Tracking, KT.Utilities.AFM_225Point, KT.Utilities.AFM_CustomVertical,
        KT.Utilities.AFM_CustomHorizon, KT.Utilities.AFM_CustomCenter, KT.Utilities.AFM_CustomC1,
        KT.Utilities.AFM_CustomC2, KT.Utilities.AFM_CustomC3, KT.Utilities.AFM_VertHori,
        KT.Utilities.AFM_Square, KT.Utilities.AFM_Ellipse, KT.Utilities.AFM_Custom1,
        KT.Utilities.AFM_Custom2, KT.Utilities.AFM_Custom3, KT.Utilities.AFM_Pinpoint,
        KT.Utilities.AFM_1PointAux]
    function afModeShowsMfAdjust(area) {
        return mfAdjustAreas.indexOf(area) >= 0 || (area === KT.Utilities.AFM_FullArea && locked())
    }
    // MF Adjust is enabled in MF, and in AF with the areas that take a focus drive.
    function setMFText() {
        if (!toolsEnabled)
            return
        var fm = adapter.focusMode
        if (fm === KT.Utilities.FM_MF)
            mfAdjustEnabled = true
        else if (fm === KT.Utilities.FM_AF || fm === KT.Utilities.FM_AF_S || fm === KT.Utilities.FM_AF_F || fm === KT.Utilities.FM_AF_C)
            mfAdjustEnabled = afModeShowsMfAdjust(adapter.autoFocusMode)
        else
            mfAdjustEnabled = false
    }
    // One focus step; true when the camera took it (a held button then repeats).
    function mfAdjust(step) {
        if (!locked())
            afframe().mfAdjust()
        var r = overlayModeIn(lvMagModes)
                ? adapter.adp_KRV_func_api_Rec_Ctrl_LV_Mag_MF_Adjust(step.mag)
                : adapter[step.command]()
        return r === 1
    }

    // --- lens zoom ------------------------------------------------------------------------------
    function zoomPress(direction) {
        adapter.adp_KRV_func_api_Rec_Ctrl_Zoom_Start(direction, KT.Utilities.ZOOM_SPEED_MID)
        zoomStartFlg = true
    }
    function zoomRelease() {
        if (!zoomStartFlg)
            return
        zoomStartFlg = false
        adapter.adp_KRV_func_api_Rec_Ctrl_Zoom_Stop()
    }
    function updateZoomValues() {
        if (menuDisplayed)
            return
        isZoomCtrlEnable = zoomLensCtrlEnable
        zoomShownWide = zoomWide
        zoomShownTele = zoomTele
        zoomShownLen = zoomCurrent
    }
    onZoomLensCtrlEnableChanged: updateZoomValues()
    onZoomWideChanged: updateZoomValues()
    onZoomTeleChanged: updateZoomValues()
    onZoomCurrentChanged: updateZoomValues()

    // --- panel states ---------------------------------------------------------------------------
    function updateBtnSaveStatus() {
        wbSettingsChecked_Save = wbButton.checked
        afAreaEnabled_Save = afAreaEnabled
        afAreaChecked_Save = afAreaButton.checked
        oneShotAFEnabled_Save = oneShotAFEnabled
        oneShotAFChecked_Save = oneShotAFButton.checked
        levelIndicatorChecked_Save = levelButton.checked
        gridChecked_Save = gridButton.checked
        guidelineChecked_Save = guidelineButton.checked
        histogramChecked_Save = histogramButton.checked
        mfZoomChecked_Save = mfZoomButton.checked
        overlayButtonEnabled_Save = window.lvOverlayPhotoEnabledSettingButton
        overlayButtonChecked_Save = overlayButton.checked
        saveRotation()
    }
    function saveRotation() {
        lv_rotation_Save = window.lv_rotation
        lv_rotation_mode_Save = window.lv_rotation_mode
        lvOverlayPhotoRotation_Save = window.lvOverlayPhotoRotation
    }
    function closePopups(withOptions) {
        window.popupClose()
        if (withOptions)
            optionButtons.closePopups()
    }
    // The state from the camera status, "All Cameras" and multi-view.
    function updateBtnEnable() {
        var s = adapter.cameraStatus
        var multi = adapter.isMultiviewMode
        var enabledBefore = toolsEnabled
        if (s === KT.Utilities.CamStatus_Menu_Displayed && !multi) {
            if (enabledBefore)
                updateBtnSaveStatus()
            closePopups(false)
            setControlItemSetting(controlItemSetting_menu)
            menuButton.checked = true
            menuButton.enabled = true
        } else if (s === KT.Utilities.CamStatus_IP_LiveStreaming || s === KT.Utilities.CamStatus_LiveStreamingRemoteRec) {
            // The buttons keep the last save; the rotation, which leaving puts back, is taken now.
            if (enabledBefore)
                saveRotation()
            closePopups(false)
            setControlItemSetting(controlItemSetting_streaming)
            menuButton.checked = false
            menuButton.enabled = false
        } else if (multi) {
            if (enabledBefore)
                updateBtnSaveStatus()
            closePopups(true)
            setControlItemSetting(controlItemSetting_multi)
            menuButton.checked = false
            menuButton.enabled = false
        } else {
            setControlItemSetting(controlItemSetting_enable)
            maskpanel.visible = false
            menuButton.checked = false
            menuButton.enabled = !allCamerasChecked
        }
    }
    onAllCamerasCheckedChanged: {
        if (menuDisplayed)
            return
        if (allCamerasChecked && toolsEnabled)
            updateBtnSaveStatus()
        updateBtnEnable()
    }

    function setControlItemSetting(state) {
        var before = controlItemSetting
        controlItemSetting = state
        if (state !== controlItemSetting_enable) {
            if (before === controlItemSetting_enable) {
                wbButton.checked = false
                wbClicked(false)
                afAreaButton.checked = false
                oneShotAFButton.checked = false
                setTool(levelButton, false)
                setTool(gridButton, false)
                setTool(guidelineButton, false)
                setTool(histogramButton, false)
                mfZoomButton.checked = false
                rotationDisabled = true
                window.overlayUncheck()
            }
            wbEnabled = false
            afAreaEnabled = false
            oneShotAFEnabled = false
            mfZoomEnabled = false
            mfAdjustEnabled = false
            if (state === controlItemSetting_menu) {
                isZoomCtrlEnable = zoomLensCtrlEnable
                zoomShownWide = zoomWide
                zoomShownTele = zoomTele
                zoomShownLen = zoomCurrent
            }
            return
        }
        if (before === controlItemSetting_enable)
            return
        // Back to the tools: every saved state, then what the camera's values decide.
        afAreaEnabled = afAreaEnabled_Save
        afAreaButton.checked = afAreaChecked_Save
        oneShotAFEnabled = oneShotAFEnabled_Save
        oneShotAFButton.checked = oneShotAFChecked_Save
        setTool(levelButton, levelIndicatorChecked_Save)
        setTool(gridButton, gridChecked_Save)
        setTool(guidelineButton, guidelineChecked_Save)
        setTool(histogramButton, histogramChecked_Save)
        updateWbButton()
        // A hidden window takes no white set: hiding ended it.
        if (wbEnabled && wbSettingsChecked_Save && window.visible) {
            wbButton.checked = true
            wbClicked(true)
        }
        setMFZoom(mfZoomChecked_Save)
        setMFText()
        window.lvOverlayPhotoEnabledSettingButton = overlayButtonEnabled_Save && !mfZoomButton.checked
        if (overlayButtonChecked_Save && !overlayButton.checked) {
            overlayButton.checked = true
            toolChanged(overlayButton.objectName, true)
        }
        rotationDisabled = false
        if (lv_rotation_mode_Save) {
            window.lv_rotation_mode = true
        } else {
            window.lvOverlayPhotoFlagChangeRotation = 1
            window.lv_rotation_mode = false
            window.lv_rotation = lv_rotation_Save
            window.lvOverlayPhotoRotation = lvOverlayPhotoRotation_Save
            window.lvOverlayPhotoFlagChangeRotation = 0
        }
        optionButtons.refresh()
        setMFScale()
    }

    // After the camera's values were read.
    function cameraValueGetComplete() {
        setMFText()
        setMFScale()
        setMFZoom(false)
        optionButtons.refresh()
        updateZoomValues()
    }
    function initSetupTetherMode() {
        optionButtons.closePopups()
        var off = adapter.camSupportPowerSaving === true && adapter.pwTetherConnectMode === KT.Utilities.PwTether_OFF
        column.enabled = !off
        optionButtons.enabled = !off
    }

    // --- rotation -----------------------------------------------------------------------------
    // The buttons write the window's settings; the panel's copies follow them by binding.
    function rotateBy(left) {
        window.lvOverlayPhotoFlagChangeRotation = 1
        var r = left ? LvMath.rotateLeft(window.lv_rotation) : LvMath.rotateRight(window.lv_rotation)
        window.lvOverlayPhotoRotation = left ? LvMath.overlayRotateLeft(window.lvOverlayPhotoRotation)
                                             : LvMath.overlayRotateRight(window.lvOverlayPhotoRotation)
        window.lv_rotation_mode = false
        window.lv_rotation = r
        window.lvOverlayPhotoFlagChangeRotation = 0
        window.updatePhotoFrameXY()
        window.submitValueOverlaySetting()
    }
    // Automatic on or off: either way the manual rotation starts again from upright.
    function rotationAutoClicked() {
        window.lv_rotation_mode = !window.lv_rotation_mode
        window.lv_rotation = 0
        window.overlayPhotoPopup.setRotationSlider(0)
    }

    Column {
        id: column
        objectName: "panelTools"
        x: 4
        y: 6
        width: parent.width - 8
        spacing: 1

        KTLiveViewToolButton {
            id: menuButton
            objectName: "menuButton"
            width: parent.width
            text: "MENU"
            checkable: true
            visible: root.recCtrlMenuEnable
            onToggled: function (on) { root.menuClicked(on) }
        }
        KTLiveViewToolButton {
            id: wbButton
            objectName: "wbButton"
            width: parent.width
            text: qsTr("WB Settings")
            checkable: true
            enabled: root.toolsEnabled && root.wbEnabled
            onToggled: function (on) { root.wbToggled(on) }
        }
        KTLiveViewToolButton {
            id: afAreaButton
            objectName: "afAreaButton"
            width: parent.width
            text: qsTr("AF Area")
            checkable: true
            visible: root.afFramesMax !== KT.Utilities.AFFMax_315
            enabled: root.toolsEnabled && root.afAreaEnabled
            onToggled: function (on) { root.af_dispframeClicked() }
        }
        KTLiveViewToolButton {
            id: oneShotAFButton
            objectName: "oneShotAFButton"
            width: parent.width
            text: qsTr("One-Shot AF")
            enabled: root.toolsEnabled && root.oneShotAFEnabled && root.mfAdjustEnabled
            onClicked: root.adapter.adp_KRV_def_lib_tag_rec_Ctrl_AfAe_af_onesht()
        }
        KTLiveViewToolButton {
            id: levelButton
            objectName: "levelButton"
            width: parent.width
            text: qsTr("Level Indicator")
            checkable: true
            enabled: root.toolsEnabled
            onToggled: function (on) { root.toolChanged(objectName, on) }
        }
        Row {
            spacing: 4
            KTLiveViewToolButton {
                id: gridButton
                objectName: "gridButton"
                width: 170
                text: qsTr("Grid")
                checkable: true
                enabled: root.toolsEnabled
                onToggled: function (on) { root.toolChanged(objectName, on) }
            }
            KTLiveViewToolButton {
                objectName: "gridSettingButton"
                width: 30
                source: "qrc:/images/436_setting_btn.svg"
                visible: gridButton.checked
                enabled: root.toolsEnabled
                onClicked: root.gridSetting()
            }
        }
        Row {
            spacing: 4
            KTLiveViewToolButton {
                id: guidelineButton
                objectName: "guidelineButton"
                width: 170
                text: qsTr("Guideline")
                checkable: true
                enabled: root.toolsEnabled
                onToggled: function (on) { root.toolChanged(objectName, on) }
            }
            KTLiveViewToolButton {
                objectName: "guidelineSettingButton"
                width: 30
                source: "qrc:/images/436_setting_btn.svg"
                visible: guidelineButton.checked
                enabled: root.toolsEnabled
                onClicked: root.guidelineSetting()
            }
        }
        Row {
            spacing: 4
            KTLiveViewToolButton {
                id: overlayButton
                objectName: "overlayButton"
                width: 170
                text: qsTr("Overlay")
                checkable: true
                enabled: root.toolsEnabled && root.window.lvOverlayPhotoEnabledSettingButton
                onToggled: function (on) { root.toolChanged(objectName, on) }
            }
            KTLiveViewToolButton {
                objectName: "overlaySettingButton"
                width: 30
                source: "qrc:/images/436_setting_btn.svg"
                visible: overlayButton.checked
                enabled: root.toolsEnabled && root.window.lvOverlayPhotoEnabledSettingButton
                onClicked: root.overlaySetting()
            }
        }
        KTLiveViewToolButton {
            id: histogramButton
            objectName: "histogramButton"
            width: parent.width
            text: qsTr("Histogram")
            checkable: true
            enabled: root.toolsEnabled
            onToggled: function (on) { root.toolChanged(objectName, on) }
        }

        Item { width: 1; height: 4 }
        Row {
            spacing: 4
            KTLiveViewToolButton {
                id: mfZoomButton
                objectName: "mfZoomButton"
                width: 130
                text: qsTr("MF Zoom")
                checkable: true
                enabled: root.toolsEnabled && root.mfZoomEnabled
                onToggled: function (on) { root.mfZoomClicked(on) }
                onCheckedChanged: {
                    if (checked)
                        root.mfZoomArrowsEnabled = true
                    else
                        mfZoomArrowsSettle.start()
                }
            }
            Text {
                objectName: "mfScaleText"
                height: 27
                verticalAlignment: Text.AlignVCenter
                visible: mfZoomButton.enabled && mfZoomButton.checked
                text: root.mfScaleText
                color: "#ffbf1f"
                font.pixelSize: 13
            }
        }
        Row {
            spacing: 2
            Repeater {
                model: [
                    { step: -50, image: "461_allow_left3.svg" }, { step: -10, image: "461_allow_left2.svg" },
                    { step: -1, image: "461_allow_left1.svg" }, { step: 1, image: "462_allow_right1.svg" },
                    { step: 10, image: "462_allow_right2.svg" }, { step: 50, image: "462_allow_right3.svg" }
                ]
                KTLiveViewToolButton {
                    objectName: "mfZoom" + (modelData.step > 0 ? "Plus" : "Minus") + Math.abs(modelData.step)
                    width: 32
                    source: "qrc:/images/" + modelData.image
                    repeatWhileHeld: true
                    enabled: root.toolsEnabled && root.mfZoomArrowsEnabled
                    onClicked: if (!root.zoomExec(modelData.step)) stopRepeat()
                }
            }
        }
        Text {
            objectName: "mfAdjustLabel"
            text: qsTr("MF Adjust")
            color: root.mfAdjustEnabled ? "#c6c6c6" : "#5c5c5c"
            font.pixelSize: 12
        }
        Row {
            spacing: 4
            Repeater {
                model: [
                    { name: "mfFarFast", image: "460_allow_left_w.svg", command: "adp_KRV_func_api_Rec_Ctrl_Far_Fast", mag: KT.Utilities.RcLVMMFAdjust_Far_Fast },
                    { name: "mfFarSlow", image: "461_allow_left.svg", command: "adp_KRV_func_api_Rec_Ctrl_Far_Slow", mag: KT.Utilities.RcLVMMFAdjust_Far_Slow },
                    { name: "mfNearSlow", image: "462_allow_right.svg", command: "adp_KRV_func_api_Rec_Ctrl_Near_Slow", mag: KT.Utilities.RcLVMMFAdjust_Near_Slow },
                    { name: "mfNearFast", image: "463_allow_right_w.svg", command: "adp_KRV_func_api_Rec_Ctrl_Near_Fast", mag: KT.Utilities.RcLVMMFAdjust_Near_Fast }
                ]
                KTLiveViewToolButton {
                    objectName: modelData.name
                    width: 48
                    source: "qrc:/images/" + modelData.image
                    enabled: root.mfAdjustEnabled && root.toolsEnabled
                    onPressed: {
                        if (root.mfAdjust(modelData)) {
                            adjustRepeat.start()
                            root.setMfZoomChecked(false)
                        }
                    }
                    onReleased: adjustRepeat.stop()
                    Timer {
                        id: adjustRepeat
                        interval: 300
                        repeat: true
                        onTriggered: root.mfAdjust(modelData)
                    }
                }
            }
        }
        Row {
            spacing: 8
            Text {
                text: qsTr("Zoom")
                color: "#c6c6c6"
                font.pixelSize: 12
            }
            Text {
                objectName: "zoomFocalText"
                visible: root.isZoomCtrlEnable
                text: root.zoomShownLen + " " + qsTr("mm")
                color: "#c6c6c6"
                font.pixelSize: 12
            }
        }
        Row {
            spacing: 4
            KTLiveViewToolButton {
                objectName: "zoomWide"
                width: 30
                text: "W"
                enabled: root.isZoomCtrlEnable
                onPressed: root.zoomPress(KT.Utilities.ZOOM_DIR_WIDE)
                onReleased: root.zoomRelease()
            }
            Item {
                objectName: "zoomSlider"
                readonly property int from: root.zoomShownWide
                readonly property int to: root.zoomShownTele
                readonly property int value: root.zoomShownLen
                width: 136
                height: 27
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 4
                    radius: 2
                    color: "#525256"
                }
                Rectangle {
                    objectName: "zoomSliderMark"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 12
                    color: "#ffbf1f"
                    visible: root.isZoomCtrlEnable
                    x: parent.to > parent.from
                       ? (parent.value - parent.from) / (parent.to - parent.from) * (parent.width - width) : 0
                }
                Text {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: -4
                    visible: root.isZoomCtrlEnable
                    text: root.zoomShownWide
                    color: "#808080"
                    font.pixelSize: 9
                }
                Text {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: -4
                    visible: root.isZoomCtrlEnable
                    text: root.zoomShownTele
                    color: "#808080"
                    font.pixelSize: 9
                }
            }
            KTLiveViewToolButton {
                objectName: "zoomTele"
                width: 30
                text: "T"
                enabled: root.isZoomCtrlEnable
                onPressed: root.zoomPress(KT.Utilities.ZOOM_DIR_TELE)
                onReleased: root.zoomRelease()
            }
        }
        Text {
            text: qsTr("LiveView Rotation")
            color: "#c6c6c6"
            font.pixelSize: 12
        }
        Row {
            spacing: 4
            enabled: !root.rotationDisabled && root.toolsEnabled
            KTLiveViewToolButton {
                objectName: "rotationLeft"
                width: 66
                source: "qrc:/images/442_left.svg"
                onClicked: root.rotateBy(true)
            }
            // Not checkable: its look follows the window's mode, which its click changes.
            KTLiveViewToolButton {
                objectName: "rotationAuto"
                width: 66
                source: root.rotationAuto ? "qrc:/images/522_auto_push.svg" : "qrc:/images/443_auto.svg"
                checked: root.rotationAuto
                onClicked: root.rotationAutoClicked()
            }
            KTLiveViewToolButton {
                objectName: "rotationRight"
                width: 66
                source: "qrc:/images/444_right.svg"
                onClicked: root.rotateBy(false)
            }
        }
    }
    // The option buttons: live-view quality, aspect ratio and monitor preview. They work on the
    // published adapter (their catalogue and popup are the main window's), so they load only
    // where one is published; the Qt Quick tests' fake adapter goes without them.
    Loader {
        id: optionButtons
        objectName: "panelOptionButtons"
        x: column.x
        anchors.top: column.bottom
        anchors.topMargin: 4
        width: column.width
        active: typeof deviceAdapter !== "undefined" && root.adapter === deviceAdapter
        sourceComponent: KTLiveViewOptionButtons {
            width: optionButtons.width
            forcedDisable: !root.toolsEnabled
            displayImgQuality: root.displayImgQuality
        }
        readonly property var buttons: item
        function refresh() {
            if (buttons)
                buttons.refresh()
        }
        function closePopups() {
            if (buttons)
                buttons.closePopups()
        }
    }

    // A window popup is open or a single-view camera connection runs: the panel is covered.
    Rectangle {
        id: maskpanel
        objectName: "panelMask"
        anchors.fill: parent
        z: 20
        color: "black"
        opacity: 0.5
        visible: false
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }
    Connections {
        target: root.adapter
        function onCamConnectStatusChanged() {
            var s = root.adapter.camConnectStatus
            if (s === KT.Utilities.CamConnectSts_Connecting && !root.adapter.isMultiviewMode)
                maskpanel.visible = true
            else if (s === KT.Utilities.CamConnectSts_Unknown || s === KT.Utilities.CamConnectSts_Success
                     || s === KT.Utilities.CamConnectSts_SuccessBackground)
                maskpanel.visible = false
        }
    }

    // Streaming or multi-view: the tools are covered; hovering tells how to get them back.
    Rectangle {
        id: menuMaskpanel
        objectName: "menuMaskpanel"
        x: column.x
        y: column.y
        width: column.width
        height: optionButtons.y + optionButtons.height - column.y
        z: 10
        color: "black"
        opacity: 0.5
        visible: root.controlItemSetting === root.controlItemSetting_multi
                 || root.controlItemSetting === root.controlItemSetting_streaming
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onContainsMouseChanged: {
                if (containsMouse) {
                    tipTimer.restart()
                } else {
                    tipTimer.stop()
                    singleViewTip.visible = false
                }
            }
        }
        Timer {
            id: tipTimer
            interval: 500
            onTriggered: singleViewTip.visible = true
        }
    }
    Rectangle {
        id: singleViewTip
        objectName: "singleViewTip"
        visible: false
        x: 6
        y: menuMaskpanel.y + 40
        z: 12
        width: root.width - 12
        height: tipText.implicitHeight + 12
        color: "#fffbe5"
        border.color: "#7a7a7a"
        Text {
            id: tipText
            anchors.centerIn: parent
            width: parent.width - 12
            wrapMode: Text.WordWrap
            text: KT.WholeWords.keepWordsWhole(qsTr("Please Change to Single View"))
            color: "#000000"
            font.pixelSize: 11
        }
    }

    KTHistogram {
        id: histogram
        objectName: "panelHistogram"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.histogramHeight
        width: Math.min(root.width - 8, height * aspect)
        lvInfo: root.window ? root.window.lvInfo : null
        visible: histogramButton.checked && root.toolsEnabled
    }
}
