import QtQuick
import Kit

// The fields of an e-mail form, each with its error beneath it.
Stack {
    id: root

    property bool withPassword: true

    objectName: "m_credentials_input_controller"
    spacing: 8

    TextField {
        objectName: "m_email_input_field"
        placeholderKey: "EMAIL"
        icon: "ui/mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly
    }
    FieldError { objectName: "m_email_error_holder"; textName: "m_email_error_text" }
    TextField {
        objectName: "m_password_input_field"
        visible: root.withPassword
        placeholderKey: "PASSWORD"
        icon: "ui/lock"
        password: true
    }
    FieldError { objectName: "m_password_error_holder"; textName: "m_password_error_text" }
    FieldError { objectName: "m_other_errors_holder"; textName: "m_other_errors_text" }
}
