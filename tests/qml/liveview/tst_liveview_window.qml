import QtQuick
import QtTest
import KT 1.0 as KT

// The live-view window against a recording fake of the adapter and of the live-view
// information (the control panel is tested in the real window over the real adapter and a
// simulated camera: tests/app/test_live_view_panel.cpp).
Item {
    id: top

    QtObject {
        id: fakeVideo
        property var videoSink: null
        property var videoWindow: null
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
        function record(name, args) { calls = calls.concat([{ name: name, args: Array.prototype.slice.call(args) }]) }
        function count(name) { return calls.filter(function (c) { return c.name === name }).length }
        function adp_KRV_func_api_Ctrl_LiveView_Start() { record("start", arguments); return 1 }
        function adp_KRV_func_api_Ctrl_LiveView_Stop() { record("stop", arguments); return 1 }
        function adp_KRV_func_api_LiveView_Str_Get_Recom_Img_Start() { record("recom", arguments) }
        function adp_KRV_func_api_LiveView_Str_Get_Trans_Img_Start() { record("trans", arguments) }
        function setLiveviewPause() { record("pause", arguments) }
        function camera_list_get_camera_current_dev_index() { return currentDevIndex }
        function adp_KRV_func_api_Select_Device_Start(i) { record("select", arguments); return 1 }
        function getLiveviewDevNum() { return 2 }
        // What the window's panel and overlay read of the adapter.
        property int btnAllCameraStatus: 0
        property bool recCtrlMenuEnable: false
        property int afFramesMax: 0
        property bool zoomLensCtrlEnable: false
        property int zoomLensWide: 0
        property int zoomLensTele: 0
        property int zoomLensLen: 0
        property bool displayImgQuality: false
        property bool camSupportPowerSaving: false
        property int pwTetherConnectMode: -1
        property bool lvMagEnable: false
        property bool afPointScopeEnable: false
        property int focusMode: -1
        property int autoFocusMode: -1
        property int whiteBalance: -1
        property int driveMode: -1
        property int mfa_mode: 65535
        property int af_magnify: 10
        property int mf_magnify: 10
        property int lvMag_magnify: 10
        function magnifyTenths() { return 100 }
        function isSupportMultiView() { return true }
        function isExpMovieMode() { return false }
        function camera_list_get_selected_camera_uuid() { return "uuid" }
        function camera_list_get_camera_power_mode_DisplayList(u) { return true }
        function adp_KRV_func_api_Ctrl_LiveView_Stop_Start() { record("stopPost", arguments) }
        function adp_KRV_func_api_Ctrl_LiveView_Start_Start() { record("startPost", arguments) }
        function adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu() { record("menuEnd", arguments); return 1 }
        function adp_KRV_func_api_Get_NoiseReduction_RemainingTime_Start() {}
        // The AF overlay's PDAF table (none here).
        function af_pdaf_cluster_x() { return 0 }
        function af_pdaf_cluster_y() { return 0 }
        function af_pdaf_frame_num_X() { return 0 }
        function af_pdaf_frame_num_Y() { return 0 }
        function af_pdaf_frame_size_h() { return 0 }
        function af_pdaf_frame_size_w() { return 0 }
        function af_pinpoin_frame_area_width() { return 0 }
        function af_pinpoin_frame_area_height() { return 0 }
        function af_pinpoin_frame_upper_leftX() { return 0 }
        function af_pinpoin_frame_upper_leftY() { return 0 }
        function af_pinpoin_frame_lower_rightX() { return 0 }
        function af_pinpoin_frame_lower_rightY() { return 0 }
        // The live composite as the adapter keeps it from the camera's reports.
        property int lvShootingStatus: -1
        // The composite's messages write it (as the adapter's WRITE, a signal on change).
        property bool lvcShowLvControlItem: false
        property var shooting: [0, 0, 0]
        function lv_composite_shooting_information_remaining_time() { return shooting[0] }
        function lv_composite_shooting_information_number_completed_shots() { return shooting[1] }
        function lv_composite_shooting_information_elapsed_shoot_time() { return shooting[2] }
    }

    // The settings the window writes back.
    QtObject {
        id: fakeSettings
        property bool lvWbSetMode: false
        property bool lvLevelIndicator: false
        property bool lvGridIndicator: false
        property bool lvGLineIndicator: false
        property bool lvHistogramIndicator: false
        property int lvRotation: 0
        property int lvRotationAuto: 0
        property bool lvRotationMode: false
        property bool gridHorizon: true
        property bool gridVertical: true
        property bool gridDiagonal: false
        property int gridHorNum: 2
        property int gridVerNum: 2
        property int gridThickness: 2
        property string gridColor: "#808080"
        property bool gridCustom: false
        property bool grid3x3: true
        property bool grid2x2Diagonal: false
        property bool gLineHor1: true
        property bool gLineHor2: true
        property bool gLineVer1: true
        property bool gLineVer2: true
        property int gLineHor1Pos: 25
        property int gLineHor2Pos: 75
        property int gLineVer1Pos: 25
        property int gLineVer2Pos: 75
        property int gLineThickness: 2
        property string gLineColor: "#0080ff"
    }

    property var win: null

    TestCase {
        name: "LiveViewWindow"
        when: windowShown

        SignalSpy {
            id: histogramPolls
            signalName: "triggered"
        }

        function init() {
            fake.calls = []
            fake.isMultiviewMode = false
            fake.cameraStatus = 0
            fake.lvShootingStatus = -1
            fake.shooting = [0, 0, 0]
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

        // The camera's values read run the window's handlers in their order: the AF mode (MF),
        // then the drive mode's focus select over it, then the camera status (live view
        // restarted with its quality reads).
        function test_values_read_run_the_handlers_in_order() {
            top.win.visible = true
            tryCompare(fakeVideo, "visibleStatus", true)
            var frame = child("afframe")
            var names = {}
            for (var k in frame)
                if (k.indexOf("afmode_") === 0 && typeof frame[k] === "number")
                    names[frame[k]] = k.substring(7)
            fake.focusMode = KT.Utilities.FM_MF
            fake.driveMode = KT.Utilities.DM_Focus
            fake.calls = []
            var record = function () { fake.record("mode " + names[frame.mode], []) }
            frame.modeChanged.connect(record)
            top.win.cameraValueGetComplete()
            frame.modeChanged.disconnect(record)
            fake.focusMode = -1
            fake.driveMode = -1
            compare(fake.calls.map(function (c) { return c.name }),
                    ["mode mf", "mode focusselect", "stop", "start", "recom", "trans"])
        }

        function test_show_and_hide_hand_the_sink_over() {
            top.win.visible = true
            tryCompare(fakeVideo, "visibleStatus", true)
            verify(fakeVideo.videoSink !== null)
            compare(fakeVideo.videoWindow, top.win, "the window that presents the pictures")
            top.win.visible = false
            tryCompare(fakeVideo, "visibleStatus", false)
            compare(fakeVideo.videoSink, null)
            compare(fakeVideo.videoWindow, null)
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

        // The AF overlay goes with the single view's picture: hidden over the grid of cameras.
        function test_multi_view_hides_the_af_overlay() {
            top.win.visible = true
            const af = child("afframe")
            verify(af.visible)
            fake.isMultiviewMode = true
            verify(!af.visible)
            fake.isMultiviewMode = false
            verify(af.visible)
        }

        // The shooting strip: the adapter's remaining time, shots and elapsed time, and the
        // shutter speed as the main window shows it without its markup; refreshed while shooting.
        function test_composite_strip_reads_the_shooting_information() {
            top.win.shutterSpeedText = "<b>1/60</b>"
            top.win.visible = true
            fake.shooting = [12, 7, 65]
            fake.lvShootingStatus = 3
            const composite = child("liveViewComposite")
            verify(composite.visible)
            compare(composite.stripText, "12\"    1/60x7    01:05")
            fake.shooting = [11, 8, 66]
            tryCompare(composite, "stripText", "11\"    1/60x8    01:06")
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

        // Timed from before the show, which starts the row's timer: a loaded machine may be
        // late to notice the row go, never early.
        function test_icon_row_hides_after_two_seconds() {
            const shownAt = Date.now()
            top.win.visible = true
            var row = child("iconRow")
            verify(row.visible)
            tryVerify(function () { return !row.visible }, 30000)
            const shownFor = Date.now() - shownAt
            verify(shownFor >= 1950, "hidden after " + shownFor + " ms")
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

        // The histogram polls while live view runs, each time under a new id; a busy camera
        // shows nothing new, another error stops it on the black picture.
        function test_histogram_polls_while_live_view_runs() {
            top.win.visible = true
            fakeInfo.videoImageStatus = 1
            fakeInfo.videoImageError = 0
            top.win.lv_histogram_indicator_on_off = true
            const histogram = child("panelHistogram")
            const image = child("histImage")
            verify(histogram.visible)
            // A URL's host reads in lower case.
            const black = "image://histgramcapture/black"
            compare(String(image.source).toLowerCase(), black)
            tryVerify(function () { return histogram.counter > 2 })
            verify(/\/[0-9]+$/.test(String(image.source)))
            // Paused, or busy: nothing new is fetched, poll after poll.
            const polls = histogramPolls
            polls.target = findChild(histogram, "histogramTimer")
            const states = [[2, 0], [1, 1]]
            for (const st of states) {
                fakeInfo.videoImageStatus = st[0]
                fakeInfo.videoImageError = st[1]
                // A poll that has seen the new state.
                polls.clear()
                tryVerify(function () { return polls.count >= 1 })
                const fetched = histogram.counter
                const shownNow = String(image.source)
                polls.clear()
                tryVerify(function () { return polls.count >= 3 })
                compare(histogram.counter, fetched, st)
                compare(String(image.source), shownNow, st)
            }
            fakeInfo.videoImageError = 2
            tryVerify(function () { return String(image.source).toLowerCase() === black })
            // Stopped until the next show.
            verify(!polls.target.running)
            fakeInfo.videoImageError = 0
            compare(String(image.source).toLowerCase(), black)
            fakeInfo.videoImageStatus = 0
            top.win.lv_histogram_indicator_on_off = false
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

    // The grid, guide-line and overlay-photo popups on a window whose settings are stored.
    TestCase {
        name: "LiveViewPopups"
        when: windowShown

        property var win: null

        function init() {
            fake.calls = []
            fakeSettings.gridHorNum = 2
            fakeSettings.gridVerNum = 2
            fakeSettings.gridThickness = 2
            fakeSettings.gridDiagonal = false
            fakeSettings.gridColor = "#808080"
            fakeSettings.lvGridIndicator = false
            fakeSettings.lvGLineIndicator = false
            fakeSettings.gridCustom = false
            fakeSettings.grid3x3 = true
            fakeSettings.grid2x2Diagonal = false
            fakeSettings.gLineHor1Pos = 25
            fakeSettings.gLineVer2Pos = 75
            fakeSettings.gLineThickness = 2
            fakeSettings.lvRotation = 0
            fakeSettings.lvRotationAuto = 0
            fakeSettings.lvRotationMode = false
            var c = Qt.createComponent("qrc:/qml/liveview/KTLiveViewWindow.qml")
            verify(c.status === Component.Ready, c.errorString())
            win = c.createObject(null, { adapter: fake, lvInfo: fakeInfo, settings: fakeSettings })
            verify(win)
        }
        function cleanup() {
            win.visible = false
            win.destroy()
            win = null
        }
        function child(name) { return findChild(win.contentItem, name) }

        function test_grid_presets_are_stored() {
            var popup = win.gridPopup
            popup.choose("2x2")
            compare([fakeSettings.gridHorNum, fakeSettings.gridVerNum, fakeSettings.gridThickness,
                     fakeSettings.gridDiagonal, fakeSettings.grid3x3, fakeSettings.grid2x2Diagonal],
                    [1, 1, 2, true, false, true])
            popup.choose("custom")
            verify(fakeSettings.gridCustom)
            compare(popup.height, 395)
            compare([fakeSettings.gridHorNum, fakeSettings.grid2x2Diagonal], [1, false], "Customize keeps the counts")
            popup.choose("3x3")
            compare([fakeSettings.gridHorNum, fakeSettings.gridVerNum, fakeSettings.gridDiagonal,
                     fakeSettings.gridCustom], [2, 2, false, false])
            compare(popup.height, 140)
        }

        // Every bar asked for is drawn wholly inside the picture, across and down.
        function test_grid_draws_every_bar_inside_data() {
            return [
                { tag: "20 of 5, the default window", w: 1103, h: 669, n: 20, t: 5 },
                { tag: "20 of 5, 1600 x 1000", w: 1600, h: 1000, n: 20, t: 5 },
                { tag: "99 of 10", w: 1103, h: 669, n: 99, t: 10 },
                { tag: "3 x 3", w: 891, h: 594, n: 2, t: 2 },
            ]
        }
        function test_grid_draws_every_bar_inside(data) {
            var grid = child("gridIndicator")
            grid.anchors.fill = undefined
            grid.width = data.w
            grid.height = data.h
            win.lvGDraw_horizontal_Num = data.n
            win.lvGDraw_Vertical_Num = data.n
            win.lvGDraw_thickness = data.t
            var across = 0, down = 0
            for (var i = 0; i < grid.children.length; ++i) {
                var bar = grid.children[i]
                if (bar.width === data.t && bar.height === data.h && bar.x >= 0 && bar.x + bar.width <= data.w)
                    ++across
                else if (bar.height === data.t && bar.width === data.w && bar.y >= 0 && bar.y + bar.height <= data.h)
                    ++down
            }
            compare(across, data.n, "vertical bars inside")
            compare(down, data.n, "horizontal bars inside")
        }

        // The diagonals are drawn in the grid's colour and thickness, also when these change
        // while the diagonals show: the popup's thickness buttons and its colour dialog change
        // them, and a point of the first diagonal, and one beside it that only a thicker line
        // covers, take the new colour.
        function test_grid_diagonals_follow_colour_and_thickness() {
            fake.lvcShowLvControlItem = true
            win.visible = true
            waitForRendering(win.contentItem)
            mouseClick(findChild(win.controlPanel, "gridButton"))
            var grid = child("gridIndicator")
            tryVerify(function () { return grid.visible }, 30000, "the grid shown")
            // A square picture: the first diagonal runs through (x, x); the 3 x 3 bars lie at
            // about 100 and 200, away from the points read.
            grid.anchors.fill = undefined
            grid.width = 300
            grid.height = 300
            mouseClick(findChild(win.controlPanel, "gridSettingButton"))
            var popup = win.gridPopup
            tryVerify(function () { return popup.visible }, 30000, "the grid popup")
            if (!win.lvGDraw_custom_on_off)
                mouseClick(findChild(popup, "gridCustomize"))
            waitForRendering(win.contentItem)
            mouseClick(findChild(popup, "gridDiagonal"))
            verify(win.lvGDraw_Diagonal_on_off, "the diagonals on")

            // The grid is grabbed over the picture (grey where no frame has come), and the
            // canvas paints in its own time: grabbed again until the point shows the colour.
            function showsAt(x, y, colour) {
                var c = grabImage(grid).pixel(x, y)
                return c !== undefined && Math.abs(c.r - colour.r) < 0.1
                        && Math.abs(c.g - colour.g) < 0.1 && Math.abs(c.b - colour.b) < 0.1
            }
            // The user's choice in the colour dialog, accepted.
            function choose(colour) {
                mouseClick(findChild(popup, "gridColor"))
                var dialog = popup.colorDialog
                verify(dialog, "the colour dialog")
                dialog.currentColor = colour
                dialog.accept()
                compare(win.lvGDraw_color, colour)
            }
            choose("#0000ff")
            var blue = Qt.color("#0000ff")
            tryVerify(function () { return showsAt(60, 60, blue) }, 30000,
                      "the diagonal in the colour chosen")
            verify(!showsAt(60, 63, blue), "a line of 2 pixels reaches 3 lines below its middle")

            var up = findChild(popup, "gridThckUp")
            for (var i = 0; i < 4; ++i)
                mouseClick(up)
            compare(win.lvGDraw_thickness, 6)
            tryVerify(function () { return showsAt(60, 63, blue) }, 30000,
                      "the diagonal 6 pixels thick")
            choose("#ff0000")
            var red = Qt.color("#ff0000")
            tryVerify(function () { return showsAt(60, 60, red) && showsAt(60, 63, red) }, 30000,
                      "the thick diagonal in the colour chosen next")
            popup.dismiss()
            fake.lvcShowLvControlItem = false
        }

        // The roll line, level, is drawn from 160 pixels out and from 160 s out (s the groove's
        // scale): on a picture whose groove is drawn smaller than 400 pixels, the line starts
        // nearer the groove than 160 pixels, and on a large one it reaches past 999 pixels.
        function test_level_roll_line_in_both_scales_data() {
            return [
                { tag: "small picture: from 160 s", w: 891, h: 594 },
                { tag: "large picture: to 999 s", w: 3000, h: 2000 },
            ]
        }
        function test_level_roll_line_in_both_scales(data) {
            fake.lvcShowLvControlItem = true
            win.visible = true
            // Sized only once the saver has fitted the shown window to its screen, which would
            // cut a larger size.
            var saver = findChild(win, "windowStateSaver")
            verify(saver, "the window's state saver")
            tryVerify(function () { return !saver.firstShowFitPending }, 30000,
                      "the saver's first-show fit")
            var level = findChild(win.contentItem, "levelIndicator")
            win.lv_level_indicator_on_off = true
            // The picture takes what the panel leaves (with its scroll bar's strip where the
            // window is lower than the panel): the window's items take its height first.
            win.height = data.h
            tryVerify(function () { return win.contentItem.height === data.h }, 10000)
            win.width = data.w + win.panelWidth
            tryVerify(function () { return win.contentItem.width === win.width }, 10000)
            level.width = data.w
            level.height = data.h
            var groove = findChild(level, "levelGroove")
            var s = groove.paintedWidth / 400
            verify(s > 0)
            var canvas = findChild(level, "levelCanvas")
            canvas.requestPaint()
            // Just beyond the scaled line's inner end, and just inside its outer end (or the
            // picture's edge).
            var xs = [Math.round(data.w / 2 + 160 * s + 3),
                      Math.round(Math.min(data.w / 2 + 999 * s - 3, data.w - 2))]
            // The canvas paints in its own time after the request: a grab may still show the
            // groove behind it, so the picture is taken again until the line is there.
            var missing = ""
            const drawn = function () {
                var image = grabImage(level)
                missing = ""
                for (var i = 0; i < xs.length; ++i) {
                    var c = image.pixel(xs[i], Math.round(data.h / 2))
                    if (c === undefined || !(c.g > 0.8 && c.r < 0.2))
                        missing += " x " + xs[i] + " (" + c + ")"
                }
                return missing === ""
            }
            for (const until = Date.now() + 10000; !drawn() && Date.now() < until; )
                wait(50)
            verify(missing === "", "no roll line at" + missing)
            win.visible = false
            fake.lvcShowLvControlItem = false
        }

        function test_step_buttons_stop_at_their_bounds_data() {
            return [
                { tag: "grid count up", popup: "grid", button: "gridHorUp", prop: "lvGDraw_Vertical_Num", start: 98, clicks: 3, end: 99 },
                { tag: "grid count down", popup: "grid", button: "gridVerDown", prop: "lvGDraw_horizontal_Num", start: 2, clicks: 3, end: 1 },
                { tag: "grid thickness up", popup: "grid", button: "gridThckUp", prop: "lvGDraw_thickness", start: 9, clicks: 3, end: 10 },
                { tag: "guide right", popup: "guide", button: "guideHor1Right", prop: "lvGuideLine_horizontal1_pos", start: 99, clicks: 3, end: 100 },
                { tag: "guide left", popup: "guide", button: "guideHor1Left", prop: "lvGuideLine_horizontal1_pos", start: 1, clicks: 3, end: 0 },
                { tag: "guide up", popup: "guide", button: "guideVer2Up", prop: "lvGuideLine_Vertical2_pos", start: 1, clicks: 2, end: 0 },
                { tag: "guide thickness down", popup: "guide", button: "guideThicknessDown", prop: "lvGuideLine_thickness", start: 2, clicks: 3, end: 1 },
            ]
        }
        function test_step_buttons_stop_at_their_bounds(data) {
            win.visible = true
            var popup = data.popup === "grid" ? win.gridPopup : win.guideLinePopup
            if (data.popup === "grid")
                popup.choose("custom")
            win.showPopup(popup, 120)
            verify(popup.visible)
            win[data.prop] = data.start
            var button = findChild(popup, data.button)
            verify(button, data.button)
            waitForRendering(win.contentItem)
            for (var i = 0; i < data.clicks; ++i)
                mouseClick(button)
            compare(win[data.prop], data.end)
        }

        function test_guide_line_stored_and_drawn() {
            win.visible = true
            win.lvGuideLine_horizontal1_pos = 33
            compare(fakeSettings.gLineHor1Pos, 33)
            win.lvGuideLine_Vertical2_pos = 40
            compare(fakeSettings.gLineVer2Pos, 40)
        }

        function test_popups_cover_the_panel_and_close_together() {
            win.visible = true
            win.showPopup(win.gridPopup, 120)
            verify(child("popupMask").visible)
            compare(win.gridPopup.x + win.gridPopup.width, win.controlPanel.x, "beside the panel's tool buttons")
            win.showPopup(win.guideLinePopup, 120)
            verify(!win.gridPopup.visible, "one popup at a time")
            win.popupClose()
            verify(!win.guideLinePopup.visible)
            verify(!child("popupMask").visible)
            // Unchecking the tool closes its popup.
            win.lv_grid_indicator_on_off = true
            win.showPopup(win.gridPopup, 120)
            win.lv_grid_indicator_on_off = false
            verify(!win.gridPopup.visible)
        }

        // Each tool's popup, opened from the panel, reaches its lowest control: where the window
        // (as high as its screen offers) is lower than the popup's rows, the popup is as high as
        // the window and that control lies below its foot until the wheel over the popup brings
        // it into the window; a click there takes. The suite's screen that is lower than the
        // popups (1024x440) runs this case.
        function test_popups_reach_their_lowest_controls_data() {
            return [
                { tag: "grid: the diagonals' check", tool: "gridButton", setting: "gridSettingButton",
                  popup: "gridPopup", scroller: "gridScroller", control: "gridDiagonal" },
                { tag: "guide lines: Color", tool: "guidelineButton", setting: "guidelineSettingButton",
                  popup: "guideLinePopup", scroller: "guideLineScroller", control: "guideColor" },
                { tag: "overlay photo: Cancel", tool: "overlayButton", setting: "",
                  popup: "overlayPhotoPopup", scroller: "overlayScroller", control: "overlayCancel" },
            ]
        }
        function test_popups_reach_their_lowest_controls(data) {
            win.visible = true
            var saver = findChild(win, "windowStateSaver")
            tryVerify(function () { return !saver.firstShowFitPending }, 30000,
                      "the saver's first-show fit")
            tryVerify(function () { return win.contentItem.height === win.height }, 30000)
            waitForRendering(win.contentItem)
            mouseClick(findChild(win.controlPanel, data.tool))
            if (data.setting !== "")
                mouseClick(findChild(win.controlPanel, data.setting))
            var popup = win[data.popup]
            tryVerify(function () { return popup.visible }, 30000, "the popup opened")
            if (data.popup === "gridPopup" && !win.lvGDraw_custom_on_off)
                mouseClick(findChild(popup, "gridCustomize"))
            waitForRendering(win.contentItem)
            var scroller = findChild(popup, data.scroller)
            var control = findChild(popup, data.control)
            verify(scroller && control, data.scroller + ", " + data.control)
            // The control's middle shows: inside the popup's scrolled view and the window.
            function inView() {
                var inScroller = control.mapToItem(scroller, control.width / 2, control.height / 2)
                var inWindow = control.mapToItem(win.contentItem, control.width / 2, control.height / 2)
                return inScroller.y >= 0 && inScroller.y < scroller.height
                        && inWindow.y >= 0 && inWindow.y < win.height
            }
            var cut = popup.rowsHeight + 2 > win.height
            if (cut) {
                compare(popup.height, win.height, "as high as the window")
                verify(!inView(), "below the popup's foot before the wheel turns")
                for (var turns = 0; turns < 20 && !inView(); ++turns)
                    mouseWheel(popup, popup.width / 2, popup.height / 2, 0, -120)
            }
            verify(inView(), data.control + " in the window")
            var diagonals = win.lvGDraw_Diagonal_on_off
            mouseClick(control)
            if (data.control === "gridDiagonal")
                compare(win.lvGDraw_Diagonal_on_off, !diagonals, "the diagonals switched")
            else if (data.control === "guideColor")
                verify(popup.colorDialog, "the colour dialog opened")
            else
                verify(!popup.visible, "Cancel closed the popup")
            popup.dismiss()
        }

        // The settings popups close as the option lists do: a press beside them, on the picture
        // or on the masked panel, closes them without a change; a press inside keeps them. The
        // overlay popup stays open over a press on the picture, where its frame is edited.
        function test_a_press_beside_a_settings_popup_closes_it_data() {
            return [
                { tag: "grid, on the picture", popup: "gridPopup", x: 200, y: 300, closes: true },
                { tag: "grid, on the panel", popup: "gridPopup", panel: true, y: 40, closes: true },
                { tag: "grid, inside", popup: "gridPopup", inside: true, closes: false },
                { tag: "guide lines, on the picture", popup: "guideLinePopup", x: 200, y: 300, closes: true },
                { tag: "guide lines, on the panel", popup: "guideLinePopup", panel: true, y: 40, closes: true },
                { tag: "overlay, on the picture", popup: "overlayPhotoPopup", x: 200, y: 300, closes: false },
            ]
        }
        function test_a_press_beside_a_settings_popup_closes_it(data) {
            win.visible = true
            var popup = win[data.popup]
            win.showPopup(popup, data.popup === "overlayPhotoPopup" ? 180 : 120)
            waitForRendering(win.contentItem)
            verify(popup.visible)
            var thickness = win.lvGDraw_thickness
            if (data.inside)
                mouseClick(popup, 100, 20)
            else
                mouseClick(win.contentItem, data.panel ? win.controlPanel.x + 100 : data.x, data.y)
            compare(popup.visible, !data.closes)
            compare(win.lvGDraw_thickness, thickness, "no choice")
            if (data.closes)
                verify(!child("popupMask").visible)
        }

        function test_overlay_without_a_picture() {
            win.visible = true
            waitForRendering(win.contentItem)
            compare(win.calcuratio(), 0, "no picture, no unit")
            win.controlPanel.overlayButton.checked = true
            win.overlaySwitched(true)
            verify(win.overlayPhotoPopup.visible, "the popup opens to choose one")
            // A picture that cannot be read: the handles stay hidden; dismissing unchecks.
            win.lvOverSelectedFile = "/nonexistent/none.jpg"
            // The message box runs its own loop until it is answered.
            var box = win.overlayPhotoPopup.errorBox
            var closer = Qt.createQmlObject("import QtQuick; Timer { interval: 300 }", top)
            var shown = false
            closer.triggered.connect(function () { shown = box.visible; box.close() })
            closer.start()
            win.overlayPhotoPopup.openFile()
            verify(shown, "error_message_1 was shown")
            compare(box.text, "error_message_1")
            verify(!win.overlayPhotoFrame.handlesVisible)
            closer.destroy()
            win.overlayPhotoPopup.dismiss()
            verify(!win.controlPanel.overlayButton.checked)
        }

        function test_overlay_cancel_before_the_first_ok_data() {
            return [
                { tag: "upright", rotation: 0, expected: 0 },
                { tag: "270", rotation: 270, expected: -90 },
            ]
        }
        function test_overlay_cancel_before_the_first_ok(data) {
            win.lv_rotation = data.rotation
            win.lvOverlayPhotoPosX = 40
            win.lvOverlayPhotoScaling = 150
            win.lvOverlayPhotoAspectRatio = 0.9
            win.lvOverlayPhotoRotation = 33
            win.overlayPhotoPopup.cancelSettingOverlay()
            compare([win.lvOverlayPhotoPosX, win.lvOverlayPhotoPosY, win.lvOverlayPhotoScaling,
                     win.lvOverlayPhotoAspectRatio, win.lvOverlayPhotoRotation],
                    [0, 0, 100, 0.5, data.expected])
        }

        function test_overlay_transparency_field() {
            var popup = win.overlayPhotoPopup
            popup.setOpacity((100 - 0) / 100)
            compare(win.lvOverlayPhotoAspectRatio, 1, "0 % is opaque")
            popup.setOpacity((100 - 100) / 100)
            compare(win.lvOverlayPhotoAspectRatio, 0)
        }

        function test_overlay_frame_moves_by_the_rotation_data() {
            return [
                { tag: "0", rotation: 0, dx: 10, x: 10, y: 0 },
                { tag: "90", rotation: 90, dx: 10, x: 0, y: 10 },
                { tag: "270", rotation: 270, dx: 10, x: 0, y: -10 },
            ]
        }
        function test_overlay_frame_moves_by_the_rotation(data) {
            win.lv_rotation = data.rotation
            var frame = win.overlayPhotoFrame
            win.lvOverlayPhotoFrameOldPosX = frame.x
            win.lvOverlayPhotoFrameOldPosY = frame.y
            frame.x += data.dx
            frame.updateX()
            frame.updateY()
            compare(win.lvOverlayPhotoPosX, data.x)
            compare(win.lvOverlayPhotoPosY, data.y)
        }

        function test_ok_confirms_what_cancel_returns_to() {
            var popup = win.overlayPhotoPopup
            win.lvOverlayPhotoScaling = 120
            win.lvOverlayPhotoAspectRatio = 0.3
            win.submitValueOverlaySetting()
            verify(win.lvOverlayPhotoFlagSubmit)
            compare(win.lvOverlayPhotoSavedScaling, 120)
            compare(win.lvOverlayPhotoSavedAspectRatio, 0.3)
        }

        function test_corner_cursors_data() {
            return [
                { tag: "upright", r: 10, a: Qt.SizeFDiagCursor, b: Qt.SizeBDiagCursor },
                { tag: "45", r: 45, a: Qt.SizeVerCursor, b: Qt.SizeHorCursor },
                { tag: "-45", r: -45, a: Qt.SizeHorCursor, b: Qt.SizeVerCursor },
                { tag: "90", r: 90, a: Qt.SizeBDiagCursor, b: Qt.SizeFDiagCursor },
                { tag: "170", r: 170, a: Qt.SizeFDiagCursor, b: Qt.SizeBDiagCursor },
            ]
        }
        function test_corner_cursors(data) {
            win.lvOverlayPhotoRotation = data.r
            win.updateCursorScale()
            compare(win.overlayPhotoFrame.mousescale01.cursorShape, data.a)
            compare(win.overlayPhotoFrame.mousescale04.cursorShape, data.a)
            compare(win.overlayPhotoFrame.mousescale02.cursorShape, data.b)
            compare(win.overlayPhotoFrame.mousescale03.cursorShape, data.b)
        }

        function test_switches_are_stored() {
            win.lv_rotation_mode = true
            verify(fakeSettings.lvRotationMode)
            win.lvGDraw_color = "#ff0000"
            compare(fakeSettings.gridColor, "#ff0000")
            win.lvGuideLine_thickness = 5
            compare(fakeSettings.gLineThickness, 5)
        }
    }
}
