#include "engine/device.h"

#include "engine/detail/frame_loop.h"
#include "engine/detail/node.h"
#include "engine/lifetime.h"
#include "engine/log.h"
#include "engine/preferences.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QUrl>
#include <array>

namespace engine {

namespace {

struct device_state {
    runtime::options options;
    double top_inset = 0;
    double bottom_inset = 0;
    bool is_reachable = true;
    bool has_focus = true;
    bool stays_awake = false;
    bool is_quitting = false;
    bool opens_urls_off_screen = false;
    signal<std::string const&> on_url_opened;
    signal<device::pulse> on_vibrated;
    std::string id;
    std::vector<std::string> former_ids;
};

device_state& state()
{
    return process_wide<device_state>();
}

constexpr int id_digits = 32;
constexpr char const* id_key = "velmora_device_id";
constexpr char const* former_ids_key = "velmora_device_former_ids";

// What the device was called before a profile kept its identity: a digest of the machine and of the profile's path as
// it was spelt. Open store transactions may still be filed under it.
std::string path_digest(QString const& profile)
{
    auto const digest
        = QCryptographicHash::hash(QSysInfo::machineUniqueId() + profile.toUtf8(), QCryptographicHash::Sha256);
    return digest.toHex().left(id_digits).toStdString();
}

std::vector<std::string> path_digests(std::string const& profile)
{
    QFileInfo const folder(detail::to_qt(profile));
    std::vector<std::string> digests{path_digest(folder.absoluteFilePath())};
    if (auto const resolved = folder.canonicalFilePath(); !resolved.isEmpty() && resolved != folder.absoluteFilePath())
        digests.push_back(path_digest(resolved));
    return digests;
}

std::string random_id()
{
    std::array<quint32, id_digits / 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<char const*>(words.data()), sizeof(words)).toHex().toStdString();
}

} // namespace

void detail::keep_device_identity()
{
    auto& kept = state();
    // A profile in memory has nothing to keep an identity in, and nothing of its own outlives it.
    if (preferences::folder().empty()) {
        kept.id = path_digest({});
        return;
    }
    kept.id = preferences::get(id_key);
    for (auto const& former : QString::fromStdString(preferences::get(former_ids_key)).split(' ', Qt::SkipEmptyParts))
        kept.former_ids.push_back(former.toStdString());
    if (!kept.id.empty())
        return;
    // Made at random and kept in the profile, so that it follows the profile wherever it is moved, copied or linked.
    kept.id = random_id();
    kept.former_ids = path_digests(state().options.profile);
    std::string formers;
    for (auto const& former : kept.former_ids)
        formers += (formers.empty() ? "" : " ") + former;
    preferences::set(id_key, kept.id);
    preferences::set(former_ids_key, formers);
    // Written at once, before anything is filed under it; a refusal leaves it for the next save to write.
    if (!preferences::flush())
        log::warning("the identity of this device could not be written yet");
}

void detail::set_up_device(runtime::options const& options)
{
    state().options = options;
}
bool detail::is_on_screen()
{
    return state().options.on_screen;
}

namespace device {

std::string id()
{
    return state().id;
}

std::vector<std::string> const& former_ids()
{
    return state().former_ids;
}

std::string model()
{
    return "Desktop " + QSysInfo::currentCpuArchitecture().toStdString();
}
std::string operating_system()
{
    return QSysInfo::prettyProductName().toStdString();
}
std::string installer_name()
{
    return {};
}

std::string language()
{
    auto const spoken = QLocale::system().language();
    return QLocale::languageToString(spoken == QLocale::C ? QLocale::English : spoken).toStdString();
}

rect screen()
{
    auto const size = detail::stage_item()->size();
    return {0, 0, size.width(), size.height()};
}

rect safe_area()
{
    auto area = screen();
    area.y = state().top_inset;
    area.height -= state().top_inset + state().bottom_inset;
    return area;
}

void set_safe_area_insets(double top, double bottom)
{
    state().top_inset = top;
    state().bottom_inset = bottom;
}

bool is_network_reachable()
{
    return state().is_reachable;
}
void set_network_reachable(bool reachable)
{
    state().is_reachable = reachable;
}

bool has_focus()
{
    return state().has_focus;
}

void set_focus(bool focus)
{
    if (std::exchange(state().has_focus, focus) != focus)
        detail::announce_focus(focus);
}

bool keeps_screen_awake()
{
    return state().stays_awake;
}
void keep_screen_awake(bool awake)
{
    state().stays_awake = awake;
}

std::string clipboard()
{
    return QGuiApplication::clipboard()->text().toStdString();
}
void set_clipboard(std::string const& text)
{
    QGuiApplication::clipboard()->setText(detail::to_qt(text));
}

bool open_url(std::string const& address)
{
    // Some addresses come from remote configuration, which must not be able to open or run a local file.
    QUrl const url(detail::to_qt(address));
    if (!url.isValid() || !QStringList{"https", "http", "mailto", "market"}.contains(url.scheme())) {
        log::warning("not an address to open: " + address);
        return false;
    }
    state().on_url_opened.send(address);
    bool const opened = detail::is_on_screen() ? QDesktopServices::openUrl(url) : state().opens_urls_off_screen;
    if (!opened)
        log::warning("nothing on this device opens " + url.scheme().toStdString() + " addresses");
    return opened;
}

void set_opens_urls_off_screen(bool opens)
{
    state().opens_urls_off_screen = opens;
}

signal<std::string const&>& on_url_opened()
{
    return state().on_url_opened;
}

void vibrate(pulse strength)
{
    state().on_vibrated.send(strength);
}
signal<pulse>& on_vibrated()
{
    return state().on_vibrated;
}

void quit()
{
    state().is_quitting = true;
}
bool is_quitting()
{
    return state().is_quitting;
}

} // namespace device

} // namespace engine
