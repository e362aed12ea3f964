import QtQuick

// Buys something: green while the player can afford it. The dark face keeps every currency mark readable.
Pressable {
    id: root

    property alias text: price.text
    property alias textKey: price.textKey
    property alias labelName: price.labelName
    property alias font: price.font
    property alias size: price.size
    property alias icon: price.icon
    property alias iconTint: price.iconTint
    property alias caption: above.text
    property alias captionKey: above.textKey
    property alias captionName: above.objectName
    // A line under the price, for the name of its magnitude.
    property alias note: below.text
    property alias noteName: below.objectName
    // Number widgets that stand in for the price line.
    property alias amount: amountSlot.data
    property bool affordable: interactable
    readonly property color textColor: affordable ? Theme.text : Theme.muted

    width: parent?.cellWidth
    implicitWidth: 140
    implicitHeight: Math.max(58, lines.height + 14)

    ButtonFace { tone: Theme.affordableFace; rim: Theme.affordable; rimWidth: 2; lit: root.affordable }
    Stack {
        id: lines
        x: 6
        y: Math.round((parent.height - 3 - height) / 2)
        width: parent.width - 2 * x
        spacing: -1

        Label { id: above; height: text ? 15 : 0; size: Theme.smallestSize; bold: true; centered: true; color: root.textColor }
        IconLabel { id: price; height: text ? implicitHeight : 0; size: 17; color: root.textColor }
        Stack { id: amountSlot; spacing: 0 }
        Label { id: below; height: text ? 15 : 0; size: Theme.smallestSize; centered: true; color: root.textColor }
    }
}
