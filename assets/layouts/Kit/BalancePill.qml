import QtQuick

// A GlobalValue in a sunken pill.
Rectangle {
    property alias source: value.source

    width: parent?.cellWidth
    implicitWidth: 110
    implicitHeight: 34
    radius: height / 2
    color: Theme.well
    border.color: Theme.line

    GlobalValue { id: value; x: 10; width: parent.width - 2 * x; height: parent.height; size: Theme.bodySize }
}
