#pragma once

#include "engine/component.h"
#include "ui/ui_block.h"

#include <string>
#include <string_view>

namespace velmora {

// Loaders that make windows under their own item, placed by a layout that wants one. Each keeps the last one made as
// its `instance`. A window's layout is named after its class, so the loader finds it by that name in its folder.
namespace window_loading {

inline std::string class_name(std::string_view layout)
{
    return std::string(layout.substr(layout.rfind('/') + 1));
}

template <typename T>
engine::ref<T> load(std::string_view folder, engine::object const& parent, bool active)
{
    auto const made = engine::attach<T>(engine::instantiate(std::string(folder) + class_name(T::layout), parent));
    made->set_active(active);
    return made;
}

} // namespace window_loading

// Makes game windows from their folder.
class games : public engine::component {
public:
    static constexpr std::string_view folder = "screens/main/";
    static inline engine::ref<games> instance;

    explicit games(engine::object const& root)
        : component(root)
    {
        instance = this;
    }

    template <typename T>
    engine::ref<T> create() const
    {
        return load<T>();
    }
    template <typename T>
    engine::ref<T> load() const
    {
        return window_loading::load<T>(folder, root(), true);
    }
};

// Would copy a window from a template that it holds; it holds none, so it makes nothing.
class screens : public engine::component {
public:
    static inline engine::ref<screens> instance;

    explicit screens(engine::object const& root)
        : component(root)
    {
        instance = this;
    }

    template <typename T>
    engine::ref<T> create(bool /*active*/) const
    {
        return {};
    }
};

// Makes windows of the three kinds from the folder of each.
class windows : public engine::component {
public:
    enum class layout { games, screens, popups };
    static inline engine::ref<windows> instance;

    explicit windows(engine::object const& root)
        : component(root)
    {
        instance = this;
    }

    template <typename T>
    engine::ref<T> create(layout kind, bool active) const
    {
        return load<T>(kind, active);
    }
    template <typename T>
    engine::ref<T> load(layout kind, bool active) const
    {
        return window_loading::load<T>(folder_of(kind), root(), active);
    }

private:
    static std::string_view folder_of(layout kind)
    {
        switch (kind) {
        case layout::games:
            return games::folder;
        case layout::screens:
            return "screens/meta/";
        case layout::popups:
            break;
        }
        return "ui/";
    }
};

// Names the loading cover's layout for a scene that would copy it. Nothing reads it.
class template_holder : public engine::component {
public:
    using component::component;

    std::string_view m_loading_indicator = loading_indicator::layout;
};

} // namespace velmora
