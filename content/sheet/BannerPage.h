#pragma once

#include "SheetPage.h"

#include <memory>

namespace sheet {

/// The banner's parts: every decoration, icon and outer-frame picture (drawn white for
/// tinting), the cloth, rank panel, rank icon and name background, the seven holder poles, and
/// eight banners put together as the game does, each in other colours.
std::unique_ptr<SheetPage> bannerPage(const SheetContent& content);

} // namespace sheet
