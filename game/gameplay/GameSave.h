#pragma once

#include "gameplay/SaveData.h"

#include <optional>

class Game;
class LocalSave;
namespace platform {
class Storage;
}

/// Writes the hub's whole state into the local save and reads it back at start-up: the
/// hub's own values and those the stadium, the banner, the present timer, the free try
/// and the sound settings keep. `Game`'s save operations delegate here.
///
/// A save file that cannot be read is never taken for "no save": storage keeps it aside,
/// the game starts from first-run values and uploads stay held (saves are written locally
/// without raising the save version or queuing the save packet) until the server's save
/// has been merged, so a fresh start can never overwrite the player's online progress.
class GameSave {
public:
    GameSave() = delete;

    /// The storage the save lives in; none (the default) means the application's storage.
    /// Tests and tools give their own.
    static void SetStorage(platform::Storage* storage);

    /// Writes keys 1 to 38 and stores the object; with `send` (unless uploads are held)
    /// raises the save version first and queues the save packet afterwards.
    static void SaveGame(Game& game, bool send);
    /// A first run: first-run values and an uploading save; a later run: every key restored,
    /// each one that cannot be used falling back to its first-run value; a damaged file:
    /// first-run values, kept locally, uploads held.
    static void LoadGame(Game& game);
    /// Rebuilds the stadium's seats from the stored list when a save was written.
    static void CreateSeatsFromSave(Game& game);

    /// False when there is no storage or the save cannot be stored this session (an unreadable
    /// save left in place): what would be kept for later runs is lost.
    static bool IsStorable();

    /// The live values as the save writes them.
    static SaveData Gather(const Game& game);

private:
    static std::optional<LocalSave> Open();
    static void FirstRun(Game& game);
    static void Restore(Game& game, const SaveData& data);
};
