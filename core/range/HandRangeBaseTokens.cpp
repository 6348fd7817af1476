// Token forms of range text and how one token is applied to or removed from the range.
//
// A token (without weight prefix and value suffix) is compared with the forms in this order; the first
// one it fits decides what it selects. R rank letter (any case), S suit letter (any case), W wildcard
// ("*" or lower-case "x"), X suited/offsuit letter ("s" or "o", any case); the lower-case "s" and "o" of
// forms 7 to 10 stand for themselves.
//
//  1 RSRS            one combination (equal ranks need different suits)
//  2 RR              a pair
//  3 RRX             a suited or offsuit class (different ranks)
//  4 RR              the offsuit, then the suited class (different ranks)
//  5 RR-RR           a pair span (both halves pairs)
//  6 RR+             pairs from aces down (not AA+)
//  7 RRs-RRs         suited span: same high card, or same gap
//  8 RRs+            suited plus
//  9 RRo-RRo         offsuit span
// 10 RRo+            offsuit plus
// 11 RW              the rank with every lower rank, suited then offsuit
// 12 Rr, rR          every combination holding the rank
// 13 WR              the rank with every higher rank
// 14 x%[/code]       the top of a hand ranking
// 15 x-y%[/code]     a band of a hand ranking
// 16 OR              nothing
// 17 RR-RR           suited span then offsuit span
// 18 RR+             suited plus then offsuit plus (a pair selects nothing)
// 19 RWS, 20 WSR     every card of the rank with a card of the suit
// 21 RSW, 22 WRS     every combination holding the card
// 23 WWS, WSW        every combination with a card of the suit
// 24 WSWS            a card of the first suit with a card of the second
// 25 RSWS, WSRS      the card with a card of the suit
// 26 RSRW, RWRS      the card with a card of the rank
// 27 RSRS+           combination plus
// 28 RSRS-RSRS       nothing

#include "core/range/HandRangeBase.h"

#include "common/CardText.h"
#include "common/Formatting.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <cctype>
#include <functional>

struct CHandRangeBase::TokenPick
{
    enum class Kind
    {
        Nothing,  // valid, selects nothing
        Classes,  // whole classes, in the order the form runs through them
        Combos,   // single slots; weights go to their whole classes
        OneCombo, // one slot with its own weight
        Halves,   // two sub-tokens applied one after the other
        Ranking   // a percentage token
    };
    Kind m_kind = Kind::Nothing;
    std::vector<int> m_classes;
    std::vector<int> m_slots;
    std::string m_strHalf1, m_strHalf2;
    // Forms 2, 3 and 5 to 11: once a class was not yet selected, the rest is written in replace mode.
    bool m_bNewlySelectedRule = false;
};

