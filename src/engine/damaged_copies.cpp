/*
 * Keeps copies of damaged data in a "damaged" folder inside the profile. keep writes a text there
 * and set_aside moves a whole file there; both check the folder first, choose a fresh name, make
 * the result private and then trim the oldest copies. Failure to store a copy is reported as an
 * empty path. Age is read from the file names alone, so new_path and newest_first have to agree on
 * their form.
 */
#include "engine/damaged_copies.h"

#include "engine/detail/node.h"
#include "engine/log.h"
#include "engine/private_files.h"
#include "engine/runtime.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace engine {

namespace {

using detail::to_qt;

QString folder_of(std::string const& profile)
{
    return QDir(to_qt(profile)).filePath("damaged");
}

// The folder lies inside the profile, so a symlink in its place could lead anywhere, and nothing is kept through one.
bool is_usable(std::string const& profile, QString const& folder)
{
    // Without a profile the folder would be a path relative to the working directory.
    if (profile.empty() || QFileInfo(folder).isSymLink())
        return false;
    try {
        return make_private_folder(folder.toStdString());
    } catch (startup_error const& refused) {
        // A refused folder costs only the copy: the error ends here as a warning, and the callers
        // return an empty path.
        log::warning(refused.what());
        return false;
    }
}

// The time first, so that the names sort from oldest to newest; a count tells apart the copies of one second, and goes
// on from the highest, since an older copy may have been removed.
QString new_path(QString const& folder, QString const& name, QString const& extension)
{
    auto const stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss");
    int count = 0;
    // The stamp holds a dash itself, so the count is the third field: after "<stamp>-007-save.txt"
    // the next copy gets 008. A field that is no number counts as 0.
    for (auto const& taken : QDir(folder).entryList({stamp + "-*"}, QDir::Files))
        count = std::max(count, taken.section('-', 2, 2).toInt());
    // Zeros pad the count to three digits, so that 010 sorts after 009 by name.
    return QDir(folder).filePath(
        QString("%1-%2-%3.%4").arg(stamp).arg(count + 1, 3, 10, QChar('0')).arg(name, extension));
}

QFileInfoList newest_first(QString const& folder)
{
    return QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::Reversed);
}

void keep_within_budget(QString const& folder)
{
    int count = 0;
    long long bytes = 0;
    for (auto const& copy : newest_first(folder)) {
        bytes += copy.size();
        ++count;
        // The newest copy stays even if it alone exceeds the budget. Removed copies still count:
        // with room for 10 bytes and sizes 6, 3, 4, 1 from the newest, the sums 6, 9, 13, 14
        // remove the last two.
        if (count > 1 && (count > damaged_copies::copies_kept || bytes > damaged_copies::bytes_kept))
            QFile::remove(copy.filePath());
    }
}

bool holds(QFileInfo const& copy, QString const& name, std::string const& text)
{
    // Name and size are compared first, so only a likely match is read from disk.
    if (!copy.completeBaseName().endsWith("-" + name) || copy.size() != static_cast<qint64>(text.size()))
        return false;
    QFile file(copy.filePath());
    return file.open(QIODevice::ReadOnly) && file.readAll().toStdString() == text;
}

} // namespace

std::string damaged_copies::keep(std::string const& profile, std::string const& name, std::string const& text)
{
    auto const folder = folder_of(profile);
    if (!is_usable(profile, folder))
        return {};
    auto const copies = newest_first(folder);
    auto const same = std::ranges::find_if(copies, [&](auto const& copy) { return holds(copy, to_qt(name), text); });
    // The same text under the same name is stored once, so repeated failures on it do not push out
    // older copies.
    if (same != copies.end())
        return same->filePath().toStdString();

    auto const path = new_path(folder, to_qt(name), "txt");
    // QSaveFile puts the file in place only on commit, so a failed write leaves no partial copy
    // under this name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0
        || !file.commit())
        return {};
    make_private_file(path.toStdString());
    keep_within_budget(folder);
    return path.toStdString();
}

std::string damaged_copies::set_aside(std::string const& profile, std::string const& file)
{
    auto const folder = folder_of(profile);
    if (!is_usable(profile, folder))
        return {};
    QFileInfo const info(to_qt(file));
    auto const path = new_path(folder, info.completeBaseName(), info.suffix());
    // On success the file is gone from its old place. The new name keeps its ending: "a.b.json"
    // becomes "<stamp>-001-a.b.json".
    if (!QFile::rename(info.filePath(), path))
        return {};
    make_private_file(path.toStdString());
    keep_within_budget(folder);
    return path.toStdString();
}

std::vector<std::string> damaged_copies::list(std::string const& profile)
{
    std::vector<std::string> paths;
    if (profile.empty())
        return paths;
    // Newest first. A folder that does not exist gives an empty list and is not created.
    for (auto const& copy : newest_first(folder_of(profile)))
        paths.push_back(copy.filePath().toStdString());
    return paths;
}

} // namespace engine
