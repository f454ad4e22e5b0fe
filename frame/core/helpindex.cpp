/*
 * Turns a folder of HTML help pages into plain text and counts query words in it. readhelpfolder
 * lists the files, puts the pages linked from the contents page first and passes each page through
 * parsehelppage, which finds title and body with ifind and strips them with visibletext.
 * searchhelp works on the resulting list alone. Its hits are indexes into that list, so the list
 * must keep its order while the hits are in use.
 */
#include "frame/core/helpindex.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "frame/core/calculators.h"
#include "frame/core/fileio.h"

namespace frame {

namespace {

// The cast matters where char is signed: std::tolower is undefined for negative values, which the
// bytes of UTF-8 letters would give.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = lower(c);
  return out;
}

// Case-insensitive find of an already lower-case needle.
std::size_t ifind(std::string_view hay, std::string_view lowneedle, std::size_t from = 0) {
  // An empty needle counts as not found, so a caller that steps on by the needle's length cannot
  // stay in one place.
  if (lowneedle.empty() || hay.size() < lowneedle.size()) return std::string_view::npos;
  // A `from` at or past the end runs no turn and gives npos, so callers may pass the position just
  // after the last match.
  for (std::size_t i = from; i + lowneedle.size() <= hay.size(); ++i) {
    std::size_t j = 0;
    while (j < lowneedle.size() && lower(hay[i + j]) == lowneedle[j]) ++j;
    if (j == lowneedle.size()) return i;
  }
  return std::string_view::npos;
}

// Appends cp as one to four UTF-8 bytes: 0x3C3 gives 0xCF 0x83. Zero, surrogates and values above
// 0x10FFFF have no text here and add nothing.
void appendutf8(std::string& out, unsigned long cp) {
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes the entity starting at s[i] == '&'; returns the characters used
// (0 when it is no entity, the '&' then stands for itself).
std::size_t entity(std::string_view s, std::size_t i, std::string& out) {
  const std::size_t semi = s.find(';', i);
  // At most nine characters may stand between '&' and ';', so a plain '&' is not paired with a
  // semicolon much further on.
  if (semi == std::string_view::npos || semi - i > 10) return 0;
  const std::string_view name = s.substr(i + 1, semi - i - 1);
  struct named {
    const char* n;
    const char* t;
  };
  static constexpr named names[] = {{"amp", "&"},  {"lt", "<"},       {"gt", ">"},
                                    {"quot", "\""}, {"apos", "'"},    {"nbsp", " "},
                                    {"le", "\u2264"}, {"ge", "\u2265"}, {"times", "\u00d7"},
                                    {"sigma", "\u03c3"}, {"tau", "\u03c4"}, {"minus", "\u2212"}};
  for (const auto& n : names) {
    if (name == n.n) {
      out += n.t;
      return semi - i + 1;
    }
  }
  // Numeric references: "&#xB2;" has the hex digits "B2", so cp is 11 * 16 + 2 = 178 and six
  // characters are used.
  if (name.size() >= 2 && name[0] == '#') {
    unsigned long cp = 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return 0;
    for (char c : digits) {
      int d;
      if (c >= '0' && c <= '9') {
        d = c - '0';
      } else if (hex && lower(c) >= 'a' && lower(c) <= 'f') {
        d = lower(c) - 'a' + 10;
      } else {
        return 0;
      }
      cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(d);
      // Tested after each digit, so cp is never above 0x10FFFF before the next multiplication and
      // cannot overflow.
      if (cp > 0x10FFFF) return 0;
    }
    if (cp == 0xA0) {
      out += ' ';  // a no-break space reads as a blank
    } else {
      appendutf8(out, cp);
    }
    return semi - i + 1;
  }
  return 0;
}

// Text with tags removed (the contents of script and style too), entities
// decoded and runs of white space folded into one blank.
std::string visibletext(std::string_view html) {
  std::string out;
  std::size_t i = 0;
  // Starting as if after a blank drops leading white space. The flag outlives each call of put, so
  // blanks fold across tags and entities too.
  bool space = true;
  auto put = [&](std::string_view t) {
    for (char c : t) {
      if (std::isspace(static_cast<unsigned char>(c))) {
        if (!space) out += ' ';
        space = true;
      } else {
        out += c;
        space = false;
      }
    }
  };
  while (i < html.size()) {
    const char c = html[i];
    if (c == '<') {
      // A comment adds no blank, so "ab<!-- x -->cd" reads "abcd". One that is never closed
      // swallows the rest of the page.
      if (html.substr(i, 4) == "<!--") {
        const std::size_t end = html.find("-->", i + 4);
        i = end == std::string_view::npos ? html.size() : end + 3;
        continue;
      }
      const std::size_t end = html.find('>', i);
      if (end == std::string_view::npos) break;
      // Seven characters are enough to hold the longer name, "script". A closing tag starts with
      // '/' and so does not match below.
      const std::string tag = lowered(html.substr(i + 1, std::min<std::size_t>(end - i - 1, 7)));
      i = end + 1;
      for (const char* skip : {"script", "style"}) {
        if (tag.rfind(skip, 0) == 0) {
          // Jumps past the closing tag, so that '<' or '&' within a script is not parsed as
          // markup. Without a closing tag the rest of the page is dropped.
          const std::size_t close = ifind(html, std::string("</") + skip, i);
          const std::size_t gt = close == std::string_view::npos ? close : html.find('>', close);
          i = gt == std::string_view::npos ? html.size() : gt + 1;
        }
      }
      // A tag counts as a blank, so the words of neighbouring cells or paragraphs stay apart;
      // "a<br>b" reads "a b".
      put(" ");
      continue;
    }
    if (c == '&') {
      std::string ent;
      const std::size_t used = entity(html, i, ent);
      if (used > 0) {
        // Decoded text goes straight to the output, so the '<' from "&lt;" is not taken for a tag,
        // while a decoded blank still folds with its neighbours.
        put(ent);
        i += used;
        continue;
      }
    }
    put(std::string_view(&html[i], 1));
    ++i;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

helppage parsehelppage(const std::string& file, std::string_view html) {
  helppage p;
  p.file = file;
  const std::size_t t = ifind(html, "<title");
  if (t != std::string_view::npos) {
    const std::size_t start = html.find('>', t);
    const std::size_t end = ifind(html, "</title", t);
    // `start < end` rejects a '>' that belongs to the closing tag, as in "<title</title>", where
    // the length below would wrap around.
    if (start != std::string_view::npos && end != std::string_view::npos && start < end) {
      p.title = visibletext(html.substr(start + 1, end - start - 1));
    }
  }
  if (p.title.empty()) p.title = file;
  // Starting at the body keeps the title out of the text, where searchhelp would count it a second
  // time. Without a body tag the whole page is taken.
  const std::size_t body = ifind(html, "<body");
  p.text = visibletext(body == std::string_view::npos ? html : html.substr(body));
  return p;
}

std::vector<std::string> helplinks(std::string_view html) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  std::size_t i = 0;
  while ((i = ifind(html, "href", i)) != std::string_view::npos) {
    i += 4;
    while (i < html.size() && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
    // The word "href" in running text has no '=' after it and is passed over; the search goes on
    // from here.
    if (i >= html.size() || html[i] != '=') continue;
    ++i;
    while (i < html.size() && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
    if (i >= html.size()) break;
    const char q = html[i];
    std::string_view target;
    if (q == '"' || q == '\'') {
      const std::size_t end = html.find(q, i + 1);
      if (end == std::string_view::npos) break;
      target = html.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      std::size_t end = i;
      while (end < html.size() && !std::isspace(static_cast<unsigned char>(html[end])) && html[end] != '>') ++end;
      target = html.substr(i, end - i);
      i = end;
    }
    // A link to an anchor of the same page, "#top", leaves an empty name and is skipped below.
    const std::size_t hash = target.find('#');
    std::string name(target.substr(0, hash));
    const std::string low = lowered(name);
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos || name.rfind("..", 0) == 0) {
      continue;
    }
    // Six characters means at least one before ".html". Only the test ignores case: the name keeps
    // its own, because readhelpfolder matches it exactly against the file names.
    if (low.size() < 6 || low.compare(low.size() - 5, 5, ".html") != 0) continue;
    if (seen.insert(name).second) out.push_back(name);
  }
  return out;
}

std::vector<helppage> readhelpfolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> order;
  std::set<std::string> listed;
  auto add = [&](const std::string& name) {
    if (listed.insert(name).second) order.push_back(name);
  };
  std::error_code ec;
  std::vector<std::string> all;
  // The error_code forms make a missing folder give an empty list instead of an exception.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string low = lowered(name);
    if (low.size() > 5 && low.compare(low.size() - 5, 5, ".html") == 0 && it->is_regular_file(ec)) {
      all.push_back(name);
    }
  }
  // Directory order is unspecified; sorting makes the order of unlinked pages repeatable.
  std::sort(all.begin(), all.end());
  const std::set<std::string> present(all.begin(), all.end());
  std::string contents;
  if (present.count(helpcontentspage) != 0) {
    add(helpcontentspage);
    try {
      // If this read fails, `contents` stays empty, no links are found and the pages follow by
      // name.
      contents = readfile(joinpath(folder, helpcontentspage));
    } catch (const fileerror&) {
    }
    for (const auto& link : helplinks(contents)) {
      if (present.count(link) != 0) add(link);
    }
  }
  // `add` ignores names already listed, so this appends just the unlinked pages. With a, b and
  // index.html, where index links b, the order is index, b, a.
  for (const auto& name : all) add(name);

  std::vector<helppage> pages;
  for (const auto& name : order) {
    try {
      pages.push_back(parsehelppage(name, readfile(joinpath(folder, name))));
    } catch (const fileerror&) {
    }
  }
  return pages;
}

std::vector<helphit> searchhelp(const std::vector<helppage>& pages, std::string_view query) {
  std::vector<std::string> words;
  std::string w;
  for (char c : query) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!w.empty()) words.push_back(lowered(w));
      w.clear();
    } else {
      w += c;
    }
  }
  // The last word has no blank after it to close it in the loop.
  if (!w.empty()) words.push_back(lowered(w));
  std::vector<helphit> hits;
  // Without this return no word could rule a page out, and every page would be a hit with count 0.
  if (words.empty()) return hits;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    int total = 0;
    bool all = true;
    for (const auto& word : words) {
      int n = 0;
      for (const std::string* field : {&pages[p].title, &pages[p].text}) {
        // Stepping by the word's length counts matches that do not overlap: "aa" occurs twice in
        // "aaaa".
        for (std::size_t at = ifind(*field, word); at != std::string::npos; at = ifind(*field, word, at + word.size())) {
          ++n;
        }
      }
      if (n == 0) {
        all = false;
        break;
      }
      total += n;
    }
    if (all) hits.push_back({p, total});
  }
  // The sort must be stable to keep ties in list order: counts 2, 5, 2 for pages 0, 1, 2 give 1,
  // 0, 2.
  std::stable_sort(hits.begin(), hits.end(), [](const helphit& a, const helphit& b) { return a.count > b.count; });
  return hits;
}

}  // namespace frame
