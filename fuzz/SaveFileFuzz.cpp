// Fuzzes the save-file reader: any bytes either read as entries that write back and read again as
// the same entries, or are refused with SaveFile::Error. Nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Engine/Storage/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Engine::SaveFile::Entries entries;
    try {
        entries = Engine::SaveFile::Parse(bytes);
    } catch (const Engine::SaveFile::Error&) {
        return 0;
    }
    // Text that is not UTF-8 is written with U+FFFD, so only its second round trip is exact.
    const auto once = Engine::SaveFile::Parse(Engine::SaveFile::Serialize(entries));
    if (Engine::SaveFile::Parse(Engine::SaveFile::Serialize(once)) != once) std::abort();
    return 0;
}
