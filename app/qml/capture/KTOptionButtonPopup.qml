import QtQuick
import QtQuick.Templates as T
import KT 1.0 as KT
import "../common"
import "KTOptionLogic.js" as Logic

// The popup list of the option buttons: a backdrop that closes it, a bordered frame with a
// title bar and a scrolling column of choice buttons, which opens with a short growth and keeps
// the checked choice in view. The drive-mode and self-timer popups are this frame too.
Item {
    id: root

    property string popup_target: ""
    property bool isClicking: false
    property int overHeight: 0
    property int maximumPopupHeight: recordingModeShown ? 457 : 380 - overHeight
    property bool recordingModeShown: false
    property var objects: []
    // The nested creative-video button, kept by dismissRecordingMode.
    property var keptButton: null
    property real backdropOpacity: 0.5
    property bool disableWhileGrowing: true
    // An item appended under the list (the custom-delay button of the self-timer popup).
    property Item extraItem: null
    // Animation state: the first tick initialises, then each grows 20 % of the distance.
    // What a derived popup does instead (present, dismiss): calls inside this document reach
    // this document's functions, so a derived one hooks in here.
    property var hooks: ({})
    property int animationElapsed: -1
    // True while the frame grows; it takes clicks once grown.
    readonly property bool growing: growTimer.running
    property real goalY: 0
    property real goalHeight: 0
    property real selectedY: -1
    // The list asked for by the last present: where and how large its column is.
    property var request: null
    readonly property int borderWidth: 2
    readonly property int titleHeight: 36
    readonly property alias column: column
    readonly property alias frame: frame
    readonly property alias flickable: flickable

    anchors.fill: parent
    visible: false
    z: 100

    function trValue(key) {
        return qsTranslate("KTOptionButton", key)
    }

    function clearColumn() {
        for (let i = 0; i < objects.length; ++i) {
            if (objects[i] !== keptButton)
                objects[i].destroy()
        }
        objects = []
    }

    // Rows that stay out of the image-quality popup: the other family of a HEIF camera.
    function heifExcluded(target, value) {
        if (target !== "imgInfoQuality" || !deviceAdapter.imgInfoHeifModeAvailable())
            return false
        const jpeg = [KT.Utilities.ImgInfoQ_Fine, KT.Utilities.ImgInfoQ_Std,
                      KT.Utilities.ImgInfoQ_Raw_Fine, KT.Utilities.ImgInfoQ_Raw_Std]
        const heif = [KT.Utilities.ImgInfoQ_Heif_Fine, KT.Utilities.ImgInfoQ_Heif_Std,
                      KT.Utilities.ImgInfoQ_Raw_Heif_Fine, KT.Utilities.ImgInfoQ_Raw_Heif_Std]
        const jpegMode = deviceAdapter.imgInfoJpegHeifMode === KT.Utilities.ImgInfoJHM_JPEG
        return jpegMode ? heif.indexOf(value) >= 0 : jpeg.indexOf(value) >= 0
    }

    // The store-location rows of the preferences window are checked against the camera chosen.
    function storeLocationChecked(owner, value) {
        const serial = owner.currentSerialNo
        const allChecked = deviceAdapter.btnAllCameraStatus === KT.Utilities.BtnAllCameraStatus_Checked
        const fromList = applicationSettings.getStoreLocationTypeFromList(serial)
        if (serial !== KT.ApplicationSettings.CameraID_ALL
                && serial !== KT.ApplicationSettings.CameraID_SELECTED) {
            const camera = allChecked ? value === KT.ApplicationSettings.CameraID_ALL
                                      : value === deviceAdapter.camera_list_get_selected_camera_uuid()
            return camera || value === fromList
        }
        if (value === owner.allCameraStoLoc)
            return true
        if (allChecked && value === KT.ApplicationSettings.CameraID_ALL)
            return true
        return value === fromList || value === deviceAdapter.camera_list_get_selected_camera_uuid()
    }

    // Shows the capable rows of `components` at (x, y); a click on one calls
    // onSelected(button, true). (presentRows and dismissFrame are the frame's own parts, which
    // the drive-mode and self-timer popups build their present and dismiss on.)
    function present(x, y, label, components, target, onSelected, owner) {
        if (hooks.present)
            hooks.present(x, y, label, components, target, onSelected, owner)
        else
            presentRows(x, y, label, components, target, onSelected, owner)
    }
    function presentRows(x, y, label, components, target, onSelected, owner) {
        clearColumn()
        popup_target = target
        if (target === "recordingMode")
            recordingModeShown = true
        const created = []
        let sel = -1
        let offset = 0
        for (let i = 0; i < components.length; ++i) {
            const row = components[i]
            if (!row.properties.capable || heifExcluded(target, row.properties.value))
                continue
            let button = null
            if (keptButton !== null && row.component === keptButton.rowComponent) {
                button = keptButton
                button.parent = column
                button.visible = true
            } else {
                button = row.component.createObject(column, row.properties)
                if (button === null)
                    continue
                if (target === "recordingMode" && button.target === "creativeVideoAE") {
                    button.rowComponent = row.component
                    keptButton = button
                }
            }
            if (target === "focusSelect")
                button.width = 127
            if (target === "storeLocationType" && owner !== undefined && owner !== null)
                button.checked = storeLocationChecked(owner, row.properties.value)
            button.checked = button.checked || row.properties.checked === true
            if (button.checked && sel < 0)
                sel = offset
            offset += button.height
            if (button !== keptButton || !button.popupClickConnected) {
                button.clicked.connect(function () {
                    root.isClicking = true
                    onSelected(button, true)
                    root.isClicking = false
                })
                if (button === keptButton)
                    button.popupClickConnected = true
            }
            created.push(button)
        }
        objects = created
        show(x, y, label, sel)
    }

    // A list of plain values, one 107 x 36 button each; a click calls onSelected(button).
    function presentReal(x, y, label, values, target, value, onSelected) {
        clearColumn()
        popup_target = target
        const created = []
        let sel = -1
        const type = target === "pscISO" || target === "pscGain" ? "optionWithStyledTextPs"
                                                                  : "optionWithStyledText"
        for (let i = 0; i < values.length; ++i) {
            const button = realButton.createObject(column, {
                type: type, value: values[i], optionText: Logic.valueText(target, values[i], trValue),
                checked: values[i] === value })
            if (button === null) {
                console.log("Err createComponent KTRectangleButton: " + realButton.errorString())
                continue
            }
            if (button.checked)
                sel = i * button.height
            button.clicked.connect(function () {
                root.isClicking = true
                onSelected(button)
                root.isClicking = false
            })
            created.push(button)
        }
        objects = created
        show(x, y, label, sel)
    }

    function show(x, y, label, sel) {
        if (extraItem !== null) {
            extraItem.parent = column
            extraItem.visible = true
        }
        // (Measured from the items made, not from `visible`, which is false while hidden.)
        const items = extraItem !== null ? objects.concat([extraItem]) : objects
        let columnWidth = 0
        let columnHeight = 0
        for (let i = 0; i < items.length; ++i) {
            columnWidth = Math.max(columnWidth, items[i].width)
            columnHeight += items[i].height
        }
        title.text = KT.WholeWords.keepWordsWhole(label)
        titleBar.shown = label !== "" && objects.length > 0
        request = { x: x, y: y, width: columnWidth, height: columnHeight }
        place()
        selectedY = sel
        // Start at the vertical centre with the border and title only.
        const startHeight = 2 * borderWidth + (titleBar.shown ? titleHeight : 0)
        frame.height = startHeight
        frame.y = goalY + (goalHeight - startHeight) / 2
        animationElapsed = -1
        if (disableWhileGrowing)
            frame.enabled = false
        visible = true
        growTimer.interval = 10
        growTimer.restart()
    }

    // Places the frame of the list asked for in the parent's present size. The maximum height is
    // read without an over height: the placement decides that anew, and the frame's height
    // follows from it (a list higher than its window is shortened to it).
    function place() {
        overHeight = 0
        const r = request
        const p = Logic.placePopup(r.x, r.y, r.width, r.height, maximumPopupHeight, width, height,
                                   titleBar.shown ? titleHeight : 0, borderWidth)
        overHeight = p.overHeight
        frame.x = p.x
        frame.width = p.width
        goalY = p.y
        goalHeight = p.height
    }
    // The window changed size under an open list.
    function placeAgain() {
        if (!visible || request === null)
            return
        place()
        if (!growing) {
            frame.y = goalY
            frame.height = goalHeight
            keepSelectedInView()
        }
    }
    onWidthChanged: placeAgain()
    onHeightChanged: placeAgain()

    function finishGrowth() {
        growTimer.stop()
        frame.y = goalY
        frame.height = goalHeight
        keepSelectedInView()
        for (let i = 0; i < objects.length; ++i) {
            if (objects[i].optionText !== undefined && objects[i].optionText !== "")
                objects[i].toolTipText = objects[i].optionText
        }
        frame.enabled = true
    }

    function keepSelectedInView() {
        const vis = flickable.height
        const col = column.height
        const sel = selectedY >= 0 ? selectedY : 0
        const pos = Logic.scrollPosition(sel, maximumPopupHeight, col, vis)
        flickable.contentY = Math.max(0, Math.min(pos, Math.max(0, col - vis)))
    }

    function dismiss() {
        if (hooks.dismiss)
            hooks.dismiss()
        else
            dismissFrame()
    }
    function dismissFrame() {
        growTimer.stop()
        visible = false
        overHeight = 0
        if (extraItem !== null) {
            extraItem.visible = false
            extraItem.parent = root
        }
        if (keptButton !== null) {
            keptButton.destroy()
            keptButton = null
        }
        clearColumn()
    }

    // As dismiss, but the nested creative-video button lives on.
    function dismissRecordingMode() {
        growTimer.stop()
        visible = false
        overHeight = 0
        if (keptButton !== null) {
            keptButton.visible = false
            keptButton.parent = root
        }
        clearColumn()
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
            frame.y = Logic.growStep(frame.y, root.goalY, root.animationElapsed)
            root.keepSelectedInView()
        }
    }

    Component {
        id: realButton
        KTRectangleButton {
            width: 107
            height: 36
        }
    }

    // Escape, a press beside the frame and the window losing the focus close the list.
    KTPopupBackdrop {
        objectName: "backdrop"
        popup: root
        opacity: root.backdropOpacity
    }

    Rectangle {
        id: frame
        objectName: "popupFrame"
        color: "black"
        border.width: root.borderWidth
        border.color: "#c6c6c6"
        clip: true
        // Clicks and hover inside the frame do not reach the backdrop.
        MouseArea { anchors.fill: parent; hoverEnabled: true }

        Rectangle {
            id: titleBar
            property bool shown: false
            objectName: "titleBar"
            x: root.borderWidth
            y: root.borderWidth
            width: parent.width - 2 * root.borderWidth
            height: shown ? root.titleHeight : 0
            visible: shown
            color: "#07090d"
            KTStylishText {
                id: title
                objectName: "popupTitle"
                type: KT.KTStyle.text_style_buttonTitle
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 4
                // A long title takes more lines before it gets smaller; a word is never split
                // (a long one makes the title smaller instead).
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
            }
        }

        Flickable {
            id: flickable
            objectName: "popupFlickable"
            x: root.borderWidth
            y: titleBar.y + titleBar.height
            width: parent.width - 2 * root.borderWidth
            height: Math.max(0, parent.height - y - root.borderWidth)
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            T.ScrollBar.vertical: KTScrollBar {
                visible: column.height > flickable.height
            }
            Column {
                id: column
                objectName: "popupColumn"
            }
        }
    }
}
