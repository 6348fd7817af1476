#include "core/engine/PreflopEquities.h"

#include "core/engine/EquityEngine.h"
#include "core/range/HandRangeBase.h"

#include "core/cards/CardConversion.h"
#include "core/cards/CardMask.h"
#include "core/cards/HandEvaluator.h"

#include "common/UserNotices.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/ProgramFileList.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The equity of hand A against hand B in hundredths of a percent, counted over every board of the street's
// cards (3 to 5) from the other 48.
double CountStreetEquity(const PreflopTableHand& a, const PreflopTableHand& b, int nStreet)
{
    const int anHoles[4] = {RangeCardToEngineCard(a.r1, a.s1), RangeCardToEngineCard(a.r2, a.s2),
                            RangeCardToEngineCard(b.r1, b.s1), RangeCardToEngineCard(b.r2, b.s2)};
    std::vector<int> deck;
    for (int c = 0; c < kCardCount; ++c)
        if (std::find(std::begin(anHoles), std::end(anHoles), c) == std::end(anHoles))
            deck.push_back(c);
    const HandKey nKeyA = CardKey(anHoles[0]) + CardKey(anHoles[1]);
    const HandKey nKeyB = CardKey(anHoles[2]) + CardKey(anHoles[3]);
    const CardMask maskA = CardMaskOf(anHoles[0]) | CardMaskOf(anHoles[1]);
    const CardMask maskB = CardMaskOf(anHoles[2]) | CardMaskOf(anHoles[3]);
    const int nBoardCards = 3 + nStreet;
    int64_t nWins = 0, nTies = 0, nBoards = 0;
    auto deal = [&](auto&& self, int nDepth, int nFrom, HandKey nKey, CardMask board) -> void {
        if (nDepth == nBoardCards) {
            const HandValue vA = EvaluateKeyed(nKey + nKeyA, board | maskA);
            const HandValue vB = EvaluateKeyed(nKey + nKeyB, board | maskB);
            ++nBoards;
            nWins += vA > vB;
            nTies += vA == vB;
            return;
        }
        for (int i = nFrom; i <= static_cast<int>(deck.size()) - (nBoardCards - nDepth); ++i)
            self(self, nDepth + 1, i + 1, nKey + CardKey(deck[i]), board | CardMaskOf(deck[i]));
    };
    deal(deal, 0, 0, HandKey{0}, CardMask{});
    return 10000.0 * (static_cast<double>(nWins) + nTies / 2.0) / static_cast<double>(nBoards);
}

} // namespace

const char* PreflopTableFileName(int nStreet)
{
    return nStreet >= 0 && nStreet < kPreflopStreets ? s_apszTableFiles[nStreet] : nullptr;
}

const std::array<PreflopTableHand, kPreflopTableHands>& GetPreflopTableHands()
{
    return GetHandIndexTable().hands;
}

CPreflopEquities::CPreflopEquities()
{
    Load(GetProgramFolder());
}

CPreflopEquities::CPreflopEquities(const std::string& strFolder)
{
    Load(strFolder);
}

CPreflopEquities::~CPreflopEquities()
{
    for (void* pMapped : m_apMapped)
        if (pMapped)
            munmap(pMapped, kPreflopTableBytes);
}

void CPreflopEquities::Load(const std::string& strFolder)
{
    std::string strMissing, strDamaged;
    for (int nStreet = 0; nStreet < kPreflopStreets; ++nStreet) {
        const std::string strPath = JoinPath(strFolder, s_apszTableFiles[nStreet]);
        m_astrPaths[nStreet] = strPath;
        const ListedFileState listed = CompareWithFileList(strPath);
        if (listed == ListedFileState::Whole) {
            m_aState[nStreet] = TableState::Loaded;
            m_astrPending[nStreet] = strPath;
            m_abPending[nStreet].store(true, std::memory_order_release);
            continue;
        }
        std::string bytes;
        if (listed == ListedFileState::Missing) {
            m_aState[nStreet] = TableState::Missing;
        } else if (listed == ListedFileState::Differs ||
                   !ReadFileBytes(strPath, bytes, kPreflopTableBytes + 1)) {
            // Another street's table passes every inner check: a listed table must be the listed one.
            m_aState[nStreet] = TableState::Damaged;
        } else {
            // Unlisted: the table is checked by what it holds, also that it is this street's.
            std::vector<Cell> cells;
            m_aState[nStreet] =
                ReadStreetTable(bytes, nStreet, cells) ? TableState::Loaded : TableState::Damaged;
            if (m_aState[nStreet] == TableState::Loaded) {
                m_astrRecords[nStreet] = std::move(bytes);
                m_apRecords[nStreet] = reinterpret_cast<const unsigned char*>(m_astrRecords[nStreet].data());
            }
        }
        std::string& strList = m_aState[nStreet] == TableState::Missing ? strMissing : strDamaged;
        if (m_aState[nStreet] != TableState::Loaded)
            strList += (strList.empty() ? "" : ", ") + strPath;
    }
    if (!strMissing.empty() || !strDamaged.empty())
        ReportUserMessage(DescribeUnusableTables(strMissing, strDamaged));
}

