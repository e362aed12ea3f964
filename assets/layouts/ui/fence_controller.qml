import QtQuick
import Kit

Blocker {
    objectName: "fence_controller"

    Rectangle { anchors.fill: parent; color: "black"; opacity: 0.78 }
    Stack {
        anchors.centerIn: parent
        width: 340
        spacing: 16

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; size: 64 }
        Heading { objectName: "m_message" }
        BodyText { objectName: "m_error_message"; color: Theme.danger }
    }
}