namespace {
const char* const s_pszWhiteSpace = " \t\r\n";

bool IsRank(char c)
{
    return ParseRankChar(c) >= 0;
}

bool IsSuit(char c)
{
    return ParseSuitChar(c) >= 0;
}

bool IsWild(char c)
{
    return c == '*' || c == 'x';
}

bool IsSuitedLetter(char c)
{
    return c == 's' || c == 'S';
}

bool IsOffsuitLetter(char c)
{
    return c == 'o' || c == 'O';
}

// Shapes of tokens: 'C' and 'c' the rank and suit of a named card, 'R' a rank, 'S' and 'T' a first and
// second suit, 'W' a wildcard; any other character stands for itself.
struct ShapeReading
{
    int m_nCardRank = -1, m_nCardSuit = -1, m_nRank = -1, m_nSuit = -1, m_nSuit2 = -1;
};

bool ReadShape(const std::string& strToken, const char* pszShape, ShapeReading& reading)
{
    const size_t nLength = std::char_traits<char>::length(pszShape);
    if (strToken.size() != nLength)
        return false;
    for (size_t i = 0; i < nLength; ++i) {
        const char c = strToken[i];
        const char cRole = pszShape[i];
        const bool bRank = cRole == 'C' || cRole == 'R', bSuit = cRole == 'c' || cRole == 'S' || cRole == 'T';
        const bool bLiteral = !bRank && !bSuit && cRole != 'W';
        if ((bRank && !IsRank(c)) || (bSuit && !IsSuit(c)) || (cRole == 'W' && !IsWild(c)) ||
            (bLiteral && c != cRole))
            return false;
        int* pTarget = cRole == 'C'   ? &reading.m_nCardRank
                       : cRole == 'c' ? &reading.m_nCardSuit
                       : cRole == 'R' ? &reading.m_nRank
                       : cRole == 'S' ? &reading.m_nSuit
                       : cRole == 'T' ? &reading.m_nSuit2
                                      : nullptr;
        if (pTarget)
            *pTarget = bRank ? ParseRankChar(c) : ParseSuitChar(c);
    }
    return true;
}

bool HasShape(const std::string& strToken, const char* pszShape)
{
    ShapeReading reading;
    return ReadShape(strToken, pszShape, reading);
}

struct CardFormShape
{
    int m_nForm;
    const char* m_pszShape;
};

const CardFormShape s_aCardFormShapes[] = {{19, "RWS"},  {20, "WSR"},  {21, "CcW"},  {22, "WCc"},
                                           {23, "WWS"},  {23, "WSW"},  {24, "WSWT"}, {25, "CcWS"},
                                           {25, "WSCc"}, {26, "CcRW"}, {26, "RWCc"}};

int RankAt(const std::string& strToken, size_t i)
{
    return ParseRankChar(strToken[i]);
}

int SuitAt(const std::string& strToken, size_t i)
{
    return ParseSuitChar(strToken[i]);
}

int KindClass(int nHigh, int nLow, bool bSuited)
{
    return bSuited ? SuitedClassIndex(nHigh, nLow) : OffsuitClassIndex(nHigh, nLow);
}

// Span of two halves (a1 a2) and (b1 b2) of one kind; false when they share neither the high card nor
// the gap. Classes of two equal ranks contribute nothing.
bool SpanClasses(int a1, int a2, int b1, int b2, bool bSuited, std::vector<int>& classes)
{
    const int nHighA = std::min(a1, a2), nLowA = std::max(a1, a2);
    const int nHighB = std::min(b1, b2), nLowB = std::max(b1, b2);
    if (nHighA == nHighB) {
        for (int k = std::min(nLowA, nLowB); k <= std::max(nLowA, nLowB); ++k)
            if (k != nHighA)
                classes.push_back(KindClass(nHighA, k, bSuited));
        return true;
    }
    const int nGap = nLowA - nHighA;
    if (nGap != nLowB - nHighB)
        return false;
    if (nGap > 0)
        for (int h = std::min(nHighA, nHighB); h <= std::max(nHighA, nHighB); ++h)
            classes.push_back(KindClass(h, h + nGap, bSuited));
    return true;
}

// Plus of (a1 a2): connectors from the top down to it, or the high card with kickers down to it.
void PlusClasses(int a1, int a2, bool bSuited, std::vector<int>& classes)
{
    const int nHigh = std::min(a1, a2), nLow = std::max(a1, a2);
    if (nHigh == nLow)
        return;
    if (nLow == nHigh + 1) {
        for (int h = 0; h <= nHigh; ++h)
            classes.push_back(KindClass(h, h + 1, bSuited));
        return;
    }
    for (int k = nHigh + 1; k <= nLow; ++k)
        classes.push_back(KindClass(nHigh, k, bSuited));
}

struct Card
{
    int m_nRank;
    int m_nSuit;
    bool operator==(const Card&) const = default;
};

// Every valid slot whose two cards, in either order, pass the test.
void PickCombos(const std::function<bool(Card, Card)>& test, std::vector<int>& slots)
{
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        if (!IsValidSlot(nSlot))
            continue;
        const Card c1{SlotRank1(nSlot), SlotSuit1(nSlot)}, c2{SlotRank2(nSlot), SlotSuit2(nSlot)};
        if (test(c1, c2) || test(c2, c1))
            slots.push_back(nSlot);
    }
}

int NormalizedSlot(int r1, int s1, int r2, int s2)
{
    CHandRangeBase::NormalizeCombo(r1, s1, r2, s2);
    return ComboSlot(r1, s1, r2, s2);
}
} // namespace

