import QtQuick

// A glyph, a message and an OK button.
CentrePopup {
    property alias messageKey: message.textKey

    heroSize: 84
    closable: false

    BodyText { id: message }
    PrimaryButton { objectName: "m_ok_button"; textKey: "OK" }
}
