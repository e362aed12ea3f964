import QtQuick
import Kit

CentrePopup {
    objectName: "restart_app_required_controller"
    titleKey: "RESTART_REQUIRED_TITLE"
    hero: "ui/reset"
    heroSize: 84
    closable: false

    BodyText { textKey: "RESTART_REQUIRED_MESSAGE" }
    PrimaryButton { objectName: "m_ok_button"; textKey: "OK" }
}
