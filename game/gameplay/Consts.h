#pragma once

/// Constants shared by every part of the game: body kinds, the design stage size,
/// the physics scale, coin amounts, timers, battle modes and bet thresholds,
/// banner-part prices, the font, share file names and analytics categories.
/// A holder of names only; it is never instantiated.
class Consts {
public:
    Consts() = delete;

    // Body kinds: the integer each physics body carries; contact rules decide by it.
    static constexpr int B_NONE = 0;
    static constexpr int B_ARROW = 1;
    static constexpr int B_GROUND = 2;
    static constexpr int B_TARGET = 4;
    static constexpr int B_TARGET_CORE = 5;

    // Design size of the stage in pixels, and pixels per physics metre.
    static constexpr int STAGE_WIDTH = 960;
    static constexpr int STAGE_HEIGHT = 540;
    static constexpr double P30 = 30.0;

    // Coins and timers (seconds).
    static constexpr int COINS_FOR_HIT = 100;
    static constexpr int COINS_FOR_CRIT_HIT = 50;
    static constexpr double TIMER_EVENT_TIME = 5.0;
    static constexpr double TARGET_VISIBLE_TIME = 0.25;
    static constexpr double BATLE_SHOT_WAIT_TIME = 20.0;

    // Battle modes sent with a battle search, and the crystals each bet mode needs.
    static constexpr int BATTLE_TYPE_RANKED = 1;
    static constexpr int BATTLE_TYPE_BIND_1 = 2;
    static constexpr int BATTLE_TYPE_BIND_2 = 3;
    static constexpr int BATTLE_TYPE_BIND_3 = 4;
    static constexpr int BIND_1 = 10;
    static constexpr int BIND_2 = 25;
    static constexpr int BIND_3 = 50;

    // Banner-part prices in crystals.
    static constexpr int ICON_PRICE = 25;
    static constexpr int OUTER_PRICE = 25;
    static constexpr int BG_DECO_PRICE = 25;
    static constexpr int HOLDER_PRICE = 1000;

    // Presentation and files.
    static constexpr const char* FONT_NAME = "Arial";
    static constexpr double NORMAL_CHAR_SCALE = 1.0;
    static constexpr const char* SHARE_SCREEN_NAME = "quillmoor_share_screen.jpg";
    static constexpr const char* SHARE_ICON_NAME = "quillmoor_share_icon.jpg";

    // Analytics categories.
    static constexpr const char* PUSH_NOTIFICATION_EVENT = "push-notification";
    static constexpr const char* AD_EVENT = "ads";
    static constexpr const char* ONLINE_GAME_EVENT = "multiplayer";
    static constexpr const char* CHARS_PLAYED_EVENT = "chars-played";
};
