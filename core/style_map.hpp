#pragma once

#include <map>
#include <string>

#include "core/style.hpp"

namespace vexilo {

// Styles by name, in plain byte order of the names.
class StyleMap {
 public:
  explicit StyleMap(std::map<std::string, Style> styles);

  // The style stored under `name`, inserting an empty one first when the name is new. The
  // reference stays valid for the life of the map.
  Style& at(std::string name);

 private:
  std::map<std::string, Style> styles;
};

}  // namespace vexilo
