#include "platform/preferences_file.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string_view>

#include "runtime/log.h"
#include "runtime/scope_exit.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace runtime;

/// How long a write waits for somebody who is looking at the file with another program.
constexpr int kBusyTimeoutMs = 100;

class DamagedDatabase : public std::runtime_error {
  using runtime_error::runtime_error;
};

class SqlitePreferences final : public engine::IPreferences {
 public:
  explicit SqlitePreferences(const fs::path& file) : _file(file) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(fs::absolute(file).c_str(), &database);
    _database.reset(database);
    Check(opened);
    sqlite3_busy_timeout(database, kBusyTimeoutMs);

    // Closing must not fold the journal into a file that turns out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const std::string verdict = Execute("PRAGMA integrity_check(1)"); verdict != "ok")
      throw DamagedDatabase(fmt::format("{}: its pages do not fit together", _file.string()));
    Execute("PRAGMA journal_mode = WAL");
    // A commit does not wait for the disk, which would cost a frame.
    Execute("PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    _select = Prepare("SELECT value FROM preferences WHERE key = ?1");
    _upsert = Prepare("INSERT INTO preferences VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    _delete = Prepare("DELETE FROM preferences WHERE key = ?1");
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  std::optional<std::string> GetString(const std::string& key) override {
    const ScopeExit reset([this] { sqlite3_reset(_select.get()); });
    if (!Step(_select, key)) return std::nullopt;
    const int type = sqlite3_column_type(_select.get(), 0);
    if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::nullopt;
    return FirstColumn(_select);
  }

  std::optional<int> GetInt(const std::string& key) override {
    const ScopeExit reset([this] { sqlite3_reset(_select.get()); });
    if (!Step(_select, key) || sqlite3_column_type(_select.get(), 0) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int(_select.get(), 0);
  }

  void SetString(const std::string& key, const std::string& value) override {
    BindText(_upsert, 2, value);
    Write(_upsert, key);
  }

  void SetInt(const std::string& key, int value) override {
    Check(sqlite3_bind_int(_upsert.get(), 2, value));
    Write(_upsert, key);
  }

  void DeleteKey(const std::string& key) override { Write(_delete, key); }

 private:
  struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  int Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    const std::string message = fmt::format("{}: {}", _file.string(), sqlite3_errstr(code));
    // The statements are fixed, so SQLITE_ERROR means that the stored schema is not ours.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR)
      throw DamagedDatabase(message);
    throw std::runtime_error(message);
  }

  Statement Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  static std::string FirstColumn(const Statement& row) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), 0));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), 0)) : std::string();
  }

  /// Gives the first value of the answer, if there is one.
  std::string Execute(const char* sql) const {
    const Statement statement = Prepare(sql);
    return Check(sqlite3_step(statement.get())) == SQLITE_ROW ? FirstColumn(statement) : std::string();
  }

  /// `text` is not copied: it must last until the statement has been stepped.
  void BindText(const Statement& statement, int index, const std::string& text) const {
    Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  /// True when there is a row.
  bool Step(const Statement& statement, const std::string& key) const {
    BindText(statement, 1, key);
    return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
  }

  void Write(const Statement& statement, const std::string& key) const {
    const ScopeExit reset([&] { sqlite3_reset(statement.get()); });
    Step(statement, key);
  }

  fs::path _file;
  std::unique_ptr<sqlite3, Closer> _database;
  Statement _select;
  Statement _upsert;
  Statement _delete;
};

/// Moves the database together with its journal, so that what is left of it can still be opened.
fs::path MoveAside(const fs::path& file) {
  fs::path aside;
  for (int n = 1; aside.empty() || fs::exists(aside); ++n)
    aside = fmt::format("{}.damaged-{}", file.string(), n);
  for (const char* suffix : {"-wal", "-shm", ""})
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix);
  return aside;
}

}  // namespace

std::unique_ptr<engine::IPreferences> OpenPreferences(const fs::path& file) {
  try {
    return std::make_unique<SqlitePreferences>(file);
  } catch (const DamagedDatabase& damage) {
    const fs::path aside = MoveAside(file);
    LogWarning("The preferences are damaged ({}). They are kept as {}, and the game starts afresh.",
               damage.what(), aside.filename().string());
  }
  return std::make_unique<SqlitePreferences>(file);
}

}  // namespace platform
