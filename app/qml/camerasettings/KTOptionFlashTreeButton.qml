import QtQuick
import "../capture"

// The dimming button of a flash group row: an option button of the flash adapter whose popup
// opens over the button wherever the row lies, and which shows the title as its tool tip when
// the current value cannot be shown.
KTOptionButton {
    id: root

    windowType: "flash"
    hooks: ({ click: root.openPopup, optionSelectSub: root.optionSelectFlash })

    function onSelectedPopupButton(object) {
        choose(object)
    }

    function optionSelectFlash(select, isClicked) {
        optionSelectSub(select, isClicked)
        if (optionText === "-")
            optionTextTooltip = "<html>" + popupTitle + "</HTML>"
    }

    function openPopup() {
        if (!optionOpen || popup === null || popup === undefined)
            return
        const list = rows()
        markRows(list)
        const place = gridPlace()
        popup.present(place.x, place.y, popupTitle, list, target, function (button) {
            root.onSelectedPopupButton(button)
        }, root)
    }
}
