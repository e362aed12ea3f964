import QtQuick
import Kit

Row {
    readonly property real cellWidth: Math.floor((width + spacing) / Math.max(1, children.length) - spacing)
    readonly property real tileHeight: Math.max(0, ...Array.from(children, tile => tile.neededHeight))
    readonly property real titleHeight: Math.max(0, ...Array.from(children, tile => tile.neededTitleHeight ?? 0))

    objectName: "new_shop_group"
    width: parent?.cellWidth ?? 0
    spacing: 8
    topPadding: 4
}
