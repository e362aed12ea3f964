import QtQuick
import Kit

CentrePopup {
    objectName: "recent_login_required_controller"
    titleKey: "RECENT_LOGIN_TITLE"
    hero: "ui/key"
    heroSize: 84
    accent: Theme.gold
    closable: false

    BodyText { textKey: "RECENT_LOGIN_MESSAGE" }
    PrimaryButton { objectName: "m_ok_button"; textKey: "OK" }
}