std::vector<std::string> CHandRangeBase::SplitAtCommas(const std::string& strText)
{
    std::vector<std::string> pieces;
    size_t nStart = 0;
    for (;;) {
        const size_t nComma = strText.find(',', nStart);
        pieces.push_back(
            strText.substr(nStart, nComma == std::string::npos ? std::string::npos : nComma - nStart));
        if (nComma == std::string::npos)
            return pieces;
        nStart = nComma + 1;
    }
}

bool CHandRangeBase::PickTokenForm(const std::string& t, int nForm, const RankingChoice& ranking,
                                   TokenPick* pPick)
{
    TokenPick pick;
    using Kind = TokenPick::Kind;
    switch (nForm) {
    case 1: {
        if (!HasShape(t, "RSRS"))
            return false;
        const int r1 = RankAt(t, 0), s1 = SuitAt(t, 1), r2 = RankAt(t, 2), s2 = SuitAt(t, 3);
        if (r1 == r2 && s1 == s2)
            return false;
        pick.m_kind = Kind::OneCombo;
        pick.m_slots.push_back(NormalizedSlot(r1, s1, r2, s2));
        break;
    }
    case 2:
        if (!HasShape(t, "RR") || RankAt(t, 0) != RankAt(t, 1))
            return false;
        pick.m_kind = Kind::Classes;
        pick.m_bNewlySelectedRule = true;
        pick.m_classes.push_back(PairClassIndex(RankAt(t, 0)));
        break;
    case 3: {
        if (t.size() != 3 || !IsRank(t[0]) || !IsRank(t[1]) || RankAt(t, 0) == RankAt(t, 1))
            return false;
        if (!IsSuitedLetter(t[2]) && !IsOffsuitLetter(t[2]))
            return false;
        const int nHigh = std::min(RankAt(t, 0), RankAt(t, 1)), nLow = std::max(RankAt(t, 0), RankAt(t, 1));
        pick.m_kind = Kind::Classes;
        pick.m_bNewlySelectedRule = true;
        pick.m_classes.push_back(KindClass(nHigh, nLow, IsSuitedLetter(t[2])));
        break;
    }
    case 4:
        if (!HasShape(t, "RR") || RankAt(t, 0) == RankAt(t, 1))
            return false;
        pick.m_kind = Kind::Halves;
        pick.m_strHalf1 = t + "o";
        pick.m_strHalf2 = t + "s";
        break;
    case 5: {
        if (!HasShape(t, "RR-RR") || RankAt(t, 0) != RankAt(t, 1) || RankAt(t, 3) != RankAt(t, 4))
            return false;
        pick.m_kind = Kind::Classes;
        pick.m_bNewlySelectedRule = true;
        for (int r = std::min(RankAt(t, 0), RankAt(t, 3)); r <= std::max(RankAt(t, 0), RankAt(t, 3)); ++r)
            pick.m_classes.push_back(PairClassIndex(r));
        break;
    }
    case 6:
        if (!HasShape(t, "RR+") || RankAt(t, 0) != RankAt(t, 1) || RankAt(t, 0) == 0)
            return false;
        pick.m_kind = Kind::Classes;
        pick.m_bNewlySelectedRule = true;
        for (int r = 0; r <= RankAt(t, 0); ++r)
            pick.m_classes.push_back(PairClassIndex(r));
        break;
    case 7:
    case 9: {
        const bool bSuited = nForm == 7;
        // The span and plus forms take a lower-case "s" or "o" only.
        if (!HasShape(t, bSuited ? "RRs-RRs" : "RRo-RRo"))
            return false;
        pick.m_kind = Kind::Classes;
        pick.m_bNewlySelectedRule = true;
        if (!SpanClasses(RankAt(t, 0), RankAt(t, 1), RankAt(t, 4), RankAt(t, 5), bSuited, pick.m_classes))
            return false;
        break;
    }
    case 8:
    case 10: {
        const bool bSuited = nForm == 8;
        if (!HasShape(t, bSuited ? "RRs+" : "RRo+"))
            return false;
        pick.m_kind = Kind::Classes;
        pick.m_bNewlySelectedRule = true;
        PlusClasses(RankAt(t, 0), RankAt(t, 1), bSuited, pick.m_classes);
        break;
    }
    case 11: {
        if (!HasShape(t, "RW"))
            return false;
        const int nRank = RankAt(t, 0);
        pick.m_kind = Kind::Classes;
        pick.m_bNewlySelectedRule = true;
        for (int k = nRank + 1; k < kRankCount; ++k)
            pick.m_classes.push_back(SuitedClassIndex(nRank, k));
        for (int k = nRank + 1; k < kRankCount; ++k)
            pick.m_classes.push_back(OffsuitClassIndex(nRank, k));
        break;
    }
    case 12: {
        int nRank;
        if (t.size() == 2 && IsRank(t[0]) && t[1] == 'r')
            nRank = RankAt(t, 0);
        else if (t.size() == 2 && t[0] == 'r' && IsRank(t[1]))
            nRank = RankAt(t, 1);
        else
            return false;
        pick.m_kind = Kind::Classes;
        pick.m_classes.push_back(PairClassIndex(nRank));
        for (int k = 0; k < kRankCount; ++k) {
            if (k == nRank)
                continue;
            pick.m_classes.push_back(KindClass(std::min(k, nRank), std::max(k, nRank), true));
            pick.m_classes.push_back(KindClass(std::min(k, nRank), std::max(k, nRank), false));
        }
        break;
    }
    case 13: {
        if (!HasShape(t, "WR"))
            return false;
        const int nRank = RankAt(t, 1);
        pick.m_kind = Kind::Classes;
        for (int h = 0; h < nRank; ++h) {
            pick.m_classes.push_back(SuitedClassIndex(h, nRank));
            pick.m_classes.push_back(OffsuitClassIndex(h, nRank));
        }
        break;
    }
    case 14:
    case 15: {
        std::string strLeft = t, strCode;
        SplitAtSlash(strLeft, strCode);
        if (nForm == 14) {
            if (!IsPercentText(strLeft, 1))
                return false;
        } else {
            const size_t nDash = strLeft.find('-');
            if (nDash == std::string::npos || nDash == 0 || !IsPercentText(strLeft.substr(0, nDash), 0) ||
                !IsPercentText(strLeft.substr(nDash + 1), 1))
                return false;
        }
        if (!IsRankingToken(strCode, ranking))
            return false;
        pick.m_kind = Kind::Ranking;
        break;
    }
    case 16: {
        if (t.size() != 2 || std::toupper((unsigned char)t[0]) != 'O' ||
            std::toupper((unsigned char)t[1]) != 'R')
            return false;
        break;
    }
    case 17:
        if (!HasShape(t, "RR-RR"))
            return false;
        {
            std::vector<int> probe;
            if (!SpanClasses(RankAt(t, 0), RankAt(t, 1), RankAt(t, 3), RankAt(t, 4), true, probe))
                return false;
        }
        pick.m_kind = Kind::Halves;
        pick.m_strHalf1 = t.substr(0, 2) + "s-" + t.substr(3, 2) + "s";
        pick.m_strHalf2 = t.substr(0, 2) + "o-" + t.substr(3, 2) + "o";
        break;
    case 18:
        if (!HasShape(t, "RR+"))
            return false;
        pick.m_kind = Kind::Halves;
        pick.m_strHalf1 = t.substr(0, 2) + "s+";
        pick.m_strHalf2 = t.substr(0, 2) + "o+";
        break;
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26: {
        ShapeReading r;
        bool bFits = false;
        for (const CardFormShape& shape : s_aCardFormShapes)
            if (shape.m_nForm == nForm && ReadShape(t, shape.m_pszShape, r)) {
                bFits = true;
                break;
            }
        if (!bFits)
            return false;
        pick.m_kind = Kind::Combos;
        const Card card{r.m_nCardRank, r.m_nCardSuit};
        std::function<bool(Card, Card)> test;
        if (nForm <= 20)
            test = [&](Card a, Card b) { return a.m_nRank == r.m_nRank && b.m_nSuit == r.m_nSuit; };
        else if (nForm <= 22)
            test = [&](Card a, Card) { return a == card; };
        else if (nForm == 23)
            test = [&](Card a, Card) { return a.m_nSuit == r.m_nSuit; };
        else if (nForm == 24)
            test = [&](Card a, Card b) { return a.m_nSuit == r.m_nSuit && b.m_nSuit == r.m_nSuit2; };
        else if (nForm == 25)
            test = [&](Card a, Card b) { return a == card && b.m_nSuit == r.m_nSuit; };
        else
            test = [&](Card a, Card b) { return a == card && b.m_nRank == r.m_nRank; };
        PickCombos(test, pick.m_slots);
        break;
    }
    case 27: {
        if (!HasShape(t, "RSRS+"))
            return false;
        const int r1 = RankAt(t, 0), s1 = SuitAt(t, 1), r2 = RankAt(t, 2), s2 = SuitAt(t, 3);
        pick.m_kind = Kind::Combos;
        if (r1 < r2) {
            // The second card climbs from the written rank to just below the first card.
            for (int k = r2; k > r1; --k)
                pick.m_slots.push_back(NormalizedSlot(r1, s1, k, s2));
        } else if (r1 > r2) {
            // The second card climbs from the written rank to the ace.
            for (int k = r2; k >= 0; --k)
                pick.m_slots.push_back(NormalizedSlot(r1, s1, k, s2));
        } else if (s1 != s2) {
            pick.m_slots.push_back(NormalizedSlot(r1, s1, r2, s2));
        }
        break;
    }
    case 28:
        if (!HasShape(t, "RSRS-RSRS"))
            return false;
        break;
    default:
        return false;
    }
    if (pPick)
        *pPick = std::move(pick);
    return true;
}

