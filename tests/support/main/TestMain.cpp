// main() of a folder's test executable: runs the test class named by the
// first argument (the test file's name, as ctest names the test) with the
// remaining arguments; without a known name it lists the classes it holds.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "TestClassMain.h"

namespace {
std::map<std::string, TestClasses::Main> &Classes()
{
    static std::map<std::string, TestClasses::Main> classes;
    return classes;
}
} // namespace

bool TestClasses::Register(const char *file, Main main)
{
    std::string name = file;
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    Classes()[name] = main;
    return true;
}

int main(int argc, char *argv[])
{
    const auto &classes = Classes();
    const auto it = argc > 1 ? classes.find(argv[1]) : classes.end();
    if (it == classes.end()) {
        std::fprintf(stderr, "usage: %s <test> [QtTest options]\nits tests:\n", argv[0]);
        for (const auto &c : classes)
            std::fprintf(stderr, "  %s\n", c.first.c_str());
        return 2;
    }
    std::vector<char *> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    return it->second(int(args.size()) - 1, args.data());
}
