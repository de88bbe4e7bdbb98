#pragma once

#include <array>

/// The two currencies and the coins of the running round. Coins earned in a round are
/// round coins: each credit is first pending, is shown once the frame step moves it into
/// the shown coins, and joins the wallet only when a local round ends. Crystals join the
/// balance at once. Spending succeeds only when the wallet or balance covers the price.
class Wallet {
public:
    /// Visitor type ids 0 (the player's own hits) to 8, one earnings slot each.
    static constexpr int T_MAX_ID = 9;

    /// Credits round coins: round coins, pending coins and the kind's slot grow by `amount`.
    /// A type outside 0 to 8 still pays but has no slot to count in.
    void IncCoins(int amount, int visitorType);
    /// Credits the wallet at once (a seat refund, a battle's coins).
    void IncTotalCoins(int amount);
    void SetTotalCoins(int value) { m_totalCoins = value; }
    /// Takes `price` from the wallet when it covers it; otherwise false and nothing changes.
    bool DecCoins(int price);
    /// The same on the crystal balance.
    bool DecCrystals(int price);
    void IncCrystals(int amount);
    void SetTotalCrystals(int value) { m_totalCrystals = value; }

    /// The frame step: pending coins above 0 join the shown coins.
    void ShowPendingCoins();
    /// A local round's end: the round coins join the wallet; round, shown and pending coins
    /// become 0, so coins credited earlier in the same frame are not shown twice.
    void EndLocalRound();
    /// A round start: round and shown coins, pending coins and every slot become 0; round
    /// coins no round end has moved are dropped.
    void NewRound();
    /// Every earnings slot to 0.
    void ResetSessionVisitorsProfits();

    int GetTotalCoins() const { return m_totalCoins; }
    int GetTotalCrystals() const { return m_totalCrystals; }
    int GetSessionCoins() const { return m_sessionCoins; }
    /// The shown round coins, truncated (at most int's largest value).
    int GetVisibleCoins() const;
    double GetPendingCoins() const { return m_currShotCoins; }
    /// What the HUD's coin counter shows: wallet plus the shown round coins.
    int GetShownWallet() const;
    /// The coins of one visitor kind this round; 0 for a type outside 0 to 8.
    int GetVisitorProfit(int visitorType) const;

private:
    int m_totalCoins = 0;
    int m_totalCrystals = 0;
    int m_sessionCoins = 0;
    double m_visibleCoins = 0;
    double m_currShotCoins = 0;
    std::array<int, T_MAX_ID> m_coinsFromVisitors{};
};
