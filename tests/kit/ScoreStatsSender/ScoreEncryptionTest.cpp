/*
 * Runs a real signer against the fixture's local server and follows one key through its life: made
 * on a worker, handed over by GET to /post/game-key, registered for an application and user, then
 * used to sign text. Tests wait on one of two points: IsKeyInitialized, from which signing works,
 * and IsKeySended, which marks the end of the hand-over whether or not it succeeded. The fixture's
 * identifiers, consent and getter state are the signer's inputs, so a test sets them before the
 * signer is made or between frames. The last test needs neither server nor signer and checks the
 * XML form of a key alone.
 */
#include "kit/ScoreStatsSender/ScoreEncryption.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/RsaKeyPair.h"
#include "engine/time/Time.h"
#include "kit/OvUtils/Cryptography/EncryptionExt.h"
#include "kit/ScoreStatsSender/RsaKeyXml.h"
#include "tests/kit/KindralApi/RewardsPlatformFixture.h"

namespace OvKit::ScoreSender {

// Lends out the stored private key text, so that the GetSignature overload taking a key can be
// compared with the one using the signer's own key. The reference is good only as long as the
// signer lives.
struct ScoreEncryptionTestAccess {
    static const std::string& PrivateXml(const ScoreEncryption& s) { return s.keyXmlPriv; }
};

}  // namespace OvKit::ScoreSender

namespace {

using OvKit::ScoreSender::RsaKeyXml;
using OvKit::ScoreSender::ScoreEncryption;
using Status = ScoreEncryption::HandshakeStatus;

class ScoreEncryptionTest : public Testing::RewardsPlatformFixture {
protected:
    // The signer goes first, because the base TearDown takes away the surroundings it works
    // against.
    void TearDown() override {
        signer.reset();
        RewardsPlatformFixture::TearDown();
    }

    // The new signer is built before the assignment destroys the old one. A test that makes a
    // second signer resets the first beforehand, or the two would overlap for a moment.
    ScoreEncryption& MakeSigner() {
        signer = std::make_unique<ScoreEncryption>();
        return *signer;
    }
    // Making the key takes real time on a worker while the hand-over needs frames, so the wait
    // steps frames until the signer reports the end, with 30 s as the limit.
    bool WaitKeySended() {
        return StepUntilReal([&] { return signer->IsKeySended(); }, 30.0);
    }
    // These are attempts, not successes: a hand-over refused five times appears here as five
    // requests.
    std::vector<Tools::ServerRequest> HandOvers() const { return server.RequestsTo("GET", "/post/game-key"); }
    // The publicKey value exactly as it travelled.
    static std::string RawPublicKey(const Tools::ServerRequest& r) {
        // The value is cut from just after the 10 characters of "publicKey=" to the end of the
        // query, which holds only while publicKey is the last pair.
        const std::size_t at = r.rawQuery.find("publicKey=");
        return at == std::string::npos ? std::string() : r.rawQuery.substr(at + 10);
    }

