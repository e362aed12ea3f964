import QtQuick

// A badge that shows while any of the comma-separated trackers in `changesName` has news.
Item {
    property string component: "changes_notifier_helper"
    property string changesName

    anchors.fill: parent

    Badge { objectName: "m_controlled_object"; visible: false }
}
