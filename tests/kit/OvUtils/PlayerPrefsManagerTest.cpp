/*
 * Checks the kit's layer over the engine's preferences, mainly by writing through one and reading
 * through the other. That exposes the stored form: keys get the prefix "__", bools are the ints 0
 * and 1, and dates are tick counts as text. Damaged or foreign entries must give a default and not
 * an error. The cached variant keeps the first value it reads in memory, and later reads use that
 * instead of the store.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::PlayerPrefsManager;
using OvKit::PlayerPrefsManagerCached;
using Engine::PlayerPrefs;

// The kit state is declared after the engine, so it is built once the engine exists and is torn
// down before it.
class PlayerPrefsManagerTest : public ::testing::Test {
protected:
    Testing::EngineHarness engine;
    Testing::KitState kit;
};

TEST_F(PlayerPrefsManagerTest, StoresUnderTheKitPrefixAndNeverFlushesOnItsOwn) {
    PlayerPrefsManager::SetInt("k", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("__k"), 5);
    EXPECT_TRUE(PlayerPrefsManager::HasKey("k"));
    EXPECT_FALSE(PlayerPrefsManager::HasKey("__k")) << "the prefix would be applied twice";
    // Writes stay pending until Save is called, so a caller who needs them kept has to call it.
    EXPECT_GT(engine.Runtime().Prefs().PendingChanges(), 0u);
    PlayerPrefsManager::Save();
    EXPECT_EQ(engine.Runtime().Prefs().PendingChanges(), 0u);
    // The key has to survive this call, so DeleteAll cannot be used to empty the kit's
    // preferences.
    PlayerPrefsManager::DeleteAll();
    EXPECT_TRUE(PlayerPrefsManager::HasKey("k"));
}

TEST_F(PlayerPrefsManagerTest, BoolIsTrueOnlyForAStoredOne) {
    EXPECT_TRUE(PlayerPrefsManager::GetBool("b", true));
    PlayerPrefsManager::SetBool("b", false);
    EXPECT_FALSE(PlayerPrefsManager::GetBool("b", true));
    // An int other than 0 and 1 reads as false even though the default is true; the default
    // applies only when nothing is stored.
    PlayerPrefs::SetInt("__b", 2);
    EXPECT_FALSE(PlayerPrefsManager::GetBool("b", true));
    PlayerPrefsManager::SetBool("b", true);
    EXPECT_EQ(PlayerPrefs::GetInt("__b"), 1);
}

TEST_F(PlayerPrefsManagerTest, DoublesAndBigNumbersReadBackOrFallBack) {
    // 0.1 has to keep full double precision. Stored as a float it would come back as about
    // 0.10000000149 and fail the check.
    PlayerPrefsManager::SetDouble("d", 0.1);
    EXPECT_DOUBLE_EQ(PlayerPrefsManager::GetDouble("d", 9), 0.1);
    PlayerPrefs::SetString("__d", "zero point one");
    EXPECT_DOUBLE_EQ(PlayerPrefsManager::GetDouble("d", 9), 9);

    // Text is cut at the first point or comma, so -42.9 gives -42 and is not rounded down to -43.
    // The 20-digit number is too large for 64 bits and must still keep all its digits. Exponent
    // notation is not read and gives the default, 7.
    struct Case {
        const char* stored;
        const char* expected;
    } cases[] = {{"123.75", "123"}, {"123,75", "123"}, {"-42.9", "-42"}, {"98765432109876543210", "98765432109876543210"},
                 {"1E+20", "7"}, {"not a number", "7"}, {"", "7"}};
    for (const auto& c : cases) {
        PlayerPrefs::SetString("__big", c.stored);
        EXPECT_EQ(PlayerPrefsManager::GetBigInteger("big", Engine::BigInteger(7)).ToString(), c.expected) << c.stored;
    }
    PlayerPrefsManager::SetBigInteger("big", 1234.5);
    EXPECT_EQ(PlayerPrefsManager::GetBigInteger("big").ToString(), "1234");
    EXPECT_EQ(PlayerPrefsManager::GetBigInteger("absent").ToString(), "0");
}

TEST_F(PlayerPrefsManagerTest, DateTimesAreTickTextUnderTheirOwnKey) {
    const auto dt = *Engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 7, 0, Engine::DateTimeKind::Utc);
    PlayerPrefsManager::SetDateTime("when", dt);
    EXPECT_FALSE(PlayerPrefsManager::HasKey("when"));
    EXPECT_TRUE(PlayerPrefsManager::HasKey("when_dt"));
    EXPECT_EQ(PlayerPrefs::GetString("__when_dt"), std::to_string(dt.ticks));
    const auto back = PlayerPrefsManager::GetDateTime("when", Engine::DateTime::MinValue());
    EXPECT_EQ(back.ticks, dt.ticks);
    // Only the ticks are stored, so the Utc kind is lost and the caller has to know which kind the
    // date had.
    EXPECT_EQ(back.kind, Engine::DateTimeKind::Unspecified);
    // Without a default, a missing date reads as the current time. The exact comparison relies on
    // the clock standing still while no frame is stepped.
    EXPECT_EQ(PlayerPrefsManager::GetDateTime("absent").ticks, Engine::Time::UtcNow().ticks);

    PlayerPrefs::SetString("__when_dt", "garbage");
    EXPECT_EQ(PlayerPrefsManager::GetDateTime("when", Engine::DateTime::MinValue()).ticks, 0)
        << "a damaged date reads as the default instead of failing";
}

TEST_F(PlayerPrefsManagerTest, CachedBoolsKeepTheirFirstReading) {
    EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("c", true));
    // The first read found nothing stored and cached its default, true, so the default passed here
    // no longer counts.
    EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("c", false));
    PlayerPrefsManagerCached::SetBool("c", false);
    EXPECT_FALSE(PlayerPrefsManagerCached::GetBool("c", true));
    // Setting a value updates both cache and store; the -1 would show that nothing had been
    // written.
    EXPECT_EQ(PlayerPrefs::GetInt("__c", -1), 0);
    PlayerPrefsManagerCached::SetBool("c", true);
    PlayerPrefsManagerCached::DeleteKey("c");
    EXPECT_FALSE(PlayerPrefs::HasKey("__c"));
    EXPECT_TRUE(PlayerPrefsManagerCached::GetBool("c", false)) << "the cache outlives the key";
}

}  // namespace
