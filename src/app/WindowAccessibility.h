#pragma once

// Names the controls of the windows that were created for assistive tools, in the user's
// language.
void nameWindowControls();
