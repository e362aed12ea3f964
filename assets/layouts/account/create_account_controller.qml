import QtQuick
import Kit

CentrePopup {
    objectName: "create_account_controller"
    titleKey: "SIGN_UP_TITLE"
    hero: "icons/cloud_save"

    BodyText { textKey: "SIGN_UP_MESSAGE" }
    CredentialFields {}
    PrimaryButton { objectName: "m_sign_up_button"; textKey: "SIGN_UP" }
}
