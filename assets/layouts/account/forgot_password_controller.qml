import QtQuick
import Kit

CentrePopup {
    objectName: "forgot_password_controller"
    titleKey: "FORGOT_PASSWORD"
    hero: "ui/key"
    heroSize: 84

    BodyText { textKey: "RESET_PASSWORD_MESSAGE" }
    CredentialFields { withPassword: false }
    PrimaryButton { objectName: "m_reset_password_button"; textKey: "RESET_PASSWORD" }
}
