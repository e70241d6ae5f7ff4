#pragma once

// The user's language for the program's texts and the toolkit's own dialogs, chosen from the
// locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). English, the source of every text, is the
// fallback for a language or a text without a translation.

// Loads the translations of the user's language and hands the program's to the logic's texts.
// Needs no application object, so the terminal commands speak the language too.
void loadTranslations();

// Installs the loaded translations into the running application, for the windows' texts and the
// toolkit's dialogs and buttons.
void installTranslations();
