/*
 * Finds the matrix cell under a screen point by testing the cells in turn, and turns a list of
 * classes into hot cells by comparing it with m_abHot, the state set last.
 */
#include "controls/MatrixCellPreview.h"

#include "controls/OwnerDrawButton.h"

bool CMatrixCellPreview::HitTest(const wxPoint& ptScreen, int& nRow, int& nColumn) const
{
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c)
            if (m_fnCell(r, c)->GetScreenRect().Contains(ptScreen)) {
                nRow = r;
                nColumn = c;
                return true;
            }
    nRow = nColumn = -1;
    return false;
}

void CMatrixCellPreview::Show(const std::vector<int>& anClasses)
{
    std::array<bool, kClassCount> abWanted{};
    // Indices out of range are ignored, and duplicates end in the same flag.
    for (int nClass : anClasses)
        if (nClass >= 0 && nClass < kClassCount)
            abWanted[size_t(nClass)] = true;
    for (int nClass = 0; nClass < kClassCount; ++nClass) {
        // Cells already in the wanted state are not touched.
        if (abWanted[size_t(nClass)] == m_abHot[size_t(nClass)])
            continue;
        COwnerDrawButton* pCell = m_fnCell(ClassRank2(nClass), ClassRank1(nClass));
        if (abWanted[size_t(nClass)])
            pCell->SetHot(true);
        else
            pCell->ClearHot(true);
        m_abHot[size_t(nClass)] = abWanted[size_t(nClass)];
    }
}
