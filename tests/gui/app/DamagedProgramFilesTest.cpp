// Start-up with a damaged or missing data file of the program folder: each is told once, by name, with what
// goes without it, and the file is left as it was.

#include "app/BrantelApp.h"

#include "common/ProgramFolderFiles.h"
#include "common/UserNotices.h"
#include "common/ui/MessageBox.h"
#include "core/categories/PreflopInfos.h"
#include "core/engine/EquityEngine.h"
#include "core/engine/PreflopEquities.h"
#include "core/lut/LutTables.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/ProgramFileList.h"
#include "platform/ui/WxText.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A program folder with every file of the built one linked in but those of the map, which hold the bytes
// given (none: left out).
std::string ProgramFolderWith(const std::map<std::string, std::optional<std::string>>& files)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("program-files");
    for (const auto& entry : std::filesystem::directory_iterator(GetProgramFolder())) {
        const std::string strFile = entry.path().filename().string();
        if (!files.count(strFile) && strFile.rfind("tests_", 0) != 0)
            std::filesystem::create_symlink(entry.path(), JoinPath(strFolder, strFile));
    }
    for (const auto& [strName, bytes] : files) {
        if (bytes) {
            EXPECT_TRUE(WriteFileAtomic(JoinPath(strFolder, strName), *bytes));
        }
    }
    return strFolder;
}

// The boxes the application's start-up shows on the program folder, and whether it started (whileStarted
// runs on the started program); the application is started again on its own folder afterwards.
struct StartOutcome
{
    bool bStarted = false;
    std::vector<std::string> texts;
};

StartOutcome StartOn(const std::string& strFolder, const std::function<void()>& whileStarted = {})
{
    CBrantelApp& app = *GetBrantelApp();
    const std::string strOwn = GetProgramFolder();
    StartOutcome outcome;
    CMessageBoxRecorder recorder;
    ShutdownEquityEngine();
    app.DeleteSharedObjects();
    SetProgramFolderOverride(strFolder);
    outcome.bStarted = app.StartApplication();
    if (whileStarted)
        whileStarted();
    for (const MessageBoxRequest& box : recorder.GetBoxes())
        outcome.texts.push_back(ToUtf8(box.strText));
    ShutdownEquityEngine();
    app.DeleteSharedObjects();
    SetProgramFolderOverride(strOwn);
    EXPECT_TRUE(app.StartApplication());
    return outcome;
}

