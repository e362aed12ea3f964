import QtQuick
import Kit

CentrePopup {
    objectName: "choose_cloud_save_data_source_controller"
    titleKey: "CHOOSE_SAVE_TITLE"
    windowWidth: 434
    closable: false

    BodyText { textKey: "CHOOSE_SAVE_MESSAGE" }
    Cells {
        SaveCard {
            icon: "icons/device"
            titleKey: "CHOOSE_SAVE_LOCAL"
            summaryName: "m_local_data_text"
            buttonName: "m_use_local_button"
            buttonKey: "CHOOSE_SAVE_USE_LOCAL"
        }
        SaveCard {
            icon: "icons/cloud_save"
            titleKey: "CHOOSE_SAVE_CLOUD"
            summaryName: "m_cloud_data_text"
            noteName: "m_cloud_data_need_update_desc"
            buttonName: "m_use_cloud_button"
            buttonKey: "CHOOSE_SAVE_USE_CLOUD"
        }
    }
    ErrorText { objectName: "m_error_text" }
    IconLabel { icon: "ui/warning"; iconTint: color; color: Theme.gold; size: 14; bold: false; textKey: "CHOOSE_SAVE_WARNING" }
}
