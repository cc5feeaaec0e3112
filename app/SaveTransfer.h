#pragma once
// --export-save and --import-save: the saved progress copied out to a file, or checked and copied in
// from one, so a player can take their progress to another machine.
#include <iosfwd>

#include "Options.h"

namespace Gaolkeeper::SaveTransfer {

/// Writes the save (--prefs) to `options.transferFile`, atomically. Exit code 0, or 1 with one line
/// on `err` (no save to export, the save in use by a running game, the file not writable).
int Export(const Options& options, std::ostream& out, std::ostream& err);

/// Checks `options.transferFile` whole before it replaces anything: it must read as a save file,
/// every record must be a JSON object, and the scene's records must load from it without one being
/// kept aside. Then it becomes the save; the old save becomes the backup. Exit code 0, or 1 with one
/// line on `err` saying what is wrong and that nothing was changed.
int Import(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace Gaolkeeper::SaveTransfer
