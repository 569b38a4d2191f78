// Small text helpers of the definition tests: expected names and attribute
// tables are written out in the models' own notation and turned into what the
// host reads (blank-padded name fields, kind and value triples).
#pragma once

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace vdi_test {

// The words of a text separated by white space.
inline std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A name as a host field of the given width: blank-filled or cut.
inline std::string padded(const std::string& name, size_t width) {
  std::string field = name.substr(0, width);
  field.resize(width, ' ');
  return field;
}

// The names one after another, each in a field of the given width.
inline std::string nameArray(const std::vector<std::string>& names, size_t width) {
  std::string all;
  for (const std::string& name : names) all += padded(name, width);
  return all;
}

// One default attribute entry: the start value (kind 1) and the two bounds
// with their kinds (0 none, stored 9.0; 2 bound; 3 strict bound).
struct AttributeEntry {
  std::string name;
  int64_t kinds[3];
  double values[3];
};

// "name start [bounds]; ...": [>x] strict lower bound, [>=x] lower bound,
// [a..b] both bounds, no brackets no bounds.
inline std::vector<AttributeEntry> parseAttributes(const std::string& text) {
  std::vector<AttributeEntry> entries;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(';', pos);
    if (end == std::string::npos) end = text.size();
    std::istringstream item(text.substr(pos, end - pos));
    AttributeEntry e{};
    std::string bounds;
    item >> e.name >> e.values[0];
    e.kinds[0] = 1;
    e.kinds[1] = e.kinds[2] = 0;
    e.values[1] = e.values[2] = 9.0;
    if (item >> bounds) {
      bounds = bounds.substr(1, bounds.size() - 2);  // without the brackets
      const size_t dots = bounds.find("..");
      if (bounds.compare(0, 2, ">=") == 0) {
        e.kinds[1] = 2;
        e.values[1] = std::stod(bounds.substr(2));
      } else if (bounds[0] == '>') {
        e.kinds[1] = 3;
        e.values[1] = std::stod(bounds.substr(1));
      } else {
        e.kinds[1] = e.kinds[2] = 2;
        e.values[1] = std::stod(bounds.substr(0, dots));
        e.values[2] = std::stod(bounds.substr(dots + 2));
      }
    }
    entries.push_back(e);
    pos = end + 1;
  }
  return entries;
}

}  // namespace vdi_test
