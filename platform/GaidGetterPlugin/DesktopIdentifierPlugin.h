#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/GaidGetterPlugin/IIdentifierPlugin.h"

namespace Platform::GaidGetterPlugin {

// The identifier plug-in of a desktop run: the answers a phone would give, from the JSON object in
// the file IdentifierPlugin.json of the data folder, read at every call:
//   "rewardsAppUserId": what the rewards app shares under "key.userId"; absent, the rewards app
//                       is not installed and the answer is an error.
//   "advertisingId":    absent, one is made and written back, so it stays for the install; all
//                       zeros ("00000000-0000-0000-0000-000000000000") acts as limited ad tracking.
//   "appSetId":         absent, one is made and written back.
// Without a data folder, made ids are kept in memory for the process. A file that does not parse is
// left untouched (logged): ids are then made for this process only. Every call is answered once,
// by engine message, on the next frame. Log lines never carry a value.
class DesktopIdentifierPlugin final : public IIdentifierPlugin {
public:
    static constexpr const char* FileName = "IdentifierPlugin.json";

    void GetGaid(const AndroidActivity& activity, const std::string& objectName) override;
    void GetAppSetId(const AndroidActivity& activity, const std::string& objectName) override;
    void GetValue(const AndroidActivity& activity, const std::string& objectName, const std::string& key) override;

private:
    // The configured value of member, else the one made for this data folder (made now when none).
    std::string ValueOrMade(const char* member);

    // Made ids by data folder, then member.
    std::map<std::filesystem::path, std::map<std::string, std::string>> made_;
};

}  // namespace Platform::GaidGetterPlugin
