// The bundle cache file and the pack bundle list: read, written again, read back the same.
#include "fuzz/FuzzSupport.h"
#include "game/content/PackBundleInfo.h"
#include "game/content/SavedURIContainer.h"

// Feeds arbitrary bytes to two JSON readers and checks that the saved-URI cache survives a write
// and a re-read unchanged. Logging goes off once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz_support::Text(data, size);
    (void)Glyphor::PackBundleInfo_List::FromJson(text);
    const auto table = SavedURIContainer::FromJson(text);
    if (!table) return 0;
    const std::string written = table->ToJson();
    const auto again = SavedURIContainer::FromJson(written);
    // Checked before the dereference below: Check aborts on false, so an empty optional never gets
    // there.
    fuzz_support::Check(again.has_value(), "the written cache reads back");
    fuzz_support::Check(again->ToJson() == written, "the cache round-trips");
    for (const SavedURI& entry : table->SavedUriList) (void)table->GetValue(entry.Original);
    return 0;
}
