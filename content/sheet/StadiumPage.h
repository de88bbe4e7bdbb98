#pragma once

#include "SheetPage.h"

#include <memory>

namespace sheet {

/// The stadium: the five levels and the arena as the game places their pictures (half size),
/// the filler tiles, and every seat kind with the decorations of each visitor type 1 to 8.
std::unique_ptr<SheetPage> stadiumPage(const SheetContent& content);

} // namespace sheet
