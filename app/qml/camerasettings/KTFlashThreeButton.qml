import QtQuick
import "../common"
import KT 1.0 as KT

// One flash group of the wireless panel: its name over three buttons, the dimming (an option
// button of the flash adapter), the compensation and the manual output (each opening a slider
// popup, which it names by `button_id`).
Item {
    id: root

    property alias btn1: button1
    property alias btn2: button2
    property alias btn3: button3
    property alias label3BText: label.text

    signal btn1Clicked()
    signal btn2Clicked()
    signal btn3Clicked()
    // Nothing takes a long press of these buttons, so they do not listen for one (a slow press
    // clicks); the signals stay for an owner that makes a button `holdable`.
    signal btn1PressAndHold(var event, var source)
    signal btn2PressAndHold(var event, var source)
    signal btn3PressAndHold(var event, var source)

    readonly property int labelHeight: 22
    // Three buttons of 107 and two dividers; a narrower row narrows the buttons.
    readonly property real buttonWidth: (width - 2) / 3
    readonly property int buttonHeight: 55

    width: 3 * 107 + 2
    height: labelHeight + buttonHeight

    KTStylishText {
        id: label
        objectName: "label3BText"
        type: KT.KTStyle.text_style_threeButton
        x: 6
        width: root.width - 6
        height: root.labelHeight
        color: "#808080"
    }

    Row {
        y: root.labelHeight
        KTOptionFlashTreeButton {
            id: button1
            objectName: "btn1"
            width: root.buttonWidth
            height: root.buttonHeight
            type: "optionWithStyledText"
            onClicked: root.btn1Clicked()
            onPressAndHold: (event, source) => root.btn1PressAndHold(event, source)
        }
        Item {
            width: 1
            height: root.buttonHeight
            Rectangle {
                y: root.buttonHeight / 6
                width: 1
                height: root.buttonHeight * 2 / 3
                color: "#505050"
            }
        }
        KTRectangleButton {
            id: button2
            property int button_id: -1
            objectName: "btn2"
            width: root.buttonWidth
            height: root.buttonHeight
            type: "optionWithStyledText"
            onClicked: root.btn2Clicked()
            onPressAndHold: (event, source) => root.btn2PressAndHold(event, source)
        }
        Item {
            width: 1
            height: root.buttonHeight
            Rectangle {
                y: root.buttonHeight / 6
                width: 1
                height: root.buttonHeight * 2 / 3
                color: "#505050"
            }
        }
        KTRectangleButton {
            id: button3
            property int button_id: -1
            objectName: "btn3"
            width: root.buttonWidth
            height: root.buttonHeight
            type: "optionWithStyledText"
            onClicked: root.btn3Clicked()
            onPressAndHold: (event, source) => root.btn3PressAndHold(event, source)
        }
    }
}
