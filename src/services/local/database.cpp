#include "services/local/database.h"

#include "engine/log.h"
#include "engine/private_files.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <stdexcept>
#include <utility>

namespace services {

namespace {

constexpr char const* schema[] = {
    ("CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, provider TEXT NOT NULL, email TEXT NOT NULL,"
     " display_name TEXT NOT NULL, password_hash TEXT NOT NULL)"),
    "CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_email ON accounts(provider, email) WHERE provider <> ''",
    "CREATE TABLE IF NOT EXISTS documents(collection TEXT, id TEXT, json TEXT NOT NULL, PRIMARY KEY(collection, id))",
    "CREATE TABLE IF NOT EXISTS realtime_nodes(path TEXT PRIMARY KEY, json TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS store_transactions(id TEXT PRIMARY KEY, device TEXT NOT NULL, product TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS device_state(device TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY(device, key))",
};

// 50 ms: long enough for another game's write to end, short enough not to be seen as a stalled frame.
constexpr auto busy_timeout_option = "QSQLITE_BUSY_TIMEOUT=50";

bool is_busy(QSqlError const& error)
{
    // The primary result codes SQLITE_BUSY and SQLITE_LOCKED, in their extended forms too.
    constexpr int primary_code_mask = 0xff;
    int const code = error.nativeErrorCode().toInt() & primary_code_mask;
    return code == 5 || code == 6;
}

[[noreturn]] void throw_error(QSqlError const& error)
{
    auto message = "Local services database: " + error.text().toStdString();
    if (is_busy(error))
        throw database::busy(message + " (held by another program)");
    throw std::runtime_error(message);
}

std::string unique_connection_name()
{
    static int s_count = 0;
    return "services-" + std::to_string(++s_count);
}

} // namespace

database::database(std::string const& folder)
    : m_connection(unique_connection_name())
{
    // A folder or file that the game will not use stops the launch; a database that merely fails is logged, and the
    // game plays without what it keeps.
    if (!folder.empty()) {
        auto const file = QDir(QString::fromStdString(folder)).absoluteFilePath("services.sqlite").toStdString();
        engine::check_database_path(file);
        if (!engine::make_private_folder(folder))
            throw std::runtime_error("the folder cannot be made");
        engine::make_private_database(file);
    }
    try {
        open(folder);
    } catch (std::runtime_error const& error) {
        engine::log::error(error.what());
    }
}

database::~database()
{
    QSqlDatabase::removeDatabase(QString::fromStdString(m_connection));
}

void database::open(std::string const& folder) const
{
    auto connection = QSqlDatabase::addDatabase("QSQLITE", QString::fromStdString(m_connection));
    if (folder.empty()) {
        connection.setDatabaseName(":memory:");
    } else {
        connection.setDatabaseName(QDir(QString::fromStdString(folder)).absoluteFilePath("services.sqlite"));
        connection.setConnectOptions(busy_timeout_option);
    }
    if (!connection.open())
        throw_error(connection.lastError());
    make_schema();
}

void database::make_schema() const
{
    if (m_has_schema)
        return;
    for (char const* statement : schema)
        execute(statement, {});
    m_has_schema = true;
}

std::vector<database::row> database::run(char const* statement, parameters values) const
{
    make_schema();
    return execute(statement, values);
}

std::vector<database::row> database::execute(char const* statement, parameters values) const
{
    auto const connection = QSqlDatabase::database(QString::fromStdString(m_connection), false);
    if (!connection.isOpen())
        throw std::runtime_error("Local services database: not open");

    // Once a lock has refused a statement, the next ones do not wait for it again until one goes through, so that
    // polling a held file costs the frames nothing.
    auto const refuse = [&](QSqlError const& error) {
        if (is_busy(error) && std::exchange(m_waits_for_others, false))
            QSqlQuery(connection).exec("PRAGMA busy_timeout = 0");
        throw_error(error);
    };
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        refuse(query.lastError());
    // A null string would be bound as NULL, so an empty one is spelt out.
    for (auto const& value : values)
        query.addBindValue(value.empty() ? QString("") : QString::fromStdString(value));
    if (!query.exec())
        refuse(query.lastError());
    if (!std::exchange(m_waits_for_others, true))
        QSqlQuery(connection).exec("PRAGMA busy_timeout = 50");

    std::vector<row> rows;
    int const columns = query.record().count();
    while (query.next()) {
        auto& cells = rows.emplace_back();
        for (int column = 0; column < columns; ++column)
            cells.push_back(query.value(column).toString().toStdString());
    }
    return rows;
}

std::optional<std::string> database::value(char const* statement, parameters values) const
{
    auto rows = run(statement, values);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front().front());
}

} // namespace services
