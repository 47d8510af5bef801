/*
 * Pins down the game event messages as the generated protobuf classes see them. The first test
 * compares descriptors with tables of names, numbers and types; the others build events, turn them
 * into bytes or JSON and read them back. Most events start from Envelope, which fills the common
 * fields, and then get one member of the payload group. Exact byte strings are used where the
 * encoding itself matters, because both ends have to agree on field numbers and on which fields
 * are written at all.
 */
#include "kindral/gameapi/game-events.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

#include "kindral/gameapi/common.pb.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::util::MessageDifferencer;
namespace events = kindral::gameapi::events;
namespace gameapi = kindral::gameapi;

// Builds the string byte by byte, so a zero byte in the middle or at the end is kept; a plain
// literal converted to std::string would end at the first zero.
std::string Bytes(std::initializer_list<unsigned> bytes) {
    std::string out;
    for (unsigned b : bytes) out += static_cast<char>(b);
    return out;
}

struct FieldSpec {
    const char* name;
    int number;
    // A scalar's protobuf type name, or the full name of a message or enum type.
    const char* type;
    // Null means that the field stands outside any group, and ExpectFields then expects an empty
    // group name.
    const char* oneof = nullptr;
};

// Message and enum types are asked first because type_name() would only answer "message" or "enum"
// for them, which can't tell two such types apart.
std::string TypeOf(const FieldDescriptor& f) {
    if (f.message_type()) return f.message_type()->full_name();
    if (f.enum_type()) return f.enum_type()->full_name();
    return f.type_name();
}

// Compares by position, so the table has to list the fields in the order of their declaration. The
// count check is fatal because the loop uses the same index for the table; it leaves only this
// helper, and the calling test goes on with its next message.
void ExpectFields(const Descriptor* message, const std::vector<FieldSpec>& fields) {
    ASSERT_NE(message, nullptr);
    SCOPED_TRACE(message->full_name());
    ASSERT_EQ(message->field_count(), static_cast<int>(fields.size()));
    for (int i = 0; i < message->field_count(); ++i) {
        const FieldDescriptor& f = *message->field(i);
        EXPECT_EQ(f.name(), fields[i].name);
        EXPECT_EQ(f.number(), fields[i].number) << f.name();
        EXPECT_EQ(TypeOf(f), fields[i].type) << f.name();
        EXPECT_FALSE(f.is_repeated()) << f.name();
        // Leaves out the hidden one-member group that protobuf makes for a proto3 optional field,
        // so only groups written in the schema count.
        const auto* oneof = f.real_containing_oneof();
        EXPECT_EQ(oneof ? oneof->name() : std::string(), fields[i].oneof ? fields[i].oneof : "") << f.name();
    }
}

