import QtQuick
import Kit

Item {
    readonly property real neededHeight: 0

    width: parent?.cellWidth
    height: 1
}
