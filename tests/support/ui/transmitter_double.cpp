// Stands in for the transmitter: writes each argument it gets, NUL-terminated,
// into a file of its own beside itself ("args.<n>", written under another
// name first so that a reader never sees half of it).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    const std::filesystem::path folder = std::filesystem::absolute(argv[0]).parent_path();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::filesystem::path final = folder / ("args." + std::to_string(stamp));
    std::filesystem::path partial = final;
    partial += ".tmp";
    {
        std::ofstream out(partial, std::ios::binary);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\0';
    }
    std::filesystem::rename(partial, final);
    return 0;
}
