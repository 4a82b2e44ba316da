// Saves the preference store at argv[1] over and over until it is killed: generation g = 1, 2, 3...
// (continuing after the generation already stored) writes g into every key, then saves.
// Writes one byte to stdout when the store is open and one after each successful save.
#include <unistd.h>

#include <cstdio>

#include "PrefsCrashFormat.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

int main(int argc, char** argv) {
    using engine::PlayerPrefs;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STORE_FILE\n", argv[0]);
        return 1;
    }
    if (!PlayerPrefs::Open(argv[1])) return 2;
    int g = prefscrash::Read(0).value_or(0);
    if (write(STDOUT_FILENO, &prefscrash::kOpenedByte, 1) != 1) return 3;
    for (;;) {
        ++g;
        for (int i = 0; i < prefscrash::kKeyCount; ++i) prefscrash::Write(i, g);
        if (!PlayerPrefs::Save()) return 4;
        if (write(STDOUT_FILENO, &prefscrash::kSavedByte, 1) != 1) return 3;
    }
}
