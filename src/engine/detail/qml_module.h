#pragma once

#include "engine/resources.h"

#include <QColor>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QQuickImageProvider>
#include <QThreadPool>
#include <QUrl>
#include <QWaitCondition>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class QJSEngine;

// The QML module `Engine`: all that a layout can ask of the program. Its singletons are declared here, so that the
// build writes down their types for Qt's tools. Each engine gets the instances of the runtime that made it from
// `create`, which Qt 6.4 calls only for a type that it cannot construct itself: hence the private constructors.
namespace engine::detail {

struct qml_module;

// `Stage`: facts about the window and the universe on it.
class stage_facts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Stage)
    QML_SINGLETON
    Q_PROPERTY(double scale MEMBER m_scale NOTIFY scaleChanged)
    Q_PROPERTY(bool focused MEMBER m_focused NOTIFY focusedChanged)
    Q_PROPERTY(int world MEMBER m_world NOTIFY worldChanged)
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY accentChanged)
    // How small a text may be drawn on the window, in its pixels.
    Q_PROPERTY(double smallestPixels READ smallest_pixels CONSTANT)

public:
    static stage_facts* create(QQmlEngine*, QJSEngine*);
    double scale() const { return m_scale; }
    // A button that cannot be used yet was pressed.
    Q_INVOKABLE void refuse() const;
    static double smallest_pixels();

Q_SIGNALS:
    void scaleChanged();
    void focusedChanged();
    void worldChanged();
    void accentChanged();

private:
    friend qml_module;
    stage_facts() = default;

    double m_scale = 1;
    bool m_focused = true;
    int m_world = 0;
    QColor m_accent{0x00, 0xC0, 0xF5};
};

// `Strings`: a binding that goes through `current` is evaluated again when the language changes.
class strings_singleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Strings)
    QML_SINGLETON
    Q_PROPERTY(engine::detail::strings_singleton* current READ current NOTIFY changed)

public:
    static strings_singleton* create(QQmlEngine*, QJSEngine*);
    strings_singleton* current() { return this; }
    Q_INVOKABLE QString get(QString const& key, int sprite_size = 16) const;

Q_SIGNALS:
    void changed();

private:
    friend qml_module;
    strings_singleton() = default;
};

// `Sprites`: the address under which an Image finds a sprite.
class sprites_singleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sprites)
    QML_SINGLETON

public:
    static sprites_singleton* create(QQmlEngine*, QJSEngine*);
    Q_INVOKABLE QUrl url(QString const& name, QColor const& tint = Qt::white, bool grey = false) const;

private:
    friend qml_module;
    sprites_singleton() = default;
};

// Each sprite drawn from its SVG file once for each size, whatever its tints and wherever it is shown: the same few
// pictures are asked for again by every row and window. Worker threads draw too, for pictures marked asynchronous.
class sprite_rasters {
public:
    // The sprite at the largest size of its own shape within what is asked for; a side of 0 is no limit.
    QImage draw(sprite const& picture, QSize requested);

    // The first pictures and sizes asked for, one a line, and those of an earlier launch, drawn on worker threads
    // ahead of their use: a launch asks for much the same as the one before, and the main thread then finds them made.
    void note_asked(sprite const& picture, QSize requested);
    std::string first_asked();
    void draw_ahead(std::string const& asked_earlier);

private:
    using key = std::tuple<std::string, int, int>;
    static key key_of(sprite const& picture, QSize size) { return {picture.path, size.width(), size.height()}; }

    QMutex m_mutex;
    // A picture being drawn on one thread is waited for by the others, which may want the very same size.
    QWaitCondition m_drawn;
    std::set<std::string, std::less<>> m_drawing;
    std::map<std::string, QSize, std::less<>> m_shapes; // Invalid for a sprite that cannot be drawn.
    std::map<key, QImage> m_rasters;
    qsizetype m_bytes = 0;
    std::vector<std::pair<std::string, QSize>> m_first_asked;
    // Last, so that its drawings end before what they use is gone.
    QThreadPool m_ahead;
};

// Draws "<AARRGGBB>/<plain, grey or inline>/<sprite>" at the size asked for.
class sprite_provider : public QQuickImageProvider {
public:
    sprite_provider(stage_facts const& facts, sprite_rasters& rasters);
    QImage requestImage(QString const& id, QSize* size, QSize const& requested_size) override;

private:
    stage_facts const& m_facts;
    sprite_rasters& m_rasters;
};

// The singletons of one QML engine.
struct qml_module {
    stage_facts facts;
    strings_singleton strings;
    sprites_singleton sprites;
    sprite_rasters rasters;

    void install(QQmlEngine&);
};

} // namespace engine::detail
