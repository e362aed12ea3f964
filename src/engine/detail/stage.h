#pragma once

#include "engine/detail/qml_module.h"
#include "engine/runtime.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <array>
#include <map>
#include <memory>

namespace engine::detail {

// The window with its layers and the QML engine that fills them. Off screen it draws into an image, when asked.
class stage : public QObject {
public:
    enum layer_name { surround, scene, persistent, system, layer_count };

    static void configure(runtime::options const&);
    static stage& current();
    static stage* if_made();
    static void close();

    explicit stage(runtime::options const&);

    QQuickWindow& window() { return *m_window; }
    QQuickItem* item() { return m_item; }
    QQuickItem* layer(layer_name name) { return m_layers[name]; }
    stage_facts& facts() { return m_module.facts; }

    QQmlComponent& compiled(std::string_view layout);
    // Has Qt's loader thread read and compile the layout while this thread goes on; its first use waits for the rest.
    void compile_aside(std::string_view layout);
    QQuickItem* create(std::string_view layout, QQuickItem& parent);

    // The pictures that this launch asked for first are drawn ahead by the next.
    void remember_first_sprites();

    void settle();
    // On screen, Qt does this itself before it draws.
    void finish_frame();
    QImage const& draw();

private:
    bool eventFilter(QObject*, QEvent*) override;
    void fit_to_window();

    qml_module m_module;
    QQmlEngine m_engine;
    std::map<std::string, QQmlComponent, std::less<>> m_layouts;
    // Only to keep Qt's compiled types alive until their first use takes them.
    std::vector<std::unique_ptr<QQmlComponent>> m_compiling_aside;
    QImage m_picture;
    std::unique_ptr<QQuickRenderControl> m_render_control;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_item = nullptr;
    std::array<QQuickItem*, layer_count> m_layers{};
};

} // namespace engine::detail
