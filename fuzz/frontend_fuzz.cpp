// libFuzzer target: preprocesses and parses one input, held in a file of a private temporary
// folder, exactly as the translator's driver does, and destroys the tree.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "front_end_once.h"

static std::string folder;

static void remove_folder() {
    std::remove((folder + "in.v").c_str());
    std::remove((folder + "in.i").c_str());
    rmdir(folder.c_str());
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* base = std::getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/lumo_fuzz_XXXXXX";
    if (!mkdtemp(&templ[0])) {
        std::perror("lumo_fuzz: mkdtemp");
        std::exit(1);
    }
    folder = templ + "/";
    std::atexit(remove_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    front_end_once::run(folder, reinterpret_cast<const char*>(data), size);
    return 0;
}
