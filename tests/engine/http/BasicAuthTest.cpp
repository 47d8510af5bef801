#include "engine/http/BasicAuth.h"

#include <gtest/gtest.h>

namespace {

struct AuthCase {
    std::string user;
    std::string password;
    std::string header;
};

TEST(BasicAuth, HeaderValueIsBasicAndStandardBase64OfUserColonPassword) {
    const AuthCase cases[] = {
        {"Aladdin", "open sesame", "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},
        {"", "", "Basic Og=="},
        {"a", "", "Basic YTo="},
        {"ab", "c", "Basic YWI6Yw=="},
        {"u", "p:q", "Basic dTpwOnE="},
        {"\xC3\xA9", "x", "Basic w6k6eA=="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engine::BasicAuth::HeaderValue(c.user, c.password), c.header) << c.user << ":" << c.password;
    EXPECT_EQ(Engine::BasicAuth::HeaderName, "Authorization");
}

}  // namespace
