#pragma once

#include "gui/Events/BaseEvent.h"

#include <vector>

/// The free-try offer strip of the scores screen and the class-wide state of a running try:
/// a locked character or pet lent for three rounds, after which the earlier choice returns.
/// For now it holds the state and the operations that end and count a try; the offer itself
/// (its test and its content) is not built yet, so it is never made. The state is not saved:
/// every run starts without a try.
class FreeTry : public BaseEvent {
public:
    static constexpr int MAX_FREE_TRIES = 3;
    static constexpr int NO_FREE_TRY_ID = -1;
    static constexpr int CHAR = 1;
    static constexpr int PET = 2;

    /// Whether the scores screen offers a try: not until the offer is built.
    static bool IsPossible() { return false; }
    Kind GetKind() const override { return Kind::FreeTry; }
    void Init() override { m_inited = true; }

    /// True while a try runs.
    static bool IsInFreeTry();
    /// Starts a try of `id` of `mode` (`CHAR` or `PET`): keeps the choice the next round would
    /// use as the one to return to, lends the item and counts its first round.
    static void StartTry(int mode, int id);
    /// Counts one round of the running try; past `MAX_FREE_TRIES` it asks the hub to end the
    /// try at the next round start. Outside a try nothing happens.
    static void IncFreeTryPlays();
    /// Ends the try: the character or pet chosen before it is chosen again, then the state is
    /// cleared. With no try and nothing remembered nothing changes.
    static void ResetVars();
    /// Makes `id` the character chosen again when the try ends.
    static void ChangePreTryId(int id);
    /// The character, or the pet, chosen before the running try; `NO_FREE_TRY_ID` when none.
    static int GetPreTryId();
    static int GetPreTryPetId();
    /// The rounds counted for the running try.
    static int GetFreeTryPlays();

private:
    static std::vector<int> m_ids;
    static std::vector<int> m_petsIds;
    static bool m_inFreeTry;
    static int m_freeTryPlays;
    static int m_freeTryPlayerId;
    static int m_freeTryPetId;
    static int m_preTryId;
    static int m_preTryPetId;
    static int m_mode;
};
