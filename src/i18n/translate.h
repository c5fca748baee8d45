// The game's fixed texts and the display names of goods and buildings, through GNU gettext.
// The Japanese text is the message id, so the game speaks Japanese wherever no catalogue
// translates it. Mark a text with _("…"), or with N_("…") in a static table and _() where used.
#pragma once
#include <string>

const char* Translate(const char* msgid) __attribute__((format_arg(1)));

#define _(msgid) Translate(msgid)

// A text with a count in it, in the form the language uses for `count` (English: one house,
// two houses). Japanese has one form: both ids are the same text.
const char* TranslatePlural(const char* singular, const char* plural, unsigned long count)
    __attribute__((format_arg(1))) __attribute__((format_arg(2)));
#define P_(singular, plural, count) TranslatePlural(singular, plural, count)

// The text in `language` ("en"), whatever language the game speaks; the msgid when that
// catalogue does not translate it. For a message that must be readable where the player's
// language cannot be shown (no font has its characters). Needs SetUpLanguage first.
const char* TranslateInto(const char* language, const char* msgid) __attribute__((format_arg(2)));
#define N_(msgid) msgid

// The display name of a catalogue name; the name itself when untranslated. The result lives as
// long as `name` does, and nothing is allocated: it is called for every name drawn in a frame.
const char* ContentName(const std::string& name);

// The LANGUAGE list gettext should search, from the values of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG (each may be null). "" leaves the texts untranslated.
std::string ChosenLanguages(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang);

// Points gettext at `localeDir` and at the language the environment asks for. Calling it again
// switches the language for every later lookup.
void SetUpLanguage(const std::string& localeDir);

// The folder holding <language>/LC_MESSAGES/mirutana.mo: a "locale" folder beside the executable
// or up to three folders above it (the build tree), under ../share (an install), else the
// install prefix's locale folder.
std::string FindLocaleDir();
