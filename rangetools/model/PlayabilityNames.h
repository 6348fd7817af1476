#pragma once

#include <cstddef>
#include <string>

// What the playability profile files can hold, so that every profile the store keeps is written and read
// back unchanged: names of at most kMaxPlayabilityNameBytes (no written line is then longer than the
// 1,999 bytes older readers take), factors rounded to one decimal (what "%0.1lf" writes) within
// +-kMaxPlayabilityFactor, never a negative zero.

// Longest name in bytes (UTF-8): "[~" + name + "]" and CR LF fill at most 1,999 bytes.
constexpr size_t kMaxPlayabilityNameBytes = 1994;
// Largest factor magnitude: 169 values of at most 10 characters fit on a 1,999-byte line.
constexpr double kMaxPlayabilityFactor = 9999999.9;

// Why a typed name cannot be stored; NameOk when it can.
enum class PlayabilityNameCheck
{
    NameOk,
    Empty,         // nothing but blanks
    TooLong,       // more than kMaxPlayabilityNameBytes
    LineBreak,     // CR, LF or NUL
    PercentMarker, // an offset profile's name beginning with "~" would read back as a percentage one
};
PlayabilityNameCheck CheckPlayabilityName(const std::string& strName, bool bIsPercentage);

// The name cut at a character boundary to at most nRoom bytes.
std::string FitPlayabilityName(std::string strName, size_t nRoom = kMaxPlayabilityNameBytes);

// A factor as the store keeps it: limited to +-kMaxPlayabilityFactor, rounded to one decimal, 0 for -0 and
// for what is not a number.
double StoredPlayabilityFactor(double dFactor);
