import QtQuick
import Kit

ServiceSheet {
    objectName: "account_chooser"
    icon: "ui/account"
    titleKey: "LOCAL_ACCOUNT_TITLE"
    noteKey: "LOCAL_ACCOUNT_NOTE"

    Stack { objectName: "m_accounts" }
}
