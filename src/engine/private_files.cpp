#include "engine/private_files.h"

#include "engine/detail/node.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace engine {

namespace {

using detail::to_qt;

constexpr auto owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A journal left behind by a crash keeps whatever rights it was made with.
constexpr char const* journal_suffixes[] = {"-journal", "-wal", "-shm"};

void keep_to_owner(QString const& path)
{
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, QFile::permissions(path) & owner_only);
}

} // namespace

void make_private_file(std::string const& file)
{
    keep_to_owner(to_qt(file));
}

bool make_private_folder(std::string const& folder)
{
    auto const path = to_qt(folder);
    if (!QDir().mkpath(path))
        return false;
    keep_to_owner(path);
    return true;
}

void make_private_database(std::string const& file)
{
    auto const path = to_qt(file);
    if (!QFileInfo::exists(path)) {
        // An empty file is an empty database. Made with its rights, so that it is never open to others.
        QFile created(path);
        if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            created.close();
    }
    keep_to_owner(path);
    for (char const* suffix : journal_suffixes)
        keep_to_owner(path + suffix);
}

} // namespace engine
