import QtQuick

// Holds an amount in both number formats and shows the one that the tunables choose.
Stack {
    property string component: "number_format_visibility"
    property Item oldFormat: children[0]
    property Item newFormat: children[1]
}
