/*
 * Ties the fields of LabTable to their JSON keys in one record, from which the JSON hooks are
 * defined.
 */
#include "table_sim/lab_table.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto LAB_TABLE = json::record<LabTable>(
    "LabTable", json::field("table", &LabTable::table), json::field("site", &LabTable::site),
    json::field("sidePanel", &LabTable::side_panel), json::field("scale", &LabTable::scale),
    json::field("boxes", &LabTable::boxes));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(LabTable, LAB_TABLE)

}  // namespace tarvo
