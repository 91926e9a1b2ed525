// Remote values: the values file, each value's readings, and every setting's conversion of it.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "kits/RemoteConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    fuzz_support::Context();  // the remote settings live in an engine context
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz_support::Text(data, size);
    std::vector<std::string> values;
    if (auto parsed = kits::RemoteConfig::ParseValues(text)) {
        for (auto& [key, value] : *parsed) values.push_back(std::move(value));
    }
    values.emplace_back(text);  // the input itself as one value
    for (const std::string& value : values) {
        const kits::RemoteConfigValue reading(value, kits::ConfigSource::Remote);
        (void)reading.Boolean();
        if (auto number = reading.Double(); number && std::isfinite(*number)) (void)std::trunc(*number);
        (void)reading.Long();
        for (const Tovo::RemoteSetting& setting : Tovo::Firebase_RemoteConfig::Settings()) {
            setting.Apply(reading);
            fuzz_support::Check(setting.InRange(), "a setting holds a value of its meaning");
        }
    }
    Tovo::Firebase_RemoteConfig::Reset();
    return 0;
}
