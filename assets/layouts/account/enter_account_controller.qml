import QtQuick
import Kit

CentrePopup {
    objectName: "enter_account_controller"
    titleKey: "SIGN_IN_TITLE"
    hero: "icons/cloud_save"

    BodyText { textKey: "CLOUD_SAVE_DESCRIPTION" }
    CredentialFields {}
    PrimaryButton { objectName: "m_sign_in_button"; textKey: "SIGN_IN"; icon: "ui/sign_in" }
    Cells {
        LinkButton { objectName: "m_sign_up_button"; textKey: "SIGN_UP" }
        LinkButton { objectName: "m_forgot_password_button"; textKey: "FORGOT_PASSWORD" }
    }
}
