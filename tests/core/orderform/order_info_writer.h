#pragma once
// The two sets of order details the writer helper (order_info_writer.cpp) alternates between. They
// differ in all three texts, so a file holding one key of each set shows a write that was cut
// between its keys.

#include "core/orderform/order_info_file.h"

inline const OrderInfo WriterFirst{QStringLiteral("Hydraulik Nord GmbH"), QStringLiteral("Press line 3"),
                                   QStringLiteral("PO-1111")};
inline const OrderInfo WriterSecond{QStringLiteral("Acme Mobile Cranes Ltd"),
                                    QStringLiteral("Boom slew circuit"), QStringLiteral("PO-2222-B")};
