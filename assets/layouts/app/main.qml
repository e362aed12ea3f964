import QtQuick

// The main object shows nothing.
Item {
    objectName: "main"
}
