#include "engine/preferences.h"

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

namespace engine {

namespace {

using detail::to_qt;

// All values in memory, and which of them the database does not have yet.
class store {
public:
    std::map<std::string, std::string> values;
    std::set<std::string> changed;
    std::string folder;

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
        if (QFileInfo const info(file); info.exists() && !info.isWritable())
            throw startup_error(fmt::format("The preferences file {} cannot be written.", file.toStdString()));
        if (!options.profile.empty())
            make_private_database(file.toStdString());
        if (!m_database.open() || !load()) {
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
        bool const is_written = run("BEGIN IMMEDIATE")
            && std::ranges::all_of(changed, [this](auto const& key) { return write(key); }) && run("COMMIT");
        if (is_written) {
            changed.clear();
            return true;
        }
        log::error("the preferences could not be written: " + m_error);
        run("ROLLBACK");
        return false;
    }

    std::optional<QSqlQuery> run(char const* statement, QVariantList const& parameters = {})
    {
        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        if (query.prepare(statement)) {
            for (auto const& parameter : parameters)
                query.addBindValue(parameter);
            if (query.exec())
                return query;
        }
        m_error = query.lastError().databaseText().toStdString();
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
        // As bytes, here and in `write`, so that even a value that is not UTF-8 is kept exactly.
        auto rows = run("SELECT key, CAST(value AS BLOB) FROM prefs");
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

void preferences::refuse_writes(bool refuse)
{
    profile().run(refuse ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
}

} // namespace engine
