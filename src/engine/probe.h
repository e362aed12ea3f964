#pragma once

#include "engine/object.h"

#include <string>
#include <vector>

// The eyes and fingers of the test driver, for an off-screen runtime.
namespace engine::probe {

// Object names joined by "/", each a descendant of the one before; "[n]" picks the n-th visible match. Gives an absent
// handle when nothing visible matches.
object find(std::string_view path);

// The text of the object, or else of the texts inside it, without tags.
std::string text_of(object const&);

// The visible named objects with their texts, one a line, indented.
std::string tree();

// Every visible item that takes taps, covered or not.
std::vector<object> controls();

void scroll_into_view(object const&);

// The visible texts that do not fit their box even at their smallest size, each as the names above it and the text.
std::vector<std::string> overflowing_texts();

// Things that lie on one another where the player sees one hide the other, each as "upper over lower" by their names:
// texts and controls on texts and controls, and items that float over the rest (`floating`: badges, the guide's
// hand, a window's picture) on texts, small icons and one another. A control that holds the other whole is its
// background, and whatever lies wholly under a later control is out of play, unless that one lets it show
// (`seeThrough`). An `ornament`, such as a spark, counts for nothing. A list is judged where it is scrolled: whatever
// floats over it covers some row.
std::vector<std::string> covered_parts();
// Only what lies on the parts of that object, which count as in play even under a later control, such as the
// target that a guide's filter lets the player tap.
std::vector<std::string> covered_parts(object const& within);

// The visible texts that break a word inside it, having a word wider than their line at the size they are drawn, each
// as its names and text. Words part at spaces and after hyphens.
std::vector<std::string> broken_words();

// The visible texts whose lines reach out of the surface they are read on, the nearest control or painted rectangle
// above them, each as its names and text and those of that surface.
std::vector<std::string> cut_lines();

// The visible texts that can be drawn smaller than that many pixels of the window, each as its names and text.
std::vector<std::string> texts_smaller_than(double pixels);

// Real pointer events at a point of the stage: whatever is on top there gets them.
void press(point);
void move(point);
void release(point);

// Gives the field the keyboard and types; false when there is no text input in it.
bool type(object const& field, std::string_view text);

// Draws what has changed, as a frame on screen does.
void draw();
bool screenshot(std::string const& png_file);

} // namespace engine::probe
