/*
 * Holds a fixed table of screen profiles, built on first use and unchanged afterwards, and looks
 * them up by name. Pointers and references handed out therefore stay valid while the program runs.
 */
#include "engine/device/DeviceProfile.h"

namespace Engine {

const std::vector<DeviceProfile>& DeviceProfiles::All() {
    static const std::vector<DeviceProfile> profiles = [] {
        std::vector<DeviceProfile> list;
        auto add = [&](const char* name, int w, int h, float dpi, int top, int bottom, const char* model) {
            DeviceProfile p;
            p.name = name;
            p.width = w;
            p.height = h;
            p.dpi = dpi;
            p.insetTop = top;
            p.insetBottom = bottom;
            p.deviceModel = model;
            list.push_back(p);
            // Valid only until the next add, which may move the list's elements; use it at once,
            // as the first entry does.
            return &list.back();
        };
        add("desktop", 540, 960, 96.0f, 0, 0, "Desktop")->followsWindow = true;
        add("phone", 1080, 1920, 420.0f, 0, 0, "Generic Phone");
        add("notch", 1080, 2340, 420.0f, 90, 60, "Generic Notch Phone");
        add("tall", 1080, 2400, 400.0f, 100, 0, "Generic Tall Phone");
        add("small", 720, 1280, 320.0f, 0, 0, "Generic Small Phone");
        add("tablet", 1536, 2048, 264.0f, 0, 0, "Generic Tablet");
        return list;
    }();
    return profiles;
}

// An empty name gives the default and an unknown one null. The match is exact, including case.
const DeviceProfile* DeviceProfiles::Find(std::string_view name) {
    if (name.empty()) return &Default();
    for (const auto& p : All())
        if (p.name == name) return &p;
    return nullptr;
}

// The default is whichever profile is added first, so the order of the table matters.
const DeviceProfile& DeviceProfiles::Default() { return All().front(); }

std::string DeviceProfiles::Names() {
    std::string names;
    for (const auto& p : All()) {
        if (!names.empty()) names += ", ";
        names += p.name;
    }
    return names;
}

}  // namespace Engine
