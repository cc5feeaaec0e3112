/*
 * Moves saved progress between the preference store and a file, and answers with an exit code and
 * a line of text. Export goes straight from the store to the target file. Import puts the entries
 * through tests of growing depth, first the file format, then each record as JSON, then a trial
 * session of the game, and opens the real store only when all have passed.
 */
#include "SaveTransfer.h"

#include <ostream>
#include <system_error>

#include "Engine/Storage/FilePreferenceStore.h"
#include "Engine/Storage/JsonRecord.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Storage/SaveFile.h"
#include "GameSession.h"
#include "IdleGame/Model/SavedObject.h"

namespace Gaolkeeper::SaveTransfer {
namespace {

namespace fs = std::filesystem;
using Brenvik::IdleGame::Model::IsUnreadableKey;
using Engine::SaveFile::Entries;

/// The first record of `entries` that is no JSON object, or "".
std::string FirstMalformedRecord(const Entries& entries) {
    // Records already set aside as unreadable are passed over, since they need not parse.
    for (const auto& [key, value] : entries)
        if (!IsUnreadableKey(key) && !Engine::JsonRecord::ParseRecord(value)) return key;
    return {};
}

/// The first record the game keeps aside when it loads the scene on `entries`, or "": a member
/// that does not fit its field shows only to the record that reads it.
std::string FirstRecordTheGameRefuses(const Options& options, const Entries& entries, std::string& error) {
    // The trial runs on a copy in memory, so whatever the session writes stays out of the real
    // save.
    auto store = std::make_shared<Engine::MemoryPreferenceStore>();
    for (const auto& [key, value] : entries) store->SetString(key, value);
    auto session = GameSession::Open(options, store, error);
    // An empty result is not a pass here: the caller must look at `error` too.
    if (!session) return {};
    session->Runner().StepFrames(1);  // every record loads by the end of the first frame's starts
    // Only a key that the session added counts; one that came with the file is no new refusal. The
    // suffix is cut off to name the record: "Money.unreadable" gives "Money".
    for (const auto& [key, value] : store->Entries())
        if (IsUnreadableKey(key) && !entries.contains(key)) return key.substr(0, key.rfind(".unreadable"));
    return {};
}

}  // namespace

int Export(const Options& options, std::ostream& out, std::ostream& err) {
    try {
        const fs::path target = Engine::SaveFile::FollowLinks(options.transferFile);
        if (Engine::SaveFile::KindOf(target) == Engine::SaveFile::Kind::Other)
            throw Engine::SaveFile::Error(target.string() + " is not a regular file");
        Engine::FilePreferenceStore store(options.prefsPath);
        // Refused before the target is touched, so an empty store cannot replace an earlier
        // export.
        if (store.Entries().empty()) {
            err << "gaolkeeper: there is no saved progress in " << store.File().string() << " to export\n";
            return 1;
        }
        Engine::SaveFile::Replace(target, Engine::SaveFile::Serialize(store.Entries()), false);
        out << "exported " << store.Entries().size() << " records from " << store.File().string() << " to "
            << target.string() << "\n";
        return 0;
    } catch (const Engine::SaveFile::Error& e) {
        err << "gaolkeeper: cannot export: " << e.what() << "\n";
    } catch (const std::system_error& e) {
        err << "gaolkeeper: cannot write " << options.transferFile.string() << " (" << e.code().message()
            << ")\n";
    }
    return 1;
}

int Import(const Options& options, std::ostream& out, std::ostream& err) {
    const std::string file = options.transferFile.string();
    const std::string unchanged = "; nothing was changed";
    try {
        const Entries entries = Engine::SaveFile::Read(Engine::SaveFile::FollowLinks(options.transferFile));
        if (const auto bad = FirstMalformedRecord(entries); !bad.empty()) {
            err << "gaolkeeper: cannot import " << file << ": record \"" << bad << "\" is not a JSON object"
                << unchanged << "\n";
            return 1;
        }
        std::string error;
        // Either result stops the import: `bad` names a refused record, `error` tells why no
        // session opened, and `error` is the one printed when set.
        if (const auto bad = FirstRecordTheGameRefuses(options, entries, error);
            !bad.empty() || !error.empty()) {
            err << "gaolkeeper: cannot import " << file << ": "
                << (error.empty() ? "record \"" + bad + "\" does not fit the game (said above)" : error)
                << unchanged << "\n";
            return 1;
        }
        Engine::FilePreferenceStore store(options.prefsPath);
        // Asked before DeleteAll, after which the store would look as if there had been no save.
        const bool hadSave = !store.Entries().empty() && store.KeepsBackup();
        // Cleared first, so that old keys absent from the file do not survive among the imported
        // ones.
        store.DeleteAll();
        for (const auto& [key, value] : entries) store.SetString(key, value);
        store.Flush();
        // Changes still pending after the flush mean that the save was not written.
        if (store.HasPendingChanges()) {
            err << "gaolkeeper: cannot write " << store.File().string() << " (said above)\n";
            return 1;
        }
        out << "imported " << entries.size() << " records from " << file << " into " << store.File().string();
        if (hadSave) out << "; the previous save is " << store.File().string() << ".bak";
        out << "\n";
        return 0;
    } catch (const Engine::SaveFile::Error& e) {
        err << "gaolkeeper: cannot import " << file << ": " << e.what() << unchanged << "\n";
    }
    return 1;
}

}  // namespace Gaolkeeper::SaveTransfer
