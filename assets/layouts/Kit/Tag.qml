import QtQuick

// A small coloured pill around a word or a figure: "x2", "Best value".
Item {
    property alias text: label.text
    property alias textKey: label.textKey
    property alias font: label.font
    property alias size: label.size
    property alias color: label.color
    property color tone: Theme.gold

    implicitWidth: Math.max(height, Math.ceil(label.implicitWidth) + 16)
    implicitHeight: label.size + 9

    Rectangle { id: pill; anchors.fill: parent; radius: height / 2; color: parent.tone }
    // The software renderer draws a round end apart from the middle, and on a scaled stage leaves a hairline between
    // them: a plain middle laid over the joins hides it.
    Rectangle { x: pill.radius - 1; width: parent.width - 2 * x; height: parent.height; color: parent.tone; visible: width > 0 }
    Heading { id: label; anchors.centerIn: parent; size: Theme.smallestSize; color: Theme.ink }
}
