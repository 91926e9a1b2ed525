// Anchors the kits library so it links while its folders fill up.
namespace kits {
const char* Version() { return "0.1.0"; }
}  // namespace kits
