#pragma once

namespace Kindral::Utils {

// The add-on's log tags; they are passed to KRLog as plain texts.
struct KR_LogTags {
    static constexpr const char* ReportLog = "-Report-";
    static constexpr const char* Facebook = "-Facebook-";
    static constexpr const char* Resources = "-Resources-";
    // The same text as Resources.
    static constexpr const char* Addressables = "-Resources-";
    static constexpr const char* Scene = "-SceneManager-";
    static constexpr const char* Infrastructure = "-Infrastructure-";
    static constexpr const char* Backend = "-Network-";
    static constexpr const char* Advertising = "-Advertising-";
    static constexpr const char* Experiments = "-Experiments-";
};

}  // namespace Kindral::Utils
