#include "network/OnlineSave.h"

#include "Scaffold_Mobile.h"
#include "gameplay/SeatGrid.h"

#include <algorithm>
#include <string>

namespace {

StadiumSeatList ToSeatList(const std::vector<SeatEntry>& seats) {
    StadiumSeatList list;
    // Three numbers for each seat, in the order kind, x, y that `Net::sendSaveCity` reads back.
    list.reserve(seats.size() * 3);
    for (const SeatEntry& seat : seats) {
        list.push_back(seat.kind);
        list.push_back(seat.x);
        list.push_back(seat.y);
    }
    return list;
}

} // namespace

bool OnlineSave::IsStadiumUsable(const LoginReply& reply) {
    return reply.seatsWhole && reply.stadiumLevel >= 1 && reply.stadiumLevel <= SeatGrid::MAX_LEVEL;
}

void OnlineSave::Merge(const LoginReply& reply, OnlineSaveHooks& hooks) {
    std::string took = "banner look";
    hooks.SetBannerLook(reply.look);

    if (reply.stadiumVersion > hooks.GetCitySaveVersion()) {
        if (IsStadiumUsable(reply)) {
            hooks.SetCitySaveVersion(reply.stadiumVersion);
            hooks.CloseBuildingScreen();
            hooks.DestroySeats();
            hooks.CreateSeats(ToSeatList(reply.seats));
            hooks.SetCityLevel(reply.stadiumLevel);
            hooks.SetGridLevel(reply.stadiumLevel);
            hooks.RecalcHolders();
            hooks.NewSeatVisitors();
            hooks.SetTutorialShown();
            hooks.SaveGame();
            took += ", stadium " + std::to_string(reply.stadiumVersion);
        } else {
            Scaffold_Mobile::LogS("online save: stadium " + std::to_string(reply.stadiumVersion) +
                                  " at level " + std::to_string(reply.stadiumLevel) + " with " +
                                  (reply.seatsWhole ? "whole" : "cut-off") +
                                  " seat entries not taken");
        }
    }

    if (reply.bestScore > hooks.GetTopScore()) {
        hooks.SetTopScore(reply.bestScore);
        took += ", best " + std::to_string(reply.bestScore);
    }

    if (reply.saveVersion > hooks.GetSaveVersion()) {
        hooks.SetSaveVersion(reply.saveVersion);
        // A negative balance is no wallet's: the reply's wallet is damaged, and the local one
        // is kept whole rather than replaced by zeros.
        if (reply.coins >= 0 && reply.crystals >= 0) {
            hooks.LoadCoins(reply.coins);
            hooks.LoadCrystals(reply.crystals);
        } else {
            Scaffold_Mobile::LogS("online save: wallet of " + std::to_string(reply.coins) +
                                  " coins and " + std::to_string(reply.crystals) +
                                  " crystals refused; the local wallet is kept");
        }
        hooks.SetTutorialShown();
        hooks.SaveGame();
        took += ", save " + std::to_string(reply.saveVersion);
    }

    hooks.LoadChars(reply.chars);
    hooks.LoadPets(reply.pets);
    hooks.LoadBannerParts(reply.bannerParts);
    hooks.SetMyRank(reply.rank);
    hooks.OnlineSaveMerged();
    Scaffold_Mobile::LogS("online save merged: " + took + ", unions, rank " +
                          std::to_string(reply.rank));
}
