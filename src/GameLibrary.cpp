// The game library's own translation unit: it carries the version string the executables print.
namespace Gaolkeeper {
const char* Version() { return "0.1.0"; }
}  // namespace Gaolkeeper
