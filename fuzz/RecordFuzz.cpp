// Fuzzes the record parser through the money record: any stored text either loads as an int balance
// or is kept aside whole under "<key>.unreadable"; either way the record saves a document that loads
// back as the same balance. (A stored negative balance loads as it is, as the money model has it.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "Engine/Storage/JsonRecord.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "IdleGame/Model/Currency.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.setstate(std::ios::failbit);  // one warning per damaged input would drown the fuzzer's output
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Brenvik::IdleGame::Model::Currency;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Engine::MemoryPreferenceStore store;
    store.SetString("money", text);
    Currency money(store, "money");
    money.Load();
    const bool keptAside = store.HasKey("money.unreadable");
    if (keptAside == store.HasKey("money")) std::abort();  // moved, or left as it was: never both
    if (keptAside && store.GetString("money.unreadable") != text) std::abort();
    money.Save();
    Currency reread(store, "money");
    reread.Load();
    if (reread.Value() != money.Value() || !Engine::JsonRecord::ParseRecord(store.GetString("money"))) std::abort();
    return 0;
}
