import QtQuick

// The camera side of the live-view screenshots that is no live picture, and each scene's
// settings of the window.
QtObject {
    id: scenes

    property var window: null

    property QtObject adapter: QtObject {
        property bool isMultiviewMode: scene.indexOf("multi") === 0 || scene === "paused"
        property int cameraStatus: scene === "streaming_mask" ? 7 : 0
        property int camConnectStatus: 0
        property int elapsedInMovieRec: 0
        property var videoSource: liveVideo
        property int lvShootingStatus: scene === "composite" ? 3 : 0
        property int nrRemainingTime: 0
        function isSupportMultiView() { return true }
        function getLiveviewDevNum() { return 12 }
        function camera_list_get_camera_current_dev_index() { return 1 }
    }

    Component.onCompleted: {
        var c = Qt.createComponent("qrc:/qml/liveview/KTLiveViewWindow.qml")
        if (c.status !== Component.Ready) {
            console.log(c.errorString())
            return
        }
        var w = c.createObject(null, { adapter: adapter, lvInfo: videoImageInfo, settings: null })
        if (scene === "single") {
            w.lv_histogram_indicator_on_off = true
        } else if (scene === "tools") {
            w.lv_grid_indicator_on_off = true
            w.lv_gline_indicator_on_off = true
            w.lv_level_indicator_on_off = true
        } else if (scene === "composite") {
            w.compositeOverlay.shutterText = "1/60"
            w.compositeOverlay.remaining = 12
            w.compositeOverlay.shots = 7
            w.compositeOverlay.elapsed = 65
        }
        w.visible = true
        window = w
        if (scene === "grid_popup" || scene === "guideline_popup" || scene === "overlay_photo")
            popupTimer.start()
    }

    // The popups once the picture is painted.
    property Timer popupTimer: Timer {
        interval: 1200
        onTriggered: {
            var w = scenes.window
            if (scene === "grid_popup") {
                w.lv_grid_indicator_on_off = true
                w.gridPopup.choose("custom")
                w.lvGDraw_horizontal_Num = 4
                w.lvGDraw_Vertical_Num = 3
                w.lvGDraw_color = "#ffbf1f"
                w.showPopup(w.gridPopup, 120)
            } else if (scene === "guideline_popup") {
                w.lv_gline_indicator_on_off = true
                w.lvGuideLine_horizontal1_pos = 33
                w.lvGuideLine_Vertical2_pos = 60
                w.showPopup(w.guideLinePopup, 120)
            } else if (scene === "overlay_photo") {
                w.lvOverSelectedFile = overlayFile
                w.controlPanel.overlayButton.checked = true
                w.overlaySwitched(true)
                w.overlayPhotoPopup.openFile()
                w.overlayPhotoPopup.sliderScaling.value = 60
                w.overlayPhotoPopup.setScaling(60)
                w.overlayPhotoPopup.setPosUnits("x", 180)
                w.overlayPhotoPopup.setRotationSlider(15)
                w.overlayPhotoPopup.setOpacity(0.6)
            }
        }
    }
}
