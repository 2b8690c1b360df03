// A firmware offer of the server's update reply: which version it is and where its file lies.
#pragma once

#include "General/QZKit/QZFieldList.h"

#include <string>

struct SVOTAModel {
    std::string showNum;
    std::string num;
    std::string downloadUrl;
    std::string remark;
    std::string attr1;
    std::string attr2;
    std::string type;
    std::string planCode;

    bool operator==(const SVOTAModel&) const = default;
    static const QZFieldList<SVOTAModel>& fieldList();
};
