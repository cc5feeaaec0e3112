/*
 * Runs a table of addresses through the check that decides whether one may be opened. Accepted
 * addresses need an http or https scheme in either case, two slashes and a host; spaces, control
 * characters, non-ASCII letters and excessive length are refused.
 */
#include "Platform/UrlOpener.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlOpener, OnlyHttpAndHttpsWebAddressesMayBeOpened) {
    struct Case {
        std::string address;
        bool openable;
    };
    // The address holding a NUL is built with an explicit length of 21, its 20 visible characters
    // plus the NUL. Built from the bare literal, it would stop before the NUL and become an
    // address that may be opened.
    const std::vector<Case> cases = {
        {"https://play.google.com/store/apps/details?id=com.example.gaol", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Path", true},
        {"https://example.com:8443/#top", true},
        {"", false},
        {"example.com", false},
        {"https:", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:80", false},
        {"http:example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.example", false},
        {"ftp://example.com", false},
        {"--help", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {std::string("https://example.com/\0x", 21), false},
        {"https://example.com/\x7f", false},
        {"https://exämple.com", false},
        {"https://example.com/" + std::string(Platform::UrlOpener::MaxLength, 'a'), false},
    };
    for (const auto& c : cases) {
        // Cut to 60 characters, since the last address is longer than MaxLength.
        SCOPED_TRACE(c.address.substr(0, 60));
        EXPECT_EQ(Platform::IsOpenableWebAddress(c.address), c.openable);
    }
}

}  // namespace
