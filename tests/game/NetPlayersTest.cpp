// The opponent of an online battle on recording fakes: the battle's start in its order, the
// opponent's pet and character for every skin id, the relayed shots (one per target, angles
// held), and the end-of-flight report, sent once per target when both arrows have ended.

#include "gameplay/NetPlayers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A character whose arrow the test ends by hand; it records what the battle asks of it.
class RecordingPlayer : public BasePlayer {
public:
    RecordingPlayer(std::string name, Calls& calls) : m_name(std::move(name)), m_calls(calls) {}
    void Destroy() override { m_calls.push_back("Destroy(" + m_name + ")"); }
    void ShootAtAngle(double angle) override {
        shots.push_back(angle);
        shot = true;
    }
    bool GetArrowFlightEnded() const override { return shot && ended; }
    void RemoveArrow() override {
        m_calls.push_back("RemoveArrow(" + m_name + ")");
        shot = false;
        ended = false;
    }
    void BaseUpdate(double) override { m_calls.push_back("BaseUpdate(" + m_name + ")"); }
    void Update(double) override {}

    bool shot = false;
    bool ended = false;
    std::vector<double> shots;

private:
    std::string m_name;
    Calls& m_calls;
};

class RecordingPet : public BasePet {
public:
    RecordingPet(std::string name, Calls& calls) : m_name(std::move(name)), m_calls(calls) {}
    void Destroy() override { m_calls.push_back("Destroy(" + m_name + ")"); }
    void BaseUpdate(double) override { m_calls.push_back("BaseUpdate(" + m_name + ")"); }
    void Update(double) override {}

private:
    std::string m_name;
    Calls& m_calls;
};

class FakeNetPlayHooks : public NetPlayHooks {
public:
    void SetInOnlineGame() override { calls.push_back("SetInOnlineGame"); }
    std::unique_ptr<BasePlayer> CreateNetPlayer(int skin) override {
        calls.push_back("CreateNetPlayer(" + std::to_string(skin) + ")");
        auto created =
            std::make_unique<RecordingPlayer>("opponent" + std::to_string(++made), calls);
        lastOpponent = created.get();
        return created;
    }
    std::unique_ptr<BasePet> CreateNetPet(int skin) override {
        calls.push_back("CreateNetPet(" + std::to_string(skin) + ")");
        return std::make_unique<RecordingPet>("pet" + std::to_string(++made), calls);
    }
    void UpdateLvl(bool arena) override {
        calls.push_back(arena ? "UpdateLvl(true)" : "UpdateLvl(false)");
    }
    void StartOnlineRound() override { calls.push_back("StartOnlineRound"); }
    void CreateBaners() override { calls.push_back("CreateBaners"); }
    void SetCanShoot(bool canShoot) override {
        calls.push_back(canShoot ? "SetCanShoot(true)" : "SetCanShoot(false)");
    }
    bool IsOnlinePlay() const override { return online; }
    BasePlayer* GetPlayer() const override { return player; }
    void SendArrowEndFlight() override { calls.push_back("SendArrowEndFlight"); }
    void HideMMTimer() override { calls.push_back("HideMMTimer"); }
    void SendTargetUp() override { calls.push_back("SendTargetUp"); }

    Calls calls;
    bool online = true;
    BasePlayer* player = nullptr;
    RecordingPlayer* lastOpponent = nullptr;
    int made = 0;
};

class NetPlayersTest : public ::testing::Test {
protected:
    FakeNetPlayHooks hooks;
    Calls playerCalls;
    RecordingPlayer me{"me", playerCalls};
    NetPlayers net{hooks};

    // A battle under way: the opponent on the field and the calls so far forgotten.
    RecordingPlayer& Battle() {
        hooks.player = &me;
        net.StartOnlinePlay(5, 0);
        net.NewTarget();
        hooks.calls.clear();
        playerCalls.clear();
        return *hooks.lastOpponent;
    }
};

TEST_F(NetPlayersTest, StartOnlinePlayRunsItsStepsInOrderAndReplacesTheOldOpponent) {
    net.StartOnlinePlay(5, 3);
    hooks.calls.clear();
    net.StartOnlinePlay(7, 2);
    EXPECT_EQ(hooks.calls, (Calls{"SetInOnlineGame", "Destroy(opponent1)", "Destroy(pet2)",
                                  "CreateNetPlayer(7)", "CreateNetPet(2)", "UpdateLvl(true)",
                                  "StartOnlineRound", "CreateBaners", "SetCanShoot(false)"}));
    EXPECT_EQ(net.GetNetPlayers().size(), 1u);
    EXPECT_EQ(net.GetNetPets().size(), 1u);
}