std::string CPreflopEquities::DescribeUnusableTables(const std::string& strMissing,
                                                     const std::string& strDamaged)
{
    std::string strText = "The precomputed preflop equity tables of the program folder cannot be used:";
    if (!strMissing.empty())
        strText += "\nmissing: " + strMissing;
    if (!strDamaged.empty())
        strText += "\ndamaged: " + strDamaged;
    return strText + "\nThe program does not read them: preflop equities that need them cannot be computed. "
                     "Please re-install the application.";
}

void CPreflopEquities::ReadPending(int nStreet) const
{
    std::call_once(m_aPendingOnce[nStreet], [&] {
        const int nFile = open(m_astrPending[nStreet].c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info;
        void* pMapped = MAP_FAILED;
        if (nFile >= 0 && fstat(nFile, &info) == 0 && static_cast<size_t>(info.st_size) == kPreflopTableBytes)
            pMapped = mmap(nullptr, kPreflopTableBytes, PROT_READ, MAP_PRIVATE, nFile, 0);
        if (nFile >= 0)
            close(nFile);
        if (pMapped != MAP_FAILED) {
            m_apMapped[nStreet] = pMapped;
            m_apRecords[nStreet] = static_cast<const unsigned char*>(pMapped);
        } else {
            m_aState[nStreet] = TableState::Damaged;
        }
        m_abPending[nStreet].store(false, std::memory_order_release);
    });
}

bool CPreflopEquities::ReadTable(const std::string& bytes, std::vector<Cell>& cells)
{
    return DecodeTable(bytes, cells) && IsConsistentTable(cells);
}

bool CPreflopEquities::ReadStreetTable(const std::string& bytes, int nStreet, std::vector<Cell>& cells)
{
    return ReadTable(bytes, cells) && HoldsStreet(cells, nStreet);
}

bool CPreflopEquities::HoldsStreet(const std::vector<Cell>& cells, int nStreet)
{
    if (nStreet < 0 || nStreet >= kPreflopStreets ||
        cells.size() != size_t{kPreflopTableHands} * kPreflopTableHands)
        return false;
    // AcKs against QhQd: its equity moves by far more than the rounding from one street to the next.
    const PreflopTableHand a{0, 3, 1, 2}, b{2, 1, 2, 0};
    const Cell& cell = cells[static_cast<size_t>(TableIndex(a.r1, a.s1, a.r2, a.s2)) * kPreflopTableHands +
                             static_cast<size_t>(TableIndex(b.r1, b.s1, b.r2, b.s2))];
    // Tables that rounded the win and the tie share each may miss the rounded equity by a hundredth.
    return std::abs(cell.nWin + cell.nTieShare - CountStreetEquity(a, b, nStreet)) <= 1.5;
}

bool CPreflopEquities::DecodeTable(const std::string& bytes, std::vector<Cell>& cells)
{
    if (bytes.size() != kPreflopTableBytes)
        return false;
    const auto& hands = GetPreflopTableHands();
    cells.assign(static_cast<size_t>(kPreflopTableHands) * kPreflopTableHands, Cell{});
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * i;
        const int nWin = p[0] * 100 + p[1];
        const int nTieShare = p[2] * 100 + p[3];
        if (p[1] > 99 || p[3] > 99 || nWin + nTieShare > 10000)
            return false;
        const bool bCollide = HandsCollide(hands[i / kPreflopTableHands], hands[i % kPreflopTableHands]);
        // Hands that share a card have no outcome: the generator writes zeros there.
        if (bCollide && (nWin != 0 || nTieShare != 0))
            return false;
        cells[i].nWin = static_cast<uint16_t>(nWin);
        cells[i].nTieShare = static_cast<uint16_t>(nTieShare);
    }
    return true;
}

