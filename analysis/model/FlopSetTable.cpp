/*
 * Turns text lines into named lists of flops and keeps one further list for the flops the flop
 * filter lets through. ReadFlopSets rebuilds the whole table and closes it with an empty last
 * list, which FillFlopFilterSet later fills from a filter mask. That last list has no name, so its
 * index equals the number of names. A reload empties it, so the filter list has to be filled again
 * afterwards.
 */
#include "analysis/model/FlopSetTable.h"

#include "analysis/model/FlopFilter.h"
#include "analysis/model/FlopTable.h"
#include "analysis/model/FlopText.h"
#include "common/AppSettings.h"
#include "common/CardText.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

#include <algorithm>

namespace {

constexpr size_t kPieceChars = 1999;

std::string_view Trim(std::string_view str)
{
    const size_t nFirst = str.find_first_not_of(" \t");
    if (nFirst == std::string_view::npos)
        return {};
    const size_t nLast = str.find_last_not_of(" \t");
    return str.substr(nFirst, nLast - nFirst + 1);
}

std::string CardPair(int nRank, int nSuit)
{
    return CardToHtml(nRank, nSuit, false, false, false);
}

} // namespace

const std::vector<std::string>& FlopSetTable::GetFlops(int nSet) const
{
    static const std::vector<std::string> s_none;
    return nSet >= 0 && nSet < static_cast<int>(m_flops.size()) ? m_flops[static_cast<size_t>(nSet)] : s_none;
}

std::string ReadFlopSets(FlopSetTable& table, std::string_view strText)
{
    table.m_strNames.clear();
    table.m_flops.clear();
    bool bSetsCut = false;
    bool bFlopsCut = false;
    bool bSkipping = false; // in a section past the ninth
    for (const std::string& strLine : SplitLines(strText)) {
        // The test for position 0 gives an empty line one pass, which yields no flop. A line of
        // 4,000 characters is read at positions 0, 1999 and 3998, and a later piece that starts
        // with "[" opens a set as well.
        for (size_t nPos = 0; nPos < strLine.size() || nPos == 0; nPos += kPieceChars) {
            const std::string_view strPiece = Trim(std::string_view(strLine).substr(nPos, kPieceChars));
            if (!strPiece.empty() && strPiece.front() == '[') {
                // With nine sets read the count is 9, so a tenth header switches skipping on; its
                // flops are then dropped instead of joining the ninth set.
                bSkipping = table.GetFileSetCount() >= FlopSetTable::kMaxSets - 1;
                bSetsCut = bSetsCut || bSkipping;
                if (!bSkipping) {
                    table.m_strNames.emplace_back(
                        strPiece.size() >= 2 ? strPiece.substr(1, strPiece.size() - 2) : std::string_view());
                    table.m_flops.emplace_back();
                }
                continue;
            }
            if (bSkipping || table.m_flops.empty())
                continue;
            std::string strFlop = SortFlopText(strPiece);
            if (strFlop.empty())
                continue;
            std::vector<std::string>& flops = table.m_flops.back();
            // Checked after the text has proved to be a flop, so unreadable lines neither use up
            // the limit nor set the note.
            if (static_cast<int>(flops.size()) >= FlopSetTable::kMaxFlops) {
                bFlopsCut = true;
                continue;
            }
            flops.push_back(std::move(strFlop));
        }
    }
    // Texts that differ in suits alone compare as equal, so they keep their file order.
    for (size_t nSet = 1; nSet < table.m_flops.size(); ++nSet)
        std::stable_sort(
            table.m_flops[nSet].begin(), table.m_flops[nSet].end(),
            [](const std::string& a, const std::string& b) { return CompareFlopTexts(a, b) < 0; });
    table.m_flops.emplace_back(); // the flop-filter set
    std::string strNote;
    if (bSetsCut)
        strNote += "MultipleFlopsEquities.ini holds more than nine flop sets; only the first nine are used.";
    if (bFlopsCut)
        strNote +=
            std::string(strNote.empty() ? "" : "\n") +
            "A flop set of MultipleFlopsEquities.ini holds more than 22100 flops; only the first 22100 "
            "are used.";
    return strNote;
}

std::string LoadFlopSets(FlopSetTable& table)
{
    std::string strText;
    if (!ReadTextFile(GetProgramFilePath(FlopSetTable::kFileName), strText, 16u << 20))
        strText.clear();
    return ReadFlopSets(table, strText);
}

int FillFlopFilterSet(FlopSetTable& table, const CIniProfile& store, const CAppSettings& settings,
                      std::string_view strKey)
{
    // A table that was never read has no lists at all; the resize creates the one indexed below.
    if (table.m_flops.size() < table.m_strNames.size() + 1)
        table.m_flops.resize(table.m_strNames.size() + 1);
    std::vector<std::string>& flops = table.m_flops[table.m_strNames.size()];
    flops.clear();
    FlopMask mask;
    GetFlopFilterFlops(store, settings, strKey, "", "", "", "", mask);
    // The marks are positions in one of two tables, so the setting passed here must be the one the
    // mask was made with: mark 5 is AdAhKc in the full table and AdKdJd in the distinct one.
    for (const FlopCards& f : GetMarkedFlopCards(mask, settings.m_nFlopFilterDistinct != 0))
        flops.push_back(SortFlopText(CardPair(f.nRank1, f.nSuit1) + CardPair(f.nRank2, f.nSuit2) +
                                     CardPair(f.nRank3, f.nSuit3)));
    return static_cast<int>(flops.size());
}

std::string GetFlopFilterSetLabel(const CIniProfile& store, const CAppSettings& settings,
                                  std::string_view strKey)
{
    FlopMask mask;
    GetFlopFilterFlops(store, settings, strKey, "", "", "", "", mask);
    return "use flop filter (" + std::to_string(CountMarkedFlops(mask)) + " flops)";
}
