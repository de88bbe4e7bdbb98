/*
 * Keeps the coin and crystal balances and moves a round's coins through pending and shown amounts.
 * IncCoins feeds the round total and the pending amount side by side, ShowPendingCoins advances
 * the second alone, and EndLocalRound banks the first, so what the counter has shown so far does
 * not affect what is paid. Additions to the integer totals go through SaturatedSum.
 */
#include "gameplay/Wallet.h"

#include "gameplay/utils/Saturating.h"

#include <cstdint>
#include <limits>

namespace {

bool Spend(int& balance, int price) {
    // The difference is taken in 64 bits because a negative price raises the balance: the largest
    // int less -1 would overflow an int, and the upper test refuses it.
    const std::int64_t left = static_cast<std::int64_t>(balance) - price;
    if (left < 0 || left > std::numeric_limits<int>::max()) {
        return false;
    }
    balance = static_cast<int>(left);
    return true;
}

} // namespace

void Wallet::IncCoins(int amount, int visitorType) {
    m_sessionCoins = SaturatedSum(m_sessionCoins, amount);
    m_currShotCoins += amount;
    if (visitorType >= 0 && visitorType < T_MAX_ID) {
        int& slot = m_coinsFromVisitors[static_cast<std::size_t>(visitorType)];
        slot = SaturatedSum(slot, amount);
    }
}

void Wallet::IncTotalCoins(int amount) {
    m_totalCoins = SaturatedSum(m_totalCoins, amount);
}

bool Wallet::DecCoins(int price) {
    return Spend(m_totalCoins, price);
}

bool Wallet::DecCrystals(int price) {
    return Spend(m_totalCrystals, price);
}

void Wallet::IncCrystals(int amount) {
    m_totalCrystals = SaturatedSum(m_totalCrystals, amount);
}

void Wallet::ShowPendingCoins() {
    if (m_currShotCoins > 0) {
        m_visibleCoins += m_currShotCoins;
        m_currShotCoins = 0;
    }
}

// The slots are left alone, so GetVisitorProfit still answers for the finished round until a
// reset.
void Wallet::EndLocalRound() {
    m_totalCoins = SaturatedSum(m_totalCoins, m_sessionCoins);
    m_sessionCoins = 0;
    m_visibleCoins = 0;
    m_currShotCoins = 0;
}

void Wallet::NewRound() {
    m_sessionCoins = 0;
    m_visibleCoins = 0;
    m_currShotCoins = 0;
    ResetSessionVisitorsProfits();
}

void Wallet::ResetSessionVisitorsProfits() {
    m_coinsFromVisitors.fill(0);
}

int Wallet::GetVisibleCoins() const {
    // A double beyond int's range does not convert: the shown coins stop at the limit.
    return m_visibleCoins >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                             : static_cast<int>(m_visibleCoins);
}

int Wallet::GetShownWallet() const {
    return SaturatedSum(m_totalCoins, GetVisibleCoins());
}

int Wallet::GetVisitorProfit(int visitorType) const {
    if (visitorType < 0 || visitorType >= T_MAX_ID) {
        return 0;
    }
    return m_coinsFromVisitors[static_cast<std::size_t>(visitorType)];
}
