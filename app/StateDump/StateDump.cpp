/*
 * Builds the dump by running each listed section in turn, then saves it as indented text.
 * WriteFile finishes the text before it opens the file, so a section that throws leaves an
 * existing file untouched.
 */
#include "StateDump/StateDump.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json Dump(const Context& context) {
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    for (const Section& section : Sections()) dump[section.name] = section.write(context);
    return dump;
}

bool WriteFile(const std::filesystem::path& file, const Context& context, std::string& error) {
    // With replace, invalid UTF-8 becomes U+FFFD; the default handler would throw.
    const std::string text =
        Dump(context).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out << text << '\n';
    // Closing flushes the buffer, so a late write failure is caught by the test below.
    out.close();
    if (!out) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace Gaolkeeper::StateDump
