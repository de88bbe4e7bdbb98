#pragma once

#include "SheetPage.h"

#include <memory>
#include <string>
#include <vector>

namespace sheet {

/// The pages of the contact sheet, each saved as `<file>.png`.
struct NamedPage {
    std::string file;
    std::unique_ptr<SheetPage> page;
};

/// Every character in its "idle" pose with its name and its arrow; every pet in its idle pose;
/// their menu pictures; the other skeletons; the field pictures; a mock round and the preloader
/// at 960 x 540.
std::vector<NamedPage> makeSheetPages(const SheetContent& content);

} // namespace sheet
