// libFuzzer target: translates one input, held in a file of a private temporary folder, as the
// translator's driver does: preprocessing, parsing, elaboration, the semantic checks, and for an
// input that elaborates, generation with -m on its first module, as it stands and with -n -p.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "design_once.h"

static std::string folder;

static void remove_folder() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* base = std::getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/lumo_fuzz_gen_XXXXXX";
    if (!mkdtemp(&templ[0])) {
        std::perror("lumo_fuzz: mkdtemp");
        std::exit(1);
    }
    folder = templ + "/";
    std::atexit(remove_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    design_once::run(folder, reinterpret_cast<const char*>(data), size);
    return 0;
}
