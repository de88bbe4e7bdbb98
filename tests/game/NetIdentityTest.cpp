// Who the game logs in as: never the identity every unsigned install would share. With a
// usable games service it waits for a sign-in; without one each install has an id of its own.

#include "NetTestField.h"

#include "network/InstallId.h"

#include "platform/services/Md5.h"

#include <gtest/gtest.h>

namespace {

class NetIdentity : public NetTestField {
protected:
    /// A fresh application object on the install in `data`, its games service usable or not.
    void StartInstall(const std::string& data, bool gamesService) {
        m_app.reset();
        m_services = {};
        m_services.games->setSupported(gamesService);
        std::filesystem::create_directories(m_folder / data);
        m_storage = std::make_unique<platform::Storage>(m_folder / data);
        Start();
    }
    long WaitLines() const {
        const auto& lines = m_app->GetDebugLog().Lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("waiting for a sign-in") != std::string::npos;
        });
    }
    const LoginRequest& LastLogin() const {
        const LoginRequest* last = nullptr;
        for (const AnyRequest& request : m_peer.received.requests) {
            if (const auto* login = std::get_if<LoginRequest>(&request)) {
                last = login;
            }
        }
        EXPECT_NE(last, nullptr);
        static const LoginRequest none;
        return last != nullptr ? *last : none;
    }
};

TEST_F(NetIdentity, KeyLBeforeASignInSendsNothing) {
    struct Case {
        const char* what;
        const char* serviceId; // none: nobody signs in
    };
    for (const Case c :
         {Case{"nobody signed in", nullptr}, Case{"signed in, but the service gave no id", ""}}) {
        SCOPED_TRACE(c.what);
        StartInstall(c.what, true);
        if (c.serviceId != nullptr) {
            m_services.games->setPlayer(c.serviceId, "Robin");
            m_services.games->signIn();
            m_host->Frame();
        }
        m_host->Key(76);
        Pump(200);
        m_host->Key(76);
        Pump(400);
        EXPECT_EQ(m_peer.Accepted(), 0);
        EXPECT_EQ(Net::GetState(), Net::State::Waiting);
        EXPECT_EQ(WaitLines(), 1) << m_app->GetDebugLog().Text();
    }

    // The sign-in ends the wait; its digest logs in.
    m_services.games->setPlayer("g-player-4711", "Robin");
    m_services.games->signIn();
    m_host->Frame();
    ASSERT_TRUE(PumpUntil([this] { return LoginsReceived() == 1; }));
    EXPECT_EQ(LastLogin().id, platform::md5Hex("g-player-4711"));

    // After a sign-out the next reconnection waits again.
    m_services.games->signOut();
    m_host->Frame();
    ASSERT_TRUE(PumpUntil([] { return !Net::IsConnected(); }));
    m_host->Key(76);
    Pump(400);
    EXPECT_EQ(m_peer.Accepted(), 1);
    EXPECT_EQ(WaitLines(), 2);
}

TEST_F(NetIdentity, InstallsWithoutAGamesServiceEachLogInWithTheirOwnKeptId) {
    const auto loginIdOf = [this](const std::string& install) {
        StartInstall(install, false);
        EXPECT_TRUE(ConnectAndLogIn());
        return LastLogin().id;
    };
    const std::string first = loginIdOf("install-a");
    const std::string second = loginIdOf("install-b");
    EXPECT_TRUE(InstallId::IsWellFormed(first)) << first;
    EXPECT_TRUE(InstallId::IsWellFormed(second)) << second;
    EXPECT_NE(first, second);
    EXPECT_EQ(loginIdOf("install-a"), first) << "kept in the services settings";
    EXPECT_EQ(WaitLines(), 0);
}

TEST_F(NetIdentity, AKeptIdNotOfThirtyTwoLowerCaseHexIsMadeAnew) {
    const auto settings = m_storage->open(platform::ServiceSet::kSettingsObject);
    const std::string made = "0123456789abcdef0123456789abcdef";
    for (const char* kept : {"aitla_davbjw020_qi", "0123456789ABCDEF0123456789ABCDEF", ""}) {
        settings->setString(InstallId::KEY, kept);
        std::vector<std::string> log;
        EXPECT_EQ(InstallId::Load(settings.get(), log, [&] { return made; }), made) << kept;
        EXPECT_EQ(settings->getString(InstallId::KEY), made);
        ASSERT_EQ(log.size(), 1u) << kept;
        EXPECT_NE(log[0].find("not 32 lower-case hex"), std::string::npos) << log[0];
    }
    std::vector<std::string> log;
    EXPECT_EQ(InstallId::Load(settings.get(), log, [] { return std::string("other"); }), made);
    EXPECT_TRUE(log.empty());
}

} // namespace
