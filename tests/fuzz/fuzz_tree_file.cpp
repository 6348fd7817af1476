// Decision-tree files (.bev): any bytes read without harm; a tree that reads is written, read back and
// written again to the same text, and its diagram lays out; its game is checked and the tree computed from
// it as the window loads it.

#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeGameFit.h"
#include "tests/fuzz/FuzzTreeText.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Parses the text into a fresh tree; the tree's text afterwards ("" when nothing was read).
std::string Reread(const std::string& strText)
{
    CEVTreeData tree(nullptr);
    std::string strResult;
    if (tree.ParseTreeText(strText, {})) {
        tree.Relayout();
        tree.UpdateConditionTexts();
        strResult = tree.GetTreeText();
        // The window's loading: the game checked, the tree computed from it when it does not follow it.
        CEVTreeGameFit fit(tree);
        if (fit.CheckGameFigures().empty() && !fit.FitsItsGame())
            fit.RecomputeTree(true);
    }
    CEVTreeData::DeleteTree(tree.m_pRoot);
    tree.m_pRoot = nullptr;
    return strResult;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CheckTreeFileRoundTrip(pData, nSize, Reread);
    return 0;
}
