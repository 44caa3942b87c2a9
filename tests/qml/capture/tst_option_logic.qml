import QtQuick
import QtTest
import KT 1.0 as KT
import "../../../app/qml/capture/KTOptionLogic.js" as Logic

// The arithmetic of the option buttons, popups, slider and counters, table by table.
TestCase {
    name: "OptionLogic"

    function tr(key) { return "[" + key + "]" }

    function test_displayState_data() {
        return [
            { tag: "count 0, supported", count: 0, supported: true, detail: false, state: "disabled" },
            { tag: "count 1, supported", count: 1, supported: true, detail: false, state: "disabled" },
            { tag: "count 1, supported, detail", count: 1, supported: true, detail: true, state: "enabled" },
            { tag: "count 0, supported, detail", count: 0, supported: true, detail: true, state: "enabled" },
            { tag: "count 2, supported", count: 2, supported: true, detail: false, state: "enabled" },
            { tag: "count 5, supported, detail", count: 5, supported: true, detail: true, state: "enabled" },
            { tag: "count 0, unsupported", count: 0, supported: false, detail: false, state: "hidden" },
            { tag: "count 1, unsupported, detail", count: 1, supported: false, detail: true, state: "hidden" },
            { tag: "count 2, unsupported", count: 2, supported: false, detail: false, state: "hidden" },
            { tag: "count 3, unsupported, detail", count: 3, supported: false, detail: true, state: "hidden" }
        ]
    }
    function test_displayState(data) {
        compare(Logic.displayState(data.count, data.supported, data.detail), data.state)
    }

    function test_valueText_data() {
        return [
            { tag: "iso auto", target: "iso", value: -1, text: "[ISO_Auto]" },
            { tag: "iso i-iso", target: "pscISO", value: -2, text: "[ISO_I_Iso]" },
            { tag: "iso plain", target: "iso", value: 400, text: "400" },
            { tag: "iso low", target: "iso", value: (1 << 28) | 100, text: "L.100" },
            { tag: "iso high", target: "iso", value: (2 << 28) | 51200, text: "H.51200" },
            { tag: "iso auto target has no specials", target: "isoAuto", value: -1, text: "268435455" },
            { tag: "gain low negative", target: "isoGain", value: 0x8000 | (1 << 12) | 3, text: "L.-3[Iso-dB]" },
            { tag: "gain high", target: "isoGain", value: (2 << 12) | 6, text: "H.6[Iso-dB]" },
            { tag: "gain high 3", target: "pscGain", value: (3 << 12) | 6, text: "H.6[Iso-dB]" },
            { tag: "gain plain", target: "isoGain", value: 12, text: "12[Iso-dB]" },
            { tag: "gain off", target: "isoGain", value: 0xFFFE, text: "[IsoGain-Off]" },
            { tag: "gain auto", target: "pscGain", value: 0xFFFF, text: "[IsoGain-Auto]" },
            { tag: "angle", target: "shutterSpeedAngle", value: 18000, text: "180[ShutterSpeed-Angle]" },
            { tag: "size L", target: "pictureSize", value: 0 << 8, text: "L" },
            { tag: "size M", target: "pictureSize", value: 1 << 8, text: "M" },
            { tag: "size S", target: "pictureSize", value: 2 << 8, text: "S" },
            { tag: "size 6K", target: "pictureSize", value: 3 << 8, text: "6K" },
            { tag: "size 4K", target: "pictureSize", value: 4 << 8, text: "4K" },
            { tag: "size XL", target: "pictureSize", value: 5 << 8, text: "XL" },
            { tag: "size LL", target: "pictureSize", value: 6 << 8, text: "LL" },
            { tag: "size XS", target: "pictureSize", value: 7 << 8 | 3, text: "XS" },
            { tag: "size other", target: "pictureSize", value: 9 << 8, text: "-" },
            { tag: "aperture", target: "aperture", value: 28, text: "<small>F</small>2.8" },
            { tag: "aperture 0", target: "aperture", value: 0, text: "<small>F</small>0.0" },
            { tag: "other", target: "driveMode", value: 7, text: "7" }
        ]
    }
    function test_valueText(data) {
        compare(Logic.valueText(data.target, data.value, tr), data.text)
    }

    function test_validity_data() {
        return [
            { tag: "iso -3", target: "iso", value: -3, valid: false },
            { tag: "iso -3 unsigned", target: "pscISO", value: 0xFFFFFFFD, valid: false },
            { tag: "iso other", target: "iso", value: 200, valid: true },
            { tag: "gain any", target: "isoGain", value: 0xFFFE, valid: true },
            { tag: "picture size any", target: "pictureSize", value: 0x900, valid: true },
            { tag: "angle 0", target: "shutterSpeedAngle", value: 0, valid: false },
            { tag: "angle positive", target: "shutterSpeedAngle", value: 100, valid: true },
            { tag: "aperture ffff", target: "aperture", value: 0xFFFF, valid: false },
            { tag: "aperture fffe", target: "aperture", value: 0xFFFE, valid: false },
            { tag: "aperture 28", target: "aperture", value: 28, valid: true },
            { tag: "shutter", target: "shutterSpeed", value: 5, valid: false }
        ]
    }
    function test_validity(data) {
        compare(Logic.valueValidBeyondList(data.target, data.value), data.valid)
    }

    function test_collectValues_data() {
        return [
            { tag: "aperture skips 0", target: "aperture", list: [28, 40, 0, 56], count: 4, values: [28, 40, 56] },
            { tag: "aperture stops at -1", target: "aperture", list: [28, -1, 40], count: 3, values: [28] },
            { tag: "aperture stops at a repeat", target: "aperture", list: [28, 40, 40, 56], count: 4, values: [28, 40] },
            { tag: "aperture bounded by count", target: "aperture", list: [28, 40, 56], count: 2, values: [28, 40] },
            { tag: "iso stops at 0", target: "iso", list: [100, 200, 0, 400], count: 0, values: [100, 200] },
            { tag: "iso stops at a repeat", target: "iso", list: [100, 100, 200], count: 0, values: [100] },
            { tag: "gain stops at a repeat", target: "isoGain", list: [0, 3, 6, 6, 9], count: 5, values: [0, 3, 6] },
            { tag: "gain takes 0", target: "pscGain", list: [0, 3], count: 2, values: [0, 3] },
            { tag: "gain bounded by count", target: "isoGain", list: [0, 3, 6], count: 2, values: [0, 3] }
        ]
    }
    function test_collectValues(data) {
        const values = Logic.collectValues(data.target, function (i) {
            return i < data.list.length ? data.list[i] : 0
        }, data.count)
        compare(values, data.values)
    }

    function test_placement_data() {
        return [
            // x, y, column w/h, max, parent w/h, title -> x, y, over
            { tag: "fits", x: 100, y: 50, w: 107, h: 154, max: 380, pw: 323, ph: 669, title: 36, ex: 100, ey: 48, over: 0 },
            { tag: "clamped right", x: 300, y: 50, w: 107, h: 154, max: 380, pw: 323, ph: 669, title: 36, ex: 212, ey: 48, over: 0 },
            { tag: "clamped left", x: -20, y: 0, w: 107, h: 154, max: 380, pw: 323, ph: 669, title: 36, ex: 0, ey: 0, over: 0 },
            { tag: "clamped bottom", x: 0, y: 600, w: 107, h: 154, max: 380, pw: 323, ph: 669, title: 36, ex: 0, ey: 475, over: 0 },
            { tag: "scrolls: moves left", x: 100, y: 0, w: 107, h: 800, max: 380, pw: 323, ph: 669, title: 36, ex: 83, ey: 0, over: 0 },
            { tag: "scrolls: clamped to the right edge, its bar inside", x: 300, y: 0, w: 107, h: 800, max: 380, pw: 323, ph: 669, title: 36, ex: 197, ey: 0, over: 0 },
            // Higher than the parent: shortened by what would run past its bottom, at its top.
            { tag: "too high: over height", x: 0, y: 10, w: 107, h: 300, max: 380, pw: 323, ph: 163, title: 36, ex: 0, ey: 0, over: 177, vis: 123 },
            { tag: "above the maximum and too high (folded flash window)", x: 107, y: 77, w: 107, h: 385, max: 380, pw: 323, ph: 271, title: 36, ex: 90, ey: 0, over: 149, vis: 231 }
        ]
    }
    function test_placement(data) {
        const p = Logic.placePopup(data.x, data.y, data.w, data.h, data.max, data.pw, data.ph,
                                   data.title, 2)
        compare(p.x, data.ex, "x")
        compare(p.y, data.ey, "y")
        compare(p.overHeight, data.over, "overHeight")
        const vis = data.vis !== undefined ? data.vis : Math.min(data.h, data.max)
        compare(p.visibleHeight, vis, "visible height")
        compare(p.height, vis + 4 + data.title, "frame height")
        verify(p.y + p.height <= data.ph, "ends inside the parent")
    }

    function test_scroll_data() {
        return [
            { tag: "selection near the end", sel: 700, max: 380, col: 800, vis: 100, pos: 800 - 190 - 50 },
            { tag: "selection in the middle", sel: 400, max: 380, col: 1000, vis: 100, pos: 350 },
            { tag: "selection above max, long column", sel: 100, max: 380, col: 1000, vis: 100, pos: 140 },
            { tag: "short column", sel: 100, max: 380, col: 200, vis: 100, pos: 50 }
        ]
    }
    function test_scroll(data) {
        compare(Logic.scrollPosition(data.sel, data.max, data.col, data.vis), data.pos)
    }

    function test_growth() {
        compare(Logic.growStep(0, 100, 20), 20)
        compare(Logic.growStep(20, 100, 40), 36)
        compare(Logic.growStep(36, 100, 100), 100, "snaps at 100 ms")
        compare(Logic.growStep(200, 100, 20), 180, "shrinks toward a lower goal")
    }

    function test_gridShape() {
        compare(Logic.gridShape(22, 5), { columns: 5, rows: 5 })
        compare(Logic.gridShape(23, 5), { columns: 5, rows: 5 })
        compare(Logic.gridShape(25, 5), { columns: 5, rows: 5 })
        compare(Logic.gridShape(26, 5), { columns: 5, rows: 6 })
    }

    function test_exposureText_data() {
        return [
            { tag: "step 15", step: 15, text: "0 EV" },
            { tag: "step 14", step: 14, text: "-<sup>1</sup>/<sub>3</sub> EV" },
            { tag: "step 12", step: 12, text: "-1 EV" },
            { tag: "step 0", step: 0, text: "-5 EV" },
            { tag: "step 17", step: 17, text: "+<sup>2</sup>/<sub>3</sub> EV" },
            { tag: "step 19", step: 19, text: "+1 <sup>1</sup>/<sub>3</sub> EV" }
        ]
    }
    function test_exposureText(data) {
        compare(Logic.thirdsText(utilities.enumExposureToVal(data.step)), data.text)
    }

    function test_freeSlider() {
        compare(Logic.stepCount(Logic.sliderTypeFree, -5, 5, 1, 0, 0, 0), 11)
        compare(Logic.stepCount(Logic.sliderTypeFree, -6, 6, 3, 0, 0, 0), 5)
        // A step of 0 or less counts as 1: a finite number of steps.
        compare(Logic.stepCount(Logic.sliderTypeFree, -5, 5, 0, 0, 0, 0), 11)
        compare(Logic.stepCount(Logic.sliderTypeFree, -5, 5, -2, 0, 0, 0), 11)
        compare(Logic.rootStep(Logic.sliderTypeFree, -5, 5, 1, 11), 5)
        compare(Logic.rootStep(Logic.sliderTypeFree, 2, 5, 1, 4), 0)
        compare(Logic.rootStep(Logic.sliderTypeExposure, 0, 0, 3, 31), 15)
        compare(Logic.rootStep(Logic.sliderTypeManual, 0, 0, 3, 9), 8)
        compare(Logic.freeText(0, 3, Logic.textFraction), "0")
        compare(Logic.freeText(-4, 3, Logic.textFraction), "-1 <sup>1</sup>/<sub>3</sub>")
        compare(Logic.freeText(3, 3, Logic.textFraction), "+1")
        compare(Logic.freeText(2, 1, Logic.textPositive), "20%")
        compare(Logic.freeText(-5, 3, Logic.textDecimals), "-1.6")
        compare(Logic.freeText(4, 0, Logic.textFraction), "+4")
    }

    function test_pictures_data() {
        return [
            { tag: "10000", n: 10000, normal: true, text: "9999+" },
            { tag: "9999", n: 9999, normal: true, text: "9999" },
            { tag: "0", n: 0, normal: true, text: "0" },
            { tag: "unknown before 9999+", n: 0xFFFFFFFF, normal: true, text: "-----" },
            { tag: "no normal card", n: 10, normal: false, text: "-----" }
        ]
    }
    function test_pictures(data) {
        compare(Logic.picturesText(data.n, data.normal), data.text)
    }

    function test_movieTime_data() {
        return [
            { tag: "3599", s: 3599, text: "59m59s" },
            { tag: "3600", s: 3600, text: "01h00m" },
            { tag: "36000", s: 36000 + 61, text: "10h01m" },
            { tag: "359999", s: 359999, text: "99h59m" },
            { tag: "360000", s: 360000, text: "99h59m" },
            { tag: "0", s: 0, text: "00m00s" },
            { tag: "unknown", s: 0xFFFFFFFF, text: "-----" }
        ]
    }
    function test_movieTime(data) {
        compare(Logic.movieTimeText(data.s, true), data.text)
    }

    function test_battery_data() {
        return [
            { tag: "100", level: 100, image: "qrc:/images/7_battery_3.svg", bar: -1 },
            { tag: "50", level: 50, image: "qrc:/images/10_battery_0_gray.svg", bar: 7 },
            { tag: "99", level: 99, image: "qrc:/images/10_battery_0_gray.svg", bar: 0 },
            { tag: "6", level: 6, image: "qrc:/images/10_battery_0_gray.svg", bar: 13 },
            { tag: "5", level: 5, image: "qrc:/images/10_battery_0.svg", bar: -1 },
            { tag: "0", level: 0, image: "qrc:/images/10_battery_0.svg", bar: -1 },
            { tag: "AC", level: 65530, image: "qrc:/images/11_battery_chaege.svg", bar: -1 },
            { tag: "unknown", level: 65535, image: "", bar: -1 }
        ]
    }
    function test_battery(data) {
        const b = Logic.battery(data.level)
        compare(b.image, data.image)
        compare(b.bar, data.bar)
    }

    function test_fold() {
        // 506 is no multiple of 150: the last step lands on the goal.
        const down = [669]
        while (down[down.length - 1] !== 163)
            down.push(Logic.foldStep(down[down.length - 1], 163))
        compare(down, [669, 519, 369, 219, 163])
        const up = [163]
        while (up[up.length - 1] !== 669)
            up.push(Logic.foldStep(up[up.length - 1], 669))
        compare(up, [163, 313, 463, 613, 669])
    }

    function test_escape() {
        compare(Logic.htmlEscaped("<b>A&B</b>\"'"), "&lt;b&gt;A&amp;B&lt;/b&gt;&quot;&#39;")
    }
}
