// Reading a scripted-input file must never crash, whatever the bytes: a malformed line
// gives an empty script and an error naming its line.
#include "platform/app/InputScript.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = platform::InputScript::parse(text, "fuzz.txt", error);
    if (!error.empty() && !script.events().empty()) {
        std::abort(); // a refused script must not hand out events
    }
    std::uint64_t previous = 0;
    for (const auto& event : script.events()) {
        if (event.frame < previous) {
            std::abort(); // events must come in frame order
        }
        previous = event.frame;
    }
    return 0;
}
