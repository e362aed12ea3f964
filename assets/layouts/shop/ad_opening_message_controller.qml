import QtQuick
import Kit

CentrePopup {
    objectName: "ad_opening_message_controller"
    titleKey: "AD_OPENING_TITLE"
    accent: Theme.gold
    closable: false
    windowWidth: 340

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 84
        tint: Theme.gold
    }
    BodyText { textKey: "AD_OPENING_MESSAGE"; color: Theme.muted }
}
