// Replaces the cached file in the folder argv[1] over and over until it is killed: generation
// g = 1, 2, 3... (continuing after the generation already there). Writes one byte to stdout when
// it starts and one after each completed write.
#include <unistd.h>

#include <cstdio>

#include "CacheCrashFormat.h"
#include "engine/storage/FileCache.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    const engine::FileCache cache(argv[1]);
    int g = cachecrash::GenerationOf(cache.Read(cachecrash::kFileName).value_or("")).value_or(0);
    if (write(STDOUT_FILENO, &cachecrash::kStartedByte, 1) != 1) return 3;
    for (;;) {
        ++g;
        if (!cache.Write(cachecrash::kFileName, cachecrash::Contents(g))) return 4;
        if (write(STDOUT_FILENO, &cachecrash::kWrittenByte, 1) != 1) return 3;
    }
}
