import QtQuick
import Kit

// An error of a form, which takes no room until there is one.
Stack {
    property alias textName: label.objectName

    visible: false

    ErrorText { id: label; centered: false; leftPadding: 4 }
}
