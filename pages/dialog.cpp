#include "pages/dialog.hpp"

#include "pages/page.hpp"

namespace vexilo::page {

Dialog::Dialog(uint32_t rows)
    : width(W() / 4), height(rows), row(centred(H(), rows)), column(centred(W(), width)) {}

}  // namespace vexilo::page
