import QtQuick
import QtQuick.Window
import QtTest
import KT 1.0 as KT
import "qrc:/qml/common"

// Where the saver puts windows on the screen the runner is given (an offscreen screen of a
// configured size and scale, with the window manager's frames): wholly on it, frame and all; a
// window whose height its content fixes keeps that height where the screen holds it and is as
// high as the screen offers where not, storing its content's height; the preview clear of the
// main window, and of live view where there is room, also when its stored size is cut.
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

    // Live view as the program bounds it: no lower than its panel (669) where its screen offers
    // that room, else as high as the screen offers.
    Component {
        id: liveWindow
        Window {
            id: live
            property alias saver: saver
            width: 1103
            height: 669
            minimumWidth: 532
            minimumHeight: Math.min(669, saver.roomHeight)
            KTWindowStateSaver {
                id: saver
                window: live
                targetWindow: KT.ApplicationSettings.WinList_Live
                defaultWidth: 1103
                defaultHeight: 669
            }
        }
    }

    // The main window as the program bounds it: its content sets its height (669 unfolded), no
    // more than the screen offers.
    Component {
        id: mainWindow
        Window {
            id: main
            property alias saver: saver
            property int contentHeight: 669
            width: 323
            minimumWidth: 323
            maximumWidth: 323
            height: Math.min(contentHeight, saver.roomHeight)
            minimumHeight: height
            maximumHeight: height
            KTWindowStateSaver {
                id: saver
                window: main
                targetWindow: KT.ApplicationSettings.WinList_Main
                defaultWidth: 323
                defaultHeight: main.height
                contentHeight: main.contentHeight
            }
        }
    }

    TestCase {
        name: "WindowPlaces"
        when: windowShown

        readonly property int screenW: Screen.width
        readonly property int screenH: Screen.height
        // Whole units of the screen at its scale (at 125 % the last of 1093 is not whole).
        readonly property int wholeW: Math.floor(Math.round(screenW * Screen.devicePixelRatio)
                                                 / Screen.devicePixelRatio)
        readonly property int wholeH: Math.floor(Math.round(screenH * Screen.devicePixelRatio)
                                                 / Screen.devicePixelRatio)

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
            tryVerify(function () { return !w.saver.firstShowFitPending }, 30000,
                      "the saver's first-show fit")
            return w
        }

        function verifyOnScreen(w, what) {
            const b = box(w)
            verify(b[0] >= 0 && b[1] >= 0 && b[2] <= wholeW && b[3] <= wholeH,
                   what + " not wholly on the " + wholeW + "x" + wholeH + " screen: " + b)
        }
        function clearOf(a, b) {
            return a[2] <= b[0] || a[0] >= b[2] || a[3] <= b[1] || a[1] >= b[3]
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

        // The main window keeps its content's height where the screen holds it with its frame,
        // else it is as high as the screen offers (its content scrolls); either way wholly on the
        // screen, and the height stored is its content's.
        function test_mainFitsItsScreen_data() {
            return [
                { tag: "nothing stored", stored: null },
                { tag: "a cut height stored", stored: [100, 20, 323, 560] },
                { tag: "stored off the bottom", stored: [100, screenH - 50, 323, 669] }
            ]
        }
        function test_mainFitsItsScreen(data) {
            const t = KT.ApplicationSettings.WinList_Main
            if (data.stored)
                store(t, data.stored[0], data.stored[1], data.stored[2], data.stored[3])
            const w = shown(createTemporaryObject(mainWindow, top))
            compare(w.width, 323)
            verifyOnScreen(w, "the main window")
            const b = box(w)
            if (669 + b[3] - b[1] - w.height <= wholeH)
                compare(w.height, 669)
            else
                compare(b[3] - b[1], wholeH, "as high as the screen")
            w.hide()
            tryVerify(function () { return applicationSettings.winStateHeightForWindow(t) === 669 })
        }

        // Live view stored on a screen larger than this one: cut to this screen, frame and all,
        // by the time it is shown, also when it was restored before any window showed the
        // window manager's frame (as at the program's start; this test's own window hidden).
        function test_storedLargerThanTheScreenIsCutWithItsFrame() {
            store(KT.ApplicationSettings.WinList_Live, 420, 120, 2600, 1500)
            const own = top.Window.window
            own.visible = false
            const w = createTemporaryObject(sizedWindow, null,
                                            { target: KT.ApplicationSettings.WinList_Live })
            own.visible = true
            verifyOnScreen(shown(w), "live view")
        }

        // Live view restored maximised before any window showed the window manager's frame (as
        // at the program's start; this test's own window hidden): once shown and framed, the room
        // it reckons with (its minimum height) leaves its frame on the screen.
        function test_restoredMaximisedLearnsItsFrame() {
            const t = KT.ApplicationSettings.WinList_Live
            store(t, 420, 120, 800, 500)
            applicationSettings.setWinStateMaximisedForWindow(t, true)
            const own = top.Window.window
            own.visible = false
            const w = createTemporaryObject(sizedWindow, null, { target: t })
            own.visible = true
            shown(w)
            tryCompare(w, "visibility", Window.Maximized)
            const f = utilities.windowFrameMargins(w)
            verify(f[1] > 0, "framed")
            tryCompare(w.saver, "roomHeight", wholeH - f[1] - f[3])
        }

        // Live view restored maximised before any window showed the window manager's frame (as
        // at the program's start), then un-maximised by the user: back at its normal size, which
        // was given for a room without the frame, it is cut to its screen with its frame.
        function test_restoredMaximisedWindowedStaysOnScreen_data() {
            return [
                { tag: "stored as high as the screen", stored: [100, 30, 532, screenH] },
                { tag: "stored lower than the screen", stored: [420, 120, 800, 500] }
            ]
        }
        function test_restoredMaximisedWindowedStaysOnScreen(data) {
            const t = KT.ApplicationSettings.WinList_Live
            store(t, data.stored[0], data.stored[1], data.stored[2], data.stored[3])
            applicationSettings.setWinStateMaximisedForWindow(t, true)
            const own = top.Window.window
            own.visible = false
            const w = createTemporaryObject(liveWindow, null)
            own.visible = true
            shown(w)
            tryCompare(w, "visibility", Window.Maximized)
            const f = utilities.windowFrameMargins(w)
            tryCompare(w.saver, "roomHeight", wholeH - f[1] - f[3])
            w.showNormal()
            tryCompare(w, "visibility", Window.Windowed)
            tryVerify(function () {
                const b = box(w)
                return b[0] >= 0 && b[1] >= 0 && b[2] <= wholeW && b[3] <= wholeH
            }, 30000, "live view windowed, with its frame on the screen")
            verifyOnScreen(w, "live view windowed")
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
            verify(clearOf(a, b), "the preview " + a + " covers the main window " + b)
            verify(p.width >= 292 && p.width <= 584, "preview width " + p.width)
            compare(p.height, 463)
        }

        // A layout stored on a 3840x2160 screen: the main window where it was, live view shown
        // again (centred, or cut to the screen), the preview's size cut. The preview opens clear
        // of the main window (its release) and, where the screen has room, of live view too;
        // every window wholly on the screen, frame included.
        function test_previewClearOfTheReleaseAndTheLivePicture_data() {
            return [
                { tag: "nothing stored, live view beside the main window", live: null, preview: null },
                { tag: "stored on a 3840x2160 screen", live: [420, 120, 2600, 1500],
                  preview: [400, 150, 3200, 1900] }
            ]
        }
        function test_previewClearOfTheReleaseAndTheLivePicture(data) {
            store(KT.ApplicationSettings.WinList_Main, 60, 120, 323, 669)
            if (data.live)
                store(KT.ApplicationSettings.WinList_Live, data.live[0], data.live[1], data.live[2],
                      data.live[3])
            else
                store(KT.ApplicationSettings.WinList_Live, 420, 60, 1103, 669)
            if (data.preview)
                store(KT.ApplicationSettings.WinList_Preview, data.preview[0], data.preview[1],
                      data.preview[2], data.preview[3])
            const main = shown(createTemporaryObject(mainWindow, top))
            const live = shown(createTemporaryObject(sizedWindow, top,
                                                     { target: KT.ApplicationSettings.WinList_Live,
                                                       defaultW: 1103, defaultH: 669 }))
            const p = createTemporaryObject(sizedWindow, top,
                                            { target: KT.ApplicationSettings.WinList_Preview })
            p.saver.keepClearOf = [main, live]
            p.saver.placeBeforeShow()
            shown(p)
            for (const w of [main, live, p])
                verifyOnScreen(w, w === p ? "the preview" : w === live ? "live view" : "the main window")
            const a = box(p), m = box(main), l = box(live)
            verify(clearOf(a, m), "the preview " + a + " covers the main window " + m)
            // Room beside both: the screen right of live view, or left of the main window.
            const room = Math.max(wholeW - l[2], m[0]) - 4
            if (room >= 292 && l[0] >= m[0])
                verify(clearOf(a, l), "the preview " + a + " covers live view " + l)
            verify(p.width >= 292, "preview width " + p.width)
        }

        // A size the user gave on a larger screen, cut to this one (live view to the screen, the
        // preview to its room beside the main window): stored again as the user gave it while
        // the cut window is left as it is; once the user resizes it, the new size is stored.
        function test_theUsersSizeSurvivesACut_data() {
            const live = KT.ApplicationSettings.WinList_Live
            const preview = KT.ApplicationSettings.WinList_Preview
            return [
                { tag: "live view left as cut", target: live, stored: [420, 120, 2600, 1500],
                  resized: null },
                { tag: "live view resized by the user", target: live, stored: [420, 120, 2600, 1500],
                  resized: [700, 500] },
                { tag: "the preview left as cut beside the main window", target: preview,
                  stored: [400, 150, 1600, 1200], resized: null },
                { tag: "the preview resized by the user", target: preview,
                  stored: [400, 150, 1600, 1200], resized: [300, 250] }
            ]
        }
        function test_theUsersSizeSurvivesACut(data) {
            const t = data.target
            store(t, data.stored[0], data.stored[1], data.stored[2], data.stored[3])
            const w = createTemporaryObject(sizedWindow, top, { target: t })
            if (t === KT.ApplicationSettings.WinList_Preview) {
                w.saver.keepClearOf = shown(createTemporaryObject(mainWindow, top))
                w.saver.placeBeforeShow()
            }
            shown(w)
            verifyOnScreen(w, data.tag)
            verify(w.width < data.stored[2] && w.height < data.stored[3],
                   "not cut: " + w.width + "x" + w.height)
            if (data.resized) {
                w.width = data.resized[0]
                w.height = data.resized[1]
                tryCompare(w.saver, "curWidth", data.resized[0])
                tryCompare(w.saver, "curHeight", data.resized[1])
            }
            // What the hide stores, not what was stored before.
            store(t, 0, 0, 0, 0)
            w.hide()
            tryVerify(function () { return applicationSettings.winStateWidthForWindow(t) !== 0 })
            const expected = data.resized ? data.resized : [data.stored[2], data.stored[3]]
            compare([applicationSettings.winStateWidthForWindow(t),
                     applicationSettings.winStateHeightForWindow(t)], expected)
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
