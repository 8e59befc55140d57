// mx_sqlite_value DB QUERY: prints the first column of the query's first row, for the end-to-end scripts
// that look into the game's and the local backend's stores. Exit 1 when the database does not open, the
// query fails or it gives no row.
#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mx_sqlite_value DB QUERY\n");
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        sqlite3_close(db);
        return 1;
    }
    sqlite3_stmt* query = nullptr;
    int result = 1;
    if (sqlite3_prepare_v2(db, argv[2], -1, &query, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    } else if (sqlite3_step(query) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(query, 0);
        std::printf("%s\n", text != nullptr ? reinterpret_cast<const char*>(text) : "");
        result = 0;
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return result;
}
