/*
 * Builds the receipt search from the list it searches, with no kind lookup.
 */
#include "purchasing/sp_cgzhglfind.h"

Tsp_cgzhglfind_frm::Tsp_cgzhglfind_frm(DocumentListWindow *list) : DocumentSearchDialog(list)
{
}
