// The fonts the screens and reports were designed with (Tahoma, Arial, MS Sans Serif), mapped
// once to metric-compatible faces installed with the product: the one place of that mapping.
#pragma once

#include <QString>

namespace framework {

// Registers the faces and the substitutions on first use; later calls do nothing. Needs the
// application object. Returns the design family unchanged, for use in a QFont.
QString DesignFamily(const QString& family);

}  // namespace framework