TEST(GameEventSchema, TheFilesDescribeThePlatformsMessagesFieldByField) {
    const auto* common = gameapi::UserIds::descriptor()->file();
    EXPECT_EQ(common->name(), "kindral/gameapi/common.proto");
    EXPECT_EQ(common->package(), "kindral.gameapi");
    EXPECT_EQ(common->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO3);
    EXPECT_EQ(common->options().java_package(), "com.kindralapps.games.common");
    ASSERT_EQ(common->dependency_count(), 1);
    EXPECT_EQ(common->dependency(0)->name(), "google/protobuf/wrappers.proto");

    const auto* file = events::GameEvent::descriptor()->file();
    EXPECT_EQ(file->name(), "kindral/gameapi/game-events.proto");
    EXPECT_EQ(file->package(), "kindral.gameapi.events");
    EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO3);
    EXPECT_EQ(file->options().java_package(), "com.kindralapps.games.events");
    ASSERT_EQ(file->dependency_count(), 3);
    EXPECT_EQ(file->dependency(0)->name(), "google/protobuf/wrappers.proto");
    EXPECT_EQ(file->dependency(1)->name(), "google/protobuf/duration.proto");
    EXPECT_EQ(file->dependency(2)->name(), "kindral/gameapi/common.proto");

    const auto* difficulty = gameapi::Difficulty_descriptor();
    ASSERT_EQ(difficulty->value_count(), 5);
    const char* names[] = {"NONE", "EASY", "MEDIUM", "HARD", "EXPERT"};
    // The index serves as the expected number too: NONE is 0 and EXPERT is 4. Proto3 takes the
    // value 0 as an enum's default, so NONE is what a reader gets when the field is absent.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(difficulty->value(i)->name(), names[i]);
        EXPECT_EQ(difficulty->value(i)->number(), i);
    }

    const char* kString = "google.protobuf.StringValue";
    const char* kInt = "google.protobuf.Int32Value";
    const char* kDifficulty = "kindral.gameapi.Difficulty";
    ExpectFields(gameapi::UserIds::descriptor(), {{"idfv", 1, kString}, {"idfa", 2, kString}, {"user_id", 3, kString}});

    const std::vector<const char*> order = {"FirstLaunch", "SessionStart", "SessionEnd", "LevelStart", "LevelFail",
                                            "LevelComplete", "GameStart", "GameWin", "GameFail", "ScoreUpdate",
                                            "GameEvent"};
    ASSERT_EQ(file->message_type_count(), static_cast<int>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(file->message_type(static_cast<int>(i))->name(), order[i]);

    ExpectFields(events::FirstLaunch::descriptor(), {});
    ExpectFields(events::SessionStart::descriptor(), {});
    ExpectFields(events::SessionEnd::descriptor(), {{"length", 1, "google.protobuf.Duration"}});
    ExpectFields(events::LevelStart::descriptor(), {{"index", 1, "int32"}, {"is_boss", 2, "bool"}, {"difficulty", 3, kDifficulty}});
    // Shared by LevelFail and LevelComplete, which have the same fields. The numbers differ from
    // LevelStart, where is_boss is 2 and difficulty is 3; here score and stars come in between, so
    // they are 4 and 5. The bytes of one message can't be read as the other.
    const std::vector<FieldSpec> level = {{"index", 1, "int32"},
                                          {"score", 2, kInt},
                                          {"stars", 3, kInt},
                                          {"is_boss", 4, "bool"},
                                          {"difficulty", 5, kDifficulty}};
    ExpectFields(events::LevelFail::descriptor(), level);
    ExpectFields(events::LevelComplete::descriptor(), level);
    ExpectFields(events::GameStart::descriptor(), {{"difficulty", 1, kDifficulty}, {"total_games_played", 2, "int32"}});
    const std::vector<FieldSpec> game = {{"score", 1, "int32"},
                                         {"is_highscore", 2, "bool"},
                                         {"total_games_completed", 3, "int32"},
                                         {"difficulty", 4, kDifficulty}};
    ExpectFields(events::GameWin::descriptor(), game);
    ExpectFields(events::GameFail::descriptor(), game);
    ExpectFields(events::ScoreUpdate::descriptor(), {{"score", 1, "int32"}});
    // The common fields have numbers 1 to 4 and the payload members 99 to 108. A number is what
    // identifies a field on the wire, so changing one breaks the exchange with a peer that still
    // uses the old schema, even if the name stays.
    ExpectFields(events::GameEvent::descriptor(),
                 {{"package_id", 1, "string"},
                  {"game_version", 2, "string"},
                  {"user", 3, "kindral.gameapi.UserIds"},
                  {"session_id", 4, "string"},
                  {"first_launch", 99, "kindral.gameapi.events.FirstLaunch", "payload"},
                  {"session_start", 100, "kindral.gameapi.events.SessionStart", "payload"},
                  {"session_end", 101, "kindral.gameapi.events.SessionEnd", "payload"},
                  {"level_start", 102, "kindral.gameapi.events.LevelStart", "payload"},
                  {"level_fail", 103, "kindral.gameapi.events.LevelFail", "payload"},
                  {"level_complete", 104, "kindral.gameapi.events.LevelComplete", "payload"},
                  {"game_start", 105, "kindral.gameapi.events.GameStart", "payload"},
                  {"game_win", 106, "kindral.gameapi.events.GameWin", "payload"},
                  {"game_fail", 107, "kindral.gameapi.events.GameFail", "payload"},
                  {"score_update", 108, "kindral.gameapi.events.ScoreUpdate", "payload"}});
}

// Sets the common fields but no payload, and leaves idfa out on purpose: the round trip checks
// that an absent id stays absent instead of coming back as an empty one.
events::GameEvent Envelope() {
    events::GameEvent e;
    e.set_package_id("com.ricolith.game");
    e.set_game_version("1.0.0");
    e.set_session_id("session-1");
    e.mutable_user()->mutable_idfv()->set_value("set-id-3");
    e.mutable_user()->mutable_user_id()->set_value("app-user-9");
    return e;
}

