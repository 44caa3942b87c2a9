import QtQuick
import QtTest

// The live-view window and its control panel against a recording fake of the adapter and of
// the live-view information.
Item {
    id: top

    QtObject {
        id: fakeVideo
        property var videoSink: null
        property bool visibleStatus: false
        signal paintSizeChanged(real x, real y, real w, real h)
        function setVideoOutVisibleStatus(v) { visibleStatus = v }
    }

    QtObject {
        id: fakeInfo
        property int videoImageStatus: 0
        property int videoImageError: 0
        property int posture: 0
        property int roll: 0
        property int pitch: 0
        property int hitDevIndex: -1
        signal selctedPaintSizeChanged(bool m, real x, real y, real w, real h)
        function getCameraDevIndex(x, y) { return hitDevIndex }
    }

    QtObject {
        id: fake
        property var calls: []
        property bool isMultiviewMode: false
        property int cameraStatus: 0
        property int camConnectStatus: 0
        property int elapsedInMovieRec: 0
        property var videoSource: fakeVideo
        property int currentDevIndex: 3
        property var zoomAnswers: []
        function record(name, args) { calls = calls.concat([{ name: name, args: Array.prototype.slice.call(args) }]) }
        function count(name) { return calls.filter(function (c) { return c.name === name }).length }
        function adp_KRV_func_api_Ctrl_LiveView_Start() { record("start", arguments); return 1 }
        function adp_KRV_func_api_Ctrl_LiveView_Stop() { record("stop", arguments); return 1 }
        function adp_KRV_func_api_LiveView_Str_Get_Recom_Img_Start() { record("recom", arguments) }
        function adp_KRV_func_api_LiveView_Str_Get_Trans_Img_Start() { record("trans", arguments) }
        function setLiveviewPause() { record("pause", arguments) }
        function camera_list_get_camera_current_dev_index() { return currentDevIndex }
        function adp_KRV_func_api_Select_Device_Start(i) { record("select", arguments); return 1 }
        function adp_KRV_func_api_Rec_Ctrl_Menu_Start_Menu_Start() { record("menuStart", arguments) }
        function setMfZoomMagnification(v) {
            record("zoom", arguments)
            return zoomAnswers.length > 0 ? zoomAnswers.shift() : true
        }
        function getLiveviewDevNum() { return 2 }
    }

    property var win: null

    TestCase {
        name: "LiveViewWindow"
        when: windowShown

        function init() {
            fake.calls = []
            fake.isMultiviewMode = false
            fake.cameraStatus = 0
            fakeInfo.videoImageStatus = 0
            var c = Qt.createComponent("qrc:/qml/liveview/KTLiveViewWindow.qml")
            verify(c.status === Component.Ready, c.errorString())
            top.win = c.createObject(null, { adapter: fake, lvInfo: fakeInfo, settings: null })
            verify(top.win)
        }
        function cleanup() {
            top.win.visible = false
            top.win.destroy()
            top.win = null
        }
        function child(name) {
            return findChild(top.win.contentItem, name)
        }

        function test_show_and_hide_hand_the_sink_over() {
            top.win.visible = true
            tryCompare(fakeVideo, "visibleStatus", true)
            verify(fakeVideo.videoSink !== null)
            top.win.visible = false
            tryCompare(fakeVideo, "visibleStatus", false)
            compare(fakeVideo.videoSink, null)
        }

        function test_multi_view_hide_stops_show_starts() {
            fake.isMultiviewMode = true
            fakeInfo.videoImageStatus = 1
            top.win.visible = true
            tryCompare(fakeVideo, "visibleStatus", true)
            fake.calls = []
            top.win.visible = false
            tryVerify(function () { return fake.count("stop") === 1 })
            fakeInfo.videoImageStatus = 2
            fake.calls = []
            top.win.visible = true
            tryVerify(function () { return fake.count("start") === 1 })
            compare(fake.count("recom"), 1)
            compare(fake.count("trans"), 1)
        }

        function test_live_view_update_and_streaming_reads() {
            top.win.liveViewUpdate(true)
            compare(fake.calls.map(function (c) { return c.name }), ["stop", "start", "recom", "trans"])
            fake.cameraStatus = 7
            fakeInfo.videoImageStatus = 2
            fake.calls = []
            top.win.liveViewUpdate(true)
            compare(fake.calls.map(function (c) { return c.name }), ["stop", "start"])
            fake.calls = []
            fakeInfo.videoImageStatus = 1
            top.win.liveViewUpdate(false)
            compare(fake.calls.map(function (c) { return c.name }), ["stop", "pause"])
        }

        function test_masks_data() {
            return [
                { tag: "streaming", status: 7, shown: true, text: "camera_ip_live_streaming" },
                { tag: "playing", status: 3, shown: true, text: "camera_operating" },
                { tag: "standby", status: 0, shown: false, text: "" },
            ]
        }
        function test_masks(data) {
            top.win.visible = true
            fake.cameraStatus = data.status
            top.win.cameraStatusSetting()
            compare(child("maskpanel").visible, data.shown)
            if (data.shown)
                compare(child("cameraOperating").text, data.text)
        }

        function test_multi_view_click() {
            fake.isMultiviewMode = true
            top.win.visible = true
            waitForRendering(top.win.contentItem)
            fakeInfo.hitDevIndex = 3  // the current camera
            top.win.multiViewClick(10, 10)
            compare(fake.count("select"), 0)
            fakeInfo.hitDevIndex = 5
            top.win.multiViewClick(10, 10)
            compare(fake.count("select"), 1)
            compare(fake.calls[fake.calls.length - 1].args[0], 5)
        }

        function test_icon_row_hides_after_two_seconds() {
            top.win.visible = true
            var row = child("iconRow")
            verify(row.visible)
            wait(1500)
            verify(row.visible)
            tryVerify(function () { return !row.visible }, 1500)
        }

        function test_movie_time() {
            fake.elapsedInMovieRec = 3725
            top.win.recStart()
            top.win.elapsedInMovieRecSetting()
            compare(child("dispTimeText").text, "1h02m05s")
            verify(child("disptimegroup").visible)
            top.win.recStop()
            verify(!child("disptimegroup").visible)
        }

        function test_level_from_the_frames() {
            fakeInfo.posture = 1
            fakeInfo.postureChanged()
            compare(top.win.lv_rotation_auto, 90)
            fakeInfo.roll = -50
            fakeInfo.rollChanged()
            compare(top.win.rollingDegrees, 95)
            fakeInfo.pitch = -45
            fakeInfo.pitchChanged()
            compare(top.win.pitchingDegrees, -4)
        }
    }

    TestCase {
        name: "LiveViewControlItem"
        when: windowShown

        property var panel: null

        function init() {
            fake.calls = []
            fake.zoomAnswers = []
            var c = Qt.createComponent("qrc:/qml/liveview/KTLiveViewControlItem.qml")
            verify(c.status === Component.Ready, c.errorString())
            panel = c.createObject(top, { adapter: fake, height: 660 })
        }
        function cleanup() {
            panel.destroy()
        }

        function test_rows_and_histogram_height_data() {
            return [
                { tag: "menu and AF", menu: true, af: 49, rows: 9, hist: 74 },
                { tag: "AF frames 315", menu: true, af: 315, rows: 8, hist: 130 },
                { tag: "no menu", menu: false, af: 49, rows: 8, hist: 130 },
            ]
        }
        function test_rows_and_histogram_height(data) {
            panel.recCtrlMenuEnable = data.menu
            panel.afFramesMax = data.af
            compare(panel.rowCount, data.rows)
            compare(findChild(panel, "panelHistogram").height, data.hist)
        }

        function test_zoom_repeats_until_refused() {
            fake.zoomAnswers = [true, true, false]
            panel.mfZoom = 10
            var plus = findChild(panel, "mfZoomPlus10")
            verify(plus)
            mousePress(plus, 5, 5)
            tryVerify(function () { return fake.count("zoom") >= 3 }, 2000)
            wait(700)
            compare(fake.count("zoom"), 3, "the repeat ends at the refusal")
            mouseRelease(plus, 5, 5)
            compare(panel.mfZoom, 30)
        }

        function test_multi_view_unchecks_and_restores() {
            panel.levelButton.checked = true
            panel.histogramButton.checked = true
            panel.setControlItemSetting(1)
            verify(!panel.levelButton.checked)
            verify(!panel.histogramButton.checked)
            verify(!panel.gridButton.checked)
            panel.setControlItemSetting(0)
            verify(panel.levelButton.checked)
            verify(panel.histogramButton.checked)
            verify(!panel.gridButton.checked)
        }

        function test_menu_disabled_with_all_cameras() {
            panel.allCamerasChecked = true
            verify(!panel.menuButton.enabled)
            panel.allCamerasChecked = false
            verify(panel.menuButton.enabled)
            // Its state follows the camera, not the click.
            mouseClick(panel.menuButton)
            verify(!panel.menuButton.checked)
            compare(fake.count("menuStart"), 1)
        }

        function test_rotation_buttons() {
            panel.rotation_value = 0
            mouseClick(findChild(panel, "rotationLeft"))
            compare(panel.rotation_value, 270)
            mouseClick(findChild(panel, "rotationRight"))
            compare(panel.rotation_value, 0)
        }

        function test_quality_rows() {
            var q = panel.imageQualityButton
            q.offered = []
            compare(q.text, "-")
            q.offered = [0, 2]
            q.current = 2
            compare(q.rows, [2, 0])
            compare(q.text, q.label(2))
            q.current = 1
            compare(q.text, "-")
        }
    }
}
