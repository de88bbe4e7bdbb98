#pragma once

#include "gui/Events/BaseEvent.h"

#include "platform/display/Button.h"
#include "platform/skeleton/Armature.h"

#include <array>
#include <vector>

/// The free-try offer strip of the scores screen and the class-wide state of a running try:
/// three locked characters or three locked pets, one of which the player may take for the
/// next three local rounds, after which the earlier choice returns. The state lives in memory
/// only: every run starts without a try, and the save keeps the choice from before it.
class FreeTry : public BaseEvent {
public:
    static constexpr int MAX_FREE_TRIES = 3;
    static constexpr int NO_FREE_TRY_ID = -1;
    /// The kinds of an offer and of a try: characters or pets.
    static constexpr int CHAR = 1;
    static constexpr int PET = 2;
    /// The strip's own band.
    static constexpr std::uint32_t BAND_COLOR = 0xC8F4FF;
    static constexpr float FREE_TRY_BAND_HEIGHT = 260;
    /// The offer needs this best score, this share of draws and this long since the last strip.
    static constexpr int MIN_TOP_SCORE = 5;
    static constexpr double OFFER_CHANCE = 0.15;
    static constexpr double OFFER_PAUSE_SECONDS = 120;
    /// Candidates on the strip.
    static constexpr int CANDIDATES = 3;

    /// A strip of the kind and candidates of the last offer test; stamps the time of the last
    /// strip.
    FreeTry();

    /// The offer test: no try running, no online game, a best score of at least 5, a draw
    /// below 0.15, more than 120 s since the last strip (or the run's first use of the free
    /// try), and three locked ids of the kind it draws. Draws the kind and the candidates.
    static bool IsPossible();
    Kind GetKind() const override { return Kind::FreeTry; }
    /// Three "b_freeTry" buttons, each under its candidate's skeleton.
    void Init() override;
    /// Takes the skeletons off the display and the clock and the buttons' handlers off.
    void Destroy() override;

    /// True while a try runs.
    static bool IsInFreeTry();
    /// Starts a try of `id` of `mode` (`CHAR` or `PET`): remembers the choice the next round
    /// would use, lends the item and counts its first round. The round is not started here.
    static void StartTry(int mode, int id);
    /// Counts one round of the running try; past `MAX_FREE_TRIES` it asks the hub to end the
    /// try at the next round start. Outside a try nothing happens.
    static void IncFreeTryPlays();
    /// Ends the try: the remembered character and pet are chosen again, then the state is
    /// cleared. With no try and nothing remembered nothing changes.
    static void ResetVars();
    /// Makes `id` the character chosen again when the try ends.
    static void ChangePreTryId(int id);
    /// The character, or the pet, remembered from before the try; `NO_FREE_TRY_ID` when none.
    static int GetPreTryId();
    static int GetPreTryPetId();
    /// The rounds counted for the running try.
    static int GetFreeTryPlays();
    /// The kind of the running try (or of the last offer).
    static int GetMode();
    /// The tried character or pet; `NO_FREE_TRY_ID` outside a try.
    static int GetTriedId();
    /// Wall-clock ms of the last strip, or of the run's first use of the free try.
    static double GetShownLastTime();
    /// A new run: no try, nothing remembered, and the next use stamps the time afresh.
    static void NewRun();

    /// The strip's buttons and skeletons, left to right; empty before `Init`.
    const std::array<platform::ButtonPtr, CANDIDATES>& GetButtons() const { return m_buttons; }
    const std::array<platform::ArmaturePtr, CANDIDATES>& GetArmatures() const { return m_arms; }
    /// The candidates the strip shows.
    const std::vector<int>& GetCandidates() const { return m_candidates; }

private:
    /// Stamps `m_shownLastTime` with the wall clock at the first use in a run.
    static void Use();
    /// No try runs and none is counted; what is remembered stays.
    static void ClearTry();
    /// The try starts with candidate `i` and the next round with it.
    void TakeCandidate(int i);

    static std::vector<int> m_ids;
    static std::vector<int> m_petsIds;
    static bool m_inFreeTry;
    static int m_freeTryPlays;
    static int m_freeTryPlayerId;
    static int m_freeTryPetId;
    // Whether a choice is remembered is kept apart from the id: any id may be remembered.
    static bool m_preTryRemembered;
    static bool m_preTryPetRemembered;
    static int m_preTryId;
    static int m_preTryPetId;
    static int m_mode;
    static double m_shownLastTime;
    static bool m_used;

    int m_stripMode;
    std::vector<int> m_candidates;
    std::array<platform::ButtonPtr, CANDIDATES> m_buttons;
    std::array<platform::ArmaturePtr, CANDIDATES> m_arms;
};
