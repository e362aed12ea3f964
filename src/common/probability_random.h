#pragma once

#include "common/helpers.h"

#include <iterator>
#include <utility>
#include <vector>

// Draws one of several values by weight. Whatever probability the weights leave over goes to the default value.
template <typename T>
class probability_random {
public:
    // A value and its weight as a fraction.
    struct key_value {
        T k;
        float v;
    };

    explicit probability_random(T default_value)
        : m_default_value(std::move(default_value))
    {
    }

    void add_value_probability(T value, float probability_percentage)
    {
        m_probabilities.push_back({std::move(value), probability_percentage / 100});
    }

    void set_value_probability(int index, float probability_percentage)
    {
        if (index >= 0 && index < std::ssize(m_probabilities))
            m_probabilities[static_cast<std::size_t>(index)].v = probability_percentage / 100;
    }

    std::vector<key_value>& get_probabilities() { return m_probabilities; }

    // Drops negligible weights and scales the others to a sum of 1.
    void normalize()
    {
        std::erase_if(m_probabilities, [](const key_value& entry) { return entry.v < smallest_weight; });
        float sum = 0;
        for (const key_value& entry : m_probabilities)
            sum += entry.v;
        for (key_value& entry : m_probabilities)
            entry.v /= sum;
    }

    T get_random_value() const { return value_at(helpers::random(0.0f, 1.0f)); }

    // The value that a draw between 0 and 1 stands for.
    T value_at(float draw) const
    {
        float start = 0;
        for (const key_value& entry : m_probabilities) {
            const float end = start + entry.v;
            if (start <= draw && draw < end)
                return entry.k;
            start = end;
        }
        return m_default_value;
    }

private:
    static constexpr float smallest_weight = 0.0001f;

    std::vector<key_value> m_probabilities;
    T m_default_value;
};
