import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import KT 1.0 as KT
import "../common"
import "../KTSubFunction.js" as Sub
import "KTMovieQualityLogic.js" as Logic

// The movie-quality window: one row per recording quality of the current camera (its own list,
// or the built-in one for cameras that cannot report it) with the columns the camera shows; a
// click on a row chooses it. Its "Refine" button opens the filter window, after which the list
// is built again. A frameless tool window sized to its content, filled each time it opens.
Window {
    id: root
    objectName: "movieQualityPopup"

    property var componentsProvider: ownProvider
    property var value
    property int virtualX: 0
    property int virtualY: 0
    property var onSelectedCallback: null
    property string popupTitle: ""
    property var objects: []
    property var shown: Logic.allShown()
    property bool displaySupport: false
    // Set by the filter window's closed and submit signals: only then does a reload show the
    // window again.
    property bool reloadRequested: false
    property int checkedIndex: -1
    property int animationElapsed: -1
    property int goalHeight: 0
    readonly property bool growing: growTimer.running
    readonly property int borderWidth: 2
    // The rows shown at once: eight, fewer where the screen it opens on is lower.
    property int shownRows: Logic.maxVisibleRows
    readonly property alias filterPopup: filterPopup
    readonly property alias filterButton: filterButton
    readonly property alias rowColumn: rowColumn
    readonly property alias listView: flickable

    title: popupTitle
    flags: Qt.Tool | Qt.FramelessWindowHint
    modality: Qt.NonModal
    color: "black"
    width: Logic.windowWidth(shown)
    height: Logic.windowHeight(objects.length, borderWidth, shownRows)

    KTMainMQComponentsProvider { id: ownProvider }

    Component.onCompleted: {
        if (deviceAdapter.recMovieFlgNumChanged !== undefined)
            deviceAdapter.recMovieFlgNumChanged.connect(movieQualityDetailSetting)
        readList()
    }
    Component.onDestruction: {
        if (deviceAdapter.recMovieFlgNumChanged !== undefined)
            deviceAdapter.recMovieFlgNumChanged.disconnect(movieQualityDetailSetting)
    }

    function displayRead() {
        return deviceAdapter.adp_KRV_func_api_Mov_Config_Get_Quality_Detail_Display() === KT.DeviceAdapter.Ternary_True
    }
    // The camera's own list, or the built-in one for a camera that cannot report it.
    function readList() {
        if (displayRead())
            deviceAdapter.adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List()
        else
            deviceAdapter.adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data()
    }

    // The main window masks itself while this window is up.
    function tellVisible(shown) {
        utilities.movieQualityWindowVisibleChanged(shown)
    }

    function present(x, y, vX, vY, title, targetValue, onSelected) {
        deviceAdapter.adp_KRV_func_api_Mov_Config_GetCapability()
        popupTitle = title === undefined ? "" : title
        value = targetValue
        onSelectedCallback = onSelected === undefined ? null : onSelected
        virtualX = vX === undefined ? 0 : vX
        virtualY = vY === undefined ? 0 : vY
        if (displayRead())
            deviceAdapter.adp_KRV_func_api_Mov_Filter_GetCapability()
        fill()
        showAt(x, y, vX, vY)
    }

    // Columns, then rows.
    function fill() {
        displayMovieQualityParam()
        loadObjects()
    }

    function displayMovieQualityParam() {
        const p = componentsProvider
        const columns = Logic.allShown()
        displaySupport = displayRead()
        if (displaySupport) {
            deviceAdapter.adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List()
            filterPopup.frameRateVisible = p.filterCount("movieFrameRate") > 0
            filterPopup.pixelsVisible = p.filterCount("moviePixel") > 0
            filterPopup.compressionVisible = p.filterCount("movieCompressMethod") > 0
            filterPopup.vfrVisible = p.filterCount("movieVFR") > 0
            filterPopup.hlgVisible = p.filterCount("movieHLG") > 0
            filterButton.visible = filterPopup.shownRows > 0
            for (let i = 0; i < Logic.columns.length; ++i) {
                const c = Logic.columns[i]
                columns[c.name] = deviceAdapter.movieDetailDisplay(c.display) === KT.DeviceAdapter.Ternary_True
            }
        } else {
            deviceAdapter.adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data()
            filterButton.visible = false
            columns.vfr = false
            columns.hlg = false
            columns.sq = false
        }
        shown = columns
    }

    function clearRows() {
        for (let i = 0; i < objects.length; ++i)
            objects[i].destroy()
        objects = []
    }

    function loadObjects() {
        clearRows()
        const p = componentsProvider
        const a = deviceAdapter
        const sqOnly = displaySupport && shown.sq
                       && (a.recordingMode === KT.Utilities.RM_SQMotion
                           || a.shotModeStatus === KT.Utilities.Shot_Mode_Status_Slow_Quick)
        const component = p.recMovieBuiltIn[0].component
        const n = p.qualityCount()
        const made = []
        checkedIndex = -1
        for (let i = 0; i < n; ++i) {
            const q = p.qualityTexts(i)
            if (!Logic.listed({ sq: q.sqValue, sd: q.sd, cfexpress: q.cfexpress }, sqOnly))
                continue
            const texts = []
            const all = { pixel: q.pixel, fps: q.fps, compression: q.compression, bitrate: q.bitrate,
                          vfr: displaySupport ? q.vfr : "", hlg: displaySupport ? q.hlg : "", sq: q.sq }
            for (let c = 0; c < Logic.columns.length; ++c) {
                if (shown[Logic.columns[c].name])
                    texts.push(all[Logic.columns[c].name])
            }
            const button = component.createObject(rowColumn, {
                objectName: "qualityRow" + made.length,
                value: q.id,
                checked: q.id === value,
                optionText: texts.join(","),
                optionImage: Sub.getRecModeImage(a.motionPictureFormat, q.pixelValue, q.bitrate,
                                                 q.compressionNumbers, q.fps),
                pixelText: all.pixel, fpsText: all.fps, compressMethodText: all.compression,
                bitrateText: all.bitrate, vfrText: all.vfr, hlgText: all.hlg, sqText: all.sq })
            if (button === null)
                continue
            button.showDetail(shown.pixel, shown.fps, shown.compression, shown.bitrate, shown.vfr,
                              shown.hlg, shown.sq)
            if (button.checked && checkedIndex < 0)
                checkedIndex = made.length
            button.clicked.connect(function () { root.choose(button) })
            made.push(button)
        }
        objects = made
    }

    function choose(button) {
        if (growing)
            return
        const selected = onSelectedCallback
        if (selected !== null)
            selected(button)
    }

    // Centred on (x, y) inside the available desktop of the screen at (vX, vY), or on the
    // screen, and no higher than that; then the growth.
    function showAt(x, y, vX, vY) {
        const centred = x === undefined || y === undefined || (x === 0 && y === 0 && !vX && !vY)
        const px = vX === undefined ? x : vX
        const py = vY === undefined ? y : vY
        const area = centred
                ? { x: 0, y: 0, width: Screen.desktopAvailableWidth, height: Screen.desktopAvailableHeight }
                : { x: utilities.availableDesktopX(px, py), y: utilities.availableDesktopY(px, py),
                    width: utilities.availableDesktopWidth(px, py),
                    height: utilities.availableDesktopHeight(px, py) }
        shownRows = Logic.rowsThatFit(area.height, borderWidth)
        const full = Logic.windowHeight(objects.length, borderWidth, shownRows)
        const pos = centred ? Logic.place(undefined, undefined, width, full, area)
                            : Logic.place(x, y, width, full, area)
        root.x = pos.x
        root.y = pos.y
        goalHeight = full
        body.height = Logic.headerHeight + Logic.namesHeight
        animationElapsed = -1
        body.enabled = false
        show()
        tellVisible(true)
        growTimer.interval = 10
        growTimer.restart()
    }

    function finishGrowth() {
        growTimer.stop()
        body.height = goalHeight - 2 * borderWidth
        flickable.contentY = Logic.scrollFor(checkedIndex, objects.length, flickable.height)
        body.enabled = true
    }

    // Rebuilt and shown again after the filter window, and only then.
    function movieQualityDetailSetting() {
        if (!reloadRequested)
            return
        reloadRequested = false
        fill()
        showAt(x + width / 2, y + goalHeight / 2, virtualX, virtualY)
    }

    function dismiss() {
        growTimer.stop()
        filterPopup.dismiss()
        const wasVisible = visible
        hide()
        clearRows()
        if (wasVisible)
            tellVisible(false)
    }

    onClosing: dismiss()

    // The filter window is cancelled too; its filter mode ends without a reload of this window.
    function cancel() {
        reloadRequested = false
        dismiss()
    }
    // Escape closes the window as a click outside it does.
    Shortcut {
        sequence: "Escape"
        enabled: root.visible
        onActivated: root.cancel()
    }

    Timer {
        id: growTimer
        repeat: true
        onTriggered: {
            if (root.animationElapsed < 0) {
                root.animationElapsed = 0
                interval = 20
                return
            }
            root.animationElapsed += 20
            if (root.animationElapsed >= 100) {
                root.finishGrowth()
                return
            }
            body.height = Logic.growStep(body.height, root.goalHeight - 2 * root.borderWidth,
                                         root.animationElapsed)
            flickable.contentY = Logic.scrollFor(root.checkedIndex, root.objects.length, flickable.height)
        }
    }

    Rectangle {
        id: body
        objectName: "qualityBody"
        x: root.borderWidth
        y: root.borderWidth
        width: root.width - 2 * root.borderWidth
        height: root.height - 2 * root.borderWidth
        color: "black"
        clip: true

        Rectangle {
            id: header
            objectName: "qualityHeader"
            width: parent.width
            height: Logic.headerHeight
            color: "#07090d"
            KTStylishText {
                objectName: "qualityTitle"
                type: KT.KTStyle.text_style_header
                x: 12
                width: parent.width - 24 - (filterButton.visible ? filterButton.width : 0)
                height: parent.height
                elide: Text.ElideRight
                // A text too long for its place first gets smaller, down to a readable floor.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                text: root.popupTitle !== "" ? root.popupTitle : qsTr("Video quality")
            }
            KTRectangleButton {
                id: filterButton
                objectName: "filterButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 100
                height: 34
                strokeWidth: 1
                strokeColor: "#c6c6c6"
                buttonText: qsTr("Refine")
                onClicked: root.openFilter()
            }
        }

        Row {
            id: names
            objectName: "columnNames"
            y: header.height
            x: 75 + 13
            height: Logic.namesHeight
            component Name_: KTStylishText {
                property bool shown: true
                // Its words, kept whole where it wraps.
                property string words
                text: KT.WholeWords.keepWordsWhole(words)
                visible: shown
                height: parent.height
                type: KT.KTStyle.text_style_buttonTitle
                // As the rows' texts: a second line, else smaller down to a readable floor,
                // clear of the next column.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPixelSize: 9
                rightPadding: 4
            }
            Name_ { width: 75; shown: root.shown.pixel; words: qsTr("Number of pixels") }
            Name_ { width: 65; shown: root.shown.fps; words: qsTr("fps") }
            Name_ { width: 120; shown: root.shown.compression; words: qsTr("Compression method") }
            Name_ { width: 60; shown: root.shown.bitrate; words: qsTr("Bitrate") }
            Name_ { width: 50; shown: root.shown.vfr; words: qsTr("VFR") }
            Name_ { width: 65; shown: root.shown.hlg; words: qsTr("HLG") }
            Name_ { width: 65; shown: root.shown.sq; words: qsTr("SQ") }
        }

        Flickable {
            id: flickable
            objectName: "qualityList"
            y: header.height + names.height
            width: parent.width
            height: Math.max(0, parent.height - y)
            contentHeight: rowColumn.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            T.ScrollBar.vertical: KTScrollBar {
                visible: rowColumn.height > flickable.height
            }
            Column {
                id: rowColumn
                objectName: "qualityRows"
            }
        }
    }

    Rectangle {
        objectName: "qualityBorder"
        anchors.fill: parent
        z: 10
        color: "transparent"
        border.width: root.borderWidth
        border.color: "#c6c6c6"
    }

    function openFilter() {
        filterPopup.present(x + width / 2, y + height / 2, virtualX, virtualY, qsTr("Filter condition"), value)
    }

    KTMainMovieQualityFilterPopup {
        id: filterPopup
        componentsProvider: root.componentsProvider
        transientParent: root
        onSubmit: {
            root.reloadRequested = true
            root.movieQualityDetailSetting()
        }
        onClosed: {
            root.reloadRequested = true
            root.movieQualityDetailSetting()
        }
    }
}
