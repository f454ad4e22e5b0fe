// The help pages of a calculator as the help viewer's contents and
// full-text search see them. A page set is a folder of HTML files (see
// calculators.h for where it lies); its contents page "index.html" links
// the other pages in the order the contents list shows them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

struct helppage {
  std::string file;   // file name inside the help folder ("inputs.html")
  std::string title;  // the <title>, or the file name when there is none
  std::string text;   // the visible text, tags removed, entities decoded, blanks folded
};

// Reads one page's title and visible text from its HTML.
helppage parsehelppage(const std::string& file, std::string_view html);

// The pages a contents page links to, in order of their first link; only
// plain relative links to .html files of the same folder (no "..", no
// folders, no scheme), without their "#anchor".
std::vector<std::string> helplinks(std::string_view html);

// Reads every .html file of `folder`: the contents page first, then the
// pages it links in their order, then any others by name. Files that cannot
// be read are left out.
std::vector<helppage> readhelpfolder(const std::string& folder);

struct helphit {
  std::size_t page;  // index into the page list
  int count;         // occurrences of the query's words
};

// Full-text search: the pages whose title or text holds every word of the
// query (case-insensitive, as parts of words too), most occurrences first,
// pages of equal count in list order. An empty query finds nothing.
std::vector<helphit> searchhelp(const std::vector<helppage>& pages, std::string_view query);

}  // namespace frame
