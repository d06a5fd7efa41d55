#include "python/bindings.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/strings.hpp"

namespace rodaruva {
namespace {

using vexilo::string;
using vexilo::strings;

// A new text holding the bytes, copied once, straight from the Python object's own buffer.
string text_of(std::string_view bytes) {
  string made;
  made->assign(bytes);
  return made;
}

// Walks a list by index, so the binding needs nothing from the list but at() and size(). It
// holds a handle of its own: the iteration goes on over the list it started on, which stays
// alive under the views it yields (they keep the iterator alive), whatever happens to the
// handle it came from.
struct Cursor {
  strings list;
  size_t index;
  string& operator*() { return list.at(index); }
  Cursor& operator++() {
    ++index;
    return *this;
  }
  bool operator==(const Cursor& other) const { return index == other.index; }
};

size_t checked_index(const strings& list, int64_t i) {
  const auto n = static_cast<int64_t>(list.size());
  if (i < 0) i += n;
  if (i < 0 || i >= n) throw py::index_error("index out of range");
  return static_cast<size_t>(i);
}

// The view of element i of the list that the Python object `list` reaches (the lookup finds
// that very object, as it is the one being called).
SharedView<string> element(const strings& list, size_t i) {
  return view_in_shared(list.at(i), list, py::cast(&list, py::return_value_policy::reference));
}

// make_iterator registers the iterator's class on its first call, after the module's classes
// were made to refuse objects that were never initialised: that first call makes it refuse them
// too.
auto iterate(strings& list) {
  auto it = py::make_iterator<py::return_value_policy::reference_internal>(
      Cursor{list, 0}, Cursor{list, list.size()});
  [[maybe_unused]] static const bool refused =
      (refuse_uninitialised(py::type::handle_of(it)), true);
  return it;
}

std::string repr(const strings& list) {
  std::string out = "vexilo.Strings([";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i != 0) out += ", ";
    out += '"' + *list.at(i) + '"';
  }
  return out + "])";
}

void bind_string_class(py::module_& m) {
  py::class_<string>(m, "string")
      .def(py::init<>(), "Default constructor – allocates an empty shared string.")
      .def(py::init<const string&>(), py::arg("t"),
           "Copy constructor – shares ownership of the same underlying string.")
      .def(py::init(&text_of), py::arg("str"), "Construct from a Python str / std::string.")
      .def(py::init<const char*>(), py::arg("str").none(false), "Construct from a C string literal.")
      .def("assign", py::overload_cast<const std::string&>(&string::assign), py::arg("str"), self,
           "Assign a new value into the existing shared string object.")
      .def("assign", py::overload_cast<const char*>(&string::assign), py::arg("str").none(false),
           self, "Assign from a C string into the existing shared string object.")
      .def("assign", py::overload_cast<const string&>(&string::assign), py::arg("t"), self,
           "Rebind this String to share ownership with another vexilo::String.")
      .def("to_str", [](const string& s) { return str_of(*s); },
           "Return the underlying std::string by reference (read-only).")
      .def("__str__", [](const string& s) { return str_of(*s); })
      .def("__repr__", [](const string& s) { return "vexilo.String(" + *s + ")"; })
      .def("__eq__", [](const string& a, const string& b) { return *a == *b; })
      .def("__eq__", [](const string& a, const std::string& b) { return *a == b; })
      .def("__lt__", [](const string& a, const string& b) { return *a < *b; })
      .def("__len__", [](const string& s) { return s->size(); });
}

void bind_strings_class(py::module_& m) {
  using Texts = std::vector<std::string>;
  py::class_<strings>(m, "strings")
      .def(py::init<>(), "Default constructor – allocates an empty shared vector.")
      .def(py::init<const strings&>(), py::arg("strs"),
           "Copy constructor – shares ownership of the same underlying vector.")
      .def(py::init<const Texts&>(), py::arg("strs"), "Construct from a Python list of str.")
      .def(py::init([](const Texts& texts) { return strings(strings(texts)); }), py::arg("strs"),
           "Construct from any iterable of str (list, tuple, …).")
      .def(py::init<int32_t, const std::string&>(), py::arg("n"), py::arg("x"),
           "Construct n copies of string x.")
      .def("at", [](strings& list, size_t idx) { return element(list, idx); }, py::arg("idx"),
           "Return a mutable reference to the element at idx.")
      .def("at", [](const strings& list, size_t idx) { return element(list, idx); },
           py::arg("idx"), "Return a const reference to the element at idx.")
      .def("size", &strings::size, "Return the number of strings in the collection.")
      .def("__len__", &strings::size)
      .def("__getitem__",
           [](strings& list, int64_t i) { return element(list, checked_index(list, i)); })
      .def("__setitem__",
           [](strings& list, int64_t i, const std::string& value) {
             list.at(checked_index(list, i)).assign(value);
           })
      .def("__iter__", &iterate, py::keep_alive<0, 1>())
      .def("__repr__", &repr);
}

}  // namespace

void bind_string(py::module_& m) {
  m.doc() = "Python bindings for vexilo custom shared-ptr string types";
  bind_string_class(m);
  bind_strings_class(m);
  // The check that a value converts reads it in place: a copy of a large text only to see that
  // one can be made would cost as much as the conversion itself.
  py::implicitly_convertible<std::string_view, string>();
  py::implicitly_convertible<const char*, string>();
}

}  // namespace rodaruva
