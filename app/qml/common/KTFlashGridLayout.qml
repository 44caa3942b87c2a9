import QtQuick
import QtQuick.Layouts

// A grid of fixed cells for button grids; the column spacing is used between rows as well.
GridLayout {
    id: root
    property int colMulti: 107
    property int rowMulti: 77

    width: colMulti * columns + columnSpacing * (columns - 1)
    height: rowMulti * rows + columnSpacing * (rows - 1)

    function prefWidth(item) {
        const span = item.Layout.columnSpan
        return colMulti * span + columnSpacing * (span - 1)
    }
    function prefHeight(item) {
        const span = item.Layout.rowSpan
        return rowMulti * span + rowSpacing * (span - 1)
    }
}
