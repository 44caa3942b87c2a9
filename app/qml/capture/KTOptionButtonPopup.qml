import QtQuick
import QtQuick.Templates as T
import "../common"

// The popup list of an option button: a backdrop that closes it, a title bar and a column of
// choice buttons made from the rows of a list. For now what the preferences window needs.
Item {
    id: root

    property string popup_target: ""
    property bool isClicking: false
    property int maximumPopupHeight: 380
    property var objects: []
    readonly property int borderWidth: 2
    readonly property int titleHeight: 36

    anchors.fill: parent
    visible: false
    z: 100

    // Shows the capable rows of `components` at (x, y) of the parent; a click on one calls
    // onSelected(button, true).
    function present(x, y, label, components, target, onSelected) {
        dismiss()
        popup_target = target
        const created = []
        for (let i = 0; i < components.length; ++i) {
            const row = components[i]
            if (!row.properties.capable)
                continue
            const button = row.component.createObject(column, row.properties)
            if (button === null)
                continue
            button.clicked.connect(function () {
                root.isClicking = true
                onSelected(button, true)
                root.isClicking = false
            })
            created.push(button)
        }
        objects = created
        let columnWidth = 0
        let columnHeight = 0
        for (let i = 0; i < created.length; ++i) {
            columnWidth = Math.max(columnWidth, created[i].width)
            columnHeight += created[i].height
        }
        title.text = label
        title.visible = label !== "" && created.length > 0
        const visibleHeight = Math.min(columnHeight, maximumPopupHeight)
        frame.width = columnWidth + 2 * borderWidth
        frame.height = visibleHeight + 2 * borderWidth + (title.visible ? titleHeight : 0)
        frame.x = Math.max(0, Math.min(x, width - frame.width))
        frame.y = Math.max(0, Math.min(y - borderWidth, height - frame.height))
        visible = true
    }

    function dismiss() {
        visible = false
        for (let i = 0; i < objects.length; ++i)
            objects[i].destroy()
        objects = []
    }

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        MouseArea {
            anchors.fill: parent
            onClicked: root.dismiss()
        }
    }

    Rectangle {
        id: frame
        objectName: "popupFrame"
        color: "black"
        border.width: root.borderWidth
        border.color: "#c6c6c6"

        Rectangle {
            id: titleBar
            x: root.borderWidth
            y: root.borderWidth
            width: parent.width - 2 * root.borderWidth
            height: title.visible ? root.titleHeight : 0
            color: "#07090d"
            KTStylishText {
                id: title
                type: text_style_buttonTitle
                anchors.fill: parent
                anchors.leftMargin: 8
            }
        }

        Flickable {
            x: root.borderWidth
            y: titleBar.y + titleBar.height
            width: parent.width - 2 * root.borderWidth
            height: parent.height - y - root.borderWidth
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            T.ScrollBar.vertical: KTScrollBar {}
            Column {
                id: column
            }
        }
    }
}
