import QtQuick
import Kit

WarningPopup {
    objectName: "log_out_account_controller"
    titleKey: "LOG_OUT_TITLE"
    messageKey: "LOG_OUT_MESSAGE"
    buttonName: "m_log_out_button"
    buttonKey: "LOG_OUT"
}
