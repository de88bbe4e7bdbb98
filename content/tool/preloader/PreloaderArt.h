#pragma once

#include "ArtPack.h"

#include <vector>

namespace content {

/// The five preloader pictures, named after their files in preloader/ (without ".png"):
/// the maker's logo, the game's logo, the bottom landscape and the progress bar's background
/// and fill. The fill is the background less 13 px on every side, as the bar places it 13 px
/// right of and below the background's corner.
std::vector<ArtPicture> makePreloaderPictures();

/// Size of the progress bar's background picture.
constexpr int PRELOADER_BAR_BG_W = 305;
constexpr int PRELOADER_BAR_BG_H = 52;
/// How far the fill sits inside the background.
constexpr int PRELOADER_BAR_INSET = 13;

/// The colour spectrum of the banner colour picker: hues from left to right, from white at
/// the top through the full colours to black at the bottom; opaque.
Surface makeSpectrum();

} // namespace content
