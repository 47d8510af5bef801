#pragma once

#include <string>

namespace Morvane {

// major.minor.patch.build with a beta flag.
class Version {
public:
    // "1.2.3.4-beta": pieces that do not parse read as 0; pieces past the fourth are logged.
    explicit Version(const std::string& ver);
    Version(int major, int minor, int patch, int build, bool isBeta)
        : major(major), minor(minor), patch(patch), build(build), isBeta(isBeta) {}

    // "1.2.3.4" or "1.2.3.4-beta".
    std::string ToString() const;
    // The four numbers without leading zeros (0 as nothing), then "00b" for a beta, else "000".
    std::string ToStringComparable() const;

    // 1 when v1 is the lower version, -1 when the higher, 0 when equal; at equal numbers a beta
    // is the lower one.
    static int Compare(const Version& v1, const Version& v2);
    static int Compare(const std::string& v1, const std::string& v2);
    // Empty: 0.0.1.0 (logged); without a ".": 1.0.n.0 (logged); else the text constructor.
    static Version FromString(const std::string& v);

    int major = 1;
    int minor = 0;
    int patch = 0;
    int build = 0;
    bool isBeta = false;
};

class VersionsExt {
public:
    // Compare(v1, v2): v1 against the extended version v2.
    static int CompareTo(const Version& v2, const Version& v1) { return Version::Compare(v1, v2); }
    static int CompareTo(const Version& v2, const std::string& v1) { return Version::Compare(Version(v1), v2); }
};

}  // namespace Morvane