std::string RandomBytes(size_t nBytes, unsigned nSeed = 20261216)
{
    std::mt19937 random(nSeed);
    std::string bytes(nBytes, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string str;
    for (const std::string& strText : texts)
        str += strText + "\n---\n";
    return str;
}

// The messages about the file.
std::vector<std::string> AboutFile(const StartOutcome& outcome, const std::string& strName)
{
    std::vector<std::string> texts;
    for (const std::string& strText : outcome.texts)
        if (strText.find(strName) != std::string::npos)
            texts.push_back(strText);
    return texts;
}

// Every file of the table damaged at once, in two ways: cut in half, replaced by random bytes. Each is told
// once with its path, what was wrong and what goes without it, and keeps its bytes.
TEST(DamagedProgramFilesTest, EachDamagedFileIsToldOnceByName)
{
    struct Case
    {
        const char* pszDamage;
        bool bCut; // else random bytes
    };
    for (const Case& c : {Case{"cut in half", true}, Case{"random bytes", false}}) {
        SCOPED_TRACE(c.pszDamage);
        std::map<std::string, std::optional<std::string>> files;
        for (const ProgramFolderFile& file : GetProgramFolderFiles()) {
            std::string whole;
            const bool bShipped = ReadFileBytes(GetProgramFilePath(file.pszName), whole);
            ASSERT_EQ(bShipped, file.missing != ProgramFileMissing::NotShipped) << file.pszName;
            if (!c.bCut)
                files[file.pszName] = RandomBytes(3000);
            else if (bShipped) // within a line, never at a line's end
                files[file.pszName] =
                    whole.substr(0, whole.size() / 2 + (whole[whole.size() / 2 - 1] == '\n'));
        }
        const std::string strFolder = ProgramFolderWith(files);
        const StartOutcome outcome = StartOn(strFolder);
        EXPECT_TRUE(outcome.bStarted);
        for (const auto& entry : files) {
            const std::string& strName = entry.first;
            const auto& bytes = entry.second;
            SCOPED_TRACE(strName);
            const std::vector<std::string> texts = AboutFile(outcome, strName);
            ASSERT_EQ(texts.size(), 1u) << Joined(outcome.texts);
            const ProgramFolderFile& file =
                *std::find_if(GetProgramFolderFiles().begin(), GetProgramFolderFiles().end(),
                              [&](const ProgramFolderFile& f) { return f.pszName == strName; });
            const std::string strPath = JoinPath(strFolder, strName);
            const std::string strDamage = FindProgramFileDamage(file, *bytes);
            EXPECT_FALSE(strDamage.empty());
            EXPECT_EQ(texts[0], FormatProgramFileMessage(file, strPath, strDamage));
            EXPECT_NE(texts[0].find(file.pszWithout), std::string::npos);
            std::string after;
            EXPECT_TRUE(ReadFileBytes(strPath, after));
            EXPECT_EQ(after, *bytes); // nothing written over it
        }
    }
}

// A missing file is told once: the files the start-up check tells all left out at once, then each file whose
// reader tells it on its own; a file the program comes without is not missed.
TEST(DamagedProgramFilesTest, EachMissingFileIsToldOnceByName)
{
    std::map<std::string, std::optional<std::string>> told;
    std::vector<const ProgramFolderFile*> aByReader;
    for (const ProgramFolderFile& file : GetProgramFolderFiles()) {
        if (file.missing == ProgramFileMissing::Told || file.missing == ProgramFileMissing::NotShipped)
            told[file.pszName] = std::nullopt;
        else
            aByReader.push_back(&file);
    }
    const std::string strFolder = ProgramFolderWith(told);
    const StartOutcome outcome = StartOn(strFolder);
    EXPECT_TRUE(outcome.bStarted);
    for (const ProgramFolderFile& file : GetProgramFolderFiles()) {
        if (!told.count(file.pszName))
            continue;
        SCOPED_TRACE(file.pszName);
        const std::vector<std::string> texts = AboutFile(outcome, file.pszName);
        if (file.missing == ProgramFileMissing::NotShipped) {
            EXPECT_TRUE(texts.empty()) << Joined(texts);
            continue;
        }
        ASSERT_EQ(texts.size(), 1u) << Joined(outcome.texts);
        EXPECT_EQ(texts[0], FormatProgramFileMessage(file, JoinPath(strFolder, file.pszName), std::string()));
    }
    for (const ProgramFolderFile* pFile : aByReader) {
        SCOPED_TRACE(pFile->pszName);
        const StartOutcome alone = StartOn(ProgramFolderWith({{pFile->pszName, std::nullopt}}));
        const std::vector<std::string> texts = AboutFile(alone, pFile->pszName);
        ASSERT_EQ(texts.size(), 1u) << Joined(alone.texts);
        EXPECT_NE(texts[0].find("application is corrupted."), std::string::npos) << texts[0];
        EXPECT_EQ(alone.bStarted, pFile->missing != ProgramFileMissing::ReaderEnds);
    }
}

// A file of the program folder that is not the one the build installed, though its size, header or form
// are those of a whole one: each is told once by path with what the program does next, the program does not
// use it, and it keeps its bytes.
TEST(DamagedProgramFilesTest, FilesThatDifferFromTheInstalledOnesAreToldAndNotUsed)
{
    auto whole = [](const char* pszName) {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(GetProgramFilePath(pszName), bytes)) << pszName;
        return bytes;
    };
    // 2 KB of random bytes at nOffset, size and header kept.
    auto innerDamage = [&](const char* pszName, size_t nOffset) {
        std::string bytes = whole(pszName);
        bytes.replace(nOffset, 2048, RandomBytes(2048, static_cast<unsigned>(nOffset)));
        return bytes;
    };
    // The first lines up to about half the file, ending at a line's end.
    auto cutAtLineEnd = [&](const char* pszName) {
        const std::string bytes = whole(pszName);
        return bytes.substr(0, bytes.find('\n', bytes.size() / 2) + 1);
    };
    // Printable text of the file's size in lines.
    auto junkText = [&](const char* pszName) {
        const size_t nBytes = whole(pszName).size();
        std::string bytes;
        while (bytes.size() < nBytes)
            bytes += "[Junk]\nsome text that is no entry, 12 34\n";
        return bytes;
    };
    auto preflopTables = [] { return GetEquityEngine().GetPreflopEquities(); };
    auto flopHitTable = [] { return GetWindowContext().Shared().m_pPreflopInfos.get(); };
    struct Case
    {
        const char* pszFile;
        std::string bytes;
        // True when the started program does not use the file.
        std::function<bool(const std::string& strPath)> isUnused;
    };
    auto withheld = [](const std::string& strPath) {
        std::string bytes;
        return IsFileWithheld(strPath) && ReadFileBytes(strPath, bytes) && bytes.empty();
    };
    auto riverUnused = [&](const std::string&) {
        double dEquity, dWin, dTie;
        return preflopTables()->GetTableState(2) == CPreflopEquities::TableState::Damaged &&
               preflopTables()->Lookup(0, 3, 1, 2, 2, 1, 2, 0, dEquity, dWin, dTie, 2) == 0;
    };
    auto lutUnused = [](const std::string& strPath) { return MapLutRanksFile(strPath) == nullptr; };
    auto listedAsDiffering = [](const std::string& strPath) {
        return CompareWithFileList(strPath) == ListedFileState::Differs;
    };
    std::vector<Case> cases = {
        {"River.bin", whole("Turn.bin"), riverUnused},
        {"Preflop.bin", innerDamage("Preflop.bin", 1 << 20),
         [&](const std::string&) { return flopHitTable()->IsLoaded() == 0; }},
    };
    for (size_t nOffset : {size_t{65536}, size_t{300000}, size_t{900000}})
        cases.push_back({"HandEvaluator.bin", innerDamage("HandEvaluator.bin", nOffset), listedAsDiffering});
    for (size_t nOffset : {size_t{8192}, size_t{65536}, size_t{1000000}, size_t{1600000}})
        cases.push_back({"LutRanks.bin", innerDamage("LutRanks.bin", nOffset), lutUnused});
    for (const char* pszFile : {"PreflopPredefined.ini", "ColorThemesGrouping.ini", "ICMPayoutStructures.ini",
                                "PreflopShortcuts.ini", "ColorThemes.ini"}) {
        cases.push_back({pszFile, cutAtLineEnd(pszFile), withheld});
        cases.push_back({pszFile, junkText(pszFile), withheld});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszFile) + " of " + std::to_string(c.bytes.size()) + " bytes");
        const std::string strFolder = ProgramFolderWith({{c.pszFile, c.bytes}});
        const std::string strPath = JoinPath(strFolder, c.pszFile);
        bool bUnused = false;
        const StartOutcome outcome = StartOn(strFolder, [&] { bUnused = c.isUnused(strPath); });
        EXPECT_TRUE(outcome.bStarted);
        EXPECT_TRUE(bUnused);
        ASSERT_EQ(outcome.texts.size(), 1u) << Joined(outcome.texts);
        EXPECT_NE(outcome.texts[0].find(strPath), std::string::npos) << outcome.texts[0];
        EXPECT_NE(outcome.texts[0].find("does not read"), std::string::npos) << outcome.texts[0];
        std::string after;
        EXPECT_TRUE(ReadFileBytes(strPath, after));
        EXPECT_EQ(after, c.bytes); // nothing written over it
    }
}

