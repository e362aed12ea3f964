#include "engine/detail/qml_module.h"

#include "engine/detail/node.h"
#include "engine/detail/stage.h"
#include "engine/lifetime.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/texts.h"
#include "engine/widgets.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QSvgRenderer>
#include <QThread>
#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <span>
#include <sstream>

// Written by the build from the declarations in qml_module.h; it registers the module when the program starts.
void qml_register_types_Engine();

namespace engine {

namespace {

struct text_source {
    std::function<std::string(std::string const&)> look_up;
};

detail::qml_module* installed_module = nullptr;

// The generated code registers each type once for the process, while its instance changes with every runtime.
template <typename T>
T* installed(T detail::qml_module::* member)
{
    auto* instance = &(installed_module->*member);
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

// The largest size of the picture's own shape within what is asked for; a side of 0 is no limit.
constexpr int longest_side = 4096;
constexpr std::size_t most_first_asked = 160;

QSize fitted(QSize natural, QSize requested)
{
    if (requested.width() <= 0 && requested.height() <= 0)
        return natural;
    auto const limit = [=](int side) { return side > 0 ? std::min(side, longest_side) : longest_side; };
    auto const size = QSizeF(natural).scaled(limit(requested.width()), limit(requested.height()), Qt::KeepAspectRatio);
    return size.toSize().expandedTo({1, 1});
}

void recolour(QImage& image, QColor const& tint, bool grey)
{
    auto const factor = qPremultiply(tint.rgba());
    auto const times = [](int channel, int by) { return channel * by / 255; };
    for (auto& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        int const luminance = qGray(pixel);
        auto const source = grey ? qRgba(luminance, luminance, luminance, qAlpha(pixel)) : pixel;
        pixel = qRgba(times(qRed(source), qRed(factor)), times(qGreen(source), qGreen(factor)),
            times(qBlue(source), qBlue(factor)), times(qAlpha(source), qAlpha(factor)));
    }
}

} // namespace

void detail::stage_facts::refuse() const
{
    refuse_press();
}

double detail::stage_facts::smallest_pixels()
{
    return smallest_text_pixels;
}

void set_text_source(std::function<std::string(std::string const& key)> source)
{
    process_wide<text_source>().look_up = std::move(source);
}

void refresh_texts()
{
    if (detail::stage::if_made())
        Q_EMIT installed_module->strings.changed();
}

QString detail::strings_singleton::get(QString const& key, int sprite_size) const
{
    auto const& look_up = process_wide<text_source>().look_up;
    if (key.isEmpty() || !look_up)
        return {};
    return to_qt(to_styled_text(look_up(key.toStdString()), sprite_size));
}

QUrl detail::sprites_singleton::url(QString const& name, QColor const& tint, bool grey) const
{
    if (name.isEmpty())
        return {};
    auto const argb = (tint.isValid() ? tint : QColor(Qt::white)).name(QColor::HexArgb).mid(1);
    return QStringLiteral("image://sprite/%1/%2/%3").arg(argb, grey ? u"grey" : u"plain", name);
}

detail::sprite_provider::sprite_provider(stage_facts const& facts, sprite_rasters& rasters)
    : QQuickImageProvider(Image)
    , m_facts(facts)
    , m_rasters(rasters)
{
}

QImage detail::sprite_provider::requestImage(QString const& id, QSize* size, QSize const& requested_size)
{
    QColor const tint(u'#' + id.section(u'/', 0, 0));
    auto const style = id.section(u'/', 1, 1);
    sprite const picture{id.section(u'/', 2).toStdString()};

    // A text asks for its sprites in stage units, whatever the window's size.
    double const sharpness = style == u"inline" ? std::max(1.0, m_facts.scale() * qGuiApp->devicePixelRatio()) : 1;
    QSize const requested = requested_size * sharpness;
    m_rasters.note_asked(picture, requested);
    QImage image = m_rasters.draw(picture, requested);
    *size = image.size();
    if (style == u"grey" || tint != Qt::white)
        recolour(image, tint, style == u"grey");
    return image;
}

std::string detail::sprite_rasters::first_asked()
{
    QMutexLocker const locked(&m_mutex);
    std::string lines;
    for (auto const& [path, size] : m_first_asked)
        lines += fmt::format("{} {} {}\n", size.width(), size.height(), path);
    return lines;
}

void detail::sprite_rasters::note_asked(sprite const& picture, QSize requested)
{
    QMutexLocker const locked(&m_mutex);
    if (m_first_asked.size() < most_first_asked
        && std::ranges::find(m_first_asked, std::pair(picture.path, requested)) == m_first_asked.end())
        m_first_asked.emplace_back(picture.path, requested);
}

void detail::sprite_rasters::draw_ahead(std::string const& asked_earlier)
{
    constexpr int most_threads = 4;
    m_ahead.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, most_threads));
    std::istringstream lines(asked_earlier);
    int width = 0;
    int height = 0;
    std::string path;
    // Only pictures that exist, at sizes that could be asked for: the text is the profile's, which anyone may edit.
    while (lines >> width >> height >> path) {
        sprite picture{path};
        bool const is_inside = !path.starts_with('/') && path.find("..") == std::string::npos;
        if (is_inside && width >= 0 && width <= longest_side && height >= 0 && height <= longest_side
            && picture.exists())
            m_ahead.start([this, picture, size = QSize(width, height)] { draw(picture, size); });
    }
}

