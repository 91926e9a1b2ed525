// The CSV reader (term tables, level lists).
#include "engine/data/Csv.h"
#include "fuzz/FuzzSupport.h"

// Parses arbitrary bytes as CSV and checks that the fields together hold no more bytes than the
// input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t bytes = 0;
    for (const engine::Csv::Row& row : engine::Csv::Parse(fuzz_support::Text(data, size), "fuzz")) {
        for (const std::string& field : row) bytes += field.size();
    }
    // Separators take space too: "a,b" is 3 bytes and yields 2.
    fuzz_support::Check(bytes <= size, "fields hold no more than the text");
    return 0;
}
