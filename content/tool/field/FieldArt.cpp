#include "field/FieldArt.h"

namespace content {

std::vector<ArtPicture> makeFieldPictures() {
    std::vector<ArtPicture> out;
    addTargetPictures(out);
    addArrowPictures(out);
    addCoinPictures(out);
    addHudPictures(out);
    addPromptPictures(out);
    addSharePictures(out);
    addScoresPictures(out);
    addSettingsPictures(out);
    addBannerPictures(out);
    addParticlePictures(out);
    addPresentParticlePictures(out);
    addPresentPictures(out);
    addLotteryPictures(out);
    addMultiplayerPictures(out);
    return out;
}

} // namespace content
