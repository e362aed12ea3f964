/*
 * Makes and holds the one stage: a window, a root item scaled to fit it, layers for content and
 * the QML engine that fills them. Options are stored first, the first call of current() builds the
 * stage from them, and after close() another call would build a new one. An event filter on the
 * window refits the layers on a resize and passes pointer positions on in stage units. Layouts are
 * compiled once by name, then instantiated under a parent. Off screen, a render control polishes
 * the items and draws them into an image on request.
 */
#include "engine/detail/stage.h"

#include "engine/detail/frame_loop.h"
#include "engine/detail/node.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/scene.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickRenderTarget>
#include <QScreen>
#include <fmt/format.h>

namespace engine {

namespace {

runtime::options stage_options;
constexpr char first_sprites_key[] = "velmora_first_sprites";
std::unique_ptr<detail::stage> made_stage;

void polish_visible(QQuickItem* item)
{
    if (!item->isVisible())
        return;
    // Before, so that the children get their room, and after, to take in what they then need.
    item->ensurePolished();
    for (auto* child : item->childItems())
        polish_visible(child);
    item->ensurePolished();
}

QSize size_that_fits_the_screen(QSize wanted)
{
    constexpr double share_of_screen = 0.92;
    auto const room = QGuiApplication::primaryScreen()->availableSize() * share_of_screen;
    if (wanted.height() <= room.height())
        return wanted;
    // Only a window that is too tall is cut down. With 1000 pixels available and 1200 wanted, the
    // height becomes 920, and the width at most what the stage's shape gives at that height.
    return {std::min(wanted.width(), qRound(room.height() * stage_width / stage_minimum_height)), room.height()};
}

} // namespace

void settle_layout()
{
    if (made_stage)
        made_stage->settle();
}

namespace detail {

QQuickItem* stage_item()
{
    return stage::current().item();
}

void stage::configure(runtime::options const& options)
{
    // Read only when a stage is made, so a change has no effect on one that exists already.
    stage_options = options;
}
stage* stage::if_made()
{
    return made_stage.get();
}

stage& stage::current()
{
    // Stays null until the constructor has returned, so nothing that the constructor calls may ask
    // for current().
    if (!made_stage)
        made_stage = std::make_unique<stage>(stage_options);
    return *made_stage;
}

void stage::close()
{
    if (!made_stage)
        return;
    // The items go while the QML engine still lives and made_stage is still set, so code that runs
    // during their end finds this stage rather than making another.
    for (auto* each : made_stage->m_layers)
        wrap(each).destroy();
    free_dead_components();
    free_destroyed_items();
    made_stage.reset();
}

stage::stage(runtime::options const& options)
{
    // Comes before any layout is compiled, since it adds the import path and the sprite provider
    // that layouts rely on.
    m_module.install(m_engine);
    m_module.rasters.draw_ahead(preferences::get(first_sprites_key));
    QSize size(options.width, options.height);
    if (options.on_screen) {
        m_window = std::make_unique<QQuickWindow>();
        size = size_that_fits_the_screen(size);
        // The minimum never exceeds the window's own size: 200 by 400 stays the minimum of a
        // window that small.
        m_window->setMinimumSize(size.boundedTo({270, 480}));
    } else {
        m_render_control = std::make_unique<QQuickRenderControl>();
        m_window = std::make_unique<QQuickWindow>(m_render_control.get());
    }
    m_window->setColor(QColor(0x05, 0x06, 0x12));
    m_window->resize(size);
    m_window->contentItem()->setSize(size);
    m_window->installEventFilter(this);

    // Made before the stage's item, and so drawn beneath it. The other layers stack in the order
    // of the list below, the last on top.
    m_layers[surround] = new QQuickItem(m_window->contentItem());
    m_item = new QQuickItem(m_window->contentItem());
    m_item->setTransformOrigin(QQuickItem::TopLeft);
    for (auto const name : {scene, persistent, system})
        m_layers[name] = new QQuickItem(m_item);
    // The resize above came before the event filter and the layers, so the first fit is made by
    // hand.
    fit_to_window();
}

void stage::fit_to_window()
{
    QSizeF const room = m_window->size().expandedTo({1, 1});
    double const fitting = std::min(room.width() / stage_width, room.height() / stage_minimum_height);
    constexpr double readable = smallest_text_pixels / smallest_text_size;
    double const smallest_room = std::min(room.width() / smallest_window_width, room.height() / smallest_window_height);
    // The whole stage fits unless its smallest text would become unreadable. That floor holds down
    // to the smallest window and then shrinks in proportion: at half that size it is half as high.
    double const scale = std::max(fitting, readable * std::min(1.0, smallest_room));
    QSizeF const size(std::min(stage_width, room.width() / scale), room.height() / scale);
    m_item->setSize(size);
    m_item->setScale(scale);
    // A window 1000 pixels wide with a stage drawn 600 wide leaves 200 on each side, which the
    // surround then fills.
    m_item->setX(std::round((room.width() - size.width() * scale) / 2));
    m_item->setClip(m_item->x() > 0);
    for (auto const name : {scene, persistent, system})
        m_layers[name]->setSize(size);
    m_layers[surround]->setSize(room);
    m_layers[surround]->setVisible(m_item->x() > 0);
    facts().setProperty("scale", scale);
}

bool stage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fit_to_window();
    if (!event->isPointerEvent() || event->type() == QEvent::Wheel)
        return false;
    auto const& pointer = *static_cast<QPointerEvent*>(event);
    if (pointer.points().isEmpty())
        return false;
    auto const& first = pointer.points().first();
    // A mouse counts as down only while its left button is held, also during moves; of several
    // touches, only the first point is followed.
    bool const is_down = event->isSinglePointEvent()
        ? static_cast<QSinglePointEvent const&>(pointer).buttons().testFlag(Qt::LeftButton)
        : first.state() != QEventPoint::Released;
    auto const position = m_item->mapFromScene(first.scenePosition());
    note_pointer(is_down, position.x(), position.y());
    return false;
}

QQmlComponent& stage::compiled(std::string_view layout)
{
    // A layout that fails to compile stays in the map too, and each later use reports the same
    // error.
    auto const [entry, is_new] = m_layouts.try_emplace(std::string(layout), &m_engine);
    if (is_new) {
        auto const file = fmt::format("layouts/{}.qml", layout);
        auto const source = resources::read(file);
        auto const url = QUrl::fromLocalFile(to_qt(resources::locate(file)));
        // Qt caches what it compiles from files; only a test's substitute has none.
        if (source && !QFile::exists(url.toLocalFile()))
            entry->second.setData(QByteArray::fromStdString(*source), url);
        else
            entry->second.loadUrl(url);
    }
    return entry->second;
}

void stage::compile_aside(std::string_view layout)
{
    auto const file = fmt::format("layouts/{}.qml", layout);
    auto const path = to_qt(resources::locate(file));
    // A test's substitute has no file, and is read where it is used.
    if (!m_layouts.contains(layout) && QFile::exists(path))
        m_compiling_aside.push_back(
            std::make_unique<QQmlComponent>(&m_engine, QUrl::fromLocalFile(path), QQmlComponent::Asynchronous));
}

QQuickItem* stage::create(std::string_view layout, QQuickItem& parent)
{
    auto& source = compiled(layout);
    auto* item = source.isReady() ? qobject_cast<QQuickItem*>(source.beginCreate(m_engine.rootContext())) : nullptr;
    if (!item)
        throw std::runtime_error(fmt::format("layout {}: {}", layout, source.errorString().toStdString()));
    // The parent is set between the two halves of creation, so that bindings and completion
    // handlers already see it.
    item->setParent(&parent);
    item->setParentItem(&parent);
    source.completeCreate();
    return item;
}

void stage::remember_first_sprites()
{
    // Must run before close(), as the list goes with the stage.
    preferences::set(first_sprites_key, m_module.rasters.first_asked());
}

void stage::settle()
{
    if (m_render_control)
        m_render_control->polishItems();
    else
        polish_visible(m_window->contentItem());
}

void stage::finish_frame()
{
    if (m_render_control)
        m_render_control->polishItems();
}

QImage const& stage::draw()
{
    // The window keeps drawing into this one image, so the returned reference shows the newest
    // drawing. Needs the render control, which exists only off screen.
    if (m_picture.isNull()) {
        m_picture = QImage(m_window->size(), QImage::Format_RGB32);
        m_window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&m_picture));
    }
    m_render_control->polishItems();
    m_render_control->sync();
    m_render_control->render();
    return m_picture;
}

} // namespace detail

} // namespace engine
