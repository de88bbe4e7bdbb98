#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

/// The catalogue of the content the game is given besides the texture folder: the skeleton
/// packs of the three skeleton factories in the order start-up hands them over, the tutorial
/// hand given as three separate files, and the colour-spectrum picture. The files themselves
/// lie in the application folder.
class EmbeddedResources {
public:
    EmbeddedResources() = delete;

    /// Factory 1: the characters, in catalogue order.
    static constexpr std::array<std::string_view, 32> CHARACTER_PACKS = {
        "HorseAnim",       "ArcherAnim",       "BearAnim",      "ZombiAnim",    "DeadgirldAnim",
        "SkyrimAnim",      "DementorAnim",     "TraxesAnim",    "CentaurAnim",  "ZayatsAnim",
        "DragonAnim",      "FoxAnim",          "HellthingAnim", "RedAnim",      "RobotAnim",
        "ArlekinoAnim",    "GoblinsAnim",      "SamuraiAnim",   "SirenaAnim",   "AdmiralAnim",
        "MononokeAnim",    "DriadaAnim",       "PingvinAnim",   "EngineerAnim", "EgipetAnim",
        "AnimeKawaiiAnim", "VikingGirlAnim",   "KnightAnim",    "DoctorAnim",   "PirateAnim",
        "RandomCharAnim",  "NeondartalecAnim",
    };
    /// Factory 1: the pets, after the characters.
    static constexpr std::array<std::string_view, 11> PET_PACKS = {
        "RandomPetAnim", "DogAnim",      "CatAnim",  "PigAnim",    "UlitkaAnim", "GhostAnim",
        "DaemonAnim",    "NightPetAnim", "PonyAnim", "MonstrAnim", "NoPetAnim",
    };
    /// Factory 1: the tutorial hand, as a skeleton description, an atlas picture and an
    /// atlas description.
    static constexpr std::string_view TutorMiniSkeletonXMLData = "TutorMiniSkeletonXMLData";
    static constexpr std::string_view TutorMiniTextureData = "TutorMiniTextureData";
    static constexpr std::string_view TutorMiniTextureXMLData = "TutorMiniTextureXMLData";
    /// Factory 2: the gift machine and the present, then the banner holders.
    static constexpr std::string_view GiftmachineAnim = "GiftmachineAnim";
    static constexpr std::string_view PresentAnim = "PresentAnim";
    static constexpr std::string_view BanerHoldersAnim = "BanerHoldersAnim";
    /// Factory 3: the tutorial.
    static constexpr std::string_view Tutor1Anim = "Tutor1Anim";
    /// The banner colour picker's spectrum; given to no factory.
    static constexpr std::string_view SpectrumImage = "SpectrumImage";

    /// The file of a skeleton pack.
    static std::filesystem::path PackFile(const std::filesystem::path& appFolder,
                                          std::string_view pack);
    /// The tutorial hand's three files.
    static std::filesystem::path TutorMiniSkeletonFile(const std::filesystem::path& appFolder);
    static std::filesystem::path TutorMiniPictureFile(const std::filesystem::path& appFolder);
    static std::filesystem::path TutorMiniAtlasFile(const std::filesystem::path& appFolder);
    static std::filesystem::path SpectrumImageFile(const std::filesystem::path& appFolder);
};
