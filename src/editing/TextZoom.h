#pragma once

#include <QVariant>

// How much bigger or smaller the text window shows the page, in percent. It changes the
// look only: the page keeps its own font sizes, and a page saved while zoomed is the same
// file as one saved without.
namespace TextZoom {

constexpr int minPercent = 10;
constexpr int maxPercent = 400;
constexpr int normalPercent = 100;

// The plumka.conf key that keeps the zoom between runs.
inline const char *settingsKey() { return "Text/Zoom"; }

int clamp(int percent);
// The next step up or down (Ctrl+plus, Ctrl+minus, a notch of Ctrl+wheel). Steps are
// finer near 100 % and coarser further out; a value between steps goes to the nearest
// step in that direction.
int stepIn(int percent);
int stepOut(int percent);
// A wheel turn of `angleDelta` eighths of a degree (120 a notch): one step a notch.
// Touchpads send small pieces; `pending` gathers them until they make a notch.
int wheel(int percent, int angleDelta, int *pending);
// The stored value, or 100 % when it is missing or no number.
int fromStored(const QVariant &value);

} // namespace TextZoom
