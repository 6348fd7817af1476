/*
 * Checks the table of flop sets in Preflop.bin, one bit per flop, against the separate flop-count
 * table and against its own layout, then checks that a bad file is refused. The tests on the good
 * file share one loaded table and one raw copy of the bytes, so a block can be compared with the
 * file it came from. The damage tests write altered copies into a scratch folder and load those by
 * path. A recorder has to be in place before the first query, because that query reads the file
 * and reports a failure.
 */
#include "core/categories/PreflopInfos.h"

#include "common/UserNotices.h"
#include "core/categories/FlopHitStatistics.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <bit>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records the messages reported while it lives.
class CMessageRecorder
{
  public:
    // The sink keeps a pointer to this object, so a recorder must stay at its address while it is
    // installed. The earlier sink is kept for the destructor, which puts it back before the
    // members are destroyed; nested recorders therefore have to end in reverse order.
    CMessageRecorder()
    {
        m_previous =
            SetUserMessageSink([this](const std::string& strText) { m_messages.push_back(strText); });
    }
    ~CMessageRecorder() { SetUserMessageSink(m_previous); }

    std::vector<std::string> m_messages;

  private:
    UserMessageSink m_previous;
};

class PreflopInfosTest : public testing::Test
{
  protected:
    // Runs once for the whole suite, so the 22 MB file is not read again for each test. The tests
    // only read the shared objects and must not change them.
    static void SetUpTestSuite()
    {
        s_pFile = std::make_unique<std::string>();
        ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("Preflop.bin"), *s_pFile));
        CMessageRecorder recorder;
        s_pInfos = std::make_unique<CPreflopInfos>();
        EXPECT_TRUE(recorder.m_messages.empty());
    }
    static void TearDownTestSuite()
    {
        s_pInfos.reset();
        s_pFile.reset();
    }

    static std::unique_ptr<std::string> s_pFile;
    static std::unique_ptr<CPreflopInfos> s_pInfos;
};

std::unique_ptr<std::string> PreflopInfosTest::s_pFile;
std::unique_ptr<CPreflopInfos> PreflopInfosTest::s_pInfos;

TEST_F(PreflopInfosTest, GeneratedFileHasTheFixedSize)
{
    EXPECT_EQ(s_pFile->size(), 22413456u); // 8,112 blocks of 2,763 bytes
    EXPECT_EQ(s_pInfos->IsLoaded(), 1);
}

TEST_F(PreflopInfosTest, BlocksOutsideTheTableAreNone)
{
    // Each of these calls puts one index just past its end: the valid ranges are 0 to 12, 0 to 12
    // and 0 to 47.
    EXPECT_EQ(s_pInfos->GetBitset(13, 0, 0), nullptr);
    EXPECT_EQ(s_pInfos->GetBitset(0, 13, 0), nullptr);
    EXPECT_EQ(s_pInfos->GetBitset(0, 0, 48), nullptr);
    // The end of the last block lies exactly one file size after the start of the first, so the
    // blocks are contiguous in memory.
    const std::uint8_t* pLast = s_pInfos->GetBitset(12, 12, 47);
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast + 2763, s_pInfos->GetBitset(0, 0, 0) + 22413456);
    // block (a, b, k) starts at byte ((a x 13 + b) x 48 + k) x 2763
    const size_t nOffset = ((5u * 13 + 2) * 48 + 17) * 2763;
    // For block (5, 2, 17): 5 x 13 + 2 = 67, 67 x 48 + 17 = 3233, and 3233 x 2763 = byte
    // 8,932,779.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s_pInfos->GetBitset(5, 2, 17)), 2763),
              s_pFile->substr(nOffset, 2763));
}

int CountBits(const std::uint8_t* pBlock)
{
    int n = 0;
    for (int i = 0; i < kPreflopBlockBytes; ++i)
        n += std::popcount(pBlock[i]);
    return n;
}

// Each set holds as many flops as the count table gives for its entry; the spare bits and category 39 stay
// empty; the made-hand sets of a class are disjoint.
TEST_F(PreflopInfosTest, SetsAgreeWithTheCountTable)
{
    for (int a = 0; a < 13; ++a)
        for (int b = 0; b < 13; ++b) {
            SCOPED_TRACE(testing::Message() << a << "," << b);
            for (int k = 0; k < kFlopHitEntryCount; ++k) {
                const int nCategory = FlopHitEntryCategory(k);
                // A negative category marks a count entry that has no bit set of its own, so there
                // is nothing to compare.
                if (nCategory >= 0) {
                    EXPECT_EQ(CountBits(s_pInfos->GetBitset(a, b, nCategory)), g_aFlopCategoryCounts[a][b][k])
                        << "entry " << k;
                }
            }
            EXPECT_EQ(CountBits(s_pInfos->GetBitset(a, b, 39)), 0);
            std::vector<std::uint8_t> made(kPreflopBlockBytes, 0);
            int nMade = 0;
            for (int nCategory = 0; nCategory <= 27; ++nCategory) {
                if (nCategory == 25 || nCategory == 26)
                    continue; // the no-pair overlays (with / without an ace)
                const std::uint8_t* pBlock = s_pInfos->GetBitset(a, b, nCategory);
                // There are C(52, 3) = 22,100 flops, which fill 2,762 bytes and four bits. The
                // upper four bits of the last byte stand for no flop and must be clear.
                EXPECT_EQ(pBlock[kPreflopBlockBytes - 1] & 0xF0, 0);
                for (int i = 0; i < kPreflopBlockBytes; ++i) {
                    // The overlap test has to come before the merge; after it, every set bit would
                    // collide with itself.
                    EXPECT_EQ(made[i] & pBlock[i], 0) << "category " << nCategory;
                    made[i] |= pBlock[i];
                }
                // As the sets are disjoint, the sum of their counts is the size of their union.
                // Two known hole cards leave C(50, 3) = 19,600 possible flops.
                nMade += CountBits(pBlock);
            }
            // every flop that avoids the combination, but those of trips on the board
            EXPECT_EQ(nMade, 19600 - g_aFlopCategoryCounts[a][b][12]);
        }
}

