import QtQuick
import Kit

WarningPopup {
    objectName: "choose_local_data_controller"
    titleKey: "OVERWRITE_CLOUD_TITLE"
    messageKey: "OVERWRITE_CLOUD_MESSAGE"
    buttonName: "m_use_button"
    buttonKey: "OVERWRITE_CLOUD"
}
