#pragma once

#include <memory>
#include <utility>
#include <vector>

// Routines stepped by hand rather than by the frame loop: each tick advances every listed routine by one step.
// Nothing is taken off the list, so one that has ended is stepped again on every tick.
class manual_routines {
public:
    // Anything that advances a step at a time; a step answers false once there is nothing more to do.
    class steppable {
    public:
        virtual ~steppable() = default;
        bool move_next() { return step(); }

    private:
        virtual bool step() = 0;
    };

    // A routine that only reports itself: each step writes a line to the log and goes on. `current` is the routine
    // that it stands for.
    class routine : public steppable {
    public:
        routine* current_value() const { return current.get(); }

        std::shared_ptr<routine> current;

    private:
        bool step() final;
    };

    // A routine whose own step and reset report that it has ended. Listed and ticked, it steps as a plain routine.
    class wait : public routine {
    public:
        bool move_next();
        void reset();
    };

    void execute(std::shared_ptr<steppable> work) { m_routines.push_back(std::move(work)); }
    void tick();

private:
    std::vector<std::shared_ptr<steppable>> m_routines;
};
