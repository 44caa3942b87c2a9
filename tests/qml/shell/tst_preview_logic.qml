import QtQuick
import QtTest
import "qrc:/qml/preview/KTPreviewLogic.js" as Logic

// The preview window's arithmetic: zoom steps, the wheel's sum, the pinch's wrap, the rotation
// offsets, the fit and the title.
TestCase {
    name: "PreviewLogic"

    function test_zoomSteps_data() {
        return [
            { tag: "fitted 0.3, in", index: -1, scale: 0.3, dir: 1, wrap: false, want: 3 },
            { tag: "fitted 0.3, out", index: -1, scale: 0.3, dir: -1, wrap: false, want: 2 },
            { tag: "fitted 5.0, in", index: -1, scale: 5.0, dir: 1, wrap: false, want: 7 },
            { tag: "fitted 0.01, out", index: -1, scale: 0.01, dir: -1, wrap: false, want: 0 },
            { tag: "4.0, wheel in", index: 7, scale: 4.0, dir: 1, wrap: false, want: 7 },
            { tag: "4.0, pinch", index: 7, scale: 4.0, dir: 1, wrap: true, want: 0 },
            { tag: "1/16, out", index: 0, scale: 1 / 16, dir: -1, wrap: false, want: 0 },
            { tag: "1.0, in", index: 4, scale: 1.0, dir: 1, wrap: false, want: 5 }
        ]
    }
    function test_zoomSteps(row) {
        compare(Logic.zoomIndex(row.index, row.scale, row.dir, row.wrap), row.want)
    }

    function test_wheelSum() {
        var sum = 0
        var zooms = []
        for (var delta of [30, -30, -30, -30]) {
            var step = Logic.wheelStep(sum, delta)
            sum = step.sum
            zooms.push(step.zoom)
        }
        compare(zooms, [0, 0, 0, -1])
        compare(sum, 0)
        compare(Logic.wheelStep(0, 0).zoom, 0, "a sum of 0 has no direction")
        compare(Logic.wheelStep(40, 10).zoom, 1)
    }

    function test_rotation_data() {
        return [
            { tag: "none", orientation: 1, degrees: 0, offset: { x: 0, y: 0 } },
            { tag: "180", orientation: 3, degrees: 180, offset: { x: 40, y: 30 } },
            { tag: "R90", orientation: 6, degrees: 90, offset: { x: 30, y: 0 } },
            { tag: "L90", orientation: 8, degrees: 270, offset: { x: 0, y: 40 } },
            { tag: "other", orientation: 5, degrees: 0, offset: { x: 0, y: 0 } }
        ]
    }
    function test_rotation(row) {
        var degrees = Logic.orientationDegrees(row.orientation)
        compare(degrees, row.degrees)
        compare(Logic.rotationOffset(degrees / 90, 40, 30), row.offset)
    }

    function test_fitAndPlace() {
        compare(Logic.fitScale(600, 400, 6000, 4000), 0.1)
        compare(Logic.fitScale(800, 400, 6000, 4000), 0.1, "wider window: by height")
        compare(Logic.fitScale(600, 800, 4000, 6000), 800 / 6000)
        compare(Logic.place(0, 100, 300), { pos: 100, min: 100, max: 100 })
        compare(Logic.place(50, 500, 300), { pos: 0, min: -200, max: 0 })
        compare(Logic.place(-900, 500, 300), { pos: -200, min: -200, max: 0 })
    }

    function test_title() {
        compare(Logic.title("Preview", "P1.JPG", true, 3, 0.5), "Preview P1.JPG (x1/2)")
        compare(Logic.title("Preview", "P1.JPG", true, -1, 0.3456), "Preview P1.JPG (x0.34)")
        compare(Logic.title("Preview", "P1.JPG", true, -1, 1.25), "Preview P1.JPG (x1.2)")
        compare(Logic.title("Preview", "P1.RW2", false, 3, 0.5), "Preview P1.RW2")
        verify(Logic.showsScale("a.jpg", 1))
        verify(Logic.showsScale("a.JPG", 1))
        verify(!Logic.showsScale("a.jpg", 0.5), "a reduced decode")
        verify(!Logic.showsScale("a.rw2", 1), "RAW: no scale")
    }
}
