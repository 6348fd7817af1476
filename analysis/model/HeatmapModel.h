#pragma once

#include "core/cards/RangeEncoding.h"

struct HeatmapPlayability;

#include <array>
#include <atomic>
#include <vector>

// The results of the heat map, per combination of the 13 x 13 hand classes: equity, win, tie and
// playability equity (percent 0-100, -1 = no value) and a mark (1 = in the selection, 0 = left it, -1 =
// a class mean written over the class). Class (r1, r2) and combinations (r1, s1, r2, s2) follow
// RangeEncoding.h; an invalid combination holds no value.
//
// Worker threads of a calculation write values while the user-interface thread reads them: every value
// is an atomic, and each write marks its class as changed, so the window repaints only what changed.
// Different combinations may be written by different threads at once.
class CHeatmapModel
{
  public:
    CHeatmapModel();
    CHeatmapModel(const CHeatmapModel&) = delete;
    CHeatmapModel& operator=(const CHeatmapModel&) = delete;

    // Every value -1, every mark 1, every class changed.
    void ResetValues();

    // Stores the values of combination (r1, s1, r2, s2), or of every valid combination of class (r1, r2)
    // when s1 or s2 is -1; a value of exactly -1 keeps the stored one, the mark is always written. An
    // invalid combination or a class outside 0..12 changes nothing.
    void SetComboValues(int r1, int r2, double dEquity, double dWin, double dTie, double dPlayEquity,
                        int nMark, int s1, int s2);

    // The stored value of a valid combination; otherwise (s1 or s2 -1 included) the mean of the class's
    // values that are 0 or more, -1 when there is none.
    double GetEquity(int r1, int r2, int s1, int s2) const;
    double GetWin(int r1, int r2, int s1, int s2) const;
    double GetTie(int r1, int r2, int s1, int s2) const;
    double GetPlayabilityEquity(int r1, int r2, int s1, int s2) const;
    // The mark of a valid combination; 0 otherwise.
    int GetMark(int r1, int r2, int s1, int s2) const;
    // True when a valid combination of the class has a positive playability equity that differs from the
    // first positive one in suit order.
    bool HasVaryingPlayabilityEquity(int r1, int r2) const;
    // Number of combinations with an equity of 0 or more.
    int CountValues() const;

    // Makes this model a copy of source, which a calculation may be writing meanwhile: every value and mark,
    // each read once, so that whatever reads this model afterwards sees one moment of the run. The classes
    // whose values or marks differ from before count as changed.
    void CopyFrom(const CHeatmapModel& source);
    // Writes the playability equity of every combination with an equity (0 or more) again, from its equity
    // through the profile; other values and the marks stay.
    void ApplyPlayability(const HeatmapPlayability& playability);

    // The classes (class index r1 x 13 + r2) written since the last call, each once; clears the marks.
    std::vector<int> TakeChangedClasses();

  private:
    enum Field
    {
        kEquity,
        kWin,
        kTie,
        kPlayEquity,
        kFields
    };
    struct Combo
    {
        std::array<std::atomic<double>, kFields> adValue;
        std::atomic<int> nMark{1};
    };
    double GetValue(Field field, int r1, int r2, int s1, int s2) const;
    void Store(int nSlot, const double* pValues, int nMark);

    std::array<Combo, kSlotCount> m_aCombos;
    std::array<std::atomic<bool>, kClassCount> m_abChanged;
};
