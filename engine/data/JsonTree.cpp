/*
 * Prints a JSON tree on one line; indent -1 disables pretty-printing.
 */
#include "engine/data/JsonTree.h"

namespace engine {

std::string DumpJson(const JsonTree& tree) {
    return tree.dump(-1, ' ', false, JsonTree::error_handler_t::replace);
}

}  // namespace engine
