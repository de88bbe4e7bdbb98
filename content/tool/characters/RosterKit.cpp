/*
 * Starts a figure from Figure's defaults and colours its clothes; whatever wearing does not set
 * keeps its earlier value.
 */
#include "characters/RosterKit.h"

namespace content::roster {

Figure person(const char* name) {
    Figure f;
    f.name = name;
    return f;
}

void wearing(Figure& f, std::uint32_t shirt, std::uint32_t pants, std::uint32_t shoes) {
    f.shirt = c(shirt);
    f.sleeve = c(shirt);
    f.pants = c(pants);
    f.shoes = c(shoes);
}

} // namespace content::roster
