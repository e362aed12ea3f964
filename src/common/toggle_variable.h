#pragma once

#include "common/variable.h"

// An observable on/off switch.
class toggle_variable : public variable<bool> {
public:
    using variable::variable;

    void toggle() { set(!data()); }
};
