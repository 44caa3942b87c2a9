import QtQuick
import QtQuick.Window
import QtTest
import KT 1.0 as KT
import "qrc:/qml/common"

Item {
    id: top

    Component {
        id: windowWithSaver
        Window {
            id: win
            property alias saver: saver
            property int target: KT.ApplicationSettings.WinList_Live
            // Small enough for any test screen. Some windows have no size of their own before
            // the saver gives them one (the preview, the camera list).
            property int defaultW: 584
            property int defaultH: 463
            property bool ownSize: true
            width: ownSize ? defaultW : 0
            height: ownSize ? defaultH : 0
            KTWindowStateSaver {
                id: saver
                window: win
                targetWindow: target
                defaultWidth: defaultW
                defaultHeight: defaultH
            }
        }
    }

    // A window as the saver sees it, whose signals the test sends in the order a platform
    // sends them.
    Component {
        id: scriptedWindow
        QtObject {
            id: scripted
            property int target: KT.ApplicationSettings.WinList_Preview
            property int x
            property int y
            property int width
            property int height
            property int visibility: Window.Windowed
            property var screen: null
            property KTWindowStateSaver saver: KTWindowStateSaver {
                window: scripted
                targetWindow: scripted.target
                defaultWidth: 584
                defaultHeight: 463
            }
        }
    }

    TestCase {
        name: "WindowStateSaver"
        when: windowShown

        readonly property int deskW: Screen.desktopAvailableWidth
        readonly property int deskH: Screen.desktopAvailableHeight

        function clearStates() {
            for (let t = KT.ApplicationSettings.WinList_Main; t < KT.ApplicationSettings.WinList_Max; ++t)
                store(t, 0, 0, 0, 0, false)
        }

        function init() {
            clearStates()
        }

        function store(target, x, y, w, h, maximised) {
            applicationSettings.setWinStateXForWindow(target, x)
            applicationSettings.setWinStateYForWindow(target, y)
            applicationSettings.setWinStateWidthForWindow(target, w)
            applicationSettings.setWinStateHeightForWindow(target, h)
            applicationSettings.setWinStateMaximisedForWindow(target, maximised)
        }

        function open(props) {
            return createTemporaryObject(windowWithSaver, top, props || {})
        }

        function test_restore_data() {
            const live = KT.ApplicationSettings.WinList_Live
            const main = KT.ApplicationSettings.WinList_Main
            const preview = KT.ApplicationSettings.WinList_Preview
            const sw = Screen.width
            const frameRight = utilities.windowFrameMargins(null)[2]
            return [
                { tag: "nothing stored", target: live, stored: null, expect: null },
                { tag: "nothing stored, no size of its own", target: live, stored: null,
                  expect: null, ownSize: false },
                { tag: "x of 0", target: live, stored: [0, 100, 500, 400], expect: null },
                { tag: "y of 0", target: live, stored: [100, 0, 500, 400], expect: null },
                { tag: "x beyond the desktop", target: live, stored: [100000, 100, 500, 400], expect: null },
                { tag: "zero width", target: live, stored: [100, 100, 0, 400], expect: null },
                { tag: "stored", target: preview, stored: [120, 130, 500, 400], expect: [120, 130, 500, 400] },
                // Its frame on the screen too (the offscreen platform's is 2 px wide).
                { tag: "stored, running off the screen's right", target: preview,
                  stored: [sw - 100, 130, 500, 400], expect: [sw - 500 - frameRight, 130, 500, 400] },
                // Its content's size: a stored one is ignored.
                { tag: "main keeps its width and height", target: main, stored: [120, 130, 500, 400],
                  expect: [120, 130, 584, 463] }
            ]
        }
        function test_restore(data) {
            if (data.stored)
                store(data.target, data.stored[0], data.stored[1], data.stored[2], data.stored[3], false)
            const w = open({ target: data.target, ownSize: data.ownSize !== false })
            if (data.expect) {
                compare([w.x, w.y, w.width, w.height], data.expect)
            } else {
                // Centred on its screen, wholly on it.
                compare(w.width, 584)
                compare(w.height, 463)
                compare(w.x, Math.trunc((w.screen.width - 584) / 2))
                compare(w.y, Math.trunc((w.screen.height - 463) / 2))
            }
            compare(w.saver.prevWidth, w.width)
            compare(w.saver.curX, w.x)
        }

        function test_followsAndStoresWhenHidden() {
            const w = open({ target: KT.ApplicationSettings.WinList_Preview })
            w.show()
            // Placed by the test once the saver's own fit of the first show is done.
            tryVerify(function () { return !w.saver.firstShowFitPending }, 30000)
            w.x = 140
            w.width = 720
            tryCompare(w.saver, "curX", 140)
            tryCompare(w.saver, "curWidth", 720)
            compare(w.saver.prevWidth, 584)
            const t = KT.ApplicationSettings.WinList_Preview
            w.hide()
            // The visibility signal comes after the property reads hidden.
            tryVerify(function() { return applicationSettings.winStateWidthForWindow(t) !== 0 })
            compare(applicationSettings.winStateXForWindow(t), 140)
            compare(applicationSettings.winStateWidthForWindow(t), 720)
            compare(applicationSettings.winStateMaximisedForWindow(t), false)
        }

        function test_mainHeightIsStoredAtOnce() {
            const w = open({ target: KT.ApplicationSettings.WinList_Main })
            w.height = 420
            compare(applicationSettings.winStateHeightForWindow(KT.ApplicationSettings.WinList_Main), 420)
        }

        // A window whose content sets its height, lower than its content on a low screen, stores
        // its content's height: the main window at once, the others when hidden.
        function test_aCutHeightIsNeverStored_data() {
            return [
                { tag: "main", target: KT.ApplicationSettings.WinList_Main, content: 669 },
                { tag: "flash", target: KT.ApplicationSettings.WinList_Flash, content: 696 },
                { tag: "preferences", target: KT.ApplicationSettings.WinList_Preference, content: 612 }
            ]
        }
        function test_aCutHeightIsNeverStored(data) {
            store(data.target, 120, 130, 323, data.content, false)
            const w = createTemporaryObject(scriptedWindow, top, { target: data.target })
            w.width = 323
            w.saver.contentHeight = data.content
            w.height = 575
            if (data.target === KT.ApplicationSettings.WinList_Main)
                compare(applicationSettings.winStateHeightForWindow(data.target), data.content)
            // The content shrinks below the screen's height and grows back past it: the window
            // ends as low as before, the content as high.
            w.saver.contentHeight = 500
            w.height = 500
            w.saver.contentHeight = data.content
            w.height = 575
            w.visibility = Window.Hidden
            compare(applicationSettings.winStateHeightForWindow(data.target), data.content)
        }

        // The user moves the window, then maximises it: whichever the platform reports first,
        // the maximised state or the new geometry, the normal geometry after the move is kept.
        function test_maximiseAfterAMove_data() {
            return [
                { tag: "geometry first", geometryFirst: true },
                { tag: "maximised first", geometryFirst: false }
            ]
        }
        function test_maximiseAfterAMove(data) {
            const t = KT.ApplicationSettings.WinList_Preview
            store(t, 150, 160, 500, 400, false)
            const w = createTemporaryObject(scriptedWindow, top)
            compare([w.x, w.y, w.width, w.height], [150, 160, 500, 400])
            w.x = 140
            w.y = 170
            function maximisedGeometry() {
                w.x = 0
                w.y = 0
                w.width = 1920
                w.height = 1080
            }
            if (data.geometryFirst) {
                maximisedGeometry()
                w.visibility = Window.Maximized
            } else {
                w.visibility = Window.Maximized
                maximisedGeometry()
            }
            w.visibility = Window.Hidden
            compare([applicationSettings.winStateXForWindow(t), applicationSettings.winStateYForWindow(t),
                     applicationSettings.winStateWidthForWindow(t),
                     applicationSettings.winStateHeightForWindow(t)], [140, 170, 500, 400])
            compare(applicationSettings.winStateMaximisedForWindow(t), true)
        }

        function test_maximiseThenHideKeepsTheNormalGeometry() {
            const t = KT.ApplicationSettings.WinList_Live
            store(t, 150, 160, 500, 400, false)
            const w = open({ target: t })
            w.show()
            w.showMaximized()
            tryCompare(w, "visibility", Window.Maximized)
            tryCompare(w.saver, "curMaximised", true)
            w.hide()
            // The visibility signal comes after the property reads hidden.
            tryVerify(function() { return applicationSettings.winStateMaximisedForWindow(t) })
            compare(applicationSettings.winStateXForWindow(t), 150)
            compare(applicationSettings.winStateYForWindow(t), 160)
            compare(applicationSettings.winStateWidthForWindow(t), 500)
            compare(applicationSettings.winStateHeightForWindow(t), 400)
            compare(applicationSettings.winStateMaximisedForWindow(t), true)

            // The next window, hidden right after it is made (as the main object does), opens
            // maximised when it is shown, still holding the normal geometry, which is stored again
            // when it is hidden.
            const again = open({ target: t })
            again.visible = false
            again.show()
            tryCompare(again, "visibility", Window.Maximized)
            compare(again.saver.curMaximised, true)
            compare([again.saver.curX, again.saver.curY, again.saver.curWidth,
                     again.saver.curHeight], [150, 160, 500, 400])
            clearStates()
            again.hide()
            tryVerify(function() { return applicationSettings.winStateMaximisedForWindow(t) })
            compare(applicationSettings.winStateWidthForWindow(t), 500)
        }
    }
}
