/*
 * Drives a running platform server over HTTP and checks which key hand-overs and signed score
 * reports it accepts, judging by response statuses and by the counters of the signature check
 * shared with the routes. Each fixture test gets a new server, client and check, while two RSA key
 * pairs serve the whole suite. A player's key has to be handed over before a report can verify,
 * since the report is tested against the key held for that player. The remaining tests cover how
 * the signed text is cut from a query and the sanity check's answers.
 */
#include "tools/platform_server/ScoreSignatureCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/crypto/Base64.h"
#include "engine/crypto/RsaKeyPair.h"
#include "engine/http/BasicAuth.h"
#include "engine/http/HttpClient.h"
#include "engine/log/Log.h"
#include "tools/platform_server/RewardsPlatformRoutes.h"

namespace {

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::RsaKeyPair;
using Tools::RewardsPlatformRoutes;

// RFC 3986: everything but the unreserved characters as "%" and two upper-case hex digits.
std::string Escape(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: std::isalnum requires a non-negative value, and the shift must
    // give an index from 0 to 15. For "+" (0x2B) the two lookups are 2 and 11, giving "%2B".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Replaces only "+" and "/". Searching from the start each time still ends, because neither
// replacement contains a character searched for. Passing the result through Escape turns "%2B"
// into "%252B", the double escaping that HandOver needs.
std::string UrlFriendly(std::string text) {
    for (std::size_t at; (at = text.find('+')) != std::string::npos;) text.replace(at, 1, "%2B");
    for (std::size_t at; (at = text.find('/')) != std::string::npos;) text.replace(at, 1, "%2F");
    return text;
}

class ScoreSignatureCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Generating 2048-bit keys is slow, so the pairs are made once; the tests only read them.
        key_ = std::make_unique<RsaKeyPair>(RsaKeyPair::Generate(2048).Value());
        other_ = std::make_unique<RsaKeyPair>(RsaKeyPair::Generate(2048).Value());
    }
    static void TearDownTestSuite() {
        key_.reset();
        other_.reset();
    }
    void SetUp() override {
        Engine::Log::SetConsole(false);
        // A fatal failure here also keeps the test body from running, so no test sends requests to
        // a server that did not start.
        ASSERT_TRUE(server_.Start());
        RewardsPlatformRoutes::Options options;
        options.credentials = std::make_pair("svc-user", "svc-pass");
        // The routes and the fixture share this object, which lets a test read the counts and keys
        // that its requests produced.
        options.scoreSignatures = check_;
        RewardsPlatformRoutes::Install(server_, options);
    }

    static std::string PublicBase64(const RsaKeyPair& key) {
        return key.PublicKeyBase64(RsaKeyPair::PublicKeyFormat::SubjectPublicKeyInfo).Value();
    }
    static std::string Sign(const RsaKeyPair& key, const std::string& text) {
        return Engine::Base64::Encode(key.Sign(text).Value());
    }

    // Makes the asynchronous client look blocking: the callback fills a local variable while
    // PollUntilIdle runs. EXPECT is used because ASSERT cannot return from a function with a
    // result. Without a response the caller gets a default HttpResponse.
    HttpResponse Get(const std::string& pathAndQuery, bool withAuth) {
        HttpRequest request = HttpRequest::Get(server_.BaseUrl() + pathAndQuery);
        if (withAuth) request.headers.emplace_back("Authorization", Engine::BasicAuth::HeaderValue("svc-user", "svc-pass"));
        request.timeoutSeconds = 10.0;
        std::optional<HttpResponse> received;
        client_.Send(request, [&](HttpResponse response) { received = std::move(response); });
        EXPECT_TRUE(client_.PollUntilIdle(20.0));
        return received.value_or(HttpResponse{});
    }
    // The hand-over as the game sends it: the URL-friendly key, escaped once more by the query.
    int HandOver(const RsaKeyPair& key, const std::string& user) {
        // The user goes into the query unescaped, so pass only characters that need no escaping,
        // such as "u1".
        return Get("/post/game-key?applicationId=game.id&userId=" + user + "&publicKey=" +
                       Escape(UrlFriendly(PublicBase64(key))),
                   true)
            .status;
    }
    // The query is sent exactly as given because the signature covers its raw text. Only the
    // signature is escaped, as Base64 can contain "+", "/" and "=".
    int Report(const std::string& query, const std::string& signature) {
        return Get("/webhooks/game-score?" + query + "&signature=" + Escape(signature), false).status;
    }

    static inline std::unique_ptr<RsaKeyPair> key_;
    static inline std::unique_ptr<RsaKeyPair> other_;
    std::shared_ptr<Tools::ScoreSignatureCheck> check_ = std::make_shared<Tools::ScoreSignatureCheck>();
    Tools::PlatformServer server_;
    HttpClient client_;
};

