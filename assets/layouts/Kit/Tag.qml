import QtQuick

// A small coloured pill around a word or a figure: "x2", "Best value".
Item {
    property alias text: label.text
    property alias textKey: label.textKey
    property alias font: label.font
    property alias size: label.size
    property alias color: label.color
    property color tone: Theme.gold

    // Whole and even, so that the software renderer draws the pill's round ends and middle without a seam between.
    implicitWidth: Math.max(height, Math.ceil(label.implicitWidth) + 16)
    implicitHeight: 2 * Math.round((label.size + 9) / 2)

    Rectangle { anchors.fill: parent; radius: height / 2; color: parent.tone }
    Heading { id: label; anchors.centerIn: parent; size: Theme.smallestSize; color: Theme.ink }
}
