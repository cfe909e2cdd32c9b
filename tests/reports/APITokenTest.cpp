#include "keys/KeyPair.h"
#include "keys/VerifyingKey.h"
#include "reports/APIToken.h"
#include "testing/WrittenBy.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

using testing::privatePEM;

constexpr Instant issueTime{std::chrono::microseconds{1'795'348'800'999'999}};

APICredentials credentialsWith(std::string privateKey) {
    return {"3f7a91c2-5d04-4be8-9a16-c07e2d8b4f15", "7QK2MZ8T5W", std::move(privateKey), "60419372"};
}

QByteArray decoded(const QByteArray& segment) {
    return QByteArray::fromBase64(segment,
                                  QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
}

bool isGenuine(const std::string& token, const std::string& publicPEM) {
    const auto dot = token.rfind('.');
    const QByteArray signature = decoded(QByteArray::fromStdString(token.substr(dot + 1)));
    const auto key = VerifyingKey::fromPEM(publicPEM);
    const std::vector<std::uint8_t> bytes(signature.begin(), signature.end());
    return key && bytes.size() == 64 && key->verify(token.substr(0, dot), bytes);
}

/// What stands between the armour lines, joined by `lineEnd`.
std::string inside(const std::string& pem, const std::string& lineEnd) {
    auto lines = QByteArray::fromStdString(pem).trimmed().split('\n');
    return lines.mid(1, lines.size() - 2).join(lineEnd.c_str()).toStdString();
}

std::string sec1Of(const OwnedKey& key) {
    return testing::writtenBy([&](BIO* bio) {
        return PEM_write_bio_PrivateKey_traditional(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

std::string refusal(const std::string& pem) {
    try {
        static_cast<void>(makeAPIToken(credentialsWith(pem), issueTime));
    } catch (const JWTError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(APIToken, HoldsExactlyTheMembersThatTheServiceAsksFor) {
    const KeyPair keys = generateKeyPair();
    const std::string token = makeAPIToken(credentialsWith(keys.privatePEM), issueTime);
    const auto segments = QByteArray::fromStdString(token).split('.');
    ASSERT_EQ(segments.size(), 3);
    EXPECT_EQ(decoded(segments[0]), R"({"alg":"ES256","kid":"7QK2MZ8T5W","typ":"JWT"})");
    EXPECT_EQ(decoded(segments[1]), R"({"aud":"appstoreconnect-v1","exp":1795350000,"iat":1795348800,)"
                                    R"("iss":"3f7a91c2-5d04-4be8-9a16-c07e2d8b4f15"})");
    EXPECT_TRUE(isGenuine(token, keys.publicPEM));
    EXPECT_FALSE(isGenuine(token, generateKeyPair().publicPEM));
}

TEST(APIToken, IsSignedWithAKeyInAnyOfItsUsualForms) {
    const KeyPair keys = generateKeyPair();
    const std::string& pem = keys.privatePEM;
    const std::string windows =
        "-----BEGIN PRIVATE KEY-----\r\n" + inside(pem, "\r\n") + "\r\n-----END PRIVATE KEY-----\r\n";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"armoured", pem},
        {"Windows line ends", windows},
        {"one bare line", inside(pem, "")},
        {"bare Windows lines between blanks", " \r\n" + inside(pem, "\r\n") + "\u00A0\n"},
        {"armour that the reader refuses",
         "-----BEGIN KEY-----\n" + inside(pem, "\n") + "\n-----END KEY-----\n"},
        {"only a last armour line", inside(pem, "\n") + "\n-----END PRIVATE KEY-----"},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_TRUE(isGenuine(makeAPIToken(credentialsWith(text), issueTime), keys.publicPEM)) << name;
    }
    const std::string sec1 = sec1Of(OwnedKey(EVP_EC_gen("P-256")));
    EXPECT_EQ(refusal(sec1), "accepted");
    EXPECT_EQ(refusal(inside(sec1, "")), "accepted") << "without its armour";
}

TEST(APIToken, AnUnreadableKeyIsToldInWordsThatHoldNothingOfIt) {
    const std::string prefix = "The .p8 private key could not be read: ";
    const std::string notText = prefix + "the file is not valid PEM or base64";
    const OwnedKey p256(EVP_EC_gen("P-256"));
    const OwnedKey p384(EVP_EC_gen("P-384"));
    auto foreignScalar = QByteArray::fromBase64(QByteArray::fromStdString(inside(sec1Of(p256), "")));
    foreignScalar[20] = static_cast<char>(foreignScalar[20] ^ 1);
    const struct {
        const char* name;
        std::string text;
        std::string words;
    } cases[] = {
        {"empty", "", prefix + "the data is not a private key"},
        {"base64 of no key", "SGVsbG8sIHdvcmxkIQ==", prefix + "the data is not a private key"},
        {"a page", "<!DOCTYPE html>\n<html><body>Sign in</body></html>\n", notText},
        {"a name", "AuthKey_7QK2MZ8T5W.p8", notText},
        {"padding left out", "SGVsbG8sIHdvcmxkIQ", notText},
        {"another curve", privatePEM(p384), prefix + "the key is not an elliptic-curve key on P-256"},
        {"a public key", generateKeyPair().publicPEM, prefix + "the data is not a private key"},
        {"halves of two keys", foreignScalar.toBase64().toStdString(), prefix + "the key is damaged"},
        {"a password", privatePEM(p256, EVP_aes_128_cbc()), prefix + "the key is protected by a password"},
    };
    for (const auto& [name, text, words] : cases) {
        EXPECT_EQ(refusal(text), words) << name;
        EXPECT_EQ(ERR_peek_error(), 0U) << name;
    }
}

}  // namespace
}  // namespace vantrell
