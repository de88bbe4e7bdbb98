/*
 * Puts three hook interfaces on one object whose state is plain public fields. A test sets the
 * fields that the getters return, hands the object to the code under check and reads the results
 * back. Commands either change a counter or append to a list, and a few also run an optional
 * callback so that a test can react in the middle of a call.
 */
#pragma once

// A recording stand-in for the round around targets, hit rules and the HUD: it keeps the
// counts a hub would keep (coins, the critical run with its 50-coin bonus, score) and records
// every call, so tests can check what the rules asked for and in which order.

#include "gameplay/HitHooks.h"
#include "gameplay/TargetHooks.h"
#include "gui/HudHooks.h"

#include <functional>
#include <string>
#include <vector>

class FakeRoundHooks : public TargetHooks, public HitHooks, public HudHooks {
public:
    // Shared by the interfaces.
    int GetCurrScore() const override { return score; }
    // One override serves every interface that declares the same method, so the flag and the call
    // list stay the same whichever side asks.
    void SetCanShoot(bool allowed) override {
        canShoot = allowed;
        calls.push_back(allowed ? "SetCanShoot(true)" : "SetCanShoot(false)");
    }
    bool IsInOnlineGame() const override { return online; }

    // Targets.
    int GetOldTopScore() const override { return oldTopScore; }
    bool IsOnlinePlay() const override { return online; }
    void IncScore() override { ++score; }
    void HideRecordTextOnTargets() override {
        calls.push_back("HideRecordTextOnTargets");
        if (onHideRecordTexts) {
            onHideRecordTexts();
        }
    }
    void NeedNewTarget() override { calls.push_back("NeedNewTarget"); }
    void OnTargetDestroyed(Target&) override { calls.push_back("OnTargetDestroyed"); }
    void DestroyAllArrows(bool all) override {
        calls.push_back(all ? "DestroyAllArrows(all)" : "DestroyAllArrows(newest)");
    }
    void OnOnlineTargetMade() override { calls.push_back("OnOnlineTargetMade"); }

    // Hits.
    bool IsLocalPlay() const override { return !online; }
    // Returns the run with this hit included: from 4 it gives 5. The 50 coins go straight into the
    // total, so they leave no entry in credits and do not trigger onIncCoins.
    int ArrowCriticalHit() override {
        coins += 50;
        return ++critical;
    }
    void ArrowHit() override { ++hits; }
    void ResetCriticalHit() override { critical = 0; }
    void GoldTargetHit() override { calls.push_back("GoldTargetHit"); }
    void InvisTargetHit() override { calls.push_back("InvisTargetHit"); }
    // Shares its counter with the invisible target below, so hiding both once counts 2.
    void HideGoldTarget() override { ++hideExtras; }
    void HideInvisTarget() override { ++hideExtras; }
    void End() override {
        ++ends;
        // Adds one entry per call, in step with ends. Without a worldLocked callback it records
        // false, because calling an empty std::function would throw.
        endedWhileLocked.push_back(worldLocked && worldLocked());
    }
    void SendPlayerShoot(bool hit, double angle) override { reports.push_back({hit, angle}); }
    void IncCoins(int amount, int type) override {
        coins += amount;
        credits.push_back({amount, type});
        // Runs last, so the callback already sees the new total and the new credit.
        if (onIncCoins) {
            onIncCoins(amount);
        }
    }

    // HUD.
    int GetCrystalsCount() const override { return crystals; }
    int GetShownCoins() const override { return shownCoins; }
    int GetTimerHitCounter() const override { return chain; }
    double GetTimerEventTimeLeft() const override { return windowLeft; }
    bool AnyTimerEvents() const override { return timerVisitor; }
    bool IsBuildingOpen() const override { return buildingOpen; }
    bool GetInTutorial() const override { return inTutorial; }
    void OpenSkins(int page) override {
        calls.push_back("OpenSkins(" + std::to_string(page) + ")");
    }
    void BuildingMode() override { calls.push_back("BuildingMode"); }
    void OpenMultiplayer() override { calls.push_back("OpenMultiplayer"); }
    void ResetHitCounter() override { chain = 0; }

    struct Report {
        bool hit;
        double angle;
    };
    struct Credit {
        int amount;
        int type;
    };

    bool online = false;
    int score = 0;
    int oldTopScore = 0;
    bool canShoot = true;
    int coins = 0;
    int critical = 0;
    int hits = 0;
    int hideExtras = 0;
    int ends = 0;
    int crystals = 0;
    int shownCoins = 0;
    int chain = 0;
    double windowLeft = 0;
    bool timerVisitor = false;
    bool buildingOpen = false;
    bool inTutorial = false;
    // Holds only the calls that push a string here, in the order they came. Score, hits, ends and
    // coins have their own fields and do not appear.
    std::vector<std::string> calls;
    std::vector<Report> reports;
    std::vector<Credit> credits;
    std::vector<bool> endedWhileLocked;
    // The callbacks are empty by default and are tested before use, so a test sets only those it
    // needs.
    std::function<bool()> worldLocked;
    std::function<void()> onHideRecordTexts;
    std::function<void(int)> onIncCoins;
};
