import QtQuick
import Kit

CentrePopup {
    objectName: "account_controller"
    titleKey: "ACCOUNT_TITLE"
    hero: "icons/cloud_save"

    Card {
        sunken: true
        padding: 16

        Heading { objectName: "m_email_text"; elide: Text.ElideRight }
        Caption { objectName: "m_id_text" }
        Divider {}
        BodyText { objectName: "m_synced_time_text" }
        StatusLight { objectName: "m_cloud_save_is_disabled_holder"; textKey: "CLOUD_SAVE_IS_OFF"; tone: Theme.gold }
    }
    Stack {
        objectName: "m_enable_cloud_saving_holder"

        PrimaryButton { objectName: "m_enable_cloud_saving_button"; textKey: "CLOUD_SAVE_ENABLE"; icon: "ui/cloud" }
    }
    PrimaryButton { objectName: "m_save_button"; textKey: "CLOUD_SAVE_NOW"; icon: "ui/cloud" }
    Cells {
        SecondaryButton { objectName: "m_log_out_button"; textKey: "LOG_OUT"; size: 16 }
        SecondaryButton { objectName: "m_delete_button"; textKey: "ACCOUNT_DELETE"; size: 16 }
    }
}
