#pragma once

#include <QQuickItem>
#include <string>

// What the probe's queries share about the items that they look at.
namespace engine::detail {

// The item's own text without tags, on one line.
std::string own_text(QQuickItem const&);
bool draws_text(QQuickItem const*);
// The names of the item and of those above it, joined by "/".
std::string names_of(QQuickItem const*);
// Where a text item's content of that size lies within its box, by the item's alignment, in its own coordinates.
QRectF aligned_content(QQuickItem const*, double width, double height);

} // namespace engine::detail
