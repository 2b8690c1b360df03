#include "core/SVAppLog.h"
#include "core/SVToolManager.h"

void SVToolManager::writeLog(const std::string& message) {
    SVAppLog::sharedInstance().write(message);
}
