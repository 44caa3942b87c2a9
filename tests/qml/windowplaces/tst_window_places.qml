import QtQuick
import QtQuick.Window
import QtTest
import KT 1.0 as KT
import "qrc:/qml/common"

// Where the saver puts windows on the screen the runner is given (an offscreen screen of a
// configured size, with the window manager's frames): wholly on it, frame and all; a window whose
// height its content fixes keeps that height; the preview clear of the main window.
Item {
    id: top

    // A window the user sizes (live view, the preview).
    Component {
        id: sizedWindow
        Window {
            id: win
            property alias saver: saver
            property int target: KT.ApplicationSettings.WinList_Live
            property int defaultW: 584
            property int defaultH: 463
            width: defaultW
            height: defaultH
            KTWindowStateSaver {
                id: saver
                window: win
                targetWindow: win.target
                defaultWidth: win.defaultW
                defaultHeight: win.defaultH
            }
        }
    }

    // The main window as the program bounds it: its content sets its height (669 unfolded).
    Component {
        id: mainWindow
        Window {
            id: main
            property alias saver: saver
            width: 323
            minimumWidth: 323
            maximumWidth: 323
            height: 669
            minimumHeight: height
            maximumHeight: height
            KTWindowStateSaver {
                id: saver
                window: main
                targetWindow: KT.ApplicationSettings.WinList_Main
                defaultWidth: 323
                defaultHeight: main.height
            }
        }
    }

    TestCase {
        name: "WindowPlaces"
        when: windowShown

        readonly property int screenW: Screen.width
        readonly property int screenH: Screen.height

        function init() {
            for (let t = KT.ApplicationSettings.WinList_Main; t < KT.ApplicationSettings.WinList_Max; ++t)
                store(t, 0, 0, 0, 0)
        }

        function store(target, x, y, w, h) {
            applicationSettings.setWinStateXForWindow(target, x)
            applicationSettings.setWinStateYForWindow(target, y)
            applicationSettings.setWinStateWidthForWindow(target, w)
            applicationSettings.setWinStateHeightForWindow(target, h)
            applicationSettings.setWinStateMaximisedForWindow(target, false)
        }

        // The window with its frame as [left, top, right, bottom] on the screen.
        function box(w) {
            const f = utilities.windowFrameMargins(w)
            return [w.x - f[0], w.y - f[1], w.x + w.width + f[2], w.y + w.height + f[3]]
        }

        // Shown, framed, and left where the saver puts it.
        function shown(w) {
            w.show()
            tryVerify(function () { return utilities.windowFrameMargins(w)[1] > 0 })
            // The saver's own check of the frame at the first show.
            wait(500)
            return w
        }

        function verifyOnScreen(w, what) {
            const b = box(w)
            verify(b[0] >= 0 && b[1] >= 0 && b[2] <= screenW && b[3] <= screenH,
                   what + " not wholly on the " + screenW + "x" + screenH + " screen: " + b)
        }

        function test_sizedWindow_data() {
            return [
                { tag: "nothing stored", stored: null },
                { tag: "stored larger than the screen", stored: [10, 10, 3000, 2000] },
                { tag: "stored off the bottom", stored: [100, screenH - 100, 584, 463] },
                { tag: "stored off the right", stored: [screenW - 100, 100, 584, 463] },
                { tag: "stored ending at the bottom edge", stored: [100, screenH - 463, 584, 463] }
            ]
        }
        function test_sizedWindow(data) {
            const t = KT.ApplicationSettings.WinList_Live
            if (data.stored)
                store(t, data.stored[0], data.stored[1], data.stored[2], data.stored[3])
            const w = shown(createTemporaryObject(sizedWindow, top, { target: t }))
            verifyOnScreen(w, data.tag)
            if (!data.stored) {
                compare(w.width, 584)
                compare(w.height, 463)
            } else if (data.stored[2] === 584) {
                // Moved onto the screen at its size, not cut.
                compare(w.width, 584)
                compare(w.height, 463)
            }
        }

        // The main window keeps its content's height on any screen and never stores another.
        function test_mainKeepsItsHeight_data() {
            return [
                { tag: "nothing stored", stored: null },
                { tag: "a cut height stored", stored: [100, 20, 323, 560] },
                { tag: "stored off the bottom", stored: [100, screenH - 50, 323, 669] }
            ]
        }
        function test_mainKeepsItsHeight(data) {
            const t = KT.ApplicationSettings.WinList_Main
            if (data.stored)
                store(t, data.stored[0], data.stored[1], data.stored[2], data.stored[3])
            const w = shown(createTemporaryObject(mainWindow, top))
            compare(w.height, 669)
            compare(w.width, 323)
            const b = box(w)
            verify(b[0] >= 0 && b[1] >= 0 && b[2] <= screenW, "main window off the screen: " + b)
            // As low as its height lets it stand: wholly on a screen that holds it, else its top
            // on the screen's top.
            if (669 + b[1] + (b[3] - w.y - w.height) - w.y <= screenH)
                verify(b[3] <= screenH, "main window runs off the bottom: " + b)
            else
                compare(b[1], 0)
            w.hide()
            tryVerify(function () { return applicationSettings.winStateHeightForWindow(t) === 669 })
        }

        // The preview with nothing stored opens clear of the main window where the screen has
        // room, wholly on the screen; a stored place stays as stored.
        function test_previewBesideTheMainWindow() {
            const main = shown(createTemporaryObject(mainWindow, top))
            const p = createTemporaryObject(sizedWindow, top,
                                            { target: KT.ApplicationSettings.WinList_Preview })
            p.saver.keepClearOf = main
            p.saver.placeBeforeShow()
            shown(p)
            verifyOnScreen(p, "the preview")
            const a = box(p), b = box(main)
            verify(a[2] <= b[0] || a[0] >= b[2] || a[3] <= b[1] || a[1] >= b[3],
                   "the preview " + a + " covers the main window " + b)
            verify(p.width >= 292 && p.width <= 584, "preview width " + p.width)
            compare(p.height, 463)
        }

        function test_storedPreviewStaysWhereStored() {
            const main = shown(createTemporaryObject(mainWindow, top))
            store(KT.ApplicationSettings.WinList_Preview, 40, 50, 400, 300)
            const p = createTemporaryObject(sizedWindow, top,
                                            { target: KT.ApplicationSettings.WinList_Preview })
            p.saver.keepClearOf = main
            p.saver.placeBeforeShow()
            shown(p)
            compare([p.x, p.y, p.width, p.height], [40, 50, 400, 300])
        }
    }
}
