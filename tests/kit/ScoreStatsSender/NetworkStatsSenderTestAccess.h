#pragma once

#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/ScoreStatsSender/NetworkStatsSender.h"

namespace OvKit {

struct NetworkStatsSenderTestAccess {
    // The identifier getters' answer, through the dependencies the sender reads.
    static void SetIdentifiersDone(NetworkStatsSender&, bool done) {
        KindralApi::KindralApiDependencies deps = KindralApi::KindralApiDependencies::Current();
        deps.isGettersDone = [done] { return done; };
        KindralApi::KindralApiDependencies::Set(deps);
    }
    // Ends the sender of one test (and its signer, whose worker is joined): the process keeps no
    // service between tests.
    static void Destroy() {
        NetworkStatsSender* sender = NetworkStatsSender::instance();
        if (!sender) return;
        sender->Dispose();
        delete sender;
    }
};

}  // namespace OvKit
