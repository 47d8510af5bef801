/*
 * Answers identifier requests from a JSON settings file and makes the device ids that the file
 * lacks. GetGaid and GetAppSetId go through ValueOrMade, which prefers the file, then an id
 * already made in this run, then a new UUID, and writes the result back where it can. GetValue
 * only reads, so a missing user id becomes an error answer and is never made up. The results all
 * leave through PluginAnswers, not as return values.
 */
#include "platform/GaidGetterPlugin/DesktopIdentifierPlugin.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "platform/GaidGetterPlugin/PluginAnswers.h"

namespace Platform::GaidGetterPlugin {
namespace {

constexpr const char* RewardsUserIdMember = "rewardsAppUserId";
constexpr const char* AdvertisingIdMember = "advertisingId";
constexpr const char* AppSetIdMember = "appSetId";

std::filesystem::path DataFolder() {
    // The empty path stands for "no data folder": ReadSettings then yields an empty object and
    // ValueOrMade skips the write.
    return Engine::Runtime::TryCurrent() ? Engine::Application::PersistentDataPath() : std::filesystem::path{};
}

// The file's object: empty when there is no file; none when it cannot be read as an object.
std::optional<Engine::Json> ReadSettings(const std::filesystem::path& folder) {
    if (folder.empty()) return Engine::Json::object();
    const std::filesystem::path file = folder / DesktopIdentifierPlugin::FileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return Engine::Json::object();
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, parse returns a discarded value for bad text, an empty file
    // included. The check of the stream below catches a file that exists but could not be opened.
    Engine::Json json = Engine::Json::parse(text.str(), nullptr, false);
    if (!in || json.is_discarded() || !json.is_object()) {
        Engine::Log::Warning("Identifier plug-in: {} is not a JSON object; it is left as it is", file.string());
        return std::nullopt;
    }
    return json;
}

bool WriteSettings(const std::filesystem::path& folder, const Engine::Json& settings) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / DesktopIdentifierPlugin::FileName;
    // The text goes to a sibling file first and replaces the old one by rename, so a write that
    // fails the check below leaves the existing settings as they were. The inner block closes the
    // stream before the rename.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << settings.dump(2) << '\n';
        if (!out) return false;
    }
    std::filesystem::rename(temporary, file, ec);
    return !ec;
}

// Null and non-text members count as absent, so for the two device ids ValueOrMade replaces them
// in the file. An empty text is a value and is returned as it is.
std::optional<std::string> Member(const Engine::Json& settings, const char* member) {
    auto it = settings.find(member);
    if (it == settings.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) {
        Engine::Log::Warning("Identifier plug-in: \"{}\" is not a text; it counts as absent", member);
        return std::nullopt;
    }
    return it->get<std::string>();
}

// A random (version 4) UUID in lower-case hex.
std::string NewUuid() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (auto& b : bytes) b = static_cast<std::uint8_t>(device());
    // Sets the version in the high half of byte 6 and the variant in the top two bits of byte 8;
    // the other bits stay random. For example, 0xAB becomes 0x4B in byte 6, and 0xFF becomes 0xBF
    // in byte 8.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give the usual 8-4-4-4-12 grouping of hex digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

}  // namespace

std::string DesktopIdentifierPlugin::ValueOrMade(const char* member) {
    const std::filesystem::path folder = DataFolder();
    std::optional<Engine::Json> settings = ReadSettings(folder);
    if (settings)
        if (auto configured = Member(*settings, member)) return *configured;

    // The made id is remembered before any write, so repeated calls give the same id even when the
    // file is unreadable or the write fails. If the file is deleted during the run, the next call
    // writes this same id again.
    std::string& made = made_[folder][member];
    if (made.empty()) made = NewUuid();
    // Unreadable settings are not written back, because that would replace the user's file with an
    // object holding only the made id.
    if (settings && !folder.empty()) {
        (*settings)[member] = made;
        if (WriteSettings(folder, *settings))
            Engine::Log::Info("Identifier plug-in: made a new \"{}\" and kept it in {}", member, FileName);
        else
            Engine::Log::Warning("Identifier plug-in: could not write {}; the made \"{}\" lasts for this run only",
                                 FileName, member);
    }
    return made;
}

void DesktopIdentifierPlugin::GetGaid(const AndroidActivity&, const std::string& objectName) {
    PluginAnswers::SendLater(objectName, AnswerMethod::SubmitGaid, ValueOrMade(AdvertisingIdMember));
}

void DesktopIdentifierPlugin::GetAppSetId(const AndroidActivity&, const std::string& objectName) {
    PluginAnswers::SendLater(objectName, AnswerMethod::SubmitAppSetId, ValueOrMade(AppSetIdMember));
}

void DesktopIdentifierPlugin::GetValue(const AndroidActivity&, const std::string& objectName, const std::string& key) {
    if (key != RewardsUserIdKey) {
        PluginAnswers::SendLater(objectName, AnswerMethod::SubmitKindralError, "The rewards app shares no such value");
        return;
    }
    const std::optional<Engine::Json> settings = ReadSettings(DataFolder());
    // An unreadable file ends in the same "not installed" error as an absent member.
    const std::optional<std::string> userId = settings ? Member(*settings, RewardsUserIdMember) : std::nullopt;
    if (!userId) {
        PluginAnswers::SendLater(objectName, AnswerMethod::SubmitKindralError, "The rewards app is not installed");
        return;
    }
    PluginAnswers::SendLater(objectName, AnswerMethod::SubmitKindralData, *userId);
}

}  // namespace Platform::GaidGetterPlugin
