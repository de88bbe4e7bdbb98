#pragma once

#include "ArtPack.h"

#include <vector>

namespace content {

/// Every picture of round play that is not a character or a pet: targets, arrows, coins, the
/// HUD and the particle clips, for the texture folder.
std::vector<ArtPicture> makeFieldPictures();

/// Rope, the core and ring of the three target kinds, the record marker.
void addTargetPictures(std::vector<ArtPicture>& out);
/// The plain arrow and the trail ribbon.
void addArrowPictures(std::vector<ArtPicture>& out);
/// Coin pop-ups and the HUD's coin and crystal icons.
void addCoinPictures(std::vector<ArtPicture>& out);
/// HUD backgrounds, timer bars and buttons.
void addHudPictures(std::vector<ArtPicture>& out);
/// The sign-in prompts' panel and buttons.
void addPromptPictures(std::vector<ArtPicture>& out);
/// The share symbol's picture: a ribbon for the score along its lower edge.
void addSharePictures(std::vector<ArtPicture>& out);
/// The scores screen's and the great-score popup's buttons and backgrounds.
void addScoresPictures(std::vector<ArtPicture>& out);
/// The settings screen's tiles and the language screen's button.
void addSettingsPictures(std::vector<ArtPicture>& out);
/// The banner's cloth, decorations, icons and outer frames (white, for tinting), its rank
/// panel and icon and the name's background.
void addBannerPictures(std::vector<ArtPicture>& out);
/// The present screen's button and the present strip's button clip.
void addPresentPictures(std::vector<ArtPicture>& out);
/// Hit effects, flight particles and pet effects.
void addParticlePictures(std::vector<ArtPicture>& out);
/// The present screen's confetti and crystal sparkles.
void addPresentParticlePictures(std::vector<ArtPicture>& out);
/// The lottery screen's draw button and pet rays, and the lottery, video and rating strips'
/// buttons.
void addLotteryPictures(std::vector<ArtPicture>& out);
/// The online menu's background, caption ribbon, battle-mode buttons, marker, searching
/// panel and its buttons.
void addMultiplayerPictures(std::vector<ArtPicture>& out);

} // namespace content