TEST_F(NetPlayersTest, OpponentSkinsGiveTheCharacterAndPetShown) {
    struct Case {
        int skin;
        int petSkin;
        const char* character;
        const char* pet; // none: no pet made
    };
    const Case cases[] = {
        {1, 0, "CreateNetPlayer(1)", nullptr},
        {30, 1, "CreateNetPlayer(30)", nullptr},
        {0, -4, "CreateNetPlayer(30)", nullptr},
        {-1, 2, "CreateNetPlayer(30)", "CreateNetPet(2)"},
        {31, 10, "CreateNetPlayer(30)", "CreateNetPet(10)"},
        {9999, 99, "CreateNetPlayer(30)", "CreateNetPet(99)"},
    };
    for (const Case& c : cases) {
        FakeNetPlayHooks fresh;
        NetPlayers battle(fresh);
        battle.StartOnlinePlay(c.skin, c.petSkin);
        EXPECT_EQ(fresh.calls.at(1), c.character) << c.skin;
        const bool madePet = fresh.calls.at(2) != "UpdateLvl(true)";
        EXPECT_EQ(madePet, c.pet != nullptr) << c.petSkin;
        if (c.pet != nullptr) {
            EXPECT_EQ(fresh.calls.at(2), c.pet);
        }
        EXPECT_EQ(battle.GetNetPets().size(), c.pet != nullptr ? 1u : 0u) << c.petSkin;
    }
}

TEST_F(NetPlayersTest, RelayedShotsAreHeldAndReplayedOncePerTarget) {
    EXPECT_FALSE(net.NetPlayersShoot(-30)) << "no opponent on the field";
    RecordingPlayer& opponent = Battle();
    struct Case {
        double angle;
        double replayed;
    };
    const Case cases[] = {{-30, -30}, {-200, -90}, {5, 1.5}, {1.5, 1.5}, {-90, -90}};
    for (const Case& c : cases) {
        net.NewTarget();
        opponent.shots.clear();
        EXPECT_TRUE(net.NetPlayersShoot(c.angle)) << c.angle;
        EXPECT_FALSE(net.NetPlayersShoot(-10)) << "a second shot at one target";
        EXPECT_EQ(opponent.shots, std::vector<double>{c.replayed}) << c.angle;
    }
    net.NewTarget();
    EXPECT_FALSE(net.NetPlayersShoot(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(net.NetPlayersShoot(std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(net.NetPlayersShoot(-45)) << "a shot dropped does not use the target's shot";
}

TEST_F(NetPlayersTest, TheReportWaitsForTheOpponentsArrowAndGoesOutOncePerTarget) {
    RecordingPlayer& opponent = Battle();
    me.shot = me.ended = true;
    EXPECT_FALSE(net.UpdateReport()) << "the opponent has not shot";
    opponent.shot = true;
    EXPECT_FALSE(net.UpdateReport()) << "the opponent's arrow still flies";
    EXPECT_TRUE(hooks.calls.empty());

    opponent.ended = true;
    EXPECT_TRUE(net.UpdateReport());
    EXPECT_EQ(hooks.calls, (Calls{"RemoveArrow(opponent1)", "SendArrowEndFlight", "HideMMTimer",
                                  "SendTargetUp"}));
    EXPECT_EQ(playerCalls, Calls{"RemoveArrow(me)"});
    EXPECT_TRUE(net.GetReportSent());
    // Later frames send nothing, even with both arrows ended again.
    me.shot = me.ended = opponent.shot = opponent.ended = true;
    EXPECT_FALSE(net.UpdateReport());

    // A new target arms the report again and forgets the arrows of the last one.
    net.NewTarget();
    EXPECT_FALSE(net.GetReportSent());
    EXPECT_FALSE(net.UpdateReport());
    me.shot = me.ended = opponent.shot = opponent.ended = true;
    EXPECT_TRUE(net.UpdateReport());
}

TEST_F(NetPlayersTest, TheReportNeedsAnOnlineRoundAndThePlayersCharacter) {
    RecordingPlayer& opponent = Battle();
    me.shot = me.ended = opponent.shot = opponent.ended = true;
    hooks.online = false;
    EXPECT_FALSE(net.UpdateReport());
    hooks.online = true;
    hooks.player = nullptr;
    EXPECT_FALSE(net.UpdateReport());

    // With no opponent only the player's arrow counts.
    hooks.player = &me;
    net.DestroyNetPlayers();
    EXPECT_TRUE(net.UpdateReport());
}

TEST_F(NetPlayersTest, OpponentsUpdateAfterThePlayerCharacterThenPetsAndAreDestroyedTogether) {
    net.StartOnlinePlay(4, 6);
    hooks.calls.clear();
    net.Update(1.0 / 60);
    EXPECT_EQ(hooks.calls, (Calls{"BaseUpdate(opponent1)", "BaseUpdate(pet2)"}));
    hooks.calls.clear();
    net.DestroyNetPlayers();
    EXPECT_EQ(hooks.calls, (Calls{"Destroy(opponent1)", "Destroy(pet2)"}));
    EXPECT_TRUE(net.GetNetPlayers().empty());
    EXPECT_TRUE(net.GetNetPets().empty());
}

} // namespace
