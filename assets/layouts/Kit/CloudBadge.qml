import QtQuick

// A badge on each button that leads to the account screen, shown while the player has cloud saving to switch on.
Item {
    property string component: "enable_cloud_save_notification_controller"

    objectName: "enable_cloud_save_notification_controller"
    anchors.fill: parent

    Badge { objectName: "m_notification"; visible: false }
}
