import QtQuick
import QtQuick.Window
import "../common"
import "KTOptionLogic.js" as Logic

// The creative-control popup: a modal frameless window with the filters in a grid of five
// columns showing their larger pictures, the chosen filter's name above and OK / Cancel below.
Window {
    id: root

    property int columnNum: 5
    property int maximumPopupHeight: 200
    property string popup_target: ""
    property var objects: []
    property var onSelectedCallback: null
    readonly property int headerHeight: 36
    readonly property int footerHeight: 36

    // Frameless: the title only names the window for the window system.
    title: "KARVO Zareru"
    flags: Qt.FramelessWindowHint | Qt.Dialog
    modality: Qt.ApplicationModal
    color: "#07090d"
    visible: false
    width: grid.width + 10
    height: Math.min(maximumPopupHeight, grid.height) + headerHeight + footerHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    function present(pos_x, pos_y, title, components, target, onSelected) {
        dismiss()
        popup_target = target
        onSelectedCallback = onSelected
        header.text = ""
        const created = []
        for (let i = 0; i < components.length; ++i) {
            const row = components[i]
            if (!row.properties.capable)
                continue
            const button = row.component.createObject(grid, row.properties)
            if (button === null)
                continue
            // The grid shows the larger picture; OK swaps the icon back.
            const icon = button.source
            button.source = row.properties.optionSource
            button.optionSource = icon
            button.toolTipText = button.optionText
            if (button.checked)
                header.text = button.optionText
            button.clicked.connect(function () {
                header.text = button.optionText
                for (let j = 0; j < root.objects.length; ++j)
                    root.objects[j].checked = false
                button.checked = true
            })
            created.push(button)
        }
        objects = created
        let w = 0
        let h = 0
        for (let i = 0; i < created.length; ++i) {
            w = Math.max(w, created[i].width)
            h = Math.max(h, created[i].height)
        }
        const shape = Logic.gridShape(created.length, columnNum)
        grid.width = w * columnNum
        grid.height = h * shape.rows
        x = (Screen.width - width) / 2
        y = (Screen.height - height) / 2
        visible = true
    }

    function accept() {
        for (let i = 0; i < objects.length; ++i) {
            const button = objects[i]
            if (button.optionText !== header.text)
                continue
            const picture = button.source
            button.source = button.optionSource
            button.optionSource = picture
            if (onSelectedCallback !== null)
                onSelectedCallback(button)
            return
        }
    }

    function dismiss() {
        visible = false
        for (let i = 0; i < objects.length; ++i)
            objects[i].destroy()
        objects = []
    }

    function cancel() {}
    // Escape closes the window without a choice, as Cancel does.
    Shortcut {
        sequence: "Escape"
        enabled: root.visible
        onActivated: root.dismiss()
    }

    Rectangle {
        anchors.fill: parent
        color: "#07090d"
        border.width: 2
        border.color: "#c6c6c6"
    }

    Text {
        id: header
        objectName: "ccHeader"
        width: root.width
        height: root.headerHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font.family: utilities.getFontFamily()
        font.pixelSize: 14
    }

    Flickable {
        x: 5
        y: root.headerHeight
        width: grid.width
        height: Math.min(root.maximumPopupHeight, grid.height)
        contentHeight: grid.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Grid {
            id: grid
            objectName: "ccGrid"
            columns: root.columnNum
        }
    }

    KTRectangleButton {
        objectName: "ccOk"
        x: 2
        y: root.height - root.footerHeight
        width: root.width / 2 - 3
        height: root.footerHeight - 2
        buttonText: qsTr("OK")
        onClicked: root.accept()
    }
    KTRectangleButton {
        objectName: "ccCancel"
        x: root.width / 2 + 1
        y: root.height - root.footerHeight
        width: root.width / 2 - 3
        height: root.footerHeight - 2
        buttonText: qsTr("Cancel")
        onClicked: root.dismiss()
    }
}
