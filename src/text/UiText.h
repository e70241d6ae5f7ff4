#pragma once

#include <initializer_list>
#include <string>

// The texts the user reads, in the user's language. The logic has no toolkit: it names each text
// by a context and its English source, and the window side installs the translator that looks
// them up. Without one, or without a translation, the English source is the text.

// Marks a text for the translation tools where it is defined; uiText() translates it where it is
// used.
#define UI_TEXT_NOOP(context, source) source

// Looks up the translation of a source text; returns an empty text when there is none.
using TextTranslator = std::string (*)(const char* context, const char* source);

// Makes every later uiText() call look its texts up with this translator (nullptr: English).
void installTextTranslator(TextTranslator translator);

// The source text in the user's language.
std::string uiText(const char* context, const char* source);

// The text with "%1", "%2"... replaced by the arguments in order, in one pass, so an argument
// that itself holds "%1" stays as it is.
std::string withArguments(const std::string& text, std::initializer_list<std::string> arguments);
