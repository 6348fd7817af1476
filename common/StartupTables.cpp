/*
 * Defines the constant lookup tables declared in the header, whose extern declarations give these
 * const arrays external linkage so that other source files can link to them.
 */
#include "common/StartupTables.h"

const std::string_view g_aSeatNames10Max[10] = {"BB",  "SB",  "BU",    "CO",    "MP3",
                                                "MP2", "MP1", "UTG+2", "UTG+1", "UTG"};

const std::string_view g_aSeatNames6Max[10] = {"BB", "SB", "BU", "CO", "MP", "EP", "", "", "", ""};

// The row is the player count minus 2, so six players use row 4. With ten players seat 6 is "MP"
// here but "MP1" in g_aSeatNames10Max.
const std::string_view g_aSeatNamesBySize[kSeatTableMaxSize - kSeatTableMinSize + 1][10] = {
    {"BB", "SB", "-", "-", "-", "-", "-", "-", "-", "-"},
    {"BB", "SB", "BU", "-", "-", "-", "-", "-", "-", "-"},
    {"BB", "SB", "BU", "CO", "-", "-", "-", "-", "-", "-"},
    {"BB", "SB", "BU", "CO", "MP", "-", "-", "-", "-", "-"},
    {"BB", "SB", "BU", "CO", "MP", "EP", "-", "-", "-", "-"},
    {"BB", "SB", "BU", "CO", "MP2", "MP", "UTG", "-", "-", "-"},
    {"BB", "SB", "BU", "CO", "MP3", "MP2", "MP", "UTG", "-", "-"},
    {"BB", "SB", "BU", "CO", "MP3", "MP2", "MP", "UTG2", "UTG", "-"},
    {"BB", "SB", "BU", "CO", "MP3", "MP2", "MP", "UTG3", "UTG2", "UTG"},
};

// The index is four times the rank's distance from 2 plus the suit's place: "Th" is 4 * 8 + 2 =
// 34.
const std::string_view g_aCardNames[52] = {
    "2c", "2d", "2h", "2s", "3c", "3d", "3h", "3s", "4c", "4d", "4h", "4s", "5c",
    "5d", "5h", "5s", "6c", "6d", "6h", "6s", "7c", "7d", "7h", "7s", "8c", "8d",
    "8h", "8s", "9c", "9d", "9h", "9s", "Tc", "Td", "Th", "Ts", "Jc", "Jd", "Jh",
    "Js", "Qc", "Qd", "Qh", "Qs", "Kc", "Kd", "Kh", "Ks", "Ac", "Ad", "Ah", "As",
};
