#pragma once

#include <map>
#include <string>

// Logs one analytics event with text parameters once the app-services SDK is ready.
class FirebaseLogger {
public:
    // The event pname with one text parameter per entry (the key as its name), in the map's order.
    static void SubmitCustomStats(std::map<std::string, std::string> stats, std::string pname);
};
