import QtQuick
import Kit

CentrePopup {
    objectName: "wait_internet_connection"
    titleKey: "NO_CONNECTION_TITLE"
    hero: "ui/wifi_off"
    heroSize: 84
    accent: Theme.danger
    closable: false

    BodyText { textKey: "NO_CONNECTION_WAITING" }
    Spinner { anchors.horizontalCenter: parent.horizontalCenter; size: 40 }
}
