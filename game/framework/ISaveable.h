#pragma once

#include <string>

#include "engine/data/JsonTree.h"

namespace zentu {

/// A component whose state goes into the JSON save file under its own id.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    /// The component's key in the file; unique among registered components.
    virtual std::string SaveId() const = 0;
    /// The current state: an object of numbers, booleans, strings, lists and nested objects.
    virtual engine::JsonTree Save() = 0;
};

}  // namespace zentu
