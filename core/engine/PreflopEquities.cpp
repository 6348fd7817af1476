#include "core/engine/PreflopEquities.h"

#include "core/engine/EquityEngine.h"
#include "core/range/HandRangeBase.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

namespace {

constexpr const char* s_apszTableFiles[kPreflopStreets] = {"Flop.bin", "Turn.bin", "River.bin"};

// Index of both card orders of every hand, by ((r1 x 4 + s1) x 13 + r2) x 4 + s2.
struct HandIndexTable
{
    std::array<PreflopTableHand, kPreflopTableHands> hands{};
    std::array<int16_t, 2704> anIndex{};

    HandIndexTable()
    {
        anIndex.fill(-1);
        int n = 0;
        for (int r1 = 0; r1 < 13; ++r1)
            for (int r2 = 0; r2 < 13; ++r2)
                for (int s1 = 0; s1 < 4; ++s1)
                    for (int s2 = 0; s2 < 4; ++s2) {
                        if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                            continue;
                        hands[n] = {r1, s1, r2, s2};
                        anIndex[((r1 * 4 + s1) * 13 + r2) * 4 + s2] = static_cast<int16_t>(n);
                        anIndex[((r2 * 4 + s2) * 13 + r1) * 4 + s1] = static_cast<int16_t>(n);
                        ++n;
                    }
    }
};

const HandIndexTable& GetHandIndexTable()
{
    static const HandIndexTable s_table;
    return s_table;
}

bool HandsCollide(const PreflopTableHand& a, const PreflopTableHand& b)
{
    auto same = [](int r1, int s1, int r2, int s2) { return r1 == r2 && s1 == s2; };
    return same(a.r1, a.s1, b.r1, b.s1) || same(a.r1, a.s1, b.r2, b.s2) || same(a.r2, a.s2, b.r1, b.s1) ||
           same(a.r2, a.s2, b.r2, b.s2);
}

} // namespace

const std::array<PreflopTableHand, kPreflopTableHands>& GetPreflopTableHands()
{
    return GetHandIndexTable().hands;
}

int RangeCardToEngineCard(int nRank, int nSuit)
{
    static constexpr int s_anEngineSuit[4] = {1, 0, 3, 2}; // d h s c -> h d c s order
    if (nRank < 0 || nRank > 12 || nSuit < 0 || nSuit > 3)
        return -1;
    return (12 - nRank) + 13 * s_anEngineSuit[nSuit];
}

CPreflopEquities::CPreflopEquities()
{
    Load(GetProgramFolder());
}

CPreflopEquities::CPreflopEquities(const std::string& strFolder)
{
    Load(strFolder);
}

void CPreflopEquities::Load(const std::string& strFolder)
{
    const auto& hands = GetPreflopTableHands();
    for (int nStreet = 0; nStreet < kPreflopStreets; ++nStreet) {
        std::string bytes;
        if (!ReadFileBytes(JoinPath(strFolder, s_apszTableFiles[nStreet]), bytes, kPreflopTableBytes) ||
            bytes.size() != kPreflopTableBytes)
            continue;
        std::vector<Cell> cells(static_cast<size_t>(kPreflopTableHands) * kPreflopTableHands);
        bool bDamaged = false;
        for (size_t i = 0; i < cells.size() && !bDamaged; ++i) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * i;
            const int nWin = p[0] * 100 + p[1];
            const int nTieShare = p[2] * 100 + p[3];
            // A record out of range means the file is not a table of ours: the street stays empty.
            if (p[1] > 99 || p[3] > 99 || nWin + nTieShare > 10000) {
                bDamaged = true;
                break;
            }
            const size_t nA = i / kPreflopTableHands;
            const size_t nB = i % kPreflopTableHands;
            if (HandsCollide(hands[nA], hands[nB]))
                continue;
            cells[i].nWin = static_cast<uint16_t>(nWin);
            cells[i].nTieShare = static_cast<uint16_t>(nTieShare);
        }
        if (!bDamaged)
            m_aCells[nStreet] = std::move(cells);
    }
}

int CPreflopEquities::TableIndex(int r1, int s1, int r2, int s2)
{
    if (r1 < 0 || r1 > 12 || r2 < 0 || r2 > 12 || s1 < 0 || s1 > 3 || s2 < 0 || s2 > 3)
        return -1;
    return GetHandIndexTable().anIndex[((r1 * 4 + s1) * 13 + r2) * 4 + s2];
}

bool CPreflopEquities::IsStreetLoaded(int nStreet) const
{
    return nStreet >= 0 && nStreet < kPreflopStreets && !m_aCells[nStreet].empty();
}

int CPreflopEquities::Lookup(int r1a, int s1a, int r2a, int s2a, int r1b, int s1b, int r2b, int s2b,
                             double& dEquity, double& dWin, double& dTieShare, int nStreet) const
{
    dEquity = dWin = dTieShare = 0.0;
    const int nA = TableIndex(r1a, s1a, r2a, s2a);
    const int nB = TableIndex(r1b, s1b, r2b, s2b);
    if (nA < 0 || nB < 0 || !IsStreetLoaded(nStreet))
        return 0;
    const Cell cell = GetCell(nA, nB, nStreet);
    dWin = cell.nWin / 100.0;
    dTieShare = cell.nTieShare / 100.0;
    dEquity = dWin + dTieShare;
    return dEquity > 0.0 ? 1 : 0;
}

int LookupPreflopEquity(int r1a, int s1a, int r2a, int s2a, int r1b, int s1b, int r2b, int s2b,
                        double& dEquity, double& dWin, double& dTieShare, int nStreet)
{
    const CPreflopEquities* pTables = GetEquityEngine().GetPreflopEquities();
    if (!pTables) {
        dEquity = dWin = dTieShare = 0.0;
        return 0;
    }
    return pTables->Lookup(r1a, s1a, r2a, s2a, r1b, s1b, r2b, s2b, dEquity, dWin, dTieShare, nStreet);
}
