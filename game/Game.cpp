// Anchors the game library so it links while its folders fill up.
namespace Glyphor {
const char* GameVersion() { return "0.1.0"; }
}  // namespace Glyphor
