#include "platform/display/Font.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/FixedFontLibrary.h"

namespace platform {

namespace {
// A function-local static is built on first use, so static initialisers elsewhere can call in.
std::shared_ptr<FontLibrary>& currentLibrary() {
    static std::shared_ptr<FontLibrary> library = std::make_shared<FixedFontLibrary>();
    return library;
}
} // namespace

std::shared_ptr<FontLibrary> fontLibrary() {
    return currentLibrary();
}

void setFontLibrary(std::shared_ptr<FontLibrary> library) {
    currentLibrary() = library ? std::move(library) : std::make_shared<FixedFontLibrary>();
    DisplayChanges::mark();
}

} // namespace platform
