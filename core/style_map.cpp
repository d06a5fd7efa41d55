#include "core/style_map.hpp"

#include <utility>

namespace vexilo {

StyleMap::StyleMap(std::map<std::string, Style> s) : styles(std::move(s)) {}

Style& StyleMap::at(std::string name) { return styles[std::move(name)]; }

}  // namespace vexilo