int CHandRangeBase::MatchTokenForm(const std::string& strToken, int nForm, const RankingChoice& ranking)
{
    return PickTokenForm(strToken, nForm, ranking, nullptr) ? 1 : 0;
}

bool CHandRangeBase::IsKeywordText(const std::string& strText) const
{
    return strText == m_strKeyword || strText == "**";
}

bool CHandRangeBase::ContainsKeyword(const std::string& strText) const
{
    return (!m_strKeyword.empty() && strText.find(m_strKeyword) != std::string::npos) ||
           strText.find("**") != std::string::npos;
}

int CHandRangeBase::IsValidCardText(const std::string& strText)
{
    return ::IsValidCardText(std::string_view(strText)) ? 1 : 0;
}

int CHandRangeBase::IsValidToken(std::string strToken, const RankingChoice& ranking) const
{
    TrimChars(strToken, s_pszWhiteSpace, true, true);
    if (strToken.empty() || IsKeywordText(strToken))
        return 1;
    const size_t nColon = strToken.find(':');
    if (nColon != std::string::npos && ContainsKeyword(strToken)) {
        // The weighted all-hands form "50:random": the prefix must be a number 0..100.
        double dWeight = 0.0;
        if (ParseDoubleC(std::string_view(strToken).substr(0, nColon), dWeight) && dWeight >= 0.0 &&
            dWeight <= 100.0)
            return 1;
    }
    if (nColon != std::string::npos) {
        for (size_t i = 0; i < nColon; ++i)
            if (!std::isdigit((unsigned char)strToken[i]) && strToken[i] != '.')
                return 0;
        strToken.erase(0, nColon + 1);
    }
    for (int nForm = 1; nForm <= 28; ++nForm)
        if (PickTokenForm(strToken, nForm, ranking, nullptr))
            return 1;
    return 0;
}

