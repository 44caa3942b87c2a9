import QtQuick
import QtQuick.Window
import KT 1.0 as KT

// Keeps one window's position, size and maximised state across runs: restores them when
// complete (defaults when nothing usable is stored), follows moves and resizes, and stores them
// when the window is hidden. Position and size are the normal (not maximised) geometry. A window
// always opens wholly on the screen it opens on, the window manager's frame included, and a
// maximised one is maximised when it is first shown: the main object hides every window right
// after creating it, which would turn a maximise asked for earlier into a plain window. A window
// whose height its content fixes keeps that height where its screen has room for it; on a lower
// screen it is as high as the screen offers (roomHeight) and its content scrolls, and the height
// stored is its content's, never the cut one. Likewise a stored size (the user's) that a smaller
// screen cuts is stored again as it was, until the user resizes the cut window. A window that
// opens by itself during work (keepClearOf set) opens, when nothing usable is stored (nothing, or
// a size its screen cuts), where it covers none of those windows, or at least not the first,
// where the screen has room.
QtObject {
    id: root
    objectName: "windowStateSaver"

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
    // The height such a window's content takes (0: the window's height). It is what is stored:
    // the window itself may be lower, cut to its screen.
    property int contentHeight: 0

    // The window manager's frame as [left, top, right, bottom], as well as it is known: another
    // shown window's before this one is first framed, its own after. It is the frame of the
    // window windowed: a maximised window's frame may lack parts of it (a window manager may
    // draw no resize handle there), and is taken only while the normal one is not known.
    property var frame: [0, 0, 0, 0]
    property bool normalFrameKnown: false
    // The height the window's screen offers its content, below the frame's title bar.
    readonly property int roomHeight: window && window.screen
                                      ? screenArea(window.screen).height - frame[1] - frame[3]
                                      : 1000000

    // The windows to keep clear of when nothing usable is stored: one window or a list, the
    // first above all (the main window with the release, for the preview), the others where the
    // screen has room (live view).
    property var keepClearOf: null
    // Narrower or lower than this, a window beside another shows too little: it is centred
    // instead.
    readonly property int narrowestBeside: 292
    readonly property int lowestBeside: 219
    // Nothing usable was stored: placed clear of keepClearOf when first shown.
    property bool placeWhenShown: false
    // Not shown yet: a stored size its screen cuts is placed clear of keepClearOf as well.
    property bool firstShow: true
    // The size stored (or the default one), before any cut.
    property int wantedWidth
    property int wantedHeight
    // The size the saver last gave the window, cut to its screen or its room where smaller than
    // the wanted one. While the window keeps it, a stored size (the user's) is what is kept.
    property int givenWidth
    property int givenHeight
    property bool sizeStored: false
    // The place the saver gave the window, moved onto the screen once the window manager's frame
    // is known (at the first show), unless the window has been moved since.
    property int placedX
    property int placedY
    property bool checkFrame: false
    // The first show's fit to the screen is still to come: it may yet cut or move the window.
    // Whoever sizes or places a shown window itself waits for it first.
    readonly property bool firstShowFitPending: checkFrame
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

    // Takes the window's own frame f as its frame, where it is the normal one or none is known.
    function learnFrame(f) {
        if (isMaximised()) {
            if (!normalFrameKnown)
                frame = f
            return
        }
        frame = f
        normalFrameKnown = f[1] > 0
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

    // The size to keep for the window: its content's height where the screen cut it; the
    // stored size where the saver cut it and the user has not resized it since.
    function uncutWidth() {
        return sizeStored && window.width === givenWidth && givenWidth < wantedWidth
                ? wantedWidth : window.width
    }
    function uncutHeight() {
        if (fixedHeight)
            return contentHeight > 0 ? contentHeight : window.height
        return sizeStored && window.height === givenHeight && givenHeight < wantedHeight
                ? wantedHeight : window.height
    }
    // The height a window whose content sets its height has on its screen.
    function shownHeight() {
        return Math.min(fixedHeight && contentHeight > 0 ? contentHeight : window.height, roomHeight)
    }

    function place(x, y, w, h) {
        window.x = x
        window.y = y
        window.width = w
        if (!fixedHeight)
            window.height = h
        givenWidth = window.width
        givenHeight = window.height
        curX = prevX = window.x
        curY = prevY = window.y
        curWidth = prevWidth = uncutWidth()
        curHeight = prevHeight = uncutHeight()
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
        wantedWidth = w
        wantedHeight = h
        sizeStored = !fallBack
        // Centred on its screen, or kept wholly on the screen it was stored on.
        const screen = fallBack ? (window.screen ? window.screen : screenAt(0, 0)) : screenAt(x, y)
        frame = frameOf(window)
        if (fixedHeight)
            h = window.height > 0 || contentHeight > 0 ? shownHeight() : defaultHeight
        if (screen) {
            const area = screenArea(screen)
            const f = frame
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

    // The shown windows of keepClearOf, as boxes with their frames.
    function clearOfBoxes() {
        const list = Array.isArray(keepClearOf) ? keepClearOf : [keepClearOf]
        let boxes = []
        for (let i = 0; i < list.length; ++i) {
            const o = list[i]
            if (!o || !o.visible || o === window)
                continue
            const fo = frameOf(o)
            boxes.push({ left: o.x - fo[0], top: o.y - fo[1], right: o.x + o.width + fo[2],
                         bottom: o.y + o.height + fo[3] })
        }
        return boxes
    }

    // The largest part of area that meets none of the boxes and holds a window of at least
    // narrowestBeside x lowestBeside with frame f, as the framed window's room {left, top,
    // right, bottom}, or null. Of equal ones the first found: beside the first box's right edge,
    // then its left. The room is bounded by the edges of the area and of the boxes.
    function clearRoom(area, boxes, outerW, outerH, f) {
        const first = boxes[0]
        const lefts = [first.right, area.x], rights = [first.left, area.x + area.width]
        const tops = [area.y], bottoms = [area.y + area.height]
        for (let i = 0; i < boxes.length; ++i) {
            lefts.push(boxes[i].right)
            rights.push(boxes[i].left)
            tops.push(boxes[i].bottom)
            bottoms.push(boxes[i].top)
        }
        let best = null, bestArea = 0
        for (const l of lefts) for (const r of rights) for (const t of tops) for (const b of bottoms) {
            if (l < area.x || r > area.x + area.width || t < area.y || b > area.y + area.height
                    || r - l - f[0] - f[2] < narrowestBeside || b - t - f[1] - f[3] < lowestBeside)
                continue
            if (boxes.some(function (o) { return o.left < r && o.right > l && o.top < b && o.bottom > t }))
                continue
            const a = Math.min(outerW, r - l) * Math.min(outerH, b - t)
            if (a > bestArea) {
                best = { left: l, top: t, right: r, bottom: b }
                bestArea = a
            }
        }
        return best
    }

    // When nothing usable is stored: clear of the windows of keepClearOf (or, where the screen
    // has no room for that, of the first), beside the first where the room touches it, level
    // with its top as far as the room lets, as large as stored or asked for where the room
    // holds that; centred as restored where not even the first can be kept clear of. Called
    // before the window is first shown.
    function placeBeforeShow() {
        if (!firstShow)
            return
        firstShow = false
        const nothingStored = placeWhenShown
        placeWhenShown = false
        const boxes = clearOfBoxes()
        if (boxes.length === 0 || isMaximised() || curMaximised)
            return
        const screen = screenAt(boxes[0].left + 1, boxes[0].top + 1)
        if (!screen)
            return
        const area = screenArea(screen)
        const f = frameOf(window)
        frame = f
        const outerW = wantedWidth + f[0] + f[2], outerH = wantedHeight + f[1] + f[3]
        if (!nothingStored && outerW <= area.width && outerH <= area.height)
            return
        const room = clearRoom(area, boxes, outerW, outerH, f)
                     || (boxes.length > 1 ? clearRoom(area, [boxes[0]], outerW, outerH, f) : null)
        if (!room)
            return
        const w = Math.min(outerW, room.right - room.left)
        const h = Math.min(outerH, room.bottom - room.top)
        const first = boxes[0]
        const left = room.left === first.right ? room.left
                   : room.right === first.left ? room.right - w
                   : room.left + Math.trunc((room.right - room.left - w) / 2)
        const top = Math.max(room.top, Math.min(first.top, room.bottom - h))
        place(left + f[0], top + f[1], w - f[0] - f[2], h - f[1] - f[3])
    }

    // At the first show, once the window manager has framed the window: cut to the screen with
    // its frame (a window whose content sets its height follows its room) and moved onto it,
    // unless someone moved it meanwhile. The window manager itself may have moved it by its
    // frame, putting the frame where the window was asked to be.
    function fitFrameOnScreen() {
        checkFrame = false
        const f = frameOf(window)
        learnFrame(f)
        const dx = window.x - placedX, dy = window.y - placedY
        if (isMaximised() || dx < 0 || dx > f[0] || dy < 0 || dy > f[1])
            return
        const screen = screenAt(window.x, window.y)
        if (!screen)
            return
        const area = screenArea(screen)
        const w = fixedWidth ? window.width : Math.min(window.width, area.width - f[0] - f[2])
        const h = fixedHeight ? shownHeight() : Math.min(window.height, area.height - f[1] - f[3])
        const x = fitX(window.x, w, area, f)
        const y = fitY(window.y, h, area, f)
        if (x !== window.x || y !== window.y || w !== window.width || h !== window.height)
            place(x, y, w, h)
    }

    // Back from maximised: a window the user sizes, cut to its screen with its frame f and moved
    // onto it. The normal size it returns to may pass the screen: it was given before the frame
    // was known (a window restored maximised, whose room was then the whole screen), or for the
    // room a maximised frame leaves. The room follows the frame first, so that its limits let
    // the window be cut.
    function fitWindowedOnScreen(f) {
        learnFrame(f)
        const screen = screenAt(window.x, window.y)
        if (!screen)
            return
        const area = screenArea(screen)
        const w = Math.min(window.width, area.width - f[0] - f[2])
        const h = Math.min(window.height, area.height - f[1] - f[3])
        const x = fitX(window.x, w, area, f)
        const y = fitY(window.y, h, area, f)
        if (x !== window.x || y !== window.y || w !== window.width || h !== window.height)
            place(x, y, w, h)
    }

    // Gives a window whose content sets its height the height h, of fixed size: its limits first,
    // so that the window manager lets it grow. A window the user may resize, even for the steps
    // of a fold, gets a taller frame (a resize handle) that would pass the screen's bottom.
    function setFixedHeight(h) {
        if (h > window.maximumHeight) {
            window.maximumHeight = h
            window.minimumHeight = h
        } else {
            window.minimumHeight = h
            window.maximumHeight = h
        }
        window.height = h
    }

    // Moves the window up where it would pass its screen's bottom, frame included, at a height
    // of h (a window about to grow), no higher than the screen's top. The program moved it, not
    // the user: the place it was given moves along.
    function keepInView(h) {
        const screen = screenAt(window.x, window.y)
        if (!screen)
            return
        const area = screenArea(screen)
        const f = frameOf(window)
        const y = fitY(window.y, Math.min(h, area.height - f[1] - f[3]), area, f)
        if (y === window.y)
            return
        placedY += y - window.y
        window.y = y
    }

    // Moves the window left where it would pass its screen's right edge, frame included, at a
    // width of w (a window of fixed width about to take its scroll bar's strip), no further than
    // the screen's left edge. As keepInView, the place it was given moves along.
    function keepInViewAcross(w) {
        if (!window.visible || isMaximised())
            return
        const screen = screenAt(window.x, window.y)
        if (!screen)
            return
        const x = fitX(window.x, w, screenArea(screen), frameOf(window))
        if (x === window.x)
            return
        placedX += x - window.x
        window.x = x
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
        case "width": prevWidth = curWidth; curWidth = uncutWidth(); break
        case "height":
            prevHeight = curHeight
            curHeight = uncutHeight()
            if (targetWindow === KT.ApplicationSettings.WinList_Main)
                applicationSettings.setWinStateHeightForWindow(targetWindow, curHeight)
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
            if (!frameTimer.running)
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
            if (curMaximised && !fixedWidth)
                windowedTimer.restart()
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

    // The frame comes some moments after the window is mapped. Until then the room is reckoned
    // with another window's frame, or none (at the start none is shown): a window restored
    // maximised would keep a minimum height its framed screen has no room for. Where no frame
    // has come after 15 ticks, the first show is fitted as it is (a platform without frames);
    // a window manager that frames the window later still (on a loaded machine, or started
    // after the program) has it fitted again then, while it shows, for up to lastTick ticks.
    property Timer frameTimer: Timer {
        interval: 100
        repeat: true
        readonly property int lastTick: 600
        property int ticks: 0
        // Fitted before it was framed: fitted again once it is.
        property bool fitAgain: false
        onRunningChanged: if (running) { ticks = 0; fitAgain = false }
        onTriggered: {
            const f = root.frameOf(root.window)
            ++ticks
            if (f[1] === 0) {
                if (ticks === 15 && root.checkFrame) {
                    root.fitFrameOnScreen()
                    fitAgain = true
                }
                if (ticks >= lastTick || !root.window.visible)
                    stop()
                return
            }
            stop()
            if (root.checkFrame || fitAgain)
                root.fitFrameOnScreen()
            else if (root.window.visible)
                root.learnFrame(f)
        }
    }

    // Back from maximised, the window manager gives the window its normal place and size and its
    // normal frame, each in its own time after the window reads windowed. For lastTick ticks the
    // window is fitted to its screen with the frame it has, wherever it passes the screen.
    property Timer windowedTimer: Timer {
        interval: 100
        repeat: true
        readonly property int lastTick: 15
        property int ticks: 0
        onRunningChanged: if (running) ticks = 0
        onTriggered: {
            ++ticks
            if (!root.window.visible || root.isMaximised()) {
                stop()
                return
            }
            const f = root.frameOf(root.window)
            // Not framed yet, or on a platform without frames: fitted without one at the end.
            if (f[1] > 0 || ticks >= lastTick)
                root.fitWindowedOnScreen(f)
            if (ticks >= lastTick)
                stop()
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
        // A window of fixed width takes its scroll bar's strip where it is cut: its limits grow
        // before its width (KTScrollArea), and it moves left first where it would pass the screen.
        function onMaximumWidthChanged() {
            if (root.fixedWidth)
                root.keepInViewAcross(root.window.maximumWidth)
        }
    }

    onContentHeightChanged: if (window) changed("height")

    Component.onCompleted: restore()
}
