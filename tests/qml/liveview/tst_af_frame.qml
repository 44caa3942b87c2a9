import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/liveview/KTAFFrameLogic.js" as L

// The AF frame overlay against a fake adapter that records the commands it is sent, with the
// position fields each command reads at that moment.
Item {
    id: top
    width: 1200
    height: 800

    property var o: null
    property var fake: null

    function makeFake() {
        const f = {
            calls: [], refuse: {}, info: {},
            afFrame_pos_X: -1, afFrame_pos_Y: -1, afFrame_pos_pin_X: 50, afFrame_pos_pin_Y: 50,
            mfFrame_pos_X: 50, mfFrame_pos_Y: 50, lvMag_pos_X: 50, lvMag_pos_Y: 50,
            mf_magnify: 20, lvMag_magnify: 20, afaeState: 0, afPointScopeEnable: false,
            sFrame_info: false, mfa_mode: 65535, assistType: -1, recordingMode: 1,
            afFramesMax: 0, autoFocusMode: -1, afFrameColor: 0, pinpAspectRatio: -1
        }
        const commands = ["AF_Area_Start", "AF_Area_Move", "AF_Area_End", "AF_AE_TRACKING_START",
            "AF_AE_PINPOINT_AF_START", "AF_AE_PINPOINT_AF_STOP", "AF_AE_PINPOINT_MOVE_POS",
            "AF_AE2_PINPOINT_ZOOMSTART", "AF_AE2_PINPOINT_ZOOMMOVE", "AF_AE2_PSCOPE_START",
            "AF_AE2_PSCOPE_END", "MF_Assist_START_REQ", "MF_Assist_MOVE_REQ", "MF_Assist_END_REQ",
            "MF_Assist_ONEPOINT_REQ", "LV_Mag_START_REQ", "LV_Mag_MOVE_REQ", "LV_Mag_END_REQ",
            "AF_AE_AF_OFF", "AF_AE2_AFAE_OFF"]
        for (const c of commands) {
            const name = c
            f["adp_KRV_func_api_Rec_Ctrl_" + name] = function () {
                f.calls.push({ name: name, args: Array.prototype.slice.call(arguments),
                               mf: [f.mfFrame_pos_X, f.mfFrame_pos_Y],
                               pin: [f.afFrame_pos_pin_X, f.afFrame_pos_pin_Y] })
                return f.refuse[name] ? 0 : 1
            }
        }
        const queries = ["af_onepoin_frame_val", "af_pinpoin_frame_pos_X", "af_pinpoin_frame_pos_Y",
            "af_pinpoin_frame_area_width", "af_pinpoin_frame_area_height", "af_pinpoin_frame_centerX",
            "af_pinpoin_frame_centerY", "af_pinpoin_frame_upper_leftX", "af_pinpoin_frame_upper_leftY",
            "af_pinpoin_frame_lower_rightX", "af_pinpoin_frame_lower_rightY", "af_cmulti_table_data",
            "af_pdaf_info", "af_display_DispInfo", "af_pdaf_display_DispInfo", "af_pdaf_cluster_x",
            "af_pdaf_cluster_y", "af_pdaf_frame_num_X", "af_pdaf_frame_num_Y", "af_pdaf_frame_size_h",
            "af_pdaf_frame_size_w", "isExpMovieMode", "mov_quality_list_number_of_quality",
            "mov_quality_list_data_video_quality", "mov_quality_list_data_pixels"]
        for (const qn of queries) {
            const name = qn
            f[name] = function (i) {
                const v = f.info[name]
                return Array.isArray(v) ? (v[i] || 0) : (v || 0)
            }
        }
        return f
    }
    function names() { return top.fake.calls.map(function (c) { return c.name }) }

    TestCase {
        name: "AFFrame"
        when: windowShown

        function init() {
            top.fake = top.makeFake()
            const c = Qt.createComponent("qrc:/qml/liveview/KTAFFrame.qml")
            verify(c.status === Component.Ready, c.errorString())
            top.o = c.createObject(top, { width: 1200, height: 800, selectionInterval: 40 })
            verify(top.o)
            // Assigned, not passed at creation: the overlay must write into this very object.
            top.o.adapter = top.fake
            top.fake.calls = []
        }
        function cleanup() {
            top.o.destroy()
            top.o = null
        }
        function piece(name) { return findChild(top.o, name) }

        function test_mf_press_and_release() {
            const o = top.o
            o.changeMode(o.afmode_mf)
            mousePress(o, 600, 400)
            compare(names(), ["MF_Assist_START_REQ"])
            compare(top.fake.calls[0].args, [KT.Utilities.RcMfaMode_Move])
            compare(top.fake.calls[0].mf, [500, 500])
            top.fake.calls = []
            mouseRelease(o, 1300, -10)
            compare(names(), ["MF_Assist_MOVE_REQ", "MF_Assist_END_REQ", "MF_Assist_ONEPOINT_REQ"])
            // The release position is limited to 0..999.
            compare(top.fake.calls[0].mf, [999, 0])
        }

        function test_power_saving_tether_off_takes_no_clicks() {
            const o = top.o
            o.changeMode(o.afmode_pointone)
            top.fake.camSupportPowerSaving = true
            top.fake.pwTetherConnectMode = KT.Utilities.PwTether_OFF
            mouseClick(o, 600, 400)
            compare(names(), [])
            top.fake.pwTetherConnectMode = KT.Utilities.PwTether_OFF + 1
            mouseClick(o, 600, 400)
            compare(names(), ["AF_Area_Start", "AF_Area_Move", "AF_Area_End"])
            compare(top.fake.calls[0].args, [500, 500])
        }

        function test_change_to_mf_while_pressed_ends_assist_first() {
            const o = top.o
            mousePress(o, 100, 100)
            compare(names(), [])
            o.changeMode(o.afmode_mf)
            compare(names(), ["MF_Assist_END_REQ"])
            compare(o.mode, o.afmode_mf)
            mouseRelease(o, 100, 100)
        }

        function test_pinpointz_release() {
            const o = top.o
            o.changeMode(o.afmode_pinpointz)
            top.fake.afFrame_pos_pin_X = 500
            top.fake.afFrame_pos_pin_Y = 500
            // Only x changes: nothing is sent.
            o.mouseReleased(720, 400)
            compare(names(), [])
            o.mouseReleased(720, 480)
            compare(names(), ["AF_AE2_PINPOINT_ZOOMMOVE"])
            compare(top.fake.calls[0].pin, [600, 600])
        }

        function test_afoff() {
            const o = top.o
            o.changeMode(o.afmode_chase_af)
            o.cell(3).style = 3
            o.afaeStartFlg = true
            o.afoff()
            compare(names(), [])
            compare(o.mode, o.afmode_chase_af)
            o.afaeStartFlg = false
            o.afoff()
            compare(names(), ["AF_AE_AF_OFF"])
            compare(o.mode, o.afmode_chase)
            compare(o.cell(3).style, 3)
            // With the AF/AE display shown, the AF/AE off follows; a grid mode loses its cells.
            top.fake.calls = []
            top.fake.afaeState = KT.Utilities.AfAeDispStatus_Show
            o.changeMode(o.afmode_point225_af)
            o.cell(3).style = 3
            o.afoff()
            compare(names(), ["AF_AE_AF_OFF", "AF_AE2_AFAE_OFF"])
            compare(o.mode, o.afmode_point225)
            compare(o.cell(3).style, 0)
        }

        function test_point_scope_keeps_the_mode() {
            const o = top.o
            o.changeMode(o.afmode_pointone)
            top.fake.afPointScopeEnable = true
            top.fake.sFrame_info = true
            o.changeMode(o.afmode_point225)
            compare(o.mode, o.afmode_pointone)
            compare(o.mode_pscope_bk, o.afmode_point225)
            o.changeMode(o.afmode_mfz)
            compare(o.mode, o.afmode_mfz)
            compare(o.mode_pscope_bk, o.afmode_init)
        }

        function test_pscope_start() {
            const o = top.o
            o.changeMode(o.afmode_pointone)
            top.fake.refuse["AF_AE2_PSCOPE_START"] = true
            verify(!o.pScopeStart())
            compare(o.mode, o.afmode_pointone)
            top.fake.refuse = {}
            verify(o.pScopeStart())
            compare(o.mode, o.afmode_pscope)
            compare(o.mode_pscope_bk, o.afmode_pointone)
        }

        function test_grid_click_sequence() {
            const o = top.o
            o.changeMode(o.afmode_point225)
            const grid = piece("afframe225")
            verify(grid.visible)
            // The centre cell of 15 x 15 is stored: a click on it sends nothing.
            const centre = L.cellCentre(o.geo, 7, 7, o.width, o.height)
            compare([centre.x, centre.y], [500, 500])
            top.fake.afFrame_pos_X = centre.x
            top.fake.afFrame_pos_Y = centre.y
            mouseClick(grid, grid.width / 2, grid.height / 2)
            compare(names(), [])
            compare(o.mode, o.afmode_point225)
            // Another cell: the area sequence at its centre, then the AF-running mode.
            mouseClick(grid, 1, 1)
            compare(names(), ["AF_Area_Start", "AF_Area_Move", "AF_Area_End"])
            const c = top.fake.calls[0].args
            compare(c, [top.fake.afFrame_pos_X, top.fake.afFrame_pos_Y])
            verify(c[0] < 200 && c[1] < 200)
            compare(o.mode, o.afmode_point225_af)
            // A refused end leaves the mode.
            o.changeMode(o.afmode_point225)
            top.fake.refuse["AF_Area_End"] = true
            top.fake.calls = []
            mouseClick(grid, grid.width - 1, 1)
            compare(names(), ["AF_Area_Start", "AF_Area_Move", "AF_Area_End"])
            compare(o.mode, o.afmode_point225)
        }

        function test_custom_pattern_click_on_stored_cell() {
            const o = top.o
            top.fake.autoFocusMode = KT.Utilities.AFM_CustomC1
            o.changeMode(o.afmode_custom)
            o.custom_frame = [{ c: 2, r: 3 }, { c: 4, r: 3 }]
            const centre = L.cellCentre(o.geo, 7, 7, o.width, o.height)
            top.fake.afFrame_pos_X = centre.x
            top.fake.afFrame_pos_Y = centre.y
            const grid = piece("afframe225")
            mouseClick(grid, grid.width / 2, grid.height / 2)
            compare(names(), [])
            compare(o.cell(3 * 15 + 2).style, 3)
            compare(o.cell(3 * 15 + 4).style, 3)
            compare(o.cell(0).style, 0)
            const timer = piece("selectTimer")
            verify(timer.running)
            // The next AF information redraws the cells: still yellow while the timer runs.
            o.dispValueCustom()
            compare(o.cell(3 * 15 + 2).style, 3)
            compare(o.cell(3 * 15 + 4).style, 3)
            // The shortened selection time ends: the custom cells go.
            tryVerify(function () { return !timer.running })
            compare(o.cell(3 * 15 + 2).style, 0)
        }

        function test_face_status_two_white() {
            const o = top.o
            const U = KT.Utilities
            o.changeMode(o.afmode_face)
            o.changeValueFaceDetect(0, 2, U.AfInfoStatus_OK, U.AfInfoDispFrame_Red, 1, 500, 500, 100, 100)
            const f = piece("face_rect0")
            verify(f.visible)
            compare(f.sq_mode, f.afmode_sq_normal_white)
            // Indices outside 0..14 are skipped.
            o.changeValueFaceDetect(15, 2, U.AfInfoStatus_OK, U.AfInfoDispFrame_Red, 1, 500, 500, 100, 100)
            o.changeValueFaceDetect(-1, 1, U.AfInfoStatus_OK, 0, 0, 500, 500, 100, 100)
            verify(f.visible)
        }

        function test_tracking_other() {
            const o = top.o
            o.changeMode(o.afmode_chase)
            o.changeValueChaseDetect(5, 500, 500, 0, 0)
            const r = piece("chase_detect_rect")
            verify(r.visible)
            compare([o.chase_detect_width, o.chase_detect_height], [142, 214])
            compare([r.width, r.height], [170, 171])
        }

        function test_large_white_one_point() {
            const o = top.o
            o.changeMode(o.afmode_face)
            o.changeValuePointOneCenter(4, 100, 100, 50, 50, false)
            compare([o.center_x, o.center_y, o.center_width, o.center_height], [500, 500, 600, 600])
            verify(piece("center_rect").visible)
            o.changeValuePointOneCenter(0, 100, 100, 50, 50, false)
            verify(!piece("center_rect").visible)
        }

        function test_pinpoint_pip_big_green() {
            const o = top.o
            o.changeMode(o.afmode_pinpointp)
            o.changeValuePinpoint(3, 500, 500, 277, 277, 300, 300)
            compare([o.center_x, o.center_y, o.center_width], [300, 300, 277])
            const r = piece("center_rect")
            verify(r.visible)
            compare(r.sq_mode, r.afmode_sq_normal_green)
            verify(!piece("center_plus").visible)
        }

        function test_inset() {
            const o = top.o
            top.fake.pinpAspectRatio = KT.Utilities.PINPAR_3_2
            o.changeMode(o.afmode_mfz)
            const inset = piece("pinpointZoom")
            verify(inset.visible)
            compare([inset.width, inset.height], [300, 200])
            compare([inset.x, inset.y], [1200 - 10 - 300, 10])
            // The magnified area follows a click in the inset.
            mouseClick(inset, 150, 100)
            compare(names(), ["MF_Assist_MOVE_REQ"])
            compare(top.fake.calls[0].mf, [500, 500])
        }

        function test_cross_by_metering() {
            const o = top.o
            const cross = piece("center_plus")
            o.setMeteringSpot(true)
            o.changeMode(o.afmode_mfz)
            verify(!cross.visible)
            o.changeMode(o.afmode_pinpoint)
            verify(cross.visible)
            compare(o.crossStyle, "blue_s")
            o.setMeteringSpot(false)
            o.changeMode(o.afmode_pointone)
            verify(!cross.visible)
        }

        function test_small_frame_border() {
            const o = top.o
            o.changeValueSmallFrame(1, 500, 500, 200, 200, 500, 500, 50, 50)
            compare(o.mode, o.afmode_pscope_z)
            const s = piece("small_frame")
            verify(s.visible)
            o.width = 1001
            compare(s.borderWidth, 8)
            o.width = 1000
            compare(s.borderWidth, 5)
        }

        function test_magnified_drag_below_ten_tenths() {
            const o = top.o
            top.fake.mf_magnify = 5
            top.fake.info.af_pinpoin_frame_pos_X = 500
            top.fake.info.af_pinpoin_frame_pos_Y = 500
            o.changeMode(o.afmode_mfz)
            mousePress(o, 600, 400)
            compare([o.mf_X0, o.mf_Y0], [500, 500])
            mouseMove(o, 720, 400, -1, Qt.LeftButton)
            const last = top.fake.calls[top.fake.calls.length - 1]
            compare(last.name, "MF_Assist_MOVE_REQ")
            compare(last.mf, [400, 500])
            mouseRelease(o, 720, 400)
        }

        function test_pdaf_out_of_range_skipped() {
            const o = top.o
            o.dispPDAF = true
            o.pdafParams = { cols: 45, rows: 21, rw: 720, rh: 480, dx: 15, dy: 23, fw: 11, fh: 11 }
            o.focus_pdaf = [{ c: 0, r: 0 }, { c: 44, r: 20 }]
            o.dispValue225Focus()
            o.pdafParams = { cols: 41, rows: 19, rw: 720, rh: 480, dx: 15, dy: 23, fw: 11, fh: 11 }
            o.focus_pdaf = [{ c: 40, r: 18 }, { c: 41, r: 0 }]
            o.dispValue225Focus()
            compare(o.pdafFrame(778).style, 4)
            compare(o.pdafFrame(0).style, 0)
            compare(o.pdafFrame(40).style, 0)
        }

        function test_colour_red() {
            const o = top.o
            top.fake.afFrameColor = KT.Utilities.AF_FrameColor_Red
            const c = Qt.createComponent("qrc:/qml/liveview/KTAFFrame.qml")
            const red = c.createObject(top, { width: 100, height: 100 })
            red.adapter = top.fake
            compare(red.afColor.toString(), "#f00000")
            // A frame not yet focused draws in the user's colour; a focused one stays green.
            red.changeMode(red.afmode_pointone)
            const frame = findChild(red, "center_rect")
            red.changeValuePointOneCenter(1, 450, 500, 120, 120, false)
            verify(frame.visible)
            compare(frame.drawColor.toString(), "#f00000")
            red.changeValuePointOneCenter(6, 450, 500, 120, 120, false)
            compare(frame.drawColor.toString(), "#3a965e")
            red.destroy()
        }

        // Made in an asynchronous load, as the root document loads the windows: the repeaters'
        // items come after the overlay completed, and nothing reads a missing one meanwhile.
        function test_asynchronous_load() {
            failOnWarning(/TypeError/)
            const c = Qt.createComponent("qrc:/qml/liveview/KTAFFrame.qml")
            const incubator = c.incubateObject(top, { width: 1200, height: 800 }, Qt.Asynchronous)
            tryVerify(function () { return incubator.status === Component.Ready }, 10000)
            const o = incubator.object
            tryVerify(function () { return o.built }, 10000)
            compare(o.faceFrame(14).objectName, "face_rect14")
            o.adapter = top.fake
            o.changeMode(o.afmode_face)
            o.changeValueFaceDetect(0, 2, 0, 0, 0, 500, 500, 100, 100)
            compare(o.faceFrame(0).fw, 100)
            compare(o.faceFrame(0).fs, 2)
            o.destroy()
        }
    }
}
