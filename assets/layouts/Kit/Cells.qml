import QtQuick

// Kit items side by side in equal widths: all the active ones in one line, or `columns` to a line.
Grid {
    readonly property real cellWidth: Math.floor((width - spacing * (columns - 1)) / columns)

    width: parent?.cellWidth ?? parent?.width ?? 0
    columns: Math.max(1, visibleChildren.length)
    spacing: Theme.gap
    verticalItemAlignment: Grid.AlignVCenter
}
