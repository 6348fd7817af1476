#pragma once

// The suit pairs ticked in the suit pop-up, as the pop-up's 4 x 4 grid: row = the suit of the second card,
// column = the suit of the first card (suit index 0 = d, 1 = h, 2 = s, 3 = c). A fresh set has all
// sixteen pairs ticked.
struct SuitPairSet
{
    bool m_bChecked[4][4] = {{true, true, true, true},
                             {true, true, true, true},
                             {true, true, true, true},
                             {true, true, true, true}};

    // The tick of (row, column); false outside 0..3.
    bool IsSuitComboChecked(int nRow, int nColumn) const
    {
        return nRow >= 0 && nRow < 4 && nColumn >= 0 && nColumn < 4 && m_bChecked[nRow][nColumn];
    }
    bool AreAllSuitCombosChecked() const
    {
        for (const auto& row : m_bChecked)
            for (bool b : row)
                if (!b)
                    return false;
        return true;
    }
    void SetAll(bool bChecked)
    {
        for (auto& row : m_bChecked)
            for (bool& b : row)
                b = bChecked;
    }
};