bool CPreflopEquities::IsConsistentTable(const std::vector<Cell>& cells)
{
    // What every table of exact outcomes guarantees, so that in-range garbage is refused:
    // - A against B and B against A share the tie and add up to 100 % (the generator rounds A's values
    //   and derives B's, which may clip B's win at 0: at most two hundredths over);
    // - renaming the suits changes no outcome beyond the rounding (checked for a swap and a cycle, which
    //   give every renaming).
    const auto& hands = GetPreflopTableHands();
    static constexpr int s_aanRenamings[2][4] = {{1, 0, 2, 3}, {1, 2, 3, 0}};
    std::vector<int> renamed[2];
    for (int k = 0; k < 2; ++k) {
        renamed[k].resize(kPreflopTableHands);
        for (int n = 0; n < kPreflopTableHands; ++n) {
            const PreflopTableHand& h = hands[n];
            renamed[k][n] = TableIndex(h.r1, s_aanRenamings[k][h.s1], h.r2, s_aanRenamings[k][h.s2]);
        }
    }
    auto cell = [&](int a, int b) -> const Cell& {
        return cells[static_cast<size_t>(a) * kPreflopTableHands + b];
    };
    for (int a = 0; a < kPreflopTableHands; ++a) {
        for (int b = 0; b < kPreflopTableHands; ++b) {
            const Cell& ab = cell(a, b);
            if (HandsCollide(hands[a], hands[b]))
                continue;
            const Cell& ba = cell(b, a);
            const int nSum = ab.nWin + ba.nWin + 2 * ab.nTieShare;
            if (ab.nTieShare != ba.nTieShare || nSum < 10000 || nSum > 10002)
                return false;
            for (const std::vector<int>& map : renamed) {
                // Which hand of a pair the generator rounds first depends on the file order, so the
                // renamed record may differ in the last hundredth.
                const Cell& other = cell(map[a], map[b]);
                if (std::abs(other.nWin - ab.nWin) > 2 || std::abs(other.nTieShare - ab.nTieShare) > 1)
                    return false;
            }
        }
    }
    return true;
}

CPreflopEquities::TableState CPreflopEquities::GetTableState(int nStreet) const
{
    if (nStreet < 0 || nStreet >= kPreflopStreets)
        return TableState::Missing;
    if (m_abPending[nStreet].load(std::memory_order_acquire))
        ReadPending(nStreet);
    return m_aState[nStreet];
}

std::string CPreflopEquities::DescribeRefusedTable(int nStreet) const
{
    const TableState state = GetTableState(nStreet);
    if (state == TableState::Loaded || nStreet < 0 || nStreet >= kPreflopStreets)
        return std::string();
    return "The precomputed preflop equity table " + m_astrPaths[nStreet] +
           (state == TableState::Missing ? " is missing" : " is damaged") +
           ", so the program does not read it. Please re-install the application.";
}

int CPreflopEquities::TableIndex(int r1, int s1, int r2, int s2)
{
    if (r1 < 0 || r1 > 12 || r2 < 0 || r2 > 12 || s1 < 0 || s1 > 3 || s2 < 0 || s2 > 3)
        return -1;
    return GetHandIndexTable().anIndex[((r1 * 4 + s1) * 13 + r2) * 4 + s2];
}

bool CPreflopEquities::IsStreetCheckedInFull(int nStreet) const
{
    return nStreet >= 0 && nStreet < kPreflopStreets && !m_astrRecords[nStreet].empty();
}

bool CPreflopEquities::IsStreetLoaded(int nStreet) const
{
    if (nStreet < 0 || nStreet >= kPreflopStreets)
        return false;
    if (m_abPending[nStreet].load(std::memory_order_acquire))
        ReadPending(nStreet);
    return m_apRecords[nStreet] != nullptr;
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
