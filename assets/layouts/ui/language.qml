import QtQuick
import Kit

CentrePopup {
    objectName: "language"
    titleKey: "LANGUAGE_TITLE"
    windowWidth: 340

    SecondaryButton { objectName: "m_english"; text: "English" }
    SecondaryButton { objectName: "m_russian"; text: "Русский" }
}
