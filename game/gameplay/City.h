#pragma once

#include "gameplay/PlayerBaner.h"

#include "platform/display/Container.h"
#include "platform/display/Image.h"

#include <memory>

/// The stadium behind the shooting range: its level 1 to 5 and the three pictures that show
/// it (background and stand front on the back layer, ground on the ground layer), or the arena
/// look of online battles with the player's and the opponent's banners. A picture the texture
/// folder does not hold is left out, and the plain scenery beneath shows through.
class City {
public:
    static constexpr int MAX_LEVEL = 5;
    /// Where the arena banners hang, on the back layer, and their scale.
    static constexpr float BANER1_X = 335;
    static constexpr float BANER2_X = 550;
    static constexpr float BANER_Y = 300;
    static constexpr float BANER_SCALE = 0.25f;

    /// Level 1, its look drawn.
    City();
    ~City();
    City(const City&) = delete;
    City& operator=(const City&) = delete;

    int GetLevel() const { return m_lvl; }
    /// Sets the level and draws its look. A level outside 1 to 5 (a damaged save or server
    /// reply) is taken as the nearer end, with a line in the log.
    void SetLvl(int lvl);
    /// Sets the level without redrawing: the arena look of online play stays, and the level's
    /// look comes with the next `UpdateLvl`.
    void StoreLvl(int lvl);
    /// Removes both arena banners and draws the look of the current level again, or the arena
    /// look with true. The level does not change.
    void UpdateLvl(bool arena = false);
    /// One level up, at most 5, then its look.
    void Upgrade();
    /// The coins of the next level; 0 at the top.
    int UpgradePrice() const;
    /// Shows the player's banner and the opponent's in the arena, on top of the back layer.
    void CreateBaners();
    /// Destroys the banners that exist and forgets them.
    void DestroyBaners();

    bool IsArenaLook() const { return m_arena; }
    const PlayerBaner* GetBaner1() const { return m_baner1.get(); }
    const PlayerBaner* GetBaner2() const { return m_baner2.get(); }
    /// The pictures shown: background, ground, stand front; none where the store lacks one.
    const platform::ImagePtr& GetBg() const { return m_bg; }
    const platform::ImagePtr& GetGround() const { return m_ground; }
    const platform::ImagePtr& GetImg() const { return m_img; }

private:
    void RemovePictures();

    int m_lvl = 1;
    bool m_arena = false;
    platform::ImagePtr m_bg;
    platform::ImagePtr m_ground;
    platform::ImagePtr m_img;
    std::unique_ptr<PlayerBaner> m_baner1;
    std::unique_ptr<PlayerBaner> m_baner2;
};