TEST(GameEventSchema, EveryPayloadSurvivesARoundTripAndSetsThePayloadCase) {
    using Case = events::GameEvent::PayloadCase;
    std::vector<std::pair<events::GameEvent, Case>> samples;
    // Gives each sample a fresh envelope, so nothing carries over from one payload to the next.
    auto add = [&](auto fill, Case c) {
        events::GameEvent e = Envelope();
        fill(e);
        samples.emplace_back(std::move(e), c);
    };
    // Calling the mutable accessor is enough to choose the payload, even for a message without
    // fields. It is written as a tag with length 0, and that is how the receiver learns of it.
    add([](events::GameEvent& e) { e.mutable_first_launch(); }, Case::kFirstLaunch);
    add([](events::GameEvent& e) { e.mutable_session_start(); }, Case::kSessionStart);
    add([](events::GameEvent& e) { e.mutable_session_end()->mutable_length()->set_seconds(125); }, Case::kSessionEnd);
    add([](events::GameEvent& e) {
        auto* s = e.mutable_level_start();
        s->set_index(3);
        s->set_is_boss(true);
        s->set_difficulty(gameapi::HARD);
    }, Case::kLevelStart);
    add([](events::GameEvent& e) { e.mutable_level_fail()->mutable_stars()->set_value(0); }, Case::kLevelFail);
    // A negative int32 is extended to 64 bits before encoding, so -7 takes ten bytes on the wire.
    add([](events::GameEvent& e) { e.mutable_level_complete()->mutable_score()->set_value(-7); }, Case::kLevelComplete);
    add([](events::GameEvent& e) { e.mutable_game_start()->set_total_games_played(12); }, Case::kGameStart);
    add([](events::GameEvent& e) { e.mutable_game_win()->set_difficulty(gameapi::EXPERT); }, Case::kGameWin);
    add([](events::GameEvent& e) { e.mutable_game_fail()->set_score(41); }, Case::kGameFail);
    // The largest int32, to show that the top of the range survives.
    add([](events::GameEvent& e) { e.mutable_score_update()->set_score(2147483647); }, Case::kScoreUpdate);

    for (const auto& [sent, payload] : samples) {
        SCOPED_TRACE(static_cast<int>(payload));
        EXPECT_EQ(sent.payload_case(), payload);
        // The generated case values are the field numbers themselves, so kFirstLaunch is 99 and
        // can be used for a descriptor lookup.
        EXPECT_EQ(static_cast<int>(payload), sent.GetDescriptor()->FindFieldByNumber(static_cast<int>(payload))->number());
        const std::string wire = sent.SerializeAsString();
        EXPECT_EQ(wire.size(), sent.ByteSizeLong());
        events::GameEvent received;
        ASSERT_TRUE(received.ParseFromString(wire));
        EXPECT_TRUE(MessageDifferencer::Equals(sent, received));
        EXPECT_EQ(received.payload_case(), payload);
        // Parsing and writing again has to give the same bytes, which would also reveal a field
        // that was dropped or moved to the unknown ones.
        EXPECT_EQ(received.SerializeAsString(), wire);
        EXPECT_EQ(received.user().user_id().value(), "app-user-9");
        EXPECT_FALSE(received.user().has_idfa());
    }
}

TEST(GameEventSchema, OnePayloadAtATimeAndNoneIsValid) {
    events::GameEvent e = Envelope();
    EXPECT_EQ(e.payload_case(), events::GameEvent::PAYLOAD_NOT_SET);
    // Zero can stand for "no payload" because it is not a valid field number.
    EXPECT_EQ(static_cast<int>(e.payload_case()), 0);
    events::GameEvent parsed;
    ASSERT_TRUE(parsed.ParseFromString(e.SerializeAsString()));
    EXPECT_EQ(parsed.payload_case(), events::GameEvent::PAYLOAD_NOT_SET);

    e.mutable_game_start()->set_total_games_played(1);
    // Setting a second member of the group clears the first, so the game_start value from the line
    // above is gone, not just hidden.
    e.mutable_score_update()->set_score(9);
    EXPECT_EQ(e.payload_case(), events::GameEvent::kScoreUpdate) << "the last one set wins";
    EXPECT_FALSE(e.has_game_start());

    events::GameEvent other;
    other.mutable_level_start()->set_index(2);
    // Merging follows the same rule: the level_start from the other event replaces score_update,
    // while the envelope fields, which the other event lacks, stay.
    e.MergeFrom(other);
    EXPECT_EQ(e.payload_case(), events::GameEvent::kLevelStart);
    EXPECT_EQ(e.package_id(), "com.ricolith.game") << "merging keeps what the other leaves unset";

    events::GameEvent streamed = Envelope();
    // MergeFromString adds to what the message already holds, where ParseFromString would clear it
    // first. Merging from bytes and merging from an object must give the same event.
    ASSERT_TRUE(streamed.MergeFromString(other.SerializeAsString()));
    EXPECT_TRUE(MessageDifferencer::Equals(streamed, e));

    e.clear_payload();
    EXPECT_EQ(e.payload_case(), events::GameEvent::PAYLOAD_NOT_SET);
}

