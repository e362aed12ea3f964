/*
 * Puts a startup failure before the player in a small QML window and blocks in an event loop of
 * its own until that window is closed or its layout asks to quit.
 */
#include "engine/detail/node.h"
#include "engine/resources.h"
#include "engine/runtime.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>

namespace engine {

void show_startup_refusal(std::string const& message)
{
    // Without a display, or off screen in a test, the message on standard error is all there is.
    auto const platform = QGuiApplication::platformName();
    if (QGuiApplication::instance() == nullptr || platform == "offscreen" || platform == "minimal")
        return;
    QQuickView view;
    view.setTitle("Velmora");
    view.setInitialProperties({{"message", detail::to_qt(message)}});
    view.setSource(QUrl::fromLocalFile(detail::to_qt(resources::locate("layouts/engine/startup_refusal.qml"))));
    // A layout that failed to load has nothing to close, so entering the event loop would hang the
    // process.
    if (view.status() != QQuickView::Ready)
        return;
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    // Qt.quit() in a layout merely emits this signal; it ends nothing until connected.
    QObject::connect(view.engine(), &QQmlEngine::quit, QGuiApplication::instance(), &QCoreApplication::quit);
    QObject::connect(&view, &QWindow::visibleChanged, [](bool shown) {
        if (!shown)
            QCoreApplication::quit();
    });
    view.show();
    QGuiApplication::exec();
}

} // namespace engine
