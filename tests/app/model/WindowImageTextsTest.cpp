/*
 * Checks how range and board texts become an image name, how that name becomes an upload link with
 * a clipboard form, and how the image server settings are read. The name and link tests compare
 * plain texts. The settings test goes through a CIniProfile, where a usable stored value replaces
 * the default.
 */
#include "app/model/EquityGraphOpening.h"
#include "common/IniProfile.h"
#include "controls/model/WindowImageTexts.h"
#include "tests/common/DataHomeFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowImageTextsTest, ImageNamesCutRangesAndReplaceSeparators)
{
    struct Case
    {
        std::vector<std::string> ranges;
        const char* pszBoard;
        const char* pszName;
    } const cases[] = {
        {{"AA,KK,QQ,JJ", "random"}, "AhKd7c", "[AA,KK,QQ...] vs. [random] Board=AhKd7c"},
        {{"12345678", "", "50:AKs"}, "", "[12345678] vs. [50 AKs]"}, // exactly 8 stays whole; empty skipped
        {{"**h", "AK/AQ"}, "", "[xxh] vs. [AK-AQ]"},
        {{"50:QQ+,AKs"}, "Qs8h2d7c", "[50 QQ+,A...] Board=Qs8h2d7c"},
    };
    // Separators are replaced one for one, so they don't shift the cut: 50:QQ+,AKs keeps its first
    // 8 characters as 50 QQ+,A and then gets three dots.
    for (const Case& c : cases)
        EXPECT_EQ(BuildImageName(c.ranges, c.pszBoard), c.pszName);
}

TEST(WindowImageTextsTest, UploadLinks)
{
    const std::string strLink =
        BuildUploadLink("https://www.brantel.example", "screenshots", "[AA] vs. [KK].png");
    EXPECT_EQ(strLink, "https://www.brantel.example/uploads/screenshots/[AA] vs. [KK].png");
    // Spaces turn into %20, while the brackets stay as they are.
    EXPECT_EQ(ClipboardLink(strLink),
              "https://www.brantel.example/uploads/screenshots/[AA]%20vs.%20[KK].png");
    // An octal escape takes at most three digits, so \033C2 is the escape character followed by
    // the letters C2.
    EXPECT_EQ(FormatUploadedLinkLines("x y"),
              " \r\n \r\nImage successfully uploaded to\r\n\033C2x y\033c\r\n");
}

using WindowImageSettingsTest = CDataHomeFixture;

TEST_F(WindowImageSettingsTest, ServerSettingsDefaultToTheShippedValues)
{
    CIniProfile profile;
    ImageServerSettings settings = ReadImageServerSettings(profile, "https://www.brantel.example");
    EXPECT_EQ(settings.strPassword, "mivoqa39");
    EXPECT_EQ(settings.nPort, 21);
    EXPECT_NE(settings.strUser.find('@'), std::string::npos); // an e-mail address
    ASSERT_TRUE(profile.WriteString("Global", "ImageServerHost", "127.0.0.1"));
    ASSERT_TRUE(profile.WriteInt("Global", "ImageServerPort", 70000));
    ASSERT_TRUE(profile.WriteString("Global", "ImageServerPassword", "other"));
    settings = ReadImageServerSettings(profile, "https://www.brantel.example");
    EXPECT_EQ(settings.strHost, "127.0.0.1");
    // 70000 lies above 65535, the highest TCP port, so the default port is used instead.
    EXPECT_EQ(settings.nPort, 21); // no such port
    EXPECT_EQ(settings.strPassword, "other");
}

} // namespace
