#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"

/// The stadium behind the shooting range: its level 1 to 5 and the three pictures that show
/// it (background and stadium building on the back layer, ground on the ground layer), or
/// the arena look of online battles. A picture the texture folder does not hold is left out,
/// and the plain scenery beneath shows through.
class City {
public:
    static constexpr int MAX_LEVEL = 5;

    /// Level 1, its look drawn.
    City();
    ~City();
    City(const City&) = delete;
    City& operator=(const City&) = delete;

    int GetLevel() const { return m_lvl; }
    /// Sets the level and draws its look. A level outside 1 to 5 is stored as given and
    /// drawn as the nearest level, so the stadium always stays drawable.
    void SetLvl(int lvl);
    /// Draws the look of the current level again, or the arena look with true.
    void UpdateLvl(bool arena = false);
    /// One level up, at most 5, then its look.
    void Upgrade();
    /// The coins of the next level; 0 at the top.
    int UpgradePrice() const;

private:
    void RemovePictures();

    int m_lvl = 1;
    platform::ImagePtr m_bg;
    platform::ImagePtr m_ground;
    platform::ImagePtr m_img;
};
