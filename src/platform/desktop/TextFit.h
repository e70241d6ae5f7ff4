#pragma once

class QWidget;

// Fits a window laid out at fixed places for a narrower font to the font in use. Every label,
// check box and list that adjusts to its contents widens to its size hint from its designed
// top-left corner; a control beside or below one that grew moves away from it, together with the
// controls that share its designed left (or top) edge, so that none overlap; and the window,
// of fixed size, grows by as much as its controls reach further right (or down). A line that
// reached the window's right edge still does. The designed places and sizes stay the minimum. Call
// it once, after the window set its designed size.
void fitControlsToText(QWidget& window);
