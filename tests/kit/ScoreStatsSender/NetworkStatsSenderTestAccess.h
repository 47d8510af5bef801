#pragma once

#include "kit/ScoreStatsSender/NetworkStatsSender.h"

namespace OvKit {

struct NetworkStatsSenderTestAccess {
    static void SetIdentifiersDone(NetworkStatsSender& sender, bool done) { sender.identifiersDoneOverride_ = done; }
};

}  // namespace OvKit
