#include "secrets/KeychainSecretStore.h"
#include "testing/Keyring.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

using std::chrono::milliseconds;

constexpr auto service = "Vantrell.test";
constexpr milliseconds ample{10'000};

class SecretService : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { keyring = std::make_unique<testing::Keyring>(); }
    static void TearDownTestSuite() { keyring.reset(); }

    static inline std::unique_ptr<testing::Keyring> keyring;
    KeychainSecretStore keychain{ample, ample};
};

TEST_F(SecretService, KeepsOneSecretPerAccount) {
    const std::string key = "-----BEGIN PRIVATE KEY-----\r\nMIGH\n-----END PRIVATE KEY-----\n";
    const std::string text = R"({"issuerID":"3f7a","privateKeyPEM":")" + key + "\",\"name\":\"Zoë 日本 😀\"}";
    EXPECT_EQ(keychain.remove(service, "one"), std::nullopt);
    EXPECT_EQ(keychain.add(service, "one", text), std::nullopt);
    EXPECT_EQ(keychain.add(service, "other", "first"), std::nullopt);
    EXPECT_EQ(keychain.add(service, "other", std::string(100'000, 'x')), std::nullopt);
    EXPECT_EQ(keychain.read(service, "one"), SecretRead(text));
    EXPECT_EQ(keychain.read("Another.service", "one"), SecretRead(SecretAbsent{}));
    EXPECT_EQ(keychain.remove(service, "one"), std::nullopt);
    EXPECT_EQ(keychain.read(service, "one"), SecretRead(SecretAbsent{}));
    EXPECT_EQ(keychain.read(service, "other"), SecretRead(std::string(100'000, 'x')));
}

TEST_F(SecretService, DoesNotWaitLongerThanItMay) {
    ASSERT_EQ(keychain.add(service, "held", "secret"), std::nullopt);
    const std::string words = "The secret service did not answer in time.";
    keyring->hold();
    {
        KeychainSecretStore impatient{milliseconds{50}, milliseconds{50}};
        EXPECT_EQ(impatient.read(service, "held"), SecretRead(SecretUnreadable{words}));
        const auto error = impatient.add(service, "held", "written late");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->description, words);
    }
    KeychainSecretStore told{milliseconds{50}, milliseconds{50}};
    std::optional<SecretRead> late;
    told.whenAnsweredLate([&late](const SecretRead& read) { late = read; });
    EXPECT_EQ(told.read(service, "held"), SecretRead(SecretUnreadable{words}));
    keyring->letGo();
    ASSERT_TRUE(QTest::qWaitFor([&late] { return late.has_value(); }, 10'000));
    EXPECT_EQ(late, SecretRead("secret"));
    // What could not be started in time is not done later.
    EXPECT_EQ(keychain.read(service, "held"), SecretRead("secret"));
}

// The last, since nobody is there to unlock it.
TEST_F(SecretService, WhenLockedIsToldApartFromOneWithoutTheSecret) {
    ASSERT_EQ(keychain.add(service, "kept", "secret"), std::nullopt);
    keyring->lock();
    const SecretRead locked = SecretUnreadable{"The keyring is locked."};
    EXPECT_EQ(keychain.read(service, "kept"), locked);
    EXPECT_EQ(keychain.read(service, "never written"), locked);
    EXPECT_EQ(keychain.remove(service, "kept").value().description, "The keyring is locked.");
    const auto error = keychain.add(service, "new", "secret");
    ASSERT_TRUE(error);
    EXPECT_NE(error->code, 0);
    EXPECT_EQ(error->description, "Cannot create an item in a locked collection");
}

}  // namespace
}  // namespace vantrell
