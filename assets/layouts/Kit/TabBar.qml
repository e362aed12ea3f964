import QtQuick

// A group of tab buttons, of which one is selected.
Rectangle {
    default property alias tabs: cells.data

    width: parent?.cellWidth
    implicitHeight: Theme.touchSize + 6
    radius: Theme.radius
    color: Theme.well

    Cells { id: cells; x: 3; y: 3; width: parent.width - 2 * x; spacing: 2 }
}
