import QtQuick
import QtTest
import KT 1.0 as KT

// The preview window itself: a new picture is fitted and centred, zoom keeps the point under the
// pointer, panning stops at the picture's edges, a turn swaps the picture's sides and a new
// picture starts fitted and unturned again. Without a camera the preview provider hands out its
// grey placeholder, which is all the geometry needs.
TestCase {
    id: test
    name: "PreviewWindow"
    when: windowShown

    property var preview: null

    function init() {
        const component = Qt.createComponent("qrc:/qml/preview/KTPreviewWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        preview = component.createObject(null, { width: 584, height: 463 })
        verify(preview !== null)
        preview.showPicture("/pictures/P1000001.JPG")
        // The provider reads off the GUI thread; the picture comes when its read has ended.
        tryCompare(picture(), "status", Image.Ready)
        waitForRendering(preview.contentItem)
    }
    function cleanup() {
        preview.destroy()
        preview = null
    }
    function holder() {
        return findChild(preview.contentItem, "pictureHolder")
    }
    function picture() {
        return findChild(preview.contentItem, "picture")
    }

    function test_aNewPictureIsFittedAndCentred() {
        compare(preview.fileName, "P1000001.JPG")
        compare(preview.zoomIndex, -1)
        verify(preview.visible)
        const h = holder()
        const canvas = h.parent
        verify(picture().implicitWidth > 0)
        // The whole picture in the window, touching it on one side.
        tryVerify(function() {
            return h.width <= canvas.width + 0.5 && h.height <= canvas.height + 0.5
                   && (Math.abs(h.width - canvas.width) < 0.5 || Math.abs(h.height - canvas.height) < 0.5)
        }, 2000, "fitted")
        fuzzyCompare(h.x, (canvas.width - h.width) / 2, 0.5)
        fuzzyCompare(h.y, (canvas.height - h.height) / 2, 0.5)
    }

    function test_zoomKeepsThePointUnderThePointer() {
        const h = holder()
        const before = preview.zoomScale
        const px = preview.width / 2 + 40
        const py = preview.height / 2 + 30
        const pointBefore = [(px - h.x) / before, (py - h.y) / before]
        preview.zoom(1, false, px, py)
        const after = preview.zoomScale
        verify(after > before)
        verify(h.width > preview.width && h.height > preview.height)
        fuzzyCompare((px - h.x) / after, pointBefore[0], 0.5)
        fuzzyCompare((py - h.y) / after, pointBefore[1], 0.5)
    }

    function test_panningStopsAtThePicturesEdges() {
        const h = holder()
        while (h.width <= preview.width * 1.5 && preview.zoomIndex < 7)
            preview.zoom(1, false, preview.width / 2, preview.height / 2)
        verify(h.width > preview.width && h.height > preview.height)
        // A long drag to the lower right stops with the picture's corner at the window's.
        mouseDrag(preview.contentItem, 100, 100, preview.width, preview.height, Qt.LeftButton,
                  Qt.NoModifier, 10)
        fuzzyCompare(h.x, 0, 0.5)
        fuzzyCompare(h.y, 0, 0.5)
        mouseDrag(preview.contentItem, preview.width - 100, preview.height - 100, -2 * preview.width,
                  -2 * preview.height, Qt.LeftButton, Qt.NoModifier, 10)
        fuzzyCompare(h.x, preview.width - h.width, 0.5)
        fuzzyCompare(h.y, preview.height - h.height, 0.5)
    }

    function test_aTurnSwapsTheSidesAndANewPictureStartsAgain() {
        const w = picture().implicitWidth
        const hh = picture().implicitHeight
        verify(w !== hh)
        preview.rotateBy(90)
        compare(preview.rotationIndex, 1)
        compare(preview.turnedWidth, hh)
        compare(preview.turnedHeight, w)
        fuzzyCompare(holder().width / holder().height, hh / w, 0.01)
        preview.rotateBy(-180)
        compare(preview.rotationIndex, 3)
        preview.zoom(1, false, 10, 10)
        verify(preview.zoomIndex >= 0)
        preview.showPicture("/pictures/P1000002.JPG")
        compare(preview.fileName, "P1000002.JPG")
        compare(preview.rotationIndex, 0)
        compare(preview.zoomIndex, -1)
    }

    // The wheel zooms at the pointer, unless a mask lies over the picture: the preferences or the
    // camera search open over it.
    function test_theWheelZoomsUnlessMasked_data() {
        return [
            { tag: "no mask", reason: "" },
            { tag: "preferences open", reason: "preferenceWindowVisibleChanged" },
            { tag: "camera search open", reason: "searchCamWindowVisibleChanged" }
        ]
    }
    function test_theWheelZoomsUnlessMasked(data) {
        const mask = findChild(preview.contentItem, "mask")
        compare(mask.visible, false)
        if (data.reason !== "") {
            utilities[data.reason](true)
            compare(mask.visible, true)
            mouseWheel(preview.contentItem, preview.width / 2, preview.height / 2, 0, 120)
            compare(preview.zoomIndex, -1, "the masked picture keeps its size")
            utilities[data.reason](false)
            compare(mask.visible, false)
        }
        mouseWheel(preview.contentItem, preview.width / 2, preview.height / 2, 0, 120)
        verify(preview.zoomIndex >= 0, "the wheel zoomed in")
    }
}
