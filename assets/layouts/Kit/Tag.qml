import QtQuick

// A small coloured pill around a word or a figure: "x2", "Best value".
Item {
    property alias text: label.text
    property alias textKey: label.textKey
    property alias font: label.font
    property alias size: label.size
    property alias color: label.color
    property color tone: Theme.gold

    implicitWidth: Math.max(height, label.implicitWidth + 16)
    implicitHeight: label.size + 9

    Rectangle { anchors.fill: parent; radius: height / 2; color: parent.tone }
    Heading { id: label; anchors.centerIn: parent; size: Theme.smallestSize; color: Theme.ink }
}