TEST(GameEventSchema, TheWireFollowsProto3FieldPresence) {
    events::LevelStart defaults;
    defaults.set_index(0);
    defaults.set_is_boss(false);
    defaults.set_difficulty(gameapi::NONE);
    EXPECT_EQ(defaults.SerializeAsString(), "") << "default scalars are not written";

    events::LevelFail unset;
    events::LevelFail zero;
    zero.mutable_score()->set_value(0);
    EXPECT_NE(zero.SerializeAsString(), unset.SerializeAsString()) << "a set wrapper is written even when 0";
    // 0x12 is field 2 with wire type 2, since 2 * 8 + 2 = 18, and 0x00 is the length. The inner
    // value is 0 and so is not written, but the wrapper around it is, which keeps "score 0" apart
    // from "no score".
    EXPECT_EQ(zero.SerializeAsString(), Bytes({0x12, 0x00}));

    gameapi::UserIds noIdfv;
    gameapi::UserIds emptyIdfv;
    emptyIdfv.mutable_idfv()->set_value("");
    EXPECT_NE(emptyIdfv.SerializeAsString(), noIdfv.SerializeAsString());
    gameapi::UserIds back;
    ASSERT_TRUE(back.ParseFromString(emptyIdfv.SerializeAsString()));
    // An empty id is still a present one after the trip, so the receiver can tell it from an id
    // that was never set.
    EXPECT_TRUE(back.has_idfv());

    // Field-number order: package_id (1), then score_update (108, a two-byte tag).
    events::GameEvent e;
    // Set in the opposite order to the expected bytes, to show that the order of the calls doesn't
    // matter.
    e.mutable_score_update()->set_score(5);
    e.set_package_id("p");
    // 0A 01 is field 1 with length 1, followed by the letter. The tag of field 108 is 108 * 8 + 2
    // = 866; its low seven bits are 0x62, which become E2 with the continuation bit, and the rest
    // is 06. Then come length 2 and the inner field 1 with the value 5.
    EXPECT_EQ(e.SerializeAsString(), Bytes({0x0A, 0x01, 'p', 0xE2, 0x06, 0x02, 0x08, 0x05}));
}

TEST(GameEventSchema, UnknownFieldsAreKeptAndWrittenBack) {
    // score_update { score: 5 } followed by field 50 (varint 7), which this schema does not know.
    const std::string wire = Bytes({0xE2, 0x06, 0x02, 0x08, 0x05, 0x90, 0x03, 0x07});
    events::GameEvent e;
    ASSERT_TRUE(e.ParseFromString(wire));
    EXPECT_EQ(e.score_update().score(), 5);
    // Unknown fields are written after the known ones. Field 50 also comes last in the input, so
    // the result can be compared byte for byte; its tag is 50 * 8 + 0 = 400, which is encoded as
    // 90 03.
    EXPECT_EQ(e.SerializeAsString(), wire);
    events::GameEvent copy(e);
    EXPECT_EQ(copy.SerializeAsString(), wire) << "a copy keeps them too";
}

TEST(GameEventSchema, TheDiagnosticJsonNamesThePayload) {
    events::GameEvent e;
    e.set_package_id("p");
    e.mutable_user()->mutable_idfv()->set_value("v");
    e.mutable_level_fail()->mutable_score()->set_value(0);
    std::string json;
    ASSERT_TRUE(google::protobuf::util::MessageToJsonString(e, &json).ok());
    // Field names turn into lower camel case and wrappers into bare values. The score of 0 is
    // printed because its wrapper is set, while index, is_boss and difficulty are at their
    // defaults and left out.
    EXPECT_EQ(json, R"({"packageId":"p","user":{"idfv":"v"},"levelFail":{"score":0}})");
    events::GameEvent back;
    // Reading the text back has to restore the wrapper around 0 as well, or the comparison with
    // the first event would fail.
    ASSERT_TRUE(google::protobuf::util::JsonStringToMessage(json, &back).ok());
    EXPECT_TRUE(MessageDifferencer::Equals(back, e));
}

}  // namespace