    std::unique_ptr<ScoreEncryption> signer;
};

TEST_F(ScoreEncryptionTest, TheRunsPublicKeyIsHandedOverOnceWithTheIdentifiersAndThePlatformRegistersIt) {
    ScoreEncryption& s = MakeSigner();
    EXPECT_EQ(s.Status(), Status::NONE);
    ASSERT_TRUE(WaitKeySended());
    // Two further seconds give an unwanted second hand-over time to show up before the requests
    // are counted.
    engine.StepSeconds(2.0);

    const auto handOvers = HandOvers();
    ASSERT_EQ(handOvers.size(), 1u);
    const Tools::ServerRequest& h = handOvers[0];
    // Comparing the whole list checks the order of the pairs and that no other pair is sent.
    EXPECT_EQ(Keys(h), (std::vector<std::string>{"applicationId", "gameVersion", "gaid", "userId", "idfv", "publicKey"}));
    EXPECT_EQ(h.Param("applicationId"), Engine::Application::Identifier());
    EXPECT_EQ(h.Param("gameVersion"), Engine::Application::Version());
    EXPECT_EQ(h.Param("gaid"), "ad-id-1");
    EXPECT_EQ(h.Param("userId"), "app-user-9");
    EXPECT_EQ(h.Param("idfv"), "set-id-3");
    EXPECT_EQ(h.Header("Authorization"), BasicPair());
    // "+" and "/" are written "%2B" and "%2F", which the query escapes again.
    EXPECT_TRUE(std::regex_match(RawPublicKey(h), std::regex("([A-Za-z0-9]|%252B|%252F)+"))) << RawPublicKey(h);
    // Param undoes one layer of escaping, so "%252B" in the query comes back as "%2B". That is the
    // URL-friendly text and not yet plain Base64.
    EXPECT_EQ(h.Param("publicKey"), s.EncodedPublicUrlFriendly());
    // The platform has undone the second layer as well: the registered key has its "+" and "/"
    // back and equals the plain text.
    EXPECT_EQ(signatures->RegisteredKey(Engine::Application::Identifier(), "app-user-9"), s.EncodedPublic());
}

// At quit the program waits for the worker: once JoinWorker returns, the key is made and no
// thread of the signer runs while the process ends.
TEST_F(ScoreEncryptionTest, JoiningTheWorkerReturnsOnlyOnceTheKeyIsMade) {
    ScoreEncryption& s = MakeSigner();
    engine.Step();
    // No wait for the key stands between the frame and this call, so the expectation below rests
    // on JoinWorker blocking until the worker has finished.
    s.JoinWorker();
    EXPECT_TRUE(s.IsKeyInitialized());
    s.JoinWorker();  // a second call finds no worker and returns at once
}

TEST_F(ScoreEncryptionTest, WithoutAdvertisingConsentTheHandOverHasNoGaidPair) {
    // An empty advertising id drops the pair altogether; it does not travel as "gaid=". The
    // platform still registers the key, since that is looked up by application and user id.
    gaid = "";
    MakeSigner();
    ASSERT_TRUE(WaitKeySended());
    const auto handOvers = HandOvers();
    ASSERT_EQ(handOvers.size(), 1u);
    EXPECT_EQ(Keys(handOvers[0]), (std::vector<std::string>{"applicationId", "gameVersion", "userId", "idfv", "publicKey"}));
    EXPECT_EQ(signatures->RegisteredCount(), 1u);
}

// Checks the public key's texts against each other, loads the DER form into a separate verifier,
// and lets that verifier judge what the signer signs. An error in the composed text would thus
// show even if the signer agreed with itself.
TEST_F(ScoreEncryptionTest, TheKeyTextsDescribeOneRsa2048KeyAndItsSignaturesVerify) {
    ScoreEncryption& s = MakeSigner();
    // No frame has run since the signer was made. Signing without a key gives a failed result
    // instead of blocking until the key is there.
    EXPECT_FALSE(s.GetSignature("too early").Ok()) << "no key yet";
    ASSERT_TRUE(StepUntilReal([&] { return s.IsKeyInitialized(); }, 30.0));

    // The public key's DER form opens with the fixed RSA-2048 SubjectPublicKeyInfo header, then
    // the modulus, then the exponent's INTEGER header "ID" completes the modulus's last group.
    const auto pub = RsaKeyXml::FromXml(s.KeyXmlPub());
    ASSERT_TRUE(pub.Ok()) << pub.Error();
    EXPECT_FALSE(pub.Value().HasPrivatePart());
    // A 2048-bit modulus has 256 bytes, which is 85 groups of three and one byte over. Its Base64
    // form has 344 characters ending in "==", and cutting the padding leaves 342 that can be
    // continued with "ID".
    std::string modulus = Engine::Base64::Encode(pub.Value().modulus);
    while (!modulus.empty() && modulus.back() == '=') modulus.pop_back();
    const std::string composed =
        "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA" + modulus + "ID" + Engine::Base64::Encode(pub.Value().exponent);
    EXPECT_EQ(s.EncodedPublic(), composed);
    // The sum is 44 characters of header, 342 of modulus, 2 for "ID" and 4 for the three-byte
    // exponent, 392 in all.
    EXPECT_EQ(s.EncodedPublic().size(), 392u);
    EXPECT_EQ(s.EncodedPublicUrlFriendly(), OvKit::EncryptionExt::ToUrlFriendly(s.EncodedPublic()));
    const auto der = Engine::Base64::Decode(s.EncodedPublic());
    ASSERT_TRUE(der.Ok());
    const auto verifier =
        Engine::RsaKeyPair::FromPublicKeyDer(der.Value(), Engine::RsaKeyPair::PublicKeyFormat::SubjectPublicKeyInfo);
    ASSERT_TRUE(verifier.Ok());
    EXPECT_EQ(verifier.Value().Bits(), 2048);

    const std::string text = "game_id=com.ricolith.game&timestamp=1781524800&score=5&isNewRecord=true";
    const auto signature = s.GetSignature(text);
    ASSERT_TRUE(signature.Ok()) << signature.Error();
    // An RSA-2048 signature has 256 bytes whatever the length of the text, and 256 bytes make 86
    // Base64 groups of 4, so 344 characters.
    EXPECT_EQ(signature.Value().size(), 344u);
    EXPECT_EQ(s.GetSignature(text).Value(), signature.Value()) << "PKCS#1 v1.5 is deterministic";
    const std::string& privateXml = OvKit::ScoreSender::ScoreEncryptionTestAccess::PrivateXml(s);
    EXPECT_EQ(s.GetSignature(text, privateXml).Value(), signature.Value()) << "the stored private text signs the same";
    const auto bytes = Engine::Base64::Decode(signature.Value());
    ASSERT_TRUE(bytes.Ok());
    EXPECT_TRUE(verifier.Value().Verify(text, bytes.Value()).Value());
    // One character more must break the signature; without this line a verifier that accepts
    // everything would pass.
    EXPECT_FALSE(verifier.Value().Verify(text + "0", bytes.Value()).Value());

    EXPECT_FALSE(s.GetSignature(text, s.KeyXmlPub()).Ok()) << "a public key cannot sign";
    // A key text that cannot be read also ends in a failed result: this one has no exponent, and
    // "x" is not a complete Base64 group.
    EXPECT_FALSE(s.GetSignature(text, "<RSAKeyValue><Modulus>x</Modulus></RSAKeyValue>").Ok());
}

// IsKeySended and COMPLETED mean that the attempts are over, not that the platform holds the key.
// After five refusals the signer gives up, so actions waiting for it are not held back for good,
// but the platform knows no key to check the signatures with.
TEST_F(ScoreEncryptionTest, AHandOverThatFailsFiveTimesStillEndsCompletedAndRegistersNothing) {
    server.ScriptStatus("GET", "/post/game-key", 500);
    ScoreEncryption& s = MakeSigner();
    ASSERT_TRUE(WaitKeySended());
    EXPECT_EQ(s.Status(), Status::COMPLETED);
    EXPECT_EQ(HandOvers().size(), 5u);
    EXPECT_EQ(signatures->RegisteredCount(), 0u);
}

// The key belongs to the run while its registration belongs to a user, so a changed user id calls
// for a new hand-over of the same key.
TEST_F(ScoreEncryptionTest, AResumeHandsTheSameKeyOverAgainOnlyWhenTheUserIdChanged) {
    ScoreEncryption& s = MakeSigner();
    ASSERT_TRUE(WaitKeySended());
    const std::string key = s.EncodedPublic();

    s.OnApplicationPause(true);
    s.OnApplicationPause(false);
    // These seconds cover the delayed check after a resume, so the count of one shows that the
    // check ran its course and found nothing to do.
    engine.StepSeconds(2.0);
    EXPECT_EQ(HandOvers().size(), 1u) << "same user: nothing to hand over";

    s.OnApplicationPause(true);
    // The id changes while the application is paused, so the signer can notice it only by
    // comparing at the resume.
    userId = "app-user-10";
    s.OnApplicationPause(false);
    EXPECT_EQ(s.Status(), Status::COMPLETED) << "the check runs one frame after the resume";
    engine.Step();
    EXPECT_EQ(s.Status(), Status::IN_PROGRESS);
    bool ranWhileInProgress = false;
    // The signer was ready before, yet the action is queued: readiness is withdrawn as soon as the
    // new hand-over starts.
    s.ExecuteOnReady([&] { ranWhileInProgress = true; });
    EXPECT_FALSE(ranWhileInProgress) << "waiting actions wait for the new hand-over";
    ASSERT_TRUE(WaitKeySended());
    // One more frame lets the queued action run after the status has turned to COMPLETED.
    engine.Step();
    EXPECT_TRUE(ranWhileInProgress);

    const auto handOvers = HandOvers();
    ASSERT_EQ(handOvers.size(), 2u);
    EXPECT_EQ(handOvers[1].Param("userId"), "app-user-10");
    EXPECT_EQ(handOvers[1].Param("publicKey"), handOvers[0].Param("publicKey")) << "one key per run";
    EXPECT_EQ(signatures->RegisteredKey(Engine::Application::Identifier(), "app-user-10"), key);
}

// Each case holds back one condition, shows that a finished key alone starts no hand-over, then
// releases the condition and expects exactly one.
TEST_F(ScoreEncryptionTest, TheFirstHandOverWaitsForConsentAndForTheGameClock) {
    struct Case {
        const char* what;
        bool consentLate;
        bool clockStopped;
    };
    for (const Case c : {Case{"consent not yet set", true, false}, Case{"game clock stopped", false, true}}) {
        SCOPED_TRACE(c.what);
        // The old signer goes before the request list is cleared, so that it cannot add a request
        // to the count of the next case.
        signer.reset();
        server.ClearRequests();
        consentSet = !c.consentLate;
        Engine::Time::SetTimeScale(c.clockStopped ? 0.0f : 1.0f);
        ScoreEncryption& s = MakeSigner();
        // With the key already made, a missing hand-over can only come from the condition held
        // back, not from a slow worker.
        ASSERT_TRUE(StepUntilReal([&] { return s.IsKeyInitialized(); }, 30.0));
        engine.StepSeconds(2.0);
        EXPECT_TRUE(HandOvers().empty());
        // NONE rather than IN_PROGRESS: the wait comes before the hand-over begins.
        EXPECT_EQ(s.Status(), Status::NONE);

        // Both conditions are set whichever was held back; for the other one this changes nothing.
        consentSet = true;
        Engine::Time::SetTimeScale(1.0f);
        ASSERT_TRUE(WaitKeySended());
        EXPECT_EQ(HandOvers().size(), 1u);
    }
}

TEST_F(ScoreEncryptionTest, IdentifierGettersAndRemoteConfigurationAreWaitedForOnlyABoundedTime) {
    gettersDone = false;
    OvKit::FirebaseRemoteConfigController::IsUpdated = false;
    ScoreEncryption& s = MakeSigner();
    ASSERT_TRUE(StepUntilReal([&] { return s.IsKeyInitialized(); }, 30.0));
    // The measurement starts when the key is ready, because the time spent on making it differs
    // between machines.
    const double keyReady = Engine::Time::UnscaledTime();
    ASSERT_TRUE(WaitKeySended());
    // At most 0.5 s for the getters and 3 s for remote configuration, then it goes; the start and
    // the hand-over itself each wait so.
    EXPECT_LT(Engine::Time::UnscaledTime() - keyReady, 8.0);
    // Two waits of 0.5 s + 3 s make 7 s, so the bounds of 6 and 8 leave a second on either side. A
    // single wait would end at about 3.5 s and fail here.
    EXPECT_GE(Engine::Time::UnscaledTime() - keyReady, 6.0);
    EXPECT_EQ(HandOvers().size(), 1u);
}

TEST(RsaKeyXml, ReadsWhatItWritesAndRefusesBrokenDocuments) {
    auto key = Engine::RsaKeyPair::Generate(2048);
    ASSERT_TRUE(key.Ok());
    // The argument true asks for the private numbers too, which the comparison of d and inverseQ
    // below needs.
    const auto numbers = key.Value().Components(true);
    ASSERT_TRUE(numbers.Ok());
    const std::string xml = RsaKeyXml::ToXml(numbers.Value());
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text.
    EXPECT_EQ(xml.rfind("<RSAKeyValue><Modulus>", 0), 0u);
    const auto back = RsaKeyXml::FromXml(xml);
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value().modulus, numbers.Value().modulus);
    EXPECT_EQ(back.Value().d, numbers.Value().d);
    EXPECT_EQ(back.Value().inverseQ, numbers.Value().inverseQ);

