/*
 * Checks how an image path yields its format and the folder to remember. The extension counts only
 * after a dot in the last path part, so "png" and "/a.png/b" have no format.
 */
#include "controls/model/ImageFileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageFileNamesTest, FormatsFollowTheExtensionInAnyCase)
{
    struct Case
    {
        const char* pszPath;
        EImageFormat format;
    } const cases[] = {
        {"/a/b.png", EImageFormat::Png},  {"/a/b.PNG", EImageFormat::Png}, {"b.JPG", EImageFormat::Jpeg},
        {"b.jpeg", EImageFormat::Jpeg},   {"b.Gif", EImageFormat::Gif},    {"b.bmp", EImageFormat::Bmp},
        {"b.tiff", EImageFormat::None},   {"png", EImageFormat::None},     {"", EImageFormat::None},
        {"/a.png/b", EImageFormat::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageFormatOfPath(c.pszPath), c.format) << c.pszPath;
}

TEST(ImageFileNamesTest, RememberedFolderIsThePathUpToItsLastSeparator)
{
    // The separator itself is dropped, and both slash and backslash count. A bare file name gives
    // an empty folder.
    EXPECT_EQ(RememberedFolderOfPath("/home/u/shots/a.png"), "/home/u/shots");
    EXPECT_EQ(RememberedFolderOfPath("C:\\shots\\a.png"), "C:\\shots");
    EXPECT_EQ(RememberedFolderOfPath("a.png"), "");
}

} // namespace
