#pragma once

#include "SheetPage.h"

#include <memory>

namespace sheet {

/// All 40 visitors assembled as the game places their parts: types 1 to 8 down, levels 1 to 5
/// across, each standing on its anchor at the ground line of its cell.
std::unique_ptr<SheetPage> visitorsPage(const SheetContent& content);

} // namespace sheet
