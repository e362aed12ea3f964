import QtQuick

// A column whose kit items take its whole width. Inactive items leave no gap.
Column {
    readonly property real cellWidth: width - leftPadding - rightPadding

    width: parent?.cellWidth ?? parent?.width ?? 0
    spacing: Theme.gap
}
