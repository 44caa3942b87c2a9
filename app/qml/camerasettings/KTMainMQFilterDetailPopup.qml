import QtQuick
import QtQuick.Templates as T
import "../common"
import "KTMovieQualityLogic.js" as Logic

// The value list of one filter item, over the filter window: one row per entry of the camera's
// filter list for the item, the current one checked; a click chooses, a click on the dimmed
// layer closes it. It opens below and to the right of its button and grows for 100 ms.
Item {
    id: root

    property string popup_target: ""
    property var componentsProvider: null
    property int filterPopupHeight: 253
    property var objects: []
    property var onSelectedCallback: null
    property int animationElapsed: -1
    property real goalHeight: 0
    property int selectedIndex: -1
    readonly property int borderWidth: 2
    readonly property alias column: column
    readonly property alias frame: frame

    anchors.fill: parent
    visible: false
    z: 100

    function clearRows() {
        for (let i = 0; i < objects.length; ++i)
            objects[i].destroy()
        objects = []
    }

    function present(x, y, label, components, target, targetValue, onSelected) {
        clearRows()
        popup_target = target
        onSelectedCallback = onSelected
        const component = components.length > 0 ? components[0].component : null
        const n = componentsProvider !== null ? componentsProvider.filterCount(target) : 0
        const made = []
        selectedIndex = -1
        for (let i = 0; component !== null && i < n; ++i) {
            const value = componentsProvider.filterValue(target, i)
            const button = component.createObject(column, {
                value: value, optionText: componentsProvider.filterText(target, i),
                checked: value === targetValue })
            if (button === null)
                continue
            if (button.checked && selectedIndex < 0)
                selectedIndex = made.length
            button.clicked.connect(function () {
                if (root.onSelectedCallback !== null)
                    root.onSelectedCallback(button)
            })
            made.push(button)
        }
        objects = made
        let w = 0
        let h = 0
        for (let i = 0; i < made.length; ++i) {
            w = Math.max(w, made[i].width)
            h += made[i].height
        }
        goalHeight = Math.min(h + 2 * borderWidth, filterPopupHeight, height)
        // Where the rows scroll, their bar stands in a strip of its own beside them.
        frame.width = w + 2 * borderWidth + (h + 2 * borderWidth > goalHeight ? scrollBar.width : 0)
        frame.x = Math.max(0, Math.min(x, width - frame.width))
        frame.y = Math.max(0, Math.min(y, height - goalHeight))
        frame.height = 2 * borderWidth
        frame.enabled = false
        animationElapsed = -1
        visible = true
        growTimer.interval = 10
        growTimer.restart()
    }

    function finishGrowth() {
        growTimer.stop()
        frame.height = goalHeight
        if (selectedIndex >= 0 && objects.length > 0) {
            const rh = objects[0].height
            flickable.contentY = Math.max(0, Math.min(selectedIndex * rh + rh / 2 - flickable.height / 2,
                                                      column.height - flickable.height))
        }
        frame.enabled = true
    }

    function dismiss() {
        growTimer.stop()
        visible = false
        clearRows()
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
            frame.height = Logic.growStep(frame.height, root.goalHeight, root.animationElapsed)
        }
    }

    // Escape, a press beside the frame and the window losing the focus close the popup.
    KTPopupBackdrop {
        objectName: "detailBackdrop"
        popup: root
    }

    Rectangle {
        id: frame
        objectName: "detailFrame"
        color: "black"
        border.width: root.borderWidth
        border.color: "#c6c6c6"
        clip: true
        // Clicks and hover inside the frame do not reach the backdrop.
        MouseArea { anchors.fill: parent; hoverEnabled: true }
        Flickable {
            id: flickable
            x: root.borderWidth
            y: root.borderWidth
            width: parent.width - 2 * root.borderWidth
            height: Math.max(0, parent.height - 2 * root.borderWidth)
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            T.ScrollBar.vertical: KTScrollBar {
                id: scrollBar
                visible: column.height > flickable.height
            }
            Column {
                id: column
                objectName: "detailColumn"
            }
        }
    }
}
