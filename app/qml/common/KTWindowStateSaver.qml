import QtQuick
import QtQuick.Window
import KT 1.0 as KT

// Keeps one window's position, size and maximised state across runs: restores them when
// complete (defaults when nothing usable is stored), follows moves and resizes, and stores them
// when the window is hidden. Position and size are the normal (not maximised) geometry. A window
// always opens wholly on the screen it opens on, the window manager's frame included, and a
// maximised one is maximised when it is first shown: the main object hides every window right
// after creating it, which would turn a maximise asked for earlier into a plain window. A window
// whose height its content fixes keeps that height: only a window the user can resize is cut
// to the screen. A window that opens by itself during work (keepClearOf set) opens, when nothing
// is stored, beside that window where the screen has room, so that it covers none of its
// controls.
QtObject {
    id: root

    property var window
    property int targetWindow: KT.ApplicationSettings.WinList_Unknown
    property int defaultWidth: 500
    property int defaultHeight: 500
    // Centred from the default size: the window's own width may not be set yet when this is read.
    property int defaultX: window && window.screen ? (window.screen.width - defaultWidth) / 2 : 0
    property int defaultY: window && window.screen ? (window.screen.height - defaultHeight) / 2 : 0
    property bool defaultMaximised: false
    property bool compactEnable: false

    property int curX
    property int curY
    property int curWidth
    property int curHeight
    property bool curMaximised
    property int prevX
    property int prevY
    property int prevWidth
    property int prevHeight
    // The geometry current when the window read maximised, and whether the maximise's own
    // geometry change is still to come.
    property int heldX
    property int heldY
    property int heldWidth
    property int heldHeight
    property bool maximiseGeometryPending: false
    // Restored maximised, to be maximised when the window is next shown.
    property bool maximiseWhenShown: false

    readonly property bool fixedWidth: targetWindow === KT.ApplicationSettings.WinList_Main
                                       || targetWindow === KT.ApplicationSettings.WinList_Flash
                                       || targetWindow === KT.ApplicationSettings.WinList_Preference
    // Their content sets their height too; the saver never sets it.
    readonly property bool fixedHeight: fixedWidth

    // The window to keep clear of when nothing is stored (the main window, for the preview).
    property var keepClearOf: null
    // Narrower than this, a window beside another shows too little: it is centred instead.
    readonly property int narrowestBeside: 292
    // Nothing was stored: placed beside keepClearOf when first shown.
    property bool placeWhenShown: false
    // The place the saver gave the window, moved onto the screen once the window manager's frame
    // is known (at the first show), unless the window has been moved since.
    property int placedX
    property int placedY
    property bool checkFrame: false
    readonly property bool debounce: utilities.isMac()

    // A screen's size in window units, rounded down: at a scale such as 125 % the platform
    // rounds 1366 pixels to 1093 units, of which the last one is not wholly on the screen.
    function scaledDown(units, ratio) {
        if (!ratio || ratio === Math.floor(ratio))
            return units
        return Math.floor(Math.round(units * ratio) / ratio)
    }

    // The part of the desktop that screen `s` offers a window: its geometry within the
    // available desktop (the screens without task bars).
    function screenArea(s) {
        const left = s.virtualX, top = s.virtualY
        const width = scaledDown(s.width, s.devicePixelRatio)
        const height = scaledDown(s.height, s.devicePixelRatio)
        const right = Math.min(left + width, Screen.desktopAvailableWidth > left
                               ? Screen.desktopAvailableWidth : left + width)
        const bottom = Math.min(top + height, Screen.desktopAvailableHeight > top
                                ? Screen.desktopAvailableHeight : top + height)
        return { x: left, y: top, width: right - left, height: bottom - top }
    }

    // Untyped: the linter's type of Qt.application lacks the screens that Qt Quick gives it.
    readonly property var application: Qt.application

    // The screen the point lies on, else the window's own.
    function screenAt(x, y) {
        const screens = application.screens
        for (let i = 0; i < screens.length; ++i) {
            const s = screens[i]
            if (x >= s.virtualX && x < s.virtualX + s.width && y >= s.virtualY
                    && y < s.virtualY + s.height)
                return s
        }
        return window.screen ? window.screen : (screens.length > 0 ? screens[0] : null)
    }

    // The window manager's frame as [left, top, right, bottom] (zeros where there is none).
    function frameOf(w) {
        try {
            const m = utilities.windowFrameMargins(w)
            if (m && m.length === 4)
                return m
        } catch (e) {
            // Not a platform window (a test's stand-in).
        }
        return [0, 0, 0, 0]
    }

    // The top-left place that keeps a window of w x h and frame f wholly inside area, or its
    // top-left corner on it when it is larger.
    function fitX(x, w, area, f) {
        return Math.max(area.x + f[0], Math.min(x, area.x + area.width - f[2] - w))
    }
    function fitY(y, h, area, f) {
        return Math.max(area.y + f[1], Math.min(y, area.y + area.height - f[3] - h))
    }

    function place(x, y, w, h) {
        window.x = x
        window.y = y
        window.width = w
        if (!fixedHeight)
            window.height = h
        curX = prevX = window.x
        curY = prevY = window.y
        curWidth = prevWidth = window.width
        curHeight = prevHeight = window.height
        placedX = window.x
        placedY = window.y
    }

    function restore() {
        const s = applicationSettings
        let x = s.winStateXForWindow(targetWindow)
        let y = s.winStateYForWindow(targetWindow)
        let w = s.winStateWidthForWindow(targetWindow)
        let h = s.winStateHeightForWindow(targetWindow)
        let maximised = s.winStateMaximisedForWindow(targetWindow)
        // The whole desktop, all screens, without task bars: a window stored on a screen that
        // is gone falls back to the defaults.
        const fallBack = x <= 0 || x >= Screen.desktopAvailableWidth || y <= 0
                || y >= Screen.desktopAvailableHeight || w === 0 || h === 0
        if (fallBack) {
            w = defaultWidth
            h = defaultHeight
            maximised = defaultMaximised
        }
        if (fixedWidth)
            w = defaultWidth
        if (fixedHeight)
            h = window.height > 0 ? window.height : defaultHeight
        // Centred on its screen, or kept wholly on the screen it was stored on.
        const screen = fallBack ? (window.screen ? window.screen : screenAt(0, 0)) : screenAt(x, y)
        if (screen) {
            const area = screenArea(screen)
            const f = frameOf(window)
            if (!fixedWidth)
                w = Math.min(w, area.width - f[0] - f[2])
            if (!fixedHeight)
                h = Math.min(h, area.height - f[1] - f[3])
            if (fallBack) {
                x = area.x + Math.trunc((area.width - w) / 2)
                y = area.y + Math.trunc((area.height - h) / 2)
            }
            x = fitX(x, w, area, f)
            y = fitY(y, h, area, f)
        }
        try {
            place(x, y, w, h)
            curMaximised = maximised
            maximiseWhenShown = maximised
            placeWhenShown = fallBack && !maximised
            checkFrame = !maximised
        } catch (e) {
            console.log(e.lineNumber, e.columnNumber, e.fileName, e.message)
        }
    }

    // With nothing stored, beside keepClearOf (on the side with room for the window, else on the
    // one with more room, narrowed), at its height; centred as restored when neither side has
    // room. Called before the window is first shown.
    function placeBeforeShow() {
        if (!placeWhenShown)
            return
        placeWhenShown = false
        const other = keepClearOf
        if (!other || !other.visible || isMaximised())
            return
        const screen = screenAt(other.x, other.y)
        if (!screen)
            return
        const area = screenArea(screen)
        const f = frameOf(window), fo = frameOf(other)
        const outer = f[0] + f[2]
        const roomRight = area.x + area.width - (other.x + other.width + fo[2]) - outer
        const roomLeft = other.x - fo[0] - area.x - outer
        let w = window.width
        let right
        if (roomRight >= w)
            right = true
        else if (roomLeft >= w)
            right = false
        else if (Math.max(roomLeft, roomRight) >= narrowestBeside) {
            right = roomRight >= roomLeft
            w = Math.max(roomLeft, roomRight)
        } else {
            return
        }
        const h = Math.min(window.height, area.height - f[1] - f[3])
        const x = right ? other.x + other.width + fo[2] + f[0] : other.x - fo[0] - f[2] - w
        place(x, fitY(other.y, h, area, f), w, h)
    }

    // At the first show, once the window manager has framed the window: moved onto the screen
    // with its frame, unless someone moved it meanwhile.
    function fitFrameOnScreen() {
        checkFrame = false
        if (isMaximised() || window.x !== placedX || window.y !== placedY)
            return
        const screen = screenAt(window.x, window.y)
        if (!screen)
            return
        const area = screenArea(screen)
        const f = frameOf(window)
        const x = fitX(window.x, window.width, area, f)
        const y = fitY(window.y, window.height, area, f)
        if (x !== window.x || y !== window.y)
            place(x, y, window.width, window.height)
    }

    function isMaximised() {
        return window.visibility === Window.Maximized || window.visibility === Window.FullScreen
    }

    function follow(which) {
        // A maximised window's geometry is not its normal geometry; on some platforms it
        // changes after the window already reads maximised. Then the geometry current when it
        // read maximised was still the normal one.
        if (isMaximised()) {
            if (maximiseGeometryPending) {
                maximiseGeometryPending = false
                curX = heldX
                curY = heldY
                curWidth = heldWidth
                curHeight = heldHeight
            }
            return
        }
        switch (which) {
        case "x": prevX = curX; curX = window.x; break
        case "y": prevY = curY; curY = window.y; break
        case "width": prevWidth = curWidth; curWidth = window.width; break
        case "height":
            prevHeight = curHeight
            curHeight = window.height
            if (targetWindow === KT.ApplicationSettings.WinList_Main)
                applicationSettings.setWinStateHeightForWindow(targetWindow, window.height)
            break
        }
    }

    function followAll() {
        follow("x")
        follow("y")
        follow("width")
        follow("height")
    }

    function store() {
        const s = applicationSettings
        s.setWinStateXForWindow(targetWindow, curX)
        s.setWinStateYForWindow(targetWindow, curY)
        s.setWinStateWidthForWindow(targetWindow, curWidth)
        s.setWinStateHeightForWindow(targetWindow, curHeight)
        s.setWinStateMaximisedForWindow(targetWindow, curMaximised)
    }

    function visibilityChange(visibility) {
        if (settleTimer.running) {
            settleTimer.stop()
            followAll()
        }
        if (visibility !== Window.Hidden) {
            placeBeforeShow()
            if (checkFrame)
                frameTimer.start()
        }
        maximiseGeometryPending = false
        if (maximiseWhenShown && visibility !== Window.Hidden) {
            // First shown after a maximised restore: maximised now, which reports again.
            maximiseWhenShown = false
            if (visibility !== Window.Maximized && visibility !== Window.FullScreen) {
                window.visibility = Window.Maximized
                return
            }
        }
        if (visibility === Window.Maximized) {
            curMaximised = true
            heldX = curX
            heldY = curY
            heldWidth = curWidth
            heldHeight = curHeight
            maximiseGeometryPending = true
            // Undo the geometry change that maximising made where it was followed before the
            // window read maximised: the normal geometry survives.
            if (curX === window.x)
                curX = prevX
            if (curY === window.y)
                curY = prevY
            if (curWidth === window.width)
                curWidth = prevWidth
            if (curHeight === window.height)
                curHeight = prevHeight
        } else if (visibility === Window.Windowed) {
            curMaximised = false
        } else if (visibility === Window.Hidden) {
            store()
        }
    }

    function changed(which) {
        if (debounce)
            settleTimer.restart()
        else
            follow(which)
    }

    // The frame comes some moments after the window is mapped.
    property Timer frameTimer: Timer {
        interval: 100
        repeat: true
        property int ticks: 0
        onRunningChanged: if (running) ticks = 0
        onTriggered: {
            const f = root.frameOf(root.window)
            if (++ticks < 15 && f[1] === 0)
                return
            stop()
            root.fitFrameOnScreen()
        }
    }

    // Absorbs the stream of intermediate geometries of a maximise animation where there is one.
    property Timer settleTimer: Timer {
        interval: 500
        onTriggered: root.followAll()
    }

    property Connections windowConnections: Connections {
        target: root.window
        function onXChanged() { root.changed("x") }
        function onYChanged() { root.changed("y") }
        function onWidthChanged() { root.changed("width") }
        function onHeightChanged() { root.changed("height") }
        function onVisibilityChanged() { root.visibilityChange(root.window.visibility) }
    }

    Component.onCompleted: restore()
}