int CHandRangeBase::IsValidText(std::string strText, const RankingChoice& ranking) const
{
    for (const std::string& strPiece : SplitAtCommas(strText))
        if (!IsValidToken(strPiece, ranking))
            return 0;
    return 1;
}

void CHandRangeBase::ApplyClassList(const std::vector<int>& classes, double dWeight, int bReplace,
                                    bool bNewlySelectedRule)
{
    bool bReplaceRest = false;
    for (int nClass : classes) {
        const int r1 = ClassRank1(nClass), r2 = ClassRank2(nClass);
        if (bNewlySelectedRule && !m_bComboSelected[ClassFirstSlot(r1, r2)])
            bReplaceRest = true;
        SetClassWeight(r1, r2, dWeight, bReplaceRest ? 1 : bReplace);
        SetClassFlag(r1, r2, 1);
    }
}

void CHandRangeBase::ApplyToken(std::string strToken, double dWeight, int bReplace,
                                const RankingChoice& ranking)
{
    m_strText.clear();
    double dValue = 0.0;
    const size_t nParen = strToken.find('(', 1);
    if (!strToken.empty() && nParen != std::string::npos) {
        std::string strValue = strToken.substr(nParen + 1);
        const size_t nClose = strValue.find(')');
        if (nClose != std::string::npos && nClose != 0)
            strValue.erase(nClose);
        dValue = LeadingDoubleC(strValue);
        m_bHasValues = 1;
        strToken.erase(nParen);
    }
    TrimChars(strToken, s_pszWhiteSpace, true, true);
    if (!IsValidText(strToken, ranking) || !(dWeight > 0.0))
        return;
    dWeight = std::min(dWeight, 100.0);
    if (IsKeywordText(strToken)) {
        SelectAll();
        return;
    }
    for (int nForm = 1; nForm <= 28; ++nForm) {
        TokenPick pick;
        if (!PickTokenForm(strToken, nForm, ranking, &pick))
            continue;
        switch (pick.m_kind) {
        case TokenPick::Kind::Nothing:
            break;
        case TokenPick::Kind::Classes:
            ApplyClassList(pick.m_classes, dWeight, bReplace, pick.m_bNewlySelectedRule);
            break;
        case TokenPick::Kind::OneCombo: {
            const int nSlot = pick.m_slots.front();
            m_dComboWeight[nSlot] = bReplace ? dWeight : std::min(100.0, m_dComboWeight[nSlot] + dWeight);
            m_bComboSelected[nSlot] = 1;
            if (m_bHasValues)
                m_dComboValue[nSlot] = dValue;
            break;
        }
        case TokenPick::Kind::Combos: {
            std::vector<int> touched;
            for (int nSlot : pick.m_slots) {
                m_bComboSelected[nSlot] = 1;
                if (std::find(touched.begin(), touched.end(), SlotClass(nSlot)) == touched.end())
                    touched.push_back(SlotClass(nSlot));
            }
            for (int nClass : touched)
                SetClassWeight(ClassRank1(nClass), ClassRank2(nClass), dWeight, bReplace);
            break;
        }
        case TokenPick::Kind::Halves:
            ApplyToken(pick.m_strHalf1, dWeight, bReplace, ranking);
            ApplyToken(pick.m_strHalf2, dWeight, bReplace, ranking);
            break;
        case TokenPick::Kind::Ranking:
            ApplyRankingToken(strToken, nForm, dWeight, ranking);
            break;
        }
        return;
    }
}

