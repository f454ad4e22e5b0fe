/*
 * Checks the help text from single page to search result: HTML is parsed into a title and visible
 * text, the links of index.html set the page order, and the search returns indexes into that page
 * list with a hit count. Parsing, links and program paths are tested on strings alone. The folder
 * test writes real pages into a temporary folder that the fixture makes and removes.
 */
#include "frame/core/helpindex.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "frame/core/calculators.h"

namespace {

TEST(HelpPages, TitleAndVisibleText) {
  const auto p = frame::parsehelppage("inputs.html",
                                      "<html><head><title>The  Input\nBoxes</title>"
                                      "<style>p { color: red }</style></head>"
                                      "<body><h1>Inputs</h1><!-- not shown -->"
                                      "<p>Plate thickness&nbsp;t &amp; span&#160;l:<br>0.1 &lt;= t</p>"
                                      "<script>var x = 1;</script><p>end &bogus; &#x3c3;</p></body></html>");
  EXPECT_EQ(p.file, "inputs.html");
  EXPECT_EQ(p.title, "The Input Boxes");
  // Tags and line breaks part words with one blank, while style, script, comment and title add
  // nothing. The unknown &bogus; stays as written, but &#x3c3; becomes its character.
  EXPECT_EQ(p.text, "Inputs Plate thickness t & span l: 0.1 <= t end &bogus; \u03c3");
  EXPECT_EQ(frame::parsehelppage("x.html", "<p>no title").title, "x.html");
}

TEST(HelpPages, ContentsLinksInOrderAndOnlyInsideTheFolder) {
  const auto links = frame::helplinks(
      "<a href=\"inputs.html\">Inputs</a> <a href='checks.html#plate'>Plate</a>"
      "<A HREF=outputs.html>Out</A> <a href=\"inputs.html\">again</a>"
      "<a href=\"http://example.org/x.html\">web</a> <a href=\"../other/x.html\">up</a>"
      "<a href=\"sub/x.html\">folder</a> <a href=\"#top\">top</a> <a href=\"pic.png\">pic</a>");
  // checks.html#plate loses its fragment, the second inputs.html is dropped, and an unquoted
  // address in an upper-case HREF counts too.
  EXPECT_EQ(links, (std::vector<std::string>{"inputs.html", "checks.html", "outputs.html"}));
}

class HelpFolder : public ::testing::Test {
 protected:
  // The process id keeps test programs that run at the same time out of each other's folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("korvel_help_" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void write(const std::string& name, const std::string& html) { std::ofstream(dir / name) << html; }
};

TEST_F(HelpFolder, ReadInContentsOrderAndSearched) {
  write("index.html", "<title>Contents</title><a href=\"outputs.html\">Out</a> <a href=\"inputs.html\">In</a>");
  write("inputs.html", "<title>Inputs</title><p>The plate thickness t. Plate spacing s.</p>");
  write("outputs.html", "<title>Outputs</title><p>Usage factors of the plate and the stiffener.</p>");
  write("zfiles.html", "<title>Case files</title><p>One value per line.</p>");
  write("notes.txt", "plate");
  const auto pages = frame::readhelpfolder(dir.string());
  ASSERT_EQ(pages.size(), 4u);
  // Neither name order nor the links alone give this list: index.html leads, outputs.html comes
  // before inputs.html as linked, and the unlinked zfiles.html follows. notes.txt is no page.
  EXPECT_EQ(pages[0].file, "index.html");
  EXPECT_EQ(pages[1].file, "outputs.html");
  EXPECT_EQ(pages[2].file, "inputs.html");
  EXPECT_EQ(pages[3].file, "zfiles.html");

  // every word must be found; more hits first; case does not matter
  auto hits = frame::searchhelp(pages, "PLATE");
  ASSERT_EQ(hits.size(), 2u);
  // inputs.html is page 2 but has two hits against one in outputs.html, page 1, so it comes first.
  EXPECT_EQ(pages[hits[0].page].file, "inputs.html");  // twice
  EXPECT_EQ(hits[0].count, 2);
  EXPECT_EQ(pages[hits[1].page].file, "outputs.html");
  hits = frame::searchhelp(pages, "plate stiffener");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(pages[hits[0].page].file, "outputs.html");
  EXPECT_EQ(frame::searchhelp(pages, "  case ").size(), 1u);  // the title counts
  // A query without a word matches nothing, not everything.
  EXPECT_TRUE(frame::searchhelp(pages, "   ").empty());
  EXPECT_TRUE(frame::searchhelp(pages, "girder").empty());
  EXPECT_TRUE(frame::readhelpfolder((dir / "missing").string()).empty());
}

TEST(HelpPages, FolderBesideTheProgram) {
  EXPECT_EQ(frame::helpcontentsfile("/opt/korvel", frame::calculator::halvex), "/opt/korvel/halvex-help/index.html");
  EXPECT_EQ(frame::helpfolder("/opt/korvel", frame::calculator::wendrix), "/opt/korvel/wendrix-help");
  EXPECT_EQ(std::string(frame::calculatordata(frame::calculator::wendrix).settingsname), "wendrixS");
  EXPECT_EQ(std::string(frame::calculatordata(frame::calculator::obrin1).spacedtitle), "O B R I N 1 ");
}

}  // namespace
