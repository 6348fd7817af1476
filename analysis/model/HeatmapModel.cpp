#include "analysis/model/HeatmapModel.h"

#include "analysis/model/HeatmapPlayability.h"

CHeatmapModel::CHeatmapModel()
{
    ResetValues();
}

void CHeatmapModel::ResetValues()
{
    for (Combo& combo : m_aCombos) {
        for (std::atomic<double>& value : combo.adValue)
            value.store(-1.0, std::memory_order_relaxed);
        combo.nMark.store(1, std::memory_order_relaxed);
    }
    for (std::atomic<bool>& bChanged : m_abChanged)
        bChanged.store(true, std::memory_order_release);
}

void CHeatmapModel::Store(int nSlot, const double* pValues, int nMark)
{
    Combo& combo = m_aCombos[static_cast<size_t>(nSlot)];
    for (int f = 0; f < kFields; ++f)
        if (pValues[f] != -1.0)
            combo.adValue[static_cast<size_t>(f)].store(pValues[f], std::memory_order_relaxed);
    combo.nMark.store(nMark, std::memory_order_relaxed);
}

void CHeatmapModel::SetComboValues(int r1, int r2, double dEquity, double dWin, double dTie,
                                   double dPlayEquity, int nMark, int s1, int s2)
{
    if (!IsRankIndex(r1) || !IsRankIndex(r2))
        return;
    const double adValues[kFields] = {dEquity, dWin, dTie, dPlayEquity};
    if (s1 == -1 || s2 == -1) {
        for (int a = 0; a < kSuitCount; ++a)
            for (int b = 0; b < kSuitCount; ++b)
                if (IsValidSlotCombo(r1, a, r2, b))
                    Store(ComboSlot(r1, a, r2, b), adValues, nMark);
    } else if (IsValidSlotCombo(r1, s1, r2, s2)) {
        Store(ComboSlot(r1, s1, r2, s2), adValues, nMark);
    } else {
        return;
    }
    m_abChanged[static_cast<size_t>(ClassIndex(r1, r2))].store(true, std::memory_order_release);
}

double CHeatmapModel::GetValue(Field field, int r1, int r2, int s1, int s2) const
{
    if (!IsRankIndex(r1) || !IsRankIndex(r2))
        return -1.0;
    if (IsValidSlotCombo(r1, s1, r2, s2))
        return m_aCombos[static_cast<size_t>(ComboSlot(r1, s1, r2, s2))].adValue[field].load(
            std::memory_order_relaxed);
    double dSum = 0.0;
    int nCount = 0;
    for (int a = 0; a < kSuitCount; ++a)
        for (int b = 0; b < kSuitCount; ++b) {
            if (!IsValidSlotCombo(r1, a, r2, b))
                continue;
            const double d = m_aCombos[static_cast<size_t>(ComboSlot(r1, a, r2, b))].adValue[field].load(
                std::memory_order_relaxed);
            if (d >= 0.0) {
                dSum += d;
                ++nCount;
            }
        }
    return nCount > 0 ? dSum / nCount : -1.0;
}

double CHeatmapModel::GetEquity(int r1, int r2, int s1, int s2) const
{
    return GetValue(kEquity, r1, r2, s1, s2);
}

double CHeatmapModel::GetWin(int r1, int r2, int s1, int s2) const
{
    return GetValue(kWin, r1, r2, s1, s2);
}

double CHeatmapModel::GetTie(int r1, int r2, int s1, int s2) const
{
    return GetValue(kTie, r1, r2, s1, s2);
}

double CHeatmapModel::GetPlayabilityEquity(int r1, int r2, int s1, int s2) const
{
    return GetValue(kPlayEquity, r1, r2, s1, s2);
}

int CHeatmapModel::GetMark(int r1, int r2, int s1, int s2) const
{
    if (!IsRankIndex(r1) || !IsRankIndex(r2) || !IsValidSlotCombo(r1, s1, r2, s2))
        return 0;
    return m_aCombos[static_cast<size_t>(ComboSlot(r1, s1, r2, s2))].nMark.load(std::memory_order_relaxed);
}

bool CHeatmapModel::HasVaryingPlayabilityEquity(int r1, int r2) const
{
    if (!IsRankIndex(r1) || !IsRankIndex(r2))
        return false;
    double dFirst = -1.0;
    for (int a = 0; a < kSuitCount; ++a)
        for (int b = 0; b < kSuitCount; ++b) {
            if (!IsValidSlotCombo(r1, a, r2, b))
                continue;
            const double d = GetPlayabilityEquity(r1, r2, a, b);
            if (d <= 0.0)
                continue;
            if (dFirst < 0.0)
                dFirst = d;
            else if (d != dFirst)
                return true;
        }
    return false;
}

int CHeatmapModel::CountValues() const
{
    int nCount = 0;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        if (IsValidSlot(nSlot) && m_aCombos[static_cast<size_t>(nSlot)].adValue[kEquity].load() >= 0.0)
            ++nCount;
    return nCount;
}

void CHeatmapModel::CopyFrom(const CHeatmapModel& source)
{
    for (int r1 = 0; r1 < kRankCount; ++r1)
        for (int r2 = 0; r2 < kRankCount; ++r2) {
            bool bChanged = false;
            for (int s1 = 0; s1 < kSuitCount; ++s1)
                for (int s2 = 0; s2 < kSuitCount; ++s2) {
                    if (!IsValidSlotCombo(r1, s1, r2, s2))
                        continue;
                    const auto nSlot = static_cast<size_t>(ComboSlot(r1, s1, r2, s2));
                    const Combo& from = source.m_aCombos[nSlot];
                    Combo& to = m_aCombos[nSlot];
                    for (size_t f = 0; f < kFields; ++f) {
                        const double d = from.adValue[f].load(std::memory_order_relaxed);
                        bChanged = bChanged || to.adValue[f].load(std::memory_order_relaxed) != d;
                        to.adValue[f].store(d, std::memory_order_relaxed);
                    }
                    const int nMark = from.nMark.load(std::memory_order_relaxed);
                    bChanged = bChanged || to.nMark.load(std::memory_order_relaxed) != nMark;
                    to.nMark.store(nMark, std::memory_order_relaxed);
                }
            if (bChanged)
                m_abChanged[static_cast<size_t>(ClassIndex(r1, r2))].store(true, std::memory_order_release);
        }
}

void CHeatmapModel::ApplyPlayability(const HeatmapPlayability& playability)
{
    for (int r1 = 0; r1 < kRankCount; ++r1)
        for (int r2 = 0; r2 < kRankCount; ++r2)
            for (int s1 = 0; s1 < kSuitCount; ++s1)
                for (int s2 = 0; s2 < kSuitCount; ++s2) {
                    if (!IsValidSlotCombo(r1, s1, r2, s2))
                        continue;
                    const double dEquity = GetEquity(r1, r2, s1, s2);
                    if (dEquity >= 0.0)
                        SetComboValues(r1, r2, -1.0, -1.0, -1.0, playability.Apply(r1, r2, dEquity),
                                       GetMark(r1, r2, s1, s2), s1, s2);
                }
}

std::vector<int> CHeatmapModel::TakeChangedClasses()
{
    std::vector<int> classes;
    for (int c = 0; c < kClassCount; ++c)
        if (m_abChanged[static_cast<size_t>(c)].exchange(false, std::memory_order_acq_rel))
            classes.push_back(c);
    return classes;
}