// The list without the lines of the files named, and with every other line as given.
std::string ListWithout(const std::vector<std::string>& aNames)
{
    std::string strList, strKept;
    EXPECT_TRUE(ReadFileBytes(GetProgramFilePath(kProgramFileList), strList));
    for (size_t nStart = 0; nStart < strList.size();) {
        const size_t nEnd = std::min(strList.find('\n', nStart), strList.size() - 1) + 1;
        const std::string strLine = strList.substr(nStart, nEnd - nStart);
        if (std::none_of(aNames.begin(), aNames.end(),
                         [&](const std::string& strName) { return strLine.rfind(strName + " ", 0) == 0; }))
            strKept += strLine;
        nStart = nEnd;
    }
    return strKept;
}

// The tables replaced as a user whose install went wrong finds them (River.bin by Turn.bin, LutRanks.bin with
// 2 KB of other bytes inside), with the folder's list in each state it may be in: each table is refused and
// told once, the list's own state once when there is one to tell, and no figure comes from a wrong table.
TEST(DamagedProgramFilesTest, DamagedTablesAreToldWhateverTheListSays)
{
    std::string strList, strTurn, strLut;
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath(kProgramFileList), strList));
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("Turn.bin"), strTurn));
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("LutRanks.bin"), strLut));
    strLut.replace(800000, 2048, RandomBytes(2048, 800000));
    std::string strCrlf;
    for (char c : strList)
        strCrlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // River.bin's line with another hash of the same form.
    std::string strEdited = strList;
    const size_t nRiverHash = strEdited.find('\n', strEdited.find("River.bin ")) - 1;
    strEdited[nRiverHash] = strEdited[nRiverHash] == '0' ? '1' : '0';
    struct Case
    {
        const char* pszList;
        std::optional<std::string> list; // none: no list
        bool bListTold;                  // the list's state is told
    };
    const Case cases[] = {
        {"missing", std::nullopt, true},
        {"edited", strEdited, false},
        {"with CRLF line ends", strCrlf, false},
        {"cut by its last byte", strList.substr(0, strList.size() - 1), false},
        {"cut within a line", strList.substr(0, strList.size() / 2 + 3), true},
        {"without the tables' lines", ListWithout({"River.bin", "LutRanks.bin"}), true},
        {"empty", std::string(), true},
        {"of other text", std::string("not a list\n"), true},
    };
    auto riverRefused = [] {
        double dEquity, dWin, dTie;
        const CPreflopEquities* pTables = GetEquityEngine().GetPreflopEquities();
        return pTables->GetTableState(2) == CPreflopEquities::TableState::Damaged &&
               pTables->Lookup(0, 3, 1, 2, 2, 1, 2, 0, dEquity, dWin, dTie, 2) == 0 && dEquity == 0.0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("the list ") + c.pszList);
        const std::string strFolder =
            ProgramFolderWith({{"River.bin", strTurn}, {"LutRanks.bin", strLut}, {kProgramFileList, c.list}});
        const std::string strRiver = JoinPath(strFolder, "River.bin");
        const std::string strLutPath = JoinPath(strFolder, "LutRanks.bin");
        bool bRiverRefused = false, bLutRefused = false;
        const StartOutcome outcome = StartOn(strFolder, [&] {
            bRiverRefused = riverRefused();
            bLutRefused = MapLutRanksFile(strLutPath) == nullptr;
        });
        EXPECT_TRUE(outcome.bStarted);
        EXPECT_TRUE(bRiverRefused);
        EXPECT_TRUE(bLutRefused);
        const auto count = [&](const std::string& strPart) {
            return std::count_if(outcome.texts.begin(), outcome.texts.end(), [&](const std::string& strText) {
                return strText.find(strPart) != std::string::npos;
            });
        };
        EXPECT_EQ(count("damaged: " + strRiver), 1) << Joined(outcome.texts);
        EXPECT_EQ(count(strLutPath + " in the program folder is damaged"), 1) << Joined(outcome.texts);
        EXPECT_EQ(count(JoinPath(strFolder, kProgramFileList)), c.bListTold ? 1 : 0) << Joined(outcome.texts);
        EXPECT_EQ(outcome.texts.size(), c.bListTold ? 3u : 2u) << Joined(outcome.texts);
    }
}

