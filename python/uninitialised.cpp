#include "python/bindings.hpp"

#include <cstddef>
#include <string>

namespace rodaruva {
namespace {

// A Python object of a bound class whose __init__ never ran (made by `cls.__new__(cls)`, or
// left so by an __init__ that raised) holds no C++ object. pybind11 still hands one out when
// such an object is converted: it allocates the class's size through this hook, as storage for
// an old-style __init__ to construct into, and passes the raw bytes on as the object, so a
// method would read whatever the allocator left there. No constructor of this module uses that
// storage (each builds its object and stores the pointer itself), so the hook refuses instead,
// and every method, property and operator of the object, and every call it is passed to,
// raises TypeError.
[[noreturn]] void* refuse(std::size_t) {
  throw py::type_error("this object was never initialised: its __init__ did not run");
}

}  // namespace

void refuse_uninitialised(py::handle cls) {
  auto* type = reinterpret_cast<PyTypeObject*>(cls.ptr());
  py::detail::type_info* info = py::detail::get_type_info(type);
  if (info != nullptr && info->type == type) info->operator_new = &refuse;
}

void refuse_uninitialised_in(const py::module_& m) {
  const std::string prefix = py::cast<std::string>(m.attr("__name__")) + ".";
  for (const auto& item : py::cast<py::dict>(m.attr("__dict__"))) {
    const py::handle value = item.second;
    if (PyType_Check(value.ptr())) {
      refuse_uninitialised(value);
    } else if (PyModule_Check(value.ptr()) &&
               py::cast<std::string>(value.attr("__name__")).starts_with(prefix)) {
      refuse_uninitialised_in(py::reinterpret_borrow<py::module_>(value));
    }
  }
}

}  // namespace rodaruva
