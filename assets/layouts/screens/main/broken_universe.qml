import QtQuick
import Kit

// Stands in for the game when the universe's tables cannot be read.
Rectangle {
    objectName: "broken_universe"
    anchors.fill: parent
    color: Theme.ground

    Stack {
        anchors.centerIn: parent
        width: 380

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; size: 72; sprite: "ui/warning"; tint: Theme.danger }
        BodyText { textKey: "MAIN_BROKEN_UNIVERSE" }
        Caption { objectName: "m_message" }
    }
}
