#include "gameplay/Wallet.h"

#include <cstdint>
#include <limits>

namespace {

// Sums stay inside int: a wallet pinned at the limit is better than one that wraps
// negative and can no longer pay for anything.
int SaturatedSum(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (sum < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(sum);
}

bool Spend(int& balance, int price) {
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

void Wallet::EndLocalRound() {
    JoinRoundCoins();
    ClearRoundCoins();
}

void Wallet::JoinRoundCoins() {
    m_totalCoins = SaturatedSum(m_totalCoins, m_sessionCoins);
}

void Wallet::ClearRoundCoins() {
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

int Wallet::GetShownWallet() const {
    return SaturatedSum(m_totalCoins, GetVisibleCoins());
}

int Wallet::GetVisitorProfit(int visitorType) const {
    if (visitorType < 0 || visitorType >= T_MAX_ID) {
        return 0;
    }
    return m_coinsFromVisitors[static_cast<std::size_t>(visitorType)];
}