void CHandRangeBase::RemoveToken(std::string strToken, double dWeight)
{
    m_strText.clear();
    TrimChars(strToken, s_pszWhiteSpace, true, true);
    if (!IsValidText(strToken, kNoRankings) || strToken.empty() || !(dWeight > 0.0))
        return;
    if (IsKeywordText(strToken)) {
        Clear();
        return;
    }
    // Only selected combinations lose weight: removing a text never adds a hand to the range.
    auto subtract = [&](int nSlot) {
        if (m_bComboSelected[nSlot])
            SubtractComboWeight(SlotRank1(nSlot), SlotRank2(nSlot), SlotSuit1(nSlot), SlotSuit2(nSlot),
                                dWeight);
    };
    for (int nForm = 1; nForm <= 10; ++nForm) {
        TokenPick pick;
        if (!PickTokenForm(strToken, nForm, {}, &pick))
            continue;
        if (pick.m_kind == TokenPick::Kind::Halves) {
            RemoveToken(pick.m_strHalf1, dWeight);
            RemoveToken(pick.m_strHalf2, dWeight);
        }
        for (int nSlot : pick.m_slots)
            subtract(nSlot);
        for (int nClass : pick.m_classes)
            for (int nSlot = nClass * 16; nSlot < nClass * 16 + 16; ++nSlot)
                if (IsValidSlot(nSlot))
                    subtract(nSlot);
        return;
    }
}
