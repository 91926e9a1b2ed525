// The key/value save file: whatever parses is written and read back to the same entries and text.
#include <bit>
#include <cmath>

#include "engine/data/SaveFile.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Parses arbitrary bytes as a save file, writes the entries out and parses them again, expecting
// the same keys and values and then identical text. SameBits decides whether two values match.
bool SameBits(const engine::SaveValue& a, const engine::SaveValue& b) {
    // Also makes std::get<float>(b) below valid, since it throws on another alternative.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        // Compares bits because == treats 0.0 and -0.0 as equal; NaN matches NaN whatever its
        // payload, though == would reject it.
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b)) ||
               (std::isnan(*fa) && std::isnan(std::get<float>(b)));
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto entries = engine::SaveFile::Parse(fuzz_support::Text(data, size));
    if (!entries) return 0;
    const std::string text = engine::SaveFile::Serialize(*entries);
    const auto again = engine::SaveFile::Parse(text);
    fuzz_support::Check(again.has_value(), "a written save file parses");
    // Needed besides the lookups, which would miss an entry that only the second parse has.
    fuzz_support::Check(again->size() == entries->size(), "no entry is lost");
    for (const auto& [key, value] : *entries) {
        const auto it = again->find(key);
        fuzz_support::Check(it != again->end() && SameBits(value, it->second), "every value reads back exactly");
    }
    fuzz_support::Check(engine::SaveFile::Serialize(*again) == text, "the text is stable");
    return 0;
}
