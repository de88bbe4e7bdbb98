#include "BattleLedger.h"

#include "BattleRoom.h"

#include <algorithm>

void BattleLedger::Apply(const BattleRoom& room, int side, PlayerRecord& record) {
    const BattleRules::Verdict verdict = room.GetVerdict();
    if (verdict == BattleRules::Verdict::Cancelled) {
        return;
    }
    const BattleRules::Reward reward = BattleRules::RewardOf(room.Mode(), verdict, side);
    record.rank += reward.rankChange;
    record.pvpScore = std::max<std::int64_t>(record.pvpScore, room.Hits(side));
    ++record.onlineGames;
}

BattleRecord BattleLedger::RecordOf(const BattleRoom& room, std::int64_t wallNow,
                                    std::int64_t steadyNow) {
    BattleRecord record;
    record.id = room.BattleId1();
    record.mode = room.Mode();
    record.first = room.Side(0).id;
    record.second = room.Side(1).id;
    if (room.GetVerdict() == BattleRules::Verdict::FirstWins) {
        record.winner = record.first;
    } else if (room.GetVerdict() == BattleRules::Verdict::SecondWins) {
        record.winner = record.second;
    }
    record.targets = room.Targets();
    record.startedAt = wallNow - (steadyNow - room.StartedAt());
    record.endedAt = wallNow - (steadyNow - room.EndedAt());
    return record;
}