QImage detail::sprite_rasters::draw(sprite const& picture, QSize requested)
{
    std::optional<QSize> shape;
    {
        QMutexLocker const locked(&m_mutex);
        while (m_drawing.contains(picture.path))
            m_drawn.wait(&m_mutex);
        if (auto const known = m_shapes.find(picture.path); known != m_shapes.end())
            shape = known->second;
        if (shape && shape->isValid()) {
            if (auto const kept = m_rasters.find(key_of(picture, fitted(*shape, requested))); kept != m_rasters.end())
                return kept->second;
        }
        m_drawing.insert(picture.path);
    }
    // After the raster is kept, since the locks below are let go first.
    scope_guard const finished([this, &picture] {
        QMutexLocker const locked(&m_mutex);
        m_drawing.erase(picture.path);
        m_drawn.wakeAll();
    });

    // Drawn unlocked: a large picture on a worker thread must not hold up the main one. The table of substituted files
    // is only read here; it was made by the first asset read, long before any layout.
    QSvgRenderer drawing;
    bool const is_drawable = (!shape || shape->isValid()) && picture.exists()
        && drawing.load(to_qt(resources::locate("sprites/" + picture.path + ".svg")));
    if (!is_drawable) {
        // The log belongs to the main thread. Qt frees the posted call once it has run, which the static analyzer
        // cannot see through, so it does not read this line.
#ifndef __clang_analyzer__
        QMetaObject::invokeMethod(qApp, [path = picture.path] { log::missing("sprite", path); }, Qt::AutoConnection);
#endif
        QMutexLocker const locked(&m_mutex);
        m_shapes.insert_or_assign(picture.path, QSize());
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }

    QSize const size = fitted(drawing.defaultSize(), requested);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();

    QMutexLocker const locked(&m_mutex);
    m_shapes.insert_or_assign(picture.path, drawing.defaultSize());
    // Rasters are dropped all together when they take too much room: what is on screen is then asked for again.
    constexpr qsizetype most_bytes = qsizetype(48) << 20;
    if (m_bytes + image.sizeInBytes() > most_bytes) {
        m_rasters.clear();
        m_bytes = 0;
    }
    if (m_rasters.try_emplace(key_of(picture, size), image).second)
        m_bytes += image.sizeInBytes();
    return image;
}

detail::stage_facts* detail::stage_facts::create(QQmlEngine*, QJSEngine*)
{
    return installed(&qml_module::facts);
}

detail::strings_singleton* detail::strings_singleton::create(QQmlEngine*, QJSEngine*)
{
    return installed(&qml_module::strings);
}

detail::sprites_singleton* detail::sprites_singleton::create(QQmlEngine*, QJSEngine*)
{
    return installed(&qml_module::sprites);
}

void detail::qml_module::install(QQmlEngine& engine)
{
    // A static library gives the linker only the objects that are referred to, and nothing else refers to this one.
    [[maybe_unused]] void (*volatile registration)() = &qml_register_types_Engine;
    installed_module = this;
    engine.addImageProvider(QStringLiteral("sprite"), new sprite_provider(facts, rasters));
    engine.addImportPath(to_qt(resources::locate("layouts")));
}

} // namespace engine
