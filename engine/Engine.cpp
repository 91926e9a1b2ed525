// Anchors the engine library so it links while its folders fill up.
namespace engine {
const char* Version() { return "0.1.0"; }
}  // namespace engine
