import QtQuick
import Kit

CentrePopup {
    objectName: "ad_opening_message_controller"
    titleKey: "AD_OPENING_TITLE"
    closable: false
    windowWidth: 340

    Spinner { anchors.horizontalCenter: parent.horizontalCenter; size: 84 }
    BodyText { textKey: "AD_OPENING_MESSAGE"; color: Theme.muted }
}
