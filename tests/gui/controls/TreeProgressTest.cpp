// Long reads and writes of the user file behind a progress window.
#include "tests/gui/controls/TreeTestSupport.h"

namespace {

// Records what the tree asks of its progress windows and stops when told to.
struct ProgressLog
{
    std::vector<RangeTreeProgressRequest> requests;
    int nLower = -1;
    int nUpper = -1;
    std::vector<int> positions;
    int nChecks = 0;
    int nStopAtCheck = -1; // the check (counted from 1) that reports a Stop request; -1 = never
};

class CFakeProgress : public CRangeTreeProgress
{
  public:
    explicit CFakeProgress(ProgressLog& log) : m_log(log) {}
    void SetRange(int nLower, int nUpper) override
    {
        m_log.nLower = nLower;
        m_log.nUpper = nUpper;
    }
    int SetPos(int nPos) override
    {
        const int nOld = m_log.positions.empty() ? 0 : m_log.positions.back();
        m_log.positions.push_back(nPos);
        return nOld;
    }
    bool CheckCancelButton() override { return ++m_log.nChecks == m_log.nStopAtCheck; }

  private:
    ProgressLog& m_log;
};

class CProgressHook
{
  public:
    explicit CProgressHook(ProgressLog& log)
    {
        m_previous = SetRangeTreeProgressOpener([&log](const RangeTreeProgressRequest& request) {
            log.requests.push_back(request);
            return std::make_unique<CFakeProgress>(log);
        });
    }
    ~CProgressHook() { SetRangeTreeProgressOpener(m_previous); }

  private:
    RangeTreeProgressOpener m_previous;
};

// A user file of nRanges ranges under the root.
std::string ManyRanges(int nRanges)
{
    std::string strText = "[Userdefined]\nUser-defined ranges\n";
    for (int i = 0; i < nRanges; ++i)
        strText += ".Range number " + std::to_string(i) + " {AA,KK,QQ,JJ,AKs}\n";
    return strText;
}

} // namespace

TEST_F(CTreeTest, SmallFilesNeedNoProgressWindow)
{
    ProgressLog log;
    CProgressHook hook(log);
    WriteUserFile(ManyRanges(100)); // 100 lines of about 40 characters: 8,000 bytes, 101 items
    m_pTree->LoadRanges();
    EXPECT_TRUE(m_pTree->SaveUserdefinedRanges());
    EXPECT_TRUE(log.requests.empty());
}

TEST_F(CTreeTest, LargeFileLoadsBehindAProgressWindowThatCanStopIt)
{
    ProgressLog log;
    CProgressHook hook(log);
    WriteUserFile(ManyRanges(700)); // over 50,000 bytes
    std::string strBytes;
    ASSERT_TRUE(ReadFileBytes(UserFilePath(), strBytes));
    ASSERT_GE(strBytes.size(), 50001u);

    m_pTree->LoadRanges();
    ASSERT_EQ(log.requests.size(), 1u);
    EXPECT_EQ(log.requests[0].nCaptionId, 5160);
    EXPECT_TRUE(log.requests[0].bTopmost);
    EXPECT_EQ(log.requests[0].pParent, nullptr);
    EXPECT_EQ(log.nLower, 0);
    EXPECT_EQ(log.nUpper, int(strBytes.size()));
    ASSERT_FALSE(log.positions.empty());
    EXPECT_EQ(log.positions.back(), int(strBytes.size()));
    // The window moves in at most 200 steps (two positions each), whatever the number of lines.
    EXPECT_LE(log.positions.size(), 2u * 201u);
    EXPECT_EQ(m_pTree->GetChildrenCount(m_pTree->FindUserdefinedRoot(), false), 700u);

    // A Stop reported at the sixth step keeps what was read up to it: a few of the 700 ranges.
    log = ProgressLog();
    log.nStopAtCheck = 6;
    Reload();
    const size_t nKept = m_pTree->GetChildrenCount(m_pTree->FindUserdefinedRoot(), false);
    EXPECT_GE(nKept, 5u);
    EXPECT_LT(nKept, 70u);
}

TEST_F(CTreeTest, LargeTreeSavesBehindAProgressWindowAndAsksBeforeStopping)
{
    WriteUserFile(ManyRanges(250));
    m_pTree->LoadRanges();
    ProgressLog log;
    CProgressHook hook(log);
    CMessageBoxRecorder boxes;

    ASSERT_TRUE(m_pTree->SaveUserdefinedRanges());
    ASSERT_EQ(log.requests.size(), 1u);
    EXPECT_EQ(log.requests[0].nCaptionId, 5161);
    EXPECT_FALSE(log.requests[0].bTopmost);
    EXPECT_EQ(log.requests[0].pParent, m_pTree);
    const int nTotal = m_pTree->GetItemCountAll();
    EXPECT_EQ(log.nUpper, nTotal);
    EXPECT_EQ(log.positions.back(), nTotal);
    EXPECT_EQ(ReadUserFileText(), ManyRanges(250));

    // Stop at the second batch; No goes on, a later Yes leaves the file cut after that batch.
    log = ProgressLog();
    log.nStopAtCheck = 2;
    boxes.QueueAnswer(IDNO);
    ASSERT_TRUE(m_pTree->SaveUserdefinedRanges());
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    const std::string strQuestion =
        "Attention!\n\tOnly 60 from " + std::to_string(nTotal) +
        " ranges are saved. All remaining ranges will be lost.\n\n\tStop saving the "
        "ranges nevertheless?";
    EXPECT_EQ(boxes.GetLastText(), strQuestion);
    EXPECT_EQ(boxes.GetBoxes()[0].nType, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(ReadUserFileText(), ManyRanges(250));

    log = ProgressLog();
    log.nStopAtCheck = 2;
    boxes.QueueAnswer(IDYES);
    ASSERT_TRUE(m_pTree->SaveUserdefinedRanges());
    // 60 items visited: the root and 59 ranges.
    EXPECT_EQ(ReadUserFileText(), ManyRanges(59));
}