// The files of the folder that are not whole, each with why: not read (but a file the program comes
// without), or damaged.
std::vector<std::string> FindFilesNotWhole(const std::string& strFolder)
{
    std::vector<std::string> faults;
    for (const ProgramFolderFile& file : GetProgramFolderFiles()) {
        std::string bytes;
        if (!ReadFileBytes(JoinPath(strFolder, file.pszName), bytes)) {
            if (file.missing != ProgramFileMissing::NotShipped)
                faults.push_back(std::string(file.pszName) + ": not read");
        } else if (const std::string strDamage = FindProgramFileDamage(file, bytes); !strDamage.empty()) {
            faults.push_back(std::string(file.pszName) + ": " + strDamage);
        }
    }
    return faults;
}

TEST(DamagedProgramFilesTest, TheShippedFilesAreWhole)
{
    EXPECT_EQ(FindFilesNotWhole(GetProgramFolder()), std::vector<std::string>());
}

// The check of the shipped files names a file it could not read and a damaged one.
TEST(DamagedProgramFilesTest, AFileLeftOutOrDamagedIsNotWhole)
{
    std::map<std::string, std::optional<std::string>> planted;
    std::vector<std::string> expected;
    for (const ProgramFolderFile& file : GetProgramFolderFiles()) {
        const std::string strName = file.pszName;
        if (file.missing == ProgramFileMissing::NotShipped) {
            planted[strName] = std::nullopt; // no fault: the program comes without it
        } else if (expected.empty()) {
            planted[strName] = std::nullopt;
            expected.push_back(strName + ": not read");
        } else if (expected.size() == 1) {
            planted[strName] = std::string();
            expected.push_back(strName + ": it is empty");
        }
    }
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(FindFilesNotWhole(ProgramFolderWith(planted)), expected);
}

