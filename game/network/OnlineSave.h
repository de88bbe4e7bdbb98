#pragma once

#include "network/OnlineSaveHooks.h"
#include "network/codec/ServerPackets.h"

/// The login reply's merge of the server's save into the running game, in its fixed order:
/// banner look; stadium when the server's stadium version is higher; best score when higher;
/// coins and crystals when the server's save version is higher; unions of the opened lists;
/// rank last. Each of the two replacements writes the local save without upload after the
/// tutorial mark, so a save written while the tutorial overlay is open never holds "shown,
/// not exited".
class OnlineSave {
public:
    OnlineSave() = delete;

    /// Merges one login reply; logs a line of what it took.
    static void Merge(const LoginReply& reply, OnlineSaveHooks& hooks);
    /// Whether the reply's stadium can be taken: a level 1 to 5 and whole seat triples.
    static bool IsStadiumUsable(const LoginReply& reply);
};
