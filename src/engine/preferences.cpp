#include "engine/preferences.h"

#include "engine/damaged_copies.h"
#include "engine/detail/frame_loop.h"
#include "engine/detail/node.h"
#include "engine/lifetime.h"
#include "engine/private_files.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <fmt/format.h>
#include <set>
#include <utility>

namespace engine {

namespace {

using detail::to_qt;

// Another program that holds the file is waited for 50 ms at most, so that a save never holds up the frame.
constexpr auto busy_timeout_option = "QSQLITE_BUSY_TIMEOUT=50";

// All values in memory, and which of them the database does not have yet.
class store {
public:
    std::map<std::string, std::string> values;
    std::set<std::string> changed;
    std::string folder;
    // Where an empty preferences file was moved at the opening: it held a save that has been lost.
    std::string set_aside;
    bool met_a_lock = false;

    ~store()
    {
        if (!m_database.isValid())
            return;
        m_database = {};
        QSqlDatabase::removeDatabase(connection_name);
    }

    void open(runtime::options const& options)
    {
        QString file = ":memory:";
        if (!options.profile.empty()) {
            file = QDir(to_qt(options.profile)).filePath("prefs.sqlite");
            check_database_path(file.toStdString());
            lock_profile(options.profile);
            folder = QDir(to_qt(options.profile)).absolutePath().toStdString();
        }
        m_database = QSqlDatabase::addDatabase("QSQLITE", connection_name);
        m_database.setDatabaseName(file);
        m_database.setConnectOptions(busy_timeout_option);
        if (QFileInfo const info(file); info.exists() && !info.isWritable())
            throw startup_error(fmt::format("The preferences file {} cannot be written.", file.toStdString()));
        if (!options.profile.empty()) {
            // A symlink is refused before anything is done with what it leads to.
            refuse_symlink(file.toStdString());
            set_aside_if_empty(file.toStdString());
            make_private_database(file.toStdString());
        }
        if (!m_database.open() || !load()) {
            if (m_busy)
                throw startup_error(fmt::format("The preferences file {} is in use by another program. Close that "
                                                "program and start the game again. Nothing has been moved or changed.",
                    file.toStdString()));
            throw startup_error(fmt::format("The preferences file {} is damaged or cannot be used ({}). It has "
                                            "been left as it is: restore a copy, or move it away to start anew.",
                file.toStdString(), m_error.empty() ? m_database.lastError().text().toStdString() : m_error));
        }
        // A driven run must survive being killed, but not a power cut.
        run(options.on_screen ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    }

    bool flush()
    {
        if (changed.empty() || !m_database.isOpen())
            return true;
        // Once a lock has refused a flush, the next ones do not wait for it again until one goes through.
        run(std::exchange(met_a_lock, false) ? "PRAGMA busy_timeout = 0" : "PRAGMA busy_timeout = 50");
        bool const is_written = run("BEGIN IMMEDIATE")
            && std::ranges::all_of(changed, [this](auto const& key) { return write(key); }) && run("COMMIT");
        if (is_written) {
            changed.clear();
            return true;
        }
        log::error("the preferences could not be written: " + m_error);
        met_a_lock = m_busy;
        run("ROLLBACK");
        return false;
    }

    std::optional<QSqlQuery> run(char const* statement, QVariantList const& parameters = {})
    {
        m_busy = false;
        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        if (query.prepare(statement)) {
            for (auto const& parameter : parameters)
                query.addBindValue(parameter);
            if (query.exec())
                return query;
        }
        m_error = query.lastError().databaseText().toStdString();
        // SQLITE_BUSY or SQLITE_LOCKED, also in their extended forms.
        constexpr int primary_code_mask = 0xff;
        int const code = query.lastError().nativeErrorCode().toInt() & primary_code_mask;
        m_busy = code == 5 || code == 6;
        return std::nullopt;
    }

private:
    static constexpr char const* connection_name = "preferences";

    void lock_profile(std::string const& folder)
    {
        if (make_private_folder(folder)) {
            switch (m_lock.emplace(QDir(to_qt(folder)).filePath("running.lock").toStdString()).current()) {
            case file_lock::state::held:
                return;
            case file_lock::state::held_elsewhere:
                throw startup_error(fmt::format("Velmora is already running with the profile {}.", folder));
            case file_lock::state::unusable:
                break;
            }
        }
        throw startup_error(fmt::format("The profile folder {} cannot be written.", folder));
    }

    // A new profile has no file, so an empty one is a save that was lost; it is kept for support like a damaged one.
    void set_aside_if_empty(std::string const& file)
    {
        // Only a plain file: a pipe or a device in its place reads as empty too, and is nothing that the game made.
        if (QFileInfo const info(to_qt(file)); !info.isFile() || info.size() > 0)
            return;
        set_aside = damaged_copies::set_aside(folder, file);
        if (set_aside.empty())
            throw startup_error(fmt::format("The preferences file {} is empty and cannot be moved aside.", file));
        log::error(fmt::format("The preferences file {} was empty and is kept as {}", file, set_aside));
    }

    // What earlier versions kept in the store itself is moved to files, so that no launch reads it again.
    void move_out_damaged_copies()
    {
        if (folder.empty())
            return;
        auto rows = run("SELECT key, CAST(value AS BLOB) FROM prefs WHERE key GLOB '*_damaged*' ORDER BY rowid");
        std::vector<QString> moved;
        while (rows && rows->next()) {
            auto const key = rows->value(0).toString();
            if (!damaged_copies::keep(folder, key.toStdString(), rows->value(1).toByteArray().toStdString()).empty())
                moved.push_back(key);
        }
        rows.reset();
        if (moved.empty() || !run("BEGIN IMMEDIATE"))
            return;
        for (auto const& key : moved)
            run("DELETE FROM prefs WHERE key = ?", {key});
        if (!run("COMMIT")) {
            run("ROLLBACK");
            return;
        }
        // Gives the disk back the space of what was moved, once.
        run("VACUUM");
    }

    bool is_sound()
    {
        auto check = run("PRAGMA quick_check(1)");
        if (!check || !check->next())
            return false;
        m_error = check->value(0).toString().toStdString();
        return m_error == "ok";
    }

    bool load()
    {
        if (!is_sound() || !run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)"))
            return false;
        move_out_damaged_copies();
        // As bytes, here and in `write`, so that even a value that is not UTF-8 is kept exactly.
        auto rows = run("SELECT key, CAST(value AS BLOB) FROM prefs WHERE key NOT GLOB '*_damaged*'");
        while (rows && rows->next())
            values[rows->value(0).toString().toStdString()] = rows->value(1).toByteArray().toStdString();
        return rows && !rows->lastError().isValid();
    }

    bool write(std::string const& key)
    {
        auto const found = values.find(key);
        if (found == values.end())
            return run("DELETE FROM prefs WHERE key = ?", {to_qt(key)}).has_value();
        QVariantList const row{to_qt(key), QByteArray::fromStdString(found->second)};
        return run("INSERT OR REPLACE INTO prefs VALUES(?, CAST(? AS TEXT))", row).has_value();
    }

    std::optional<file_lock> m_lock;
    QSqlDatabase m_database;
    std::string m_error;
    bool m_busy = false;
};

store& profile()
{
    return process_wide<store>();
}

} // namespace

void detail::open_preferences(runtime::options const& options)
{
    profile().open(options);
}

bool preferences::has(std::string const& key)
{
    return profile().values.contains(key);
}
std::string preferences::get(std::string const& key)
{
    return has(key) ? profile().values[key] : std::string();
}

void preferences::set(std::string const& key, std::string value)
{
    if (has(key) && profile().values[key] == value)
        return;
    profile().values[key] = std::move(value);
    profile().changed.insert(key);
}

void preferences::remove(std::string const& key)
{
    if (profile().values.erase(key) > 0)
        profile().changed.insert(key);
}

std::string preferences::folder()
{
    return profile().folder;
}

bool preferences::flush()
{
    return profile().flush();
}

bool preferences::met_a_lock()
{
    return profile().met_a_lock;
}

std::string preferences::set_aside()
{
    return profile().set_aside;
}

void preferences::refuse_writes(bool refuse)
{
    profile().run(refuse ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
}

} // namespace engine
