import QtQuick
import Kit

CentrePopup {
    objectName: "rate_app_controller"
    titleKey: "RATE_APP_TITLE"
    hero: "app_icon"

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Repeater {
            model: 5

            Sprite { sprite: "ui/star"; tint: Theme.gold; size: 40 }
        }
    }
    BodyText { textKey: "RATE_APP_MESSAGE" }
    PrimaryButton { objectName: "m_rate_button"; textKey: "RATE_APP_BUTTON" }
}
