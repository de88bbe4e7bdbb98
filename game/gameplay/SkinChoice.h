#pragma once

#include <vector>

class UnlockTables;
namespace platform {
class Random;
}

/// The chosen character and pet, and the random picks that stand in for the random entries.
/// A local round plays the current pick and then draws the next, so the previous pick is
/// the one on the field, the one the online menu shows and an online round plays. Picks
/// are drawn uniformly among the opened ids through the game's one random source.
class SkinChoice {
public:
    /// Character id 0: a random pick among the opened characters.
    static constexpr int RANDOM_SKIN = 0;
    /// The starting character, and the pick when no character is opened.
    static constexpr int HORSE_SKIN = 1;
    /// Pet id 0: no pet.
    static constexpr int NO_PET_SKIN = 0;
    /// Pet id 1: a random pick among the opened pets.
    static constexpr int RANDOM_PET_SKIN = 1;
    /// The first pet id that can be a random pick.
    static constexpr int FIRST_REAL_PET = 2;
    /// How many candidates a free-try offer is given.
    static constexpr int FREE_TRY_CANDIDATES = 3;

    /// Draws from `tables` with `random`; both must outlive the choice. Everything starts 0.
    SkinChoice(const UnlockTables& tables, platform::Random& random);

    /// Chooses a character; an id outside 0 to 30 is ignored. Choosing the random entry
    /// draws the next pick first.
    void SetSkin(int id);
    /// Chooses a pet; an id outside 0 to 10 is ignored. Choosing the random entry draws.
    void SelectPet(int id);
    /// Puts back a stored choice as it is, drawing nothing; ids outside their tables are
    /// left as they were.
    void RestoreChoice(int playerSkin, int petSkin);
    /// Previous character pick := current pick; current pick := a new draw.
    void NextRandomSkin();
    /// The same for pets. With no pet from id 2 up opened the pick is no pet.
    void NextRandomPetSkin();

    /// A random opened character from 1 to 30, or 1 when none is opened.
    int GetRandomOpenedCharId() const;
    /// A random opened pet from 2 to 10, or −1 when none is opened.
    int GetRandomOpenedPetId() const;

    /// What the next local round plays: the chosen id, or the current pick for the random
    /// entry.
    int GetPlayerSkin() const;
    int GetPetSkin() const;
    /// The chosen ids as they are, random and no-pet entries included.
    int GetPlayerSkinForSelectCharMenu() const { return m_playerSkin; }
    int GetPetSkinForSelectCharMenu() const { return m_petSkin; }
    /// The chosen id, or the previous pick for the random entry: what the online menu shows.
    int GetPlayerSkinOrPrevRandomSkin() const;
    int GetPetSkinOrPrevRandomSkin() const;
    int GetPrevRandomPlayerSkin() const { return m_playerPrevRandomSkin; }
    int GetPrevRandomPetSkin() const { return m_petPrevRandomSkin; }
    bool IsRandomSkinChosen() const { return m_playerSkin == RANDOM_SKIN; }
    bool IsRandomPetChosen() const { return m_petSkin == RANDOM_PET_SKIN; }

    /// Three distinct locked characters (1 to 30) in random order, or none when fewer than
    /// three are locked.
    std::vector<int> GetNotOpenedCharIds() const;
    /// The same for pets 2 to 10.
    std::vector<int> GetNotOpenedPetIds() const;

    /// Asks the next round start to end the running free try.
    void ResetFreeTryVarsOnNextGame() { m_resetFreeTryVatsOnNextGame = true; }
    /// True once after `ResetFreeTryVarsOnNextGame`; lowers the request.
    bool TakeFreeTryReset();

private:
    std::vector<int> Candidates(bool chars, bool opened) const;
    int Draw(const std::vector<int>& candidates) const;
    std::vector<int> ThreeOf(const std::vector<int>& locked) const;

    const UnlockTables& m_tables;
    platform::Random& m_random;
    int m_playerSkin = 0;
    int m_playerRandomSkin = 0;
    int m_playerPrevRandomSkin = 0;
    int m_petSkin = 0;
    int m_petRandomSkin = 0;
    int m_petPrevRandomSkin = 0;
    bool m_resetFreeTryVatsOnNextGame = false;
};
