import QtQuick
import Kit

NoticePopup {
    objectName: "account_was_deleted_controller"
    titleKey: "ACCOUNT_DELETED_TITLE"
    messageKey: "ACCOUNT_DELETED_MESSAGE"
    hero: "ui/check"
}
