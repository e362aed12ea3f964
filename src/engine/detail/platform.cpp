#include "engine/detail/platform.h"

#include "engine/detail/frame_loop.h"
#include "engine/log.h"
#include "engine/runtime.h"

#include <QAnimationDriver>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QThread>
#include <QVariantAnimation>
#include <clocale>

namespace engine::detail {

namespace {

// Gives Qt's animations the engine's time in place of their own timer.
class frame_driver : public QAnimationDriver {
public:
    explicit frame_driver(QObject* parent)
        : QAnimationDriver(parent)
    {
        install();
        // Whenever no animation runs, Qt restarts its clock, and later ones would jump to their end.
        m_endless.setStartValue(0);
        m_endless.setEndValue(1);
        m_endless.setLoopCount(-1);
        m_endless.start();
    }

    qint64 elapsed() const override { return qRound64(m_seconds * 1000); }

    void step(double seconds)
    {
        m_seconds += seconds;
        advance();
    }

private:
    QVariantAnimation m_endless;
    double m_seconds = 0;
};

frame_driver* animation_driver = nullptr;

// Off screen, a warning of Qt's is nearly always a mistake in a layout or a picture, and must fail the run.
void handle_qt_message(QtMsgType type, QMessageLogContext const&, QString const& message)
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        std::fprintf(stderr, "[warning] %s\n", qUtf8Printable(message));
    else if (type == QtDebugMsg || type == QtInfoMsg)
        log::info(message.toStdString());
    else if (is_on_screen())
        log::warning(message.toStdString());
    else
        log::fault(message.toStdString());
}

bool has_hardware_opengl()
{
#ifdef Q_OS_LINUX
    // Merely loading the emulated driver costs more memory than the whole game.
    if (QDir("/dev").entryList({"dri", "nvidiactl", "dxg"}, QDir::AllEntries | QDir::System).isEmpty())
        return false;
#endif
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    QByteArray const renderer(reinterpret_cast<char const*>(context.functions()->glGetString(GL_RENDERER)));
    return !renderer.contains("llvmpipe") && !renderer.contains("softpipe") && !renderer.contains("Software");
}

void require_display()
{
#ifdef Q_OS_LINUX
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty))
        throw startup_error("There is no display to open a window on.");
#endif
}

} // namespace

void start_platform(bool on_screen)
{
    if (animation_driver)
        return;
    if (on_screen)
        require_display();
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The threaded loop would bring an animation driver of its own.
    qputenv("QSG_RENDER_LOOP", "basic");

    static int argument_count = 1;
    static char name[] = "velmora";
    static char* arguments[] = {name, nullptr};
    // Never destroyed: Qt cannot be started twice, nor stopped safely among static destructors.
    auto* application = new QGuiApplication(argument_count, arguments);
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setApplicationName("velmora");
    QGuiApplication::setDesktopFileName("velmora");
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setFont(QFont("Play"));
    if (!on_screen || !has_hardware_opengl())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qInstallMessageHandler(handle_qt_message);
    animation_driver = new frame_driver(application);
}

void advance_animations(double seconds)
{
    animation_driver->step(seconds);
}

} // namespace engine::detail