    const std::string modulus = "<Modulus>" + Engine::Base64::Encode(numbers.Value().modulus) + "</Modulus>";
    const std::string exponent = "<Exponent>AQAB</Exponent>";
    // The good cases show that the private part is optional and that white space around elements
    // is ignored. The refused ones are, in order: no exponent, the modulus twice, a character
    // outside Base64, a private part consisting of D alone, no root element, and an empty text.
    // Each differs from a good document in one respect, so it shows which rule refused it.
    const struct {
        std::string text;
        bool ok;
    } cases[] = {
        {"<RSAKeyValue>" + modulus + exponent + "</RSAKeyValue>", true},
        {"  <RSAKeyValue>\n" + modulus + "\n" + exponent + "\n</RSAKeyValue>\n", true},
        {"<RSAKeyValue>" + modulus + "</RSAKeyValue>", false},
        {"<RSAKeyValue>" + modulus + modulus + exponent + "</RSAKeyValue>", false},
        {"<RSAKeyValue>" + modulus + "<Exponent>A*AB</Exponent></RSAKeyValue>", false},
        {"<RSAKeyValue>" + modulus + exponent + "<D>AQAB</D></RSAKeyValue>", false},
        {modulus + exponent, false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(RsaKeyXml::FromXml(c.text).Ok(), c.ok) << c.text;
}

}  // namespace
