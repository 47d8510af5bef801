#pragma once

#include <gtest/gtest.h>

#include "engine/net/PingResult.h"

namespace Testing {

// Whether ICMP echo sockets are allowed here or not, a result says one thing or the other.
inline void ExpectWellFormed(const Engine::PingResult& result) {
    if (result.success) {
        EXPECT_GT(result.roundTrip.count(), 0);
        EXPECT_TRUE(result.error.empty());
        EXPECT_FALSE(result.address.empty());
    } else {
        EXPECT_EQ(result.roundTrip.count(), 0);
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace Testing
