/*
 * Runs SQL text on one SQLite connection: a statement is prepared and bound, stepped to its end,
 * then reset and unbound, and an ending other than SQLITE_DONE becomes a StoreError. Exec and
 * Query share that path through Bind and Finish and differ in what they do with the rows.
 */
#include "tools/backend/SqliteTransaction.h"

#include <sqlite3.h>

#include "tools/backend/StoreError.h"

namespace backend {

std::int64_t SqliteTransaction::Exec(std::string_view sql, const std::vector<DbValue>& params) {
    sqlite3_stmt* st = Bind(sql, params);
    int rc;
    // Rows are stepped over and dropped, so a statement with RETURNING still reaches the
    // SQLITE_DONE that Finish requires.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    Finish(st, rc);
    return sqlite3_changes(connection_.handle());
}

std::vector<DbRow> SqliteTransaction::Query(std::string_view sql, const std::vector<DbValue>& params) {
    sqlite3_stmt* st = Bind(sql, params);
    std::vector<DbRow> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const int n = sqlite3_column_count(st);
        std::vector<DbValue> values;
        values.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER:
                    values.emplace_back(sqlite3_column_int64(st, i));
                    break;
                case SQLITE_FLOAT:
                    values.emplace_back(sqlite3_column_double(st, i));
                    break;
                case SQLITE_NULL:
                    values.emplace_back();
                    break;
                // Text and blobs both become strings. The text call comes first because it may
                // convert the value, and the byte count must be that of the converted form; the
                // count also keeps embedded zero bytes.
                default: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                    const int len = sqlite3_column_bytes(st, i);
                    values.emplace_back(std::string(text ? text : "", static_cast<std::size_t>(len)));
                }
            }
        }
        rows.emplace_back(std::move(values));
    }
    Finish(st, rc);
    return rows;
}

sqlite3_stmt* SqliteTransaction::Bind(std::string_view sql, const std::vector<DbValue>& params) {
    sqlite3_stmt* st = connection_.Prepare(sql);
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(st))
        throw StoreError("parameter count mismatch for statement");
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] binds to index 1.
        const int idx = static_cast<int>(i) + 1;
        const auto& v = params[i].raw();
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::monostate>(v)) {
            rc = sqlite3_bind_null(st, idx);
        } else if (auto p = std::get_if<std::int64_t>(&v)) {
            rc = sqlite3_bind_int64(st, idx, *p);
        } else if (auto d = std::get_if<double>(&v)) {
            rc = sqlite3_bind_double(st, idx, *d);
        } else {
            const auto& s = std::get<std::string>(v);
            // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on the
            // caller's params staying alive.
            rc = sqlite3_bind_text64(st, idx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        if (rc != SQLITE_OK) {
            sqlite3_clear_bindings(st);
            throw StoreError(sqlite3_errmsg(connection_.handle()));
        }
    }
    return st;
}

// Resets before it throws, so a failed statement is not left active on the connection with its old
// values bound.
void SqliteTransaction::Finish(sqlite3_stmt* st, int rc) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) throw StoreError(sqlite3_errmsg(connection_.handle()));
}

}  // namespace backend
