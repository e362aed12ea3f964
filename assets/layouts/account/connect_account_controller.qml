import QtQuick
import Kit

CentrePopup {
    objectName: "connect_account_controller"
    titleKey: "CLOUD_SAVE_TITLE"
    hero: "icons/cloud_save"

    Card {
        sunken: true
        padding: 16

        StatusLight { objectName: "m_not_connected_light_holder"; textKey: "ACCOUNT_NOT_CONNECTED"; tone: Theme.gold }
        StatusLight { objectName: "m_connected_light_holder"; textKey: "ACCOUNT_CONNECTED"; tone: Theme.affordable }
        Stack {
            objectName: "m_connected_holder"

            ProviderMark { objectName: "m_connected_holder_google_icon_holder"; textKey: "ACCOUNT_GOOGLE" }
            ProviderMark { objectName: "m_connected_holder_apple_icon_holder"; textKey: "ACCOUNT_APPLE"; visible: false }
        }
        Divider {}
        BodyText { objectName: "m_desc"; textKey: "CLOUD_SAVE_DESCRIPTION" }
        BodyText { objectName: "m_synced_time_text" }
    }
    ErrorText { objectName: "m_error_text"; textKey: "CLOUD_SAVE_FAILED" }
    PrimaryButton { objectName: "m_connect_google_button"; textKey: "SIGN_IN_WITH_GOOGLE"; icon: "ui/sign_in" }
    SecondaryButton { objectName: "m_connect_apple_button"; textKey: "SIGN_IN_WITH_APPLE"; icon: "ui/sign_in"; visible: false }
    PrimaryButton { objectName: "m_enable_cloud_save_button"; textKey: "CLOUD_SAVE_ENABLE"; icon: "ui/cloud" }
    SecondaryButton { objectName: "m_delete_account_button"; textKey: "ACCOUNT_DELETE"; icon: "ui/trash" }
}
