#pragma once

// Whether the window system tells a program where its windows are and lets it place them.
// Wayland does neither: a window's position reads as the origin and a move is ignored.
bool windowPositionsKnown();
