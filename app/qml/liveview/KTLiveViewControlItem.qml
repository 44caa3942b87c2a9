import QtQuick
import "KTLiveViewMath.js" as LvMath

// The live-view control panel (212 pixels wide): the camera menu, the overlays' tool buttons,
// MF zoom and adjustment, the lens zoom, the picture's rotation, the live-view quality and the
// histogram at the foot. Multi-view unchecks and disables every tool and restores them after.
Rectangle {
    id: root
    objectName: "liveViewControlItem"

    property var window: null
    property var adapter: typeof deviceAdapter !== "undefined" ? deviceAdapter : null
    // 0 normal, 1 multi-view, 2 camera streaming, 3 camera menu
    property int controlItemSetting: 0
    property bool recCtrlMenuEnable: true
    property int afFramesMax: 0
    property bool allCamerasChecked: false
    property bool menuDisplayed: false
    property int mfZoom: 10
    property int mfZoomMin: 10
    property int mfZoomMax: 100
    property int zoomWide: 0
    property int zoomTele: 0
    property int zoomCurrent: 0
    property int rotation_value: 0
    property bool rotationAuto: false

    property alias levelButton: levelButton
    property alias gridButton: gridButton
    property alias guidelineButton: guidelineButton
    property alias overlayButton: overlayButton
    property alias histogramButton: histogramButton
    property alias menuButton: menuButton
    property alias imageQualityButton: imageQualityButton

    // The saved check states of the tools, restored on leaving multi-view.
    property var toolsSave: null

    signal guidelineSetting()
    signal gridSetting()
    signal overlaySetting()
    signal guidelinePopupClose()
    signal gridPopupClose()
    signal overlayPopupClose()
    signal af_dispframeClicked()
    signal afFramePointScopeEnd()
    signal toolChanged(string tool, bool on)
    signal lvRotationRequested(int rotation)

    readonly property int rowCount: recCtrlMenuEnable && afFramesMax !== 315 ? 9 : 8
    readonly property var tools: [levelButton, gridButton, guidelineButton, overlayButton, histogramButton,
                                  wbButton, afAreaButton]

    width: 212
    color: "#07090d"

    function call(name) {
        if (adapter && typeof adapter[name] === "function")
            return adapter[name].apply(adapter, Array.prototype.slice.call(arguments, 1))
        return undefined
    }

    function setControlItemSetting(state) {
        if (state === controlItemSetting)
            return
        if (state === 1 && controlItemSetting === 0) {
            var save = {}
            for (var i = 0; i < tools.length; ++i)
                save[tools[i].objectName] = tools[i].checked
            toolsSave = save
            for (var j = 0; j < tools.length; ++j) {
                if (tools[j].checked) {
                    tools[j].checked = false
                    toolChanged(tools[j].objectName, false)
                }
            }
        } else if (state === 0 && controlItemSetting === 1 && toolsSave) {
            for (var k = 0; k < tools.length; ++k) {
                var was = toolsSave[tools[k].objectName] === true
                if (tools[k].checked !== was) {
                    tools[k].checked = was
                    toolChanged(tools[k].objectName, was)
                }
            }
        }
        controlItemSetting = state
    }

    readonly property int zoomDirWide: 0
    readonly property int zoomDirTele: 1
    // Utilities.ZOOM_SPEED_MID: the lens zooms at middle speed from the panel.
    readonly property int zoomSpeedMid: 3
    property bool zoomStartFlg: false
    property bool mfAdjustEnabled: true
    property bool wbEnabled: true
    // Live-view magnification runs: the MF adjustment goes through its own command.
    property bool lvMagMode: false

    function zoomPress(direction) {
        if (root.call("adp_KRV_func_api_Rec_Ctrl_Zoom_Start", direction, zoomSpeedMid) !== undefined)
            zoomStartFlg = true
    }
    function zoomRelease() {
        if (!zoomStartFlg)
            return
        zoomStartFlg = false
        root.call("adp_KRV_func_api_Rec_Ctrl_Zoom_Stop")
    }
    // One MF adjustment step; true when the camera took it (a held button then repeats).
    function mfAdjust(step) {
        var afframe = window && window.afFrameItem ? window.afFrameItem : null
        if (afframe && !(window.afaeStartFlg) && typeof afframe.mfStart === "function" && !afframe.mfzoom_mode)
            afframe.mfStart()
        var r = lvMagMode ? call("adp_KRV_func_api_Rec_Ctrl_LV_Mag_MF_Adjust", step.mag)
                          : call(step.command)
        return r === 1 || r === true
    }
    // A click on the picture in white-set mode: the camera takes the white there.
    function wb_Position_set() {
        if (window) {
            window.lv_wbset_mode = false
            if (typeof window.setMouseCursor === "function")
                window.setMouseCursor(0)
        }
        wbButton.checked = false
        var r = call("adp_KRV_func_api_WB_Ctrl_WBSET_START_REQ")
        if (r !== 1) {
            call("adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ")
            return false
        }
        if (call("adp_KRV_func_api_WB_Ctrl_WBSET_SET_REQ") !== 1) {
            call("adp_KRV_func_api_WB_Ctrl_WBSET_END_REQ")
            return false
        }
        return true
    }

    // One MF zoom step; false once the setter refuses (ends a held repeat).
    // What the AF overlay's feeding sets and reads of the panel.
    property bool afAreaEnabled: true
    property bool oneShotAFEnabled: true
    // The MF Zoom state (the magnified view runs).
    property bool mfZoomChecked: false
    readonly property bool afAreaChecked: afAreaButton.checked
    function setAfAreaButtonCheck(c) { afAreaButton.checked = c }
    function setAfAreaButtonEnable(e) { afAreaEnabled = e }
    function setOneShotAFButtonEnable(e) { oneShotAFEnabled = e }
    function setOneShotAFButtonCheck(c) { oneShotAFButton.checked = c }
    function setMFText() {}
    function setMFZoom(on) { mfZoomChecked = on }
    function setMFScale() {}

    // The adapter's magnification the arrows change, by the AF frame's mode (as the window
    // reads it back): pinpoint, live-view magnification, else MF assist.
    function magnifyProperty() {
        var afframe = window && window.afFrameItem ? window.afFrameItem : null
        if (afframe && afframe.mode === afframe.afmode_pinpoint)
            return "af_magnify"
        return lvMagMode ? "lvMag_magnify" : "mf_magnify"
    }
    // The adapter's setter sends the change; a refused value leaves its old one.
    function mfZoomStep(delta) {
        var next = LvMath.zoomStep(mfZoom, delta, mfZoomMin, mfZoomMax)
        if (next === null)
            return false
        var name = magnifyProperty()
        if (adapter && adapter[name] !== undefined) {
            adapter[name] = next
            if (adapter[name] !== next)
                return false
        }
        mfZoom = next
        return true
    }

    Column {
        id: column
        x: 4
        y: 6
        width: parent.width - 8
        spacing: 4
        enabled: root.controlItemSetting === 0 || root.controlItemSetting === 3

        KTLiveViewToolButton {
            id: menuButton
            objectName: "menuButton"
            width: parent.width
            text: qsTr("MENU")
            checkable: true
            checked: root.menuDisplayed
            visible: root.recCtrlMenuEnable
            enabled: !root.allCamerasChecked && root.controlItemSetting !== 1
            // Its state follows the camera, not the click.
            onToggled: function (on) {
                checked = root.menuDisplayed
                root.call(on ? "adp_KRV_func_api_Rec_Ctrl_Menu_Start_Menu"
                             : "adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu")
            }
        }
        Row {
            spacing: 4
            KTLiveViewToolButton {
                id: wbButton
                objectName: "wbButton"
                width: 104
                text: qsTr("WB Settings")
                checkable: true
                enabled: root.controlItemSetting === 0 && root.wbEnabled
                onToggled: function (on) { root.toolChanged(objectName, on) }
            }
            KTLiveViewToolButton {
                id: afAreaButton
                objectName: "afAreaButton"
                width: 100
                text: qsTr("AF Area")
                checkable: true
                enabled: root.controlItemSetting === 0 && root.afAreaEnabled
                onToggled: function (on) { root.af_dispframeClicked() }
            }
        }
        KTLiveViewToolButton {
            id: oneShotAFButton
            objectName: "oneShotAFButton"
            width: parent.width
            text: qsTr("One-Shot AF")
            visible: root.afFramesMax !== 315
            enabled: root.controlItemSetting === 0
            onClicked: root.call("adp_KRV_def_lib_tag_rec_Ctrl_AfAe_af_onesht")
        }
        Row {
            spacing: 4
            KTLiveViewToolButton {
                id: levelButton
                objectName: "levelButton"
                width: 204
                text: qsTr("Level")
                checkable: true
                enabled: root.controlItemSetting === 0
                onToggled: function (on) { root.toolChanged(objectName, on) }
            }
        }
        Row {
            spacing: 4
            KTLiveViewToolButton {
                id: gridButton
                objectName: "gridButton"
                width: 170
                text: qsTr("Grid")
                checkable: true
                enabled: root.controlItemSetting === 0
                onToggled: function (on) { root.toolChanged(objectName, on) }
            }
            KTLiveViewToolButton {
                objectName: "gridSettingButton"
                width: 30
                source: "qrc:/images/436_setting_btn.svg"
                visible: gridButton.checked
                enabled: root.controlItemSetting === 0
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
                enabled: root.controlItemSetting === 0
                onToggled: function (on) { root.toolChanged(objectName, on) }
            }
            KTLiveViewToolButton {
                objectName: "guidelineSettingButton"
                width: 30
                source: "qrc:/images/436_setting_btn.svg"
                visible: guidelineButton.checked
                enabled: root.controlItemSetting === 0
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
                enabled: root.controlItemSetting === 0
                         && (!root.window || root.window.lvOverlayPhotoEnabledSettingButton)
                onToggled: function (on) { root.toolChanged(objectName, on) }
            }
            KTLiveViewToolButton {
                objectName: "overlaySettingButton"
                width: 30
                source: "qrc:/images/436_setting_btn.svg"
                visible: overlayButton.checked
                enabled: root.controlItemSetting === 0
                onClicked: root.overlaySetting()
            }
        }
        KTLiveViewToolButton {
            id: histogramButton
            objectName: "histogramButton"
            width: parent.width
            text: qsTr("Histogram")
            checkable: true
            enabled: root.controlItemSetting === 0
            onToggled: function (on) { root.toolChanged(objectName, on) }
        }

        Text {
            text: qsTr("MF Zoom") + "  " + (root.mfZoom / 10).toFixed(1) + "x"
            color: "#c6c6c6"
            font.pixelSize: 12
        }
        Row {
            spacing: 2
            Repeater {
                model: [-50, -10, -1, 1, 10, 50]
                KTLiveViewToolButton {
                    objectName: "mfZoom" + (modelData > 0 ? "Plus" : "Minus") + Math.abs(modelData)
                    width: 32
                    text: (modelData > 0 ? "+" : "") + modelData
                    repeatWhileHeld: true
                    enabled: root.controlItemSetting === 0
                    onClicked: if (!root.mfZoomStep(modelData)) stopRepeat()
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
                    { name: "mfFarFast", image: "460_allow_left_w.svg", command: "adp_KRV_func_api_Rec_Ctrl_Far_Fast", mag: 1 },
                    { name: "mfFarSlow", image: "461_allow_left.svg", command: "adp_KRV_func_api_Rec_Ctrl_Far_Slow", mag: 2 },
                    { name: "mfNearSlow", image: "462_allow_right.svg", command: "adp_KRV_func_api_Rec_Ctrl_Near_Slow", mag: 3 },
                    { name: "mfNearFast", image: "463_allow_right_w.svg", command: "adp_KRV_func_api_Rec_Ctrl_Near_Fast", mag: 4 }
                ]
                KTLiveViewToolButton {
                    id: adjustButton
                    objectName: modelData.name
                    width: 48
                    source: "qrc:/images/" + modelData.image
                    enabled: root.mfAdjustEnabled && root.controlItemSetting === 0
                    onPressed: {
                        if (root.mfAdjust(modelData))
                            adjustRepeat.start()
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
        Text {
            text: qsTr("Zoom")
            color: "#c6c6c6"
            font.pixelSize: 12
        }
        Row {
            spacing: 4
            KTLiveViewToolButton {
                objectName: "zoomWide"
                width: 30
                text: "W"
                onPressed: root.zoomPress(root.zoomDirWide)
                onReleased: root.zoomRelease()
            }
            Rectangle {
                objectName: "zoomSlider"
                width: 136
                height: 27
                color: "transparent"
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 4
                    radius: 2
                    color: "#525256"
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 12
                    color: "#ffbf1f"
                    x: root.zoomTele > root.zoomWide
                       ? (root.zoomCurrent - root.zoomWide) / (root.zoomTele - root.zoomWide) * (parent.width - width) : 0
                }
            }
            KTLiveViewToolButton {
                objectName: "zoomTele"
                width: 30
                text: "T"
                onPressed: root.zoomPress(root.zoomDirTele)
                onReleased: root.zoomRelease()
            }
        }
        Text {
            text: qsTr("Rotation")
            color: "#c6c6c6"
            font.pixelSize: 12
        }
        Row {
            spacing: 4
            KTLiveViewToolButton {
                objectName: "rotationLeft"
                width: 66
                text: "\u21ba"
                onClicked: {
                    root.rotation_value = LvMath.rotateLeft(root.rotation_value)
                    root.lvRotationRequested(root.rotation_value)
                }
            }
            KTLiveViewToolButton {
                objectName: "rotationAuto"
                width: 66
                text: qsTr("Auto")
                checkable: true
                checked: root.rotationAuto
                onToggled: function (on) { root.rotationAuto = on }
            }
            KTLiveViewToolButton {
                objectName: "rotationRight"
                width: 66
                text: "\u21bb"
                onClicked: {
                    root.rotation_value = LvMath.rotateRight(root.rotation_value)
                    root.lvRotationRequested(root.rotation_value)
                }
            }
        }
        KTOptionImageQualityButton {
            id: imageQualityButton
            width: parent.width
        }
        // The aspect-ratio and monitor-preview option buttons need the real adapter.
        Loader {
            id: optionButtons
            objectName: "panelOptionButtons"
            width: parent.width
            active: typeof deviceAdapter !== "undefined" && root.adapter === deviceAdapter
            sourceComponent: KTLiveViewOptionButtons {
                width: optionButtons.width
                forcedDisable: root.controlItemSetting !== 0
            }
        }
    }

    // Streaming or multi-view: the tools are covered; hovering tells how to get them back.
    Rectangle {
        id: menuMaskpanel
        objectName: "menuMaskpanel"
        x: column.x
        y: column.y
        width: column.width
        height: column.height
        color: "black"
        opacity: 0.5
        visible: root.controlItemSetting === 1 || root.controlItemSetting === 2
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
        z: 2
        width: root.width - 12
        height: tipText.implicitHeight + 12
        color: "#fffbe5"
        border.color: "#7a7a7a"
        Text {
            id: tipText
            anchors.centerIn: parent
            width: parent.width - 12
            wrapMode: Text.WordWrap
            text: qsTr("Please Change to Single View")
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
        width: 192
        height: root.rowCount === 9 ? 74 : 130
        visible: histogramButton.checked && root.controlItemSetting === 0
    }
}
