// Creates a new database file from the SQL scripts of a folder.
// Usage: sp_makedb <new database file> <folder with *.sql>
// The scripts run in name order (schema first, seed rows after), all in one
// transaction; an existing file is refused so nothing is ever overwritten.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: sp_makedb <database> <sql folder>\n";
        return 2;
    }
    const fs::path target = argv[1];
    if (fs::exists(target)) {
        std::cerr << "sp_makedb: " << target << " exists already\n";
        return 1;
    }
    std::vector<fs::path> scripts;
    for (const auto &e : fs::directory_iterator(argv[2]))
        if (e.path().extension() == ".sql")
            scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    if (scripts.empty()) {
        std::cerr << "sp_makedb: no .sql files in " << argv[2] << "\n";
        return 1;
    }
    if (target.has_parent_path())
        fs::create_directories(target.parent_path());
    sqlite3 *db = nullptr;
    if (sqlite3_open(target.string().c_str(), &db) != SQLITE_OK) {
        std::cerr << "sp_makedb: cannot create " << target << "\n";
        return 1;
    }
    char *err = nullptr;
    auto run = [&](const std::string &sql, const std::string &what) {
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::cerr << "sp_makedb: " << what << ": " << (err ? err : "?") << "\n";
            sqlite3_free(err);
            return false;
        }
        return true;
    };
    bool ok = run("BEGIN", "begin");
    for (const auto &s : scripts) {
        if (!ok)
            break;
        std::ifstream in(s, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ok = run(text.str(), s.filename().string());
    }
    ok = ok && run("COMMIT", "commit");
    sqlite3_close(db);
    if (!ok) {
        fs::remove(target);
        return 1;
    }
    return 0;
}
