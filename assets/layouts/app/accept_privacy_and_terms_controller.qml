import QtQuick
import Kit

CentrePopup {
    objectName: "accept_privacy_and_terms_controller"
    titleKey: "PRIVACY_TITLE"
    hero: "app_icon"
    heroSize: 132
    closable: false

    BodyText { textKey: "PRIVACY_MESSAGE" }
    LinkButton { objectName: "m_policy_link"; textKey: "PRIVACY_LINK" }
    PrimaryButton { objectName: "m_accept_button"; textKey: "PRIVACY_ACCEPT" }
}
