import QtQuick
import QtQuick.Templates as T
import "../common"

// The popup of a group's compensation or manual-output button: the list's slider set to the
// button's value, "Ok" and "Cancel" under it. "Ok" gives the button the slider's value and
// writes it to the flash adapter; "Cancel" and a click beside the frame leave everything.
Item {
    id: root

    signal onOKClicked(int btnId)
    signal onCancelClicked(int btnId)

    property var sliderObj: null
    property int btnId: -1
    property var source: null
    property int maximumPopupHeight: 570
    readonly property int borderWidth: 2
    readonly property int buttonHeight: 40
    readonly property alias frame: frame

    anchors.fill: parent
    visible: false
    z: 100

    function present(x, y, btnSource, components, id) {
        clearSlider()
        if (components === undefined || components === null || components.length === 0)
            return
        const row = components[0]
        const slider = row.component.createObject(content, row.properties)
        if (slider === null)
            return
        slider.curIndex = btnSource.value === undefined || btnSource.value < 0 ? slider.rootStep
                                                                               : btnSource.value
        sliderObj = slider
        source = btnSource
        btnId = id
        const contentHeight = slider.height + buttonHeight
        const visibleHeight = Math.min(contentHeight, maximumPopupHeight)
        frame.width = slider.width + 2 * borderWidth
        frame.height = visibleHeight + 2 * borderWidth
        frame.x = Math.max(0, Math.min(x, width - frame.width))
        frame.y = Math.max(0, Math.min(y, height - frame.height))
        flickable.contentY = 0
        visible = true
    }

    function clearSlider() {
        if (sliderObj !== null)
            sliderObj.destroy()
        sliderObj = null
    }

    function dismiss() {
        visible = false
        clearSlider()
        source = null
    }

    function ok() {
        const id = btnId
        if (sliderObj !== null && source !== null
                && sliderObj.windowType === sliderObj.slider_window_flashPopup) {
            const index = sliderObj.curIndex
            source.value = index
            source.optionText = sliderObj.valueText(index)
            if (sliderObj.target !== "" && flashAdapter[sliderObj.target] !== undefined)
                flashAdapter[sliderObj.target] = index
        }
        onOKClicked(id)
        dismiss()
    }

    function cancel() {
        const id = btnId
        onCancelClicked(id)
        dismiss()
    }

    // Escape, a press beside the frame and the window losing the focus close the popup.
    KTPopupBackdrop {
        objectName: "backdrop"
        popup: root
    }

    Rectangle {
        id: frame
        objectName: "sliderPopupFrame"
        color: "#07090d"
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
            height: parent.height - 2 * root.borderWidth
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            T.ScrollBar.vertical: KTScrollBar {
                visible: column.height > flickable.height
            }
            Column {
                id: column
                width: flickable.width
                Item {
                    id: content
                    width: parent.width
                    height: root.sliderObj !== null ? root.sliderObj.height : 0
                }
                Row {
                    KTRectangleButton {
                        objectName: "okButton"
                        width: column.width / 2
                        height: root.buttonHeight
                        buttonText: qsTr("Ok")
                        onClicked: root.ok()
                    }
                    KTRectangleButton {
                        objectName: "cancelButton"
                        width: column.width / 2
                        height: root.buttonHeight
                        buttonText: qsTr("Cancel")
                        onClicked: root.cancel()
                    }
                }
            }
        }
    }
}
