import QtQuick
import QtTest
import "qrc:/qml/liveview/KTLiveViewMath.js" as LvMath

TestCase {
    name: "LiveViewMath"

    function test_roll_data() {
        return [
            { tag: "posture 0", roll: -50, rotation: 0, expected: 5 },
            { tag: "posture 90", roll: -50, rotation: 90, expected: 95 },
            { tag: "posture 180, r < 0", roll: 50, rotation: 180, expected: 175 },
            { tag: "posture 180, r >= 0", roll: -50, rotation: 180, expected: -175 },
            { tag: "posture 270", roll: -50, rotation: -90, expected: -85 },
            { tag: "truncated toward zero", roll: 45, rotation: 0, expected: -4 },
        ]
    }
    function test_roll(data) {
        compare(LvMath.rollDegrees(data.roll, data.rotation), data.expected)
    }

    function test_pitch_data() {
        return [
            { tag: "250", pitch: 250, expected: 10 },
            { tag: "-250", pitch: -250, expected: -10 },
            { tag: "-45", pitch: -45, expected: -4 },
            { tag: "100", pitch: 100, expected: 10 },
            { tag: "0", pitch: 0, expected: 0 },
        ]
    }
    function test_pitch(data) {
        compare(LvMath.pitchDegrees(data.pitch), data.expected)
    }

    function test_posture() {
        compare([0, 1, 2, 3, 7].map(LvMath.postureRotation), [0, 90, 180, -90, 0])
    }

    function test_times_data() {
        return [
            { tag: "3725", s: 3725, expected: "1h02m05s" },
            { tag: "65", s: 65, expected: "1m05s" },
            { tag: "5", s: 5, expected: "5s" },
            { tag: "3600", s: 3600, expected: "1h00m00s" },
            { tag: "negative", s: -3, expected: "0s" },
        ]
    }
    function test_times(data) {
        compare(LvMath.elapsedText(data.s), data.expected)
    }

    function test_bulb() {
        compare(LvMath.bulbText(1000 + 1800, 1000), "1800")
        compare(LvMath.bulbText(1000 + 1801, 1000), "")
        compare(LvMath.bulbText(1005, 1000), "5")
    }

    function test_composite_strip() {
        compare(LvMath.compositeStandbyText("1/60"), "1/60 x 0")
        compare(LvMath.compositeShootingText(12, "1/60", 7, 65), "12\"    1/60x7    01:05")
        compare(LvMath.minutesSeconds(0), "00:00")
        compare(LvMath.minutesSeconds(600), "10:00")
    }

    // n bars of thickness t across W pixels: the first starts at W/(n+1) - (t/n)/2, each bar
    // covers its own division point k W/(n+1), and the last ends as far from the far edge as
    // the first starts from the near one, so that all n lie inside the picture.
    function test_grid_bars_data() {
        return [
            { tag: "3 x 3 on 300", size: 300, n: 2, t: 2, last: 198.5 },
            { tag: "one bar, centred", size: 400, n: 1, t: 4, last: 198 },
            { tag: "20 of 5 on the window's default picture", size: 1103, n: 20, t: 5,
              last: 1103 - (1103 / 21 - 5 / 40) - 5 },
            { tag: "99 of 10", size: 1103, n: 99, t: 10, last: 1103 - (1103 / 100 - 10 / 198) - 10 },
            { tag: "99 of 10 upright", size: 669, n: 99, t: 10, last: 669 - (669 / 100 - 10 / 198) - 10 },
        ]
    }
    function test_grid_bars(data) {
        var bars = LvMath.gridBarPositions(data.size, data.n, data.t)
        compare(bars.length, data.n)
        fuzzyCompare(bars[0], data.size / (data.n + 1) - data.t / data.n / 2, 1e-9)
        fuzzyCompare(bars[data.n - 1], data.last, 1e-9)
        for (var k = 0; k < data.n; ++k) {
            var point = (k + 1) * data.size / (data.n + 1)
            verify(bars[k] <= point + 1e-9 && point <= bars[k] + data.t + 1e-9,
                   "bar " + k + " at " + bars[k] + " misses " + point)
            verify(bars[k] >= 0 && bars[k] + data.t <= data.size, "bar " + k + " outside")
        }
    }
    function test_no_grid_bars() {
        compare(LvMath.gridBarPositions(300, 0, 2), [])
    }

    function test_grid_presets() {
        var custom = { horizontal: 5, vertical: 7, thickness: 9, diagonal: true }
        compare(LvMath.gridPreset("3x3", custom),
                { horizontal: 2, vertical: 2, thickness: 2, diagonal: false })
        compare(LvMath.gridPreset("2x2", custom),
                { horizontal: 1, vertical: 1, thickness: 2, diagonal: true })
        compare(LvMath.gridPreset("custom", custom), custom)
    }

    function test_guide_lines() {
        compare(LvMath.guideLinePosition(1000, 33), 330)
        compare(LvMath.guideLinePosition(1001, 33), 331)
    }

    function test_steps_data() {
        return [
            { tag: "count up at 99", v: 99, d: 1, lo: 1, hi: 99, expected: 99 },
            { tag: "count down at 1", v: 1, d: -1, lo: 1, hi: 99, expected: 1 },
            { tag: "thickness up at 10", v: 10, d: 1, lo: 1, hi: 10, expected: 10 },
            { tag: "percent down at 0", v: 0, d: -1, lo: 0, hi: 100, expected: 0 },
            { tag: "percent up at 100", v: 100, d: 1, lo: 0, hi: 100, expected: 100 },
            { tag: "inside", v: 50, d: 1, lo: 0, hi: 100, expected: 51 },
        ]
    }
    function test_steps(data) {
        compare(LvMath.step(data.v, data.d, data.lo, data.hi), data.expected)
    }

    function test_calcuratio() {
        compare(LvMath.calcuratio(800, 600), 0.8)
        compare(LvMath.calcuratio(0, 600), 0)
    }

    function test_overlay_offsets_data() {
        return [
            { tag: "0", r: 0, screen: { x: 3, y: -5 }, drag: { x: 10, y: 0 } },
            { tag: "90", r: 90, screen: { x: 5, y: 3 }, drag: { x: 0, y: 10 } },
            { tag: "180", r: 180, screen: { x: -3, y: 5 }, drag: { x: -10, y: 0 } },
            { tag: "270", r: 270, screen: { x: -5, y: -3 }, drag: { x: 0, y: -10 } },
        ]
    }
    // The screen offset of PosX 3, PosY 5; a drag 10 pixels to the right.
    function test_overlay_offsets(data) {
        compare(LvMath.overlayScreenOffset(data.r, 3, 5), data.screen)
        compare(LvMath.overlayDragDelta(data.r, 10, 0), data.drag)
        // Read backwards: a drag moves the picture by exactly the drag on screen.
        var d = LvMath.overlayDragDelta(data.r, 7, -4)
        var s = LvMath.overlayScreenOffset(data.r, d.x, d.y)
        compare(s, { x: 7, y: -4 })
    }

    function test_corner_scaling_data() {
        var rows = []
        var angles = [0, 30, 90, -135, 180]
        var corners = [{ x: 1, y: 1 }, { x: -1, y: 1 }, { x: 1, y: -1 }, { x: -1, y: -1 }]
        for (var a = 0; a < angles.length; ++a)
            for (var c = 0; c < corners.length; ++c)
                for (var g of [40, -150, 1000])
                    rows.push({ tag: angles[a] + "," + corners[c].x + corners[c].y + "," + g,
                                angle: angles[a], corner: corners[c], grow: g })
        return rows
    }
    // The scale stays within 25 % .. 200 % and the opposite corner keeps its place.
    function test_corner_scaling(data) {
        var frame = { width: 200, height: 100, scale: 1, angle: data.angle }
        var r = LvMath.cornerScale(frame, data.corner, data.grow, true)
        verify(r.scale >= 0.25 && r.scale <= 2, r.scale)
        if (data.grow === 1000)
            compare(r.scale, 2)
        if (data.grow === -150)
            compare(r.scale, 0.25)
        function opposite(cx, cy, ratio) {
            var p = LvMath.rotate(data.angle, -data.corner.x * frame.width * ratio / 2,
                                  -data.corner.y * frame.height * ratio / 2)
            return { x: cx + p.x, y: cy + p.y }
        }
        var before = opposite(0, 0, 1)
        var after = opposite(r.dx, r.dy, r.scale / frame.scale)
        fuzzyCompare(after.x, before.x, 1e-9)
        fuzzyCompare(after.y, before.y, 1e-9)
    }

    function test_rotation_slider_data() {
        return [
            { tag: "0", live: 0, r: 45, slider: 45 },
            { tag: "90 low", live: 90, r: -180, slider: 90 },
            { tag: "90 at -90", live: 90, r: -90, slider: -180 },
            { tag: "90", live: 90, r: 10, slider: -80 },
            { tag: "180 positive", live: 180, r: 10, slider: -170 },
            { tag: "180 zero", live: 180, r: 0, slider: 180 },
            { tag: "270 high", live: 270, r: 180, slider: -90 },
            { tag: "270 at 90", live: 270, r: 90, slider: 180 },
        ]
    }
    function test_rotation_slider(data) {
        compare(LvMath.rotationToSlider(data.live, data.r), data.slider)
    }

    function test_slider_to_rotation() {
        // The write side's bounds are open at -180 (90) and at 180 (270).
        compare(LvMath.sliderToRotation(90, 20, -180), 110)
        compare(LvMath.sliderToRotation(90, 20, -100), -250)
        compare(LvMath.sliderToRotation(270, 20, 180), -70)
        compare(LvMath.sliderToRotation(270, 20, 100), 290)
        compare(LvMath.sliderToRotation(180, 20, 5), 200)
        compare(LvMath.sliderToRotation(0, 20, 5), 20)
    }

    function test_rotation_wrap() {
        compare(LvMath.rotateLeft(0), 270)
        compare(LvMath.rotateRight(270), 0)
        compare(LvMath.rotateLeft(90), 0)
        compare(LvMath.overlayRotateLeft(-100), 170)
        compare(LvMath.overlayRotateLeft(0), -90)
        compare(LvMath.overlayRotateRight(100), -170)
        compare(LvMath.overlayRotateRight(0), 90)
    }

    function test_level_marks() {
        compare(LvMath.levelMark(500, 500), 27)
        compare(LvMath.levelMark(640, 480), 35)
    }
}
