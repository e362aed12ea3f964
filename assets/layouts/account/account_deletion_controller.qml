import QtQuick
import Kit

WarningPopup {
    objectName: "account_deletion_controller"
    titleKey: "ACCOUNT_DELETE_TITLE"
    messageKey: "ACCOUNT_DELETE_MESSAGE"
    buttonName: "m_delete_account_button"
    buttonKey: "ACCOUNT_DELETE"
}
