#include "engine/private_files.h"

#include "engine/detail/node.h"
#include "engine/runtime.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

using detail::to_qt;

constexpr mode_t owner_only = S_IRWXU;

// A journal left behind by a crash keeps whatever rights it was made with.
constexpr char const* journal_suffixes[] = {"-journal", "-wal", "-shm"};

// The database's limit on a path, its terminating zero included; the longest name it makes is the rollback journal's.
constexpr qsizetype database_path_limit = 512;
constexpr std::string_view longest_journal_suffix = "-journal";

// Rights are changed on the open file, so that what is changed is what was looked at.
void keep_to_owner(int descriptor)
{
    struct stat found{};
    if (fstat(descriptor, &found) != 0 || found.st_uid != geteuid())
        return;
    if ((found.st_mode & ~S_IFMT & ~owner_only) != 0)
        fchmod(descriptor, found.st_mode & owner_only);
}

// O_NONBLOCK, so that a pipe put in a file's place is not waited on.
void keep_file_to_owner(std::string const& path)
{
    int const descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat found{};
    if (fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode))
        keep_to_owner(descriptor);
    close(descriptor);
}

bool is_open_to_others(mode_t mode)
{
    return (mode & (S_IWGRP | S_IWOTH | S_ISVTX)) != 0;
}

} // namespace

void make_private_file(std::string const& file)
{
    keep_file_to_owner(file);
}

void refuse_symlink(std::string const& path)
{
    struct stat found{};
    if (lstat(path.c_str(), &found) == 0 && S_ISLNK(found.st_mode)) {
        throw startup_error(fmt::format("{} is a symbolic link. Velmora changes nothing outside its own folder, so "
                                        "it does not follow one: put the file or folder itself in its place.",
            path));
    }
}

bool make_private_folder(std::string const& folder)
{
    auto const path = to_qt(folder);
    bool const is_new = !QFileInfo::exists(path);
    if (is_new) {
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        if (mkdir(folder.c_str(), owner_only) != 0 && errno != EEXIST)
            return false;
    }
    int const descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat found{};
    if (fstat(descriptor, &found) == 0 && !is_new && is_open_to_others(found.st_mode)) {
        close(descriptor);
        throw startup_error(fmt::format("Other users of this computer may change the folder {}, so Velmora does not "
                                        "keep its files there. Choose a folder of your own, or take away the right "
                                        "of others to write to it.",
            folder));
    }
    keep_to_owner(descriptor);
    close(descriptor);
    return true;
}

void make_private_database(std::string const& file)
{
    refuse_symlink(file);
    for (char const* suffix : journal_suffixes)
        refuse_symlink(file + suffix);
    // An empty file is an empty database. Made with its rights, so that it is never open to others.
    if (int const created = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        created >= 0)
        close(created);
    keep_file_to_owner(file);
    for (char const* suffix : journal_suffixes)
        keep_file_to_owner(file + suffix);
}

void check_database_path(std::string const& file)
{
    // The database resolves symlinks in the folders above the file, so the limit applies to the path it ends up with.
    QFileInfo const info(to_qt(file));
    auto const folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    auto const resolved = (folder.isEmpty() ? info.absoluteFilePath() : folder + '/' + info.fileName()).toUtf8();
    auto const limit = database_path_limit - 1 - static_cast<qsizetype>(longest_journal_suffix.size());
    if (resolved.size() > limit) {
        throw startup_error(fmt::format("The path of {} is too long: {} characters, of which the database can use {}. "
                                        "Choose a profile folder with a shorter path.",
            file, resolved.size(), limit));
    }
}

file_lock::file_lock(std::string const& file)
{
    refuse_symlink(file);
    m_descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_descriptor < 0)
        return;
    keep_to_owner(m_descriptor);
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        m_state = errno == EWOULDBLOCK ? state::held_elsewhere : state::unusable;
        return;
    }
    m_state = state::held;
}

file_lock::~file_lock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

} // namespace engine
