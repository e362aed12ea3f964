#pragma once

#include <string_view>

// A record names its persisted fields once, in order:
//
//     struct point {
//         int x = 0;
//         int y = 0;
//         RECORD_FIELDS(x, y)
//     };
//
// `record.fields(visit)` then calls `visit(name, field)` for each, so formats need to know no record.
#define RECORD_FIELDS(...)                                                                                             \
    template <typename Visitor>                                                                                        \
    void fields(Visitor&& visit)                                                                                       \
    {                                                                                                                  \
        ::record_fields::visit_each(visit, #__VA_ARGS__, __VA_ARGS__);                                                 \
    }                                                                                                                  \
    template <typename Visitor>                                                                                        \
    void fields(Visitor&& visit) const                                                                                 \
    {                                                                                                                  \
        ::record_fields::visit_each(visit, #__VA_ARGS__, __VA_ARGS__);                                                 \
    }

namespace record_fields {

// Takes the first name off a list such as "x, y".
constexpr std::string_view take_name(std::string_view& names)
{
    names.remove_prefix(names.find_first_not_of(", "));
    const auto name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
}

template <typename Visitor, typename... Fields>
void visit_each(Visitor& visit, std::string_view names, Fields&... fields)
{
    (visit(take_name(names), fields), ...);
}

struct ignore {
    void operator()(std::string_view, const auto&) const {}
};

} // namespace record_fields

template <typename T>
concept has_fields = requires(T& record) { record.fields(record_fields::ignore{}); };