class PreflopInfosDamageTest : public testing::Test
{
  protected:
    // The damaged copies go to this folder, so the program's own Preflop.bin stays untouched for
    // the other tests.
    void SetUp() override { m_strFolder = CTestEnvironment::MakeScratchFolder("preflop"); }
    std::string m_strFolder;
};

TEST_F(PreflopInfosDamageTest, FileOneByteShortIsNotLoaded)
{
    std::string strBytes;
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("Preflop.bin"), strBytes));
    strBytes.pop_back();
    const std::string strPath = m_strFolder + "/Preflop.bin";
    ASSERT_TRUE(WriteFileAtomic(strPath, strBytes));

    CMessageRecorder recorder;
    CPreflopInfos infos(strPath);
    EXPECT_EQ(infos.IsLoaded(), 0);
    ASSERT_EQ(recorder.m_messages.size(), 1u);
    EXPECT_EQ(recorder.m_messages[0], "Can't read Preflop-Infos from " + strPath +
                                          ". The flop-hit statistics are not available. Please re-install "
                                          "the application.");
}

// Bytes that keep the size but not the content: the bit counts no longer match the count table.
TEST_F(PreflopInfosDamageTest, InRangeGarbageIsRefusedByTheCounts)
{
    std::string strBytes;
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("Preflop.bin"), strBytes));
    // Block 13 x 48 + 18 = 642 starts at byte 1,773,846. The other block is number 651, nine
    // blocks further on, so the two ranges swapped below do not overlap.
    const size_t nBlock = ((1 * 13 + 0) * 48 + 18) * size_t{kPreflopBlockBytes}; // AKs, top pair
    const size_t nOther = ((1 * 13 + 0) * 48 + 27) * size_t{kPreflopBlockBytes}; // AKs, nothing
    struct Case
    {
        const char* pszName;
        std::function<void(std::string&)> damage;
    };
    // Flipping one bit moves a set's count by one. The swap keeps the file's total number of set
    // bits, so only a comparison set by set can notice it. The 0x55 fill gives each block 2763 x 4
    // = 11,052 bits, spare ones included.
    const Case cases[] = {
        {"one more flop in a set", [&](std::string& s) { s[nBlock + 5] ^= 0x10; }},
        {"a spare bit set", [&](std::string& s) { s[nBlock + kPreflopBlockBytes - 1] |= 0x80; }},
        {"two sets swapped",
         [&](std::string& s) {
             std::swap_ranges(s.begin() + nBlock, s.begin() + nBlock + kPreflopBlockBytes,
                              s.begin() + nOther);
         }},
        {"every byte the same", [&](std::string& s) { std::fill(s.begin(), s.end(), '\x55'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Each case starts from the intact bytes, so the damage does not add up from one case to
        // the next.
        std::string strDamaged = strBytes;
        c.damage(strDamaged);
        const std::string strPath = m_strFolder + "/Preflop.bin";
        ASSERT_TRUE(WriteFileAtomic(strPath, strDamaged));
        CMessageRecorder recorder;
        CPreflopInfos infos(strPath);
        EXPECT_EQ(infos.IsLoaded(), 0);
        ASSERT_EQ(recorder.m_messages.size(), 1u);
        EXPECT_NE(recorder.m_messages[0].find("Preflop.bin is damaged"), std::string::npos);
    }
}

TEST_F(PreflopInfosDamageTest, MissingOrUnreadableFileIsNotLoaded)
{
    struct Case
    {
        const char* pszName;
        const char* pszMessage;
    };
    MakeFolders(m_strFolder + "/folder");
    ASSERT_TRUE(WriteFileAtomic(m_strFolder + "/empty", ""));
    // Only a missing path gives the "open" message; an empty file and a folder are both reported
    // as unreadable.
    const Case cases[] = {
        {"missing", "Can't open "},
        {"empty", "Can't read Preflop-Infos from "},
        {"folder", "Can't read Preflop-Infos from "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CMessageRecorder recorder;
        CPreflopInfos infos(m_strFolder + "/" + c.pszName);
        EXPECT_EQ(infos.IsLoaded(), 0);
        ASSERT_EQ(recorder.m_messages.size(), 1u);
        EXPECT_EQ(recorder.m_messages[0], c.pszMessage + m_strFolder + "/" + c.pszName +
                                              ". The flop-hit statistics are not available. Please "
                                              "re-install the application.");
    }
}

TEST_F(PreflopInfosDamageTest, FileIsReadWhenFirstAskedFor)
{
    CMessageRecorder recorder;
    const CPreflopInfos infos(m_strFolder + "/missing");
    EXPECT_TRUE(recorder.m_messages.empty());
    // The result is dropped: the call is made only to trigger the read, which the constructor has
    // put off.
    infos.GetBitset(0, 0, 0);
    ASSERT_EQ(recorder.m_messages.size(), 1u);
    // Reported once.
    EXPECT_EQ(infos.IsLoaded(), 0);
    // Asking again after a failed read must not add a second message, so the count stays at one.
    ASSERT_EQ(recorder.m_messages.size(), 1u);
    EXPECT_EQ(recorder.m_messages[0], "Can't open " + m_strFolder +
                                          "/missing. The flop-hit statistics are not available. Please "
                                          "re-install the application.");
}

} // namespace
