import QtQuick
import Kit

// The page of one kind of energy: the balance, the items that stay in place under it, and the list of offers.
Item {
    id: root

    default property alias pinned: top.data
    property string currency
    // Whether the offers are villains.
    property bool hiring
    property alias hintKey: hint.textKey
    property alias soldOutKey: soldOut.textKey
    readonly property color tone: currency === "energy" ? Theme.energy : Theme.darkEnergy

    anchors.fill: parent
    visible: false

    Stack {
        id: top
        spacing: 8

        Card {
            sunken: true
            padding: 8
            spacing: 2

            LiveAmount { source: root.currency; size: 22; color: Qt.lighter(root.tone, 1.35) }
            Caption { id: hint }
        }
    }
    ScrollList { objectName: "m_list"; y: top.height + 8; width: parent.width; height: parent.height - y }
    Stack {
        objectName: "m_sold_out"
        y: Math.round((parent.height + top.height - height) * 0.45)
        visible: false
        spacing: 18

        Hero { sprite: root.hiring ? "icons/tab_villains" : "icons/tab_upgrades"; size: 120; glow: root.tone }
        BodyText { id: soldOut; size: Theme.headingSize; leftPadding: 30; rightPadding: 30 }
    }
}
