#include "device/update/SVOTAModel.h"

const QZFieldList<SVOTAModel>& SVOTAModel::fieldList() {
    static const auto list = QZFieldList<SVOTAModel>()
                                 .field("showNum", &SVOTAModel::showNum)
                                 .field("num", &SVOTAModel::num)
                                 .field("downloadUrl", &SVOTAModel::downloadUrl)
                                 .field("remark", &SVOTAModel::remark)
                                 .field("attr1", &SVOTAModel::attr1)
                                 .field("attr2", &SVOTAModel::attr2)
                                 .field("type", &SVOTAModel::type)
                                 .field("planCode", &SVOTAModel::planCode);
    return list;
}
