import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/liveview/KTAFFrameLogic.js" as L

// The AF overlay's tables and geometry on their own.
TestCase {
    name: "AFFrameLogic"

    function test_mode_table() {
        const t = L.makeModeTable()
        compare(t.length, L.afmode_num)
        compare(t[L.M.afmode_lvmag_p].value, 49)
        compare(t[L.M.afmode_pointone_aux].name, "afmode_pointone_aux")
        verify(t[L.M.afmode_pointone_aux].frame_one && t[L.M.afmode_pointone_aux].frame_one_aux)
        verify(t[L.M.afmode_face].frame_face && t[L.M.afmode_face].frame_225)
        // Modes under no flag show nothing.
        for (const n of ["init", "mfp", "pscope", "focusselect", "lvmag_p"]) {
            const r = t[L.M["afmode_" + n]]
            for (const f of L.flagNames)
                verify(!r[f], n + " " + f)
        }
    }

    function test_metering_spot_data() {
        return [
            { tag: "spot: mfz has no cross", spot: true, mode: "mfz", cross: "none" },
            { tag: "spot: pinpoint has the cross with squares", spot: true, mode: "pinpoint", cross: "blue_s" },
            { tag: "spot: pointone light blue", spot: true, mode: "pointone", cross: "blue" },
            { tag: "spot: 225 AF running with squares", spot: true, mode: "point225_af", cross: "blue_s" },
            { tag: "plain: pointone has none", spot: false, mode: "pointone", cross: "none" },
            { tag: "plain: face_eye keeps none", spot: false, mode: "face_eye", cross: "none" },
            { tag: "plain: square custom white", spot: false, mode: "customs", cross: "white" },
            { tag: "plain: pinpoint white", spot: false, mode: "pinpoint", cross: "white" },
        ]
    }
    function test_metering_spot(data) {
        const t = L.makeModeTable()
        L.setMeteringSpot(t, data.spot)
        compare(L.crossKind(t[L.M["afmode_" + data.mode]]), data.cross)
    }

    function test_metering_rewrites_in_place() {
        const t = L.makeModeTable()
        // Before any metering face_eye has the light-blue cross; after spot off it has none.
        compare(L.crossKind(t[L.M.afmode_face_eye]), "blue")
        L.setMeteringSpot(t, true)
        L.setMeteringSpot(t, false)
        compare(L.crossKind(t[L.M.afmode_face_eye]), "none")
    }

    function test_frame_rect() {
        // Integer parts term by term: 333 * 100 / 1000 = 33, 40 * 100 / 2000 = 2.
        const r = L.frameRect(333, 500, 40, 40, 100, 100)
        compare(r.x, 31)
        compare(r.width, 4)
    }

    function test_tracking_other_size() {
        const s = L.chaseOtherSize(1200, 800)
        compare(s.w, 142)
        compare(s.h, 214)
        const r = L.frameRect(500, 500, s.w, s.h, 1200, 800)
        compare(r.width, 170)
        compare(r.height, 171)
    }

    function test_inset() {
        const ratio = L.insetRatio(KT.Utilities.PINPAR_3_2, undefined, undefined)
        const s = L.insetSize(1200, 800, ratio)
        compare(s.width, 300)
        compare(s.height, 200)
        // Without a usable choice the ratio stays 0.75.
        compare(L.insetRatio(KT.Utilities.PINPAR_Multi, undefined, undefined), 0.75)
        compare(L.insetRatio(KT.Utilities.PINPAR_Error, -1, undefined), 0.75)
        compare(L.insetRatio(-1, KT.Utilities.AR_16_9, undefined), 16 / 9)
        // A portrait picture: a quarter of its height.
        const p = L.insetSize(800, 1200, 1.5)
        compare(p.height, 300)
        compare(p.width, 450)
    }

    function test_small_frame_border_data() {
        return [
            { tag: "1001 wide", W: 1001, border: 8, dx: -1, dw: 3, dh: 2 },
            { tag: "1000 wide", W: 1000, border: 5, dx: 0, dw: 1, dh: 0 },
        ]
    }
    function test_small_frame_border(data) {
        const b = L.smallFrameBox(500, 500, 200, 200, data.W, 600)
        compare(b.border, data.border)
        fuzzyCompare(b.x, 400 * data.W / 1000 + data.dx, 1e-9)
        fuzzyCompare(b.width, 200 * data.W / 1000 + data.dw, 1e-9)
        fuzzyCompare(b.height, 120 + data.dh, 1e-9)
    }

    function test_small_frame_inner_clamped() {
        const b = L.smallFrameBox(500, 500, 200, 200, 1000, 1000)
        const i = L.smallFrameInner(b, 100, 100, 100, 100, 1000, 1000)
        compare(i.x, 0)
        compare(i.y, 0)
        const j = L.smallFrameInner(b, 900, 900, 100, 100, 1000, 1000)
        compare(j.x, b.width - 100)
        compare(j.y, b.height - 100)
    }

    function test_aspect_data() {
        return [
            { tag: "1920 x 1080", W: 1920, H: 1080, a: 3 },
            { tag: "1200 x 800", W: 1200, H: 800, a: 2 },
            { tag: "640 x 480", W: 640, H: 480, a: 1 },
            { tag: "portrait 3:2", W: 800, H: 1200, a: 2 },
            { tag: "square", W: 500, H: 500, a: 4 },
            { tag: "2:1 unknown", W: 1000, H: 500, a: 0 },
            { tag: "2.4:1", W: 1200, H: 500, a: 6 },
        ]
    }
    function test_aspect(data) {
        compare(L.getImgAspectRatio(data.W, data.H), data.a)
    }

    function test_grid_315_full() {
        const a = L.getImgAspectRatio(1200, 800)
        const sensor = L.sensorTypeFor(a, 21, 15)
        compare(sensor, L.sensorType_Full)
        const g = L.gridGeometry(1200, 800, L.gridParams(false, true, sensor, a, null))
        compare(g.mx, 40)
        compare(g.my, 50)
        fuzzyCompare(g.cw, 53.333, 0.001)
        fuzzyCompare(g.ch, 46.667, 0.001)
    }

    function test_grid_225_margins() {
        const g = L.gridGeometry(720, 480, L.gridParams(false, false, L.sensorType_MFTS, 2, null))
        compare(g.mx, 60)
        compare(g.my, 40)
        compare(g.n, 15)
        // The centre cell's centre is the picture's centre.
        const c = L.cellCentre(g, 7, 7, 720, 480)
        compare(c.x, 500)
        compare(c.y, 500)
    }

    function test_table_selection_data() {
        const U = KT.Utilities
        return [
            { tag: "MFTS 3:2 grid", kind: "sensor", a: 2, x: 21, y: 13, want: L.sensorType_MFTS },
            { tag: "Full 4:3 grid", kind: "sensor", a: 1, x: 19, y: 15, want: L.sensorType_Full },
            { tag: "neither: MFTS", kind: "sensor", a: 2, x: 7, y: 7, want: L.sensorType_MFTS },
            { tag: "unknown aspect: MFTS", kind: "sensor", a: 0, x: 21, y: 15, want: L.sensorType_MFTS },
            { tag: "FF lens", kind: "lens", a: 2, sensor: 0, table: 0, x: 41, y: 19, want: L.lensType_FF },
            { tag: "APS-C lens", kind: "lens", a: 2, sensor: 0, table: 0, x: 25, y: 13, want: L.lensType_APS_C },
            { tag: "MFTS lens", kind: "lens", a: 3, sensor: 1, table: 0, x: 41, y: 15, want: L.lensType_MFTS },
            { tag: "MFTS sensor, FF grid", kind: "lens", a: 2, sensor: 1, table: 1, x: 27, y: 13, want: L.lensType_UNKNOWN },
            { tag: "exM FF", kind: "lens", a: 2, sensor: 0, table: 1, x: 27, y: 13, want: L.lensType_FF },
            { tag: "2.4:1 has no column", kind: "lens", a: 6, sensor: 0, table: 0, x: 41, y: 19, want: L.lensType_UNKNOWN },
            { tag: "converter, medium", kind: "table", ext: U.EXT_Converter, size: 0x8100, want: L.pdaf_tableType_exM },
            { tag: "converter, small", kind: "table", ext: U.EXT_Converter, size: 0x8200, want: L.pdaf_tableType_exS },
            { tag: "converter, bit 15 clear", kind: "table", ext: U.EXT_Converter, size: 0x0200, want: L.pdaf_tableType_full },
            { tag: "converter, other size", kind: "table", ext: U.EXT_Converter, size: 0x8300, want: L.pdaf_tableType_full },
            { tag: "zoom on", kind: "table", ext: U.EXT_ZoomOn, size: 0x8200, want: L.pdaf_tableType_full },
        ]
    }
    function test_table_selection(data) {
        if (data.kind === "sensor")
            compare(L.sensorTypeFor(data.a, data.x, data.y), data.want)
        else if (data.kind === "lens")
            compare(L.lensTypeFor(data.a, data.sensor, data.table, data.x, data.y), data.want)
        else
            compare(L.pdafTableTypeFor(data.ext, data.size), data.want)
    }

    function test_pdaf_layout() {
        const p = L.pdafParams(L.pdaf_tableType_full, L.lensType_FF, L.getImgAspectRatio(1440, 960), null)
        const s = L.pdafSizes(1440, 960, p)
        compare([s.sw, s.sh, s.dx, s.dy], [22, 22, 30, 46])
        const f0 = L.pdafFramePos(0, 1440, 960, s)
        compare([f0.x, f0.y], [109, 55])
        const f778 = L.pdafFramePos(778, 1440, 960, s)
        compare([f778.x, f778.y], [1309, 883])
    }

    function test_pdaf_unknown_lens_reads_the_camera() {
        const cam = { cols: 33, rows: 17, clusterX: function (rw) { return rw / 40 },
                      clusterY: function (rh) { return rh / 20 },
                      frameW: function () { return 9 }, frameH: function () { return 10 } }
        // 2.4:1 reads the unknown column's reference size.
        const p = L.pdafParams(L.pdaf_tableType_full, L.lensType_UNKNOWN, 6, cam)
        compare([p.cols, p.rows, p.rw, p.rh, p.dx, p.dy, p.fw, p.fh], [33, 17, 720, 480, 18, 24, 9, 10])
    }

    function test_pdaf_index_data() {
        return [
            { tag: "full grid", c: 0, r: 0, cols: 41, rows: 19, k: 0 },
            { tag: "25 columns start at column 8", c: 0, r: 0, cols: 25, rows: 19, k: 8 },
            { tag: "centred rows", c: 0, r: 0, cols: 41, rows: 13, k: 3 * 41 },
            { tag: "grid above 41 x 19 skipped", c: 0, r: 0, cols: 43, rows: 19, k: -1 },
            { tag: "row beyond the grid skipped", c: 0, r: 13, cols: 25, rows: 13, k: -1 },
        ]
    }
    function test_pdaf_index(data) {
        compare(L.pdafFrameIndex(data.c, data.r, data.cols, data.rows), data.k)
    }

    function test_displayed_conversion() {
        compare(L.toDisplayed(10, 21, 19), 9)
        compare(L.toDisplayed(7, 15, 15), 7)
        const a = L.areaRange(0, 14, 5, 15, 15)
        compare([a.c0, a.c1, a.r0, a.r1], [0, 2, 12, 14])
    }

    function test_zone_data() {
        const U = KT.Utilities
        const vert = []
        for (let r = 4; r < 11; ++r)
            for (let c = 9; c < 12; ++c)
                vert.push({ c: c, r: r })
        return [
            { tag: "3 x 7 VertHori PDAF", afm: U.AFM_VertHori, cells: vert, pdaf: true, mode: L.OUTER.vert_pdaf },
            { tag: "3 x 7 VertHori", afm: U.AFM_VertHori, cells: vert, pdaf: false, mode: L.OUTER.vert },
            { tag: "7 x 3 horizontal", afm: U.AFM_CustomHorizon,
              cells: [{ c: 3, r: 6 }, { c: 9, r: 8 }], pdaf: true, mode: L.OUTER.hori_pdaf },
            { tag: "ellipse", afm: U.AFM_Ellipse, cells: vert, pdaf: true, mode: L.OUTER.ellipse },
            { tag: "other mode", afm: U.AFM_1Point, cells: vert, pdaf: true, mode: L.OUTER.init },
        ]
    }
    function test_zone(data) {
        const b = L.zoneBounds(data.cells, 21, 15)
        compare(L.zoneMode(data.afm, b, data.pdaf), data.mode)
    }

    function test_zone_skips_cells_outside() {
        // 19 x 15 (Full 4:3): camera columns 0 and 20 fall outside after conversion.
        const b = L.zoneBounds([{ c: 0, r: 5 }, { c: 20, r: 5 }, { c: 5, r: 6 }], 19, 15)
        compare([b.minX, b.maxX, b.minY, b.maxY], [4, 4, 6, 6])
        compare(L.zoneClickColumn(0, 4, 8, 19), 2)
        compare(L.zoneClickColumn(18, 4, 8, 19), 16)
    }

    // The magnified drag divides by the integer part of the magnification / 10, at least 1.
    function test_magnify_divisor_data() {
        return [
            { tag: "5 tenths counts as 1", m: 5, mg: 1 },
            { tag: "0 counts as 1", m: 0, mg: 1 },
            { tag: "10 tenths", m: 10, mg: 1 },
            { tag: "55 tenths", m: 55, mg: 5 },
        ]
    }
    function test_magnify_divisor(data) {
        compare(L.magnifyDivisor(data.m), data.mg)
    }

    function test_drag() {
        const mg = L.magnifyDivisor(20)
        // A press 100 px right of the centre of 1000 px, magnification 2: 50 per-mille.
        compare(L.dragOrigin(600, 1000, 400, mg), 450)
        // Dragging 100 px right moves the magnified area 50 per-mille left.
        compare(L.dragTarget(450, 600, 700, 1000, mg), 400)
        // Below 10 tenths nothing divides by zero.
        compare(L.dragTarget(450, 600, 700, 1000, L.magnifyDivisor(5)), 350)
    }

    function test_pip() {
        const m = L.pipMap(500, 500, 277, 277, 300, 300)
        compare([m.x, m.y], [300, 300])
        const p = L.pipPosition(300, 300, 300, 300, 200, 100)
        compare([p.x, p.y], [500, 500])
        const q = L.pipPosition(0, 999, 300, 300, 200, 100)
        compare([q.x, q.y], [0, 1000])
    }

    function test_face_style_data() {
        const U = KT.Utilities
        return [
            { tag: "main face, OK, v 1: white", st: 2, s: U.AfInfoStatus_OK, f: U.AfInfoDispFrame_Green, v: 1, style: L.SQ.normal_white },
            { tag: "main face, OK, green", st: 2, s: U.AfInfoStatus_OK, f: U.AfInfoDispFrame_Green, v: 0, style: L.SQ.normal_green },
            { tag: "main face, OK, red", st: 2, s: U.AfInfoStatus_OK, f: U.AfInfoDispFrame_Red, v: 0, style: L.SQ.normal_red },
            { tag: "main face, OK, no frame", st: 2, s: U.AfInfoStatus_OK, f: U.AfInfoDispFrame_Not, v: 0, style: -1 },
            { tag: "main face, OK, other", st: 2, s: U.AfInfoStatus_OK, f: U.AfInfoDispFrame_Spot, v: 0, style: L.SQ.normal_yellow },
            { tag: "main face, in progress", st: 2, s: U.AfInfoStatus_InProgress, f: 0, v: 1, style: L.SQ.normal_yellow },
            { tag: "main face, no display", st: 2, s: U.AfInfoStatus_OK_NoDisp, f: U.AfInfoDispFrame_Red, v: 0, style: L.SQ.normal_white },
            { tag: "detected face", st: 1, s: U.AfInfoStatus_OK, f: U.AfInfoDispFrame_Red, v: 0, style: L.SQ.normal_white },
            { tag: "no face", st: 0, s: 0, f: 0, v: 0, style: -1 },
        ]
    }
    function test_face_style(data) {
        compare(L.faceStyle(data.st, data.s, data.f, data.v, L.M.afmode_face), data.style)
    }

    function test_selection_timer_data() {
        return [
            { tag: "225 yellow goes", flag: "frame_225", from: 3, to: 0 },
            { tag: "225f yellow to lightgray", flag: "frame_225f", from: 3, to: 2 },
            { tag: "225s keeps focus", flag: "frame_225s", from: 5, to: 5 },
            { tag: "225s others none", flag: "frame_225s", from: 2, to: 0 },
            { tag: "custom all none", flag: "frame_custom", from: 2, to: 0 },
            { tag: "customf lightgray stays", flag: "frame_customf", from: 2, to: 2 },
            { tag: "customf green goes", flag: "frame_customf", from: 5, to: 0 },
        ]
    }
    function test_selection_timer(data) {
        compare(L.afterSelection(data.flag, data.from), data.to)
    }
}
