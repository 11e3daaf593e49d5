/*
 * Puts a titled ranking list into a dialog. The list is created in init(), so setup() must come
 * after it.
 */
#include "game/view/ranking/VRankingDialog.h"

#include "game/controller/GXLang.h"

namespace fc::game {

void VRankingDialog::init()
{
    VDialog::init();
    name = "rankingDialog";
    showTitle(lang().t("lib.general.ranking"));
    list_ = addContent(std::make_shared<VRankingList>(cmain()));
}

} // namespace fc::game
