// Number texts of the catalogues and save files, through the game's one number reader. The
// catalogue conversions never fail (they read as the C library's atoi and atof do in the C
// locale, without undefined behaviour, and without hexadecimal forms); the save readers say
// when a text holds no usable number.
#pragma once
#include <string>

// Leading whitespace, an optional sign, the digits up to the first other character; 0 when there
// is no digit; clamped to the int range.
int CatalogueInt(const std::string& text);
// As atof: the longest number prefix (0.0 when there is none).
double CatalogueDouble(const std::string& text);

// Leading whitespace, optional sign, at least one digit; the rest is ignored. False when there is
// no digit or the number does not fit an int.
bool ReadSaveInt(const std::string& text, int* value);
// Leading whitespace, optional sign, digits with an optional point, fraction and exponent; the
// longest such prefix is read and the rest ignored. False when there is no number or it
// does not fit a double.
bool ReadSaveDouble(const std::string& text, double* value);