// The build lists every file it installs, each as it is in the build's folder.
TEST(DamagedProgramFilesTest, TheBuildListsEveryInstalledFileAsWhole)
{
    std::vector<std::string> names = {"Flop.bin", "Turn.bin", "River.bin"};
    for (const ProgramFolderFile& file : GetProgramFolderTables())
        names.push_back(file.pszName);
    for (const ProgramFolderFile& file : GetProgramFolderFiles())
        if (file.missing != ProgramFileMissing::NotShipped)
            names.push_back(file.pszName);
    for (const std::string& strName : names)
        EXPECT_EQ(CompareWithFileList(GetProgramFilePath(strName)), ListedFileState::Whole) << strName;
}

// What makes a file damaged, on small texts.
TEST(DamagedProgramFilesTest, DamageIsFoundByWhatTheFileNeeds)
{
    const ProgramFolderFile predefined = {
        "P.ini", ProgramFileEncoding::Utf8, ProgramFileMissing::Told, "Predefined", false, "x"};
    const ProgramFolderFile rankings = {
        "R.ini", ProgramFileEncoding::Utf8, ProgramFileMissing::Told, "", true, "x"};
    const ProgramFolderFile utf16 = {
        "U.ini", ProgramFileEncoding::Utf16Le, ProgramFileMissing::Told, "", false, "x"};
    // Each class once, row by row of the grid: "AA,AKs,...,A2s,AKo,KK,KQs,...".
    const std::string strRanks = "AKQJT98765432";
    std::string strClasses;
    for (int nRow = 0; nRow < 13; ++nRow)
        for (int nColumn = 0; nColumn < 13; ++nColumn)
            strClasses += std::string(strClasses.empty() ? "" : ",") + strRanks[std::min(nRow, nColumn)] +
                          strRanks[std::max(nRow, nColumn)] +
                          (nRow == nColumn  ? ""
                           : nRow < nColumn ? "s"
                                            : "o");
    std::string strAaThenKings = "AA"; // 169 names, but 168 of them the same class
    for (int i = 1; i < 169; ++i)
        strAaThenKings += ",KK";
    struct Case
    {
        const ProgramFolderFile* pFile;
        std::string bytes;
        const char* pszDamage;
    };
    const Case cases[] = {
        {&predefined, "; note\n[predefined]\r\nAA\r\n", ""}, // sections are found without regard to case
        {&predefined, "", "it is empty"},
        {&predefined, "[Predefined]\nAA", "it ends in the middle of a line"},
        {&predefined, "[Other]\nAA\n", "its section [Predefined] is missing"},
        {&predefined, std::string("[Predefined]\nA\0A\n", 17), "it is not text"},
        {&predefined, "[Predefined]\n\xC3\x28\n", "it is not text"}, // no UTF-8
        {&rankings, "[One]\n" + strClasses + "\n", ""},
        {&rankings, "[One]\n" + strClasses + "\n[Two]\nAA,KK\n",
         "the ranking [Two] does not list the 169 hand classes"},
        {&rankings, "[One]\n" + strClasses + "\n[Two]\n",
         "the ranking [Two] does not list the 169 hand classes"},
        {&rankings, "[One]\n" + strAaThenKings + "\n",
         "the ranking [One] does not list the 169 hand classes"},
        {&rankings, "[One]\n" + strClasses + "\n[Two]\n" + strClasses + ",AA\n",
         "the ranking [Two] does not list the 169 hand classes"},
        {&rankings, "; nothing\n", "it holds no ranking"},
        {&utf16, std::string("A\0\n\0", 4), ""},
        {&utf16, std::string("A\0\n", 3), "it is not text"},
        {&utf16,
         std::string("\x00\xD8"
                     "A\0\n\0",
                     6),
         "it is not text"}, // a lone high surrogate
        {&utf16, std::string("A\0B\0", 4), "it ends in the middle of a line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 40));
        EXPECT_EQ(FindProgramFileDamage(*c.pFile, c.bytes), c.pszDamage);
    }
}

} // namespace