TEST_F(ScoreSignatureCheckTest, AHandOverRegistersOnlyAKeyInTheGamesDoublyEscapedForm) {
    const std::string base64 = PublicBase64(*key_);
    struct Case {
        const char* what;
        std::string publicKeyParameter;
        int status;
    };
    // A "+" in the key travels as "%2B" in the first two cases and as "%252B" in the last. One
    // decoding of the query leaves "+" in the former and "%2B" in the latter, which is the form
    // expected to pass.
    const Case cases[] = {
        {"escaped once: the query's own escaping only", Escape(base64), 400},
        {"URL-friendly but not escaped again", UrlFriendly(base64), 400},
        {"not a key", Escape(UrlFriendly(Engine::Base64::Encode(std::string_view("not a key")))), 400},
        {"as the game sends it", Escape(UrlFriendly(base64)), 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get("/post/game-key?applicationId=game.id&userId=u1&publicKey=" + c.publicKeyParameter, true).status,
                  c.status)
            << c.what;
    // Four hand-overs for the same player leave one key, stored in plain Base64 with both layers
    // of escaping undone.
    EXPECT_EQ(check_->RegisteredCount(), 1u);
    EXPECT_EQ(check_->RegisteredKey("game.id", "u1"), base64);
    EXPECT_EQ(Get("/post/game-key?applicationId=game.id&userId=u1", true).status, 400) << "no key at all";
}

TEST_F(ScoreSignatureCheckTest, AReportVerifiesOnlyOverTheExactQueryBeforeItsSignatureWithThePlayersKey) {
    ASSERT_EQ(HandOver(*key_, "u1"), 200);
    const std::string signedText = "game_id=game.id&timestamp=1781524800&user_id=u1&score=5&isNewRecord=true";
    const std::string signature = Sign(*key_, signedText);
    struct Case {
        const char* what;
        std::string query;
        std::string signature;
        int status;
    };
    // Each refused case differs from the accepted one in a single respect. "game%2Eid" decodes to
    // the signed value, so only a comparison of raw text can refuse it. The report for u2 carries
    // a correct signature by key_, so its refusal comes from the missing registration.
    const Case cases[] = {
        {"another value than was signed", "game_id=game.id&timestamp=1781524800&user_id=u1&score=6&isNewRecord=true",
         signature, 400},
        {"the same value escaped differently", "game_id=game%2Eid&timestamp=1781524800&user_id=u1&score=5&isNewRecord=true",
         signature, 400},
        {"a player without a key", "game_id=game.id&timestamp=1781524800&user_id=u2&score=5&isNewRecord=true",
         Sign(*key_, "game_id=game.id&timestamp=1781524800&user_id=u2&score=5&isNewRecord=true"), 400},
        {"signed with another key", signedText, Sign(*other_, signedText), 400},
        {"not Base64", signedText, "not base64!", 400},
        {"as signed", signedText, signature, 200},
    };
    for (const Case& c : cases) EXPECT_EQ(Report(c.query, c.signature), c.status) << c.what;
    // The keys are new in each run, so the signature may or may not contain a "+"; the case is
    // tried only when it does.
    if (signature.find('+') != std::string::npos) {
        EXPECT_EQ(Get("/webhooks/game-score?" + signedText + "&signature=" + signature, false).status, 400)
            << "a raw \"+\" reads as a blank: the signature must be escaped";
    }
    // Counts the single accepted case, so refused reports must not raise the counter.
    EXPECT_EQ(check_->VerifiedCount(), 1u);

    ASSERT_EQ(HandOver(*other_, "u1"), 200) << "a later hand-over replaces the player's key";
    EXPECT_EQ(Report(signedText, signature), 400);
    EXPECT_EQ(Report(signedText, Sign(*other_, signedText)), 200);
}

TEST(ScoreSignatureCheck, TheSignedTextIsEverythingBeforeTheLastPairWhichMustBeTheSignature) {
    // An empty string and nullopt mean different things: a lone signature pair is found with
    // nothing before it, whereas nullopt says that the last pair is not a signature. "mysignature"
    // guards against matching only the end of a name.
    const struct {
        const char* rawQuery;
        std::optional<std::string> signedText;
    } cases[] = {
        {"a=1&b=2&signature=xyz", std::string("a=1&b=2")},
        {"signature=xyz", std::string()},
        {"a=1&signature=x&b=2", std::nullopt},
        {"a=1&b=2", std::nullopt},
        {"a=1&mysignature=x", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Tools::ScoreSignatureCheck::SignedText(c.rawQuery), c.signedText) << c.rawQuery;
}

TEST_F(ScoreSignatureCheckTest, TheSanityCheckAnswersFromTheVdHeader) {
    struct Case {
        const char* vd;
        bool refuseVpnUsers;
        bool valid;
        bool usingVpn;
    };
    // usingVpn follows the header alone; the user is invalid only when the header is "true" and
    // such users are refused.
    for (const Case c : {Case{"false", true, true, false}, Case{"true", true, false, true}, Case{"true", false, true, true}}) {
        RewardsPlatformRoutes::Options options;
        options.refuseVpnUsers = c.refuseVpnUsers;
        // Installs again on the running server, so the options of the latest call must be the ones
        // in force. Otherwise the last two cases, which send the same header, could not differ.
        RewardsPlatformRoutes::Install(server_, options);
        HttpRequest request = HttpRequest::Get(server_.BaseUrl() + "/get/sanityCheck?package=p");
        request.headers = {{"Authorization", Engine::BasicAuth::HeaderValue("a", "b")}, {"vd", c.vd}};
        std::optional<HttpResponse> received;
        client_.Send(request, [&](HttpResponse response) { received = std::move(response); });
        ASSERT_TRUE(client_.PollUntilIdle(20.0));
        ASSERT_TRUE(received && received->status == 200);
        const auto body = nlohmann::json::parse(received->body);
        EXPECT_EQ(body["isValidUser"], c.valid) << c.vd;
        EXPECT_EQ(body["isUsingVpn"], c.usingVpn) << c.vd;
    }
}

}  // namespace
